// The Bradesco (file layout), HSBC, Unibanco and Citibank tabs of the payment modality screen.
//
// What is here: each tab's sheets and controls, its selector's items with their codes and the
// sheet each code shows, and the codes whose collection bar code is checked. The screen's frame
// shows the sheet of the chosen code (TAbaBanco::MostraFormaLancamento); the writes of choosing
// an item (DBComboBox1Change, DBComboBox2Change, dbFormaLancamentoUnbChange,
// dbFormaLancamentoCtbChange), the per-code arrangements, the selectors' key handling, the
// radio lists, the GPS and branch lookups and the defaults of these banks go into
// SeletorAlterado / MostraFormaLancamento of the classes below.

#include "framework/dbcontrols/CodeEdit.h"
#include "framework/dbcontrols/DBControls.h"
#include "modality/ModalidadeAbas.h"
#include "modality/ModalidadeControles.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

using namespace kerva::modalidade;
using F = TFamiliaForma;

namespace {

// Beneficiary bank, agency and account of a sheet that is not the tab's credit sheet.
struct ContaFavorecido {
    TDBEdit* Banco = nullptr;
    QToolButton* PesquisaBanco = nullptr;
    TDBText* NomeBanco = nullptr;
};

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
    codigo->OnCheck = [&aba, edicao](TDBCodeEdit&, const TCodeRow&) {
        aba.Form.SaidaBancoFavorecido(aba, edicao);
    };
    return c;
}

TDBEdit* horaConsultaSaldo(QWidget* folha, TDataSource* ds, const QString& nome) {
    TDBEdit* hora = Edicao(folha, ds, nome, QStringLiteral("HORA_CONSULTA_SALDO"));
    hora->setInputMask(QStringLiteral("99:99;_"));
    hora->setMaximumWidth(60);
    return hora;
}

// ---------------------------------------------------------------- Bradesco, file layout

class TAbaBradesco : public TAbaBanco {
public:
    explicit TAbaBradesco(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 237, false, QStringLiteral("TabBradesco"), QObject::tr("Bradesco"),
                    QStringLiteral("BradescoArq")) {
        TDataSource* ds = form.FonteModalidade();
        Folhas->setObjectName(QStringLiteral("PageControl2"));
        PreencheFavorecido = true;
        NomeDefinePessoaFisica = true;
        SaidaBanco = TSaidaBancoFavorecido::IgnoraErros;
        form.DBComboBox1 = CriaSeletorFixo(QStringLiteral("DBComboBox1"));

        CriaFolhaCredito(QStringLiteral("TabSheet_cc"), QObject::tr("Crédito em Conta Corrente"));
        Credito.Compensacao->hide();
        Credito.Finalidade->hide();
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
        Credito.Grade->addWidget(Rotulo(Credito.Folha, QObject::tr("Hora Consulta Saldo")), 6, 0);
        HoraCC = horaConsultaSaldo(Credito.Folha, ds, QStringLiteral("dbeHoraConsultaSaldoCC"));
        Credito.Grade->addWidget(HoraCC, 6, 1);

        TabSheet_doc =
            NovaFolha(QStringLiteral("TabSheet_doc"), QObject::tr("DOC - Documento de Ordem de Crédito"));
        auto* gd = new QGridLayout(TabSheet_doc);
        Doc = contaFavorecido(*this, TabSheet_doc, gd, 0, QStringLiteral("Doc"));
        gd->addWidget(Rotulo(TabSheet_doc, QObject::tr("Hora Consulta Saldo")), 2, 0);
        HoraDoc = horaConsultaSaldo(TabSheet_doc, ds, QStringLiteral("dbeHoraConsultaSaldoDoc"));
        gd->addWidget(HoraDoc, 2, 1);
        TipoDocTed = Radio(TabSheet_doc, ds, QStringLiteral("rgTipoDocTed"), QStringLiteral("CAMPO_LIVRE"),
                           {QObject::tr("C (Outra Titularidade)"), QObject::tr("D (Mesma Titularidade)")},
                           {QStringLiteral("C"), QStringLiteral("D")}, 2);
        TipoDocTed->setTitle(QObject::tr("Tipo DOC/TED"));
        gd->addWidget(TipoDocTed, 3, 0, 1, 4);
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
        bancoDda->OnExit = [this, bancoDda](QObject*) {
            Form.SaidaBancoFavorecido(*this, bancoDda);
            const TField& b = Form.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
            PainelBoletoDda->setVisible(!b.IsNull() && b.AsInteger() != 237);
        };
        auto* tiposDda = Radio(TabDDA, ds, QStringLiteral("rgTipoContaDDA"), QStringLiteral("TIPO_CONTA"),
                               {QObject::tr("1 - Conta Corrente"), QObject::tr("2 - Poupança")},
                               {QStringLiteral("1"), QStringLiteral("2")}, 2);
        tiposDda->setTitle(QObject::tr("Tipo Conta"));
        gdda->addWidget(tiposDda, 2, 0, 1, 2);
        auto* docDda =
            Radio(TabDDA, ds, QStringLiteral("rgTipoDocumentoDDA"), QStringLiteral("TIPO_DOCUMENTO"),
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
    }

    TDBRadioGroup* TipoConta = nullptr;
    TDBRadioGroup* TipoDocumento = nullptr;
    TDBEdit* HoraCC = nullptr;
    QWidget* TabSheet_doc = nullptr;
    ContaFavorecido Doc;
    TDBEdit* HoraDoc = nullptr;
    TDBRadioGroup* TipoDocTed = nullptr;
    TDBRadioGroup* Finalidade1 = nullptr;
    TDBRadioGroup* Finalidade2 = nullptr;
    TDBRadioGroup* TipoContaDoc = nullptr;
    QWidget* TabSheet_ChequeOp = nullptr;
    QWidget* TabDDA = nullptr;
    ContaFavorecido Dda;
    QFrame* PainelBoletoDda = nullptr;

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
    bool ValidaCodBarCobranca(const QString& codigo) const override { return codigo == QLatin1String("31"); }
};

// ---------------------------------------------------------------- HSBC

class TAbaHSBC : public TAbaBanco {
public:
    explicit TAbaHSBC(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 399, false, QStringLiteral("TabHSBC"), QObject::tr("HSBC"),
                    QStringLiteral("HSBC")) {
        TDataSource* ds = form.FonteModalidade();
        Folhas->setObjectName(QStringLiteral("PageControl3"));
        PreencheFavorecido = true;
        NomeDefinePessoaFisica = true;
        SaidaBanco = TSaidaBancoFavorecido::IgnoraSeVazio;
        form.DBComboBox2 = CriaSeletorFixo(QStringLiteral("DBComboBox2"));
        CriaFolhaCredito(QStringLiteral("TabSheet1"), QObject::tr("Crédito em Conta Corrente"));
        TipoConta = Radio(Credito.Folha, ds, QStringLiteral("rgTipoContaHSBC"), QStringLiteral("TIPO_CONTA"),
                          {QObject::tr("1 - Conta Corrente"), QObject::tr("2 - Poupança")},
                          {QStringLiteral("1"), QStringLiteral("2")}, 2);
        TipoConta->setTitle(QObject::tr("Tipo Conta"));
        Credito.Grade->addWidget(TipoConta, 4, 0, 1, 2);
        CodigoInss = Painel(Credito.Folha, QStringLiteral("pnlCodigoInssHSBC"));
        auto* inss = new QHBoxLayout(CodigoInss);
        inss->setContentsMargins(0, 0, 0, 0);
        inss->addWidget(Rotulo(CodigoInss, QObject::tr("Código Pagamento INSS")));
        inss->addWidget(Edicao(CodigoInss, ds, QStringLiteral("dbeCodigoInssHSBC"),
                               QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")));
        inss->addWidget(BotaoPesquisa(CodigoInss, QStringLiteral("psqCodigoInssHSBC")));
        inss->addWidget(Texto(CodigoInss, ds, QStringLiteral("lblCodigoInssHSBC"),
                              QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")),
                        1);
        Credito.Grade->addWidget(CodigoInss, 5, 0, 1, 4);
        CriaFolhaCobranca(QStringLiteral("TabSheet2"),
                          QObject::tr("Liquidação de Títulos em Carteira de Cobrança"),
                          QStringLiteral("edtCodBarHSBC"));
    }

    TDBRadioGroup* TipoConta = nullptr;
    QFrame* CodigoInss = nullptr;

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
    bool ValidaCodBarCobranca(const QString& codigo) const override { return codigo == QLatin1String("31"); }
};

// ---------------------------------------------------------------- Unibanco

class TAbaUnibanco : public TAbaBanco {
public:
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
    }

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
    bool ValidaCodBarCobranca(const QString& codigo) const override {
        return codigo == QLatin1String("30") || codigo == QLatin1String("31");
    }
};

// ---------------------------------------------------------------- Citibank

class TAbaCitibank : public TAbaBanco {
public:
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
        Filial =
            Edicao(pnlFilialCCCtb, ds, QStringLiteral("dbeCodigoFilialCtb"), QStringLiteral("CODIGO_FILIAL"));
        Filial->setMaximumWidth(60);
        filial->addWidget(Filial);
        PesquisaFilial = BotaoPesquisa(pnlFilialCCCtb, QStringLiteral("psqFilialCtb"));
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
