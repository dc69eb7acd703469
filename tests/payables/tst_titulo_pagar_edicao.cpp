/*
 * Drives the payable detail screen in edit mode on a demo database, through its controls and its
 * query buffer, and checks the dialogs, the focus, the dataset state and the stored row. A case
 * opens a title with abre, changes it either by typing through digita or by setting fields through
 * campo, then saves, closes or leaves a control. Dialogs are answered from a script instead of
 * being shown to a user, and linha hashes the stored row so that an unwanted write shows. What a
 * case changes in the database is put back by the SQL it lists in desfazer, which cleanup runs
 * once the screen is closed.
 */
#include "TestDb.h"
#include "TituloNaTela.h"

#include "framework/data/Query.h"
#include "framework/dbcontrols/CodeEdit.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/dbcontrols/DBNumEdit.h"
#include "framework/widgets/DialogService.h"
#include "host/Funcoes.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QtTest>

// Editing a payable title on the detail screen, on the demo titles: the validations before
// writing in their order (each refusal leaves the title in edit state with what was typed and
// writes nothing), the refused field exits, a good save with "&Grava", the closing question,
// and the origin change that would unlink the entry notes.
//
// The screen saves through its own transactions, so each case undoes what it prepared.
class tst_titulo_pagar_edicao : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> tdb;
    // Created afresh by init, so the messages compared in a case are only those raised since it
    // began.
    std::unique_ptr<ScriptedDialogService> dialogs;
    std::unique_ptr<TF_Titulo_Pagar> holder;
    // Handed to AbreTitulo and FechaTitulo together with holder; this class never deletes it and
    // uses it only between the two calls.
    TF_Titulo_Pagar_Detalhe* d = nullptr;
    // SQL that cleanup runs in list order. A surrounding BEGIN and ROLLBACK would not do here,
    // because the screen commits its own work.
    QStringList desfazer;

    // Opens the title for editing as the holder's callers do, without the modal loop.
    void abre(int chave) {
        kt::AbreTitulo(holder, d, chave, kt::AberturaTitulo::Edicao);
        // A failed check inside a helper returns from that helper only, not from the test, so the
        // failure is looked up before d is used.
        if (QTest::currentTestFailed())
            return;
        d->activateWindow();
        // QApplication::focusWidget() reports a control only while its window is active, and
        // digita and several cases compare against it.
        QVERIFY(QTest::qWaitForWindowActive(d));
    }
    void fecha() { kt::FechaTitulo(holder, d, true); } // no question on the way out
    TQuery& titulo() { return *holder->Q_TituloPagar; }
    // Gives the field in the title's query buffer by reference. Setting it moves no focus, so the
    // exit rules that digita provokes do not come into play.
    TField& campo(const char* nome) { return titulo().FieldByName(QString::fromLatin1(nome)); }
    QString linha(int chave) {
        // The whole row is cast to text and hashed, so a change in any column gives a different
        // value. Comparing the hash before and after an action shows whether the stored title was
        // touched, without naming columns.
        return tdb
            ->scalar(
                QString(
                    "SELECT md5(t::text) FROM kerva_fin.titulo_pagar t WHERE sequencial_titulo_pagar = %1")
                    .arg(chave))
            .toString();
    }
    // Types into a control and leaves it for the value edit, as the clerk does.
    void digita(QWidget* w, const QString& texto) {
        // A control on a hidden tab page cannot take the focus, so the page that contains it is
        // brought forward first. A control outside the pages leaves the current tab as it is.
        for (int i = 0; i < d->PageControl1->count(); ++i)
            if (d->PageControl1->widget(i)->isAncestorOf(w))
                d->PageControl1->setCurrentIndex(i);
        w->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w);
        // With the old content selected, the first character typed replaces it instead of being
        // added to it.
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->selectAll();
        for (QChar c : texto) { // QTest::keyClicks takes ASCII only
            // The character travels as the event's text, which is what a line edit inserts; the
            // key code plays no part. That lets accented input such as "NFº 77ã-ç" through.
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &tecla);
        }
        // The focus has to land on a different control for the exit to happen at all. Leaving
        // DBEdit7 for itself would raise no focus change, so that one control is left for
        // DBEdit11.
        QWidget* outro =
            w == d->DBEdit7 ? static_cast<QWidget*>(d->DBEdit11) : static_cast<QWidget*>(d->DBEdit7);
        outro->setFocus();
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec("CALL kerva.pkg_kerva__set_empresa(1)");
        // the favoured party is chosen only while a title has no payment instructions: title 16
        // gives its demo instructions to title 15 here
        tdb->exec("UPDATE kerva_fin.titulo_pagar_modalidade SET sequencial_titulo_pagar = 15 "
                  "WHERE sequencial_titulo_pagar = 16");
    }
    void cleanupTestCase() { tdb.reset(); }
    void init() {
        dialogs = std::make_unique<ScriptedDialogService>();
        // A dialog for which the case queued no answer gets mrNone, so a plain refusal message
        // needs no scripting; only the questions call answer.
        dialogs->setDefaultAnswer(mrNone);
        desfazer.clear();
    }
    void cleanup() {
        // The screen is closed before the rows are put back, so no title is still being edited
        // while its data changes underneath. Qt Test calls cleanup after a failed case too, so the
        // undo SQL also runs when a check stopped the case halfway.
        fecha();
        for (const QString& s : desfazer)
            tdb->exec(s);
        // Checked after the undo loop, because a failing QVERIFY2 returns at once and would
        // otherwise leave the prepared data in place for the next case.
        QVERIFY2(dialogs->unexpected().isEmpty(), qPrintable(dialogs->unexpected().join('\n')));
        dialogs.reset();
    }

    // Each validation refuses with its message, in this order, with the focus where it belongs;
    // the title stays in edit state with the typed values and nothing is written.
    void validacoes_data() {
        QTest::addColumn<int>("chave");
        QTest::addColumn<QStringList>("prepara"); // run after opening, undone after the case
        QTest::addColumn<QStringList>("desfaz");
        // Field name to value, written to the buffer before the save. A null QVariant empties the
        // field.
        QTest::addColumn<QVariantMap>("valores");
        QTest::addColumn<QString>("mensagem");
        // Object name of the control that must hold the focus after the refusal; when it is empty
        // the focus is not checked.
        QTest::addColumn<QString>("foco");

        // Used twice in a row: arg('I') prepares the case and arg('A') undoes it. The entity
        // statement below works the same way with 0 and 1.
        const QString inativo =
            "UPDATE kerva_mat.fornecedor SET situacao = '%1' WHERE codigo_fornecedor = 1017";
        const QString entidade = "UPDATE kerva_ven.entidade SET ativa = %1 WHERE id_entidade = 1017";
        const QString semEmpresa2 =
            "DELETE FROM kerva.usuario_empresa WHERE usuario = 'POSTGRES' AND codigo_empresa = 2";
        // ON CONFLICT DO NOTHING lets the undo run even if the permission was never removed, as
        // when a case stops before its preparation.
        const QString comEmpresa2 =
            "INSERT INTO kerva.usuario_empresa VALUES ('POSTGRES', 2) ON CONFLICT DO NOTHING";
        const QString semEspecie = "DELETE FROM kerva_fin.especie_titulo_usuario WHERE usuario = 'POSTGRES'";
        // The preparation removes every species permission of the user, so the undo grants one row
        // for each species in the table instead of naming them.
        const QString comEspecie =
            "INSERT INTO kerva_fin.especie_titulo_usuario SELECT sequencial_especie_titulo, "
            "'POSTGRES' FROM kerva_fin.especie_titulo ON CONFLICT DO NOTHING";
        // A discount of 10 with no limit date. Two rows share it: one for the refusal itself and
        // one for its place ahead of the species check.
        const QVariantMap descontoSemData{{"DESCONTO", 10.0}, {"DATA_DESCONTO", QVariant()}};

        QTest::newRow("supplier unknown or inactive")
            << 16 << QStringList{} << QStringList{} << QVariantMap{{"RAZAO_SOCIAL_FORNECEDOR", QVariant()}}
            << "Fornecedor inexistente ou inativo!"
            << "";
        QTest::newRow("enrolment of another company")
            << 16 << QStringList{} << QStringList{} << QVariantMap{{"ORIGEM", "C"}, {"DOCUMENTO", "2001"}}
            << "A matrícula informada não pertence a mesma empresa do título!"
            << "";
        // The third character is the letter O, not a zero, so the text cannot be read as a number.
        // It must end in the same refusal as a well-formed enrolment of another company, not in a
        // conversion error.
        QTest::newRow("enrolment that is no number")
            << 16 << QStringList{} << QStringList{} << QVariantMap{{"ORIGEM", "C"}, {"DOCUMENTO", "10O1"}}
            << "A matrícula informada não pertence a mesma empresa do título!"
            << "";
        // 1 January 2026 plus 121 days is 2 May 2026, one day past the 120 that the message names.
        QTest::newRow("distributed title due too far ahead")
            << 12 << QStringList{} << QStringList{}
            << QVariantMap{{"DATA_EMISSAO", QDate(2026, 1, 1)},
                           {"DATA_VENCIMENTO", QDate(2026, 1, 1).addDays(121)}}
            << "Data vencimento maior que 120 dias!"
            << "";
        // The supplier is made inactive only after the title is open, so the refusal has to come
        // from a check made when saving.
        QTest::newRow("supplier inactive")
            << 16 << QStringList{inativo.arg('I')} << QStringList{inativo.arg('A')} << QVariantMap{}
            << "ATENÇÃO: Este fornecedor está inativo !"
            << "";
        QTest::newRow("supplier of an inactive entity")
            << 16 << QStringList{entidade.arg(0)} << QStringList{entidade.arg(1)} << QVariantMap{}
            << "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
               "Entidades! "
            << "";
        QTest::newRow("contract missing") << 16 << QStringList{} << QStringList{}
                                          << QVariantMap{{"ORIGEM", "T"}, {"ID_CONTRATO", QVariant()}}
                                          << "É necessário informar o contrato !"
                                          << "";
        QTest::newRow("contract of another supplier")
            << 16 << QStringList{} << QStringList{} << QVariantMap{{"ORIGEM", "T"}, {"ID_CONTRATO", 1}}
            << "Este contrato não pertence a este fornecedor !"
            << "";
        // Contract 4 fails for a different reason than contract 1, but the clerk gets the same
        // message for both.
        QTest::newRow("contract of another type")
            << 16 << QStringList{} << QStringList{} << QVariantMap{{"ORIGEM", "T"}, {"ID_CONTRATO", 4}}
            << "Este contrato não pertence a este fornecedor !"
            << "";
        QTest::newRow("company not permitted")
            << 16 << QStringList{semEmpresa2} << QStringList{comEmpresa2}
            << QVariantMap{{"CODIGO_EMPRESA", 2}} << "Empresa não permitida para este usuário! "
            << "";
        // The same missing permission as in the row above, reached through the collection place's
        // company instead of the title's own; the two fields have separate messages.
        QTest::newRow("local company not permitted")
            << 16 << QStringList{semEmpresa2} << QStringList{comEmpresa2}
            << QVariantMap{{"CODIGO_EMPRESA_LOCAL", 2}}
            << "Local de Cobrança não permitido para este usuário! "
            << "";
        QTest::newRow("discount without its date")
            << 16 << QStringList{} << QStringList{} << descontoSemData
            << "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por "
               "favor, verifique!"
            << "DBDateEdit4";
        QTest::newRow("species not permitted")
            << 16 << QStringList{semEspecie} << QStringList{comEspecie} << QVariantMap{}
            << "Espécie de título não permitida para o usuário! Por favor, verifique!"
            << "DBEdit15";
        // The approval is set in the stored row behind the open screen, while the new favoured
        // party exists only in the buffer.
        QTest::newRow("favoured party of an approved title")
            << 16
            << QStringList{"UPDATE kerva_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE "
                           "sequencial_titulo_pagar = 16"}
            << QStringList{"UPDATE kerva_fin.titulo_pagar SET situacao_aprovacao = 'N' WHERE "
                           "sequencial_titulo_pagar = 16"}
            << QVariantMap{{"CODIGO_FAVORECIDO", 1005}}
            << "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o "
               "processo de aprovação!"
            << "";
        // the order: the first failing check speaks
        QTest::newRow("order: inactive supplier before company and discount")
            << 16 << QStringList{inativo.arg('I'), semEmpresa2} << QStringList{inativo.arg('A'), comEmpresa2}
            << QVariantMap{{"CODIGO_EMPRESA", 2}, {"DESCONTO", 10.0}, {"DATA_DESCONTO", QVariant()}}
            << "ATENÇÃO: Este fornecedor está inativo !"
            << "";
        // Both the discount and the species are wrong here, and only the discount may speak.
        // Together with the row above, this fixes the order supplier, then discount, then species.
        QTest::newRow("order: discount before species")
            << 16 << QStringList{semEspecie} << QStringList{comEspecie} << descontoSemData
            << "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por "
               "favor, verifique!"
            << "DBDateEdit4";
    }
    void validacoes() {
        QFETCH(int, chave);
        QFETCH(QStringList, prepara);
        QFETCH(QStringList, desfaz);
        QFETCH(QVariantMap, valores);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);

        // Stored before anything is opened or prepared, so cleanup has the undo SQL even if the
        // case stops on the next line.
        desfazer = desfaz;
        abre(chave);
        d->DBEdit11->setFocus(); // a control without an exit rule
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->DBEdit11));
        for (const QString& s : prepara)
            tdb->exec(s);
        // QVariantMap iterates in key order, so DATA_DESCONTO is set before DESCONTO whatever
        // order the row lists them in.
        for (auto it = valores.cbegin(); it != valores.cend(); ++it)
            titulo().FieldByName(it.key()).SetValue(it.value());
        // Taken after the preparation, so a row that changes the title itself, such as the
        // approved one, does not count as a write by the screen.
        const QString antes = linha(chave);
        // click() fires the button without giving it the focus, so the focus stays on DBEdit11
        // unless the refusal moves it.
        d->B_Grava->click();

        // The whole list is compared: a second validation speaking after the first would fail the
        // case as surely as a wrong text.
        QCOMPARE(dialogs->messages(), QStringList{mensagem});
        QVERIFY(d->isVisible());
        QCOMPARE(titulo().State(), dsEdit);
        // What was entered must survive the refusal. Dates compare as dates and numbers as
        // doubles, so company 2 matches 2.0; everything else compares as text, where an emptied
        // field and a null QVariant both read as an empty string.
        for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
            const TField& f = titulo().FieldByName(it.key());
            if (it.value().typeId() == QMetaType::QDate)
                QCOMPARE(f.AsDate(), it.value().toDate());
            else if (it.value().typeId() == QMetaType::Double || it.value().typeId() == QMetaType::Int)
                QCOMPARE(f.AsFloat(), it.value().toDouble());
            else
                QCOMPARE(f.Value().toString(), it.value().toString());
        }
        QCOMPARE(linha(chave), antes);
        if (!foco.isEmpty()) {
            // Asks the screen for its own focus child, which it remembers even when the window is
            // not the active one.
            QVERIFY(d->focusWidget());
            QCOMPARE(d->focusWidget()->objectName(), foco);
        }
    }

    // A refused exit shows its message and keeps the focus in the control with what was typed.
    void saidaRecusada_data() {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("prepara");
        QTest::addColumn<QString>("desfaz");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("tituloCaixa");

        QTest::newRow("company outside the permitted list")
            << "DBEdit20"
            << "2"
            << "DELETE FROM kerva.usuario_empresa WHERE usuario = 'POSTGRES' AND codigo_empresa = 2"
            << "INSERT INTO kerva.usuario_empresa VALUES ('POSTGRES', 2) ON CONFLICT DO NOTHING"
            << "Empresa não permitida!"
            << "";
        QTest::newRow("blocked supplier")
            << "DBEdit2"
            << "1032"
            << ""
            << ""
            << "Não é possível realizar esta operação com um fornecedor bloqueado"
            << "Fornecedor bloqueado";
        QTest::newRow("supplier of an inactive entity")
            << "DBEdit2"
            << "1015"
            << "UPDATE kerva_ven.entidade SET ativa = 0 WHERE id_entidade = 1015"
            << "UPDATE kerva_ven.entidade SET ativa = 1 WHERE id_entidade = 1015"
            << "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
               "Entidades! "
            << "";
        // Species 990 is added to the species table but not to the user's permissions, so the code
        // exists and is refused only for want of permission.
        QTest::newRow("species not permitted")
            << "DBEdit15"
            << "NPX"
            << "INSERT INTO kerva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
               "VALUES (990, 'NPX', 'NAO PERMITIDA') ON CONFLICT DO NOTHING"
            << "DELETE FROM kerva_fin.especie_titulo WHERE sequencial_especie_titulo = 990"
            << "Espécie de título não permitida para o usuário! Por favor, verifique!"
            << "";
        QTest::newRow("favoured party without an account of the supplier")
            << "edtFavorecido"
            << "1003"
            << ""
            << ""
            << "Favorecido inválido, ou não ativo no Sistema!"
            << "";
    }
    void saidaRecusada() {
        QFETCH(QString, controle);
        QFETCH(QString, texto);
        QFETCH(QString, prepara);
        QFETCH(QString, desfaz);
        QFETCH(QString, mensagem);
        QFETCH(QString, tituloCaixa);

        // The undo is queued before the preparation runs. Unlike in validacoes, the preparation
        // comes before the opening, so whatever the screen loads while opening already reflects
        // it.
        if (!desfaz.isEmpty())
            desfazer << desfaz;
        if (!prepara.isEmpty())
            tdb->exec(prepara);
        abre(16);
        // The controls are of different edit classes; looking them up as QLineEdit by object name
        // lets one test serve them all.
        auto* e = d->findChild<QLineEdit*>(controle);
        QVERIFY(e);
        QVERIFY(e->isEnabled());
        digita(e, texto);
        QCOMPARE(dialogs->messages(), QStringList{mensagem});
        QCOMPARE(dialogs->last().title, tituloCaixa);
        // Waits instead of comparing once, since the focus may come back only after events are
        // processed.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(e));
        // The species edit is the one control whose typed text is not required to remain after the
        // refusal.
        if (controle != QLatin1String("DBEdit15"))
            QCOMPARE(e->text(), texto);
    }

    // Accepted exits: a good supplier fills its columns; the number is cleaned; the favoured
    // party fills its bank columns; the bank-slip fee goes into the net value.
    void saidasAceitas() {
        abre(16);
        // The ordinal sign becomes a full stop and "ã" loses its tilde, while "ç" is kept: "NFº
        // 77ã-ç" is stored as "NF. 77a-ç".
        digita(d->DBEdit1, QString::fromUtf8("NFº 77ã-ç"));
        QCOMPARE(campo("NUMERO_TITULO").AsString(), QString::fromUtf8("NF. 77a-ç"));

        digita(d->edtFavorecido, "1001");
        QVERIFY(dialogs->messages().isEmpty());
        QCOMPARE(campo("BANCO_FAV").AsString().left(4), QString("237-"));
        QCOMPARE(campo("CODIGO_AGENCIA_FAV").AsString(), QString("1111-2"));
        QCOMPARE(campo("CONTA_CORRENTE_FAV").AsString(), QString("123456-7"));
        QCOMPARE(d->lblCnpjFavorecido->text(), QString("CNPJ"));

        const double antes = d->ValorLiquidoHoje();
        d->PageControl1->setCurrentWidget(d->TabSheet1);
        // Typed with a decimal comma, as the clerk would; the field must hold 3.5.
        digita(d->dbEdtTaxaBoleto, "3,50");
        QCOMPARE(campo("TAXA_BOLETO").AsFloat(), 3.5);
        QCOMPARE(campo("VALOR_LIQUIDO").AsFloat(), d->ValorLiquidoHoje());
        // Compared in whole cents to keep binary rounding out of it: the net value after the fee
        // must be the earlier one plus 350.
        QCOMPARE(qRound64(campo("VALOR_LIQUIDO").AsFloat() * 100), qRound64(antes * 100) + 350);

        digita(d->DBEdit2, "1019");
        QVERIFY(dialogs->messages().isEmpty());
        // The expected name is read from the supplier table, so the check follows the demo data
        // instead of repeating it.
        QCOMPARE(campo("RAZAO_SOCIAL_FORNECEDOR").AsString(),
                 tdb->scalar("SELECT razao_social FROM kerva_mat.fornecedor WHERE codigo_fornecedor = 1019")
                     .toString());
    }

    // "&Grava" writes what the validations complete: the rebate of the occurrences, the discount
    // type, the payment kind, the favoured party's account; the screen closes.
    void grava() {
        abre(12);
        // Three fields are deliberately left for the save to complete: the zero rebate must come
        // back as 50.00, the emptied payment kind as 00, and the "%" description as type P.
        campo("ABATIMENTO").SetAsFloat(0);
        campo("MODALIDADE_PAGAMENTO").Clear();
        campo("DESCONTO").SetAsFloat(5);
        campo("DESC_TIPO_DESCONTO").SetAsString("%");
        campo("DATA_DESCONTO").SetAsDate(QDate(2026, 12, 5));
        campo("NUMERO_TITULO").SetAsString("DUP-10012-A");
        d->B_Grava->click();
        QVERIFY2(dialogs->messages().isEmpty(), qPrintable(dialogs->messages().join('\n')));
        QVERIFY(!d->isVisible());
        // In SQL a null operand makes the whole concatenation null, so a single column left
        // unfilled fails the comparison as well.
        QCOMPARE(
            tdb->scalar("SELECT numero_titulo || '|' || abatimento || '|' || tipo_desconto || '|' || "
                        "modalidade_pagamento FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 12")
                .toString(),
            QString("DUP-10012-A|50.00|P|00"));
        desfazer << "UPDATE kerva_fin.titulo_pagar SET numero_titulo = 'DUP-10012', desconto = NULL, "
                    "tipo_desconto = NULL, data_desconto = NULL WHERE sequencial_titulo_pagar = 12";
    }

    // "&Grava" needs the number and the species before anything else.
    void gravaSemNumeroOuEspecie_data() {
        QTest::addColumn<QString>("campoVazio");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("number") << "NUMERO_TITULO"
                                << "Numero do Titulo Precisa Ser Preenchido !";
        // An empty species code gets the same message as a species the user may not use.
        QTest::newRow("species") << "CODIGO_ESPECIE"
                                 << "Espécie de Título não permitida para o usuário! Por favor, verifique!";
    }
    void gravaSemNumeroOuEspecie() {
        QFETCH(QString, campoVazio);
        QFETCH(QString, mensagem);
        abre(16);
        const QString antes = linha(16);
        // Emptied in the buffer only; the hash taken just before must still match after the
        // refused save.
        titulo().FieldByName(campoVazio).Clear();
        d->B_Grava->click();
        QCOMPARE(dialogs->messages(), QStringList{mensagem});
        QVERIFY(d->isVisible());
        QCOMPARE(titulo().State(), dsEdit);
        QCOMPARE(linha(16), antes);
    }

    // Closing with changes asks; Yes saves, No discards and marks nao_gravou, Cancel stays.
    void fechamento_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("fechou");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("yes") << int(mrYes) << true << "DUP-10016-B";
        QTest::newRow("no") << int(mrNo) << true << "DUP-10016";
        QTest::newRow("cancel") << int(mrCancel) << false << "DUP-10016";
    }
    void fechamento() {
        QFETCH(int, resposta);
        QFETCH(bool, fechou);
        QFETCH(QString, gravado);
        // Queued for all three answers; after No or Cancel it merely writes the number the title
        // already has.
        desfazer << "UPDATE kerva_fin.titulo_pagar SET numero_titulo = 'DUP-10016' WHERE "
                    "sequencial_titulo_pagar = 16";
        abre(16);
        campo("NUMERO_TITULO").SetAsString("DUP-10016-B");
        // The answer has to be waiting before close(), because the question is asked while that
        // call is still running.
        dialogs->answer(resposta);
        d->close();
        QCOMPARE(dialogs->messages(), QStringList{"Dados alterados. Deseja gravar o registro?"});
        QCOMPARE(!d->isVisible(), fechou);
        // The flag must tell a discarded edit from the other two outcomes: it is set after No, and
        // stays clear after both Yes and Cancel.
        QCOMPARE(d->nao_gravou, resposta == mrNo);
        QCOMPARE(
            tdb->scalar("SELECT numero_titulo FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 16")
                .toString(),
            gravado);
        // After Cancel the clerk goes on working, so the title must still be in edit state, with
        // the stored number unchanged.
        if (!fechou)
            QCOMPARE(titulo().State(), dsEdit);
    }

    // Moving a title of entry notes to "Outras Despesas" asks first: No gives the previous origin
    // back and keeps the notes; Yes unlinks them at once.
    void origemComNotas_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("entra"); // the group takes the focus before the click
        QTest::newRow("no") << int(mrNo) << true;
        QTest::newRow("no, clicked straight away") << int(mrNo) << false;
        QTest::newRow("yes") << int(mrYes) << true;
    }
    void origemComNotas() {
        QFETCH(int, resposta);
        QFETCH(bool, entra);
        // Only the Yes case loses the link, but note 2 is put back after each one so that the next
        // opening starts from a title with notes.
        desfazer << "UPDATE kerva_fin.titulo_pagar SET sequencial_nota_entrada = 2 WHERE "
                    "sequencial_titulo_pagar = 20";
        abre(20);
        QCOMPARE(campo("ORIGEM").AsString(), QString("M"));
        // The group and both buttons are enabled by hand, whatever state the opening left them in,
        // because a disabled button would ignore the click and no question would come.
        d->RG_Origem->setEnabled(true);
        QAbstractButton* notas = d->RG_Origem->Buttons().at(0);
        // The position is asked of the screen because the items of the group depend on the
        // configuration; the entry notes are taken as the first item.
        QAbstractButton* outras = d->RG_Origem->Buttons().at(d->IndiceOrigem(QChar('D')));
        notas->setEnabled(true);
        outras->setEnabled(true);
        if (entra) {
            notas->setFocus();
            // Entering the group records the current item, 0, as the one to return to. The case
            // without entry skips this, and No must still bring the group back to item 0.
            QTRY_COMPARE(d->oldOrigem, 0);
        }
        dialogs->answer(resposta);
        if (entra)
            QTest::mouseClick(outras, Qt::LeftButton);
        else
            outras->click(); // as the first click of a window being activated: the group is never entered
        QCOMPARE(dialogs->messages(),
                 QStringList{QString::fromUtf8(
                     "As notas relacionadas ao título serão excluidas!\nConfirma a exclusão?")});
        // Read from the database straight after the answer, with no save in between: after Yes the
        // link must already be gone, and after No it must still be 2.
        const QVariant nota = tdb->scalar(
            "SELECT sequencial_nota_entrada FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 20");
        if (resposta == mrNo) {
            QCOMPARE(campo("ORIGEM").AsString(), QString("M"));
            QCOMPARE(d->RG_Origem->ItemIndex(), 0);
            QCOMPARE(nota.toInt(), 2);
        } else {
            QCOMPARE(campo("ORIGEM").AsString(), QString("D"));
            QVERIFY(nota.isNull());
        }
    }
};

// The test class is declared in a .cpp, so its generated moc code has to be included here, after
// the class.
QTEST_MAIN(tst_titulo_pagar_edicao)
#include "tst_titulo_pagar_edicao.moc"
