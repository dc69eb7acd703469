// The Bradesco (file layout), HSBC, Unibanco and Citibank tabs of the payment modality screen.
//
// Each selector is a fixed list on DESCRICAO_MODALIDADE whose item position gives the code
// written to MODALIDADE_PAGAMENTO. Choosing an item (SeletorAlterado: DBComboBox1Change,
// DBComboBox2Change, dbFormaLancamentoUnbChange, dbFormaLancamentoCtbChange) writes the code and
// the item's defaults and arranges the tab's sheets; showing a stored row arranges them from the
// stored code (MostraFormaGravada for Bradesco and HSBC, MostraFormaLancamento for all four).
// The Bradesco and HSBC selectors change only by picking an item: they take no keys.

#include "framework/dbcontrols/CodeEdit.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/widgets/Guard.h"
#include "host/Funcoes.h"
#include "modality/ModalidadeAbas.h"
#include "modality/ModalidadeAbasFixas.h"
#include "modality/ModalidadeControles.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <QToolButton>

using namespace kerva::modalidade;
using F = TFamiliaForma;

namespace {

// Beneficiary bank, agency and account of a sheet that is not the tab's credit sheet.
struct ContaFavorecido {
    // All three stay null until contaFavorecido fills them. The agency and account edits are not
    // kept here, because this file reaches their contents through the data fields and not through
    // the widgets.
    TDBEdit* Banco = nullptr;
    QToolButton* PesquisaBanco = nullptr;
    TDBText* NomeBanco = nullptr;
};

// Takes two rows of the grid, linha and linha + 1, and columns 0 to 3, so the caller's next
// control goes on linha + 2. The suffix keeps object names apart when the tab has more than one
// such block ("Doc" and "DDA"). Both blocks are bound to the same fields of the row, so a bank
// typed on one sheet is also the bank of the other.
ContaFavorecido contaFavorecido(TAbaBanco& aba, QWidget* folha, QGridLayout* g, int linha,
                                const QString& sufixo) {
    TDataSource* ds = aba.Form.FonteModalidade();
    ContaFavorecido c;
    g->addWidget(Rotulo(folha, QObject::tr("Banco")), linha, 0);
    TDBCodeEdit* codigo = CodigoComPesquisa(
        folha, ds, QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("dbeCodBancoForn") + sufixo,
        QStringLiteral("psqBanco") + sufixo, QStringLiteral("dbtCodBancoForn") + sufixo,
        QStringLiteral("BANCO_CREDITO"), SqlPesquisaBanco(), 2, QString(), {});
    c.Banco = codigo->Edit();
    c.Banco->setMaximumWidth(70);
    c.PesquisaBanco = codigo->Button();
    // The cast is not checked at run time. It holds as long as CodigoComPesquisa builds the
    // description as a TDBText; if that helper changes its widget type, this line must change with
    // it.
    c.NomeBanco = static_cast<TDBText*>(codigo->Description());
    auto* banco = new QHBoxLayout;
    banco->addWidget(c.Banco);
    banco->addWidget(c.PesquisaBanco);
    banco->addWidget(c.NomeBanco, 1);
    g->addLayout(banco, linha, 1, 1, 3);
    g->addWidget(Rotulo(folha, QObject::tr("Agência")), linha + 1, 0);
    auto* conta = new QHBoxLayout;
    conta->addWidget(Edicao(folha, ds, QStringLiteral("dbeAgencia") + sufixo,
                            QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")));
    conta->addWidget(Rotulo(folha, QStringLiteral("-")));
    auto* da = Edicao(folha, ds, QStringLiteral("dbeDigitoAgencia") + sufixo,
                      QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"));
    da->setMaximumWidth(40);
    conta->addWidget(da);
    conta->addSpacing(12);
    conta->addWidget(Rotulo(folha, QObject::tr("Conta")));
    conta->addWidget(
        Edicao(folha, ds, QStringLiteral("dbeConta") + sufixo, QStringLiteral("CONTA_CORRENTE_FORNECEDOR")));
    conta->addWidget(Rotulo(folha, QStringLiteral("-")));
    auto* dc = Edicao(folha, ds, QStringLiteral("dbeDigitoConta") + sufixo,
                      QStringLiteral("DIGITO_CONTA_FORNECEDOR"));
    dc->setMaximumWidth(40);
    conta->addWidget(dc);
    conta->addStretch();
    g->addLayout(conta, linha + 1, 1, 1, 3);
    TDBEdit* edicao = c.Banco;
    // Choosing a bank through the lookup runs the same form routine as leaving a beneficiary bank
    // edit. The edit is captured as a copied pointer because c ends with this function, while the
    // tab is captured by reference and must outlive the control.
    codigo->OnCheck = [&aba, edicao](TDBCodeEdit&, const TCodeRow&) {
        aba.Form.SaidaBancoFavorecido(aba, edicao);
    };
    return c;
}

TDBEdit* horaConsultaSaldo(QWidget* folha, TDataSource* ds, const QString& nome) {
    TDBEdit* hora = Edicao(folha, ds, nome, QStringLiteral("HORA_CONSULTA_SALDO"));
    // In a Qt mask each 9 demands a digit, so the text takes the shape of two digits, a colon and
    // two digits. The part after the semicolon makes the underscore the sign for a place still
    // blank.
    hora->setInputMask(QStringLiteral("99:99;_"));
    hora->setMaximumWidth(60);
    return hora;
}

// ---------------------------------------------------------------- Bradesco, file layout

class TAbaBradesco : public TAbaBanco {
public:
    // The order of construction matters. The credit sheet must exist before its grid takes the
    // extra groups, the document kinds must exist before the DDA sheet copies them, and the exit
    // handlers are attached once the groups they focus have been built. 237 is also the value the
    // beneficiary bank is compared with on the DDA sheet.
    explicit TAbaBradesco(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 237, false, QStringLiteral("TabBradesco"), QObject::tr("Bradesco"),
                    QStringLiteral("BradescoArq")) {
        TDataSource* ds = form.FonteModalidade();
        Folhas->setObjectName(QStringLiteral("PageControl2"));
        PreencheFavorecido = true;
        NomeDefinePessoaFisica = true;
        SaidaBanco = TSaidaBancoFavorecido::IgnoraErros;
        form.DBComboBox1 = CriaSeletorFixo(QStringLiteral("DBComboBox1"));
        EngoleTeclas(form.DBComboBox1);
        // the bank's file takes the beneficiary's name in capitals
        NomeFavorecido->OnExit = [this, saida = NomeFavorecido->OnExit](QObject* sender) {
            // The handler that was on the edit has been captured in saida before being replaced,
            // so this one wraps it and does not discard it. Outside edit state the field is left
            // alone, but the earlier handler still runs.
            if (Form.EmEdicao()) {
                TField& nome = Form.Campo(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"));
                // The comparison avoids a write when nothing would change: "Silva" becomes
                // "SILVA", while "SILVA" is not set again.
                if (!nome.IsNull() && nome.AsString() != nome.AsString().toUpper())
                    nome.SetAsString(nome.AsString().toUpper());
            }
            // Runs after the change to capitals, so the earlier handler finds the row's final
            // text.
            if (saida)
                saida(sender);
        };

        CriaFolhaCredito(QStringLiteral("TabSheet_cc"), QObject::tr("Crédito em Conta Corrente"));
        // The shared credit sheet comes with a clearing group and a purpose group. This tab hides
        // both, since it asks for the purpose on the DOC/TED sheet, through Finalidade1 and
        // Finalidade2.
        Credito.Compensacao->hide();
        Credito.Finalidade->hide();
        // TIPO_CONTA is bound to three groups on this tab. Here and on the DDA sheet its values
        // are "1" and "2", but on the DOC sheet they are two-digit codes, and SaidaFinalidade
        // turns one set into the other.
        TipoConta = Radio(Credito.Folha, ds, QStringLiteral("rgTipoContaCC"), QStringLiteral("TIPO_CONTA"),
                          {QObject::tr("1 - Conta Corrente"), QObject::tr("2 - Poupança")},
                          {QStringLiteral("1"), QStringLiteral("2")}, 2);
        TipoConta->setTitle(QObject::tr("Tipo Conta"));
        Credito.Grade->addWidget(TipoConta, 4, 0, 1, 2);
        TipoDocumento = Radio(
            Credito.Folha, ds, QStringLiteral("rgTipoDocumentoCC"), QStringLiteral("TIPO_DOCUMENTO"),
            {QObject::tr("01- Nota Fiscal / Fatura"), QObject::tr("02 - Fatura"),
             QObject::tr("03 - Nota Fiscal"), QObject::tr("04 - Duplicata"), QObject::tr("05 - Outros")},
            {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
             QStringLiteral("05")},
            3);
        TipoDocumento->setTitle(QObject::tr("Tipo Documento"));
        Credito.Grade->addWidget(TipoDocumento, 5, 0, 1, 4);
        RotuloHoraCC = Rotulo(Credito.Folha, QObject::tr("Hora Consulta Saldo"));
        Credito.Grade->addWidget(RotuloHoraCC, 6, 0);
        HoraCC = horaConsultaSaldo(Credito.Folha, ds, QStringLiteral("dbeHoraConsultaSaldoCC"));
        Credito.Grade->addWidget(HoraCC, 6, 1);

        // One sheet serves the codes "03", "07" and "08". Arruma gives it the caption of the
        // current code and decides whether the balance hour is shown.
        TabSheet_doc =
            NovaFolha(QStringLiteral("TabSheet_doc"), QObject::tr("DOC - Documento de Ordem de Crédito"));
        auto* gd = new QGridLayout(TabSheet_doc);
        Doc = contaFavorecido(*this, TabSheet_doc, gd, 0, QStringLiteral("Doc"));
        RotuloHoraDoc = Rotulo(TabSheet_doc, QObject::tr("Hora Consulta Saldo"));
        gd->addWidget(RotuloHoraDoc, 2, 0);
        HoraDoc = horaConsultaSaldo(TabSheet_doc, ds, QStringLiteral("dbeHoraConsultaSaldoDoc"));
        gd->addWidget(HoraDoc, 2, 1);
        // The letter is stored in CAMPO_LIVRE, the same field that the DDA sheet offers as free
        // text. This is why SaidaHoraDoc checks the content before relying on it.
        TipoDocTed = Radio(TabSheet_doc, ds, QStringLiteral("rgTipoDocTed"), QStringLiteral("CAMPO_LIVRE"),
                           {QObject::tr("C (Outra Titularidade)"), QObject::tr("D (Mesma Titularidade)")},
                           {QStringLiteral("C"), QStringLiteral("D")}, 2);
        TipoDocTed->setTitle(QObject::tr("Tipo DOC/TED"));
        gd->addWidget(TipoDocTed, 3, 0, 1, 4);
        // Finalidade1 and Finalidade2 are bound to the same field, FINALIDADE_DOC, and start
        // without items; ItensRadio fills them near the end of the constructor. CliqueTipoDocTed
        // shows one and hides the other, so a purpose is picked from one list at a time.
        Finalidade1 = Radio(TabSheet_doc, ds, QStringLiteral("rgFinalidadeDoc1"),
                            QStringLiteral("FINALIDADE_DOC"), {}, {}, 3);
        Finalidade1->setTitle(QObject::tr("Finalidade"));
        gd->addWidget(Finalidade1, 4, 0, 1, 4);
        Finalidade2 = Radio(TabSheet_doc, ds, QStringLiteral("rgFinalidadeDoc2"),
                            QStringLiteral("FINALIDADE_DOC"), {}, {}, 2);
        Finalidade2->setTitle(QObject::tr("Finalidade"));
        gd->addWidget(Finalidade2, 5, 0, 1, 4);
        TipoContaDoc = Radio(TabSheet_doc, ds, QStringLiteral("rgTipoContaDoc"), QStringLiteral("TIPO_CONTA"),
                             {}, {}, 3);
        TipoContaDoc->setTitle(QObject::tr("Tipo Conta"));
        gd->addWidget(TipoContaDoc, 6, 0, 1, 4);
        gd->setRowStretch(7, 1);
        gd->setColumnStretch(3, 1);

        CriaFolhaCobranca(QStringLiteral("TabSheet_terceiro"), QObject::tr("Título de Terceiro"),
                          QStringLiteral("ed_Codigo_Barra"));

        TabSheet_ChequeOp = NovaFolha(QStringLiteral("TabSheet_ChequeOp"), QObject::tr("Cheque OP"));
        auto* gc = new QGridLayout(TabSheet_ChequeOp);
        gc->addWidget(Rotulo(TabSheet_ChequeOp, QObject::tr("Instrução")), 0, 0);
        gc->addWidget(
            Edicao(TabSheet_ChequeOp, ds, QStringLiteral("dbeInstrucao"), QStringLiteral("INSTRUCAO")), 0, 1,
            1, 3);
        // These edits share the agency fields with the other sheets of the tab, so an agency typed
        // for a credit is still there when the code changes to "02". No bank or account edit is
        // placed on this sheet.
        gc->addWidget(Rotulo(TabSheet_ChequeOp, QObject::tr("Agência")), 1, 0);
        gc->addWidget(Edicao(TabSheet_ChequeOp, ds, QStringLiteral("dbeAgenciaChequeOp"),
                             QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")),
                      1, 1);
        auto* dig = Edicao(TabSheet_ChequeOp, ds, QStringLiteral("dbeDigitoAgenciaChequeOp"),
                           QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"));
        dig->setMaximumWidth(40);
        gc->addWidget(dig, 1, 2);
        gc->addWidget(Rotulo(TabSheet_ChequeOp, QObject::tr("Hora Consulta Saldo")), 2, 0);
        gc->addWidget(
            horaConsultaSaldo(TabSheet_ChequeOp, ds, QStringLiteral("dbeHoraConsultaSaldoChequeOp")), 2, 1);
        gc->setRowStretch(3, 1);
        gc->setColumnStretch(3, 1);

        TabDDA = NovaFolha(QStringLiteral("TabDDA"), QObject::tr("Rastreamento de Títulos (DDA)"));
        auto* gdda = new QGridLayout(TabDDA);
        Dda = contaFavorecido(*this, TabDDA, gdda, 0, QStringLiteral("DDA"));
        TDBEdit* bancoDda = Dda.Banco;
        // The form's exit routine goes first, so the panel is decided on whatever bank that
        // routine leaves in the row. Bank 1 shows the boleto panel; bank 237 or an empty field
        // hides it. The panel is created further down, which works because the lambda reads the
        // member when the edit is left, not when the handler is set.
        bancoDda->OnExit = [this, bancoDda](QObject*) {
            Form.SaidaBancoFavorecido(*this, bancoDda);
            const TField& b = Form.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
            PainelBoletoDda->setVisible(!b.IsNull() && b.AsInteger() != 237);
        };
        tiposDda = Radio(TabDDA, ds, QStringLiteral("rgTipoContaDDA"), QStringLiteral("TIPO_CONTA"),
                         {QObject::tr("1 - Conta Corrente"), QObject::tr("2 - Poupança")},
                         {QStringLiteral("1"), QStringLiteral("2")}, 2);
        tiposDda->setTitle(QObject::tr("Tipo Conta"));
        gdda->addWidget(tiposDda, 2, 0, 1, 2);
        // Takes the captions and values from the credit sheet's group, so both sheets offer the
        // same document kinds and a change to that list reaches both. TipoDocumento must therefore
        // be built before this line.
        docDda = Radio(TabDDA, ds, QStringLiteral("rgTipoDocumentoDDA"), QStringLiteral("TIPO_DOCUMENTO"),
                       TipoDocumento->Items(), TipoDocumento->Values(), 3);
        docDda->setTitle(QObject::tr("Tipo Documento"));
        gdda->addWidget(docDda, 3, 0, 1, 4);
        gdda->addWidget(Rotulo(TabDDA, QObject::tr("Código Rastreamento")), 4, 0);
        gdda->addWidget(Edicao(TabDDA, ds, QStringLiteral("dbeCodigoRastreamento"),
                               QStringLiteral("CODIGO_RASTREAMENTO")),
                        4, 1, 1, 3);
        PainelBoletoDda = Painel(TabDDA, QStringLiteral("pnlBoletoDDA"));
        auto* pb = new QGridLayout(PainelBoletoDda);
        pb->setContentsMargins(0, 0, 0, 0);
        const std::pair<const char*, const char*> campos[] = {
            {"MOEDA", "Moeda"},
            {"CAMPO_LIVRE", "Campo Livre"},
            {"DIGITO_CODIGO_BARRA", "Dígito Cód. Barra"},
            {"RECONHECIMENTO_DIVIDA", "Reconhecimento Dívida"},
            {"CODIGO_MOTIVO_ALEGACAO", "Motivo Alegação"}};
        int l = 0;
        // Each pair becomes a label and an edit on one row, and the field name also forms the
        // object name: "MOEDA" gives dbeMOEDADDA on row 0. The counter rises in the second
        // addWidget, after the label has used it, so both land on the same row.
        for (const auto& [campo, legenda] : campos) {
            pb->addWidget(Rotulo(PainelBoletoDda, QObject::tr(legenda)), l, 0);
            pb->addWidget(Edicao(PainelBoletoDda, ds,
                                 QStringLiteral("dbe%1DDA").arg(QString::fromLatin1(campo)),
                                 QString::fromLatin1(campo)),
                          l++, 1);
        }
        gdda->addWidget(PainelBoletoDda, 5, 0, 1, 4);
        gdda->setRowStretch(6, 1);
        gdda->setColumnStretch(3, 1);

        // These keys have no leading zero, unlike the account kinds below. "1" has to stay in this
        // list and in Finalidade2's, because SaidaTipoDocTed writes it as the default whichever of
        // the two is showing.
        ItensRadio(Finalidade1, {{"1", "Crédito em Conta Corrente"},
                                 {"2", "Pagamento de Aluguel/Condomínios"},
                                 {"3", "Pagamento de Duplicatas/Títulos"},
                                 {"4", "Pagamento de Dividendos"},
                                 {"5", "Pagamento de Mensalidades Escolares"},
                                 {"6", "Pagamento de Salários"},
                                 {"7", "Pagamento de Fornec/Honor."},
                                 {"8", "Operações de Câmbio/Fundos/Bolsa Valores"},
                                 {"9", "Repasse Arrec./Pagto Tributos"},
                                 {"10", "Transferência Internac. em Reais"},
                                 {"11", "DOC/TED para Poupança"},
                                 {"12", "DOC/TED para Depósito Judicial"},
                                 {"13", "Pensão Alimentícia"},
                                 {"14", "Restituição de Imposto de Renda"},
                                 {"99", "Outros"}});
        ItensRadio(Finalidade2, {{"1", "Crédito em Conta Corrente"}, {"12", "DOC para Depósito Judicial"}});
        // The values are compared as text, so "01" here is not the "1" of the credit sheet. "01"
        // must remain an item, since SaidaFinalidade writes it as the default.
        ItensRadio(TipoContaDoc, {{"01", "Conta Corrente Individual"},
                                  {"02", "Conta Poupança Individual"},
                                  {"03", "Cota Depósito judicial/Dep. consignação Individual"},
                                  {"11", "Conta Corrente Conjunta"},
                                  {"12", "Conta Poupança Conjunta"},
                                  {"13", "Conta depósito judicial/Dep. consignação conjunta"}});

        // The exits lead the user down the DOC sheet: the hour passes focus to the DOC/TED kind,
        // the kind to the purpose if that was empty, and the purpose to the account kind if that
        // had to be corrected. The change handler is apart from this chain and swaps the purpose
        // lists at once.
        TipoDocTed->OnChange = [this](QObject*) { CliqueTipoDocTed(); };
        TipoDocTed->OnExit = [this](QObject*) { SaidaTipoDocTed(); };
        Finalidade1->OnExit = [this](QObject*) { SaidaFinalidade(); };
        HoraDoc->OnExit = [this](QObject*) { SaidaHoraDoc(); };
        tiposDda->OnExit = [this](QObject*) { SaidaTipoContaDda(); };
    }

    TDBRadioGroup* TipoConta = nullptr;
    TDBRadioGroup* TipoDocumento = nullptr;
    TDBEdit* HoraCC = nullptr;
    QLabel* RotuloHoraCC = nullptr;
    QWidget* TabSheet_doc = nullptr;
    ContaFavorecido Doc;
    TDBEdit* HoraDoc = nullptr;
    QLabel* RotuloHoraDoc = nullptr;
    TDBRadioGroup* TipoDocTed = nullptr;
    TDBRadioGroup* Finalidade1 = nullptr;
    TDBRadioGroup* Finalidade2 = nullptr;
    TDBRadioGroup* TipoContaDoc = nullptr;
    QWidget* TabSheet_ChequeOp = nullptr;
    QWidget* TabDDA = nullptr;
    ContaFavorecido Dda;
    QFrame* PainelBoletoDda = nullptr;
    TDBRadioGroup* tiposDda = nullptr;
    TDBRadioGroup* docDda = nullptr;

    // the sheet of a code, its caption and what it locks; `escolhido`: the item was picked now
    // (its defaults are written), `gravado`: a stored row is being shown (only the insert default
    // of "01" is written again, the boleto bank's exit runs)
    void Arruma(bool escolhido, bool gravado) {
        // The code is read back from the row, so whoever picks an item must write it before coming
        // here. A code that no branch below names, an empty one included, leaves the sheets, the
        // captions and the lock on Valor as they were.
        const QString c = Form.ModalidadePagamento();
        const bool edicao = Form.EmEdicao();
        const bool inserindo = Form.Inserindo();
        // An empty caption keeps the tab's present text. The sheets that serve several codes need
        // theirs at each call, otherwise the credit sheet would still say "Real Time" after a
        // change from "05" to "01".
        auto folha = [this](QWidget* f, const QString& legenda = QString()) {
            MostraSomenteFolha(f);
            if (!legenda.isEmpty())
                Folhas->setTabText(Folhas->indexOf(f), legenda);
        };
        auto hora = [](QLabel* rotulo, TDBEdit* edicao, bool visivel) {
            rotulo->setVisible(visivel);
            edicao->setVisible(visivel);
        };
        // Common part of "03", "07" and "08". CliqueTipoDocTed is called by hand because the
        // selected letter may be unchanged, in which case no change event would come to choose the
        // purpose list.
        auto doc = [&](const QString& legenda, bool comHora) {
            folha(TabSheet_doc, legenda);
            TipoDocTed->setEnabled(true);
            CliqueTipoDocTed();
            Finalidade1->setEnabled(true);
            Finalidade2->setEnabled(true);
            hora(RotuloHoraDoc, HoraDoc, comHora);
        };
        if (c == QLatin1String("01")) {
            folha(Credito.Folha, QObject::tr("Crédito em Conta Corrente"));
            Valor->setReadOnly(false);
            // INSTRUCAO is edited on the cheque sheet, so a text left from code "02" is removed
            // when the user moves to an account credit. Showing a stored "01" does not clear it.
            if (escolhido && edicao)
                Form.Campo(QStringLiteral("INSTRUCAO")).Clear();
            // "01" and "05" share the credit sheet with opposite parts visible: "01" shows the
            // document kind and hides the hour, "05" does the reverse. Both branches set both
            // parts, so the result does not depend on which code came before.
            TipoDocumento->setVisible(true);
            hora(RotuloHoraCC, HoraCC, false);
            // The default goes in while inserting, on a pick or on the first showing. A plain
            // redraw, with both flags false, skips it; otherwise it would replace a document kind
            // the user had chosen in the meantime.
            if ((escolhido || gravado) && inserindo)
                Form.Campo(QStringLiteral("TIPO_DOCUMENTO")).SetAsString(QStringLiteral("05"));
        } else if (c == QLatin1String("02")) {
            folha(TabSheet_ChequeOp);
            Valor->setReadOnly(true);
        } else if (c == QLatin1String("03")) {
            Valor->setReadOnly(false);
            doc(QObject::tr("DOC - Documento de Ordem de Crédito"), false);
        } else if (c == QLatin1String("05")) {
            folha(Credito.Folha, QObject::tr("Crédito em Conta Corrente Real Time"));
            Valor->setReadOnly(false);
            TipoDocumento->setVisible(false);
            hora(RotuloHoraCC, HoraCC, true);
        } else if (c == QLatin1String("07")) {
            Valor->setReadOnly(true);
            // Written before doc() runs, because doc() looks at the selected letter to choose the
            // purpose list. With "C" the long list of Finalidade1 is the one to show.
            if (escolhido && inserindo)
                Form.Campo(QStringLiteral("CAMPO_LIVRE")).SetAsString(QStringLiteral("C"));
            doc(QObject::tr("TED CIP"), true);
        } else if (c == QLatin1String("08")) {
            Valor->setReadOnly(false);
            doc(QObject::tr("TED STR"), true);
        } else if (c == QLatin1String("31")) {
            folha(Cobranca.Folha);
            Valor->setReadOnly(true);
            // The boleto bank's exit is run in place of the user leaving the edit, and just when
            // the row has a bank code above zero. A plain redraw skips it, so redrawing the tab
            // does not repeat the routine.
            if ((escolhido || gravado) &&
                Form.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).AsInteger() > 0)
                Form.SaidaBancoBoleto(*this);
        } else if (c == QLatin1String("30")) {
            folha(TabDDA, QObject::tr("Rastreamento de Titulos (DDA)"));
            // Same test as in the exit of the DDA bank edit. It is needed here too, because
            // showing a row or picking the code does not leave that edit, and the panel would keep
            // the state of the previous row.
            const TField& b = Form.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
            PainelBoletoDda->setVisible(!b.IsNull() && b.AsInteger() != 237);
        }
    }

    // The code is written first because Arruma reads it from the row. Arruma(true, false) then
    // stores the defaults, and the form's redraw comes last, when the row already has them. With
    // both flags false, as in MostraFormaLancamento, Arruma writes no default, so the defaults are
    // not applied twice.
    void SeletorAlterado() override {
        EscreveForma(Seletor->currentIndex());
        Arruma(true, false);
        Form.MostraFormaLancamento();
    }
    void MostraFormaGravada() override { Arruma(false, true); }
    void MostraFormaLancamento() override { Arruma(false, false); }

    // "Tipo DOC/TED": "D" (same holder) has a purpose list of its own
    void CliqueTipoDocTed() {
        // Position 1 is "D". Every other state, no selection included, counts as another holder
        // and shows the long list.
        const bool mesma = TipoDocTed->ItemIndex() == 1;
        Finalidade1->setVisible(!mesma);
        Finalidade2->setVisible(mesma);
    }
    void SaidaTipoDocTed() {
        if (!Form.EmEdicao())
            return;
        // A purpose already in the row is kept and focus is not redirected. When the field is
        // empty, "1" is written, which both lists contain, and focus goes to the list so the user
        // can change it.
        if (Form.Campo(QStringLiteral("FINALIDADE_DOC")).IsNull()) {
            Form.Campo(QStringLiteral("FINALIDADE_DOC")).SetAsString(QStringLiteral("1"));
            // isHidden tells whether the group itself was hidden by CliqueTipoDocTed. isVisible
            // would also be false when a parent is not on screen, and would then lead to the wrong
            // group.
            FocaGrupo(!Finalidade2->isHidden() ? Finalidade2 : Finalidade1);
        }
    }
    // the credit sheet's account kinds ("1", "2") are no DOC account kinds
    void SaidaFinalidade() {
        if (!Form.EmEdicao())
            return;
        TField& tipo = Form.Campo(QStringLiteral("TIPO_CONTA"));
        const QString t = tipo.AsString().trimmed();
        // An empty kind, "1" or "2" becomes "01" and the user is taken to the group to confirm it.
        // A kind such as "12" fits the DOC list, so it stays and focus follows its normal course.
        // The trim lets a value padded with spaces match too.
        if (tipo.IsNull() || t == QLatin1String("1") || t == QLatin1String("2")) {
            tipo.SetAsString(QStringLiteral("01"));
            FocaGrupo(TipoContaDoc);
        }
    }
    void SaidaHoraDoc() {
        if (!Form.EmEdicao())
            return;
        TField& tipo = Form.Campo(QStringLiteral("CAMPO_LIVRE"));
        const QString t = tipo.AsString();
        // Text left in this field by the DDA sheet's free edit is no DOC/TED kind, so anything but
        // "C" or "D", an empty field included, becomes "C". An existing "D" is kept. Focus moves
        // to the group in either case.
        if (tipo.IsNull() || (t != QLatin1String("C") && t != QLatin1String("D")))
            tipo.SetAsString(QStringLiteral("C"));
        FocaGrupo(TipoDocTed);
    }
    void SaidaTipoContaDda() {
        if (!Form.EmEdicao() || docDda->isHidden())
            return;
        // Fills the document kind just when it is empty. An insert that passed through code "01"
        // already has "05" there, and that value is kept.
        if (Form.Campo(QStringLiteral("TIPO_DOCUMENTO")).IsNull()) {
            Form.Campo(QStringLiteral("TIPO_DOCUMENTO")).SetAsString(QStringLiteral("01"));
            FocaGrupo(docDda);
        }
    }

    // The order of the entries is part of the data: position 3 writes "05" and position 7 writes
    // "30", so an entry moved without its code would store another payment form. The last member
    // repeats the object name given to the sheet in the constructor. Codes have meaning within one
    // bank: "30" is DDA here, but a boleto at HSBC and Unibanco.
    QList<TFormaLancamento> FormasLancamento() const override {
        return {
            {QStringLiteral("Crédito Conta Corrente"), QStringLiteral("01"), F::Credito,
             QStringLiteral("TabSheet_cc")},
            {QStringLiteral("Cheque OP - Ordem Pagamento"), QStringLiteral("02"), F::Outra,
             QStringLiteral("TabSheet_ChequeOp")},
            {QStringLiteral("DOC - Documento Ordem de Crédito"), QStringLiteral("03"), F::Credito,
             QStringLiteral("TabSheet_doc")},
            {QStringLiteral("Crédito Conta Corrente Real Time"), QStringLiteral("05"), F::Credito,
             QStringLiteral("TabSheet_cc")},
            {QStringLiteral("TED CIP"), QStringLiteral("07"), F::Credito, QStringLiteral("TabSheet_doc")},
            {QStringLiteral("TED STR"), QStringLiteral("08"), F::Credito, QStringLiteral("TabSheet_doc")},
            {QStringLiteral("Título de Terceiro (Boleto Bancário)"), QStringLiteral("31"), F::Cobranca,
             QStringLiteral("TabSheet_terceiro")},
            {QStringLiteral("Rastreamento de Titulo (DDA)"), QStringLiteral("30"), F::Outra,
             QStringLiteral("TabDDA")},
        };
    }
    // "30" is left out because on this tab it is the DDA tracking form, whose sheet asks for a
    // tracking code.
    bool ValidaCodBarCobranca(const QString& codigo) const override { return codigo == QLatin1String("31"); }
};

// ---------------------------------------------------------------- HSBC

class TAbaHSBC : public TAbaBanco {
public:
    // Unlike Bradesco, the credit sheet here keeps its clearing and purpose groups, and one credit
    // sheet serves six codes. What differs between those codes is which edits are locked and
    // whether the INSS panel shows, and Arruma decides that from a table.
    explicit TAbaHSBC(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 399, false, QStringLiteral("TabHSBC"), QObject::tr("HSBC"),
                    QStringLiteral("HSBC")) {
        TDataSource* ds = form.FonteModalidade();
        Folhas->setObjectName(QStringLiteral("PageControl3"));
        PreencheFavorecido = true;
        NomeDefinePessoaFisica = true;
        SaidaBanco = TSaidaBancoFavorecido::IgnoraSeVazio;
        form.DBComboBox2 = CriaSeletorFixo(QStringLiteral("DBComboBox2"));
        EngoleTeclas(form.DBComboBox2);
        CriaFolhaCredito(QStringLiteral("TabSheet1"), QObject::tr("Crédito em Conta Corrente"));
        ItensRadio(Credito.Compensacao, {{"700", "DOC"}, {"018", "TED"}});
        // "95" and "20" must stay in this list: Arruma writes "95" for code "34", and
        // FinalidadePadrao writes "20" when no purpose was given.
        ItensRadio(Credito.Finalidade, {{"10", "Pagamento de Dividendos"},
                                        {"20", "Pagamento de Fornecedores"},
                                        {"22", "Paramento de Tributos de Impostos"},
                                        {"34", "Pagamento de Empréstimos"},
                                        {"36", "Pagamento de Comissões"},
                                        {"40", "Pagamento de Lojistas "},
                                        {"60", "Pagamento Despesas Viajante em Trânsito"},
                                        {"61", "Pag. Adiantamento/Acerto despesa de Viagens"},
                                        {"62", "Reembolso de Despesas"},
                                        {"70", "Reembolso Autorizado"},
                                        {"90", "Pagamento de Benefícios (Complementação Aposentaria/Pensão)"},
                                        {"91", "Pagamento Assistência Médica/Odontológica"},
                                        {"92", "Pagamento PIS/PASEP"},
                                        {"95", "Pagamento da Guia da Previdência Social"},
                                        {"30", "Pagamento Salário"},
                                        {"31", "Pagamento Adiantamento Salário"},
                                        {"32", "Pagamento Décimo Terceiro"},
                                        {"33", "Pagamento de Férias"},
                                        {"39", "Pagamento Aposentadoria/Outras"}});
        // Nineteen purposes in one column would make the sheet very tall.
        Credito.Finalidade->SetColumns(2);
        TipoConta = Radio(Credito.Folha, ds, QStringLiteral("rgTipoContaHSBC"), QStringLiteral("TIPO_CONTA"),
                          {QObject::tr("1 - Conta Corrente"), QObject::tr("2 - Poupança")},
                          {QStringLiteral("1"), QStringLiteral("2")}, 2);
        TipoConta->setTitle(QObject::tr("Tipo Conta"));
        Credito.Grade->addWidget(TipoConta, 4, 0, 1, 2);
        // the social-security payment code, its lookup and description
        CodigoInss = Painel(Credito.Folha, QStringLiteral("pnlCodigoInssHSBC"));
        auto* inss = new QHBoxLayout(CodigoInss);
        inss->setContentsMargins(0, 0, 0, 0);
        inss->addWidget(Rotulo(CodigoInss, QObject::tr("Código Pagamento INSS")));
        // The query searches by description, through :WordSearch. The last argument is the routine
        // that turns the code into its description and identifier, so the edit and its lookup lead
        // to the same SaidaCodigoInss.
        TDBCodeEdit* codigo = CodigoComPesquisa(
            CodigoInss, ds, QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"), QStringLiteral("dbeCodigoInssHSBC"),
            QStringLiteral("psqCodigoInssHSBC"), QStringLiteral("lblCodigoInssHSBC"),
            QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"),
            QStringLiteral("SELECT codigo \"Código\", substr(descricao, 1, 250) \"Descrição\""
                           " FROM KERVA_RH.PARAMETRO_PAGAMENTO_INSS WHERE descricao Like :WordSearch"),
            1, QString(), [this] { SaidaCodigoInss(); });
        codigo->Edit()->setMaximumWidth(80);
        codigo->AddTo(inss);
        Credito.Grade->addWidget(CodigoInss, 5, 0, 1, 4);
        // a purpose is wanted once the beneficiary's document or account kind is given
        CnpjCpf->OnExit = [this](QObject*) { FinalidadePadrao(); };
        TipoConta->OnExit = [this](QObject*) { FinalidadePadrao(); };
        CriaFolhaCobranca(QStringLiteral("TabSheet2"),
                          QObject::tr("Liquidação de Títulos em Carteira de Cobrança"),
                          QStringLiteral("edtCodBarHSBC"));
    }

    TDBRadioGroup* TipoConta = nullptr;
    QFrame* CodigoInss = nullptr;

    // `escolhido`: the item was picked now and its defaults are written; otherwise the stored
    // code is shown (`gravado`: on showing the screen, when the boleto bank's exit runs too)
    void Arruma(bool escolhido, bool gravado) {
        const QString c = Form.ModalidadePagamento();
        // Guards the direct field writes of this method. Showing a stored row, or picking an item
        // while the row is not in edit state, changes what the tab displays and locks, but puts no
        // default in the row.
        const bool escreve = escolhido && Form.EmEdicao();
        // One row per code that uses the credit sheet. banco399 fills an empty beneficiary bank
        // with 399; agencia and conta tell whether those edits accept typing.
        struct Credito_ {
            const char* codigo;
            const char* legenda;
            bool banco399;
            bool agencia;
            bool conta;
        };
        // For example, "02" lets the agency be typed and locks the account, "05" does the
        // opposite, and "07" locks both. "03" is the one entry that leaves an empty bank empty. A
        // new credit code needs a row here as well as an entry in FormasLancamento, or picking it
        // would not change the sheet.
        static const Credito_ creditos[] = {
            {"01", "Crédito em Conta Corrente", true, true, true},
            {"02", "Crédito Administrativo", true, true, false},
            {"03", "DOC - Documento de Ordem de Crédito", false, true, true},
            {"05", "Crédito em Conta Poupança", true, false, true},
            {"07", "Emissão de Cheque Salário", true, false, false},
            {"34", "Arrecadação de Tributos Federeais", true, false, false},
        };
        // For these three codes the INSS code in the row is left as it is. Changing from "34" to
        // "01" clears the code and its identifier together, so no identifier remains without its
        // code. The test for an empty code is needed because the list has a blank entry with an
        // empty code.
        const bool inss = c == QLatin1String("34") || c == QLatin1String("30") || c == QLatin1String("31");
        if (!c.isEmpty() && Forma(c) && !inss) {
            if (escreve) {
                Form.Campo(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).Clear();
                Form.Campo(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).Clear();
            }
            CodigoInss->setVisible(false);
        }
        for (const Credito_& k : creditos) {
            if (c != QLatin1String(k.codigo))
                continue;
            MostraSomenteFolha(Credito.Folha);
            Folhas->setTabText(Folhas->indexOf(Credito.Folha), QObject::tr(k.legenda));
            // "01" proposes a current account on insert alone, so editing an old row keeps its
            // kind. "05" is by definition a savings credit and sets "2" on every pick, and "34"
            // likewise sets its purpose to "95".
            if (escreve) {
                if (c == QLatin1String("01") && Form.Inserindo())
                    Form.Campo(QStringLiteral("TIPO_CONTA")).SetAsString(QStringLiteral("1"));
                else if (c == QLatin1String("05"))
                    Form.Campo(QStringLiteral("TIPO_CONTA")).SetAsString(QStringLiteral("2"));
                else if (c == QLatin1String("34"))
                    Form.Campo(QStringLiteral("FINALIDADE_DOC")).SetAsString(QStringLiteral("95"));
                TField& banco = Form.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
                // A bank that the user already gave is respected. Setting the field from code does
                // not count as leaving the edit, so the form's exit routine is called by hand
                // after the bank is filled in.
                if (k.banco399 && banco.IsNull()) {
                    banco.SetAsInteger(399);
                    Form.SaidaBancoFavorecido(*this, Credito.Banco);
                }
            }
            // The locks are set in both directions for every credit code. Going from "07" to "01"
            // therefore opens the four edits again, with no separate reset.
            EdicaoSomenteLeitura(Credito.Agencia, !k.agencia);
            EdicaoSomenteLeitura(Credito.DigitoAgencia, !k.agencia);
            EdicaoSomenteLeitura(Credito.Conta, !k.conta);
            EdicaoSomenteLeitura(Credito.DigitoConta, !k.conta);
            // For "34" the purpose is fixed at "95" by the pick, so the group is both read-only
            // and disabled. The INSS panel appears for this code alone.
            Credito.Finalidade->SetReadOnly(c == QLatin1String("34"));
            Credito.Finalidade->setEnabled(c != QLatin1String("34"));
            CodigoInss->setVisible(c == QLatin1String("34"));
            return;
        }
        // Reached when the table had no match. The blank item and unknown codes stop here and keep
        // the sheet that was showing.
        if (c != QLatin1String("30") && c != QLatin1String("31"))
            return;
        MostraSomenteFolha(Cobranca.Folha);
        Folhas->setTabText(
            Folhas->indexOf(Cobranca.Folha),
            c == QLatin1String("30") ? QObject::tr("Liquidação de Títulos em Carteira de Cobrança no HSBC")
            : m_escolhido ? QObject::tr("Liquidação de Títulos em Carteira de Cobrança em outros Bancos")
                          : QObject::tr("Liquidação de Títulos em Carteira em outros Bancos"));
        TField& banco = Form.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
        if (escreve) {
            // Both values are written on any pick of a boleto code, replacing what the credit
            // sheet left. The purpose "1" is not an item of the credit sheet's list.
            Form.Campo(QStringLiteral("TIPO_CONTA")).SetAsString(QStringLiteral("1"));
            Form.Campo(QStringLiteral("FINALIDADE_DOC")).SetAsString(QStringLiteral("1"));
            // "30" is a title held at HSBC, so an empty bank becomes 399, while another bank
            // already given is kept. "31" is a title of another bank, so a leftover 399 is
            // removed. Going from "30" to "31" with 399 in the row thus ends with an empty bank
            // for the user to fill.
            if (c == QLatin1String("30") && banco.IsNull()) {
                banco.SetAsInteger(399);
                Form.SaidaBancoBoleto(*this);
            } else if (c == QLatin1String("31") && !banco.IsNull() && banco.AsInteger() == 399) {
                banco.Clear();
            }
        } else if (gravado && banco.AsInteger() > 0) {
            Form.SaidaBancoBoleto(*this);
        }
    }

    // an item was picked since the screen was shown (the caption of "31" tells it)
    bool m_escolhido = false;

    void SeletorAlterado() override {
        // Set before Arruma, which uses it for the caption of "31". A member is needed, not just
        // the escolhido argument, because the later redraw calls Arruma with false and would
        // otherwise put the other caption back.
        m_escolhido = true;
        EscreveForma(Seletor->currentIndex());
        Arruma(true, false);
        Form.MostraFormaLancamento();
    }
    void MostraFormaGravada() override {
        m_escolhido = false;
        Arruma(false, true);
    }
    void MostraFormaLancamento() override { Arruma(false, false); }

    // Called on leaving the document edit or the account kind. It writes "20", supplier payment,
    // just when the purpose is empty, so the "95" of code "34" or a choice of the user is not
    // replaced.
    void FinalidadePadrao() {
        if (Form.EmEdicao() && Form.Campo(QStringLiteral("FINALIDADE_DOC")).IsNull())
            Form.Campo(QStringLiteral("FINALIDADE_DOC")).SetAsString(QStringLiteral("20"));
    }
    // the code's description and identifier; a code that is not found changes nothing
    void SaidaCodigoInss() {
        if (!Form.EmEdicao())
            return;
        const TField& codigo = Form.Campo(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"));
        // An empty code, spaces alone or "0" means that no INSS code was given. The method stops
        // before any lookup, and the description and identifier stay as they are.
        if (codigo.IsNull() || codigo.AsString().trimmed().isEmpty() || codigo.AsString().trimmed() == "0")
            return;
        // Both lookups finish before the first write, so an error in either one leaves description
        // and identifier as they were. A lookup that throws is treated like a code that is not
        // found: the user gets no message and can go on.
        try {
            const QVariant descricao =
                BuscaValor(QStringLiteral("KERVA_RH.PARAMETRO_PAGAMENTO_INSS"), QStringLiteral("DESCRICAO"),
                           QStringLiteral("CODIGO"), codigo.AsString().trimmed());
            const QVariant id = BuscaValor(QStringLiteral("KERVA_RH.PARAMETRO_PAGAMENTO_INSS"),
                                           QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"),
                                           QStringLiteral("CODIGO"), codigo.AsString().trimmed());
            if (id.isNull())
                return;
            Form.Campo(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).SetValue(descricao);
            Form.Campo(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).SetValue(id);
        } catch (const std::exception&) {
        }
    }

    // "34" stands at position 5, ahead of "30" and "31", so the order is not that of the codes.
    // The last entry has a blank caption and an empty code: it offers a way back to no payment
    // form, and Arruma then leaves the sheets alone.
    QList<TFormaLancamento> FormasLancamento() const override {
        return {
            {QStringLiteral("Crédito Conta Corrente"), QStringLiteral("01"), F::Credito, {}},
            {QStringLiteral("Crédito Administrativo"), QStringLiteral("02"), F::Credito, {}},
            {QStringLiteral("DOC - Documento de Crédito"), QStringLiteral("03"), F::Credito, {}},
            {QStringLiteral("Crédito em Conta Poupança"), QStringLiteral("05"), F::Credito, {}},
            {QStringLiteral("Emissão de Cheque Salário"), QStringLiteral("07"), F::Credito, {}},
            {QStringLiteral("Arrecadação de Tributos Federais"), QStringLiteral("34"), F::Credito, {}},
            {QStringLiteral("Liquidação de Títulos em Carteira de Cobrança no HSBC"),
             QStringLiteral("30"),
             F::Cobranca,
             {}},
            {QStringLiteral("Liquidação de Títulos em Carteira em outros Bancos"),
             QStringLiteral("31"),
             F::Cobranca,
             {}},
            {QStringLiteral(" "), QString(), F::Outra, {}},
        };
    }
    // "30", a title held at HSBC itself, is not included, although it uses the same collection
    // sheet.
    bool ValidaCodBarCobranca(const QString& codigo) const override { return codigo == QLatin1String("31"); }
};

// ---------------------------------------------------------------- Unibanco

class TAbaUnibanco : public TAbaBanco {
public:
    // The tax sheet has to be created before gpsNaEdicao runs, since that method replaces two of
    // its edits. This selector is not given EngoleTeclas, unlike those of Bradesco and HSBC.
    explicit TAbaUnibanco(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 409, false, QStringLiteral("TabUnibanco"), QObject::tr("Unibanco"),
                    QStringLiteral("Unb")) {
        Folhas->setObjectName(QStringLiteral("pgFormaLancUnb"));
        PreencheFavorecido = true;
        form.dbFormaLancamentoUnb = CriaSeletorFixo(QStringLiteral("dbFormaLancamentoUnb"));
        CriaFolhaCredito(QStringLiteral("TabCreditoCCUnb"), QObject::tr("Crédito em Conta Corrente"));
        CriaFolhaCobranca(QStringLiteral("TabDupBancariaUnb"),
                          QObject::tr("Liquidação de Títulos em Carteira de Cobrança"),
                          QStringLiteral("edtCodBarUnb"));
        CriaFolhaTributo(QStringLiteral("TabTributoUnb"), QObject::tr("Tributo "));
        // The positions matter as well as the keys. MostraFormaLancamento enables clearing item 2
        // ("TED Especial"), purposes 0 to 3 (keys "1" to "4") and purposes 4 to 5 (keys "7" and
        // "8") by index, so an item inserted in the middle would shift those ranges.
        ItensRadio(Credito.Compensacao, {{"5", "DOC"}, {"7", "TED"}, {"8", "TED Especial"}});
        ItensRadio(Credito.Finalidade, {{"1", "Pagamento Salários"},
                                        {"2", "Pagamento de Fornecedores"},
                                        {"3", "Pagamento de Terceiros"},
                                        {"4", "Seviços"},
                                        {"7", "Ordem de Pagamento"},
                                        {"8", "Cheque Administrativo"}});
        // CNPJ comes first on screen but its key is "2". The "1" that SeletorAlterado writes for
        // taxes selects CPF, the second item.
        ItensRadio(Tributo.TipoContribuinte, {{"2", "CNPJ"},
                                              {"1", "CPF"},
                                              {"3", "NIT / PIS / PASEP"},
                                              {"4", "CEI"},
                                              {"6", "NB"},
                                              {"7", "Nº do Título"},
                                              {"8", "DEBCAD"},
                                              {"9", "REFERÊNCIA"}});
        ItensRadio(Tributo.TipoServico, {{"14", "Consulta de Tributos a pagar"},
                                         {"22", "Pagamento de Contas, Tributos e Impostos"},
                                         {"90", "Pagamento Benefícios"},
                                         {"98", "Pagamentos Diversos"}});
        // the GPS payment codes: the code itself, and the document kind its identification asks for
        gpsNaEdicao(Tributo.CodigoReceita, Tributo.PesquisaReceita, 1);
        gpsNaEdicao(Tributo.TipoDocumento.Edicao, Tributo.PesquisaTipoDocumento, 3);
    }

    // A lookup on the GPS codes (word search off) for the edit: its button and F3 focus the
    // edit and write the chosen row's column `coluna` into the edit's field.
    void gpsNaEdicao(TDBEdit*& edicao, QToolButton*& botao, int coluna) {
        // The new control takes the data field and the object names from the old widgets, so they
        // must still exist at this point. Code that finds the edit by name, or that relies on its
        // binding, sees no difference after the exchange.
        auto* codigo = new TDBCodeEdit(edicao->parentWidget(), Form.FonteModalidade(), edicao->DataField(),
                                       edicao->objectName(), botao->objectName());
        codigo->Lookup.Dialog = ldPesquisaGlobal;
        codigo->Lookup.WordSearch = false;
        codigo->Lookup.KeyColumn = coluna;
        codigo->Lookup.SQL = SqlTipoDocUnibanco();
        codigo->Edit()->setSizePolicy(edicao->sizePolicy());
        codigo->Edit()->setMaximumWidth(edicao->maximumWidth());
        QLayout* layout = edicao->parentWidget()->layout();
        // replaceWidget puts the new widget in the old one's place and hands back the old layout
        // item, which the caller owns; hence the delete. That frees the item but not the widget in
        // it, so the old edit and button are deleted separately below.
        delete layout->replaceWidget(edicao, codigo->Edit());
        delete layout->replaceWidget(botao, codigo->Button());
        // The parameters are references to the tab's own pointers, so these deletes leave the
        // members dangling until the two assignments that follow. Nothing may use them in between,
        // and a copy of either pointer taken before this call is no longer valid afterwards.
        delete edicao;
        delete botao;
        edicao = codigo->Edit();
        botao = codigo->Button();
    }

    void SeletorAlterado() override {
        EscreveForma(Seletor->currentIndex());
        // Defaults are stored just while the row is being edited. The redraw at the end is outside
        // this block, so the sheets are arranged in either case.
        if (Form.EmEdicao()) {
            const bool inserindo = Form.Inserindo();
            auto limpa = [this](const char* campo) { Form.Campo(QString::fromLatin1(campo)).Clear(); };
            auto poe = [this](const char* campo, const QString& valor) {
                Form.Campo(QString::fromLatin1(campo)).SetAsString(valor);
            };
            // Done for every item, because no form of this tab uses the INSS code; a value left by
            // another bank's tab would otherwise stay in the row.
            limpa("CODIGO_PARAMETRO_PAG_INSS");
            limpa("ID_PARAMETRO_PAGAMENTO_INSS");
            if (inserindo) {
                poe("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
                poe("CODIGO_COMPENSACAO", QStringLiteral("5"));
            }
            const QString c = Form.ModalidadePagamento();
            // The three tax codes are treated as a group. Leaving them for another known form
            // clears the taxpayer's kind and identifier, which the credit and collection forms do
            // not ask for.
            const bool tributo =
                c == QLatin1String("05") || c == QLatin1String("06") || c == QLatin1String("07");
            if (!tributo && Forma(c)) {
                limpa("TIPO_CONTRIBUINTE");
                limpa("ID_CONTRIBUINTE");
            }
            if (c == QLatin1String("01") || c == QLatin1String("02")) {
                if (inserindo)
                    poe("FINALIDADE_DOC", QStringLiteral("2"));
                if (c == QLatin1String("02")) {
                    if (inserindo)
                        poe("CODIGO_COMPENSACAO", QStringLiteral("5"));
                    // The bank is overwritten, not just filled when empty, even on an existing
                    // row: "02" is a credit within Unibanco. "01" goes to other banks and leaves
                    // the bank as it is. HSBC differs, as it writes its bank only into an empty
                    // field.
                    Form.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).SetAsInteger(409);
                }
            } else if (c == QLatin1String("03")) {
                // "03" has no purpose, which agrees with the redraw: for this code all six purpose
                // items are disabled.
                limpa("FINALIDADE_DOC");
                Form.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).SetAsInteger(409);
            } else if (c == QLatin1String("04")) {
                // On insert the purpose becomes "7", payment order, one of the two items that the
                // redraw enables for "04". When an existing row is edited its purpose is kept and
                // just the bank is set.
                Form.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).SetAsInteger(409);
                if (inserindo)
                    poe("FINALIDADE_DOC", QStringLiteral("7"));
            } else if (c == QLatin1String("31")) {
                poe("FINALIDADE_DOC", QStringLiteral("9"));
            } else if (tributo) {
                // Written on every pick of a tax, also on an existing row, so a taxpayer kind
                // chosen earlier goes back to "1" when the item is picked again. The revenue code
                // below is gentler: it is proposed for "05" while inserting.
                poe("TIPO_CONTRIBUINTE", QStringLiteral("1"));
                poe("FINALIDADE_DOC", QStringLiteral("6"));
                if (c == QLatin1String("05") && inserindo)
                    poe("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
            }
        }
        Form.MostraFormaLancamento();
    }

    // Arranges the tab from the stored code alone and writes no field itself. The sheet is chosen
    // in the branches; the settings after them run for any code, so that each is switched off
    // again when the code no longer needs it.
    void MostraFormaLancamento() override {
        const QString c = Form.ModalidadePagamento();
        PainelFavorecido->setVisible(true);
        if (c == QLatin1String("01") || c == QLatin1String("02") || c == QLatin1String("03") ||
            c == QLatin1String("04")) {
            MostraSomenteFolha(Credito.Folha);
            PainelDadosFavorecido->setVisible(true);
        } else if (c == QLatin1String("30") || c == QLatin1String("31")) {
            MostraSomenteFolha(Cobranca.Folha);
            PainelDadosFavorecido->setVisible(true);
            Form.MontaCamposBoleto();
        } else if (c == QLatin1String("05") || c == QLatin1String("06") || c == QLatin1String("07")) {
            MostraSomenteFolha(Tributo.Folha);
            PainelDadosFavorecido->setVisible(false);
            // All tax panels are hidden first and the needed ones shown after, so nothing remains
            // from the previous tax. Reversing the order would hide the panels just shown.
            EscondePaineisTributo(Tributo);
            MostraPainel(Tributo.Referencia, true);
            MostraPainel(Tributo.Exercicio, true);
            MostraPainel(Tributo.OutrasEntidades, true);
            Tributo.PainelTipoServico->setVisible(true);
            // The document kind is asked for by the GPS, "07", alone. The same code changes the
            // caption of the period to year and month, for example 202403, where "05" and "06"
            // expect the day too, as in 20240331.
            MostraPainel(Tributo.TipoDocumento, c == QLatin1String("07"));
            Tributo.Exercicio.Legenda->setText(c == QLatin1String("07")
                                                   ? QObject::tr("Exercício (AAAAMM)")
                                                   : QObject::tr("Exercício (AAAAMMDD)"));
            // The reference stays visible for "05" but cannot be used. Caption and edit are
            // switched together, and turned on again for the other two taxes.
            Tributo.Referencia.Legenda->setEnabled(c != QLatin1String("05"));
            Tributo.Referencia.Edicao->setEnabled(c != QLatin1String("05"));
        }
        // Shown for "05" alone. It comes after the branches because EscondePaineisTributo has by
        // then hidden the tax panels.
        MostraPainel(Tributo.ReceitaBruta, c == QLatin1String("05"));
        Tributo.PesquisaReceita->setVisible(c == QLatin1String("07"));
        // The two numbers are the first and last item of a range, counted from 0. With "01" the
        // special TED and purposes 0 to 3 are open; with "02" just those purposes; with "04" just
        // purposes 4 and 5. With no code yet, purposes 4 and 5 are open as well.
        HabilitaItens(Credito.Compensacao, 2, 2, c == QLatin1String("01"));
        HabilitaItens(Credito.Finalidade, 0, 3, c == QLatin1String("01") || c == QLatin1String("02"));
        HabilitaItens(Credito.Finalidade, 4, 5, c == QLatin1String("04") || c.isEmpty());
    }

    // The taxes come last in the list although their codes are lower: position 4 writes "30",
    // position 6 writes "05" and position 8 writes "07".
    QList<TFormaLancamento> FormasLancamento() const override {
        return {
            {QStringLiteral("Crédito em Conta Corrente de Outros Bancos (DOC / TED)"),
             QStringLiteral("01"),
             F::Credito,
             {}},
            {QStringLiteral("Crédito em Conta Corrente do Unibanco"), QStringLiteral("02"), F::Credito, {}},
            {QStringLiteral("OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial"),
             QStringLiteral("03"),
             F::Credito,
             {}},
            {QStringLiteral("Ordem Pagamento/Cheque Administrativo"), QStringLiteral("04"), F::Credito, {}},
            {QStringLiteral("Liquidação de Títulos do Próprio Banco"), QStringLiteral("30"), F::Cobranca, {}},
            {QStringLiteral("Pagamento de Títulos de Outros Bancos"), QStringLiteral("31"), F::Cobranca, {}},
            {QStringLiteral("Tributo - DARF Simples"), QStringLiteral("05"), F::Tributo, {}},
            {QStringLiteral("Tributo - DARF Normal"), QStringLiteral("06"), F::Tributo, {}},
            {QStringLiteral("Tributo - GPS (Guia da Previdência Social)"),
             QStringLiteral("07"),
             F::Tributo,
             {}},
        };
    }
    // Both collection codes count here, unlike at Bradesco and HSBC, where "31" is the one code
    // accepted.
    bool ValidaCodBarCobranca(const QString& codigo) const override {
        return codigo == QLatin1String("30") || codigo == QLatin1String("31");
    }
};

// ---------------------------------------------------------------- Citibank

class TAbaCitibank : public TAbaBanco {
public:
    // The credit sheet is extended with a branch panel, which is used by the administrative
    // cheque, "073". The branches come from a fixed list held by the form, and the name beside the
    // edit is looked up by SaidaFilial, not bound to a field.
    explicit TAbaCitibank(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 745, false, QStringLiteral("TabCitibank"), QObject::tr("CitiBank"),
                    QStringLiteral("Ctb")) {
        TDataSource* ds = form.FonteModalidade();
        Folhas->setObjectName(QStringLiteral("pgFormaLancCtb"));
        PreencheFavorecido = true;
        form.dbFormaLancamentoCtb = CriaSeletorFixo(QStringLiteral("dbFormaLancamentoCtb"));
        CriaFolhaCredito(QStringLiteral("TabCreditoCCCtb"), QObject::tr("Crédito em Conta Corrente"));
        pnlFilialCCCtb = Painel(Credito.Folha, QStringLiteral("pnlFilialCCCtb"));
        auto* filial = new QHBoxLayout(pnlFilialCCCtb);
        filial->setContentsMargins(0, 0, 0, 0);
        filial->addWidget(Rotulo(pnlFilialCCCtb, QObject::tr("Código Filial")));
        TDBCodeEdit* filial_ =
            new TDBCodeEdit(pnlFilialCCCtb, ds, QStringLiteral("CODIGO_FILIAL"),
                            QStringLiteral("dbeCodigoFilialCtb"), QStringLiteral("psqFilialCtb"));
        // The lookup shows the fixed list without word search and takes its first column as the
        // key, the column that SaidaFilial later compares with the stored code.
        filial_->Lookup.Dialog = ldPesquisaGlobal;
        filial_->Lookup.WordSearch = false;
        filial_->Lookup.KeyColumn = 1;
        filial_->Lookup.SQL = SqlFilialCitibank();
        // Both ways of giving a branch refresh its name: choosing it in the lookup, and typing it
        // and leaving the edit.
        filial_->OnCheck = [this](TDBCodeEdit&, const TCodeRow&) { SaidaFilial(); };
        filial_->Edit()->OnExit = [this](QObject*) { SaidaFilial(); };
        Filial = filial_->Edit();
        Filial->setMaximumWidth(60);
        filial->addWidget(Filial);
        PesquisaFilial = filial_->Button();
        filial->addWidget(PesquisaFilial);
        NomeFilial = Rotulo(pnlFilialCCCtb, QString());
        NomeFilial->setObjectName(QStringLiteral("lblFilialCtb"));
        filial->addWidget(NomeFilial, 1);
        Credito.Grade->addWidget(pnlFilialCCCtb, 4, 0, 1, 4);
        CriaFolhaCobranca(QStringLiteral("TabDupBancariaCtb"),
                          QObject::tr("Liquidação de Títulos em Carteira de Cobrança"),
                          QStringLiteral("edtCodBarCtb"));
    }

    QFrame* pnlFilialCCCtb = nullptr;
    TDBEdit* Filial = nullptr;
    QToolButton* PesquisaFilial = nullptr;
    QLabel* NomeFilial = nullptr;

    // The clearing and purpose left by another form are removed on each pick, and no new ones are
    // proposed. These clears do not depend on the chosen code, so they can come before it is
    // written; the branch test must come after, because it reads the new code from the row.
    void SeletorAlterado() override {
        if (Form.EmEdicao()) {
            for (const char* c : {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS",
                                  "FINALIDADE_DOC", "CODIGO_COMPENSACAO"})
                Form.Campo(QString::fromLatin1(c)).Clear();
            if (Form.Inserindo())
                Form.Campo(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).SetAsString(QStringLiteral("F"));
        }
        EscreveForma(Seletor->currentIndex());
        // The branch belongs to "073". Any other item removes it, so a hidden panel does not leave
        // a branch code in the row.
        if (Form.EmEdicao() && Form.ModalidadePagamento() != QLatin1String("073"))
            Form.Campo(QStringLiteral("CODIGO_FILIAL")).Clear();
        Form.MostraFormaLancamento();
    }

    void MostraFormaLancamento() override {
        const QString c = Form.ModalidadePagamento();
        MostraFavorecido(true, true);
        // "081" goes to the collection sheet and every other code of the list to the credit sheet.
        // An empty or unknown code matches neither test and keeps the present sheet, but the
        // branch panel is still hidden.
        if (c == QLatin1String("081")) {
            MostraSomenteFolha(Cobranca.Folha);
            Form.MontaCamposBoleto();
        } else if (Forma(c)) {
            MostraSomenteFolha(Credito.Folha);
        }
        pnlFilialCCCtb->setVisible(c == QLatin1String("073"));
        // isTabVisible tells whether the credit tab is offered, not whether the user is looking at
        // it. The check saves the query for the branch name when the collection sheet is in use.
        if (Folhas->isTabVisible(Folhas->indexOf(Credito.Folha)))
            SaidaFilial();
    }

    // the branch's name, from the fixed list of branches
    void SaidaFilial() {
        // Cleared before anything is tested, so each early return, and a code without a match,
        // ends with an empty label and not with the name of the previous row's branch.
        NomeFilial->clear();
        // The redraw can come when there is no open row to read, so the table is tested before the
        // field is touched.
        if (!Form.MainTable || !Form.MainTable->Active() || Form.MainTable->IsEmpty())
            return;
        const TField& filial = Form.Campo(QStringLiteral("CODIGO_FILIAL"));
        if (filial.IsNull() || filial.AsString().trimmed().isEmpty())
            return;
        TQuery q;
        // The fixed list is a complete SELECT, so it is wrapped as a subquery to filter on its own
        // column alias. The alias has an accent and mixed case, hence the quotes. The branch code
        // travels as a parameter, trimmed, so padding does not prevent a match.
        q.SQL.Add(QStringLiteral("SELECT * FROM (") + Form.SQL_FilialCitiBank +
                  QStringLiteral(") F WHERE F.\"Código\" = :codigo_filial"));
        q.ParamByName(QStringLiteral("codigo_filial")).SetAsString(filial.AsString().trimmed());
        q.Open();
        if (!q.IsEmpty())
            NomeFilial->setText(q.FieldByName(QStringLiteral("Filial")).AsString());
    }

    // These codes have three digits and are compared as text, so the leading zero counts: "73"
    // would not be taken for "073". Position 2 writes "073", position 3 the collection code "081"
    // and position 4 "083".
    QList<TFormaLancamento> FormasLancamento() const override {
        return {
            {QStringLiteral("DOC COMPE"), QStringLiteral("071"), F::Credito, {}},
            {QStringLiteral("Transf. de fundos de uma conta Citibank para outra conta Citibank"),
             QStringLiteral("072"),
             F::Credito,
             {}},
            {QStringLiteral("Cheque administrativo"), QStringLiteral("073"), F::Credito, {}},
            {QStringLiteral("Pagamento de título bancário (Ficha de Compensação)"),
             QStringLiteral("081"),
             F::Cobranca,
             {}},
            {QStringLiteral("TED (novo)"), QStringLiteral("083"), F::Credito, {}},
        };
    }
    bool ValidaCodBarCobranca(const QString& codigo) const override { return codigo == QLatin1String("081"); }
};

} // namespace

// The tab classes are local to this file, so these four functions are the way to create them. The
// constructor also stores its selector in the form, here in DBComboBox1, so a second call for the
// same form would point that member at the newer tab's selector.
TAbaBanco* CriaAbaBradesco(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaBradesco(form);
}

TAbaBanco* CriaAbaHSBC(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaHSBC(form);
}

TAbaBanco* CriaAbaUnibanco(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaUnibanco(form);
}

TAbaBanco* CriaAbaCitibank(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaCitibank(form);
}
