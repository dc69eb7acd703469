// The Itaú and Bradesco (CNAB 240 file layout) tabs of the payment modality screen.
//
// What is here: each tab's sheets and controls (PIX sheets included), its selector's items with
// their codes and families, and the codes whose collection bar code is checked. The screen's
// frame arranges the sheets by the family of the chosen code and switches the PIX controls for
// "45" and "47" (TAbaBanco::MostraFormaLancamento, HabilitaPix); the writes of choosing an item
// (dbFormaLancamentoItauChange, DBCBFormaLancamentoBradescoChange), the per-code arrangements,
// the purpose and taxpayer lists and the enabling of purpose items go into SeletorAlterado /
// MostraFormaLancamento of the classes below.

#include "framework/dbcontrols/DBControls.h"
#include "modality/ModalidadeAbas.h"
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

// ---------------------------------------------------------------- Itaú

class TAbaItau : public TAbaBanco {
public:
    explicit TAbaItau(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 341, false, QStringLiteral("TabItau"), QObject::tr("Itaú"),
                    QStringLiteral("Itau")) {
        TDataSource* ds = form.FonteModalidade();
        Folhas->setObjectName(QStringLiteral("pgFormaLancItau"));
        form.dbFormaLancamentoItau = CriaSeletorFixo(QStringLiteral("dbFormaLancamentoItau"));
        CriaFolhaCredito(QStringLiteral("TabCreditoCCItau"), QObject::tr("Crédito em Conta Corrente"));
        CriaFolhaCobranca(QStringLiteral("TabDupBancariaItau"),
                          QObject::tr("Liquidação de Títulos em Carteira de Cobrança"),
                          QStringLiteral("edtCodBarItau"));

        // payer (the paying company) and drawer of the boleto
        pnlPagadorItau = Painel(Cobranca.Folha, QStringLiteral("pnlPagadorItau"));
        auto* p = new QGridLayout(pnlPagadorItau);
        p->setContentsMargins(0, 0, 0, 0);
        const char* const linhas[][4] = {
            {"Pagador", "RAZAO_SOCIAL_PAGADOR", "TIPO_PESSOA_PAGADOR", "CNPJ_CPF_PAGADOR"},
            {"Sacador Avalista", "RAZAO_SOCIAL_SACADOR", "TIPO_PESSOA_SACADOR", "CNPJ_CPF_SACADOR"},
        };
        int l = 0;
        for (const auto& x : linhas) {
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
        p->setColumnStretch(1, 1);
        Cobranca.Extras->addWidget(pnlPagadorItau, 0, 0);

        CriaFolhaTributo(QStringLiteral("TabTributoItau"), QObject::tr("Tributo "));
        CriaFolhaIpva(QStringLiteral("TabIpvaItau"), QObject::tr("Ipva"));
        CriaFolhaPix(QStringLiteral("tbPIX"), QObject::tr("Pix"), QStringLiteral("cxTipoChave"),
                     QStringLiteral("memoChave"), QStringLiteral("memoQRCode"), QStringLiteral("rgTipoConta"),
                     QStringLiteral("cxDBRG_itau_pix"));
    }

    QFrame* pnlPagadorItau = nullptr;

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
    bool ValidaCodBarCobranca(const QString& codigo) const override {
        static const QStringList codigos = {QStringLiteral("13"), QStringLiteral("19"), QStringLiteral("28"),
                                            QStringLiteral("30"), QStringLiteral("31")};
        return codigos.contains(codigo);
    }
    void MostraFormaLancamento() override {
        TAbaBanco::MostraFormaLancamento();
        const QString codigo = Form.ModalidadePagamento();
        pnlPagadorItau->setVisible(codigo == QLatin1String("30") || codigo == QLatin1String("31"));
    }
};

// ---------------------------------------------------------------- Bradesco, CNAB 240

class TAbaBradescoCNAB240 : public TAbaBanco {
public:
    explicit TAbaBradescoCNAB240(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 237, true, QStringLiteral("TabBradescoCNAB240"), QObject::tr("Bradesco"),
                    QStringLiteral("Bradesco")) {
        Folhas->setObjectName(QStringLiteral("pgFormaLancBradesco"));
        PreencheFavorecido = true;
        SaidaBanco = TSaidaBancoFavorecido::RecusaSemBanco;
        form.DBCBFormaLancamentoBradesco = CriaSeletorFixo(QStringLiteral("DBCBFormaLancamentoBradesco"));
        CriaFolhaCredito(QStringLiteral("TabCreditoCCBradesco"), QObject::tr("Crédito em Conta Corrente"));
        CriaFolhaCobranca(QStringLiteral("TabDupBancariaBradesco"),
                          QObject::tr("Liquidação de Títulos em Carteira de Cobrança"),
                          QStringLiteral("edtCodBarBradesco"));
        CriaFolhaTributo(QStringLiteral("TabTributoBradesco"), QObject::tr("Tributo "));
        CriaFolhaIpva(QStringLiteral("TabIpvaBradeco"), QObject::tr("Ipva"));
        CriaFolhaContasTributos(QStringLiteral("TabContasTributosComCodigoBarras"),
                                QObject::tr("Contas e Tributos com Código de Barras"), false);
        CriaFolhaPix(QStringLiteral("TabPix"), QObject::tr("Pix"), QStringLiteral("cxDBRG_tipo_chave_pix"),
                     QStringLiteral("DBM_chave_pix"), QStringLiteral("DBM_pix_qrcode"),
                     QStringLiteral("cxDBRG_tipo_conta"), QStringLiteral("cxDBRG_tipo_do_pagamento"));
    }

    QList<TFormaLancamento> FormasLancamento() const override {
        // the stored text keeps the item's trailing tab
        const QString t = QStringLiteral("\t");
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
    bool ValidaCodBarCobranca(const QString& codigo) const override {
        return codigo == QLatin1String("19") || codigo == QLatin1String("30") ||
               codigo == QLatin1String("31");
    }
    void MostraFormaLancamento() override {
        // the PIX sheet shows only for the PIX formas
        MostraFolha(Pix.Folha, false);
        TAbaBanco::MostraFormaLancamento();
    }
};

} // namespace

TAbaBanco* CriaAbaItau(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaItau(form);
}

TAbaBanco* CriaAbaBradescoCNAB240(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaBradescoCNAB240(form);
}
