// The bank tabs whose formas de lançamento are fixed lists: Bradesco (file layout), HSBC,
// Unibanco, Citibank, Banco do Brasil, Real and Santander.

#include "ModalidadeFixture.h"

#include "framework/core/Instancias.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/forms/C_Global_Form.h"
#include "framework/forms/C_PesquisaGlobal.h"
#include "framework/widgets/DialogService.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Drives the payable modality screen through its real widgets and checks what each fixed-list item
// stores in the row and shows on the bank's tab. A test opens the form on a new row with
// novaLinha, which types the bank code, then picks an item with escolhe and compares fields,
// visible sheets and captions. Tests that need a stored row post it and call abre again in edit
// mode, so a new form has to rebuild its state from the data. The database and shared instances
// live for the whole run, while the dialog script, form and title data are renewed around each
// test or data row. Helpers depend on that order: abre gives the form its data, novaLinha makes a
// bank tab current, and only then do aba, folhas and escolhe have something to work on.
class tst_modalidade_listas_fixas : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;
    // Replaced by init before each run, so the recorded dialogs and prepared answers of one data
    // row do not reach the next.
    std::unique_ptr<ScriptedDialogService> dialogs;
    // The form is handed pointers to the title, source and table inside this object, so cleanup
    // deletes the form before it drops the data.
    std::unique_ptr<kt::TituloModalidade> dados;
    // Owned by hand: abre deletes the previous form before making another, and cleanup deletes the
    // last one and sets the pointer back to null so that the next test starts with none.
    TF_Titulo_Pagar_Detalhe_Modalidade* form = nullptr;

    // Opens the screen as the payable detail does: on a new row of the title, or on the row
    // where the query stands (`editar`).
    void abre(int titulo, bool editar = false) {
        // Editing reuses the existing data because its query still stands on the row just posted;
        // `titulo` then has no effect. A new row, or an edit with no data yet, loads the title
        // afresh.
        if (!editar || !dados)
            dados = std::make_unique<kt::TituloModalidade>(*tdb, titulo);
        // Null on the first opening of a test, where delete does nothing. On a reopening this
        // discards the old widgets, so nothing they held can pass for state read from the row.
        delete form;
        form = CriaForm<TF_Titulo_Pagar_Detalhe_Modalidade>();
        form->SetTitulo(&dados->titulo);
        form->SetFonteModalidade(&dados->fonte);
        // Title, source and table are all attached before the row enters edit or insert state and
        // before the form is shown, so the screen meets both events with its data in place.
        form->MainTable = &dados->modalidade;
        if (editar)
            dados->modalidade.Edit();
        else
            dados->modalidade.Insert();
        form->show();
        form->activateWindow();
        // The helpers move keyboard focus and rely on the exits this triggers. Qt gives focus only
        // inside an active window, so the test waits for activation before it goes on.
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    // A new row of title 15 (supplier 1016, whose bank is 33) paid through `banco`.
    void novaLinha(int banco, int titulo = 15) {
        // Takes the same path as a clerk: the bank number is typed over the selected text of
        // DBEdit2, and losing focus commits it. After novaLinha(237), for example, the current tab
        // must exist and have Banco 237; the later helpers dereference that tab without checking
        // it.
        abre(titulo);
        form->DBEdit2->setFocus();
        form->DBEdit2->selectAll();
        QTest::keyClicks(form->DBEdit2, QString::number(banco));
        form->DBEdit2->clearFocus();
        QVERIFY(form->AbaAtual());
        QCOMPARE(form->AbaAtual()->Banco, banco);
    }
    TField& campo(const char* nome) { return dados->modalidade.FieldByName(nome); }
    TAbaBanco* aba() { return form->AbaAtual(); }
    // Searches the form's whole widget tree by object name and type. A missing name ends the test
    // program through qFatal, so callers use the result without a null check; a renamed control
    // therefore shows up as an abort and not as a failed comparison.
    template <class T = QWidget> T* controle(const QString& nome) {
        T* c = form->findChild<T*>(nome);
        if (!c)
            qFatal("no control %s", qPrintable(nome));
        return c;
    }
    // Picks the item with exactly this text, as a click in the list does.
    void escolhe(const QString& texto) {
        // Matching is exact because some items differ only in their endings and HSBC has an item
        // that is a single space.
        QComboBox* seletor = aba()->Seletor;
        const int i = seletor->findText(texto, Qt::MatchExactly);
        QVERIFY2(i >= 0, qPrintable(texto));
        seletor->setCurrentIndex(i);
        // Setting the index from code does not make Qt emit activated, which is the signal for a
        // user's choice, so it is sent by hand. It also goes out when the item was already
        // current, which lets citibankFilial pick the same item twice.
        Q_EMIT seletor->activated(i);
    }
    // Returns object names in tab order. Sheets that do not apply stay in the tab widget with
    // their tab hidden, so a comparison with a one-name list also proves that the other sheets are
    // not offered.
    QStringList folhas() {
        QStringList r;
        for (int i = 0; i < aba()->Folhas->count(); ++i)
            if (aba()->Folhas->isTabVisible(i))
                r << aba()->Folhas->widget(i)->objectName();
        return r;
    }
    QString legenda() { return aba()->Folhas->tabText(aba()->Folhas->currentIndex()); }
    // "COLUNA=valor;..." holds for the row (an empty value: null or blank).
    void confere(const QString& escritas) {
        // "TIPO_CONTA=1;CODIGO_BANCO_FORNECEDOR=399" becomes two checks, and an empty string
        // becomes none. Only the first equals sign separates name from value; a value cannot
        // contain a semicolon.
        for (const QString& e : escritas.split(';', Qt::SkipEmptyParts)) {
            const QString coluna = e.section('=', 0, 0);
            const QString esperado = e.section('=', 1);
            // The column name is appended to both sides so that a failure message tells which
            // column differed, for example "33 <- CODIGO_BANCO_FORNECEDOR" against "399 <-
            // CODIGO_BANCO_FORNECEDOR".
            QCOMPARE(dados->modalidade.FieldByName(coluna).AsString().trimmed() + " <- " + coluna,
                     esperado + " <- " + coluna);
        }
    }
    // Finds the button by the value it stores and not by its caption, relying on Values and
    // Buttons having the same order. Qt ignores click() on a disabled button, so the group must be
    // usable at that moment.
    void clica(TDBRadioGroup* grupo, const QString& valor) {
        const int i = grupo->Values().indexOf(valor);
        QVERIFY2(i >= 0, qPrintable(valor));
        grupo->Buttons().at(i)->click();
    }
    // Leaves a control to a harmless one (its exit runs).
    void sai(QWidget* w) {
        // A group box may pass the focus on to one of its buttons, so focus on a descendant counts
        // too. Without this check an exit that never ran, because the control could not take
        // focus, would go unnoticed.
        w->setFocus();
        QVERIFY(w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()));
        form->DBEdit2->setFocus();
    }
    // Counts a control as hidden also when something between it and the form is hidden. This
    // includes controls on a tab page that is not current; tests that look at such a page ask
    // isHidden() of the panel itself instead.
    bool oculto(QWidget* w) { return w->isHidden() || !w->isVisibleTo(form); }

private Q_SLOTS:
    // Runs once for the whole class. The database comes first, then the set_empresa call on it,
    // and the shared instances are created only when both are done.
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec("CALL kerva.pkg_kerva__set_empresa(1)");
        CriaInstancias();
    }
    // Undoes initTestCase in reverse: the shared instances go while the database object still
    // exists.
    void cleanupTestCase() {
        LiberaInstancias();
        tdb.reset();
    }
    void init() { dialogs = std::make_unique<ScriptedDialogService>(); }
    // QtTest calls this after each test function and each data row, also after a failed one, so
    // the row may still be in edit or insert state. The pending change is cancelled first, then
    // the form goes, then the data it points to.
    void cleanup() {
        if (dados && (dados->modalidade.State() == dsEdit || dados->modalidade.State() == dsInsert))
            dados->modalidade.Cancel();
        delete form;
        form = nullptr;
        dados.reset();
        // Comes after the form and data are gone, so a dialog raised while cancelling or closing
        // fails the test as well. Tests that expect a dialog must queue its answer beforehand.
        QVERIFY2(dialogs->unexpected().isEmpty(), qPrintable(dialogs->unexpected().join('\n')));
        dialogs.reset();
    }

    // ------------------------------------------------------------ every item of every bank

    // Each item stores its code and text, writes its defaults on a new row and shows its sheet;
    // the row posted and opened again shows the same sheet from the stored code.
    void itens_data() {
        // Each row names a bank, an item and what must follow from picking it. The row's
        // `escritas` uses the notation that confere reads; where it is left out, only code, text
        // and sheet are compared.
        QTest::addColumn<int>("banco");
        QTest::addColumn<bool>("semBanco"); // the beneficiary bank cleared before the choice
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("folha");
        QTest::addColumn<QString>("escritas");
        // Builds one data row and its name, such as "399 01 sem banco" for HSBC code 01 with the
        // beneficiary bank cleared. The code stays a plain C string because addRow formats it with
        // %s.
        auto linha = [](int banco, const char* codigo, const QString& item, const char* folha,
                        const char* escritas = "", bool semBanco = false) {
            QTest::addRow("%d %s %s", banco, codigo, semBanco ? "sem banco" : "")
                << banco << semBanco << item << QString(codigo) << QString(folha) << QString(escritas);
        };
        // Bradesco, file layout
        linha(237, "01", "Crédito Conta Corrente", "TabSheet_cc", "TIPO_DOCUMENTO=05;INSTRUCAO=");
        linha(237, "02", "Cheque OP - Ordem Pagamento", "TabSheet_ChequeOp");
        // DOC, TED CIP and TED STR share one sheet, so the sheet cannot tell them apart;
        // CAMPO_LIVRE must be "C" after TED CIP and blank after the other two.
        linha(237, "03", "DOC - Documento Ordem de Crédito", "TabSheet_doc", "CAMPO_LIVRE=");
        linha(237, "05", "Crédito Conta Corrente Real Time", "TabSheet_cc");
        linha(237, "07", "TED CIP", "TabSheet_doc", "CAMPO_LIVRE=C");
        linha(237, "08", "TED STR", "TabSheet_doc", "CAMPO_LIVRE=");
        linha(237, "31", "Título de Terceiro (Boleto Bancário)", "TabSheet_terceiro");
        linha(237, "30", "Rastreamento de Titulo (DDA)", "TabDDA");
        // HSBC: a bank default of 399 only where there was no bank
        linha(399, "01", "Crédito Conta Corrente", "TabSheet1", "TIPO_CONTA=1;CODIGO_BANCO_FORNECEDOR=399",
              true);
        linha(399, "01", "Crédito Conta Corrente", "TabSheet1", "TIPO_CONTA=1;CODIGO_BANCO_FORNECEDOR=33");
        linha(399, "02", "Crédito Administrativo", "TabSheet1", "CODIGO_BANCO_FORNECEDOR=399", true);
        // Among the HSBC rows that start without a bank, this is the one where the bank stays
        // empty: a DOC gets no default, while the others end with 399.
        linha(399, "03", "DOC - Documento de Crédito", "TabSheet1", "CODIGO_BANCO_FORNECEDOR=", true);
        linha(399, "05", "Crédito em Conta Poupança", "TabSheet1", "TIPO_CONTA=2;CODIGO_BANCO_FORNECEDOR=399",
              true);
        linha(399, "07", "Emissão de Cheque Salário", "TabSheet1", "CODIGO_BANCO_FORNECEDOR=399", true);
        linha(399, "34", "Arrecadação de Tributos Federais", "TabSheet1",
              "FINALIDADE_DOC=95;CODIGO_BANCO_FORNECEDOR=399", true);
        linha(399, "30", "Liquidação de Títulos em Carteira de Cobrança no HSBC", "TabSheet2",
              "TIPO_CONTA=1;FINALIDADE_DOC=1;CODIGO_BANCO_FORNECEDOR=399", true);
        linha(399, "31", "Liquidação de Títulos em Carteira em outros Bancos", "TabSheet2",
              "TIPO_CONTA=1;FINALIDADE_DOC=1;CODIGO_BANCO_FORNECEDOR=33");
        // The blank item shares code "01" with "Crédito Conta Corrente". Since itens compares the
        // selector's text after reopening, the stored row must come back as the blank item and not
        // as the other one with the same code.
        linha(399, "01", " ", "TabSheet1", "CODIGO_BANCO_FORNECEDOR=33"); // the blank item writes nothing
        // Unibanco
        linha(409, "01", "Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "TabCreditoCCUnb",
              "FINALIDADE_DOC=2;CODIGO_COMPENSACAO=5;TIPO_PESSOA_FAVORECIDO=F;CODIGO_BANCO_FORNECEDOR=33");
        // The supplier's bank is 33, so 409 here shows that the item overwrites a bank already
        // present. The DOC/TED row above expects 33 and so proves that it leaves the bank alone.
        linha(409, "02", "Crédito em Conta Corrente do Unibanco", "TabCreditoCCUnb",
              "FINALIDADE_DOC=2;CODIGO_BANCO_FORNECEDOR=409");
        linha(409, "03", "OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "TabCreditoCCUnb",
              "FINALIDADE_DOC=;CODIGO_BANCO_FORNECEDOR=409");
        linha(409, "04", "Ordem Pagamento/Cheque Administrativo", "TabCreditoCCUnb",
              "FINALIDADE_DOC=7;CODIGO_BANCO_FORNECEDOR=409");
        linha(409, "30", "Liquidação de Títulos do Próprio Banco", "TabDupBancariaUnb", "TIPO_CONTRIBUINTE=");
        linha(409, "31", "Pagamento de Títulos de Outros Bancos", "TabDupBancariaUnb", "FINALIDADE_DOC=9");
        linha(409, "05", "Tributo - DARF Simples", "TabTributoUnb",
              "TIPO_CONTRIBUINTE=1;FINALIDADE_DOC=6;CODIGO_RECEITA_TRIBUTO=6106");
        // Both DARF items share the sheet, the purpose and the taxpayer kind; only the Simples one
        // fills the revenue code with 6106, and this one must leave it blank.
        linha(409, "06", "Tributo - DARF Normal", "TabTributoUnb",
              "TIPO_CONTRIBUINTE=1;FINALIDADE_DOC=6;CODIGO_RECEITA_TRIBUTO=");
        linha(409, "07", "Tributo - GPS (Guia da Previdência Social)", "TabTributoUnb",
              "TIPO_CONTRIBUINTE=1;FINALIDADE_DOC=6");
        // Citibank
        linha(745, "071", "DOC COMPE", "TabCreditoCCCtb",
              "CODIGO_COMPENSACAO=;FINALIDADE_DOC=;TIPO_PESSOA_FAVORECIDO=F");
        // Citibank codes have three characters and are compared as text, so the leading zero is
        // part of the stored value.
        linha(745, "072", "Transf. de fundos de uma conta Citibank para outra conta Citibank",
              "TabCreditoCCCtb");
        linha(745, "073", "Cheque administrativo", "TabCreditoCCCtb");
        linha(745, "081", "Pagamento de título bancário (Ficha de Compensação)", "TabDupBancariaCtb");
        linha(745, "083", "TED (novo)", "TabCreditoCCCtb");
        // Banco do Brasil
        linha(1, "01", "Crédito em Conta Corrente", "TabCreditoCCBB",
              "CODIGO_BANCO_FORNECEDOR=1;FINALIDADE_DOC=20;TIPO_PESSOA_FAVORECIDO=F");
        // Account and digit end up blank but an agency remains, unlike "OP à disposição" below,
        // where the agency is blank as well.
        linha(1, "02", "Crédito Administrativo", "TabCreditoCCBB",
              "CONTA_CORRENTE_FORNECEDOR=;DIGITO_CONTA_FORNECEDOR=;CODIGO_AGENCIA_FORNECEDOR=1555");
        linha(1, "03", "DOC/TED - Documento de Crédito", "TabCreditoCCBB", "CODIGO_BANCO_FORNECEDOR=33");
        linha(1, "04", "Cartão Salário", "TabCreditoCCBB", "FINALIDADE_DOC=30");
        linha(1, "05", "Crédito em Conta Poupança", "TabCreditoCCBB", "FINALIDADE_DOC=20");
        linha(
            1, "10", "OP à disposição", "TabCreditoCCBB",
            "CODIGO_BANCO_FORNECEDOR=;BANCO_CREDITO=;CODIGO_AGENCIA_FORNECEDOR=;CONTA_CORRENTE_FORNECEDOR=");
        linha(1, "30", "Liquidação de Títulos do próprio Banco", "TabDupBancariaBB", "FINALIDADE_DOC=98");
        linha(1, "31", "Pagamento de Títulos de outros Bancos", "TabDupBancariaBB", "FINALIDADE_DOC=98");
        linha(1, "11", "Pagamento de Contas e Tributos com Código de Barras", "TabDupBancariaBB",
              "FINALIDADE_DOC=98");
        linha(1, "16", "Tributo - DARF Normal", "TabTributoBB", "FINALIDADE_DOC=98;RAZAO_SOCIAL_FAVORECIDO=");
        linha(1, "17", "Tributo - GPS (Guia da Previdência Social)", "TabTributoBB", "FINALIDADE_DOC=98");
        // Besides the revenue code, the accumulated gross revenue must read "0" and not blank:
        // confere would tell the two apart.
        linha(1, "18", "Tributo - DARF Simples", "TabTributoBB",
              "FINALIDADE_DOC=98;CODIGO_RECEITA_TRIBUTO=6106;VALOR_RECEITA_BRUTA_ACUMULADA=0");
        linha(1, "21", "Tributo - DARJ", "TabTributoBB", "FINALIDADE_DOC=98");
        linha(1, "22", "Tributo - GARE-SP ICMS", "TabTributoBB");
        linha(1, "23", "Tributo - GARE-SP DR", "TabTributoBB");
        linha(1, "24", "Tributo - GARE-SP ITCMD", "TabTributoBB");
        // Real
        linha(356, "01", "Crédito em Conta Corrente", "TabCreditoCCReal",
              "CODIGO_BANCO_FORNECEDOR=356;TIPO_CONTRIBUINTE=;FINALIDADE_DOC=20");
        // The cheque blanks the account and keeps the supplier's bank 33, whereas "Recibo" (code
        // 10) blanks the account and sets the bank to 356.
        linha(356, "02", "Cheque Pagamento / Administrativo", "TabCreditoCCReal",
              "CONTA_CORRENTE_FORNECEDOR=;CODIGO_BANCO_FORNECEDOR=33");
        linha(356, "03", "DOC / TED", "TabCreditoCCReal", "TIPO_CONTRIBUINTE=");
        linha(356, "10", "Recibo (OP à Disposição)", "TabCreditoCCReal",
              "CODIGO_BANCO_FORNECEDOR=356;CONTA_CORRENTE_FORNECEDOR=");
        linha(356, "11", "Pagamento de Contas e Tributos com Código de Barras", "TabDupBancariaReal",
              "FINALIDADE_DOC=98");
        linha(356, "16", "Tributo - DARF Normal", "TabTributoReal",
              "FINALIDADE_DOC=22;TIPO_CONTRIBUINTE=2;RAZAO_SOCIAL_FAVORECIDO=;TIPO_PESSOA_FAVORECIDO=");
        linha(356, "17", "Tributo - GPS (Guia da Previdência Social)", "TabTributoReal", "FINALIDADE_DOC=22");
        linha(356, "18", "Tributo - DARF Simples", "TabTributoReal",
              "CODIGO_RECEITA_TRIBUTO=6106;VALOR_RECEITA_BRUTA_ACUMULADA=0");
        linha(356, "20", "Pagamento com Autenticação", "TabCreditoCCReal", "FINALIDADE_DOC=20");
        linha(356, "22", "Tributo - GARE SP ICMS", "TabTributoReal", "FINALIDADE_DOC=22");
        linha(356, "23", "Tributo - GARE SP DR", "TabTributoReal");
        linha(356, "24", "Tributo - GARE SP ITCMD", "TabTributoReal");
        linha(356, "25", "Tributo - IPVA SP", "TabIpvaReal", "FINALIDADE_DOC=22;RAZAO_SOCIAL_FAVORECIDO=");
        linha(356, "26", "Tributo - Licenciamento SP", "TabIpvaReal", "FINALIDADE_DOC=22");
        linha(356, "27", "Tributo - DPVAT SP", "TabIpvaReal",
              "FINALIDADE_DOC=22;NUMERO_PARCELA_NOTIFICACAO=5");
        linha(356, "30", "Liquidação de Títulos do Próprio Banco", "TabDupBancariaReal", "FINALIDADE_DOC=98");
        linha(356, "31", "Pagamento de Títulos de Outros Bancos", "TabDupBancariaReal",
              "FINALIDADE_DOC=98;TIPO_CONTRIBUINTE=");
        linha(356, "41", "TED - Outra Titularidade", "TabCreditoCCReal");
        linha(356, "43", "TED - Mesma Titularidade", "TabCreditoCCReal");
        // Santander
        linha(33, "01", "Crédito em Conta Corrente", "TabCreditoCCSantander",
              "CODIGO_COMPENSACAO=000;CODIGO_BANCO_FORNECEDOR=33;FINALIDADE_DOC=20");
        // The chamber tells the two main Santander credit items apart: "700" for transfers to
        // other banks, "000" for a credit in account. santanderCreditoEmConta moves from one to
        // the other on the same row.
        linha(33, "03", "Transferências para outros bancos (DOC, TED CIP e TED STR)", "TabCreditoCCSantander",
              "CODIGO_COMPENSACAO=700");
        linha(33, "05", "Crédito em Conta Poupança", "TabCreditoCCSantander");
        linha(33, "10", "Ordem de Pagamento/Recibo", "TabCreditoCCSantander",
              "CODIGO_AGENCIA_FORNECEDOR=;CONTA_CORRENTE_FORNECEDOR=;CODIGO_BANCO_FORNECEDOR=33");
        linha(33, "11", "Pagamento de Contas e Tributos com Código de Barras",
              "TabContasTributosComCodigoBarrasSantander", "FINALIDADE_DOC=98");
        linha(33, "16", "Tributo - DARF Normal", "TabTributoSantander");
        linha(33, "17", "Tributo - GPS (Guia da Previdência Social)", "TabTributoSantander");
        linha(33, "18", "Tributo - DARF Simples", "TabTributoSantander");
        linha(33, "20", "Caixa \"Autenticação\"", "TabCreditoCCSantander");
        linha(33, "22", "Tributo - GARE SP ICMS", "TabTributoSantander");
        linha(33, "23", "Tributo - GARE SP DR", "TabTributoSantander");
        linha(33, "24", "Tributo - GARE SP ITCMD", "TabTributoSantander");
        linha(33, "25", "Tributo - IPVA SP, RS e MG", "TabIpvaSantander");
        linha(33, "26", "Tributo - LICENCIAMENTO SP, RS e MG", "TabIpvaSantander");
        linha(33, "27", "Tributo - DPVAT SP, RS e MG", "TabIpvaSantander");
        linha(33, "30", "Liquidação de Títulos do Próprio Banco", "TabDupBancariaSantander");
        linha(33, "31", "Liquidação de Títulos outros Bancos", "TabDupBancariaSantander");
        linha(33, "35", "Ordem de Crédito por Teleprocessamento - OCT", "TabCreditoCCSantander");
    }
    // Checks an item twice: right after the pick, and again on a new form opened over the posted
    // row. The second half finds differences between what the pick arranges and what the stored
    // code and description lead to.
    void itens() {
        QFETCH(int, banco);
        QFETCH(bool, semBanco);
        QFETCH(QString, item);
        QFETCH(QString, codigo);
        QFETCH(QString, folha);
        QFETCH(QString, escritas);
        novaLinha(banco);
        // An old text is planted so that the Bradesco row expecting "INSTRUCAO=" proves the item
        // clears the column; without it a column that was blank all along would pass too.
        campo("INSTRUCAO").SetAsString("INSTRUCAO ANTIGA");
        if (semBanco)
            campo("CODIGO_BANCO_FORNECEDOR").Clear();
        escolhe(item);
        QCOMPARE(campo("MODALIDADE_PAGAMENTO").AsString(), codigo);
        QCOMPARE(campo("DESCRICAO_MODALIDADE").AsString(), item);
        // Compares the complete list of visible tabs, so a sheet left over from the bank's
        // starting item would fail here even if the right one were current.
        QCOMPARE(folhas(), QStringList{folha});
        QCOMPARE(aba()->Folhas->currentWidget()->objectName(), folha);
        confere(escritas);

        // the row stored and opened again
        dados->modalidade.Post();
        // The edit mode keeps the data object and its position on the posted row; only the form is
        // new. What the selector and sheets show from here on can come from the stored row alone.
        abre(15, true);
        QCOMPARE(aba()->Banco, banco);
        QCOMPARE(aba()->Seletor->currentText(), item);
        QCOMPARE(folhas(), QStringList{folha});
        QCOMPARE(aba()->Folhas->currentWidget()->objectName(), folha);
    }

    // ------------------------------------------------------------ Bradesco, file layout

    // "TED CIP" is a DOC sheet with the balance hour and a read-only amount; leaving the hour
    // keeps a DOC/TED kind "C" or "D" and makes anything else "C".
    void bradescoTedCipEHora_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("depois");
        QTest::newRow("D fica") << "D"
                                << "D";
        QTest::newRow("C fica") << "C"
                                << "C";
        QTest::newRow("outro vira C") << "X"
                                      << "C";
        QTest::newRow("nulo vira C") << ""
                                     << "C";
    }
    // Plants a DOC/TED kind, lets the focus pass through the balance hour and reads the kind
    // again. With "X" the exit must turn it into "C", while "D" must survive.
    void bradescoTedCipEHora() {
        QFETCH(QString, tipo);
        QFETCH(QString, depois);
        novaLinha(237);
        escolhe("TED CIP");
        QCOMPARE(campo("CAMPO_LIVRE").AsString(), QStringLiteral("C"));
        QCOMPARE(legenda(), QStringLiteral("TED CIP"));
        QVERIFY(aba()->Valor->isReadOnly());
        auto* hora = controle<TDBEdit>("dbeHoraConsultaSaldoDoc");
        QVERIFY(!oculto(hora));
        auto* tipoDocTed = controle<TDBRadioGroup>("rgTipoDocTed");
        // "D" is chosen by a click and not written into the field because the click must also swap
        // the two purpose groups, which is checked here before the exit runs.
        if (tipo == "D") {
            clica(tipoDocTed, "D");
            QVERIFY(oculto(controle("rgFinalidadeDoc1")));
            QVERIFY(!oculto(controle("rgFinalidadeDoc2")));
        } else if (tipo.isEmpty()) {
            // An empty `tipo` stands for a null column, so the field is cleared and not given an
            // empty text.
            campo("CAMPO_LIVRE").Clear();
        } else {
            campo("CAMPO_LIVRE").SetAsString(tipo);
        }
        sai(hora);
        QCOMPARE(campo("CAMPO_LIVRE").AsString(), depois);
        // "TED STR" and "DOC" take the amount back; only "DOC" hides the hour
        escolhe("TED STR");
        // The amount was read-only under "TED CIP", so this shows that a later pick undoes the
        // lock and does not merely leave it unset.
        QVERIFY(!aba()->Valor->isReadOnly());
        QVERIFY(!oculto(hora));
        escolhe("DOC - Documento Ordem de Crédito");
        QVERIFY(oculto(hora));
        // The sheet's caption has a "de" that the selector's item lacks, so the two texts cannot
        // be taken from one constant.
        QCOMPARE(legenda(), QStringLiteral("DOC - Documento de Ordem de Crédito"));
    }

    // Leaving the DOC/TED kind gives an empty purpose "1"; leaving the first purpose group turns
    // the credit sheet's account kinds into "01" and keeps the DOC ones.
    void bradescoFinalidadeETipoConta_data() {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("depois");
        QTest::newRow("2 vira 01") << "2"
                                   << "01";
        QTest::newRow("1 vira 01") << "1"
                                   << "01";
        QTest::newRow("nulo vira 01") << ""
                                      << "01";
        QTest::newRow("12 fica") << "12"
                                 << "12";
    }
    // Two exits are checked in order on one DOC row: first the one that fills the purpose, then
    // the one that normalizes the account kind. For instance "2" becomes "01", while "12" stays as
    // it is.
    void bradescoFinalidadeETipoConta() {
        QFETCH(QString, antes);
        QFETCH(QString, depois);
        novaLinha(237);
        escolhe("DOC - Documento Ordem de Crédito");
        campo("FINALIDADE_DOC").Clear();
        // The purpose was cleared just before, so the "1" that follows can only come from this
        // exit and not from the item's defaults.
        sai(controle("rgTipoDocTed"));
        QCOMPARE(campo("FINALIDADE_DOC").AsString(), QStringLiteral("1"));
        if (antes.isEmpty())
            campo("TIPO_CONTA").Clear();
        else
            campo("TIPO_CONTA").SetAsString(antes);
        // The first purpose group must be visible to take the focus, which holds here because no
        // "D" kind has been chosen on this row.
        sai(controle("rgFinalidadeDoc1"));
        QCOMPARE(campo("TIPO_CONTA").AsString(), depois);
    }

    // The DDA boleto-data panel is for boletos of other banks than Bradesco.
    void bradescoPainelDda_data() {
        QTest::addColumn<QString>("banco");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("237") << "237" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("nenhum") << "" << false;
    }
    // The bank is written before the item is picked, so the panel is already judged against it
    // when the DDA sheet is arranged. Without a bank the panel stays hidden, just as for 237.
    void bradescoPainelDda() {
        QFETCH(QString, banco);
        QFETCH(bool, visivel);
        novaLinha(237);
        if (banco.isEmpty())
            campo("CODIGO_BANCO_FORNECEDOR").Clear();
        else
            campo("CODIGO_BANCO_FORNECEDOR").SetAsString(banco);
        escolhe("Rastreamento de Titulo (DDA)");
        QCOMPARE(!oculto(controle("pnlBoletoDDA")), visivel);
        // leaving the account kind asks for the document kind
        campo("TIPO_DOCUMENTO").Clear();
        // Runs for all three banks, so the "01" written into an empty document kind must not
        // depend on whether the boleto panel is shown.
        sai(controle("rgTipoContaDDA"));
        QCOMPARE(campo("TIPO_DOCUMENTO").AsString(), QStringLiteral("01"));
    }

    // The Bradesco and HSBC selectors change only by a pick: keys do nothing.
    void seletoresSemTeclado_data() {
        QTest::addColumn<int>("banco");
        QTest::newRow("Bradesco") << 237;
        QTest::newRow("HSBC") << 399;
        // Banco do Brasil is held to the same rule, so its selector too must ignore the keyboard.
        QTest::newRow("Banco do Brasil") << 1;
    }
    // The keys sent are ones that make an ordinary QComboBox change its item: arrow, End and
    // PageDown move through the list, and a letter searches for an item starting with it. Neither
    // the index nor the stored code may move, because a change without a pick would leave the row
    // and the sheets out of step.
    void seletoresSemTeclado() {
        QFETCH(int, banco);
        novaLinha(banco);
        QComboBox* seletor = aba()->Seletor;
        const int antes = seletor->currentIndex();
        const QString codigo = campo("MODALIDADE_PAGAMENTO").AsString();
        seletor->setFocus();
        for (auto tecla : {Qt::Key_Down, Qt::Key_End, Qt::Key_T, Qt::Key_PageDown})
            QTest::keyClick(seletor, tecla);
        QCOMPARE(seletor->currentIndex(), antes);
        QCOMPARE(campo("MODALIDADE_PAGAMENTO").AsString(), codigo);
        QTest::keyClick(seletor, Qt::Key_Tab); // the focus still moves on
        QVERIFY(!seletor->hasFocus());
    }

    // A stored row shows its sheet with the insert default of "01" written only on a new row.
    void bradescoGravado() {
        novaLinha(237);
        escolhe("Crédito Conta Corrente");
        // "02" differs from the "05" that this item writes on a new row. If reopening applied the
        // defaults again, the comparison after abre would find "05".
        campo("TIPO_DOCUMENTO").SetAsString("02");
        dados->modalidade.Post();
        abre(15, true);
        QCOMPARE(folhas(), QStringList{"TabSheet_cc"});
        QCOMPARE(campo("TIPO_DOCUMENTO").AsString(), QStringLiteral("02"));
        QVERIFY(oculto(controle("dbeHoraConsultaSaldoCC")));
        // the beneficiary's name is typed in capitals
        aba()->NomeFavorecido->setFocus();
        // Selecting the old name first makes the typed text replace it; otherwise the comparison
        // would see both joined.
        aba()->NomeFavorecido->selectAll();
        QTest::keyClicks(aba()->NomeFavorecido, "Jose da Silva");
        form->DBEdit2->setFocus();
        QCOMPARE(campo("RAZAO_SOCIAL_FAVORECIDO").AsString(), QStringLiteral("JOSE DA SILVA"));
    }

    // ------------------------------------------------------------ HSBC

    // The boleto bank: "Cobrança no HSBC" takes 399 where there is none, "outros Bancos" clears a
    // 399 and keeps another bank.
    void hsbcBancoDoBoleto_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("depois");
        QTest::newRow("outros, 399") << "Liquidação de Títulos em Carteira em outros Bancos"
                                     << "399"
                                     << "";
        QTest::newRow("outros, 341") << "Liquidação de Títulos em Carteira em outros Bancos"
                                     << "341"
                                     << "341";
        QTest::newRow("HSBC, nenhum") << "Liquidação de Títulos em Carteira de Cobrança no HSBC"
                                      << ""
                                      << "399";
        QTest::newRow("HSBC, 341") << "Liquidação de Títulos em Carteira de Cobrança no HSBC"
                                   << "341"
                                   << "341";
    }
    // Sets the bank left by an earlier choice, picks the item and reads the bank again. The rows
    // with 341 show that both items respect a bank that is neither missing nor 399.
    void hsbcBancoDoBoleto() {
        QFETCH(QString, item);
        QFETCH(QString, antes);
        QFETCH(QString, depois);
        novaLinha(399);
        if (antes.isEmpty())
            campo("CODIGO_BANCO_FORNECEDOR").Clear();
        else
            campo("CODIGO_BANCO_FORNECEDOR").SetAsString(antes);
        // itens runs these items with bank 33 or with none; here the starting values 399 and 341
        // are tried, and with 399 the "outros Bancos" item must leave the column empty.
        escolhe(item);
        QCOMPARE(campo("CODIGO_BANCO_FORNECEDOR").AsString(), depois);
        if (item.contains("outros"))
            QCOMPARE(legenda(),
                     QStringLiteral("Liquidação de Títulos em Carteira de Cobrança em outros Bancos"));
    }

    // "Arrecadação de Tributos Federais" stores purpose 95, locks the purpose group and the
    // account, and shows the social-security code; every other credit item unlocks the group,
    // hides the code and clears it.
    void hsbcTributosFederais() {
        novaLinha(399);
        escolhe("Arrecadação de Tributos Federais");
        QCOMPARE(campo("FINALIDADE_DOC").AsString(), QStringLiteral("95"));
        QCOMPARE(legenda(), QStringLiteral("Arrecadação de Tributos Federeais"));
        // Purpose, account and agency are checked separately because they are released separately:
        // the next item frees the purpose and the agency but keeps the account locked.
        QVERIFY(aba()->Credito.Finalidade->ReadOnly());
        QVERIFY(aba()->Credito.Conta->isReadOnly());
        QVERIFY(aba()->Credito.Agencia->isReadOnly());
        QVERIFY(!oculto(controle("pnlCodigoInssHSBC")));
        // the code's exit: a known code brings its description and identifier, an unknown one
        // changes nothing and says nothing
        auto* inss = controle<TDBEdit>("dbeCodigoInssHSBC");
        inss->setFocus();
        // Typing alone is not enough: the identifier and description are looked up when the focus
        // leaves the field, so DBEdit2 takes it before the values are read.
        QTest::keyClicks(inss, "2100");
        form->DBEdit2->setFocus();
        QCOMPARE(campo("ID_PARAMETRO_PAGAMENTO_INSS").AsInteger(), 5);
        QCOMPARE(campo("DESCRICAO_PARAMETRO_PAG_INSS").AsString(), QStringLiteral("Empresas em Geral CNPJ"));
        inss->setFocus();
        inss->selectAll();
        QTest::keyClicks(inss, "9999");
        form->DBEdit2->setFocus();
        // Still 5, the identifier found for 2100: the unknown 9999 must not clear or replace the
        // earlier result.
        QCOMPARE(campo("ID_PARAMETRO_PAGAMENTO_INSS").AsInteger(), 5);
        QVERIFY(dialogs->records().isEmpty());

        escolhe("Crédito Administrativo");
        QVERIFY(!aba()->Credito.Finalidade->ReadOnly());
        // A cheque-like credit has no account to type, so the lock stays here although the agency
        // opens again.
        QVERIFY(aba()->Credito.Conta->isReadOnly());
        QVERIFY(!aba()->Credito.Agencia->isReadOnly());
        QVERIFY(oculto(controle("pnlCodigoInssHSBC")));
        // The identifier found above was 5, so null here proves that leaving the federal-tax item
        // clears it along with the code; hiding the panel alone would leave both in the row.
        QVERIFY(campo("ID_PARAMETRO_PAGAMENTO_INSS").IsNull());
        QVERIFY(campo("CODIGO_PARAMETRO_PAG_INSS").IsNull());
        // a purpose is asked for once the document is given
        campo("FINALIDADE_DOC").Clear();
        // The purpose was emptied first, so the "20" comes from leaving the document field and not
        // from the item picked earlier.
        sai(aba()->CnpjCpf);
        QCOMPARE(campo("FINALIDADE_DOC").AsString(), QStringLiteral("20"));
    }

    // ------------------------------------------------------------ Unibanco

    // "Crédito em Conta Corrente do Unibanco" makes the beneficiary bank 409 also on a stored row;
    // "TED Especial" is for "01" only, the cheque purposes for "04" only.
    void unibancoContaDoUnibanco() {
        novaLinha(409);
        escolhe("Crédito em Conta Corrente de Outros Bancos (DOC / TED)");
        // Buttons are addressed by position: index 2 of the chamber group is "TED Especial", index
        // 5 of the purpose group a cheque purpose. Reordering either group means changing these
        // indexes.
        QVERIFY(aba()->Credito.Compensacao->Buttons().at(2)->isEnabled());
        QVERIFY(!aba()->Credito.Finalidade->Buttons().at(5)->isEnabled());
        dados->modalidade.Post();
        abre(15, true);
        // Confirms that posting and reopening left the supplier's bank at 33, so that the 409
        // after the next pick is a change made in edit state. The rows of itens cover this only
        // for inserts.
        QCOMPARE(campo("CODIGO_BANCO_FORNECEDOR").AsInteger(), 33);
        escolhe("Crédito em Conta Corrente do Unibanco");
        QCOMPARE(campo("CODIGO_BANCO_FORNECEDOR").AsInteger(), 409);
        QVERIFY(!aba()->Credito.Compensacao->Buttons().at(2)->isEnabled());
        escolhe("Ordem Pagamento/Cheque Administrativo");
        // The purposes trade places: index 0 is closed for the cheque item and index 5 opens, the
        // opposite of what the DOC/TED item showed for index 5.
        QVERIFY(!aba()->Credito.Finalidade->Buttons().at(0)->isEnabled());
        QVERIFY(aba()->Credito.Finalidade->Buttons().at(5)->isEnabled());
    }

    // The GPS codes: 76 rows ordered by document kind, each kind following the identification the
    // description names; the lookup button of "GPS" writes the chosen code.
    void unibancoCodigosGps() {
        // Runs the screen's own SQL directly, so the list is checked as data before the lookup
        // dialog is tried with it.
        TQuery q;
        q.SQL.Add(SqlTipoDocUnibanco());
        q.Open();
        QCOMPARE(q.RecordCount(), 76);
        QSet<int> codigos;
        QString ultimoTipo;
        const QHash<QString, QString> identificacao = {{"1", "DEBCAD"},
                                                       {"2", "Referência"},
                                                       {"3", "CNPJ"},
                                                       {"6", "CEI"},
                                                       {"7", "NIT/PIS/PASEP"},
                                                       {"8", "NB"},
                                                       {"9", "Número do Título de Cobrança"}};
        for (q.First(); !q.Eof(); q.Next()) {
            const QString tipo = q.FieldByName("Tipo documento").AsString();
            // The kinds are compared as text, which gives the numeric order because they are
            // single digits. The empty starting value sorts before any of them, so the first row
            // passes.
            QVERIFY(tipo >= ultimoTipo);
            ultimoTipo = tipo;
            codigos << q.FieldByName("Código").AsInteger();
            const QString descricao = q.FieldByName("Descrição").AsString();
            QVERIFY2(descricao.contains(identificacao.value(tipo)), qPrintable(descricao));
        }
        // The set drops duplicates, so a size equal to the row count proves that no code is listed
        // twice; the lookup by code below depends on that.
        QCOMPARE(codigos.size(), 76);

        novaLinha(409);
        escolhe("Tributo - DARF Normal");
        QVERIFY(oculto(aba()->Tributo.PesquisaReceita));
        escolhe("Tributo - GPS (Guia da Previdência Social)");
        QVERIFY(!oculto(aba()->Tributo.PesquisaReceita));
        QCOMPARE(aba()->Tributo.Exercicio.Legenda->text(), QStringLiteral("Exercício (AAAAMM)"));
        QStringList listados;
        // The lookup opens a modal dialog and the click on its button does not return until the
        // dialog closes, so the timer is started first. It keeps ticking inside the dialog's event
        // loop and works the dialog from there.
        auto* t = new QTimer(this);
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, [t, &listados] {
            // Ticks that find no visible lookup dialog do nothing and wait for the next one,
            // because the dialog needs some time to appear.
            auto* d = dynamic_cast<TF_PesquisaGlobal*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            // Stopped before the dialog is touched, so no further tick can handle it twice. The
            // timer is freed with deleteLater because this code runs from its own signal.
            t->stop();
            t->deleteLater();
            listados << QString::number(d->Query.RecordCount());
            // Moves the dialog's query to code 2100; the OK button then hands over the row where
            // the query stands.
            d->Query.Locate("Código", 2100);
            d->B_OK->click();
        });
        t->start();
        // Returns only after the handler has pressed OK, so `listados`, which the handler holds by
        // reference, is still alive while it is filled and complete when compared.
        aba()->Tributo.PesquisaReceita->click();
        // A single "76" means that the handler acted once and that the dialog offered the same
        // number of rows as the query opened above.
        QCOMPARE(listados, QStringList{"76"});
        QCOMPARE(campo("CODIGO_RECEITA_TRIBUTO").AsString(), QStringLiteral("2100"));
    }

    // ------------------------------------------------------------ Citibank

    // The branch is kept only for "Cheque administrativo", and named from the fixed list.
    void citibankFilial() {
        // Walks through one row: a known branch, the same item again, an unknown branch, and last
        // an item without a branch.
        novaLinha(745);
        escolhe("Cheque administrativo");
        QVERIFY(!oculto(controle("pnlFilialCCCtb")));
        auto* filial = controle<TDBEdit>("dbeCodigoFilialCtb");
        filial->setFocus();
        QTest::keyClicks(filial, "016");
        form->DBEdit2->setFocus();
        QCOMPARE(controle<QLabel>("lblFilialCtb")->text(), QStringLiteral("RIBEIRÃO PRETO"));
        // Picking the current item again runs the selection code once more; "016" must survive,
        // since the branch belongs to this item.
        escolhe("Cheque administrativo");
        QCOMPARE(campo("CODIGO_FILIAL").AsString(), QStringLiteral("016"));
        filial->setFocus();
        filial->selectAll();
        QTest::keyClicks(filial, "999");
        form->DBEdit2->setFocus();
        // "999" is not in the list, so the name must be emptied; otherwise "RIBEIRÃO PRETO" would
        // remain beside a code it does not belong to.
        QCOMPARE(controle<QLabel>("lblFilialCtb")->text(), QString());
        escolhe("DOC COMPE");
        QVERIFY(campo("CODIGO_FILIAL").IsNull());
        QVERIFY(oculto(controle("pnlFilialCCCtb")));
    }

    // ------------------------------------------------------------ Banco do Brasil

    // "OP à disposição" empties the beneficiary's account and locks bank, agency and account.
    void brasilOpADisposicao() {
        // Emptying and locking go together: with the controls disabled the clerk cannot fill in
        // again what the item has just cleared.
        novaLinha(1);
        escolhe("OP à disposição");
        for (const char* c :
             {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
              "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            QVERIFY2(campo(c).IsNull(), c);
        // Kept as a reference because it is used again after the next pick, which changes the item
        // but not the bank, so the tab stays the same.
        TFolhaCredito& c = aba()->Credito;
        for (QWidget* w :
             std::initializer_list<QWidget*>{c.Banco, c.Agencia, c.DigitoAgencia, c.Conta, c.DigitoConta})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // Another item must release the controls again, or one pick of "OP à disposição" would
        // leave the sheet locked.
        escolhe("Crédito em Conta Corrente");
        QVERIFY(c.Banco->isEnabled() && c.Conta->isEnabled());
    }

    // Bills with bar code: without FGTS purpose "98" and the collection sheet alone; the FGTS box
    // adds the tax sheet's tab with its FGTS panel, and a new FGTS payment is by CPF.
    void contasComESemFgts_data() {
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("tributo");
        QTest::newRow("Banco do Brasil") << 1 << "cxDBCheckBox1"
                                         << "TabTributoBB";
        QTest::newRow("Real") << 356 << "ckPagFGTSReal"
                              << "TabTributoReal";
    }
    // Follows one bill through both states of the FGTS box: one sheet, two sheets with the box
    // checked, and one again when it is unchecked. Both banks go through the same steps and differ
    // only in the names of the box and the tax sheet.
    void contasComESemFgts() {
        QFETCH(int, banco);
        QFETCH(QString, caixa);
        QFETCH(QString, tributo);
        novaLinha(banco);
        escolhe("Pagamento de Contas e Tributos com Código de Barras");
        QCOMPARE(campo("FINALIDADE_DOC").AsString(), QStringLiteral("98"));
        auto* fgts = controle<TDBCheckBox>(caixa);
        QVERIFY(!oculto(fgts));
        QCOMPARE(folhas().size(), 1);
        fgts->click();
        QCOMPARE(campo("PAGAMENTO_FGTS").AsString(), QStringLiteral("1"));
        QCOMPARE(campo("TIPO_CONTRIBUINTE").AsString(), QStringLiteral("2"));
        QCOMPARE(folhas().size(), 2);
        QVERIFY(folhas().contains(tributo));
        // The added tab must not take over: the clerk is still on the collection sheet, where the
        // box is.
        QCOMPARE(aba()->Folhas->currentWidget(), aba()->Cobranca.Folha);
        // Asks isHidden() and not oculto because the tax sheet is not the current page, so oculto
        // would report its panels as hidden in either case.
        QVERIFY(!aba()->Tributo.PainelFgts->isHidden());
        QVERIFY(aba()->Tributo.Exercicio.Painel->isHidden());
        QVERIFY(aba()->PainelDadosFavorecido->isHidden());
        // the tax sheet the clerk goes to stays while the tab is arranged again (an exit)
        aba()->Folhas->setCurrentWidget(aba()->Tributo.Folha);
        // Called directly to arrange the tab again at a moment when the tax sheet is current; the
        // next line would fail if the arrangement always went back to the collection sheet.
        form->MostraFormaLancamento();
        QCOMPARE(aba()->Folhas->currentWidget(), aba()->Tributo.Folha);
        // The second click unchecks the box, and the tax tab must disappear even though it was the
        // current one.
        fgts->click();
        QCOMPARE(folhas().size(), 1);
        QCOMPARE(campo("FINALIDADE_DOC").AsString(), QStringLiteral("98"));
        escolhe("Tributo - GPS (Guia da Previdência Social)");
        QVERIFY(oculto(fgts));
    }

    // The tax sheet's panels and the "Exercício" caption follow the tax.
    void paineisDeTributo_data() {
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("paineis"); // the optional panels shown
        QTest::addColumn<QString>("exercicio");
        QTest::newRow("BB DARF Normal") << 1 << "Tributo - DARF Normal"
                                        << "Referencia,Exercicio,OutrasEntidades"
                                        << "Exercício (DDMMAAAA)";
        QTest::newRow("BB DARJ") << 1 << "Tributo - DARJ"
                                 << "Referencia,Exercicio,InscricaoEstadual"
                                 << "Exercício (MMAAAA) / N° Parcela";
        QTest::newRow("BB GARE")
            << 1 << "Tributo - GARE-SP DR"
            << "Referencia,Exercicio,Parcela,OutrasEntidades,InscricaoEstadual,DividaAtiva"
            << "Exercício (MMAAAA)";
        QTest::newRow("Real DARF Simples") << 356 << "Tributo - DARF Simples"
                                           << "Referencia,Exercicio,ReceitaBruta,OutrasEntidades,TipoServico"
                                           << "Exercício (DDMMAAAA)";
        QTest::newRow("Santander GARE")
            << 33 << "Tributo - GARE SP ICMS"
            << "Referencia,Exercicio,Parcela,InscricaoEstadual,DividaAtiva,TipoServico"
            << "Exercício (MMAAAA)";
        // Same five panels as the DARF Simples of Real; what differs is the date order in the
        // caption, AAAAMMDD here and DDMMAAAA there.
        QTest::newRow("Unibanco DARF Simples")
            << 409 << "Tributo - DARF Simples"
            << "Referencia,Exercicio,ReceitaBruta,OutrasEntidades,TipoServico"
            << "Exercício (AAAAMMDD)";
        QTest::newRow("Unibanco GPS") << 409 << "Tributo - GPS (Guia da Previdência Social)"
                                      << "Referencia,Exercicio,OutrasEntidades,TipoDocumento,TipoServico"
                                      << "Exercício (AAAAMM)";
    }
    // Collects the names of the panels that are not hidden and compares them with the whole
    // expected list, so a panel too many fails just like a missing one.
    void paineisDeTributo() {
        QFETCH(int, banco);
        QFETCH(QString, item);
        QFETCH(QString, paineis);
        QFETCH(QString, exercicio);
        novaLinha(banco);
        escolhe(item);
        TFolhaTributo& t = aba()->Tributo;
        // Pairs each optional panel with the name used in the data rows. Honorario, Fgts and
        // CodigoPagamento are expected in none of the rows and are listed so that their unexpected
        // appearance is noticed.
        const std::pair<const char*, QWidget*> todos[] = {{"Referencia", t.Referencia.Painel},
                                                          {"Exercicio", t.Exercicio.Painel},
                                                          {"Parcela", t.Parcela.Painel},
                                                          {"ReceitaBruta", t.ReceitaBruta.Painel},
                                                          {"OutrasEntidades", t.OutrasEntidades.Painel},
                                                          {"InscricaoEstadual", t.InscricaoEstadual.Painel},
                                                          {"DividaAtiva", t.DividaAtiva.Painel},
                                                          {"Honorario", t.Honorario.Painel},
                                                          {"TipoDocumento", t.TipoDocumento.Painel},
                                                          {"Fgts", t.PainelFgts},
                                                          {"CodigoPagamento", t.PainelCodigoPagamento},
                                                          {"TipoServico", t.PainelTipoServico}};
        QStringList mostrados;
        for (const auto& [nome, w] : todos)
            if (!w->isHidden())
                mostrados << nome;
        QCOMPARE(mostrados.join(','), paineis);
        // The caption tells the clerk in which form to type the period, so it has to change with
        // the tax even where the panel itself is the same.
        QCOMPARE(t.Exercicio.Legenda->text(), exercicio);
        // Unibanco keeps the beneficiary's name on its taxes
        QCOMPARE(aba()->PainelFavorecido->isHidden(), banco != 409);
        QVERIFY(aba()->PainelDadosFavorecido->isHidden());
        // DARF Simples has no reference of its own on Unibanco; GPS of Real neither
        if (banco == 409)
            QCOMPARE(t.Referencia.Edicao->isEnabled(), item.contains("GPS"));
    }

    // ------------------------------------------------------------ Real

    // "DPVAT" stores instalment "5" and hides the instalment group; the tax items empty the
    // beneficiary, "Liquidação de Títulos do Próprio Banco" keeps it.
    void realDpvatEFavorecido() {
        novaLinha(356);
        // Starts with the item that keeps the beneficiary, to prove that name and person kind are
        // filled; only then do the nulls after the tax items mean something.
        escolhe("Liquidação de Títulos do Próprio Banco");
        const QString nome = campo("RAZAO_SOCIAL_FAVORECIDO").AsString();
        QVERIFY(!nome.isEmpty());
        QVERIFY(!campo("TIPO_PESSOA_FAVORECIDO").AsString().isEmpty());
        escolhe("Tributo - IPVA SP");
        // The instalment group is seen visible for IPVA first, so its absence under DPVAT is a
        // change made by the pick.
        QVERIFY(!aba()->Ipva.Parcela->isHidden());
        escolhe("Tributo - DPVAT SP");
        QCOMPARE(campo("NUMERO_PARCELA_NOTIFICACAO").AsString(), QStringLiteral("5"));
        QVERIFY(aba()->Ipva.Parcela->isHidden());
        QVERIFY(campo("RAZAO_SOCIAL_FAVORECIDO").IsNull());
        QVERIFY(campo("TIPO_PESSOA_FAVORECIDO").IsNull());
        escolhe("Crédito em Conta Corrente");
        // A credit in account is fixed to bank 356, so the bank cannot be edited; "DOC / TED" goes
        // to other banks and must open it again.
        QVERIFY(!aba()->Credito.Banco->isEnabled());
        escolhe("DOC / TED");
        QVERIFY(aba()->Credito.Banco->isEnabled());
    }

    // ------------------------------------------------------------ Santander

    // "Crédito em Conta Corrente" is for Santander accounts only: bank 33 and chamber "000", with
    // a word for a beneficiary of another bank (none for bank 33).
    void santanderCreditoEmConta_data() {
        QTest::addColumn<QString>("banco");
        QTest::addColumn<bool>("avisa");
        QTest::newRow("341") << "341" << true;
        QTest::newRow("nenhum") << "" << true;
        QTest::newRow("33") << "33" << false;
    }
    // Starts on the transfer item with its chamber "700" and visible account-kind group, so the
    // "000" and the hidden group at the end are results of the second pick.
    void santanderCreditoEmConta() {
        QFETCH(QString, banco);
        QFETCH(bool, avisa);
        novaLinha(33);
        escolhe("Transferências para outros bancos (DOC, TED CIP e TED STR)");
        QCOMPARE(campo("CODIGO_COMPENSACAO").AsString(), QStringLiteral("700"));
        QVERIFY(!oculto(controle("rgTipoContaSantander")));
        if (banco.isEmpty())
            campo("CODIGO_BANCO_FORNECEDOR").Clear();
        else
            campo("CODIGO_BANCO_FORNECEDOR").SetAsString(banco);
        // Queued before the pick because the dialog opens while escolhe is still running. For bank
        // 33 nothing is queued, as no message is expected.
        if (avisa)
            dialogs->answer(mrOk);
        escolhe("Crédito em Conta Corrente");
        QCOMPARE(dialogs->records().size(), avisa ? 1 : 0);
        if (avisa) {
            QCOMPARE(dialogs->last().text,
                     QStringLiteral("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua "
                                    "uma conta no Banco Santander para efetuar o pagamento!!"));
            QCOMPARE(dialogs->last().title, QStringLiteral(".:: Somente Transferência Bancária ::."));
            QCOMPARE(dialogs->last().type, mtInformation);
        }
        // Holds for all three rows: 341 is replaced, an empty bank is filled and 33 stays.
        QCOMPARE(campo("CODIGO_BANCO_FORNECEDOR").AsInteger(), 33);
        QCOMPARE(campo("CODIGO_COMPENSACAO").AsString(), QStringLiteral("000"));
        QVERIFY(!aba()->Credito.Banco->isEnabled());
        QVERIFY(oculto(controle("rgTipoContaSantander")));
        QCOMPARE(legenda(), QStringLiteral("Crédito em Conta Corrente"));
    }

    // A title with an electronic-payment observation: the credit family shows it; any other item
    // warns and is kept.
    void santanderObservacao() {
        // Written to the database before novaLinha, since the title is loaded when the screen is
        // opened.
        tdb->exec("UPDATE kerva_fin.titulo_pagar SET observacao_pagfor = 'PAGAR SO POR TED' "
                  "WHERE sequencial_titulo_pagar = 16");
        novaLinha(33, 16);
        escolhe("Ordem de Pagamento/Recibo");
        // The payment order belongs to the items that can carry the observation, so it shows the
        // panel and raises no message.
        QVERIFY(dialogs->records().isEmpty());
        QVERIFY(!oculto(controle("pnlObservacao")));
        QCOMPARE(controle<QLabel>("lblObservacaoSantander")->text(), QStringLiteral("PAGAR SO POR TED"));
        dialogs->answer(mrOk);
        escolhe("Tributo - DARF Normal");
        QCOMPARE(dialogs->last().text,
                 QStringLiteral("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade "
                                "selecionada não permite o envio.\r\nPor Favor verificar."));
        QCOMPARE(dialogs->last().type, mtWarning);
        // The message only warns: after it is answered the row holds code "16" and the tab is
        // arranged for the tax, as for a pick without an observation.
        QCOMPARE(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("16"));
        QCOMPARE(legenda(),
                 QStringLiteral("Tributos e Impostos SEM código de barras - Tributo - DARF Normal"));
        QVERIFY(oculto(controle("pnlObservacao")));
        dialogs->answer(mrOk);
        escolhe("Ordem de Crédito por Teleprocessamento - OCT");
        // The OCT item opens the same credit sheet as the payment order above, yet the panel is
        // hidden, so its visibility follows the item and not the sheet.
        QVERIFY(oculto(controle("pnlObservacao")));
        // The database serves the whole run, so the observation is set back to null for tests that
        // open title 16 later.
        tdb->exec(
            "UPDATE kerva_fin.titulo_pagar SET observacao_pagfor = NULL WHERE sequencial_titulo_pagar = 16");
    }
};

// Supplies a main function that creates the QApplication the widgets need and runs the private
// slots. The moc file is included below because the Q_OBJECT class is declared in a .cpp and not
// in a header.
QTEST_MAIN(tst_modalidade_listas_fixas)
#include "tst_modalidade_listas_fixas.moc"
