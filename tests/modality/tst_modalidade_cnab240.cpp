/*
 * Drives the payment-detail screen through its widgets against a test database and checks which
 * row values, sheets and enabled controls each choice leaves. A test opens a form on an inserted
 * or stored row, picks an item in the bank tab's selector, then reads the dataset and widgets
 * back. Most tests are table driven: a slot ending in _data fills the columns that its partner
 * fetches by name for each row. The database lives for the whole run, while form, datasets and
 * scripted dialogs are rebuilt for each data row. Nothing is posted: cleanup cancels the pending
 * edit before it tears the objects down.
 */
#include "ModalidadeFixture.h"

#include "framework/dbcontrols/DBControls.h"
#include "framework/forms/C_Global_Form.h"
#include "framework/widgets/DialogService.h"
#include "modality/ModalidadeAbas.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSqlError>
#include <QTabWidget>
#include <QtTest>

// The bank tabs of the CNAB 240 family: Itaú and Bradesco CNAB 240 (fixed selectors storing the
// item's text) and Sicoob, Sofisa, Banrisul and Safra (formas from the database views), on new
// rows and on rows stored before. Title 14's supplier (1015) has the PIX key "56789012000100"
// (kind "03") in its register.
class tst_modalidade_cnab240 : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;
    // Created in init before a test opens the form and checked in cleanup after the form is gone,
    // so a message raised at any moment between the two is recorded.
    std::unique_ptr<ScriptedDialogService> dialogs;
    // Holds the datasets the form points into, so it has to outlive the form.
    std::unique_ptr<kt::TituloModalidade> dados;
    // Deleted by cleanup and set back to null there; a test that stops before opening the screen
    // leaves it null, which cleanup checks for.
    TF_Titulo_Pagar_Detalhe_Modalidade* form = nullptr;
    // Goes up across tests and is not reset, because the stored rows stay in the shared database
    // and need distinct ids. It is incremented before use, so the first stored row gets 9001.
    int proximoId = 9000;

    // Opens the screen on a new row of title 14 for the paying bank, or on a row stored with
    // the given columns.
    void abreNovo(int banco) {
        // Id 0 asks abre for an insert. The bank is then typed like a user would and the edit
        // loses focus, so the screen's own exit handling runs before the test asks for the current
        // tab.
        abre(0);
        digita(form->DBEdit2, QString::number(banco));
        form->DBEdit2->clearFocus();
    }
    // The last two arguments are pasted into the SQL text as they stand. Each must begin with a
    // comma, name the same number of columns and values, and carry its own quotes, as safra() does
    // with ", tipo_documento, ..." and ", 'DUP', '03'".
    void abreGuardado(int banco, const QString& codigo, const QString& descricao, const QString& colunas = {},
                      const QString& valores = {}) {
        const int id = ++proximoId;
        QSqlQuery q(tdb->db());
        q.prepare("INSERT INTO kerva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                  "sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento, "
                  "descricao_modalidade, codigo_empresa_local, codigo_indice" +
                  colunas + ") VALUES (?, 14, 10, ?, ?, ?, 1, 1" + valores + ")");
        // The bind order follows the question marks: id, bank, code, description. Title 14, the
        // amount 10 and company 1 are literals, and the company matches the one set in
        // initTestCase.
        q.addBindValue(id);
        q.addBindValue(banco);
        q.addBindValue(codigo);
        q.addBindValue(descricao);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        // Opened only after the insert, since abre has to find this id with Locate.
        abre(id);
    }
    void abre(int id) {
        // The datasets come first because the form is handed addresses inside this object; they
        // stay valid until cleanup resets it.
        dados = std::make_unique<kt::TituloModalidade>(*tdb, 14);
        form = CriaForm<TF_Titulo_Pagar_Detalhe_Modalidade>();
        form->SetTitulo(&dados->titulo);
        form->SetFonteModalidade(&dados->fonte);
        form->MainTable = &dados->modalidade;
        // The row goes into edit or insert state before the form is shown, so the screen comes up
        // on a row that already accepts values.
        if (id) {
            QVERIFY(dados->modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", id));
            dados->modalidade.Edit();
        } else {
            dados->modalidade.Insert();
        }
        form->show();
        form->activateWindow();
        // Qt gives a widget real keyboard focus only in an active window. Without this wait,
        // setFocus and clearFocus in the tests might raise no focus events, and the exit handling
        // they depend on would not run.
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    // Selecting the old text first makes the typed keys replace it instead of adding to it. Focus
    // stays in the edit, so a caller that wants the exit handling must call clearFocus afterwards.
    void digita(QLineEdit* e, const QString& texto) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
    }
    // Asks the form on each call instead of keeping a pointer, because the current tab depends on
    // the bank entered.
    TAbaBanco* aba() { return form->AbaAtual(); }
    TField& campo(const QString& nome) { return dados->modalidade.FieldByName(nome); }
    // Null and an empty string both come back as empty, which lets the tests use isEmpty() to mean
    // "was cleared".
    QString valor(const QString& nome) { return campo(nome).IsNull() ? QString() : campo(nome).AsString(); }
    // Picks an item of the tab's selector as a click in its list does: by code on a lookup
    // selector, by the start of its text on a fixed one.
    void escolhe(const QString& codigoOuTexto) {
        // The cast tells the two kinds of selector apart. On a lookup, "45" is found in the item
        // data; on a fixed list the cast gives null, i stays -1 and the text search runs. That
        // search takes the first item with the prefix, so "DOC/TED" finds "DOC/TED" followed by a
        // tab. A prefix must be long enough to single out its item.
        QComboBox* s = aba()->Seletor;
        int i = qobject_cast<TDBLookupComboBox*>(s) ? s->findData(codigoOuTexto) : -1;
        if (i < 0)
            i = s->findText(codigoOuTexto, Qt::MatchStartsWith);
        QVERIFY2(i >= 0, qPrintable(codigoOuTexto));
        s->setCurrentIndex(i);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
        // signal is sent by hand to make the tab react.
        Q_EMIT s->activated(i);
    }
    // Reads the tab's own visible flag, not the page's isVisible(), which is false for a page that
    // is not current. The result does not tell whether the whole page control is hidden;
    // folhaDaLista checks that separately.
    QStringList folhasVisiveis() {
        QStringList r;
        for (int i = 0; i < aba()->Folhas->count(); ++i)
            if (aba()->Folhas->isTabVisible(i))
                r << aba()->Folhas->widget(i)->objectName();
        return r;
    }
    // The values of a radio group's enabled items.
    static QString habilitados(TDBRadioGroup* g, int ate) {
        // Button i is paired with value i, so both lists must be in the same order. Only the first
        // "ate" items count and a shorter group ends the loop early; with no item enabled the
        // result is an empty string.
        QStringList r;
        const QList<QAbstractButton*> b = g->Buttons();
        for (int i = 0; i < ate && i < b.size(); ++i)
            if (b[i]->isEnabled())
                r << g->Values().at(i);
        return r.join(',');
    }
    // Writes "COLUNA=valor;..." into the row.
    void preenche(const QString& pares) {
        // The name is the part before the first "=" and the value is all that follows it, so a
        // value may contain "=" but not ";". Empty pieces are skipped, which allows a closing ";".
        for (const QString& p : pares.split(';', Qt::SkipEmptyParts))
            campo(p.section('=', 0, 0)).SetAsString(p.section('=', 1));
    }
    // Compares "COLUNA=valor;..." (an empty value: null) with the row.
    void confere(const QString& pares) {
        // Only the columns named in the text are compared. The row's value is trimmed and the
        // expected one is not, so expected values must be written without outer blanks.
        // "CHAVE_PIX=" passes for null, empty or blank. The first difference ends the comparison.
        for (const QString& p : pares.split(';', Qt::SkipEmptyParts)) {
            const QString coluna = p.section('=', 0, 0);
            QVERIFY2(valor(coluna).trimmed() == p.section('=', 1),
                     qPrintable(coluna + ": " + valor(coluna) + " != " + p.section('=', 1)));
        }
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec("CALL kerva.pkg_kerva__set_empresa(1)");
        // This and the next insert change the shared database for the whole run. The added forma
        // "99" is the one folhaDaLista expects to show no sheet, and todasAsFormasDaLista exempts
        // it from its one-sheet check.
        tdb->exec("UPDATE kerva_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237");
        // a forma of the view that no Sicoob routine knows
        tdb->exec("INSERT INTO kerva_fin.modalidade_pagto_banco VALUES (756, '99', 'Cadastro de "
                  "favorecidos', 'O', 0)");
    }
    // By now cleanup has already removed the form and datasets of the last test, so nothing still
    // uses the database.
    void cleanupTestCase() { tdb.reset(); }
    void init() { dialogs = std::make_unique<ScriptedDialogService>(); }
    // Qt Test calls this after each data row, also after a failed one, so every pointer may still
    // be null here.
    void cleanup() {
        // Cancelling drops the unposted insert or edit while form and datasets both exist. The
        // stored rows that abreGuardado inserted are not removed.
        if (form && dados && (dados->modalidade.State() == dsEdit || dados->modalidade.State() == dsInsert))
            dados->modalidade.Cancel();
        // The form goes before dados because it holds pointers to the title, source and dataset
        // inside it.
        delete form;
        form = nullptr;
        dados.reset();
        // Checked after the form is deleted, so messages raised while it closes are caught too. A
        // message no test prepared an answer for fails the test here.
        QVERIFY2(dialogs->unexpected().isEmpty(), qPrintable(dialogs->unexpected().join('\n')));
        dialogs.reset();
    }

    // ------------------------------------------------------------ Itaú and Bradesco CNAB 240

    // Every item, in the order of the list, stores its code; on a new row and on a stored one.
    void codigosDosItens_data() {
        // The codes are listed in selector order, not in numeric order. Adding, removing or moving
        // an item in a selector means changing the same position here.
        QTest::addColumn<int>("banco");
        QTest::addColumn<bool>("guardado");
        QTest::addColumn<QString>("codigos");
        const QString itau = "01,02,03,05,06,07,10,13,16,17,18,19,22,25,27,28,30,31,41,43,60,45,47";
        const QString bradesco = "99,04,02,01,05,50,71,72,03,40,73,70,30,10,20,11,31,47,45,43,41,44,16,18,21,"
                                 "27,23,22,24,17,19,25,26";
        QTest::newRow("Itaú novo") << 341 << false << itau;
        QTest::newRow("Itaú guardado") << 341 << true << itau;
        QTest::newRow("Bradesco novo") << 237 << false << bradesco;
        QTest::newRow("Bradesco guardado") << 237 << true << bradesco;
    }
    void codigosDosItens() {
        QFETCH(int, banco);
        QFETCH(bool, guardado);
        QFETCH(QString, codigos);
        // The stored code and description are only a starting point: the first pass of the loop
        // writes its own item over them.
        if (guardado)
            abreGuardado(banco, "01", "x");
        else
            abreNovo(banco);
        QComboBox* s = aba()->Seletor;
        QStringList escritos;
        // All items are chosen one after the other on the same row, so each one is also tested on
        // top of what the previous item left behind.
        for (int i = 0; i < s->count(); ++i) {
            s->setCurrentIndex(i);
            Q_EMIT s->activated(i);
            escritos << valor("MODALIDADE_PAGAMENTO");
            QCOMPARE(valor("DESCRICAO_MODALIDADE"), s->itemText(i));
            // Zero sheets is allowed here because some Bradesco items have no sheet of their own.
            QVERIFY(folhasVisiveis().size() <= 1);
        }
        // Comparing the joined text checks codes, order and number of items in one step.
        QCOMPARE(escritos.join(','), codigos);
        // the trailing tab of the Bradesco items, blank included where the list has one
        if (banco == 237) {
            // The indexes match the code list above: 0 is "99", 12 is "30" and 20 is "41". Item 12
            // stands for those without a tab; the other two end in a blank and a tab.
            QCOMPARE(s->itemText(0), QString("Cadastro de favorecidos \t"));
            QCOMPARE(s->itemText(12), QString("Liquidação de Títulos do Próprio Banco"));
            QCOMPARE(s->itemText(20), QString("TED - Outra Titularidade \t"));
        }
    }

    // The sheet, the beneficiary's data panel and the purpose items each item brings.
    void arranjo_data() {
        // The item column holds only the start of the item's text, while folha must equal the
        // sheet's object name letter for letter. An empty purpose list means that no item of the
        // group is enabled, not that the check is skipped.
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("folha");
        QTest::addColumn<bool>("dados");
        QTest::addColumn<QString>("finalidades"); // enabled among the first nine credit purposes
        QTest::addColumn<QString>("cobranca");    // enabled collection purposes
        // Eight of the first nine credit purposes stay enabled for this item, against four for the
        // savings account below and only "30" for the salary card.
        QTest::newRow("Itaú 01") << 341 << "CRÉDITO EM CONTA CORRENTE NO"
                                 << "TabCreditoCCItau" << true << "10,15,20,30,40,50,60,80"
                                 << "";
        QTest::newRow("Itaú 05") << 341 << "CRÉDITO EM CONTA POUPANÇA"
                                 << "TabCreditoCCItau" << true << "10,20,40,80"
                                 << "";
        QTest::newRow("Itaú 60") << 341 << "CARTÃO SALÁRIO"
                                 << "TabCreditoCCItau" << true << "30"
                                 << "";
        // Uses the same sheet as the boleto items, but its text does not start with "PAGAMENTO DE
        // TÍTULOS", so arranjo expects the payer panel hidden. "Itaú 31" is the row that expects
        // it shown.
        QTest::newRow("Itaú 13") << 341 << "PAGAMENTO DE CONCESSIONÁRIAS"
                                 << "TabDupBancariaItau" << true << "20,80"
                                 << "20,98";
        QTest::newRow("Itaú 19") << 341 << "IPTU"
                                 << "TabDupBancariaItau" << true << "22"
                                 << "22";
        QTest::newRow("Itaú 31") << 341 << "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS"
                                 << "TabDupBancariaItau" << true << "20,80"
                                 << "20,98";
        QTest::newRow("Itaú 22") << 341 << "GARE - SP ICMS"
                                 << "TabTributoItau" << false << "22"
                                 << "";
        QTest::newRow("Itaú 27") << 341 << "DPVAT"
                                 << "TabIpvaItau" << false << "22"
                                 << "";
        QTest::newRow("Itaú 47") << 341 << "PIX QR-CODE"
                                 << "tbPIX" << true << ""
                                 << "";
        QTest::newRow("Bradesco 03") << 237 << "DOC/TED"
                                     << "TabCreditoCCBradesco" << true << "01,02,03,05,06,07,08,09"
                                     << "";
        QTest::newRow("Bradesco 04") << 237 << "Cartão Salário"
                                     << "TabCreditoCCBradesco" << true << "05"
                                     << "";
        QTest::newRow("Bradesco 11") << 237 << "Pagamento de Contas e Tributos"
                                     << "TabContasTributosComCodigoBarras" << true << ""
                                     << "";
        QTest::newRow("Bradesco 19") << 237 << "Tributo - IPTU"
                                     << "TabDupBancariaBradesco" << true << "04"
                                     << "22";
        QTest::newRow("Bradesco 31") << 237 << "Pagamento de Títulos de Outros"
                                     << "TabDupBancariaBradesco" << true << "03,09"
                                     << "20,98";
        QTest::newRow("Bradesco 17") << 237 << "Tributo - GPS"
                                     << "TabTributoBradesco" << false << "04"
                                     << "";
        // DPVAT and IPVA share one sheet, so both rows expect the same name and the same single
        // purpose.
        QTest::newRow("Bradesco DPVAT") << 237 << "Tributo - DPVAT"
                                        << "TabIpvaBradeco" << false << "04"
                                        << "";
        QTest::newRow("Bradesco IPVA") << 237 << "Tributo - IPVA"
                                       << "TabIpvaBradeco" << false << "04"
                                       << "";
        QTest::newRow("Bradesco 45") << 237 << "Pix Transferência"
                                     << "TabPix" << true << ""
                                     << "";
    }
    void arranjo() {
        QFETCH(int, banco);
        QFETCH(QString, item);
        QFETCH(QString, folha);
        // This local hides the member of the same name inside the test body; the helpers it calls
        // still work on the member.
        QFETCH(bool, dados);
        QFETCH(QString, finalidades);
        QFETCH(QString, cobranca);
        abreNovo(banco);
        escolhe(item);
        QCOMPARE(folhasVisiveis(), QStringList{folha});
        // The one visible tab must also be the page on display, which the list of visible tabs
        // alone would not show.
        QCOMPARE(aba()->Folhas->currentWidget()->objectName(), folha);
        // isHidden() looks at the widget's own flag, so the result does not depend on whether a
        // parent is showing.
        QVERIFY(!aba()->PainelFavorecido->isHidden());
        QCOMPARE(!aba()->PainelDadosFavorecido->isHidden(), dados);
        // The collection purposes on the next line are checked for every item, credit items
        // included, where the expected list is empty.
        QCOMPARE(habilitados(aba()->Credito.Finalidade, 9), finalidades);
        QCOMPARE(habilitados(aba()->Cobranca.Finalidade, 3), cobranca);
        if (banco == 341) {
            auto* pagador = aba()->Aba->findChild<QWidget*>("pnlPagadorItau");
            QCOMPARE(!pagador->isHidden(), item.startsWith("PAGAMENTO DE TÍTULOS"));
        }
    }

    // Cheque and payment order: no agency or account; the account edits are locked.
    void semConta_data() {
        // limpa tells whether the account data is emptied. The Bradesco payment order keeps the
        // values and only locks the edits; the other three rows do both.
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("limpa");
        QTest::newRow("Itaú 02") << 341 << "CHEQUE PAGAMENTO" << true;
        QTest::newRow("Itaú 10") << 341 << "ORDEM DE PAGAMENTO" << true;
        QTest::newRow("Bradesco 02") << 237 << "Cheque Pagamento" << true;
        QTest::newRow("Bradesco 10") << 237 << "OP à Disposição" << false;
    }
    void semConta() {
        QFETCH(int, banco);
        QFETCH(QString, item);
        QFETCH(bool, limpa);
        abreNovo(banco);
        // Filled in before the choice, as empty columns could not show whether the item cleared
        // them.
        preenche("CODIGO_AGENCIA_FORNECEDOR=1234;CONTA_CORRENTE_FORNECEDOR=5678;DIGITO_CONTA_FORNECEDOR=9");
        escolhe(item);
        QCOMPARE(valor("CODIGO_AGENCIA_FORNECEDOR").isEmpty(), limpa);
        QCOMPARE(valor("DIGITO_CONTA_FORNECEDOR").isEmpty(), limpa);
        QVERIFY(!aba()->Credito.Agencia->isEnabled());
        QVERIFY(!aba()->Credito.Conta->isEnabled());
        // A transfer chosen next on the same row must unlock the account again, so the lock may
        // not outlast the item that set it. The two banks word the item differently, hence the two
        // prefixes.
        escolhe(banco == 341 ? "TED - OUTRO" : "TED - Outra");
        QVERIFY(aba()->Credito.Conta->isEnabled());
    }

    // A new PIX transfer takes the supplier's key and drops the bank account and QR code.
    void pixDoFornecedor_data() {
        // esperado is glued to the end of the common list in the test, which already closes with
        // ";", so it starts directly with a column name.
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("folha");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("Itaú") << 341 << "PIX TRANSFERÊNCIA"
                              << "tbPIX"
                              << "FINALIDADE_DOC=20";
        QTest::newRow("Bradesco") << 237 << "Pix Transferência"
                                  << "TabPix"
                                  << "FINALIDADE_DOC=01";
        // Banrisul's selector is a lookup, so its item is given by code, and its PIX transfer is
        // expected on the current-account sheet.
        QTest::newRow("Banrisul") << 41 << "45"
                                  << "tabBanrisulContaCorrente"
                                  << "CODIGO_COMPENSACAO=009";
    }
    void pixDoFornecedor() {
        QFETCH(int, banco);
        QFETCH(QString, item);
        QFETCH(QString, folha);
        QFETCH(QString, esperado);
        abreNovo(banco);
        // No key is set here, unlike in pixComChave, so the one expected below has to come from
        // the supplier's register. The bank data and QR code are there to be seen disappearing.
        preenche("CODIGO_BANCO_FORNECEDOR=341;CODIGO_AGENCIA_FORNECEDOR=1234;CONTA_CORRENTE_FORNECEDOR=5678;"
                 "PIX_QRCODE=00020126");
        escolhe(item);
        confere("MODALIDADE_PAGAMENTO=45;TIPO_CHAVE=03;CHAVE_PIX=56789012000100;CODIGO_BANCO_FORNECEDOR=;"
                "CODIGO_AGENCIA_FORNECEDOR=;CONTA_CORRENTE_FORNECEDOR=;PIX_QRCODE=;" +
                esperado);
        QCOMPARE(folhasVisiveis(), QStringList{folha});
        QVERIFY(aba()->Pix.Chave->isEnabled());
        // The QR code edit can be null on a tab, in which case there is nothing to check.
        if (aba()->Pix.QRCode)
            QVERIFY(!aba()->Pix.QRCode->isEnabled());
    }

    // A key typed before is kept; QR code drops key and key kind.
    void pixComChave() {
        abreNovo(341);
        // Kind "02" differs from the supplier's "03", so a key replaced from the register would
        // show up in both columns.
        preenche("TIPO_CHAVE=02;CHAVE_PIX=PAGAR@EXEMPLO.COM");
        escolhe("PIX TRANSFERÊNCIA");
        confere("TIPO_CHAVE=02;CHAVE_PIX=PAGAR@EXEMPLO.COM");
        // Chosen on the same row right after the transfer, so the key that was kept a moment ago
        // must now go while the purpose stays "20".
        escolhe("PIX QR-CODE");
        confere("MODALIDADE_PAGAMENTO=47;TIPO_CHAVE=;CHAVE_PIX=;FINALIDADE_DOC=20");
        QVERIFY(aba()->Pix.QRCode->isEnabled());
        QVERIFY(!aba()->Pix.Chave->isEnabled());
    }

    // Only DARF Normal keeps the social-security payment code; the tax panels by code.
    void codigoPrevidencia_data() {
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("mantem");
        QTest::addColumn<QString>("exercicio");
        QTest::addColumn<QString>(
            "paineis"); // visible: reference, payment code, instalment, gross revenue, others
        // Each digit is one panel, 1 for shown. "11001" shows reference, payment code and others;
        // "00011" for DARF Simples shows gross revenue and others.
        QTest::newRow("Itaú 16") << 341 << "DARF NORMAL" << true << "Exercício (DDMMAAAA)"
                                 << "11001";
        QTest::newRow("Itaú 18") << 341 << "DARF SIMPLES" << false << "Exercício (DDMMAAAA)"
                                 << "00011";
        QTest::newRow("Itaú 17") << 341 << "GPS" << false << "Exercício (MMAAAA)"
                                 << "00001";
        QTest::newRow("Itaú 22") << 341 << "GARE" << false << "Exercício (MMAAAA)"
                                 << "00100";
        QTest::newRow("Bradesco 16") << 237 << "Tributo - DARF Normal" << true << "Exercício (DDMMAAAA)"
                                     << "11001";
        QTest::newRow("Bradesco 22") << 237 << "Tributo - GARE-SP ICMS" << false << "Exercício (MMAAAA)"
                                     << "00100";
    }
    void codigoPrevidencia() {
        QFETCH(int, banco);
        QFETCH(QString, item);
        QFETCH(bool, mantem);
        QFETCH(QString, exercicio);
        QFETCH(QString, paineis);
        abreNovo(banco);
        // Both columns start filled, so a kept pair and a cleared pair can be told apart. They
        // must go together: id 5 belongs to code 2100, as codigoPagamento shows.
        preenche("CODIGO_PARAMETRO_PAG_INSS=2100;ID_PARAMETRO_PAGAMENTO_INSS=5");
        escolhe(item);
        QCOMPARE(valor("ID_PARAMETRO_PAGAMENTO_INSS").isEmpty(), !mantem);
        QCOMPARE(valor("CODIGO_PARAMETRO_PAG_INSS").isEmpty(), !mantem);
        const TFolhaTributo& t = aba()->Tributo;
        QCOMPARE(t.Exercicio.Legenda->text(), exercicio);
        QString visiveis;
        // The casts give all entries one type, which a braced list in a range-based for needs. The
        // order here fixes the meaning of the digits in paineis.
        for (QWidget* p :
             {static_cast<QWidget*>(t.Referencia.Painel), static_cast<QWidget*>(t.PainelCodigoPagamento),
              static_cast<QWidget*>(t.Parcela.Painel), static_cast<QWidget*>(t.ReceitaBruta.Painel),
              static_cast<QWidget*>(t.OutrasEntidades.Painel)})
            visiveis += p->isHidden() ? '0' : '1';
        QCOMPARE(visiveis, paineis);
    }

    // A stored description shows its item whether it kept the trailing tab or not.
    void descricaoGuardada_data() {
        // The cases run from an exact match, through a lost tab and a lost blank with tab, to a
        // text that differs in letter case, where only code 45 leads to the item.
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("item");
        QTest::newRow("sem tabulação na lista") << 237 << "45"
                                                << "Pix Transferência"
                                                << "Pix Transferência";
        QTest::newRow("com tabulação") << 237 << "03"
                                       << "DOC/TED\t"
                                       << "DOC/TED\t";
        QTest::newRow("tabulação perdida") << 237 << "03"
                                           << "DOC/TED"
                                           << "DOC/TED\t";
        QTest::newRow("branco e tabulação perdidos") << 237 << "43"
                                                     << "TED - Mesma Titularidade"
                                                     << "TED - Mesma Titularidade \t";
        QTest::newRow("outra grafia: pelo código") << 341 << "45"
                                                   << "PIX Transferência"
                                                   << "PIX TRANSFERÊNCIA";
    }
    void descricaoGuardada() {
        QFETCH(int, banco);
        QFETCH(QString, codigo);
        QFETCH(QString, descricao);
        QFETCH(QString, item);
        abreGuardado(banco, codigo, descricao);
        QCOMPARE(aba()->Seletor->currentText(), item);
        // showing it is no choice: the row keeps what was stored
        QCOMPARE(valor("DESCRICAO_MODALIDADE"), descricao);
    }

    // Bradesco codes with no sheet of their own leave the sheets as they were.
    void semFolhaPropria() {
        abreNovo(237);
        // An item with a sheet is chosen first, so there is something for the next choice to leave
        // in place. The second choice still writes its code and description.
        escolhe("Tributo - DARF Normal");
        QCOMPARE(folhasVisiveis(), QStringList{"TabTributoBradesco"});
        escolhe("Extrato de Conta Corrente");
        QCOMPARE(valor("MODALIDADE_PAGAMENTO"), QString("40"));
        QCOMPARE(valor("DESCRICAO_MODALIDADE"), QString("Extrato de Conta Corrente\t"));
        QCOMPARE(folhasVisiveis(), QStringList{"TabTributoBradesco"});
    }

    // The payment-code exit, on every tab that has it.
    void codigoPagamento_data() {
        // The fixed lists of Itaú and Bradesco are given by text, the other three by code "16".
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("forma");
        QTest::newRow("Itaú") << 341 << "DARF NORMAL";
        QTest::newRow("Bradesco") << 237 << "Tributo - DARF Normal";
        QTest::newRow("Sofisa") << 637 << "16";
        QTest::newRow("Banrisul") << 41 << "16";
        QTest::newRow("Sicoob") << 756 << "16";
    }
    void codigoPagamento() {
        QFETCH(int, banco);
        QFETCH(QString, forma);
        abreNovo(banco);
        escolhe(forma);
        TDBEdit* codigo = aba()->Tributo.CodigoPagamento;
        QVERIFY(!aba()->Tributo.PainelCodigoPagamento->isHidden());
        // Leaving the edit starts the lookup: 2100 is found and brings id 5 and its description
        // into the row.
        digita(codigo, "2100");
        codigo->clearFocus();
        confere("ID_PARAMETRO_PAGAMENTO_INSS=5;DESCRICAO_PARAMETRO_PAG_INSS=Empresas em Geral CNPJ");
        // The answer is queued before typing because the message opens while focus is leaving the
        // edit, before clearFocus returns.
        dialogs->answer(mrOk);
        digita(codigo, "9999");
        codigo->clearFocus();
        QCOMPARE(dialogs->last().text, QString("Atenção! \rCódigo de Pagamento não localizado!"));
        // A code that is not found must also remove the id and description left by 2100, otherwise
        // the row would point to a parameter that does not match its code.
        confere("ID_PARAMETRO_PAGAMENTO_INSS=;DESCRICAO_PARAMETRO_PAG_INSS=");
    }

    // ------------------------------------------------------------ Sicoob, Sofisa, Banrisul, Safra

    // The sheet of each family, and the beneficiary panels.
    void folhaDaLista_data() {
        // favorecido and dados are separate because tax formas differ by bank: Sicoob 17 keeps the
        // beneficiary panel and hides only its data, while Sofisa 25 and Banrisul 18 hide both.
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("folha"); // empty: no sheet, the page control hidden
        QTest::addColumn<bool>("favorecido");
        QTest::addColumn<bool>("dados");
        QTest::newRow("Sicoob 43") << 756 << "43"
                                   << "TbSCreditoCCSicoob" << true << true;
        QTest::newRow("Sicoob 31") << 756 << "31"
                                   << "TbSDupBancariaSicoob" << true << true;
        QTest::newRow("Sicoob 11") << 756 << "11"
                                   << "TbSContasTributosComCodigoBarrasSicoob" << true << true;
        QTest::newRow("Sicoob 17") << 756 << "17"
                                   << "TbSTributoSicoob" << true << false;
        // The forma added in initTestCase. With no sheet the page control is hidden, yet both
        // beneficiary panels stay.
        QTest::newRow("Sicoob 99") << 756 << "99"
                                   << "" << true << true;
        QTest::newRow("Sofisa 70") << 637 << "70"
                                   << "tabSofisaContaCorrente" << true << true;
        QTest::newRow("Sofisa 25") << 637 << "25"
                                   << "tabSofisaTributo" << false << false;
        QTest::newRow("Sofisa 47") << 637 << "47"
                                   << "tabSofisaPIX" << true << true;
        QTest::newRow("Banrisul 20") << 41 << "20"
                                     << "tabBanrisulTT" << true << true;
        QTest::newRow("Banrisul 18") << 41 << "18"
                                     << "tabBanrisulTributo" << false << false;
        QTest::newRow("Safra CHQ") << 422 << "CHQ"
                                   << "tabSafraContaCorrente" << true << true;
        QTest::newRow("Safra CAB") << 422 << "CAB"
                                   << "tabSafraTitulo" << true << true;
    }
    void folhaDaLista() {
        QFETCH(int, banco);
        QFETCH(QString, codigo);
        QFETCH(QString, folha);
        QFETCH(bool, favorecido);
        QFETCH(bool, dados);
        abreNovo(banco);
        escolhe(codigo);
        QCOMPARE(valor("MODALIDADE_PAGAMENTO"), codigo);
        QCOMPARE(valor("DESCRICAO_MODALIDADE"), aba()->Seletor->currentText());
        // An empty folha has to become an empty list; a list holding one empty name would not be
        // equal to it.
        QCOMPARE(folhasVisiveis(), folha.isEmpty() ? QStringList() : QStringList{folha});
        QCOMPARE(!aba()->Folhas->isHidden(), !folha.isEmpty());
        QCOMPARE(aba()->FavorecidoVisivel(), favorecido);
        QCOMPARE(aba()->DadosFavorecidoVisivel(), dados);
    }

    // Every forma of the four views can be chosen on a new and on a stored row.
    void todasAsFormasDaLista_data() {
        QTest::addColumn<int>("banco");
        QTest::addColumn<bool>("guardado");
        // addRow builds the row name from a format, giving names such as "756 novo", so a failure
        // tells bank and kind of row.
        for (int banco : {756, 637, 41, 422}) {
            QTest::addRow("%d novo", banco) << banco << false;
            QTest::addRow("%d guardado", banco) << banco << true;
        }
    }
    void todasAsFormasDaLista() {
        QFETCH(int, banco);
        QFETCH(bool, guardado);
        // Safra's codes are letters, so its stored row starts from "CC" where the other banks use
        // "01".
        if (guardado)
            abreGuardado(banco, banco == 422 ? "CC" : "01", "Crédito em Conta Corrente");
        else
            abreNovo(banco);
        QComboBox* s = aba()->Seletor;
        // Guards against a view that returns few or no rows, with which the loop would pass
        // without checking much.
        QVERIFY(s->count() >= 6);
        for (int i = 0; i < s->count(); ++i) {
            s->setCurrentIndex(i);
            Q_EMIT s->activated(i);
            QCOMPARE(valor("MODALIDADE_PAGAMENTO"), s->itemData(i).toString());
            QCOMPARE(valor("DESCRICAO_MODALIDADE"), s->itemText(i));
            const QString codigo = valor("MODALIDADE_PAGAMENTO");
            // Exactly one sheet is required here, stricter than in codigosDosItens; only "99" is
            // excused.
            QVERIFY2(folhasVisiveis().size() == 1 || codigo == "99", qPrintable(codigo));
        }
    }

    // The clearing chamber of the credit formas: on a stored row by the arrangement, on a new
    // one by the insert defaults.
    void camara_data() {
        // The same forma can differ by row state. Banrisul 10 leaves the chamber empty and open
        // for input on a stored row, but gives "018" and locks it on a new one. Sicoob 01 is empty
        // in both, open only on the stored row.
        QTest::addColumn<int>("banco");
        QTest::addColumn<bool>("guardado");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("camara");
        QTest::addColumn<bool>("habilitada");
        QTest::newRow("Sicoob guardado 41") << 756 << true << "41"
                                            << "018" << false;
        QTest::newRow("Sicoob guardado 03") << 756 << true << "03"
                                            << "700" << false;
        QTest::newRow("Sicoob guardado 01") << 756 << true << "01"
                                            << "" << true;
        QTest::newRow("Sicoob novo 43") << 756 << false << "43"
                                        << "018" << false;
        QTest::newRow("Sicoob novo 01") << 756 << false << "01"
                                        << "" << false;
        QTest::newRow("Sofisa guardado 44") << 637 << true << "44"
                                            << "018" << false;
        QTest::newRow("Sofisa novo 44") << 637 << false << "44"
                                        << "018" << false;
        QTest::newRow("Sofisa guardado 50") << 637 << true << "50"
                                            << "" << true;
        QTest::newRow("Banrisul guardado 05") << 41 << true << "05"
                                              << "700" << false;
        QTest::newRow("Banrisul guardado 10") << 41 << true << "10"
                                              << "" << true;
        QTest::newRow("Banrisul novo 10") << 41 << false << "10"
                                          << "018" << false;
        QTest::newRow("Banrisul novo 41") << 41 << false << "41"
                                          << "018" << false;
    }
    void camara() {
        QFETCH(int, banco);
        QFETCH(bool, guardado);
        QFETCH(QString, codigo);
        QFETCH(QString, camara);
        QFETCH(bool, habilitada);
        if (guardado) {
            abreGuardado(banco, "01", "Crédito em Conta Corrente");
            // Emptied after opening and before the choice, so the chamber read below can only come
            // from the forma chosen next.
            campo("CODIGO_COMPENSACAO").Clear();
        } else {
            abreNovo(banco);
        }
        escolhe(codigo);
        QCOMPARE(valor("CODIGO_COMPENSACAO"), camara);
        QCOMPARE(aba()->Credito.Compensacao->isEnabled(), habilitada);
    }

    // The insert defaults: what each family resets on a new row, and "11" resetting nothing.
    void inclusao_data() {
        // nada repeats the values that inclusao fills in, except that TIPO_PESSOA_FAVORECIDO goes
        // in as "J" and is expected as "F". The other rows name only the columns they care about.
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("esperado");
        const QString nada = "CODIGO_BARRA_BOLETO=8210;ID_FGTS=77;CODIGO_RECEITA_TRIBUTO=0561;"
                             "NUMERO_REFERENCIA_TRIBUTO=99;COMP_TIPO_SERVICO=09;FINALIDADE_TED=1;"
                             "FINALIDADE_DOC=98;CODIGO_PARAMETRO_PAG_INSS=2100;TIPO_PESSOA_FAVORECIDO=F";
        QTest::newRow("Sicoob 05")
            << 756 << "05"
            << "CODIGO_BARRA_BOLETO=;ID_FGTS=;CODIGO_RECEITA_TRIBUTO=;NUMERO_REFERENCIA_TRIBUTO=;"
               "CODIGO_PARAMETRO_PAG_INSS=;COMP_TIPO_SERVICO=01;FINALIDADE_TED=5;"
               "FINALIDADE_DOC=20;INDICATIVO_FORMA_PAGAMENTO=01;TIPO_CONTRIBUINTE=";
        // Banrisul clears the bar code but keeps 09, 1 and 98 as filled in, where Sicoob 05 turns
        // the same three into 01, 5 and 20.
        QTest::newRow("Banrisul 01") << 41 << "01"
                                     << "CODIGO_BARRA_BOLETO=;COMP_TIPO_SERVICO=09;FINALIDADE_TED=1;"
                                        "FINALIDADE_DOC=98;INDICATIVO_FORMA_PAGAMENTO=01";
        QTest::newRow("Sofisa 31")
            << 637 << "31"
            << "CODIGO_BARRA_BOLETO=;ID_FGTS=;CODIGO_RECEITA_TRIBUTO=;COMP_TIPO_SERVICO=;"
               "FINALIDADE_TED=;FINALIDADE_DOC=3;CODIGO_PARAMETRO_PAG_INSS=";
        // The tax forma keeps the tax and social-security columns that "31" clears, but still
        // drops the bar code and changes the document purpose from 98 to 3.
        QTest::newRow("Sofisa 16") << 637 << "16"
                                   << "CODIGO_BARRA_BOLETO=;ID_FGTS=77;CODIGO_RECEITA_TRIBUTO=0561;"
                                      "NUMERO_REFERENCIA_TRIBUTO=99;CODIGO_PARAMETRO_PAG_INSS=2100;"
                                      "COMP_TIPO_SERVICO=;FINALIDADE_DOC=3;TIPO_CONTRIBUINTE=2";
        QTest::newRow("Sicoob 18")
            << 756 << "18"
            << "NUMERO_REFERENCIA_TRIBUTO=;CODIGO_PARAMETRO_PAG_INSS=;FINALIDADE_DOC=3";
        QTest::newRow("Safra DOC")
            << 422 << "DOC"
            << "CODIGO_BARRA_BOLETO=;ID_FGTS=;COMP_TIPO_SERVICO=09;FINALIDADE_DOC=;"
               "CODIGO_COMPENSACAO=01;TIPO_DOCUMENTO=OUT;INDICATIVO_FORMA_PAGAMENTO=01";
        QTest::newRow("Safra COB")
            << 422 << "COB"
            << "CODIGO_BARRA_BOLETO=;COMP_TIPO_SERVICO=;FINALIDADE_TED=;FINALIDADE_DOC=;"
               "ID_TIPO_CODBAR=;TIPO_DOCUMENTO=OUT;INDICATIVO_FORMA_PAGAMENTO=01";
        // The key typed before is dropped here, unlike on Itaú in pixComChave, and the supplier's
        // key is not brought in.
        QTest::newRow("Sofisa 45") << 637 << "45"
                                   << "TIPO_CHAVE=;CHAVE_PIX=;CODIGO_AGENCIA_FORNECEDOR=;FINALIDADE_DOC=01";
        // Safra is left out of the "11" rows.
        for (int banco : {756, 637, 41})
            QTest::addRow("%d 11", banco) << banco << "11" << nada;
    }
    void inclusao() {
        QFETCH(int, banco);
        QFETCH(QString, codigo);
        QFETCH(QString, esperado);
        abreNovo(banco);
        // Every column is filled with a value that differs from the defaults expected later, so a
        // reset, a new default and an untouched value each look different.
        preenche(
            "CODIGO_BARRA_BOLETO=8210;ID_FGTS=77;CODIGO_RECEITA_TRIBUTO=0561;NUMERO_REFERENCIA_TRIBUTO=99;"
            "COMP_TIPO_SERVICO=09;FINALIDADE_TED=1;FINALIDADE_DOC=98;CODIGO_PARAMETRO_PAG_INSS=2100;"
            "ID_TIPO_CODBAR=1756;TIPO_CHAVE=02;CHAVE_PIX=A@B.COM;TIPO_PESSOA_FAVORECIDO=J");
        escolhe(codigo);
        confere(esperado);
    }

    // A new row that was a collection forma loses its bar-code type and boleto captions when it
    // turns into a credit; a row that was a credit keeps them.
    void deCobrancaParaCredito_data() {
        // Both rows end on "01"; only the forma before it differs, so the outcome depends on the
        // previous code and not on the new one.
        QTest::addColumn<QString>("antes");
        QTest::addColumn<bool>("mantem");
        QTest::newRow("30 para 01") << "30" << false;
        QTest::newRow("03 para 01") << "03" << true;
    }
    void deCobrancaParaCredito() {
        QFETCH(QString, antes);
        QFETCH(bool, mantem);
        abreNovo(756);
        escolhe(antes);
        // Bar-code type and captions are set after the first choice, so whatever is missing at the
        // end was removed by the change to "01". The captions are labels, not row columns, and
        // have to be cleared separately.
        campo("ID_TIPO_CODBAR").SetAsInteger(1756);
        aba()->Cobranca.NomeBancoBoleto->setText("BANCOOB");
        aba()->Cobranca.DescricaoTipoCodBar->setText("BOLETO DE COBRANCA");
        escolhe("01");
        QCOMPARE(valor("ID_TIPO_CODBAR").isEmpty(), !mantem);
        QCOMPARE(aba()->Cobranca.NomeBancoBoleto->text().isEmpty(), !mantem);
        QCOMPARE(aba()->Cobranca.DescricaoTipoCodBar->text().isEmpty(), !mantem);
        // After the change the form must remember the new code as the current one, whichever way
        // the row came.
        QCOMPARE(form->V_ModalidadePagamento, QString("01"));
    }

    // Safra's credit sheet: chamber by the forma, document kind "OUT" and occurrence "01" after
    // every arrangement, also on a stored row; the collection sheet keeps a chosen kind.
    void safra_data() {
        // Each row is stored with kind DUP and occurrence 03. The three credit formas turn them
        // into OUT and 01, while COB keeps both.
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("TED") << "TED"
                             << "DOC / TED / Crédito em Conta"
                             << "CODIGO_COMPENSACAO=02;TIPO_DOCUMENTO=OUT;INDICATIVO_FORMA_PAGAMENTO=01";
        QTest::newRow("CC") << "CC"
                            << "DOC / TED / Crédito em Conta"
                            << "CODIGO_COMPENSACAO=03;TIPO_DOCUMENTO=OUT;INDICATIVO_FORMA_PAGAMENTO=01";
        QTest::newRow("CHQ") << "CHQ"
                             << "Cheque Administrativo"
                             << "CODIGO_COMPENSACAO=;TIPO_DOCUMENTO=OUT;INDICATIVO_FORMA_PAGAMENTO=01";
        QTest::newRow("COB") << "COB"
                             << "Liquidação de cobrança"
                             << "TIPO_DOCUMENTO=DUP;INDICATIVO_FORMA_PAGAMENTO=03";
    }
    void safra() {
        QFETCH(QString, codigo);
        QFETCH(QString, legenda);
        QFETCH(QString, esperado);
        // No item is chosen in this test: opening the stored row is enough to run the arrangement.
        // The code also serves as the description.
        abreGuardado(422, codigo, codigo, ", tipo_documento, indicativo_forma_pagamento", ", 'DUP', '03'");
        confere(esperado);
        // Formas on the credit sheet share one tab, so its caption has to follow the forma: "CHQ"
        // gives "Cheque Administrativo".
        QCOMPARE(aba()->Folhas->tabText(aba()->Folhas->currentIndex()), legenda);
        // Only the cheque hides the chamber. For COB it counts as not hidden although its sheet is
        // not the one shown, because isHidden() ignores the parents.
        QCOMPARE(aba()->Credito.Compensacao->isHidden(), codigo == "CHQ");
        // Credit and collection sheets each have their own radio group for the document kind, so
        // the one on the sheet in use is compared with the row.
        auto* documento = aba()->Aba->findChild<TDBRadioGroup*>(codigo == "COB" ? "rgTipoDocumentoSafraTitulo"
                                                                                : "rgTipoDocumentoSafra");
        QCOMPARE(documento->Value(), valor("TIPO_DOCUMENTO"));
    }
};

// Generates main with the application object and runs the private slots. The include after it
// brings in the moc output, which a Q_OBJECT class declared in a .cpp file needs in order to link.
QTEST_MAIN(tst_modalidade_cnab240)
#include "tst_modalidade_cnab240.moc"
