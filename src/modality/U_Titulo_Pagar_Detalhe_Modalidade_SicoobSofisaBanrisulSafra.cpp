// The Sicoob, Sofisa, Banrisul and Safra tabs of the payment modality screen: their formas,
// purposes, service complements and TED purposes come from the database views (the screen's
// Q_ModalidadePagFor and list queries, reopened for the paying bank by AbreListasBanco).
//
// Every arrangement of these tabs runs two routines: the tab's own arrangement
// (MostraFormaLancamentoSicoob, ...Sofisa, ...Banrisul, ...Safra), which shows the one sheet of
// the family of the row's code, and the insert defaults (PreparaInclusaoSicoob, ...), which on a
// new row reset the columns that do not belong to the chosen family and remember the forma in
// the screen's V_ModalidadePagamento. The routines know the codes of each family; a code of
// the view in no family shows no sheet.

#include "framework/dbcontrols/DBControls.h"
#include "framework/dbcontrols/EstadoControles.h"
#include "modality/CamposBoleto.h"
#include "modality/ModalidadeAbas.h"
#include "modality/ModalidadeCnab240.h"
#include "modality/ModalidadeControles.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

using namespace kerva::modalidade;

namespace {

// A lookup combo over one of the screen's code lists, bound to a column of the row.
TDBLookupComboBox* listaDoBanco(QWidget* pai, TDataSource* fonte, const QString& nome, const QString& campo,
                                TDataSource* lista, const QString& chave, const QString& descricao) {
    auto* c = new TDBLookupComboBox(pai);
    c->setObjectName(nome);
    c->SetDataSource(fonte);
    c->SetDataField(campo);
    // The column set above receives the code, while the list source below supplies the choices:
    // the key field is what gets stored and the list field is what the user sees. For the purpose
    // lookups key and column share a name, yet they belong to different data sources.
    c->SetListSource(lista);
    c->SetKeyField(chave);
    c->SetListField(descricao);
    return c;
}

// The credit sheet's lists of these banks: purpose, service complement and TED purpose from
// the views, and (Sicoob, Sofisa) the payment indication.
void listasCredito(TAbaBanco& aba, bool indicativo) {
    TF_Titulo_Pagar_Detalhe_Modalidade& f = aba.Form;
    TDataSource* ds = f.FonteModalidade();
    QWidget* folha = aba.Credito.Folha;
    QGridLayout* g = aba.Credito.Grade;
    // The sheet's own purpose control gives way to a lookup on the same FINALIDADE_DOC column. It
    // is hidden rather than deleted, so code that refers to it still finds a live object.
    aba.Credito.Finalidade->hide();
    // The lookups take grid rows 5 to 7, and the payment indication takes row 8 when it is wanted.
    // A tab that passes false for it can use row 8 for controls of its own, as Safra does with its
    // occurrence group.
    g->addWidget(Rotulo(folha, QObject::tr("Finalidade")), 5, 0);
    g->addWidget(listaDoBanco(folha, ds, QStringLiteral("cmbFinalidade") + aba.Sufixo,
                              QStringLiteral("FINALIDADE_DOC"), f.DS_FinalidadeDocPagto,
                              QStringLiteral("FINALIDADE_DOC"), QStringLiteral("DESCRICAO_FINALIDADE_DOC")),
                 5, 1, 1, 3);
    g->addWidget(Rotulo(folha, QObject::tr("Complemento Tipo Serviço")), 6, 0);
    g->addWidget(listaDoBanco(folha, ds, QStringLiteral("cmbCompTipoServico") + aba.Sufixo,
                              QStringLiteral("COMP_TIPO_SERVICO"), f.DS_CompTipoServicoPagto,
                              QStringLiteral("COMP_TIPO_SERVICO"),
                              QStringLiteral("DESCRICAO_COMP_TIPO_SERVICO")),
                 6, 1, 1, 3);
    g->addWidget(Rotulo(folha, QObject::tr("Finalidade TED")), 7, 0);
    g->addWidget(listaDoBanco(folha, ds, QStringLiteral("cmbFinalidadeTed") + aba.Sufixo,
                              QStringLiteral("FINALIDADE_TED"), f.DS_FinalidadeTedPagto,
                              QStringLiteral("FINALIDADE_TED"), QStringLiteral("DESCRICAO_FINALIDADE_TED")),
                 7, 1, 1, 3);
    if (indicativo) {
        auto* r =
            Radio(folha, ds, QStringLiteral("rgIndicativoFormaPagamento") + aba.Sufixo,
                  QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"),
                  {QObject::tr("Débito em Conta Corrente"), QObject::tr("Débito Empréstimo/Financiamento"),
                   QObject::tr("Débito Cartão de Crédito")},
                  {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}, 3);
        r->setTitle(QObject::tr("Indicativo Forma Pagamento"));
        g->addWidget(r, 8, 0, 1, 4);
    }
}

void camaraDocTed(TAbaBanco& aba, bool pix) {
    // Captions and values are matched by position, so both lists must grow together: DOC is "700",
    // TED is "018" and the optional PIX is "009". PIX has to stay third, because
    // CliqueCompensacaoBanrisul recognises it by item index 2.
    QStringList itens{QObject::tr("DOC"), QObject::tr("TED")};
    QStringList valores{QStringLiteral("700"), QStringLiteral("018")};
    if (pix) {
        itens << QObject::tr("PIX");
        valores << QStringLiteral("009");
    }
    aba.Credito.Compensacao->SetItems(itens);
    aba.Credito.Compensacao->SetValues(valores);
}

// ---------------------------------------------------------------- what the four tabs share

// The code lists of a bank's families (membership, as the lists are written "01, 03, 05").
struct TFamilias {
    // The tabs fill this struct by position, so the order of the fields is part of the contract:
    // credit, collection, tax, TED, remembered credit. Swapping two fields would still compile, as
    // they share one type, but would send codes to the wrong sheets.
    QStringList credito;
    QStringList cobranca;
    QStringList tributo;
    // the credit codes whose chamber is TED ("018")
    QStringList ted;
    // the credit list the remembered forma is held against
    QStringList creditoMemoria;
};

// Common ground of the four tabs. A derived constructor creates its sheets, and its
// MostraFormaLancamento first arranges them with the Mostra methods and then calls PreparaInclusao
// for a new row. The sheets are used without null tests here, so a tab may call a helper only for
// a sheet it has created.
class TAbaLista : public TAbaBanco {
public:
    TAbaLista(TF_Titulo_Pagar_Detalhe_Modalidade& form, int banco, const QString& nomeAba,
              const QString& legenda, const QString& sufixo)
        : TAbaBanco(form, banco, false, nomeAba, legenda, sufixo) {
        // a code in no family hides the page control: the rest stays at the top
        Corpo->addStretch();
    }

    // The tax sheet of these banks: taxpayer kind, revenue, reference, taxpayer, FGTS,
    // exercise, other entities, purpose and payment code.
    void ArrumaFolhaTributo() {
        // The tax sheet must exist before this runs, since its panels are used directly; the
        // derived constructors therefore call CriaFolhaTributo first.
        TFolhaTributo& t = Tributo;
        // The first text of each pair is the stored value. "2", CNPJ, is also what PreparaInclusao
        // writes to TIPO_CONTRIBUINTE on a new row, so that value must stay in the list for the
        // default to show as a selected item.
        ItensRadio(t.TipoContribuinte, {{"2", "CNPJ"},
                                        {"1", "CPF"},
                                        {"3", "NIT / PIS / PASEP"},
                                        {"4", "CEI"},
                                        {"6", "NB"},
                                        {"7", "Nº do Título"},
                                        {"8", "DEBCAD"},
                                        {"9", "REFERÊNCIA"}});
        for (QFrame* p : {t.Parcela.Painel, t.ReceitaBruta.Painel, t.InscricaoEstadual.Painel,
                          t.DividaAtiva.Painel, t.Honorario.Painel, t.TipoDocumento.Painel})
            p->hide();
        // The service-type control is hidden but its panel stays, because the purpose lookup is
        // placed in that panel's layout.
        t.TipoServico->hide();
        FinalidadeDaLista(t.PainelTipoServico, t.PainelTipoServico->layout(),
                          QStringLiteral("cmbFinalidadeTributo"));
    }
    // The purpose lookup of a collection or tax sheet.
    void FinalidadeDaLista(QWidget* pai, QLayout* layout, const QString& nome) {
        TF_Titulo_Pagar_Detalhe_Modalidade& f = Form;
        auto* c = new TDBLookupComboBox(pai);
        // The suffix of the tab is appended because several tabs create a lookup with the same
        // base name; the collection and tax sheets of one tab differ by the name passed in.
        c->setObjectName(nome + Sufixo);
        c->SetDataSource(f.FonteModalidade());
        c->SetDataField(QStringLiteral("FINALIDADE_DOC"));
        c->SetListSource(f.DS_FinalidadeDocPagto);
        c->SetKeyField(QStringLiteral("FINALIDADE_DOC"));
        c->SetListField(QStringLiteral("DESCRICAO_FINALIDADE_DOC"));
        auto* linha = new QWidget(pai);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(Rotulo(linha, QObject::tr("Finalidade")));
        // The lookup was created under the sheet and moves into the row widget here, so that
        // caption and lookup are laid out, shown and destroyed as one unit.
        c->setParent(linha);
        h->addWidget(c, 1);
        // The call goes through the general QLayout interface, so the row is appended without grid
        // coordinates and the same method serves both the tax panel's layout and the collection
        // sheet's extras.
        layout->addWidget(linha);
    }

protected:
    // True for a stored row under change and false for a row being inserted; new rows get their
    // values from PreparaInclusao instead.
    bool Editando() const { return Form.MainTable && Form.MainTable->State() == dsEdit; }
    // 0 means there is no usable bank code, either because no table is open or because the column
    // holds 0. The callers run the bank's exit handling only above 0.
    int BancoFavorecido() const {
        return Form.MainTable && Form.MainTable->Active()
                   ? Form.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).AsInteger()
                   : 0;
    }

    // Common frame: the page control and every sheet's tab hidden; the family's sheet, when
    // there is one, made visible, active and the page control shown again.
    void EscondeFolhas() {
        // Runs at the start of each arrangement, so a code that matches no family leaves the page
        // control hidden instead of showing the sheet of the previous code.
        Folhas->hide();
        for (int i = 0; i < Folhas->count(); ++i)
            Folhas->setTabVisible(i, false);
    }
    void MostraCredito() {
        MostraSomenteFolha(Credito.Folha);
        // The chamber is unlocked here and may be locked again by CamaraDocTed, so that call has
        // to come second. In the reverse order a chamber fixed by the code would be open to
        // change.
        Credito.Compensacao->setEnabled(true);
        // With a bank already in the row, the exit handling of its edit is run by hand, as if the
        // user had just left the field.
        if (BancoFavorecido() > 0)
            Form.SaidaBancoFavorecido(*this, Credito.Banco);
    }
    // Credit chamber of Sicoob and Sofisa: DOC "700" for "03", TED "018" for the TED codes, set
    // while a stored row is edited; other credit codes have none.
    void CamaraDocTed(const QString& codigo, const QStringList& ted) {
        if (codigo == QLatin1String("03") || ted.contains(codigo)) {
            // The code itself fixes the chamber, so the user may not change it. For Sofisa "44" is
            // among the TED codes and gives "018", "03" gives "700", and "50" takes the other
            // branch, where the column is cleared.
            Credito.Compensacao->setEnabled(false);
            if (Editando())
                Grava(Form, QStringLiteral("CODIGO_COMPENSACAO"),
                      codigo == QLatin1String("03") ? QStringLiteral("700") : QStringLiteral("018"));
        } else {
            Limpa(Form, {QStringLiteral("CODIGO_COMPENSACAO")});
        }
    }
    void MostraCobranca() {
        MostraSomenteFolha(Cobranca.Folha);
        // The boleto fields are laid out before the bank's exit handling runs, and that handling
        // is run only when a boleto bank is already filled in.
        Form.MontaCamposBoleto();
        if (!Cobranca.BancoBoleto->text().trimmed().isEmpty())
            Form.SaidaBancoBoleto(*this);
    }
    void MostraContasTributos(TDBRadioGroup* layout) {
        MostraSomenteFolha(ContasTributos.Folha);
        // The second item of the group gives "L"; the first item, no selection and a missing group
        // give "B".
        Form.ConfiguraCodBarraTributo(layout && layout->ItemIndex() == 1 ? QStringLiteral("L")
                                                                         : QStringLiteral("B"));
    }
    // The tax sheet: reference and payment-code rows only for "16"; the beneficiary's panel
    // (`painel`: the whole panel or its CPF/CNPJ part) hidden.
    void MostraTributo(const QString& codigo, QWidget* painel) {
        MostraSomenteFolha(Tributo.Folha);
        const bool darf = codigo == QLatin1String("16");
        Tributo.Referencia.Painel->setVisible(darf);
        Tributo.PainelCodigoPagamento->setVisible(darf);
        // The caller has shown this panel at the start of the arrangement, so hiding it here lasts
        // only until another code is arranged.
        painel->setVisible(false);
        ExercicioTributo(Tributo, codigo);
    }

    // The insert defaults shared by the four banks (nothing unless the row is being inserted).
    void PreparaInclusao(const QString& codigo, const TFamilias& familias) {
        TF_Titulo_Pagar_Detalhe_Modalidade& f = Form;
        if (!f.Inserindo())
            return;
        const bool safra = Banco == 422;
        const bool banrisul = Banco == 41;
        // These defaults are written before the family is looked up, so they apply to codes of no
        // family as well. The family branches below may then clear or replace what is written
        // here.
        Grava(f, QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
        Grava(f, QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("2"));
        // A bank code of 0 is turned into null, so the column reads as not filled in rather than
        // as a bank numbered 0. A null column is left alone.
        if (!f.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).IsNull() && BancoFavorecido() == 0)
            Limpa(f, {QStringLiteral("CODIGO_BANCO_FORNECEDOR")});
        if (safra) {
            // On the Safra tab this column holds the occurrence, where "01" is Inclusão, and "OUT"
            // is the document kind Outros; both match values of the groups built in its
            // constructor.
            Grava(f, QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), QStringLiteral("01"));
            Grava(f, QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("OUT"));
        }

        if (familias.credito.contains(codigo)) {
            Limpa(f, CamposCodigoBarra);
            Limpa(f, CamposFgts);
            Limpa(f, CamposTributo);
            Limpa(f, CamposPrevidencia);
            Limpa(f, {QStringLiteral("VALOR_DOCUMENTO")});
            // Safra keeps the occurrence written a few lines above. For the other banks the column
            // means the payment indication, which is cleared here and set to "01" further down.
            if (!safra)
                Limpa(f, {QStringLiteral("INDICATIVO_FORMA_PAGAMENTO")});
            EsvaziaCobranca(false);
            if (safra) {
                Limpa(f, {QStringLiteral("FINALIDADE_DOC")});
            } else {
                Credito.Compensacao->setEnabled(true);
                // The clean-up runs only when the previous forma was not a remembered credit code.
                // Going from "30" to "01" empties the bar-code type and the boleto captions; going
                // from "03" to "01" leaves them, and so does the first forma of a new row, when
                // nothing is remembered yet.
                if (!f.V_ModalidadePagamento.isEmpty() &&
                    !familias.creditoMemoria.contains(f.V_ModalidadePagamento)) {
                    Limpa(f, {QStringLiteral("ID_TIPO_CODBAR")});
                    EsvaziaRotulosCobranca();
                }
                const std::pair<const char*, const char*> padroes[] = {
                    {"FINALIDADE_TED", "5"}, {"FINALIDADE_DOC", "20"}, {"COMP_TIPO_SERVICO", "01"}};
                // Banrisul fills just the empty columns and so respects a value already in the
                // row, while Sicoob and Sofisa overwrite all three on each pass.
                for (const auto& [campo, valor] : padroes)
                    if (!banrisul || f.Vazio(QString::fromLatin1(campo)))
                        Grava(f, QString::fromLatin1(campo), QString::fromLatin1(valor));
                Grava(f, QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), QStringLiteral("01"));
                Credito.Compensacao->setEnabled(false);
                // The TED list comes from the family passed in, not from fixed codes: "10" gives
                // "018" for Banrisul because its list holds it. Codes in neither case, such as
                // "01", end with an empty chamber.
                if (codigo == QLatin1String("03"))
                    Grava(f, QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("700"));
                else if (familias.ted.contains(codigo))
                    Grava(f, QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("018"));
                else
                    Limpa(f, {QStringLiteral("CODIGO_COMPENSACAO")});
                // Must come after the chamber lines: "45" is neither "03" nor a TED code, so they
                // clear the chamber and PixBanrisul then writes "009". Called earlier, its value
                // would be lost.
                if (banrisul && codigo == QLatin1String("45"))
                    PixBanrisul();
            }
            // Stored last, because the test above needs the previous forma.
            f.V_ModalidadePagamento = codigo;
        } else if (familias.cobranca.contains(codigo)) {
            Limpa(f, CamposFgts);
            Limpa(f, CamposTributo);
            Limpa(f, CamposPrevidencia);
            Limpa(f, CamposCodigoBarra);
            if (safra) {
                // Safra's collection sheet has no purpose lookup, so the purpose is cleared
                // together with the other credit columns instead of being set to "3" as for the
                // other banks.
                Limpa(f, {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("COMP_TIPO_SERVICO"),
                          QStringLiteral("FINALIDADE_TED"), QStringLiteral("FINALIDADE_DOC"),
                          QStringLiteral("ID_TIPO_CODBAR")});
                EsvaziaRotulosCobranca();
            } else {
                Limpa(f, CamposCreditoExtras);
                // Written after the clearing above, so the value stands whichever columns that
                // list contains.
                Grava(f, QStringLiteral("FINALIDADE_DOC"), QStringLiteral("3"));
            }
            f.V_ModalidadePagamento = codigo;
        } else if (familias.tributo.contains(codigo)) {
            Limpa(f, CamposCreditoExtras);
            Limpa(f, CamposCodigoBarra);
            Limpa(f, {QStringLiteral("ID_TIPO_CODBAR"), QStringLiteral("VALOR_DOCUMENTO")});
            EsvaziaCobranca(true);
            // "16" is the one tax code for which MostraTributo shows the reference and
            // payment-code rows. For the other tax codes these values would stay in the row
            // unseen, so they are removed.
            if (codigo != QLatin1String("16")) {
                Limpa(f, {QStringLiteral("NUMERO_REFERENCIA_TRIBUTO")});
                Limpa(f, CamposPrevidencia);
            }
            Grava(f, QStringLiteral("FINALIDADE_DOC"), QStringLiteral("3"));
            // Codes without a branch here leave the remembered forma as it was. After "30", "11"
            // and then "01", the credit branch still finds "30" and clears the leftovers of the
            // collection.
            f.V_ModalidadePagamento = codigo;
        }
        // "11" (bills and taxes with bar code) has no family reset
    }

private:
    // The collection sheet's typed code emptied and the boleto field grid closed; with
    // `rotulos` also its boleto-bank and bar-code-type captions.
    void EsvaziaCobranca(bool rotulos) {
        // The edit is emptied directly, apart from the columns: the callers clear the row
        // themselves. The field grid is closed only if it has been created.
        Cobranca.CodBar->clear();
        if (Form.Q_Grid)
            Form.Q_Grid->Fecha();
        if (rotulos)
            EsvaziaRotulosCobranca();
    }
    void EsvaziaRotulosCobranca() {
        // These two captions are plain display, not tied to the clearing of a column, so they must
        // be emptied by hand or they would go on describing the previous boleto.
        Cobranca.NomeBancoBoleto->clear();
        Cobranca.DescricaoTipoCodBar->clear();
    }
    // A new Banrisul PIX transfer: chamber "009"; the supplier's key unless the beneficiary is
    // paid by bank details; no boleto.
    void PixBanrisul() {
        TF_Titulo_Pagar_Detalhe_Modalidade& f = Form;
        Grava(f, QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("009"));
        if (f.Campo(QStringLiteral("TIPO_CHAVE")).AsString().trimmed() != QLatin1String("05")) {
            Limpa(f, CamposContaFavorecido);
            Limpa(f, {QStringLiteral("TIPO_CHAVE"), QStringLiteral("CHAVE_PIX")});
        }
        Limpa(f, {QStringLiteral("PIX_QRCODE")});
        // mid(1) skips the first column of the list, so that one keeps its value while the rest of
        // the bar-code columns are cleared.
        Limpa(f, CamposCodigoBarra.mid(1));
        // Follows the clearing of kind and key above, which would otherwise wipe the supplier's
        // key again.
        ChavePixDoFornecedor(f);
        // Run as if the user had clicked the kind: the key is held to the length of its kind and
        // the account edits are opened or locked to match.
        f.CliqueTipoChavePix(*this);
    }
};

// ---------------------------------------------------------------- Sicoob

class TAbaSicoob : public TAbaLista {
public:
    // The order of the calls matters: camaraDocTed and listasCredito work on the credit sheet,
    // ArrumaFolhaTributo on the tax sheet and FinalidadeDaLista on the collection sheet, so each
    // must follow the call that creates its sheet.
    explicit TAbaSicoob(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaLista(form, 756, QStringLiteral("TbSSicoob"), QObject::tr("SICOOB"), QStringLiteral("Sicoob")) {
        Folhas->setObjectName(QStringLiteral("pgFormaLancSicoob"));
        PreencheFavorecido = true;
        SaidaBanco = TSaidaBancoFavorecido::RecusaFornecedor;
        form.DBLkC_ModalidadeSicoob = CriaSeletorLista(QStringLiteral("DBLkC_ModalidadeSicoob"));
        CriaFolhaCredito(QStringLiteral("TbSCreditoCCSicoob"), QObject::tr("Crédito em Conta Corrente"));
        camaraDocTed(*this, false);
        listasCredito(*this, true);
        CriaFolhaCobranca(QStringLiteral("TbSDupBancariaSicoob"),
                          QObject::tr("Liquidação de Títulos em Carteira de Cobrança"),
                          QStringLiteral("EdtCodBarraSicoob"));
        CriaFolhaContasTributos(QStringLiteral("TbSContasTributosComCodigoBarrasSicoob"),
                                QObject::tr("Contas e Tributos com Código de Barras"), true);
        CriaFolhaTributo(QStringLiteral("TbSTributoSicoob"), QObject::tr("Tributo"));
        ArrumaFolhaTributo();
        FinalidadeDaLista(Cobranca.Folha, Cobranca.Extras, QStringLiteral("cmbFinalidadeCobranca"));
    }
    bool ExigeBancoBoleto() const override { return true; }
    bool ValidaCodBarCobranca(const QString& codigo) const override {
        // The test for an empty code is needed because contains returns true for an empty string;
        // without it a row with no forma would pass as a collection code.
        return !codigo.isEmpty() && QStringLiteral("30, 31").contains(codigo);
    }

    // "41" and "43" stand in the first, fourth and fifth lists: they show the credit sheet, take
    // the TED chamber "018" and count as credit when the next forma is compared with the
    // remembered one.
    inline static const TFamilias Familias{{"01", "03", "05", "41", "43"},
                                           {"30", "31"},
                                           {"16", "17", "18"},
                                           {"41", "43"},
                                           {"01", "03", "05", "41", "43"}};

    void MostraFormaLancamento() override {
        const QString codigo = Form.ModalidadePagamento();
        // The sheets are arranged first and the insert defaults follow, so on a new row the
        // defaults have the last word on values and on the chamber's lock. On a stored row the
        // second call returns at once.
        MostraFormaLancamentoSicoob(codigo);
        PreparaInclusao(codigo, Familias); // PreparaInclusaoSicoob
    }
    void MostraFormaLancamentoSicoob(const QString& codigo) {
        EscondeFolhas();
        // Undoes the hiding done for a tax code; without it the beneficiary's data would stay
        // hidden after a change from "16" to "01".
        PainelDadosFavorecido->show();
        if (Familias.credito.contains(codigo)) {
            MostraCredito();
            CamaraDocTed(codigo, Familias.ted);
        } else if (Familias.cobranca.contains(codigo)) {
            MostraCobranca();
        } else if (codigo == QLatin1String("11")) {
            // "11" belongs to none of the families and is compared directly, so it gets a sheet
            // but no reset in PreparaInclusao.
            MostraContasTributos(ContasTributos.Layout);
        } else if (Familias.tributo.contains(codigo)) {
            MostraTributo(codigo, PainelDadosFavorecido);
        }
    }
};

// ---------------------------------------------------------------- Sofisa

class TAbaSofisa : public TAbaLista {
public:
    // Built like the Sicoob tab, with a PIX sheet added. The sheet must be created before its
    // purpose control is filled, and that control must hold values, because HabilitaPix picks the
    // first of them for this bank.
    explicit TAbaSofisa(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaLista(form, 637, QStringLiteral("tabSofisa"), QObject::tr("Sofisa"), QStringLiteral("Sofisa")) {
        Folhas->setObjectName(QStringLiteral("pgFormaLancSofisa"));
        NomeDefinePessoaFisica = true;
        SaidaBanco = TSaidaBancoFavorecido::RecusaFornecedor;
        form.cmbSofisaModalidade = CriaSeletorLista(QStringLiteral("cmbSofisaModalidade"));
        CriaFolhaCredito(QStringLiteral("tabSofisaContaCorrente"), QObject::tr("Crédito em Conta Corrente"));
        camaraDocTed(*this, false);
        listasCredito(*this, true);
        CriaFolhaCobranca(QStringLiteral("tabSofisaTT"),
                          QObject::tr("Liquidação de Títulos em Carteira de Cobrança"),
                          QStringLiteral("edtSofisaCodBarraTT"));
        CriaFolhaContasTributos(QStringLiteral("tabSofisaContasTributosComCodigoBarras"),
                                QObject::tr("Contas e Tributos com Código de Barras"), true);
        CriaFolhaTributo(QStringLiteral("tabSofisaTributo"), QObject::tr("Tributo"));
        CriaFolhaPix(QStringLiteral("tabSofisaPIX"), QObject::tr("PIX"),
                     QStringLiteral("ckb_Sofisa_tipo_chave_pix"), QStringLiteral("edt_Sofisa_chave_pix"),
                     QStringLiteral("edt_sofisa_pix_qrcode"), QStringLiteral("rg_Sofisa_tipo_conta_pix"),
                     QStringLiteral("ckb_sofisa_tipo_do_pagamento"));
        FinalidadesCreditoBradesco(Pix.Finalidade);
        ArrumaFolhaTributo();
        FinalidadeDaLista(Cobranca.Folha, Cobranca.Extras, QStringLiteral("cmbFinalidadeCobranca"));
    }
    bool ExigeBancoBoleto() const override { return true; }
    bool ValidaCodBarCobranca(const QString& codigo) const override {
        return !codigo.isEmpty() && QStringLiteral("30, 31").contains(codigo);
    }

    // "50" and "70" are credit codes but are left out of the last list, so a change from "50" to
    // "01" on a new row also clears the bar-code type and the boleto captions. "45" and "47" stand
    // in no list, as the PIX sheet has its own branch.
    inline static const TFamilias Familias{
        {"01", "03", "04", "05", "41", "43", "44", "50", "70"},
        {"30", "31"},
        {"16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"},
        {"41", "43", "44"},
        {"01", "03", "04", "05", "41", "43", "44"}};

    void MostraFormaLancamento() override {
        const QString codigo = Form.ModalidadePagamento();
        MostraFormaLancamentoSofisa(codigo);
        PreparaInclusaoSofisa(codigo);
    }
    void MostraFormaLancamentoSofisa(const QString& codigo) {
        EscondeFolhas();
        PainelFavorecido->show();
        if (Familias.credito.contains(codigo)) {
            MostraCredito();
            CamaraDocTed(codigo, Familias.ted);
        } else if (Familias.cobranca.contains(codigo)) {
            MostraCobranca();
        } else if (codigo == QLatin1String("11")) {
            MostraContasTributos(Cobranca.Layout);
        } else if (Familias.tributo.contains(codigo)) {
            MostraTributo(codigo, PainelFavorecido);
        } else if (Em(codigo, {"45", "47"})) {
            MostraSomenteFolha(Pix.Folha);
            // Called after the sheet is shown: "45" enables the key controls and "47" the QR code,
            // each disabling the other.
            Form.HabilitaPix(*this, codigo);
        }
    }
    void PreparaInclusaoSofisa(const QString& codigo) {
        PreparaInclusao(codigo, Familias);
        // PreparaInclusao has no family for these codes and gives them just its common defaults,
        // so the PIX reset is done here. The account goes too, because key or QR code identifies
        // the beneficiary; the remembered forma stays unchanged.
        if (Form.Inserindo() && Em(codigo, {"45", "47"})) {
            Limpa(Form, CamposContaFavorecido);
            Limpa(Form,
                  {QStringLiteral("TIPO_CHAVE"), QStringLiteral("CHAVE_PIX"), QStringLiteral("PIX_QRCODE")});
            Limpa(Form, CamposCodigoBarra.mid(1));
        }
    }
};

// ---------------------------------------------------------------- Banrisul

class TAbaBanrisul : public TAbaLista {
public:
    // PIX on this tab belongs to the credit family and has no branch of its own: the chamber group
    // gets a third item for it, and "45" opens the PIX controls while the credit sheet is showing.
    explicit TAbaBanrisul(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaLista(form, 41, QStringLiteral("tabBanrisul"), QObject::tr("Banrisul"),
                    QStringLiteral("Banrisul")) {
        Folhas->setObjectName(QStringLiteral("pgFormaLancBanrisul"));
        NomeDefinePessoaFisica = true;
        SaidaBanco = TSaidaBancoFavorecido::RecusaFornecedor;
        form.cmbBanrisulModalidade = CriaSeletorLista(QStringLiteral("cmbBanrisulModalidade"));
        CriaFolhaCredito(QStringLiteral("tabBanrisulContaCorrente"),
                         QObject::tr("Crédito em Conta Corrente"));
        camaraDocTed(*this, true);
        listasCredito(*this, false);
        CriaFolhaPix(QStringLiteral("pnlBanrisulPix"), QString(),
                     QStringLiteral("ckb_Banrisul_tipo_chave_pix"), QStringLiteral("edt_Banrisul_chave_pix"),
                     QString(), QStringLiteral("ckb_Banrisul_tipo_conta_pix"), QString());
        // The handler reads the PIX controls when the chamber changes, not when it is assigned,
        // and it captures this tab, so the tab has to outlive the group.
        Credito.Compensacao->OnChange = [this](QObject*) { Form.CliqueCompensacaoBanrisul(*this); };
        CriaFolhaCobranca(QStringLiteral("tabBanrisulTT"),
                          QObject::tr("Liquidação de Títulos em Carteira de Cobrança"),
                          QStringLiteral("edtBanrisulCodBarraTT"));
        CriaFolhaContasTributos(QStringLiteral("tabBanrisulContasTributosComCodigoBarras"),
                                QObject::tr("Contas e Tributos com Código de Barras"), true);
        CriaFolhaTributo(QStringLiteral("tabBanrisulTributo"), QObject::tr("Tributo"));
        ArrumaFolhaTributo();
        FinalidadeDaLista(Cobranca.Folha, Cobranca.Extras, QStringLiteral("cmbFinalidadeCobranca"));
    }
    bool ExigeBancoBoleto() const override { return true; }
    bool ValidaCodBarCobranca(const QString& codigo) const override {
        return !codigo.isEmpty() && QStringLiteral("30, 31").contains(codigo);
    }

    inline static const TFamilias Familias{{"01", "03", "05", "10", "41", "43", "45"},
                                           {"20", "30", "31"},
                                           {"16", "17", "18"},
                                           {"10", "41", "43"},
                                           {"01", "03", "05", "10", "41", "43", "45"}};

    void MostraFormaLancamento() override {
        const QString codigo = Form.ModalidadePagamento();
        MostraFormaLancamentoBanrisul(codigo);
        // PreparaInclusaoBanrisul: its insert defaults know "10" as TED and not "05"
        TFamilias inclusao = Familias;
        // Works on a copy, so the shared list still shows the credit sheet for "05". A new row
        // with "05" then skips the credit reset and gets its chamber "700" from
        // MostraFormaLancamentoBanrisul.
        inclusao.credito.removeAll(QStringLiteral("05"));
        // Keeps the remembered list equal to the shortened credit list, so "05" is not counted as
        // a credit forma there either.
        inclusao.creditoMemoria = inclusao.credito;
        PreparaInclusao(codigo, inclusao);
    }
    void MostraFormaLancamentoBanrisul(const QString& codigo) {
        TF_Titulo_Pagar_Detalhe_Modalidade& f = Form;
        EscondeFolhas();
        PainelFavorecido->show();
        // On a new row the chamber and key kind of the previous forma are dropped before the code
        // below sets its own; after those lines the clearing would undo them.
        if (f.Inserindo())
            Limpa(f, {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("TIPO_CHAVE")});
        if (Familias.credito.contains(codigo)) {
            MostraSomenteFolha(Credito.Folha);
            // The PIX controls start disabled for each credit code, and HabilitaPix turns them on
            // again for "45". A change from "45" to "01" thus leaves none of them open.
            for (QWidget* w : {static_cast<QWidget*>(Pix.Folha), static_cast<QWidget*>(Pix.TipoChave),
                               static_cast<QWidget*>(Pix.TipoConta)})
                w->setEnabled(false);
            EstadoEdicao(Pix.Chave, false);
            // The account edits may have been locked by a PIX key kind, so they are opened here
            // first; the call at the end of this branch locks them again where the kind requires
            // it.
            for (TDBEdit* e :
                 {Credito.Banco, Credito.Agencia, Credito.DigitoAgencia, Credito.Conta, Credito.DigitoConta})
                EstadoEdicao(e, true);
            Credito.PesquisaBanco->setEnabled(true);
            if (BancoFavorecido() > 0)
                f.SaidaBancoFavorecido(*this, Credito.Banco);
            // For "01" and "10" the arrangement leaves the choice of chamber to the user. The
            // other codes have it fixed: "03" and "05" give "700", "41" and "43" give "018", and
            // "45" gets "009" through HabilitaPix.
            Credito.Compensacao->setEnabled(Em(codigo, {"01", "10"}));
            if (Em(codigo, {"03", "05"}))
                Grava(f, QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("700"));
            else if (Em(codigo, {"41", "43"}))
                Grava(f, QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("018"));
            else if (codigo == QLatin1String("45"))
                f.HabilitaPix(*this, codigo);
            // Has to come last, as it reads the final state of the PIX controls. With "01" the
            // kind control is disabled and the account edits open; with "45" and one of the first
            // four kinds they are locked.
            f.CliqueTipoChavePix(*this);
        } else if (Familias.cobranca.contains(codigo)) {
            MostraCobranca();
        } else if (codigo == QLatin1String("11")) {
            MostraContasTributos(Cobranca.Layout);
        } else if (Familias.tributo.contains(codigo)) {
            MostraTributo(codigo, PainelFavorecido);
        }
    }
};

// ---------------------------------------------------------------- Safra

class TAbaSafra : public TAbaLista {
public:
    explicit TAbaSafra(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaLista(form, 422, QStringLiteral("tabSafra"), QObject::tr("Safra"), QStringLiteral("Safra")) {
        TDataSource* ds = form.FonteModalidade();
        Folhas->setObjectName(QStringLiteral("pgFormaLancSafra"));
        NomeDefinePessoaFisica = true;
        SaidaBanco = TSaidaBancoFavorecido::RecusaFornecedor;
        form.cmbSafraModalidade = CriaSeletorLista(QStringLiteral("cmbSafraModalidade"));
        CriaFolhaCredito(QStringLiteral("tabSafraContaCorrente"), QObject::tr("Crédito em Conta Corrente"));
        Credito.Compensacao->SetItems({QObject::tr("DOC"), QObject::tr("TED"), QObject::tr("CC")});
        // This bank has its own chamber codes, "01" to "03", in place of those set by
        // camaraDocTed. MostraFormaLancamentoSafra picks them by position, so DOC, TED and CC must
        // keep this order.
        Credito.Compensacao->SetValues({QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")});
        Credito.Compensacao->OnChange = [this](QObject*) { Form.CliqueCompensacaoBanrisul(*this); };
        Credito.Agencia->setMaxLength(5);
        // No payment indication is asked for, since the occurrence group added below uses the same
        // column and the same grid row 8.
        listasCredito(*this, false);
        const QStringList ocorrencias{QObject::tr("Inclusão"), QObject::tr("Alteração"),
                                      QObject::tr("Exclusão"), QObject::tr("Autorização"),
                                      QObject::tr("Bloqueio"), QObject::tr("Desbloqueio")};
        // The captions and codes of occurrences and documents are paired by position, and both
        // sheets share the four lists, so an entry must be added at the same place in caption list
        // and code list.
        const QStringList codigosOcorrencia{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                            QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06")};
        const QStringList documentos{QObject::tr("Duplicata"),       QObject::tr("Nota Fiscal"),
                                     QObject::tr("Recibo"),          QObject::tr("NFF"),
                                     QObject::tr("Bloqueto"),        QObject::tr("Outros"),
                                     QObject::tr("Nota Promissória")};
        const QStringList codigosDocumento{
            QStringLiteral("DUP"), QStringLiteral("NF"),  QStringLiteral("REC"), QStringLiteral("NFF"),
            QStringLiteral("BLQ"), QStringLiteral("OUT"), QStringLiteral("NP")};
        auto* ocorrencia =
            Radio(Credito.Folha, ds, QStringLiteral("rgOcorrenciaSafra"),
                  QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), ocorrencias, codigosOcorrencia, 3);
        ocorrencia->setTitle(QObject::tr("Código Ocorrência"));
        Credito.Grade->addWidget(ocorrencia, 8, 0, 1, 4);
        auto* documento = Radio(Credito.Folha, ds, QStringLiteral("rgTipoDocumentoSafra"),
                                QStringLiteral("TIPO_DOCUMENTO"), documentos, codigosDocumento, 4);
        documento->setTitle(QObject::tr("Tipo Documento"));
        Credito.Grade->addWidget(documento, 9, 0, 1, 4);

        CriaFolhaCobranca(QStringLiteral("tabSafraTitulo"), QObject::tr("Liquidação de cobrança"),
                          QStringLiteral("edtSafraCodBarraTT"));
        // Bound to the same columns as the groups on the credit sheet, so both sheets show one
        // stored value; the names differ to keep the objects apart.
        auto* ocorrenciaCob =
            Radio(Cobranca.Folha, ds, QStringLiteral("rgOcorrenciaSafraTitulo"),
                  QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), ocorrencias, codigosOcorrencia, 3);
        ocorrenciaCob->setTitle(QObject::tr("Código Ocorrência"));
        Cobranca.Extras->addWidget(ocorrenciaCob, 0, 0);
        auto* documentoCob = Radio(Cobranca.Folha, ds, QStringLiteral("rgTipoDocumentoSafraTitulo"),
                                   QStringLiteral("TIPO_DOCUMENTO"), documentos, codigosDocumento, 4);
        documentoCob->setTitle(QObject::tr("Tipo Documento"));
        Cobranca.Extras->addWidget(documentoCob, 1, 0);
    }
    bool ExigeBancoBoleto() const override { return true; }
    bool ValidaCodBarCobranca(const QString& codigo) const override {
        return !codigo.isEmpty() && QStringLiteral("CAB, COB").contains(codigo);
    }

    // The last three lists are empty because this tab creates no tax sheet, and because the Safra
    // branch of PreparaInclusao consults neither the TED list nor the remembered credit codes.
    inline static const TFamilias Familias{{"CC", "DOC", "TED", "CHQ"}, {"CAB", "COB"}, {}, {}, {}};

    void MostraFormaLancamento() override {
        const QString codigo = Form.ModalidadePagamento();
        MostraFormaLancamentoSafra(codigo);
        // For a new credit row this clears the purpose and document value after the sheet is
        // arranged, but leaves the chamber that the arrangement has just written.
        PreparaInclusao(codigo, Familias); // PreparaInclusaoSafra
    }
    void MostraFormaLancamentoSafra(const QString& codigo) {
        TF_Titulo_Pagar_Detalhe_Modalidade& f = Form;
        EscondeFolhas();
        PainelFavorecido->show();
        if (f.Inserindo())
            Limpa(f, {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("TIPO_CHAVE")});
        if (Familias.credito.contains(codigo)) {
            MostraSomenteFolha(Credito.Folha);
            const int folha = Folhas->indexOf(Credito.Folha);
            // A cheque has no chamber, so the group is hidden and nothing is written for it. The
            // other codes show the group again, which is needed after a change from "CHQ".
            const bool cheque = codigo == QLatin1String("CHQ");
            Credito.Compensacao->setVisible(!cheque);
            if (cheque) {
                // The one credit sheet serves both uses, so its caption is set on each pass and
                // never left over from the previous code.
                Folhas->setTabText(folha, QObject::tr("Cheque Administrativo"));
            } else {
                Folhas->setTabText(folha, QObject::tr("DOC / TED / Crédito em Conta"));
                // The item index leads to the stored value: "DOC" gives 0 and "01", "TED" gives 1
                // and "02", and "CC" falls through to 2 and "03".
                const int item = codigo == QLatin1String("DOC") ? 0 : codigo == QLatin1String("TED") ? 1 : 2;
                Grava(f, QStringLiteral("CODIGO_COMPENSACAO"), Credito.Compensacao->Values().at(item));
                Credito.Compensacao->setEnabled(false);
            }
            for (TDBEdit* e :
                 {Credito.Banco, Credito.Agencia, Credito.DigitoAgencia, Credito.Conta, Credito.DigitoConta})
                EstadoEdicao(e, true);
            Credito.PesquisaBanco->setEnabled(true);
            if (BancoFavorecido() > 0)
                f.SaidaBancoFavorecido(*this, Credito.Banco);
            Grava(f, QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("OUT"));
            Grava(f, QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), QStringLiteral("01"));
        } else if (Familias.cobranca.contains(codigo)) {
            MostraCobranca();
            // The defaults fill only empty columns here, so a document kind or occurrence already
            // chosen for a collection survives when the sheet is arranged again.
            if (f.Vazio(QStringLiteral("TIPO_DOCUMENTO")))
                Grava(f, QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("OUT"));
            if (f.Vazio(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO")))
                Grava(f, QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), QStringLiteral("01"));
        }
    }
};

} // namespace

// The tab classes are local to this source, so these four functions are the way for the rest of
// the program to create them. Each call builds a new tab together with its controls on the form.
TAbaBanco* CriaAbaSicoob(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaSicoob(form);
}

TAbaBanco* CriaAbaSofisa(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaSofisa(form);
}

TAbaBanco* CriaAbaBanrisul(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaBanrisul(form);
}

TAbaBanco* CriaAbaSafra(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaSafra(form);
}
