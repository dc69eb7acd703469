// The Banco do Brasil, Real and Santander tabs of the payment modality screen.
//
// Each selector is a fixed list on DESCRICAO_MODALIDADE whose item position gives the CNAB 240
// code written to MODALIDADE_PAGAMENTO. Choosing an item writes the code and its defaults
// (AtualizaModalidadeBB, dbFormaLancamentoRealChange, dbFormaLancamentoSantanderChange: the
// classes' SeletorAlterado), then MostraFormaLancamento arranges the sheets, as it does whenever
// the screen is shown or the bank tab changes. The Banco do Brasil selector takes no keys.

#include "framework/core/Exceptions.h"
#include "framework/dbcontrols/CodeEdit.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/widgets/DialogService.h"
#include "modality/CamposBoleto.h"
#include "modality/ModalidadeAbas.h"
#include "modality/ModalidadeAbasFixas.h"
#include "modality/ModalidadeControles.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "util/RegrasModalidade.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

using namespace kerva::modalidade;
using F = TFamiliaForma;

namespace {

// The FGTS box and the purpose group of the collection sheets of Banco do Brasil and Real.
TDBCheckBox* fgtsCobranca(TAbaBanco& aba, const QString& nome) {
    // The box is parented to Cobranca.Folha and placed in Cobranca.Extras, so CriaFolhaCobranca
    // must have run first; both constructors that call this helper build that sheet beforehand.
    auto* c = new TDBCheckBox(aba.Cobranca.Folha);
    c->setObjectName(nome);
    c->setText(QObject::tr("Pagamento FGTS"));
    c->SetDataSource(aba.Form.FonteModalidade());
    c->SetDataField(QStringLiteral("PAGAMENTO_FGTS"));
    c->SetValueChecked(QStringLiteral("1"));
    c->SetValueUnchecked(QStringLiteral("0"));
    // Row 0 is taken here and row 1 by finalidadeCobranca, so the two helpers can run in either
    // order, and Santander can use the purpose group without the FGTS box.
    aba.Cobranca.Extras->addWidget(c, 0, 0);
    // only while the row is edited: a new FGTS payment is made by CPF
    c->OnChange = [&aba](QObject*) {
        // The lambda holds the tab by reference, so the tab has to outlive the box. Outside edit
        // mode it returns before the redraw as well as before the write.
        if (!aba.Form.EmEdicao())
            return;
        // In the lists of Banco do Brasil and Real, 2 is CPF. A stored row that is being edited
        // keeps the taxpayer kind it has. The flag is read from the column, not from the box, so
        // this relies on the new value having reached the row when OnChange runs.
        if (aba.Form.Inserindo() && aba.Form.Campo(QStringLiteral("PAGAMENTO_FGTS")).AsString() == "1")
            aba.Form.Campo(QStringLiteral("TIPO_CONTRIBUINTE")).SetAsInteger(2);
        // For "11" the redraw adds or removes the tax sheet's tab and the FGTS panel, because both
        // follow PAGAMENTO_FGTS.
        aba.Form.MostraFormaLancamento();
    };
    return c;
}

// Builds the purpose group of the collection sheet on FINALIDADE_DOC, the same column the
// selectors fill with their defaults, so a default such as "98" appears here as the chosen item.
// The group is created empty and filled by ItensRadio, where the first text of each pair is the
// stored value and the second the caption. The bank's suffix keeps the object names distinct.
void finalidadeCobranca(TAbaBanco& aba, std::initializer_list<std::pair<const char*, const char*>> itens) {
    aba.Cobranca.Finalidade = Radio(aba.Cobranca.Folha, aba.Form.FonteModalidade(),
                                    QStringLiteral("rgFinalidadeCobranca") + aba.Sufixo,
                                    QStringLiteral("FINALIDADE_DOC"), {}, {}, 2);
    aba.Cobranca.Finalidade->setTitle(QObject::tr("Tipo do Serviço / Tipo do Pagamento"));
    ItensRadio(aba.Cobranca.Finalidade, itens);
    aba.Cobranca.Extras->addWidget(aba.Cobranca.Finalidade, 1, 0, 1, 2);
}

// "Tipo do Serviço" of the collection and tax sheets.
const std::initializer_list<std::pair<const char*, const char*>> tiposServico = {
    {"14", "Consulta de Tributos a pagar"},
    {"22", "Pagamento de Contas, Tributos e Impostos"},
    {"90", "Pagamento Benefícios"},
    {"98", "Pagamentos Diversos"}};

// Taxpayer kinds, "1" CNPJ and "2" CPF (Banco do Brasil, Real, and both vehicle-tax sheets) or
// the other way round (Santander's tax sheet).
void tiposContribuinte(TDBRadioGroup* grupo, bool cnpjUm) {
    // Just the first two values swap; the rest are equal in both lists. A stored 2 reads as CPF in
    // the first list and as CNPJ in the second, so code that writes a taxpayer kind has to know
    // which list the sheet was given.
    if (cnpjUm)
        ItensRadio(grupo, {{"1", "CNPJ"},
                           {"2", "CPF"},
                           {"3", "NIT / PIS / PASEP"},
                           {"4", "CEI"},
                           {"6", "NB"},
                           {"7", "Nº do Título"},
                           {"8", "DEBCAD"},
                           {"9", "REFERÊNCIA"}});
    else
        ItensRadio(grupo, {{"2", "CNPJ"},
                           {"1", "CPF"},
                           {"3", "NIT / PIS / PASEP"},
                           {"4", "CEI"},
                           {"6", "NB"},
                           {"7", "Nº do Título"},
                           {"8", "DEBCAD"},
                           {"9", "REFERÊNCIA"}});
}

// Clears the named columns of the row.
void limpa(TF_Titulo_Pagar_Detalhe_Modalidade& form, std::initializer_list<const char*> campos) {
    // There is no test of the row's state here: callers check EmEdicao before they clear anything,
    // and a new caller must do the same.
    for (const char* c : campos)
        form.Campo(QString::fromLatin1(c)).Clear();
}

// Writes one column as text, again without testing the row's state, so the caller must have
// checked EmEdicao. Codes go in as text to keep their leading zeros, as in "000" or "01".
void poe(TF_Titulo_Pagar_Detalhe_Modalidade& form, const char* campo, const QString& valor) {
    form.Campo(QString::fromLatin1(campo)).SetAsString(valor);
}

// For "11" (bills and taxes with bar code) without FGTS the purpose is "Pagamentos Diversos".
void finalidadeSemFgts(TF_Titulo_Pagar_Detalhe_Modalidade& form, const QString& codigo) {
    // Both MostraFormaLancamento methods that call this do so on every showing, including while
    // the clerk merely browses, hence the edit test. A consequence is that, in edit mode without
    // FGTS, another purpose chosen for "11" goes back to "98" at the next showing.
    if (codigo != QLatin1String("11") || !form.EmEdicao())
        return;
    // An empty flag counts the same as "0", so a row whose box was not touched also gets "98".
    // With "1" the purpose stays as it is.
    const QString fgts = form.Campo(QStringLiteral("PAGAMENTO_FGTS")).AsString().trimmed();
    if (fgts.isEmpty() || fgts == QLatin1String("0"))
        poe(form, "FINALIDADE_DOC", QStringLiteral("98"));
}

// Reads the row rather than the check box, so it also works before the box is shown and outside
// edit mode. Blanks around the value are ignored, and anything other than "1", including an empty
// column, means no FGTS.
bool comFgts(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return form.Campo(QStringLiteral("PAGAMENTO_FGTS")).AsString().trimmed() == QLatin1String("1");
}

// Bills with bar code of Banco do Brasil and Real: the collection sheet, and with FGTS the tax
// sheet's tab too; the tax sheet the clerk went to stays the current one.
void mostraContasComFgts(TAbaBanco& aba, bool fgts) {
    // The current sheet has to be noted before MostraSomenteFolha, which may change it. With FGTS
    // on and the clerk on the tax sheet, noTributo is true and the last step goes back there. With
    // FGTS off it is false, since the tax tab is about to be hidden and must not become current.
    const bool noTributo = fgts && aba.Folhas->currentWidget() == aba.Tributo.Folha;
    aba.MostraSomenteFolha(aba.Cobranca.Folha);
    aba.MostraFolha(aba.Tributo.Folha, fgts);
    if (noTributo)
        aba.Folhas->setCurrentWidget(aba.Tributo.Folha);
}

// The tax sheet of Real and Santander for the tax codes "16", "17", "18", "22", "23", "24".
void arrumaTributo(TFolhaTributo& t, const QString& c) {
    // Hiding the panels first gives each code the same starting point, whatever the previous one
    // displayed; the calls below then bring back what this code needs.
    EscondePaineisTributo(t);
    MostraPainel(t.Referencia, true);
    MostraPainel(t.Exercicio, true);
    t.PainelTipoServico->setVisible(true);
    // The three GARE codes share one layout. For "22" the result is reference, period, instalment,
    // state registration and active debt; for "18" it is reference, period, other entities and
    // gross revenue.
    const bool gare = kerva::Em(c, {"22", "23", "24"});
    MostraPainel(t.OutrasEntidades, !gare);
    MostraPainel(t.ReceitaBruta, c == QLatin1String("18"));
    MostraPainel(t.Parcela, gare);
    MostraPainel(t.InscricaoEstadual, gare);
    MostraPainel(t.DividaAtiva, gare);
    // "16" and "18" ask for a full date, while "17" and the GARE codes ask for month and year.
    // Banco do Brasil words this differently for "18", which is one reason it lays out its tax
    // sheet itself.
    t.Exercicio.Legenda->setText(kerva::Em(c, {"16", "18"}) ? QObject::tr("Exercício (DDMMAAAA)")
                                                            : QObject::tr("Exercício (MMAAAA)"));
    // The reference panel is visible for both codes, but it can be filled in for "16" and is
    // locked for "17".
    if (c == QLatin1String("16") || c == QLatin1String("17")) {
        t.Referencia.Legenda->setEnabled(c == QLatin1String("16"));
        t.Referencia.Edicao->setEnabled(c == QLatin1String("16"));
    }
}

// Credit, collection, tax and vehicle-tax sheets, as Real and Santander lay them out.
void criaFolhas(TAbaBanco& aba, const QString& banco) {
    // The sheets are created before any list is filled, because ItensRadio works on groups that
    // belong to them. Constructors must therefore call this before they touch Credito, Cobranca,
    // Tributo or Ipva. The suffix in banco makes the object names differ between the two banks.
    aba.CriaFolhaCredito(QStringLiteral("TabCreditoCC") + banco, QObject::tr("Crédito em Conta Corrente"));
    aba.CriaFolhaCobranca(QStringLiteral("TabDupBancaria") + banco,
                          QObject::tr("Liquidação de Títulos em Carteira de Cobrança"),
                          QStringLiteral("edtCodBar") + banco);
    aba.CriaFolhaTributo(QStringLiteral("TabTributo") + banco, QObject::tr("Tributo "));
    ItensRadio(aba.Tributo.TipoServico, tiposServico);
    aba.CriaFolhaIpva(QStringLiteral("TabIpva") + banco, QObject::tr("Ipva"));
    // The vehicle-tax list is the same for both banks and is filled here. The tax sheet's taxpayer
    // list is left to each constructor, since Santander needs the other numbering.
    tiposContribuinte(aba.Ipva.TipoContribuinte, true);
}

// ---------------------------------------------------------------- Banco do Brasil

class TAbaBrasil : public TAbaBanco {
public:
    // The number 1 given to the base is the bank code, and AtualizaModalidadeBB uses the same
    // number to find this tab again. The three must agree: this argument, the test on
    // BancoModalidade and the call Aba(1).
    explicit TAbaBrasil(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 1, false, QStringLiteral("TabBrasil"), QObject::tr("Banco do Brasil"),
                    QStringLiteral("BB")) {
        Folhas->setObjectName(QStringLiteral("pgFormaLancBB"));
        PreencheFavorecido = true;
        SaidaBanco = TSaidaBancoFavorecido::Brasil;
        // Created in the constructor's body, when virtual calls such as FormasLancamento already
        // resolve to this class; from the base constructor they would not. The form keeps its own
        // pointer to the same selector.
        form.dbFormaLancamento = CriaSeletorFixo(QStringLiteral("dbFormaLancamento"));
        EngoleTeclas(form.dbFormaLancamento);
        CriaFolhaCredito(QStringLiteral("TabCreditoCCBB"), QObject::tr("Crédito em Conta Corrente"));
        ItensRadio(Credito.Compensacao, {{"700", "DOC"}, {"018", "TED"}});
        ItensRadio(Credito.Finalidade, {{"20", "Pagamento Fornecedor"},
                                        {"30", "Pagamento Salários"},
                                        {"50", "Pagamento Sinistros Segurados"},
                                        {"60", "Pagamento Despesas Viajante em Trânsito"},
                                        {"70", "Pagamento Autorizado"},
                                        {"75", "Pagamento Credenciados"},
                                        {"80", "Pagto Representantes/Vendedores Autorizados"},
                                        {"90", "Pagamento Benefícios"},
                                        {"98", "Pagamento Diversos"},
                                        {"22", "Pagamento de Contas, Tributos e Impostos"}});
        CriaFolhaCobranca(QStringLiteral("TabDupBancariaBB"),
                          QObject::tr("Liquidação de Títulos em Carteira de Cobrança"),
                          QStringLiteral("edtCodBarBB"));
        // MostraFormaLancamento uses Fgts without a null test, so the box has to be created here,
        // after the collection sheet it sits on.
        Fgts = fgtsCobranca(*this, QStringLiteral("cxDBCheckBox1"));
        finalidadeCobranca(*this, tiposServico);
        CriaFolhaTributo(QStringLiteral("TabTributoBB"), QObject::tr("Tributo"));
        tiposContribuinte(Tributo.TipoContribuinte, true);
        // Collection and tax sheets offer the same four service types, so a purpose of "98" or
        // "22" can be displayed on either one when FGTS makes both visible for "11".
        ItensRadio(Tributo.TipoServico, tiposServico);
    }

    // This initialiser runs before the constructor's body, so it does not undo the assignment made
    // there.
    TDBCheckBox* Fgts = nullptr;

    // The order is part of the logic: Atualiza switches on the item's position, not on its code.
    // Position 5 is "10", positions 6 and 7 are "30" and "31", 8 is "11" and 11 is "18". Inserting
    // or moving an item means renumbering that switch and its test for positions above 5.
    QList<TFormaLancamento> FormasLancamento() const override {
        return {
            {QStringLiteral("Crédito em Conta Corrente"), QStringLiteral("01"), F::Credito, {}},
            {QStringLiteral("Crédito Administrativo"), QStringLiteral("02"), F::Credito, {}},
            {QStringLiteral("DOC/TED - Documento de Crédito"), QStringLiteral("03"), F::Credito, {}},
            {QStringLiteral("Cartão Salário"), QStringLiteral("04"), F::Credito, {}},
            {QStringLiteral("Crédito em Conta Poupança"), QStringLiteral("05"), F::Credito, {}},
            {QStringLiteral("OP à disposição"), QStringLiteral("10"), F::Credito, {}},
            {QStringLiteral("Liquidação de Títulos do próprio Banco"), QStringLiteral("30"), F::Cobranca, {}},
            {QStringLiteral("Pagamento de Títulos de outros Bancos"), QStringLiteral("31"), F::Cobranca, {}},
            {QStringLiteral("Pagamento de Contas e Tributos com Código de Barras"),
             QStringLiteral("11"),
             F::Cobranca,
             {}},
            {QStringLiteral("Tributo - DARF Normal"), QStringLiteral("16"), F::Tributo, {}},
            {QStringLiteral("Tributo - GPS (Guia da Previdência Social)"),
             QStringLiteral("17"),
             F::Tributo,
             {}},
            {QStringLiteral("Tributo - DARF Simples"), QStringLiteral("18"), F::Tributo, {}},
            {QStringLiteral("Tributo - DARJ"), QStringLiteral("21"), F::Tributo, {}},
            {QStringLiteral("Tributo - GARE-SP ICMS"), QStringLiteral("22"), F::Tributo, {}},
            {QStringLiteral("Tributo - GARE-SP DR"), QStringLiteral("23"), F::Tributo, {}},
            {QStringLiteral("Tributo - GARE-SP ITCMD"), QStringLiteral("24"), F::Tributo, {}},
        };
    }
    // Bills under "11" use the same collection sheet but answer false here, so the sheet alone
    // does not tell whether this check applies.
    bool ValidaCodBarCobranca(const QString& codigo) const override {
        return codigo == QLatin1String("30") || codigo == QLatin1String("31");
    }

    void SeletorAlterado() override {
        // The write comes first because MostraFormaLancamento chooses the sheet from the row's
        // code; in the opposite order it would arrange the sheets for the previous item. Going
        // through the form adds its test that Banco do Brasil is the current bank.
        Form.AtualizaModalidadeBB();
        Form.MostraFormaLancamento();
    }

    // The writes of the item in the selector (AtualizaModalidadeBB): on every choice and every
    // showing of the screen.
    void Atualiza() {
        // This also runs on mere showings of the screen, so without the test it would write to a
        // row nobody is editing.
        if (!Form.EmEdicao())
            return;
        const bool inserindo = Form.Inserindo();
        limpa(Form, {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
        // Starting values for a new row. They are written before the switch so that a case can
        // replace them: for position 3, "20" is written here and becomes "30" below.
        if (inserindo) {
            poe(Form, "TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
            poe(Form, "FINALIDADE_DOC", QStringLiteral("20"));
        }
        const int posicao = Seletor->currentIndex();
        EscreveForma(posicao);
        auto contribuinte = [this] { limpa(Form, {"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}); };
        switch (posicao) {
        case 0:
            // A current-account credit is made within the bank itself, so bank 1 is set on stored
            // rows too, and the taxpayer columns, which belong to taxes, are emptied.
            Form.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).SetAsInteger(1);
            contribuinte();
            break;
        case 1:
            // This form pays without an account. MostraFormaLancamento disables the account fields
            // for "02", so the clerk could not remove an old account by hand.
            limpa(Form, {"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
            contribuinte();
            break;
        case 2:
            contribuinte();
            break;
        case 3:
            // Written for stored rows as well as new ones, because the purpose group is hidden for
            // "04" and the clerk has no means of setting it.
            poe(Form, "FINALIDADE_DOC", QStringLiteral("30"));
            contribuinte();
            break;
        case 4:
            if (inserindo)
                poe(Form, "FINALIDADE_DOC", QStringLiteral("20"));
            break;
        case 5:
            // A payment order has no destination account, so bank, agency and account all go. The
            // matching fields are disabled for "10" when the sheets are arranged.
            limpa(Form,
                  {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                   "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
            break;
        default:
            // Positions 6 to 15 are titles, bills and taxes: on a new row "98" replaces the "20"
            // written above. The lower bound matters because an empty selector gives -1, which
            // also lands in this default branch and must not get these values.
            if (posicao > 5 && inserindo) {
                poe(Form, "FINALIDADE_DOC", QStringLiteral("98"));
                // DARF Simples: a stored row keeps its own revenue code and gross revenue
                if (posicao == 11) {
                    poe(Form, "CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
                    Form.Campo(QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA")).SetAsInteger(0);
                }
            }
            break;
        }
    }

    void MostraFormaLancamento() override {
        // The row's code decides everything from here on, not the selector's position. A code that
        // no branch knows leaves the sheets as they were, while the enabling and visibility steps
        // after the chain still run.
        const QString c = Form.ModalidadePagamento();
        const bool fgts = comFgts(Form);
        if (kerva::Em(c, {"01", "02", "03", "04", "05", "10"})) {
            MostraSomenteFolha(Credito.Folha);
            MostraFavorecido(true, true);
        } else if (kerva::Em(c, {"30", "31"})) {
            MostraSomenteFolha(Cobranca.Folha);
            MostraFavorecido(true, true);
            Form.MontaCamposBoleto();
        } else if (c == QLatin1String("11")) {
            // The sheets come first, then the tax panels: all are hidden and just the FGTS one
            // returns, so the second tab holds nothing but the FGTS data.
            mostraContasComFgts(*this, fgts);
            MostraFavorecido(true, false);
            EscondePaineisTributo(Tributo);
            Tributo.PainelFgts->setVisible(fgts);
            Form.MontaCamposBoleto();
        } else if (kerva::Em(c, {"16", "17", "18", "21", "22", "23", "24"})) {
            MostraSomenteFolha(Tributo.Folha);
            MostraFavorecido(false, false);
            EscondePaineisTributo(Tributo);
            MostraPainel(Tributo.Referencia, true);
            MostraPainel(Tributo.Exercicio, true);
            // DARJ, "21", differs from the GARE codes: it shows the state registration, but
            // neither other entities, instalment nor active debt. "16" and "17" show reference,
            // period and other entities, and "18" adds gross revenue.
            const bool gare = kerva::Em(c, {"22", "23", "24"});
            MostraPainel(Tributo.OutrasEntidades, c != QLatin1String("21"));
            MostraPainel(Tributo.ReceitaBruta, c == QLatin1String("18"));
            MostraPainel(Tributo.InscricaoEstadual, gare || c == QLatin1String("21"));
            MostraPainel(Tributo.Parcela, gare);
            MostraPainel(Tributo.DividaAtiva, gare);
            // For "21" the period field also takes the instalment number, as the instalment panel
            // is hidden for that code. The full date is asked for "16" alone.
            Tributo.Exercicio.Legenda->setText(c == QLatin1String("16") ? QObject::tr("Exercício (DDMMAAAA)")
                                               : c == QLatin1String("21")
                                                   ? QObject::tr("Exercício (MMAAAA) / N° Parcela")
                                                   : QObject::tr("Exercício (MMAAAA)"));
        }
        finalidadeSemFgts(Form, c);
        // For "10" Atualiza has emptied the bank, so it must not be typed in again.
        Credito.Banco->setEnabled(c != QLatin1String("10"));
        Credito.PesquisaBanco->setEnabled(c != QLatin1String("10"));
        // "02" and "10" are the two codes whose account columns Atualiza clears; disabling the
        // fields keeps them empty.
        const bool conta = !kerva::Em(c, {"02", "10"});
        for (TDBEdit* e : {Credito.Agencia, Credito.DigitoAgencia, Credito.Conta, Credito.DigitoConta})
            e->setEnabled(conta);
        HabilitaItens(Credito.Finalidade, 0, 0, c != QLatin1String("05"));
        // Titles, "30" and "31", show the purpose but do not let it be changed; for "11" on the
        // same sheet it stays open.
        Cobranca.Finalidade->setEnabled(!kerva::Em(c, {"30", "31"}));
        // With "04" the purpose is fixed at "30" by Atualiza, so there is nothing to choose.
        Credito.Finalidade->setVisible(c != QLatin1String("04"));
        Fgts->setVisible(c == QLatin1String("11"));
    }
};

// ---------------------------------------------------------------- Santander

class TAbaSantander : public TAbaBanco {
public:
    // Unlike the other two tabs, this one shows the title's observation above the sheets, gives
    // "11" a sheet of its own instead of the collection sheet, and has no FGTS box.
    explicit TAbaSantander(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 33, false, QStringLiteral("TabSantander"), QObject::tr("Santander"),
                    QStringLiteral("Santander")) {
        Folhas->setObjectName(QStringLiteral("pgFormaLancSantander"));
        PreencheFavorecido = true;
        form.dbFormaLancamentoSantander = CriaSeletorFixo(QStringLiteral("dbFormaLancamentoSantander"));

        // the title's electronic-payment observation
        pnlObservacao = Painel(Aba, QStringLiteral("pnlObservacao"));
        auto* obs = new QHBoxLayout(pnlObservacao);
        obs->setContentsMargins(0, 0, 0, 0);
        obs->addWidget(Rotulo(pnlObservacao, QObject::tr("Observação")));
        lblObservacao = Rotulo(pnlObservacao, QString());
        lblObservacao->setObjectName(QStringLiteral("lblObservacaoSantander"));
        obs->addWidget(lblObservacao, 1);
        // Inserting at the index of Folhas places the panel directly above the sheets. It starts
        // hidden, and MostraFormaLancamento decides when it is seen.
        Corpo->insertWidget(Corpo->indexOf(Folhas), pnlObservacao);
        pnlObservacao->hide();

        // This must come before the lists below, which fill groups on the sheets it creates.
        criaFolhas(*this, QStringLiteral("Santander"));
        ItensRadio(Credito.Compensacao,
                   {{"018", "TED CIP"}, {"810", "TED STR"}, {"700", "DOC"}, {"888", "TED CIP ou STR"}});
        // One list serves both the credit and the collection sheet, so a change here alters both.
        const std::initializer_list<std::pair<const char*, const char*>> finalidades = {
            {"03", "Bloqueto Eletrônico"},
            {"10", "Pagamento Dividendos"},
            {"14", "Consulta de Tributos a Pagar"},
            {"20", "Pagamento Fornecedor"},
            {"22", "Pagamento de Contas, Tributos e Impostos"},
            {"29", "Alegação do Sacado"},
            {"50", "Pagamento Sinistros Segurados"},
            {"60", "Pagamento Despesas Viajante em Trânsito"},
            {"70", "Pagamento Autorizado"},
            {"75", "Pagamento Credenciados"},
            {"80", "Pagamento Representantes/Vendedores "},
            {"90", "Pagamento Benefícios"},
            {"98", "Pagamentos Diversos"}};
        ItensRadio(Credito.Finalidade, finalidades);
        // The captions show 1 and 2, but the column stores "CC" or "PP". The group appears for
        // "03" alone.
        TipoConta = Radio(Credito.Folha, form.FonteModalidade(), QStringLiteral("rgTipoContaSantander"),
                          QStringLiteral("TIPO_CONTA"),
                          {QObject::tr("1 - Conta Corrente"), QObject::tr("2 - Poupança")},
                          {QStringLiteral("CC"), QStringLiteral("PP")}, 2);
        TipoConta->setTitle(QObject::tr("Tipo Conta"));
        Credito.Grade->addWidget(TipoConta, 5, 0, 1, 4);
        finalidadeCobranca(*this, finalidades);
        // Here 1 is CPF and 2 is CNPJ, the reverse of the vehicle-tax sheet of this same tab,
        // which criaFolhas filled with 1 as CNPJ.
        tiposContribuinte(Tributo.TipoContribuinte, false);
        CriaFolhaContasTributos(QStringLiteral("TabContasTributosComCodigoBarrasSantander"),
                                QObject::tr("Contas e Tributos com Código de Barras"), false);
    }

    QFrame* pnlObservacao = nullptr;
    QLabel* lblObservacao = nullptr;
    TDBRadioGroup* TipoConta = nullptr;

    // SeletorAlterado tests the code after it is written, so the order matters less than for the
    // other banks. Position 0 is the exception: it must stay "01", because the test on the
    // beneficiary's bank relies on it.
    QList<TFormaLancamento> FormasLancamento() const override {
        return {
            {QStringLiteral("Crédito em Conta Corrente"), QStringLiteral("01"), F::Credito, {}},
            {QStringLiteral("Transferências para outros bancos (DOC, TED CIP e TED STR)"),
             QStringLiteral("03"),
             F::Credito,
             {}},
            {QStringLiteral("Crédito em Conta Poupança"), QStringLiteral("05"), F::Credito, {}},
            {QStringLiteral("Ordem de Pagamento/Recibo"), QStringLiteral("10"), F::Credito, {}},
            {QStringLiteral("Pagamento de Contas e Tributos com Código de Barras"),
             QStringLiteral("11"),
             F::ContasTributos,
             {}},
            {QStringLiteral("Tributo - DARF Normal"), QStringLiteral("16"), F::Tributo, {}},
            {QStringLiteral("Tributo - GPS (Guia da Previdência Social)"),
             QStringLiteral("17"),
             F::Tributo,
             {}},
            {QStringLiteral("Tributo - DARF Simples"), QStringLiteral("18"), F::Tributo, {}},
            {QStringLiteral("Caixa \"Autenticação\""), QStringLiteral("20"), F::Credito, {}},
            {QStringLiteral("Tributo - GARE SP ICMS"), QStringLiteral("22"), F::Tributo, {}},
            {QStringLiteral("Tributo - GARE SP DR"), QStringLiteral("23"), F::Tributo, {}},
            {QStringLiteral("Tributo - GARE SP ITCMD"), QStringLiteral("24"), F::Tributo, {}},
            {QStringLiteral("Tributo - IPVA SP, RS e MG"), QStringLiteral("25"), F::Ipva, {}},
            {QStringLiteral("Tributo - LICENCIAMENTO SP, RS e MG"), QStringLiteral("26"), F::Ipva, {}},
            {QStringLiteral("Tributo - DPVAT SP, RS e MG"), QStringLiteral("27"), F::Ipva, {}},
            {QStringLiteral("Liquidação de Títulos do Próprio Banco"), QStringLiteral("30"), F::Cobranca, {}},
            {QStringLiteral("Liquidação de Títulos outros Bancos"), QStringLiteral("31"), F::Cobranca, {}},
            {QStringLiteral("Ordem de Crédito por Teleprocessamento - OCT"),
             QStringLiteral("35"),
             F::Credito,
             {}},
        };
    }
    // "11" is included here, unlike the other two banks, although its bills are entered on the
    // separate sheet for bills and taxes.
    bool ValidaCodBarCobranca(const QString& codigo) const override {
        return codigo == QLatin1String("11") || codigo == QLatin1String("30") ||
               codigo == QLatin1String("31");
    }

    // "35" is left out even though it uses the credit sheet: the observation is not shown for it,
    // and choosing it for a title that has one brings up the warning in SeletorAlterado.
    static bool familiaCredito(const QString& c) { return kerva::Em(c, {"01", "03", "05", "10", "20"}); }

    void SeletorAlterado() override {
        // Read once for the whole method: outside edit mode nothing is written and no message
        // appears, but the sheets are still arranged at the end.
        const bool edicao = Form.EmEdicao();
        const int posicao = Seletor->currentIndex();
        if (edicao) {
            limpa(Form, {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
            // another bank than Santander's own: the beneficiary's bank as the paying bank's exit takes it
            if (Form.BancoModalidade() == 33 && posicao != 0) {
                // A null suggestion leaves the row's bank alone. Otherwise code and name are
                // written together, so that BANCO_CREDITO does not keep the name of the previous
                // bank.
                const QVariant banco = Form.BancoFornecedorSugerido();
                if (!banco.isNull()) {
                    Form.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).SetValue(banco);
                    Form.Campo(QStringLiteral("BANCO_CREDITO")).SetValue(Form.NomeBanco(banco));
                }
            }
            if (Form.Inserindo())
                poe(Form, "FINALIDADE_DOC", QStringLiteral("20"));
            // With no item selected the position is -1 and there is no code to look up, so the row
            // falls back to "01" and then goes through that code's steps below.
            if (posicao < 0)
                poe(Form, "MODALIDADE_PAGAMENTO", QStringLiteral("01"));
            else
                EscreveForma(posicao);
            // Read back after the write, so the tests below see the new code, including the "01"
            // of an empty selector.
            const QString c = Form.ModalidadePagamento();
            if (c == QLatin1String("03")) {
                // Each choice of "03" starts from DOC; the clerk can then pick one of the TED
                // kinds in the group, which is visible for this code.
                poe(Form, "CODIGO_COMPENSACAO", QStringLiteral("700"));
            } else if (c == QLatin1String("10")) {
                // Agency and account are emptied but the bank stays, whereas Banco do Brasil
                // clears the bank too for its payment order.
                limpa(Form, {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                             "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
            } else if (c == QLatin1String("01")) {
                // "000" is not an item of the compensation group, which is hidden for "01", so it
                // replaces any DOC or TED kind left from an earlier choice.
                poe(Form, "CODIGO_COMPENSACAO", QStringLiteral("000"));
                // the bank compared as a number: 33 and "033" are both Santander
                TField& banco = Form.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
                // Null is tested first, so an empty bank is treated like a foreign one. The
                // message has just an OK button and cannot stop the change: bank 33 and its name
                // are written afterwards. A row already at 33 passes without a message.
                if (banco.IsNull() || banco.AsInteger() != 33) {
                    MessageDlg(
                        QObject::tr(
                            "Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco "
                            "Santander para efetuar o pagamento!!"),
                        mtInformation, mbOK, QObject::tr(".:: Somente Transferência Bancária ::."));
                    banco.SetAsInteger(33);
                    Form.Campo(QStringLiteral("BANCO_CREDITO")).SetValue(Form.NomeBanco(33));
                }
            }
            if (c != QLatin1String("16"))
                limpa(Form, {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
            // A warning and no more: the chosen code stays in the row. Example: code "30" with an
            // observation on the title warns, code "05" does not, and an observation of blanks
            // counts as none.
            if (!familiaCredito(c) &&
                !Form.ValorTitulo(QStringLiteral("OBSERVACAO_PAGFOR")).toString().trimmed().isEmpty())
                MessageDlg(
                    QObject::tr("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade "
                                "selecionada não permite o envio.\r\nPor Favor verificar."),
                    mtWarning);
        }
        // Outside the edit block on purpose, so the sheets follow the selector while browsing too.
        // In edit mode it must come after the writes, since it reads the code from the row.
        Form.MostraFormaLancamento();
    }

    void MostraFormaLancamento() override {
        const QString c = Form.ModalidadePagamento();
        lblObservacao->setText(Form.ValorTitulo(QStringLiteral("OBSERVACAO_PAGFOR")).toString());
        // Brings this bank's tab forward if it is visible but not current. A tab change itself
        // leads to MostraFormaLancamento, so the page control's signals are blocked to keep the
        // method from being entered again; the blocker ends with this block.
        if (Form.PageControl1->currentWidget() != Aba &&
            Form.PageControl1->isTabVisible(Form.PageControl1->indexOf(Aba))) {
            const QSignalBlocker bloqueio(Form.PageControl1);
            Form.PageControl1->setCurrentWidget(Aba);
        }
        QString legenda = Seletor->currentText();
        // When the selector displays nothing, the row's stored description supplies the caption.
        // The table may be missing or closed, and both are tested before the field is read.
        if (legenda.isEmpty() && Form.MainTable && Form.MainTable->Active())
            legenda = Form.Campo(QStringLiteral("DESCRICAO_MODALIDADE")).AsString();
        const QString semCodigo = QObject::tr("Tributos e Impostos SEM código de barras - ") + legenda;
        // Shows one sheet and gives its tab the caption of the chosen item, so a sheet shared by
        // several codes says which one is in use.
        auto folha = [this](QWidget* f, const QString& texto) {
            MostraSomenteFolha(f);
            Folhas->setTabText(Folhas->indexOf(f), texto);
        };
        // Hidden before the branches, so it stays hidden for each code except those of the credit
        // branch that turn it on again.
        pnlObservacao->setVisible(false);
        if (kerva::Em(c, {"01", "03", "05", "10", "20", "35"})) {
            folha(Credito.Folha, legenda);
            MostraFavorecido(true, true);
            // Account type and compensation matter for transfers to other banks, so both groups
            // are seen for "03" alone; the purpose is shown for the whole credit branch.
            const bool doc = c == QLatin1String("03");
            TipoConta->setVisible(doc);
            Credito.Compensacao->setVisible(doc);
            Credito.Finalidade->setVisible(true);
            pnlObservacao->setVisible(c != QLatin1String("35"));
        } else if (c == QLatin1String("11")) {
            folha(ContasTributos.Folha, legenda);
            MostraFavorecido(true, true);
            Form.ConfiguraCodBarraTributo(QStringLiteral("B"));
            // Repeated at each showing in edit mode, which overrides the "20" a new row received
            // in SeletorAlterado. No FGTS flag is consulted here, unlike the other two banks.
            if (Form.EmEdicao())
                poe(Form, "FINALIDADE_DOC", QStringLiteral("98"));
            Form.MontaCamposBoleto();
        } else if (kerva::Em(c, {"16", "17", "18", "22", "23", "24"})) {
            folha(Tributo.Folha, semCodigo);
            MostraFavorecido(false, false);
            arrumaTributo(Tributo, c);
        } else if (kerva::Em(c, {"25", "26", "27"})) {
            folha(Ipva.Folha, semCodigo);
            MostraFavorecido(false, false);
        } else if (kerva::Em(c, {"30", "31"})) {
            folha(Cobranca.Folha, legenda);
            MostraFavorecido(true, true);
            Form.MontaCamposBoleto();
        }
        // The bank can be changed when the code is not "01", whose bank is fixed at 33, and the
        // title has no registered beneficiary. A null or non-numeric CODIGO_FAVORECIDO converts to
        // 0 and so counts as none.
        const bool banco =
            c != QLatin1String("01") && Form.ValorTitulo(QStringLiteral("CODIGO_FAVORECIDO")).toInt() == 0;
        Credito.Banco->setEnabled(banco);
        Credito.PesquisaBanco->setEnabled(banco);
    }
};

// ---------------------------------------------------------------- Real

class TAbaReal : public TAbaBanco {
public:
    // The number 356 given to the base is the same bank code that SeletorAlterado writes for "01"
    // and "10".
    explicit TAbaReal(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 356, false, QStringLiteral("TabReal"), QObject::tr("Banco Real"),
                    QStringLiteral("Real")) {
        Folhas->setObjectName(QStringLiteral("pgFormaLancReal"));
        PreencheFavorecido = true;
        form.dbFormaLancamentoReal = CriaSeletorFixo(QStringLiteral("dbFormaLancamentoReal"));
        criaFolhas(*this, QStringLiteral("Real"));
        ItensRadio(Credito.Compensacao, {{"700", "DOC"}, {"018", "TED"}});
        ItensRadio(Credito.Finalidade, {{"03", "Bloqueto Eletrônico"},
                                        {"10", "Pagamento Dividendos"},
                                        {"14", "Consulta de Tributos a pagar"},
                                        {"20", "Pagamento Fornecedor"},
                                        {"22", "Pagamento de Contas, Tributos e Impostos"},
                                        {"29", "Alegação do Sacado"},
                                        {"30", "Pagamento Salários"},
                                        {"50", "Pagamento Sinistros Segurados"},
                                        {"60", "Pagamento Despesas Viajante em Trânsito"},
                                        {"70", "Pagamento Autorizado"},
                                        {"75", "Pagamento Credenciados"},
                                        {"80", "Pagamento Representantes/Vendedores Autorizados"},
                                        {"90", "Pagamento Benefícios"},
                                        {"98", "Pagamentos Diversos"}});
        // As with Banco do Brasil, this needs the collection sheet made by criaFolhas, and
        // MostraFormaLancamento relies on the pointer being set.
        Fgts = fgtsCobranca(*this, QStringLiteral("ckPagFGTSReal"));
        finalidadeCobranca(*this, tiposServico);
        tiposContribuinte(Tributo.TipoContribuinte, true);
        // The stored value is not the instalment number: 1 and 2 are the single payments with and
        // without discount, so instalment n is stored as n + 2. Instalment 4, for example, is "6".
        ItensRadio(Ipva.Parcela, {{"1", "Parcela Única com Desconto"},
                                  {"2", "Parcela Única sem Desconto"},
                                  {"3", "Parcela Nº 1"},
                                  {"4", "Parcela Nº 2"},
                                  {"5", "Parcela Nº 3"},
                                  {"6", "Parcela Nº 4"},
                                  {"7", "Parcela Nº 5"},
                                  {"8", "Parcela Nº 6"}});
    }

    TDBCheckBox* Fgts = nullptr;

    // SeletorAlterado switches on these positions, so the order must not change without it.
    // Position 4 is "11", 5 to 7 are "16" to "18", 8 is "20", 9 to 11 are the GARE codes, 12 to 14
    // are "25" to "27", 15 and 16 the titles, 17 and 18 the two TED kinds.
    QList<TFormaLancamento> FormasLancamento() const override {
        return {
            {QStringLiteral("Crédito em Conta Corrente"), QStringLiteral("01"), F::Credito, {}},
            {QStringLiteral("Cheque Pagamento / Administrativo"), QStringLiteral("02"), F::Credito, {}},
            {QStringLiteral("DOC / TED"), QStringLiteral("03"), F::Credito, {}},
            {QStringLiteral("Recibo (OP à Disposição)"), QStringLiteral("10"), F::Credito, {}},
            {QStringLiteral("Pagamento de Contas e Tributos com Código de Barras"),
             QStringLiteral("11"),
             F::Cobranca,
             {}},
            {QStringLiteral("Tributo - DARF Normal"), QStringLiteral("16"), F::Tributo, {}},
            {QStringLiteral("Tributo - GPS (Guia da Previdência Social)"),
             QStringLiteral("17"),
             F::Tributo,
             {}},
            {QStringLiteral("Tributo - DARF Simples"), QStringLiteral("18"), F::Tributo, {}},
            {QStringLiteral("Pagamento com Autenticação"), QStringLiteral("20"), F::Credito, {}},
            {QStringLiteral("Tributo - GARE SP ICMS"), QStringLiteral("22"), F::Tributo, {}},
            {QStringLiteral("Tributo - GARE SP DR"), QStringLiteral("23"), F::Tributo, {}},
            {QStringLiteral("Tributo - GARE SP ITCMD"), QStringLiteral("24"), F::Tributo, {}},
            {QStringLiteral("Tributo - IPVA SP"), QStringLiteral("25"), F::Ipva, {}},
            {QStringLiteral("Tributo - Licenciamento SP"), QStringLiteral("26"), F::Ipva, {}},
            {QStringLiteral("Tributo - DPVAT SP"), QStringLiteral("27"), F::Ipva, {}},
            {QStringLiteral("Liquidação de Títulos do Próprio Banco"), QStringLiteral("30"), F::Cobranca, {}},
            {QStringLiteral("Pagamento de Títulos de Outros Bancos"), QStringLiteral("31"), F::Cobranca, {}},
            {QStringLiteral("TED - Outra Titularidade"), QStringLiteral("41"), F::Credito, {}},
            {QStringLiteral("TED - Mesma Titularidade"), QStringLiteral("43"), F::Credito, {}},
        };
    }
    bool ValidaCodBarCobranca(const QString& codigo) const override {
        return codigo == QLatin1String("30") || codigo == QLatin1String("31");
    }

    void SeletorAlterado() override {
        const int posicao = Seletor->currentIndex();
        EscreveForma(posicao);
        if (Form.EmEdicao()) {
            const bool inserindo = Form.Inserindo();
            limpa(Form, {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
            // Provisional values for a new row, which later steps may replace or clear. For DARF
            // Normal, position 5, "F", 2 and "20" are written; the case turns "20" into "22", and
            // the last step clears the "F". The row ends with taxpayer kind 2 and purpose "22".
            if (inserindo) {
                poe(Form, "TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
                Form.Campo(QStringLiteral("TIPO_CONTRIBUINTE")).SetAsInteger(2);
                poe(Form, "FINALIDADE_DOC", QStringLiteral("20"));
            }
            // Credit forms have no taxpayer, so their cases remove the kind 2 just given to a new
            // row, along with whatever an earlier tax choice left in a stored one.
            auto contribuinte = [this] { limpa(Form, {"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}); };
            auto conta = [this] { limpa(Form, {"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"}); };
            switch (posicao) {
            case 0:
                Form.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).SetAsInteger(356);
                contribuinte();
                break;
            case 1:
                conta();
                contribuinte();
                break;
            case 2:
            case 17:
            case 18:
                contribuinte();
                break;
            case 3:
                // The payment order is paid at the bank itself, so its own code is set and the
                // account emptied; Banco do Brasil clears the bank for the same kind of payment.
                Form.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).SetAsInteger(356);
                conta();
                contribuinte();
                break;
            case 4:
                // A new row starts at "22", and an explicit "0" in the FGTS flag makes it "98". An
                // empty flag passes this test, but finalidadeSemFgts, called when the sheets are
                // arranged, treats it as "0" and writes "98" as well. So "22" remains for payments
                // with FGTS.
                if (inserindo)
                    poe(Form, "FINALIDADE_DOC", QStringLiteral("22"));
                if (Form.Campo(QStringLiteral("PAGAMENTO_FGTS")).AsString().trimmed() == QLatin1String("0"))
                    poe(Form, "FINALIDADE_DOC", QStringLiteral("98"));
                break;
            case 5:
            case 6:
            case 9:
            case 10:
            case 11:
            case 12:
                // These are the DARF Normal, GPS, GARE and IPVA items. A stored row keeps its
                // purpose when one of them is chosen.
                if (inserindo)
                    poe(Form, "FINALIDADE_DOC", QStringLiteral("22"));
                break;
            case 7:
                // DARF Simples: a stored row keeps its own revenue code and gross revenue
                if (inserindo) {
                    poe(Form, "FINALIDADE_DOC", QStringLiteral("22"));
                    poe(Form, "CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
                    Form.Campo(QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA")).SetAsInteger(0);
                }
                break;
            case 13:
                // For positions 13 and 14 the purpose is set on stored rows too, unlike the taxes
                // above.
                poe(Form, "FINALIDADE_DOC", QStringLiteral("22"));
                break;
            case 14:
                poe(Form, "FINALIDADE_DOC", QStringLiteral("22"));
                poe(Form, "NUMERO_PARCELA_NOTIFICACAO", QStringLiteral("5"));
                break;
            case 15:
                // Titles get "98" on stored rows as well, because the purpose group is disabled
                // for "30" and "31" and the clerk cannot correct it.
                poe(Form, "FINALIDADE_DOC", QStringLiteral("98"));
                break;
            case 16:
                poe(Form, "FINALIDADE_DOC", QStringLiteral("98"));
                contribuinte();
                break;
            default:
                break;
            }
            // taxes and payments with authentication are made without a beneficiary
            if (posicao >= 5 && posicao <= 14)
                limpa(Form, {"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"});
        }
        // Last, so that the sheets are chosen from the code and FGTS flag now in the row; it also
        // runs when the row is not being edited.
        Form.MostraFormaLancamento();
    }

    void MostraFormaLancamento() override {
        // As in the other tabs, the code picks one sheet. A code outside the branches leaves the
        // sheets alone, though the steps after the chain are still applied to it.
        const QString c = Form.ModalidadePagamento();
        const bool fgts = comFgts(Form);
        if (kerva::Em(c, {"01", "02", "03", "10", "20", "41", "43"})) {
            MostraSomenteFolha(Credito.Folha);
            MostraFavorecido(true, true);
        } else if (kerva::Em(c, {"30", "31"})) {
            MostraSomenteFolha(Cobranca.Folha);
            MostraFavorecido(true, true);
            Form.MontaCamposBoleto();
        } else if (c == QLatin1String("11")) {
            mostraContasComFgts(*this, fgts);
            MostraFavorecido(true, false);
            // The tax sheet may still hold the panels of an earlier tax code; they are hidden so
            // that, under "11", it shows the FGTS panel or nothing.
            EscondePaineisTributo(Tributo);
            Tributo.PainelFgts->setVisible(fgts);
            Form.MontaCamposBoleto();
        } else if (kerva::Em(c, {"16", "17", "18", "22", "23", "24"})) {
            MostraSomenteFolha(Tributo.Folha);
            MostraFavorecido(false, false);
            arrumaTributo(Tributo, c);
        } else if (kerva::Em(c, {"25", "26", "27"})) {
            MostraSomenteFolha(Ipva.Folha);
            MostraFavorecido(false, false);
        }
        finalidadeSemFgts(Form, c);
        // For "27" SeletorAlterado writes the instalment column itself, so the choice of
        // instalment is not offered.
        Ipva.Parcela->setVisible(c != QLatin1String("27"));
        // "01" is tied to bank 356, which SeletorAlterado writes, so the bank cannot be changed
        // there.
        Credito.Banco->setEnabled(c != QLatin1String("01"));
        Credito.PesquisaBanco->setEnabled(c != QLatin1String("01"));
        // "02" and "10" have their account cleared when chosen. The agency is not cleared and its
        // fields are left alone here, whereas Banco do Brasil disables them too.
        Credito.Conta->setEnabled(!kerva::Em(c, {"02", "10"}));
        Credito.DigitoConta->setEnabled(!kerva::Em(c, {"02", "10"}));
        Cobranca.Finalidade->setEnabled(!kerva::Em(c, {"30", "31"}));
        Fgts->setVisible(c == QLatin1String("11"));
    }
};

} // namespace

// The form's way into Atualiza: TAbaBrasil is local to this source, so code elsewhere cannot name
// it. With another bank selected it does nothing, which lets it be called without knowing the
// bank.
void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaModalidadeBB() {
    if (BancoModalidade() != 1)
        return;
    // The cast gives null when there is no such tab or it is of another class, and the call then
    // has no effect.
    if (auto* brasil = dynamic_cast<TAbaBrasil*>(Aba(1)))
        brasil->Atualiza();
}

// The class is local to this source, so this function is how other code obtains the tab. Building
// it also sets form.dbFormaLancamento, so that pointer is not usable before this call. The tab
// keeps a reference to the form, which must outlive it.
TAbaBanco* CriaAbaBrasil(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaBrasil(form);
}

// Sets form.dbFormaLancamentoSantander as a side effect of building the tab.
TAbaBanco* CriaAbaSantander(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaSantander(form);
}

// Sets form.dbFormaLancamentoReal in the same way.
TAbaBanco* CriaAbaReal(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaReal(form);
}
