// The Banco do Brasil, Real and Santander tabs of the payment modality screen.
//
// What is here: each tab's sheets and controls, its selector's items with their codes and
// families, and the codes whose collection bar code is checked. The screen's frame arranges the
// sheets by the family of the chosen code (TAbaBanco::MostraFormaLancamento) until a bank's own
// arrangement overrides it: the writes of choosing an item (AtualizaModalidadeBB,
// dbFormaLancamentoRealChange, dbFormaLancamentoSantanderChange) and the arrangements of each
// code go into SeletorAlterado / MostraFormaLancamento of the classes below.

#include "framework/dbcontrols/DBControls.h"
#include "modality/CamposBoleto.h"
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

// The FGTS box of the collection sheets of Banco do Brasil and Real ("1" when ticked).
TDBCheckBox* fgtsCobranca(TAbaBanco& aba, const QString& nome) {
    auto* c = new TDBCheckBox(aba.Cobranca.Folha);
    c->setObjectName(nome);
    c->setText(QObject::tr("Pagamento FGTS"));
    c->SetDataSource(aba.Form.FonteModalidade());
    c->SetDataField(QStringLiteral("PAGAMENTO_FGTS"));
    c->SetValueChecked(QStringLiteral("1"));
    c->SetValueUnchecked(QStringLiteral("0"));
    aba.Cobranca.Extras->addWidget(c, 0, 0);
    return c;
}

// ---------------------------------------------------------------- Banco do Brasil

class TAbaBrasil : public TAbaBanco {
public:
    explicit TAbaBrasil(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 1, false, QStringLiteral("TabBrasil"), QObject::tr("Banco do Brasil"),
                    QStringLiteral("BB")) {
        Folhas->setObjectName(QStringLiteral("pgFormaLancBB"));
        PreencheFavorecido = true;
        SaidaBanco = TSaidaBancoFavorecido::Brasil;
        form.dbFormaLancamento = CriaSeletorFixo(QStringLiteral("dbFormaLancamento"));
        CriaFolhaCredito(QStringLiteral("TabCreditoCCBB"), QObject::tr("Crédito em Conta Corrente"));
        CriaFolhaCobranca(QStringLiteral("TabDupBancariaBB"),
                          QObject::tr("Liquidação de Títulos em Carteira de Cobrança"),
                          QStringLiteral("edtCodBarBB"));
        Fgts = fgtsCobranca(*this, QStringLiteral("cxDBCheckBox1"));
        CriaFolhaTributo(QStringLiteral("TabTributoBB"), QObject::tr("Tributo"));
    }

    TDBCheckBox* Fgts = nullptr;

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
    bool ValidaCodBarCobranca(const QString& codigo) const override {
        return codigo == QLatin1String("30") || codigo == QLatin1String("31");
    }
};

// ---------------------------------------------------------------- Santander

class TAbaSantander : public TAbaBanco {
public:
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
        Corpo->insertWidget(Corpo->indexOf(Folhas), pnlObservacao);
        pnlObservacao->hide();

        CriaFolhaCredito(QStringLiteral("TabCreditoCCSantander"), QObject::tr("Crédito em Conta Corrente"));
        TipoConta = Radio(Credito.Folha, form.FonteModalidade(), QStringLiteral("rgTipoContaSantander"),
                          QStringLiteral("TIPO_CONTA"),
                          {QObject::tr("1 - Conta Corrente"), QObject::tr("2 - Poupança")},
                          {QStringLiteral("CC"), QStringLiteral("PP")}, 2);
        TipoConta->setTitle(QObject::tr("Tipo Conta"));
        Credito.Grade->addWidget(TipoConta, 5, 0, 1, 4);
        CriaFolhaCobranca(QStringLiteral("TabDupBancariaSantander"),
                          QObject::tr("Liquidação de Títulos em Carteira de Cobrança"),
                          QStringLiteral("edtCodBarSantander"));
        CriaFolhaTributo(QStringLiteral("TabTributoSantander"), QObject::tr("Tributo "));
        CriaFolhaIpva(QStringLiteral("TabIpvaSantander"), QObject::tr("Ipva"));
        CriaFolhaContasTributos(QStringLiteral("TabContasTributosComCodigoBarrasSantander"),
                                QObject::tr("Contas e Tributos com Código de Barras"), false);
    }

    QFrame* pnlObservacao = nullptr;
    QLabel* lblObservacao = nullptr;
    TDBRadioGroup* TipoConta = nullptr;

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
    bool ValidaCodBarCobranca(const QString& codigo) const override {
        return codigo == QLatin1String("11") || codigo == QLatin1String("30") ||
               codigo == QLatin1String("31");
    }
    void MostraFormaLancamento() override {
        lblObservacao->setText(Form.ValorTitulo(QStringLiteral("OBSERVACAO_PAGFOR")).toString());
        TAbaBanco::MostraFormaLancamento();
    }
};

// ---------------------------------------------------------------- Real

class TAbaReal : public TAbaBanco {
public:
    explicit TAbaReal(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 356, false, QStringLiteral("TabReal"), QObject::tr("Banco Real"),
                    QStringLiteral("Real")) {
        Folhas->setObjectName(QStringLiteral("pgFormaLancReal"));
        PreencheFavorecido = true;
        form.dbFormaLancamentoReal = CriaSeletorFixo(QStringLiteral("dbFormaLancamentoReal"));
        CriaFolhaCredito(QStringLiteral("TabCreditoCCReal"), QObject::tr("Crédito em Conta Corrente"));
        CriaFolhaCobranca(QStringLiteral("TabDupBancariaReal"),
                          QObject::tr("Liquidação de Títulos em Carteira de Cobrança"),
                          QStringLiteral("edtCodBarReal"));
        Fgts = fgtsCobranca(*this, QStringLiteral("ckPagFGTSReal"));
        CriaFolhaTributo(QStringLiteral("TabTributoReal"), QObject::tr("Tributo "));
        CriaFolhaIpva(QStringLiteral("TabIpvaReal"), QObject::tr("Ipva"));
    }

    TDBCheckBox* Fgts = nullptr;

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
};

} // namespace

TAbaBanco* CriaAbaBrasil(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaBrasil(form);
}

TAbaBanco* CriaAbaSantander(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaSantander(form);
}

TAbaBanco* CriaAbaReal(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
    return new TAbaReal(form);
}
