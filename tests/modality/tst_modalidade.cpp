/*
 * Drives the payment modality screen as a clerk would, against a real test database and scripted
 * answers to its dialogs. A test opens a title through abre, types the paying bank so that the
 * bank's tab shows, picks a payment form and then enters codes, keys or account data. Checks run
 * when a control is left or the row is saved, so helpers type and leave in separate steps. Results
 * are read from the pending row, the controls, the dialog records and, after a save, the table.
 * The database is shared by the whole class, while the form, its data and the dialogs are renewed
 * for each test row.
 */
#include "ModalidadeFixture.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Workstation.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/forms/C_Global_Form.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/Guard.h"
#include "modality/CamposBoleto.h"
#include "modality/LeitorCodBar.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "util/CodBarras.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

using kerva::CalculaDigitoModulo;

namespace {

// A collection bar code: 43 digits (all but the general check digit) get the digit at 5.
QString comDigitoGeral(const QString& semDigito) {
    // A placeholder 0 goes in at position 5, which gives the remaining digits their final
    // positions; the loop then skips it. The input must have 43 digits, since the loop reads
    // positions 44 down to 1.
    QString c = semDigito.left(4) + QStringLiteral("0") + semDigito.mid(4);
    int soma = 0, peso = 2;
    for (int p = 44; p >= 1; --p) {
        if (p == 5)
            continue;
        // Weights run 2 to 9 from the right and start again at 2. Skipping position 5 does not use
        // up a weight, so position 6 gets 8 and position 4 gets 9.
        soma += c[p - 1].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    // Remainders 0, 1 and 10 give the digit 1. The demo code below sums to 519, which leaves 2
    // after division by 11, so its digit is 9.
    c[4] = QChar('0' + (r >= 2 && r <= 9 ? 11 - r : 1));
    return c;
}

// The 47-digit typable line of a collection bar code.
QString linhaDe(const QString& cb) {
    // The free field starts at index 19 and is spread over the three fields, 5 + 10 + 10 digits,
    // with the bank and currency digits leading the first. With their check digits the fields take
    // 10, 11 and 11 places; the general digit and the 14 digits of due factor and value bring the
    // line to 47. The demo code's first field is 237922010 before its digit.
    const QString f1 = cb.mid(0, 4) + cb.mid(19, 5);
    const QString f2 = cb.mid(24, 10);
    const QString f3 = cb.mid(34, 10);
    auto dv = [](const QString& f) { return QString::number(CalculaDigitoModulo(f, 10)); };
    return f1 + dv(f1) + f2 + dv(f2) + f3 + dv(f3) + cb.mid(4, 1) + cb.mid(5, 14);
}

// A bills-and-taxes bar code (segment 2): value identifier, value in cents (11 digits) and the
// 29 digits from character 16, with its check digit at 4 by the identifier's modulus, or by
// `modulo` when given.
QString arrecadacao(QChar identificador, const QString& valor, const QString& resto, int modulo = 0) {
    // The parts are 2 + 1 + 11 + 29 = 43 digits, and the check digit goes in at index 3 to make
    // 44. A value of "00000012345" therefore stands for 123.45. Passing a modulus overrides the
    // identifier's own, which lets a test build a code whose digit is wrong for it.
    const QString semDigito = QStringLiteral("82") + identificador + valor + resto;
    if (!modulo)
        modulo = identificador == '6' || identificador == '7' ? 10 : 11;
    return semDigito.left(3) + QString::number(CalculaDigitoModulo(semDigito, modulo)) + semDigito.mid(3);
}

// The code's 29 digits from character 16 with a due date at characters 20-27.
QString comData(const QDate& d) {
    // Four digits, eight for the date and seventeen of filler make the 29. The first of them is
    // character 16 of the code, which puts the date at character 20.
    return QStringLiteral("0001") + d.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral("00000000000000077");
}

// Demo bar code of a Bradesco boleto of 1,935.37 (free field: agency 2201, portfolio 00,
// "nosso número" 90000000701, account 0300445, 5 at the end).
const QString codBarDemo = comDigitoGeral(QStringLiteral("2379") + QStringLiteral("32700000193537") +
                                          QStringLiteral("2201009000000070103004455"));

} // namespace

// One database serves all the tests, so a test that changes register rows either restores them or
// sets the values it needs before opening the screen. The form keeps pointers into the fixture's
// queries and data source, so it has to be deleted before the fixture goes.
class tst_modalidade : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;
    std::unique_ptr<ScriptedDialogService> dialogs;
    std::unique_ptr<kt::TituloModalidade> dados;
    // Owned here through a plain pointer: abre creates it and cleanup deletes it. A test that
    // deletes it early must set it back to null, or cleanup would delete it twice.
    TF_Titulo_Pagar_Detalhe_Modalidade* form = nullptr;

    // Opens the screen as the payable detail does, on a new row of the title or on its row `id`.
    void abre(int titulo, int id = 0, bool notaFechada = false) {
        // Assigning a new fixture destroys the previous one, so a form still open on the old data
        // must be deleted before this is called again.
        dados = std::make_unique<kt::TituloModalidade>(*tdb, titulo);
        form = CriaForm<TF_Titulo_Pagar_Detalhe_Modalidade>();
        form->v_nota_entrada_fechado = notaFechada;
        form->SetTitulo(&dados->titulo);
        form->SetFonteModalidade(&dados->fonte);
        form->MainTable = &dados->modalidade;
        // The row is put in edit or insert state before the screen is shown, so the screen finds
        // it ready. Inserting runs the fixture's handler, which fills in the new id and the
        // title's values.
        if (id) {
            QVERIFY(dados->modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", id));
            dados->modalidade.Edit();
        } else {
            dados->modalidade.Insert();
        }
        form->show();
        // Focus is granted inside the active window, and the typing helpers check for focus, so
        // the test waits for activation here.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    // Works on the current row of the instruction query. After "Novo" that is the newly inserted
    // row, so an id needed later has to be read beforehand.
    TField& campo(const char* nome) { return dados->modalidade.FieldByName(nome); }
    template <class T = QWidget> T* controle(const QString& nome) {
        T* c = form->findChild<T*>(nome);
        // A wrong object name aborts the whole run at once, so callers can use the result without
        // testing for null.
        if (!c)
            qFatal("no control %s", qPrintable(nome));
        return c;
    }
    // Enters the paying bank as the clerk does: typed, then left.
    void bancoPagador(int banco) {
        // Leaving the edit is what looks the bank up and shows its tab; typing alone is not
        // enough.
        digita(form->DBEdit2, QString::number(banco));
        sai(form->DBEdit2);
    }
    void digita(QLineEdit* e, const QString& texto) {
        e->setFocus();
        QVERIFY(e->hasFocus());
        // Selecting first makes the typed text replace the old one. An empty text sends no keys
        // and leaves the old content, so clearing a field needs a key press such as Backspace.
        e->selectAll();
        QTest::keyClicks(e, texto);
    }
    // Leaves a control (its exit runs; a refused exit keeps the focus there).
    void sai(QWidget* e) {
        // Without focus, clearing it would do nothing and the exit check would never run, so the
        // test would pass or fail for the wrong reason.
        QVERIFY(e->hasFocus());
        e->clearFocus();
    }
    // Picks an item of a selector, as a click in its list does.
    void escolhe(QComboBox* seletor, const QString& codigoOuTexto) {
        // The visible text is tried first, by its beginning, so "Título de Terceiro" finds "Título
        // de Terceiro (Boleto Bancário)". If no text matches, the item's stored code is tried.
        int i = seletor->findText(codigoOuTexto, Qt::MatchStartsWith);
        if (i < 0)
            i = seletor->findData(codigoOuTexto);
        QVERIFY2(i >= 0, qPrintable(codigoOuTexto));
        seletor->setCurrentIndex(i);
        // Setting the index from code does not emit activated, which Qt reserves for a choice by
        // the user, so it is emitted here for the screen to react.
        Q_EMIT seletor->activated(i);
    }
    // Hidden tabs stay in the page control, so visibility is asked tab by tab. Object names are
    // compared because they do not change with the captions.
    QStringList abasVisiveis() {
        QStringList r;
        for (int i = 0; i < form->PageControl1->count(); ++i)
            if (form->PageControl1->isTabVisible(i))
                r << form->PageControl1->widget(i)->objectName();
        return r;
    }
    QStringList folhasVisiveis(TAbaBanco* aba) {
        QStringList r;
        for (int i = 0; i < aba->Folhas->count(); ++i)
            if (aba->Folhas->isTabVisible(i))
                r << aba->Folhas->widget(i)->objectName();
        return r;
    }
    // Reads the saved table and not the cached row, which shows that the save really reached the
    // database. The id comes from the query's current row, so the query must still stand on the
    // saved row.
    QVariant noBanco(const QString& coluna) {
        return tdb->scalar(
            QString("SELECT %1 FROM kerva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = %2")
                .arg(coluna)
                .arg(campo("ID_TITULO_PAGAR_MODALIDADE").AsInteger()));
    }
    // A new Bradesco (file layout) row of title 15 paying a boleto issued by bank 237.
    void boletoBradesco() {
        // The supplier's own bank for this title is 33, so the boleto bank has to be typed as 237.
        // Leaving that edit sets bar-code type 1237, the default of bank 237, and with it the
        // layout by which the next code is split.
        abre(15);
        bancoPagador(237);
        escolhe(form->DBComboBox1, "Título de Terceiro");
        TAbaBanco* aba = form->AbaAtual();
        QCOMPARE(folhasVisiveis(aba), QStringList{"TabSheet_terceiro"});
        digita(aba->Cobranca.BancoBoleto, "237");
        sai(aba->Cobranca.BancoBoleto);
        QCOMPARE(campo("ID_TIPO_CODBAR").AsInteger(), 1237);
    }
    // A Bradesco boleto for title `titulo` (its due date and value) with this free field, its
    // general check digit worked out as a bank (or a forger) would.
    QString boletoDoTitulo(int titulo, const QString& campoLivre) {
        // Due date and value are read from the title, so a boleto built here agrees with it and
        // can differ from another one in the free field alone.
        const QDate vencimento = tdb->scalar(QString("SELECT data_vencimento FROM kerva_fin.titulo_pagar "
                                                     "WHERE sequencial_titulo_pagar = %1")
                                                 .arg(titulo))
                                     .toDate();
        const qint64 centavos =
            tdb->scalar(QString("SELECT CAST(round(valor * 100) AS bigint) FROM kerva_fin.titulo_pagar "
                                "WHERE sequencial_titulo_pagar = %1")
                            .arg(titulo))
                .toLongLong();
        // The due factor counts days from a base day that has factor 1000: ten days later gives
        // 1010. It needs a due date from the base day up to 8999 days on, since other dates would
        // not give four digits. The parts are 4 + 4 + 10 + 25 = 43 digits, with 1935.37 written as
        // 0000193537.
        const QString semDigito = "2379" + QString::number(1000 + QDate(2025, 2, 22).daysTo(vencimento)) +
                                  QString::number(centavos).rightJustified(10, u'0') + campoLivre;
        int soma = 0;
        // The string has no check digit yet, so the weights run straight through it from the
        // right, 2 to 9 and over again. That gives the same sum as comDigitoGeral, which has to
        // skip its placeholder.
        for (qsizetype i = semDigito.size() - 1, peso = 2; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1)
            soma += semDigito.at(i).digitValue() * int(peso);
        const int r = soma % 11;
        return semDigito.left(4) + QString::number(r >= 2 && r <= 9 ? 11 - r : 1) + semDigito.mid(4);
    }
    // The boleto the bank registered against title `titulo`'s supplier, as a DDA return file
    // brings it (item 9001 of today's first file).
    void registraNoDda(int titulo, const QString& codigo) {
        // Supplier number, dates and value are copied from the title's own records, so the item
        // matches the title and a difference can come from the code alone. The item id is fixed,
        // so the caller must delete the item before registering another.
        tdb->exec(
            QString(
                "INSERT INTO kerva_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, "
                "tipo_inscricao_fornecedor, cnpj_fornecedor, nome_fornecedor, codigo_banco_fornecedor, "
                "data_vencimento, data_emissao_doc, valor_doc, codigo_barra_boleto) "
                "SELECT 9001, 1, 2, kerva.so_numero(f.cgc), 'BENEFICIARIO DO DDA', 237, t.data_vencimento, "
                "t.data_emissao, t.valor, '%2' FROM kerva_fin.titulo_pagar t JOIN kerva_mat.fornecedor f "
                "ON f.codigo_fornecedor = t.codigo_fornecedor WHERE t.sequencial_titulo_pagar = %1")
                .arg(titulo)
                .arg(codigo));
    }
    int ocorrenciasDivergentes(int titulo) {
        // Occurrence 13 is the entry written when a boleto that differs from the registered one is
        // confirmed.
        return tdb
            ->scalar(
                QString("SELECT count(*) FROM kerva_fin.historico_ocorrencia WHERE id_ocorrencia_pagar = "
                        "13 AND sequencial_titulo_pagar = %1")
                    .arg(titulo))
            .toInt();
    }
    int instrucoes(int titulo) {
        return tdb
            ->scalar(QString("SELECT count(*) FROM kerva_fin.titulo_pagar_modalidade WHERE "
                             "sequencial_titulo_pagar = %1")
                         .arg(titulo))
            .toInt();
    }
    // Return makes the screen take the code while the edit still has focus, as a reader's line
    // ending would. The recusal tests use sai instead, to cover the other way in.
    void lerCodigo(TAbaBanco* aba, const QString& codigo) {
        digita(aba->Cobranca.CodBar, codigo);
        QTest::keyClick(aba->Cobranca.CodBar, Qt::Key_Return);
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        // The company must be set on the session before a screen opens. The reader tests store
        // their parameter rows under this same company, 1.
        tdb->exec("CALL kerva.pkg_kerva__set_empresa(1)");
        // Checks the digit worked out in this file against the program's own validation, so a
        // mistake in the helper shows up here and not as a puzzling failure in a later test.
        QVERIFY(kerva::CodBarraValido(codBarDemo));
    }
    void cleanupTestCase() { tdb.reset(); }
    // Qt Test runs this before each data row too, so recorded dialogs and queued answers never
    // carry over to the next case.
    void init() { dialogs = std::make_unique<ScriptedDialogService>(); }
    void cleanup() {
        // A test that stops halfway leaves a pending row; it is cancelled while the form and its
        // controls still exist.
        if (form && dados && (dados->modalidade.State() == dsEdit || dados->modalidade.State() == dsInsert))
            dados->modalidade.Cancel();
        // The form goes before the data it points to.
        delete form;
        form = nullptr;
        dados.reset();
        // Fails a test in which a dialog appeared without a queued answer, even if its own checks
        // passed. A test therefore queues an answer for each dialog it expects, before the action
        // that raises it.
        QVERIFY2(dialogs->unexpected().isEmpty(), qPrintable(dialogs->unexpected().join('\n')));
        dialogs.reset();
    }

    // ------------------------------------------------------------ the frame

    void abaDoBancoPagador_data() {
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("leiaute");
        QTest::addColumn<QString>("aba");
        QTest::newRow("1") << 1 << "CNAB 240"
                           << "TabBrasil";
        QTest::newRow("33") << 33 << "CNAB 240"
                            << "TabSantander";
        QTest::newRow("41") << 41 << "CNAB 240"
                            << "tabBanrisul";
        // Bank 237 appears twice because its tab depends on the file layout as well as on the
        // code.
        QTest::newRow("237 arquivo") << 237 << "CNAB 500"
                                     << "TabBradesco";
        QTest::newRow("237 CNAB 240") << 237 << "CNAB 240"
                                      << "TabBradescoCNAB240";
        QTest::newRow("341") << 341 << "CNAB 240"
                             << "TabItau";
        QTest::newRow("356") << 356 << "CNAB 240"
                             << "TabReal";
        QTest::newRow("399") << 399 << "CNAB 240"
                             << "TabHSBC";
        QTest::newRow("409") << 409 << "CNAB 240"
                             << "TabUnibanco";
        QTest::newRow("422") << 422 << "CNAB 240"
                             << "tabSafra";
        QTest::newRow("637") << 637 << "CNAB 240"
                             << "tabSofisa";
        QTest::newRow("745") << 745 << "CNAB 240"
                             << "TabCitibank";
        QTest::newRow("756") << 756 << "CNAB 240"
                             << "TbSSicoob";
    }
    void abaDoBancoPagador() {
        QFETCH(int, banco);
        QFETCH(QString, leiaute);
        QFETCH(QString, aba);
        // The layout is written to the bank's row before the screen opens, so the lookup of the
        // bank returns the value under test.
        tdb->exec(QString("UPDATE kerva_fin.banco SET leiaute_pagfor = '%1' WHERE codigo_banco = %2")
                      .arg(leiaute)
                      .arg(banco));
        abre(14);
        // A new row has no paying bank yet, so no tab shows.
        QVERIFY(abasVisiveis().isEmpty());
        bancoPagador(banco);
        QCOMPARE(abasVisiveis(), QStringList{aba});
        QCOMPARE(form->PageControl1->currentWidget()->objectName(), aba);
        QCOMPARE(campo("BANCO_MODALIDADE").AsString(),
                 tdb->scalar(QString("SELECT nome FROM kerva_fin.banco WHERE codigo_banco = %1").arg(banco))
                     .toString());
        QCOMPARE(form->leiaute_pagfor, leiaute);
        // The two rows for bank 237 leave different layouts behind, and later tests count on the
        // file layout, so it is put back after each case.
        tdb->exec("UPDATE kerva_fin.banco SET leiaute_pagfor = 'CNAB 500' WHERE codigo_banco = 237");
    }

    // A paying bank that takes no electronic payments is not found: every tab hides and the
    // focus stays in the bank edit.
    void bancoSemRemessaNaoLocalizado() {
        // The bank is inserted with just a code and a name. A repeated insert is ignored.
        tdb->exec("INSERT INTO kerva_fin.banco (codigo_banco, nome) VALUES (997, 'BANCO SEM REMESSA') "
                  "ON CONFLICT DO NOTHING");
        abre(14);
        // A valid bank comes first, so the test can see its tab disappear after the failed lookup.
        bancoPagador(341);
        QCOMPARE(abasVisiveis(), QStringList{"TabItau"});
        // The dialog is answered from inside the call that shows it, so the answer has to be
        // queued before the bank is typed.
        dialogs->answer(mrOk);
        bancoPagador(997);
        QCOMPARE(dialogs->last().text, QStringLiteral("Banco não Localizado! Por favor, verifique!"));
        QCOMPARE(dialogs->last().type, mtError);
        QVERIFY(abasVisiveis().isEmpty());
        QVERIFY(form->DBEdit2->hasFocus());
    }

    // "Grava e insere": the saved row's paying bank typed again on the new row is checked again
    // (its tab shows), also when the caller's data source is not the screen's own.
    void novoRegistroDoMesmoBanco() {
        abre(14);
        bancoPagador(341);
        QCOMPARE(abasVisiveis(), QStringList{"TabItau"});
        // Read before the click, because the fields then belong to the new row.
        const int salvo = campo("ID_TITULO_PAGAR_MODALIDADE").AsInteger();
        form->B_Novo->click();
        QCOMPARE(tdb->scalar(QString("SELECT codigo_banco_modalidade FROM kerva_fin.titulo_pagar_modalidade "
                                     "WHERE id_titulo_pagar_modalidade = %1")
                                 .arg(salvo))
                     .toInt(),
                 341);
        QCOMPARE(dados->modalidade.State(), dsInsert);
        // The new row starts without a tab although the same bank was just in use. Typing 341
        // again must not be taken as "unchanged", or the tab would stay hidden.
        QVERIFY(abasVisiveis().isEmpty());
        bancoPagador(341);
        QCOMPARE(abasVisiveis(), QStringList{"TabItau"});
        QCOMPARE(campo("BANCO_MODALIDADE").AsString(), QStringLiteral("ITAU UNIBANCO S.A."));
    }

    // A title of a closed entry note opens read-only, without saving.
    void notaDeEntradaFechada() {
        abre(14, 0, true);
        for (QWidget* w :
             std::initializer_list<QWidget*>{form->DBEdit2, form->SpeedButton6, form->B_Novo, form->B_Grava,
                                             form->B_AtualizaCadForn, form->B_Leitor})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // Either state counts: a value edit may be disabled or merely read-only, and neither
        // accepts typing.
        for (TAbaBanco* a : form->Abas())
            QVERIFY(!a->Valor->isEnabled() || a->Valor->isReadOnly());
    }

    // The supplier's bank comes from its first active own account when the register has none.
    void bancoDoFornecedorPelaContaDaEntidade() {
        tdb->exec("UPDATE kerva_mat.fornecedor SET codigo_banco = NULL WHERE codigo_fornecedor = 1016");
        abre(15);
        // The row's bank is emptied as well as the register's, so the 33 expected below has to
        // come from the entity's account.
        campo("CODIGO_BANCO_FORNECEDOR").Clear();
        bancoPagador(1);
        QCOMPARE(campo("CODIGO_BANCO_FORNECEDOR").AsInteger(), 33);
        QCOMPARE(campo("BANCO_CREDITO").AsString(), QStringLiteral("BANCO SANTANDER (BRASIL) S.A."));
    }

    // A registered beneficiary keeps its own person kind: a CPF beneficiary of a company supplier
    // is a person, also when its account does not say so. Its account is locked.
    void favorecidoRegistrado_data() {
        QTest::addColumn<QString>("pessoaConta");
        QTest::newRow("conta diz F") << "'F'";
        QTest::newRow("conta sem pessoa") << "NULL";
    }
    void favorecidoRegistrado() {
        QFETCH(QString, pessoaConta);
        // Account 90 is inserted for the first case and updated for the second, so both cases
        // share one id while the person kind changes from 'F' to null.
        tdb->exec(
            QString(
                "INSERT INTO kerva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
                "id_entidade_favorecido, codigo_banco, agencia, digito_agencia, conta, digito_conta, "
                "tipo_pessoa, ativa) VALUES (90, 1019, 1037, 341, 777, '1', 55443, '2', %1, 1) "
                "ON CONFLICT (id_conta_corrente_entidade) DO UPDATE SET tipo_pessoa = EXCLUDED.tipo_pessoa")
                .arg(pessoaConta));
        // Points title 18 at the favoured party and at the account. It must precede abre, since
        // the title query is read when the fixture is built.
        tdb->exec(
            "UPDATE kerva_fin.titulo_pagar SET codigo_favorecido = 1037, id_conta_corrente_entidade = 90 "
            "WHERE sequencial_titulo_pagar = 18");
        abre(18);
        // The supplier is a company, so the 'F' expected below cannot have come from it.
        QCOMPARE(dados->titulo.FieldByName("TIPO_PESSOA_FORNECEDOR").AsString(), QStringLiteral("J"));
        bancoPagador(1);
        QCOMPARE(campo("TIPO_PESSOA_FAVORECIDO").AsString(), QStringLiteral("F"));
        QCOMPARE(campo("CNPJ_CPF_FAVORECIDO").AsString(), QStringLiteral("123.456.789-09"));
        QCOMPARE(campo("RAZAO_SOCIAL_FAVORECIDO").AsString(), QStringLiteral("JOAO DA SILVA PRODUTOR RURAL"));
        QCOMPARE(campo("CODIGO_BANCO_FORNECEDOR").AsInteger(), 341);
        QCOMPARE(campo("BANCO_CREDITO").AsString(), QStringLiteral("ITAU UNIBANCO S.A."));
        QCOMPARE(campo("CONTA_CORRENTE_FORNECEDOR").AsString(), QStringLiteral("55443"));
        // Just the form is replaced; the pending row and its data stay, so the second form opens
        // on values already filled in.
        delete form;
        form = nullptr;
        // shown again, the account is locked and the register update is off
        form = CriaForm<TF_Titulo_Pagar_Detalhe_Modalidade>();
        form->SetTitulo(&dados->titulo);
        form->SetFonteModalidade(&dados->fonte);
        form->MainTable = &dados->modalidade;
        form->show();
        QVERIFY(!form->B_AtualizaCadForn->isEnabled());
        TAbaBanco* bb = form->Aba(1);
        QVERIFY(bb->Credito.Banco->isReadOnly());
        QVERIFY(bb->Credito.Conta->isReadOnly());
        QVERIFY(!bb->Credito.PesquisaBanco->isEnabled());
        QVERIFY(bb->TipoPessoa->ReadOnly());
    }

    // ------------------------------------------------------------ collection boletos

    // The bar code read on the Bradesco sheet is split by the boleto bank's default layout, the
    // grid shows the pieces, and the row is saved with them.
    void codigoDeBarrasDivididoESalvo() {
        boletoBradesco();
        TAbaBanco* aba = form->AbaAtual();
        QCOMPARE(aba->Cobranca.DescricaoTipoCodBar->text(),
                 QStringLiteral("BOLETO DE COBRANCA - BANCO BRADESCO S.A."));
        // The grid lists the layout's five fields before a code is read; reading fills in their
        // values.
        QCOMPARE(form->Q_Grid->RecordCount(), 5);
        lerCodigo(aba, codBarDemo);
        QVERIFY(dialogs->records().isEmpty());
        QCOMPARE(campo("CODIGO_BANCO").AsInteger(), 237);
        QCOMPARE(campo("DIGITO_CODIGO_BARRA").AsString(), codBarDemo.mid(4, 1));
        QCOMPARE(campo("FATOR_VENCIMENTO").AsString(), QStringLiteral("3270"));
        QCOMPARE(campo("VALOR_DOCUMENTO").AsFloat(), 1935.37);
        QCOMPARE(campo("CAMPO_LIVRE").AsString(), QStringLiteral("2201009000000070103004455"));
        // For the demo code the pieces are 237, the digit 9, the factor 3270, the value 0000193537
        // and the 25-digit free field. The grid shows the value as 1935,37 with a decimal comma,
        // while the field holds the number 1935.37.
        QStringList grade;
        for (const TCampoBoleto& l : form->Q_Grid->Linhas())
            grade << l.nomeCampo + "=" + l.valor;
        QCOMPARE(grade, (QStringList{"CODIGO_BANCO=237", "DIGITO_CODIGO_BARRA=" + codBarDemo.mid(4, 1),
                                     "FATOR_VENCIMENTO=3270", "VALOR_DOCUMENTO=1935,37",
                                     "CAMPO_LIVRE=2201009000000070103004455"}));

        form->B_Grava->click();
        QVERIFY(!form->isVisible());
        // Saving hides the form without deleting it, and the query stays on the saved row, so its
        // id still serves to read the table.
        QCOMPARE(noBanco("modalidade_pagamento").toString(), QStringLiteral("31"));
        QCOMPARE(noBanco("descricao_modalidade").toString(),
                 QStringLiteral("Título de Terceiro (Boleto Bancário)"));
        QCOMPARE(noBanco("valor_documento").toDouble(), 1935.37);
        QCOMPARE(noBanco("campo_livre").toString(), QStringLiteral("2201009000000070103004455"));
        QCOMPARE(noBanco("id_tipo_codbar").toInt(), 1237);
    }

    // "Cadastrar Bancos" opens the bank register modally; a layout changed there is the one the
    // next code is split by.
    void cadastrarBancos() {
        boletoBradesco();
        TAbaBanco* aba = form->AbaAtual();
        QVERIFY(aba->Cobranca.CadastrarBancos->isEnabled());
        QVERIFY(form->SpeedButton7->isEnabled());
        QString aberta;
        // polled: the register exists only once the click has run
        auto* t = new QTimer(this);
        // The click further down does not return while the register is open, so the register has
        // to be handled from a timer that fires inside its event loop.
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, [&, t] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            // Stopped before the update and the close, so a later tick cannot handle the same
            // window twice.
            t->stop();
            t->deleteLater();
            aberta = modal->objectName();
            // the clerk shortens the free field of Bradesco's layout
            tdb->exec("UPDATE kerva_fin.config_boleto SET tamanho = 20 WHERE codigo_banco = 237 AND tipo = 0 "
                      "AND nome_campo = 'CAMPO_LIVRE' AND COALESCE(id_tipo_codbar, 1237) = 1237");
            modal->close();
        });
        t->start();
        // Restores the field size even when a check returns early, since the later tests split
        // codes by this same layout. A layout row with a null type is counted as belonging to type
        // 1237.
        const auto restaura = qScopeGuard([&] {
            tdb->exec("UPDATE kerva_fin.config_boleto SET tamanho = 25 WHERE codigo_banco = 237 AND tipo = 0 "
                      "AND nome_campo = 'CAMPO_LIVRE' AND COALESCE(id_tipo_codbar, 1237) = 1237");
        });
        // Blocks until the timer has changed the layout and closed the register.
        aba->Cobranca.CadastrarBancos->click();
        // back on the screen, as the window manager gives it back
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // With the field cut from 25 to 20 characters, the free field 2201009000000070103004455
        // yields 22010090000000701030. Getting the full 25 would mean that the layout read earlier
        // was still in use.
        lerCodigo(aba, codBarDemo);
        const QString campoLivre = campo("CAMPO_LIVRE").AsString();
        QCOMPARE(aberta, QStringLiteral("F_Banco"));
        QCOMPARE(campoLivre, QStringLiteral("22010090000000701030"));
    }

    // A boleto held against the one its bank registered in DDA. The genuine one saves without a
    // word; a forgery (the free field sends the money to another account, its check digit
    // recomputed) asks, No by default: No keeps the focus on the code and saves nothing, Yes saves
    // and the title's history records who confirmed which code.
    void boletoAdulterado() {
        // Both codes share bank, due date and value and have valid check digits, so validation
        // accepts both and the free field is what tells them apart.
        const QString genuino = boletoDoTitulo(15, "2201009000000070103004455");
        const QString forjado = boletoDoTitulo(15, "7788009000000070199887765");
        QVERIFY(kerva::CodBarraValido(genuino) && kerva::CodBarraValido(forjado));
        registraNoDda(15, genuino);
        // Runs on every way out of the test. Without it the registered item would stay and raise
        // the question in later tests that read codes for title 15.
        const auto limpa = qScopeGuard([&] {
            tdb->exec("DELETE FROM kerva_fin.importacao_dda_item WHERE id_importacao_dda_item = 9001");
            tdb->exec("DELETE FROM kerva_fin.historico_ocorrencia WHERE id_ocorrencia_pagar = 13");
        });
        // Counts are compared with this starting number, because earlier tests may already have
        // saved instructions for the same title.
        const int antes = instrucoes(15);

        boletoBradesco();
        lerCodigo(form->AbaAtual(), genuino);
        QVERIFY2(dialogs->records().isEmpty(), qPrintable(dialogs->messages().join('\n')));
        form->B_Grava->click();
        QVERIFY(!form->isVisible());
        QCOMPARE(instrucoes(15), antes + 1);
        QCOMPARE(ocorrenciasDivergentes(15), 0);
        // Ends the first half as Qt Test would end a test, then starts afresh. The dialog records
        // begin again at zero, so the counts below belong to the second code alone.
        cleanup();
        init();

        // the forgery, answered with the default (No)
        boletoBradesco();
        TAbaBanco* aba = form->AbaAtual();
        // The question is raised while the code is being read, so the refusal is queued first.
        dialogs->answer(mrNo);
        lerCodigo(aba, forjado);
        QCOMPARE(dialogs->records().size(), 1);
        const auto& aviso = dialogs->records().first();
        QCOMPARE(aviso.buttons, mbYesNoDefaultNo);
        QVERIFY2(
            aviso.text.startsWith("Atenção! O código de barras informado não confere com o boleto registrado "
                                  "no DDA para este fornecedor (banco 237, vencimento "),
            qPrintable(aviso.text));
        QVERIFY2(aviso.text.contains("BENEFICIARIO DO DDA") &&
                     aviso.text.contains("Diverge em: campo livre.") &&
                     aviso.text.endsWith("Pode ser um boleto adulterado. Deseja continuar?"),
                 qPrintable(aviso.text));
        QVERIFY(aba->Cobranca.CodBar->hasFocus());
        // saving asks again about the code as it stands, and No saves nothing
        dialogs->answer(mrNo);
        form->B_Grava->click();
        QVERIFY(form->isVisible());
        // Still one more than at the start: the genuine boleto's row. The refused save has added
        // nothing.
        QCOMPARE(instrucoes(15), antes + 1);
        QCOMPARE(dialogs->records().size(), 2);

        // Yes: the code is split, the save asks no more, and the difference is recorded with the
        // row in one transaction
        dialogs->answer(mrYes);
        lerCodigo(aba, forjado);
        QCOMPARE(dialogs->records().size(), 3);
        QCOMPARE(campo("CAMPO_LIVRE").AsString(), QStringLiteral("7788009000000070199887765"));
        form->B_Grava->click();
        // Still three: the first reading, the refused save and the reading answered Yes. The
        // confirmation holds for the code as it stands, so the save does not ask a fourth time.
        QCOMPARE(dialogs->records().size(), 3);
        QVERIFY(!form->isVisible());
        QCOMPARE(instrucoes(15), antes + 2);
        QCOMPARE(ocorrenciasDivergentes(15), 1);
        // Joins the three columns with bars so that one query can check them: the code first, then
        // the note giving the entered code and the registered item, then the user.
        const QString complemento = tdb->scalar("SELECT complemento || '|' || observacao || '|' || usuario "
                                                "FROM kerva_fin.historico_ocorrencia "
                                                "WHERE id_ocorrencia_pagar = 13")
                                        .toString();
        QVERIFY2(complemento.startsWith(forjado +
                                        "|Boleto divergente do registrado no DDA. Informado: " + forjado) &&
                     complemento.contains("item 9001 do DDA") && complemento.contains("|"),
                 qPrintable(complemento));
        // Keeps the first `antes` rows in id order and deletes the two saved here. This needs the
        // new ids to sort after the old ones.
        tdb->exec("DELETE FROM kerva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 15 AND "
                  "id_titulo_pagar_modalidade NOT IN (SELECT id_titulo_pagar_modalidade FROM "
                  "kerva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 15 ORDER BY 1 LIMIT " +
                  QString::number(antes) + ")");
    }

    // The boleto bank as the supplier's register gave it sets that bank's default bar-code type:
    // choosing the item runs its exit, and so does leaving it.
    void bancoDoBoletoDoFornecedor() {
        abre(15);
        bancoPagador(237);
        escolhe(form->DBComboBox1, "Título de Terceiro");
        TAbaBanco* aba = form->AbaAtual();
        // The bank is already on the row from the supplier, so the type 1033 is set by choosing
        // the payment form, without the boleto bank being typed.
        QCOMPARE(campo("CODIGO_BANCO_FORNECEDOR").AsInteger(), 33);
        QCOMPARE(campo("ID_TIPO_CODBAR").AsInteger(), 1033);
        // Clearing the type first shows that leaving the bank edit sets it again, even with the
        // bank unchanged.
        campo("ID_TIPO_CODBAR").Clear();
        aba->Cobranca.BancoBoleto->setFocus();
        sai(aba->Cobranca.BancoBoleto);
        QCOMPARE(campo("ID_TIPO_CODBAR").AsInteger(), 1033);
        QCOMPARE(aba->Cobranca.NomeBancoBoleto->text(), QStringLiteral("BANCO SANTANDER (BRASIL) S.A."));
    }

    // The second Bradesco type on the typable line: two layout rows naming one column join their
    // pieces in order.
    void segundoTipoJuntaPedacos() {
        boletoBradesco();
        TAbaBanco* aba = form->AbaAtual();
        digita(aba->Cobranca.TipoCodBar, "2237");
        sai(aba->Cobranca.TipoCodBar);
        // The second button switches from the bar code to the typable line, so the 47-digit form
        // is expected from here on.
        aba->Cobranca.Layout->Buttons().at(1)->click();
        QCOMPARE(aba->Cobranca.LegendaCodBar->text(), QStringLiteral("Linha Digitável"));
        lerCodigo(aba, linhaDe(codBarDemo));
        QVERIFY(dialogs->records().isEmpty());
        // In the free field 2201009000000070103004455 the portfolio is the 00 after 2201, and the
        // next eleven digits are 90000000701. The 9 expected in MOEDA is the fourth digit of the
        // code.
        QCOMPARE(campo("CARTEIRA").AsString(), QStringLiteral("00"));
        QCOMPARE(campo("NOSSO_NUMERO").AsString(), QStringLiteral("90000000701"));
        QCOMPARE(campo("MOEDA").AsString(), QStringLiteral("9"));
        QCOMPARE(campo("VALOR_DOCUMENTO").AsFloat(), 1935.37);
        QCOMPARE(campo("CODIGO_BANCO").AsInteger(), 237);
    }

    // A layout reaching position 44 refuses a 43-character code that passes its check digit.
    void codigoInsuficiente() {
        boletoBradesco();
        TAbaBanco* aba = form->AbaAtual();
        // The free field ends in 0 here, so the digit cut off by left(43) adds nothing to the
        // weighted sum and the check digit still fits. The refusal must therefore come from the
        // length that the layout needs.
        const QString curto = comDigitoGeral(QStringLiteral("2379") + QStringLiteral("32700000193537") +
                                             QStringLiteral("2201009000000070103004450"))
                                  .left(43);
        QVERIFY(kerva::CodBarraValido(curto));
        dialogs->answer(mrOk);
        lerCodigo(aba, curto);
        QCOMPARE(dialogs->last().text,
                 QStringLiteral(
                     "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização "
                     "desse banco!\rExistem campos parametrizados que vão até a posição 44 e o código de "
                     "barras informado possui apenas 43 posições."));
        QVERIFY(campo("CAMPO_LIVRE").IsNull());
        // The grid keeps its five layout rows after the refusal, ready for another attempt.
        QCOMPARE(form->Q_Grid->RecordCount(), 5);
        QVERIFY(aba->Cobranca.CodBar->hasFocus());
    }

    // Codes refused when the edit is left: nothing is split and the focus stays.
    void codigoRecusado_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        const QString incorreto = QStringLiteral(
            "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
        const QString linhaIncorreta =
            QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");
        QString errado = codBarDemo;
        // Picks a digit that is sure to differ from the right one: the demo's 9 becomes 1, and a 1
        // would become 2.
        errado[4] = errado[4] == '1' ? '2' : '1';
        QString letra = codBarDemo;
        letra[20] = 'X';
        QString linhaErrada = linhaDe(codBarDemo);
        // Index 9 holds the check digit of the line's first field, so the error lies in a field
        // digit and not in the general one.
        linhaErrada[9] = linhaErrada[9] == '0' ? '1' : '0';
        QTest::newRow("dígito errado") << 0 << errado << incorreto;
        QTest::newRow("letra no código") << 0 << letra << incorreto;
        QTest::newRow("45 dígitos") << 0 << codBarDemo + "1"
                                    << QStringLiteral(
                                           "Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
        QTest::newRow("linha com dígito errado") << 1 << linhaErrada << linhaIncorreta;
        QTest::newRow("linha com letra")
            << 1 << QString(linhaDe(codBarDemo)).replace(12, 1, "A") << linhaIncorreta;
    }
    void codigoRecusado() {
        QFETCH(int, layout);
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        boletoBradesco();
        TAbaBanco* aba = form->AbaAtual();
        aba->Cobranca.Layout->Buttons().at(layout)->click();
        // Queued before the edit is left, because leaving it raises the message.
        dialogs->answer(mrOk);
        digita(aba->Cobranca.CodBar, codigo);
        sai(aba->Cobranca.CodBar);
        QCOMPARE(dialogs->last().text, mensagem);
        QCOMPARE(dialogs->last().type, mtError);
        QVERIFY(aba->Cobranca.CodBar->hasFocus());
        QVERIFY(campo("CAMPO_LIVRE").IsNull());
    }

    // Sicoob wants the boleto bank before the code.
    void bancoDoBoletoAntes() {
        abre(16);
        bancoPagador(756);
        escolhe(form->DBLkC_ModalidadeSicoob, "Liquidação de Títulos do Próprio Banco");
        QCOMPARE(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("30"));
        TAbaBanco* aba = form->AbaAtual();
        QCOMPARE(folhasVisiveis(aba), QStringList{"TbSDupBancariaSicoob"});
        // The row arrives with the supplier's bank filled in, so it is emptied to reach the state
        // in which the screen has to ask for it.
        campo("CODIGO_BANCO_FORNECEDOR").Clear();
        dialogs->answer(mrOk);
        digita(aba->Cobranca.CodBar, codBarDemo);
        sai(aba->Cobranca.CodBar);
        QCOMPARE(dialogs->last().text,
                 QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"));
        QCOMPARE(dialogs->last().title, QStringLiteral(".:: Advertência ::."));
        QCOMPARE(dialogs->last().type, mtWarning);
        // Polled, since the move to the bank edit may come after the exit has returned.
        QTRY_VERIFY(aba->Cobranca.BancoBoleto->hasFocus());
    }

    // Values typed in the field grid reach the row as they are: a quote is text, and a layout
    // caption with a quote is shown.
    void aspasNaGrade() {
        // Changed before the screen opens and before type 2237 is chosen, so the layout is read
        // with the quote in its caption.
        tdb->exec(
            "UPDATE kerva_fin.config_boleto SET descricao = 'NOSSO N''UM' WHERE id_tipo_codbar = 2237 AND "
            "nome_campo = 'NOSSO_NUMERO' AND tipo = 0");
        boletoBradesco();
        TAbaBanco* aba = form->AbaAtual();
        digita(aba->Cobranca.TipoCodBar, "2237");
        sai(aba->Cobranca.TipoCodBar);
        lerCodigo(aba, codBarDemo);
        const QString texto = QStringLiteral("O'BRIEN'); DELETE FROM kerva_fin.banco; --");
        int linha = -1, valor = -1;
        // Rows are found by column name because their order belongs to the layout. The caption is
        // checked on the way.
        for (int i = 0; i < form->Q_Grid->RecordCount(); ++i) {
            if (form->Q_Grid->Linha(i).nomeCampo == QLatin1String("NOSSO_NUMERO")) {
                linha = i;
                QCOMPARE(form->Q_Grid->Linha(i).descricao, QStringLiteral("NOSSO N'UM"));
            }
            if (form->Q_Grid->Linha(i).nomeCampo == QLatin1String("VALOR_DOCUMENTO"))
                valor = i;
        }
        QVERIFY(linha >= 0 && valor >= 0);
        // The value is cut to 20 characters, "O'BRIEN'); DELETE FR", and must come back unchanged,
        // quotes and all.
        QVERIFY(
            form->Q_Grid->setData(form->Q_Grid->index(linha, TCamposBoleto::VALOR_CAMPO), texto.left(20)));
        QCOMPARE(campo("NOSSO_NUMERO").AsString(), texto.left(20));
        // Typed in the Brazilian way, with a dot for thousands and a comma for decimals, so
        // "2.000,5" becomes 2000.5.
        QVERIFY(form->Q_Grid->setData(form->Q_Grid->index(valor, TCamposBoleto::VALOR_CAMPO), "2.000,5"));
        QCOMPARE(campo("VALOR_DOCUMENTO").AsFloat(), 2000.5);
        // The layout decides which rows exist, so the grid refuses new ones.
        QVERIFY(!form->Q_Grid->insertRows(0, 1));
        form->SetaValorCampoBoleto(true);
        form->B_Grava->click();
        QCOMPARE(noBanco("nosso_numero").toString(), texto.left(20));
        // The quoted text went in as a value, so the bank table still has its rows.
        QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva_fin.banco").toInt() >= 12, true);
    }

    // ------------------------------------------------------------ bills and taxes

    void contasETributos_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("comData");
        const QDate hoje = QDate::currentDate();
        QTest::newRow("módulo 11 com vencimento")
            << arrecadacao('8', "00000012345", comData(hoje.addDays(10))) << QString() << true;
        QTest::newRow("módulo 10") << arrecadacao('6', "00000012345", comData(hoje.addDays(10))) << QString()
                                   << true;
        // A due date 200 days back falls before the title's issue. The code is still accepted, but
        // its date is not taken as the due date.
        QTest::newRow("vencimento antes da emissão")
            << arrecadacao('8', "00000012345", comData(hoje.addDays(-200))) << QString() << false;
        QTest::newRow("43 dígitos") << arrecadacao('8', "00000012345", comData(hoje)).left(43)
                                    << QStringLiteral(
                                           "Atenção! Quantidade de dígitos do Código de Barra Incorreta!")
                                    << false;
        // a check digit right for modulo 10 but not for 11, on identifier 8
        QString resto = comData(hoje);
        // The two moduli can give the same digit by chance, which would make the code valid after
        // all. The last digit is changed, 7 to 8 and onwards, until they differ, and the first
        // such code becomes the test row.
        for (int i = 0; i < 50; ++i) {
            const QString c10 = arrecadacao('8', "00000012345", resto, 10);
            if (c10 != arrecadacao('8', "00000012345", resto, 11)) {
                QTest::newRow("módulo errado")
                    << c10 << QStringLiteral("Atenção! Dígito Verificador não confere!") << false;
                break;
            }
            resto[28] = QChar('0' + (resto[28].digitValue() + 1) % 10);
        }
    }
    void contasETributos() {
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        QFETCH(bool, comData);
        abre(15);
        bancoPagador(33);
        escolhe(form->dbFormaLancamentoSantander, "Pagamento de Contas e Tributos");
        TAbaBanco* aba = form->AbaAtual();
        QCOMPARE(folhasVisiveis(aba), QStringList{"TabContasTributosComCodigoBarrasSantander"});
        // With the bar-code layout chosen the code is typed whole and the blocks are locked;
        // blocosDaLinha covers the opposite case.
        QVERIFY(!aba->ContasTributos.CodBarra->isReadOnly());
        QVERIFY(aba->ContasTributos.Bloco[0]->isReadOnly());
        if (!mensagem.isEmpty())
            dialogs->answer(mrOk);
        digita(aba->ContasTributos.CodBarra, codigo);
        sai(aba->ContasTributos.CodBarra);
        if (!mensagem.isEmpty()) {
            QCOMPARE(dialogs->last().text, mensagem);
            QVERIFY(aba->ContasTributos.CodBarra->hasFocus());
            // A refused code must leave the line empty, so nothing half-read can be saved.
            QVERIFY(campo("LINHA_DIGITAVEL_BOLETO").IsNull());
            return;
        }
        QVERIFY(dialogs->records().isEmpty());
        QCOMPARE(campo("VALOR").AsFloat(), 123.45);
        QCOMPARE(campo("VALOR_DOCUMENTO").AsFloat(), 123.45);
        // The 44 digits are cut into four groups of 11, each followed by its own check digit,
        // which gives 48. The first 11 digits of block 1 are therefore the first 11 of the code.
        QCOMPARE(campo("LINHA_DIGITAVEL_BOLETO").AsString().size(), 48);
        QCOMPARE(campo("LINHA_DIGITAVEL_BLOCO1").AsString(),
                 campo("LINHA_DIGITAVEL_BOLETO").AsString().left(12));
        QCOMPARE(campo("LINHA_DIGITAVEL_BLOCO1").AsString().left(11), codigo.left(11));
        QCOMPARE(!campo("DATA_VENCIMENTO_BOLETO").IsNull(), comData);
        // A due date taken from the code is locked. Where the code gives none, the edit stays open
        // for the clerk. The value always comes from the code in these cases, so it is locked in
        // both.
        QCOMPARE(aba->ContasTributos.Vencimento->isReadOnly(), comData);
        QVERIFY(aba->ContasTributos.Valor->isReadOnly());
    }

    // The four blocks of the typable line: block 1 first, every block's own digit, and the bar
    // code once the four are complete.
    void blocosDaLinha() {
        const QString codigo = arrecadacao('8', "00000054321", comData(QDate::currentDate().addDays(5)));
        QStringList blocos;
        // Identifier 8 uses modulus 11, so the digits of the blocks are worked out by it too.
        for (int b = 0; b < 4; ++b)
            blocos << codigo.mid(11 * b, 11) +
                          QString::number(CalculaDigitoModulo(codigo.mid(11 * b, 11), 11));
        abre(15);
        bancoPagador(33);
        escolhe(form->dbFormaLancamentoSantander, "Pagamento de Contas e Tributos");
        TAbaBanco* aba = form->AbaAtual();
        aba->ContasTributos.Layout->Buttons().at(1)->click();
        QVERIFY(aba->ContasTributos.CodBarra->isReadOnly());
        QVERIFY(!aba->ContasTributos.Bloco[1]->isReadOnly());

        dialogs->answer(mrOk);
        // Block 2 is valid in itself, so the refusal can only concern the order.
        digita(aba->ContasTributos.Bloco[1], blocos[1]);
        sai(aba->ContasTributos.Bloco[1]);
        QCOMPARE(dialogs->last().text,
                 QStringLiteral("Atenção! O Bloco 1 deve ser preenchido antes de preencher os "
                                "demais blocos. Por favor verifique."));
        QCOMPARE(dialogs->last().type, mtWarning);
        // the block is cleared to leave it
        QVERIFY(aba->ContasTributos.Bloco[1]->hasFocus());
        aba->ContasTributos.Bloco[1]->selectAll();
        // An empty block may be left without a check. Typing an empty text through digita would
        // not clear it, hence the key press.
        QTest::keyClick(aba->ContasTributos.Bloco[1], Qt::Key_Backspace);
        sai(aba->ContasTributos.Bloco[1]);

        QString errado = blocos[0];
        // Adds one to the block's check digit, with 9 going to 0, so it is certain to be wrong.
        errado[11] = QChar('0' + (errado[11].digitValue() + 1) % 10);
        dialogs->answer(mrOk);
        digita(aba->ContasTributos.Bloco[0], errado);
        sai(aba->ContasTributos.Bloco[0]);
        QCOMPARE(dialogs->last().text, QStringLiteral("Atenção! Dígito Verificardo não confere!"));

        // Leaving the last block completes the line. Dropping the four block digits gives the
        // 44-digit code back, and its value field 00000054321 becomes 543.21.
        for (int b = 0; b < 4; ++b) {
            digita(aba->ContasTributos.Bloco[b], blocos[b]);
            sai(aba->ContasTributos.Bloco[b]);
        }
        QCOMPARE(campo("CODIGO_BARRA_BOLETO").AsString(), codigo);
        QCOMPARE(campo("VALOR").AsFloat(), 543.21);
        QCOMPARE(campo("LINHA_DIGITAVEL_BOLETO").AsString(), blocos.join(QString()));
    }

    // ------------------------------------------------------------ PIX keys

    void chavePix_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("mensagem");
        // Letters and punctuation are dropped, leaving 11999988887, and the country prefix +55 is
        // put in front.
        QTest::newRow("telefone") << 0 << "11a9(9)998-8887"
                                  << "+5511999988887" << QString();
        QTest::newRow("e-mail") << 1 << "pix@fornecedor.com"
                                << "PIX@FORNECEDOR.COM" << QString();
        QTest::newRow("e-mail sem arroba")
            << 1 << "fornecedor.com" << QString()
            << QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
        QTest::newRow("cpf/cnpj de 12")
            << 2 << "123456789012" << QString()
            << QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\n"
                              "Favor verificar.");
        // Punctuation is removed before the length is checked, so 14 typed characters become the
        // 11 that are stored.
        QTest::newRow("cpf") << 2 << "123.456.789-09"
                             << "12345678909" << QString();
        // A random key is raised to capitals and keeps its hyphen, unlike a phone or document
        // number.
        QTest::newRow("aleatória") << 3 << "a1b2-c3"
                                   << "A1B2-C3" << QString();
    }
    void chavePix() {
        QFETCH(int, tipo);
        QFETCH(QString, digitado);
        QFETCH(QString, guardado);
        QFETCH(QString, mensagem);
        abre(14);
        bancoPagador(341);
        escolhe(form->dbFormaLancamentoItau, "PIX TRANSFERÊNCIA");
        QCOMPARE(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("45"));
        TAbaBanco* aba = form->AbaAtual();
        QVERIFY(folhasVisiveis(aba).contains("tbPIX"));
        // Payment form 45 pays by key, so the key edit is open and the QR code edit is closed.
        QVERIFY(aba->Pix.Chave->isEnabled());
        QVERIFY(!aba->Pix.QRCode->isEnabled());
        aba->Pix.TipoChave->Buttons().at(tipo)->click();
        aba->Pix.Chave->setFocus();
        // The key edit is a multi-line control, so the line-edit helper cannot be used here.
        QTest::keyClicks(aba->Pix.Chave, digitado);
        if (!mensagem.isEmpty())
            dialogs->answer(mrOk);
        sai(aba->Pix.Chave);
        if (!mensagem.isEmpty()) {
            QCOMPARE(dialogs->last().text, mensagem);
            QVERIFY(aba->Pix.Chave->hasFocus());
            return;
        }
        QCOMPARE(campo("CHAVE_PIX").AsString(), guardado);
        QCOMPARE(aba->Pix.Chave->toPlainText(), guardado);
    }

    // Switching the key kind empties the key on the Itaú tab only.
    void trocaDeTipoDeChave() {
        abre(14);
        bancoPagador(341);
        escolhe(form->dbFormaLancamentoItau, "PIX TRANSFERÊNCIA");
        TAbaBanco* itau = form->AbaAtual();
        itau->Pix.TipoChave->Buttons().at(3)->click();
        itau->Pix.Chave->setFocus();
        QTest::keyClicks(itau->Pix.Chave, "abc");
        itau->Pix.TipoChave->Buttons().at(1)->click();
        QVERIFY(itau->Pix.Chave->toPlainText().isEmpty());

        // This tab is not the one on show, so the text is set directly instead of being typed into
        // a focused control.
        TAbaBanco* sofisa = form->Aba(637);
        sofisa->Pix.TipoChave->Buttons().at(3)->click();
        sofisa->Pix.Chave->setPlainText("abc");
        sofisa->Pix.TipoChave->Buttons().at(1)->click();
        QCOMPARE(sofisa->Pix.Chave->toPlainText(), QStringLiteral("abc"));
    }

    // The Banrisul save refusals, and the key check of "&Grava" for every bank.
    void gravaPix_data() {
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<int>("camara");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("mensagem");
        const QString somentePix = QStringLiteral(
            "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
        const QString obrigatorio =
            QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                           "obrigatório o campo \"%1\" prenchido! Por favor verifique");
        // In the rows below, -1 for the clearing house or the key kind means that the choice is
        // left untouched.
        QTest::newRow("Banrisul 01 câmara PIX") << 41 << "01" << 2 << -1 << "" << somentePix;
        // Kind 4 pays by bank account data, so an empty key is accepted. The next row has the same
        // empty key with kind 1 and is refused.
        QTest::newRow("Banrisul 45 dados bancários sem chave") << 41 << "45" << 2 << 4 << "" << QString();
        QTest::newRow("Banrisul 45 e-mail sem chave")
            << 41 << "45" << 2 << 1 << "" << obrigatorio.arg("CHAVE PIX");
        QTest::newRow("Banrisul 45 sem tipo") << 41 << "45" << 2 << -1 << "" << obrigatorio.arg("Tipo PIX");
        QTest::newRow("Itaú 45 e-mail sem arroba")
            << 341 << "45" << -1 << 1 << "pix.fornecedor.com"
            << QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
        QTest::newRow("Itaú 45 e-mail") << 341 << "45" << -1 << 1 << "pix@fornecedor.com" << QString();
    }
    void gravaPix() {
        QFETCH(int, banco);
        QFETCH(QString, forma);
        QFETCH(int, camara);
        QFETCH(int, tipo);
        QFETCH(QString, chave);
        QFETCH(QString, mensagem);
        abre(14);
        bancoPagador(banco);
        TAbaBanco* aba = form->AbaAtual();
        // The payment form is written straight to the row, without the selector, so the screen has
        // to be told to show the sheet that belongs to it.
        campo("MODALIDADE_PAGAMENTO").SetAsString(forma);
        campo("DESCRICAO_MODALIDADE").SetAsString("PIX");
        campo("FINALIDADE_DOC").SetAsString("20");
        form->MostraFormaLancamento();
        // a new Banrisul "45" takes the supplier's key: the cases start from none
        campo("TIPO_CHAVE").Clear();
        // Cleared after the sheet is shown, because showing it is what brings in the supplier's
        // key.
        campo("CHAVE_PIX").Clear();
        if (camara >= 0)
            aba->Credito.Compensacao->SetItemIndex(camara);
        // Clicked before the key is set: on the tab of bank 341 a change of kind empties the key,
        // so the other order would lose it.
        if (tipo >= 0)
            aba->Pix.TipoChave->Buttons().at(tipo)->click();
        aba->Pix.Chave->setPlainText(chave);
        if (!mensagem.isEmpty())
            dialogs->answer(mrOk);
        form->B_Grava->click();
        if (!mensagem.isEmpty()) {
            QCOMPARE(dialogs->last().text, mensagem);
            QVERIFY(form->isVisible());
            // The row is still pending after a refusal, so the clerk can correct it and save
            // again.
            QCOMPARE(dados->modalidade.State(), dsInsert);
            return;
        }
        QVERIFY(dialogs->records().isEmpty());
        QVERIFY(!form->isVisible());
        QCOMPARE(noBanco("modalidade_pagamento").toString(), forma);
        if (!chave.isEmpty())
            QCOMPARE(noBanco("chave_pix").toString(), chave.toUpper());
    }

    // ------------------------------------------------------------ the reader

    void leitorPorPseudoTerminal_data() {
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("edicao");
        QTest::newRow("Itaú") << 341 << "31"
                              << "edtCodBarItau";
        QTest::newRow("Banco do Brasil") << 1 << "31"
                                         << "edtCodBarBB";
        QTest::newRow("Santander boleto") << 33 << "31"
                                          << "edtCodBarSantander";
        QTest::newRow("Santander contas") << 33 << "11"
                                          << "dbeCodBarraTributoSantander";
        QTest::newRow("Sicoob contas") << 756 << "11"
                                       << "dbeCodBarraTributoSicoob";
        // This payment form has no code edit to receive the reading, so the empty name marks the
        // case where a message is expected.
        QTest::newRow("Safra") << 422 << "COB" << QString();
    }
    void leitorPorPseudoTerminal() {
        QFETCH(int, banco);
        QFETCH(QString, forma);
        QFETCH(QString, edicao);
        int mestre = -1, escravo = -1;
        char nome[256] = {};
        QVERIFY(openpty(&mestre, &escravo, nome, nullptr, nullptr) == 0);
        // Closes both ends on every way out, including the early return and a failed check.
        struct Fecha {
            int a, b;
            ~Fecha() {
                ::close(a);
                ::close(b);
            }
        } fecha{mestre, escravo};
        // The parameter row is looked up by company and station, so the previous case's row is
        // removed first; its pseudo-terminal is already closed.
        tdb->exec(
            QString("DELETE FROM kerva_pcp.parametro_balanca WHERE codigo_empresa = 1 AND estacao = '%1'")
                .arg(NomeEstacao().toUpper()));
        tdb->exec(QString("INSERT INTO kerva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, "
                          "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, "
                          "controle_fluxo_leitor) VALUES (1, '%1', '%2', 9600, 8, 1, 'Nenhum', 'Nenhum')")
                      .arg(NomeEstacao().toUpper(), QString::fromLocal8Bit(nome)));
        // Opened after the parameter row is in place, because the screen connects the reader as it
        // opens.
        abre(14);
        bancoPagador(banco);
        campo("MODALIDADE_PAGAMENTO").SetAsString(forma);
        form->MostraFormaLancamento();
        QVERIFY(form->ComPortLeitor->Connected());
        const TConfiguracaoLeitor configuracao = form->ComPortLeitor->Configuracao();
        QCOMPARE(configuracao.porta, QString::fromLocal8Bit(nome));
        // The row says 'Nenhum', while the reader's default is hardware control, so this shows
        // that the stored settings were applied.
        QCOMPARE(configuracao.controleFluxo, QSerialPort::NoFlowControl);
        // Both tabs show the state of one shared port, whichever bank is paying.
        for (TAbaBanco* a : {form->Aba(341), form->Aba(33)}) {
            QVERIFY(a->Cobranca.Led->Aceso());
            QCOMPARE(a->Cobranca.Leitor->text(), QStringLiteral("Leitor CodBar ativado"));
        }

        if (edicao.isEmpty())
            dialogs->answer(mrOk);
        const QByteArray linha = " " + codBarDemo.toLatin1() + " \r\n";
        // The 48 bytes go out in two parts, a space with 9 digits and then the remaining 38, with
        // a pause between them. The screen has to wait for the line ending before it uses the
        // code.
        QCOMPARE(::write(mestre, linha.constData(), 10), 10);
        QTest::qWait(50);
        QCOMPARE(::write(mestre, linha.constData() + 10, linha.size() - 10), linha.size() - 10);
        if (edicao.isEmpty()) {
            QTRY_COMPARE(dialogs->records().size(), 1);
            QCOMPARE(dialogs->last().text,
                     QStringLiteral("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"));
            return;
        }
        auto* destino = controle<QLineEdit>(edicao);
        // The spaces around the code are gone, and the text lands in the edit of the payment form
        // in use without that edit having focus.
        QTRY_COMPARE(destino->text(), codBarDemo);
        QVERIFY(dialogs->records().isEmpty());
    }

    // A reader that cannot be opened is reported and the screen stays usable; without a
    // parameter row the port stays closed and nothing is said.
    void leitorQueNaoAbre() {
        tdb->exec(
            QString("DELETE FROM kerva_pcp.parametro_balanca WHERE codigo_empresa = 1 AND estacao = '%1'")
                .arg(NomeEstacao().toUpper()));
        abre(14);
        QVERIFY(!form->ComPortLeitor->Connected());
        QVERIFY(dialogs->records().isEmpty());
        // Form first, then its data, so that abre can build both again with the new parameter row.
        delete form;
        form = nullptr;
        dados.reset();

        tdb->exec(
            QString("INSERT INTO kerva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor) VALUES "
                    "(1, '%1', '/dev/leitor-inexistente')")
                .arg(NomeEstacao().toUpper()));
        // Opening the screen is what tries the port, so the answer is queued before abre.
        dialogs->answer(mrOk);
        abre(14);
        QCOMPARE(dialogs->last().text,
                 QStringLiteral(
                     "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no "
                     "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"));
        QVERIFY(!form->ComPortLeitor->Connected());
        QCOMPARE(form->Aba(341)->Cobranca.Leitor->text(), QStringLiteral("Leitor CodBar desativado"));
        bancoPagador(341);
        QCOMPARE(abasVisiveis(), QStringList{"TabItau"});
        QVERIFY(form->B_Grava->isEnabled());
        // Removes the row, so that a later screen does not try the same port and raise the message
        // again.
        tdb->exec("DELETE FROM kerva_pcp.parametro_balanca WHERE porta_leitor = '/dev/leitor-inexistente'");
    }

    // ------------------------------------------------------------ supplier register

    void atualizaFornecedor() {
        abre(15);
        bancoPagador(1);
        // The account is written straight to the row's fields; the button reads it from there and
        // copies it to the supplier's register.
        campo("CODIGO_BANCO_FORNECEDOR").SetAsInteger(1);
        campo("CODIGO_AGENCIA_FORNECEDOR").SetAsString("4321");
        campo("DIGITO_AGENCIA_FORNECEDOR").SetAsString("X");
        campo("CONTA_CORRENTE_FORNECEDOR").SetAsString("987654");
        campo("DIGITO_CONTA_FORNECEDOR").SetAsString("0");
        // Two dialogs follow one another: the question, answered Yes, and then the notice that the
        // data were updated.
        dialogs->answer(mrYes).answer(mrOk);
        form->B_AtualizaCadForn->click();
        QCOMPARE(dialogs->messages().last(), QStringLiteral("Dados atualizados!"));
        // Joins the five columns as bank/branch-digit/account-digit, so one comparison covers
        // them. A null in one of them would make the whole text null and fail the test.
        QCOMPARE(
            tdb->scalar("SELECT codigo_banco || '/' || codigo_agencia || '-' || digito_agencia || '/' || "
                        "conta_corrente_fornecedor || '-' || digito_conta_corrente FROM kerva_mat.fornecedor "
                        "WHERE codigo_fornecedor = 1016")
                .toString(),
            QStringLiteral("1/4321-X/987654-0"));
    }
};

QTEST_MAIN(tst_modalidade)
#include "tst_modalidade.moc"
