// The Itaú and Bradesco (CNAB 240 file layout) tabs of the payment modality screen.
//
// Each tab has a fixed selector on DESCRICAO_MODALIDADE (the item's text is stored, the Bradesco
// items with their trailing tab). Choosing an item (dbFormaLancamentoItauChange,
// DBCBFormaLancamentoBradescoChange) writes the code and the item's defaults; the arrangement
// (MostraFormaLancamento) picks the sheet by the code, sets the tax sheet's panels, the PIX
// controls, the account edits and which purpose items may be chosen.

#include "framework/dbcontrols/DBControls.h"
#include "modality/ModalidadeAbas.h"
#include "modality/ModalidadeCnab240.h"
#include "modality/ModalidadeControles.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>

using namespace kerva::modalidade;
using F = TFamiliaForma;

namespace {

// The lists both tabs share: the collection sheet's purposes, the tax sheet's service kinds, the vehicle-tax
// sheet's taxpayer kinds and instalments.
void listasComuns(TAbaBanco& aba) {
    // no clearing chamber on these banks' credit sheets
    aba.Credito.Compensacao->hide();
    // The group is created here, but its parent sheet, the Extras grid and the other radio groups
    // must already exist. Both constructors therefore call this function after their CriaFolha
    // calls.
    aba.Cobranca.Finalidade = Radio(aba.Cobranca.Folha, aba.Form.FonteModalidade(),
                                    QStringLiteral("rgFinalidadeCobranca") + aba.Sufixo,
                                    QStringLiteral("FINALIDADE_DOC"), {}, {}, 3);
    aba.Cobranca.Finalidade->setTitle(QObject::tr("Tipo do Serviço / Tipo do Pagamento"));
    // Row 1 leaves row 0 of the grid free; the Itaú tab puts its payer panel there.
    aba.Cobranca.Extras->addWidget(aba.Cobranca.Finalidade, 1, 0);
    // The order is part of the contract: both MostraFormaLancamento methods enable these items by
    // position, 0 for "20", 1 for "98" and 2 for "22". Inserting or moving an item means changing
    // those calls too.
    ItensRadio(aba.Cobranca.Finalidade,
               {{"20", "Pagamento Fornecedores"}, {"98", "Pagamentos Diversos"}, {"22", "Tributos"}});
    ItensRadio(
        aba.Tributo.TipoServico,
        {{"22", "Pagamento de Tributos"}, {"90", "Pagamento Benefícios"}, {"98", "Pagamentos Diversos"}});
    // Code and position part ways here: there is no "5", so the fifth item (position 4) stands for
    // "6". Use the code, not the position, when reading the value.
    ItensRadio(aba.Ipva.TipoContribuinte, {{"1", "CNPJ"},
                                           {"2", "CPF"},
                                           {"3", "NIT / PIS / PASEP"},
                                           {"4", "CEI"},
                                           {"6", "NB"},
                                           {"7", "Nº do Título"},
                                           {"8", "DEBCAD"},
                                           {"9", "REFERÊNCIA"}});
    // The numbered instalments are stored two higher than their label, because "1" and "2" are the
    // single payments: Parcela Nº 4 is "6".
    ItensRadio(aba.Ipva.Parcela, {{"0", "Pagamento de DPVAT"},
                                  {"1", "Parcela Única com Desconto"},
                                  {"2", "Parcela Única sem Desconto"},
                                  {"3", "Parcela Nº 1"},
                                  {"4", "Parcela Nº 2"},
                                  {"5", "Parcela Nº 3"},
                                  {"6", "Parcela Nº 4"},
                                  {"7", "Parcela Nº 5"},
                                  {"8", "Parcela Nº 6"}});
}

// The tax, vehicle-tax and PIX formas, arranged alike on the Itaú and Bradesco CNAB 240 tabs;
// nothing for a code of none of them.
void MostraTributoIpvaPix(TAbaBanco& aba, const QString& codigo) {
    // The four tax formas share one sheet, and the code then decides which of its panels are
    // arranged.
    if (Em(codigo, {"16", "17", "18", "22"})) {
        aba.MostraSomenteFolha(aba.Tributo.Folha);
        aba.MostraFavorecido(true, false);
        PaineisTributoItauBradesco(aba.Tributo, codigo);
    } else if (Em(codigo, {"25", "27"})) {
        aba.MostraSomenteFolha(aba.Ipva.Folha);
        aba.MostraFavorecido(true, false);
    } else if (Em(codigo, {"45", "47"})) {
        // Transfer ("45") and QR code ("47") share the sheet; HabilitaPix receives the code to
        // tell them apart.
        aba.MostraSomenteFolha(aba.Pix.Folha);
        aba.Form.HabilitaPix(aba, codigo);
    }
}

// ---------------------------------------------------------------- Itaú

class TAbaItau : public TAbaBanco {
public:
    // Builds the tab in a fixed order: selector, sheets, then the item lists that go into the
    // sheets' radio groups. Filling a list before its sheet is created would use a group that does
    // not exist yet.
    explicit TAbaItau(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 341, false, QStringLiteral("TabItau"), QObject::tr("Itaú"),
                    QStringLiteral("Itau")) {
        TDataSource* ds = form.FonteModalidade();
        Folhas->setObjectName(QStringLiteral("pgFormaLancItau"));
        // The form keeps its own pointer to the selector, so creating a second Itaú tab for the
        // same form would overwrite it.
        form.dbFormaLancamentoItau = CriaSeletorFixo(QStringLiteral("dbFormaLancamentoItau"));
        CriaFolhaCredito(QStringLiteral("TabCreditoCCItau"), QObject::tr("Crédito em Conta Corrente"));
        CriaFolhaCobranca(QStringLiteral("TabDupBancariaItau"),
                          QObject::tr("Liquidação de Títulos em Carteira de Cobrança"),
                          QStringLiteral("edtCodBarItau"));

        // payer (the paying company) and drawer of the boleto
        pnlPagadorItau = Painel(Cobranca.Folha, QStringLiteral("pnlPagadorItau"));
        auto* p = new QGridLayout(pnlPagadorItau);
        p->setContentsMargins(0, 0, 0, 0);
        // Each row gives the label, then the fields for name, person type and document number. Row
        // 0 is the payer and row 1 the drawer.
        const char* const linhas[][4] = {
            {"Pagador", "RAZAO_SOCIAL_PAGADOR", "TIPO_PESSOA_PAGADOR", "CNPJ_CPF_PAGADOR"},
            {"Sacador Avalista", "RAZAO_SOCIAL_SACADOR", "TIPO_PESSOA_SACADOR", "CNPJ_CPF_SACADOR"},
        };
        int l = 0;
        for (const auto& x : linhas) {
            // The suffix keeps the object names distinct: row 0 yields dbeNomePagadorItau and row
            // 1 dbeNomeSacadorItau. It depends on the order of the table above, so a third row
            // would need a suffix of its own.
            const QString sufixo = l == 0 ? QStringLiteral("PagadorItau") : QStringLiteral("SacadorItau");
            p->addWidget(Rotulo(pnlPagadorItau, QObject::tr(x[0])), l, 0);
            p->addWidget(
                Edicao(pnlPagadorItau, ds, QStringLiteral("dbeNome") + sufixo, QString::fromLatin1(x[1])), l,
                1);
            auto* pessoa = Edicao(pnlPagadorItau, ds, QStringLiteral("dbeTipoPessoa") + sufixo,
                                  QString::fromLatin1(x[2]));
            pessoa->setMaximumWidth(30);
            p->addWidget(pessoa, l, 2);
            p->addWidget(
                Edicao(pnlPagadorItau, ds, QStringLiteral("dbeCnpjCpf") + sufixo, QString::fromLatin1(x[3])),
                l, 3);
            ++l;
        }
        // The name column takes the spare width; the person type beside it is held to 30 pixels.
        p->setColumnStretch(1, 1);
        Cobranca.Extras->addWidget(pnlPagadorItau, 0, 0);

        CriaFolhaTributo(QStringLiteral("TabTributoItau"), QObject::tr("Tributo "));
        CriaFolhaIpva(QStringLiteral("TabIpvaItau"), QObject::tr("Ipva"));
        CriaFolhaPix(QStringLiteral("tbPIX"), QObject::tr("Pix"), QStringLiteral("cxTipoChave"),
                     QStringLiteral("memoChave"), QStringLiteral("memoQRCode"), QStringLiteral("rgTipoConta"),
                     QStringLiteral("cxDBRG_itau_pix"));
        // Credit and PIX sheets offer the same purposes. For the credit group,
        // MostraFormaLancamento enables the first nine by position, so porItem there must follow
        // any change of order here.
        for (TDBRadioGroup* g : {Credito.Finalidade, Pix.Finalidade})
            ItensRadio(g, {{"10", "Dividendos"},
                           {"15", "Debêntures "},
                           {"20", "Fornecedores"},
                           {"22", "Tributos"},
                           {"30", "Salários"},
                           {"40", "Fundos De Investimentos"},
                           {"50", "Sinistros De Seguros"},
                           {"60", "Despesas Viajante Em Trânsito"},
                           {"80", "Representantes Autorizados"},
                           {"90", "Benefícios"},
                           {"98", "Diversos"}});
        // Here "2" is CNPJ and "1" is CPF, the reverse of the vehicle-tax list in listasComuns and
        // of the Bradesco tab. That is why this list is not shared, and why a new row's
        // TIPO_CONTRIBUINTE of "2" has to be read against the list of its own tab.
        ItensRadio(Tributo.TipoContribuinte, {{"2", "CNPJ"},
                                              {"1", "CPF"},
                                              {"3", "NIT / PIS / PASEP"},
                                              {"4", "CEI"},
                                              {"6", "NB"},
                                              {"7", "Nº do Título"},
                                              {"8", "DEBCAD"},
                                              {"9", "REFERÊNCIA"}});
        listasComuns(*this);
        // Comes last, once all the item lists of the tab are in place.
        SeguraItemGuardado(*this);
    }
    // Kept as a member because MostraFormaLancamento shows or hides it by code. The collection
    // sheet is its Qt parent and deletes it.
    QFrame* pnlPagadorItau = nullptr;

    // Each entry ties the stored text to its code and family. Rewording a text affects rows
    // already saved with it, since the text itself goes to DESCRICAO_MODALIDADE. The families
    // agree with the branches of MostraFormaLancamento, so a new code has to be added in both
    // places or no sheet is chosen for it.
    QList<TFormaLancamento> FormasLancamento() const override {
        return {
            {QStringLiteral("CRÉDITO EM CONTA CORRENTE NO ITAÚ"), QStringLiteral("01"), F::Credito, {}},
            {QStringLiteral("CHEQUE PAGAMENTO/ADMINISTRATIVO"), QStringLiteral("02"), F::Credito, {}},
            {QStringLiteral("DOC \"C\""), QStringLiteral("03"), F::Credito, {}},
            {QStringLiteral("CRÉDITO EM CONTA POUPANÇA NO ITAÚ"), QStringLiteral("05"), F::Credito, {}},
            {QStringLiteral("CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE"),
             QStringLiteral("06"),
             F::Credito,
             {}},
            {QStringLiteral("DOC \"D\""), QStringLiteral("07"), F::Credito, {}},
            {QStringLiteral("ORDEM DE PAGAMENTO À DISPOSIÇÃO"), QStringLiteral("10"), F::Credito, {}},
            {QStringLiteral("PAGAMENTO DE CONCESSIONÁRIAS"), QStringLiteral("13"), F::Cobranca, {}},
            {QStringLiteral("DARF NORMAL"), QStringLiteral("16"), F::Tributo, {}},
            {QStringLiteral("GPS - GUIA DA PREVIDÊNCIA SOCIAL"), QStringLiteral("17"), F::Tributo, {}},
            {QStringLiteral("DARF SIMPLES"), QStringLiteral("18"), F::Tributo, {}},
            {QStringLiteral("IPTU"), QStringLiteral("19"), F::Cobranca, {}},
            {QStringLiteral("GARE - SP ICMS"), QStringLiteral("22"), F::Tributo, {}},
            {QStringLiteral("IPVA"), QStringLiteral("25"), F::Ipva, {}},
            {QStringLiteral("DPVAT"), QStringLiteral("27"), F::Ipva, {}},
            {QStringLiteral("GR-PR - COM CÓDIGO DE BARRAS"), QStringLiteral("28"), F::Cobranca, {}},
            {QStringLiteral("PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ"),
             QStringLiteral("30"),
             F::Cobranca,
             {}},
            {QStringLiteral("PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS"),
             QStringLiteral("31"),
             F::Cobranca,
             {}},
            {QStringLiteral("TED - OUTRO TITULAR"), QStringLiteral("41"), F::Credito, {}},
            {QStringLiteral("TED - MESMO TITULAR"), QStringLiteral("43"), F::Credito, {}},
            {QStringLiteral("CARTÃO SALÁRIO"), QStringLiteral("60"), F::Credito, {}},
            {QStringLiteral("PIX TRANSFERÊNCIA"), QStringLiteral("45"), F::Pix, {}},
            {QStringLiteral("PIX QR-CODE"), QStringLiteral("47"), F::Pix, {}},
        };
    }
    // These are the same codes that open the collection sheet. The form's Grava() also asks this
    // before the DDA check, so a code left out here is saved without that comparison.
    bool ValidaCodBarCobranca(const QString& codigo) const override {
        return Em(codigo, {"13", "19", "28", "30", "31"});
    }

    // dbFormaLancamentoItauChange
    void SeletorAlterado() override {
        // Writes to the row only while it is being edited, but rearranges the sheets in either
        // case. The order inside matters: defaults first, then the new code, then the clearing
        // that depends on that code.
        TF_Titulo_Pagar_Detalhe_Modalidade& f = Form;
        if (f.EmEdicao()) {
            // Defaults are for new rows only; on an existing row they would overwrite what the
            // clerk had stored. "20" is the suppliers' purpose in both the credit and the
            // collection list.
            if (f.Inserindo()) {
                Grava(f, QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
                Grava(f, QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("2"));
                Grava(f, QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20"));
            }
            // Has to precede the next line, which reads the code back from the row. Read earlier,
            // it would still be the previous forma and the wrong fields would be cleared.
            EscreveForma(Seletor->currentIndex());
            const QString codigo = f.ModalidadePagamento();
            // The cheque and the payment order do not use the supplier's account, so what an
            // earlier forma left there is removed. The same two codes disable the account edits in
            // MostraFormaLancamento.
            if (Em(codigo, {"02", "10"}))
                Limpa(f, {QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"),
                          QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"),
                          QStringLiteral("CONTA_CORRENTE_FORNECEDOR"),
                          QStringLiteral("DIGITO_CONTA_FORNECEDOR")});
            // The two PIX formas exclude each other's data. A transfer takes the supplier's key
            // and drops the QR code; a QR code payment drops key type and key. Both drop the
            // payee's account, so switching from "45" to "47" leaves no stale key in the row.
            if (codigo == QLatin1String("45")) {
                ChavePixDoFornecedor(f);
                Limpa(f, CamposContaFavorecido);
                Limpa(f, {QStringLiteral("PIX_QRCODE")});
            } else if (codigo == QLatin1String("47")) {
                Limpa(f, CamposContaFavorecido);
                Limpa(f, {QStringLiteral("TIPO_CHAVE"), QStringLiteral("CHAVE_PIX")});
            }
            if (codigo != QLatin1String("16"))
                Limpa(f, CamposPrevidencia);
        }
        // An empty or unlisted code takes no branch in the arrangement, so the credit sheet is
        // hidden beforehand instead of staying open from the previous choice.
        MostraFolha(Credito.Folha, false);
        f.MostraFormaLancamento();
    }

    // Works from the code in the row, not from the selector's position, so it can arrange a stored
    // row as well as a fresh choice. The first part picks the sheet; the rest sets the enabled
    // state of controls for whatever code is present.
    void MostraFormaLancamento() override {
        MostraItemGuardado(*this);
        const QString codigo = Form.ModalidadePagamento();
        if (Em(codigo, {"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"})) {
            MostraSomenteFolha(Credito.Folha);
            MostraFavorecido(true, true);
        } else if (Em(codigo, {"13", "19", "28", "30", "31"})) {
            MostraSomenteFolha(Cobranca.Folha);
            MostraFavorecido(true, true);
            Form.MontaCamposBoleto();
            // Only the boleto formas have a payer and a drawer. Utilities ("13"), IPTU ("19") and
            // GR-PR ("28") use the same sheet without the panel.
            pnlPagadorItau->setVisible(Em(codigo, {"30", "31"}));
        } else {
            MostraTributoIpvaPix(*this, codigo);
        }

        // Set for each code, not just for credit ones, so that leaving "02" or "10" enables the
        // account edits again.
        HabilitaConta(Credito, !Em(codigo, {"02", "10"}));

        // credit purposes by code; "Benefícios" and "Diversos" keep their state
        const bool dividendos = Em(codigo, {"01", "02", "03", "05", "10", "41"});
        const bool debentures = Em(codigo, {"01", "02", "03", "10", "41"});
        const bool fornecedores =
            Em(codigo, {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"});
        // None of these codes opens the credit sheet, so "Tributos" stays disabled there for every
        // credit forma.
        const bool tributos = Em(codigo, {"16", "17", "18", "19", "22", "25", "27", "28"});
        const bool salarios = Em(codigo, {"01", "02", "03", "10", "41", "60"});
        // Positions follow the list filled in the constructor. The last four reuse earlier groups:
        // funds follow dividends, insurance claims and travel expenses follow debentures,
        // representatives follow suppliers. For "05" this enables positions 0, 2, 5 and 8; for
        // "60" only position 4, salaries.
        const bool porItem[] = {dividendos, debentures, fornecedores, tributos,    salarios,
                                dividendos, debentures, debentures,   fornecedores};
        // Stops at nine of the eleven items, which is what leaves the last two untouched. The
        // bound must stay equal to the size of porItem.
        for (int i = 0; i < 9; ++i)
            HabilitaItem(Credito.Finalidade, i, porItem[i]);
        // collection purposes
        HabilitaItem(Cobranca.Finalidade, 0, Em(codigo, {"13", "30", "31"}));
        HabilitaItem(Cobranca.Finalidade, 1, Em(codigo, {"13", "30", "31"}));
        HabilitaItem(Cobranca.Finalidade, 2, Em(codigo, {"19", "28"}));
    }
};

// ---------------------------------------------------------------- Bradesco, CNAB 240

class TAbaBradescoCNAB240 : public TAbaBanco {
public:
    // Follows the same building order as the Itaú tab, with one sheet more for bills and taxes
    // paid by barcode, and without a payer panel.
    explicit TAbaBradescoCNAB240(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 237, true, QStringLiteral("TabBradescoCNAB240"), QObject::tr("Bradesco"),
                    QStringLiteral("Bradesco")) {
        Folhas->setObjectName(QStringLiteral("pgFormaLancBradesco"));
        // This and the next setting are where the tab departs from the Itaú one, whose constructor
        // leaves both at the base class's values.
        PreencheFavorecido = true;
        SaidaBanco = TSaidaBancoFavorecido::RecusaSemBanco;
        form.DBCBFormaLancamentoBradesco = CriaSeletorFixo(QStringLiteral("DBCBFormaLancamentoBradesco"));
        CriaFolhaCredito(QStringLiteral("TabCreditoCCBradesco"), QObject::tr("Crédito em Conta Corrente"));
        CriaFolhaCobranca(QStringLiteral("TabDupBancariaBradesco"),
                          QObject::tr("Liquidação de Títulos em Carteira de Cobrança"),
                          QStringLiteral("edtCodBarBradesco"));
        CriaFolhaTributo(QStringLiteral("TabTributoBradesco"), QObject::tr("Tributo "));
        CriaFolhaIpva(QStringLiteral("TabIpvaBradeco"), QObject::tr("Ipva"));
        // This sheet serves code "11" alone. Its barcode is set up by ConfiguraCodBarraTributo and
        // is not among the codes ValidaCodBarCobranca accepts.
        CriaFolhaContasTributos(QStringLiteral("TabContasTributosComCodigoBarras"),
                                QObject::tr("Contas e Tributos com Código de Barras"), false);
        CriaFolhaPix(QStringLiteral("TabPix"), QObject::tr("Pix"), QStringLiteral("cxDBRG_tipo_chave_pix"),
                     QStringLiteral("DBM_chave_pix"), QStringLiteral("DBM_pix_qrcode"),
                     QStringLiteral("cxDBRG_tipo_conta"), QStringLiteral("cxDBRG_tipo_do_pagamento"));
        // Bradesco has its own purpose list, so the positions enabled in MostraFormaLancamento do
        // not carry over from the Itaú tab even where the groups look alike.
        for (TDBRadioGroup* g : {Credito.Finalidade, Pix.Finalidade})
            FinalidadesCreditoBradesco(g);
        // CNPJ is "1" and CPF "2", as in the vehicle-tax list but opposite to the Itaú tax sheet.
        // Merging the two lists would change the meaning of stored rows.
        ItensRadio(Tributo.TipoContribuinte, {{"1", "CNPJ"},
                                              {"2", "CPF"},
                                              {"3", "NIT / PIS / PASEP"},
                                              {"4", "CEI"},
                                              {"6", "NB"},
                                              {"7", "Nº do Título"},
                                              {"8", "DEBCAD"},
                                              {"9", "REFERÊNCIA"}});
        // Needs the collection, tax and vehicle-tax sheets created above, since it fills groups
        // that belong to them.
        listasComuns(*this);
        SeguraItemGuardado(*this);
    }

    QList<TFormaLancamento> FormasLancamento() const override {
        // the stored text keeps the item's trailing tab
        const QString t = QStringLiteral("\t");
        // Not every item ends in a tab: "30", "31", "45" and "47" do not, and three others have a
        // space before it. These characters belong to the stored text, so trimming or evening them
        // out would make it differ from rows already saved. Items marked Outra have no sheet of
        // their own and take no branch in MostraFormaLancamento.
        return {
            {QStringLiteral("Cadastro de favorecidos ") + t, QStringLiteral("99"), F::Outra, {}},
            {QStringLiteral("Cartão Salário") + t, QStringLiteral("04"), F::Credito, {}},
            {QStringLiteral("Cheque Pagamento / Administrativo") + t, QStringLiteral("02"), F::Credito, {}},
            {QStringLiteral("Crédito em Conta Corrente") + t, QStringLiteral("01"), F::Credito, {}},
            {QStringLiteral("Crédito em Conta Poupança") + t, QStringLiteral("05"), F::Credito, {}},
            {QStringLiteral("Débito em Conta Corrente") + t, QStringLiteral("50"), F::Outra, {}},
            {QStringLiteral("Depósito Judicial em Conta Corrente") + t, QStringLiteral("71"), F::Outra, {}},
            {QStringLiteral("Depósito Judicial em Poupança") + t, QStringLiteral("72"), F::Outra, {}},
            {QStringLiteral("DOC/TED") + t, QStringLiteral("03"), F::Credito, {}},
            {QStringLiteral("Extrato de Conta Corrente") + t, QStringLiteral("40"), F::Outra, {}},
            {QStringLiteral("Extrato de Conta Investimento") + t, QStringLiteral("73"), F::Outra, {}},
            {QStringLiteral("Extrato para Gestão de Caixa") + t, QStringLiteral("70"), F::Outra, {}},
            {QStringLiteral("Liquidação de Títulos do Próprio Banco"), QStringLiteral("30"), F::Cobranca, {}},
            {QStringLiteral("OP à Disposição") + t, QStringLiteral("10"), F::Credito, {}},
            {QStringLiteral("Pagamento com Autenticação") + t, QStringLiteral("20"), F::Outra, {}},
            {QStringLiteral("Pagamento de Contas e Tributos com Código de Barras") + t,
             QStringLiteral("11"),
             F::ContasTributos,
             {}},
            {QStringLiteral("Pagamento de Títulos de Outros Bancos"), QStringLiteral("31"), F::Cobranca, {}},
            {QStringLiteral("Pix QR-CODE"), QStringLiteral("47"), F::Pix, {}},
            {QStringLiteral("Pix Transferência"), QStringLiteral("45"), F::Pix, {}},
            {QStringLiteral("TED - Mesma Titularidade ") + t, QStringLiteral("43"), F::Credito, {}},
            {QStringLiteral("TED - Outra Titularidade ") + t, QStringLiteral("41"), F::Credito, {}},
            {QStringLiteral("TED para Transferência de Conta Investimento") + t,
             QStringLiteral("44"),
             F::Outra,
             {}},
            {QStringLiteral("Tributo - DARF Normal") + t, QStringLiteral("16"), F::Tributo, {}},
            {QStringLiteral("Tributo - DARF Simples") + t, QStringLiteral("18"), F::Tributo, {}},
            {QStringLiteral("Tributo - DARJ") + t, QStringLiteral("21"), F::Outra, {}},
            {QStringLiteral("Tributo - DPVAT") + t, QStringLiteral("27"), F::Ipva, {}},
            {QStringLiteral("Tributo - GARE-SP DR") + t, QStringLiteral("23"), F::Outra, {}},
            {QStringLiteral("Tributo - GARE-SP ICMS") + t, QStringLiteral("22"), F::Tributo, {}},
            {QStringLiteral("Tributo - GARE-SP ITCMD") + t, QStringLiteral("24"), F::Outra, {}},
            {QStringLiteral("Tributo - GPS (Guia da Previdência Social)") + t,
             QStringLiteral("17"),
             F::Tributo,
             {}},
            {QStringLiteral("Tributo - IPTU - Prefeituras") + t, QStringLiteral("19"), F::Cobranca, {}},
            {QStringLiteral("Tributo - IPVA") + t, QStringLiteral("25"), F::Ipva, {}},
            {QStringLiteral("Tributo - Licenciamento") + t, QStringLiteral("26"), F::Outra, {}},
        };
    }
    // Matches the codes that open the collection sheet here. Itaú's "13" and "28" are absent
    // because this tab does not offer them.
    bool ValidaCodBarCobranca(const QString& codigo) const override { return Em(codigo, {"19", "30", "31"}); }

    // DBCBFormaLancamentoBradescoChange
    void SeletorAlterado() override {
        // Same sequence as on the Itaú tab: defaults, new code, clearing by code, and finally the
        // arrangement, which also runs when the row is not being edited.
        TF_Titulo_Pagar_Detalhe_Modalidade& f = Form;
        if (f.EmEdicao()) {
            if (f.Inserindo()) {
                Grava(f, QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
                Grava(f, QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("2"));
                // The starting purpose is "01" here, against "20" on the Itaú tab, so the defaults
                // cannot be moved to a shared helper without passing this value.
                Grava(f, QStringLiteral("FINALIDADE_DOC"), QStringLiteral("01"));
            }
            // Stores the chosen item's code, on which all the tests below depend.
            EscreveForma(Seletor->currentIndex());
            const QString codigo = f.ModalidadePagamento();
            if (codigo == QLatin1String("02"))
                Limpa(f, {QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"),
                          QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"),
                          QStringLiteral("CONTA_CORRENTE_FORNECEDOR"),
                          QStringLiteral("DIGITO_CONTA_FORNECEDOR")});
            // A transfer keeps a key and no QR code; a QR code payment keeps neither key nor key
            // type. Clearing on the switch prevents data of both kinds from ending up in one row.
            if (codigo == QLatin1String("45")) {
                ChavePixDoFornecedor(f);
                Limpa(f, CamposContaFavorecido);
                Limpa(f, {QStringLiteral("PIX_QRCODE")});
            } else if (codigo == QLatin1String("47")) {
                Limpa(f, CamposContaFavorecido);
                Limpa(f, {QStringLiteral("TIPO_CHAVE"), QStringLiteral("CHAVE_PIX")});
            }
            if (codigo != QLatin1String("16"))
                Limpa(f, CamposPrevidencia);
        }
        // Called after the clearing, so that the sheets are arranged from the row's final values.
        f.MostraFormaLancamento();
    }

    void MostraFormaLancamento() override {
        // Runs before any sheet is chosen. The branches below then depend only on the code read
        // from the row.
        MostraItemGuardado(*this);
        const QString codigo = Form.ModalidadePagamento();
        // the PIX sheet shows only for the PIX formas
        MostraFolha(Pix.Folha, false);
        // "04" belongs here although Itaú has no such code; Itaú's "06", "07" and "60" are not
        // offered on this tab.
        if (Em(codigo, {"01", "02", "03", "04", "05", "10", "41", "43"})) {
            MostraSomenteFolha(Credito.Folha);
            MostraFavorecido(true, true);
        } else if (Em(codigo, {"19", "30", "31"})) {
            MostraSomenteFolha(Cobranca.Folha);
            MostraFavorecido(true, true);
            Form.MontaCamposBoleto();
        } else if (codigo == QLatin1String("11")) {
            // Code "11" has a sheet of its own because its barcode is configured separately from a
            // boleto's, so MontaCamposBoleto is not called for it.
            MostraSomenteFolha(ContasTributos.Folha);
            MostraFavorecido(true, true);
            Form.ConfiguraCodBarraTributo(QStringLiteral("B"));
        } else {
            MostraTributoIpvaPix(*this, codigo);
        }
        // any other code ("99", "50", "40", ...) leaves the sheets as they are

        HabilitaConta(Credito, !Em(codigo, {"02", "10"}));
        // credit purposes by position; positions 9 to 16 keep their state
        const bool grupo0 = Em(codigo, {"01", "02", "03", "05", "10", "41"});
        // Each group lists the codes for which certain positions of the credit purposes are open;
        // a code may be in several groups. Adding a forma means deciding for each group whether it
        // belongs.
        const bool grupo1 = Em(codigo, {"01", "02", "03", "10", "41"});
        const bool grupo2 = Em(codigo, {"01", "02", "03", "05", "10", "30", "31", "41", "43"});
        const bool grupo3 = Em(codigo, {"16", "17", "18", "19", "21", "22", "25", "27"});
        const bool grupo4 = Em(codigo, {"01", "02", "03", "04", "10", "41"});
        // Positions 5 to 8 repeat groups 0, 1, 1 and 2. "04" is only in grupo4 and so enables just
        // position 4, while "43" is only in grupo2 and enables positions 2 and 8.
        const bool porItem[] = {grupo0, grupo1, grupo2, grupo3, grupo4, grupo0, grupo1, grupo1, grupo2};
        // The bound equals the size of porItem. Raising it without extending the array would read
        // past its end.
        for (int i = 0; i < 9; ++i)
            HabilitaItem(Credito.Finalidade, i, porItem[i]);
        // Same positions as in listasComuns: "30" and "31" open the first two, "19" only the
        // third. With "11" or a credit code all three are disabled.
        HabilitaItem(Cobranca.Finalidade, 0, Em(codigo, {"30", "31"}));
        HabilitaItem(Cobranca.Finalidade, 1, Em(codigo, {"30", "31"}));
        HabilitaItem(Cobranca.Finalidade, 2, codigo == QLatin1String("19"));
    }
};

} // namespace

// The class is local to this file, so this function is the way to obtain the tab. It returns a raw
// pointer to a new object, already built and tied to the form through its selector.
TAbaBanco* CriaAbaItau(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaItau(form);
}

// Call it once per form: the constructor stores its selector in DBCBFormaLancamentoBradesco, and a
// second tab would replace that pointer.
TAbaBanco* CriaAbaBradescoCNAB240(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaBradescoCNAB240(form);
}
