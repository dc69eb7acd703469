// The Sicoob, Sofisa, Banrisul and Safra tabs of the payment modality screen: their formas,
// purposes, service complements and TED purposes come from the database views (the screen's
// Q_ModalidadePagFor and list queries, reopened for the paying bank by AbreListasBanco).
//
// What is here: each tab's sheets and controls (Banrisul's PIX panel and clearing chamber with
// its PIX rule, Sofisa's PIX sheet), the lookup selectors, and the codes whose collection bar
// code is checked; the frame arranges the sheets by the family the view gives each code
// (TAbaBanco::MostraFormaLancamento). The banks' own arrangements (MostraFormaLancamentoSicoob,
// ...Sofisa, ...Banrisul, ...Safra) and insert defaults (PreparaInclusaoSicoob, ...) go into
// MostraFormaLancamento of the classes below, the arrangement first and the insert defaults
// after it.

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

namespace {

// A lookup combo over one of the screen's code lists, bound to a column of the row.
TDBLookupComboBox* listaDoBanco(QWidget* pai, TDataSource* fonte, const QString& nome, const QString& campo,
                                TDataSource* lista, const QString& chave, const QString& descricao) {
    auto* c = new TDBLookupComboBox(pai);
    c->setObjectName(nome);
    c->SetDataSource(fonte);
    c->SetDataField(campo);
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
    aba.Credito.Finalidade->hide();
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
    QStringList itens{QObject::tr("DOC"), QObject::tr("TED")};
    QStringList valores{QStringLiteral("700"), QStringLiteral("018")};
    if (pix) {
        itens << QObject::tr("PIX");
        valores << QStringLiteral("009");
    }
    aba.Credito.Compensacao->SetItems(itens);
    aba.Credito.Compensacao->SetValues(valores);
}

// ---------------------------------------------------------------- Sicoob

class TAbaSicoob : public TAbaBanco {
public:
    explicit TAbaSicoob(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 756, false, QStringLiteral("TbSSicoob"), QObject::tr("SICOOB"),
                    QStringLiteral("Sicoob")) {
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
    }
    bool ExigeBancoBoleto() const override { return true; }
    bool ValidaCodBarCobranca(const QString& codigo) const override {
        return !codigo.isEmpty() && QStringLiteral("30, 31").contains(codigo);
    }
};

// ---------------------------------------------------------------- Sofisa

class TAbaSofisa : public TAbaBanco {
public:
    explicit TAbaSofisa(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 637, false, QStringLiteral("tabSofisa"), QObject::tr("Sofisa"),
                    QStringLiteral("Sofisa")) {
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
    }
    bool ExigeBancoBoleto() const override { return true; }
    bool ValidaCodBarCobranca(const QString& codigo) const override {
        return !codigo.isEmpty() && QStringLiteral("30, 31").contains(codigo);
    }
};

// ---------------------------------------------------------------- Banrisul

class TAbaBanrisul : public TAbaBanco {
public:
    explicit TAbaBanrisul(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 41, false, QStringLiteral("tabBanrisul"), QObject::tr("Banrisul"),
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
        Credito.Compensacao->OnChange = [this](QObject*) { Form.CliqueCompensacaoBanrisul(*this); };
        CriaFolhaCobranca(QStringLiteral("tabBanrisulTT"),
                          QObject::tr("Liquidação de Títulos em Carteira de Cobrança"),
                          QStringLiteral("edtBanrisulCodBarraTT"));
        CriaFolhaContasTributos(QStringLiteral("tabBanrisulContasTributosComCodigoBarras"),
                                QObject::tr("Contas e Tributos com Código de Barras"), true);
        CriaFolhaTributo(QStringLiteral("tabBanrisulTributo"), QObject::tr("Tributo"));
    }
    bool ExigeBancoBoleto() const override { return true; }
    bool ValidaCodBarCobranca(const QString& codigo) const override {
        return !codigo.isEmpty() && QStringLiteral("30, 31").contains(codigo);
    }
};

// ---------------------------------------------------------------- Safra

class TAbaSafra : public TAbaBanco {
public:
    explicit TAbaSafra(TF_Titulo_Pagar_Detalhe_Modalidade& form)
        : TAbaBanco(form, 422, false, QStringLiteral("tabSafra"), QObject::tr("Safra"),
                    QStringLiteral("Safra")) {
        TDataSource* ds = form.FonteModalidade();
        Folhas->setObjectName(QStringLiteral("pgFormaLancSafra"));
        NomeDefinePessoaFisica = true;
        SaidaBanco = TSaidaBancoFavorecido::RecusaFornecedor;
        form.cmbSafraModalidade = CriaSeletorLista(QStringLiteral("cmbSafraModalidade"));
        CriaFolhaCredito(QStringLiteral("tabSafraContaCorrente"), QObject::tr("Crédito em Conta Corrente"));
        Credito.Compensacao->SetItems({QObject::tr("DOC"), QObject::tr("TED"), QObject::tr("CC")});
        Credito.Compensacao->SetValues({QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")});
        Credito.Compensacao->OnChange = [this](QObject*) { Form.CliqueCompensacaoBanrisul(*this); };
        Credito.Agencia->setMaxLength(5);
        listasCredito(*this, false);
        const QStringList ocorrencias{QObject::tr("Inclusão"), QObject::tr("Alteração"),
                                      QObject::tr("Exclusão"), QObject::tr("Autorização"),
                                      QObject::tr("Bloqueio"), QObject::tr("Desbloqueio")};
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
};

} // namespace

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
