#pragma once

#include "framework/forms/C_DetailGrid2.h"
#include "framework/widgets/DialogService.h"

#include <QVariant>

class QGroupBox;
class QLabel;
class QToolButton;
class TDBEdit;
class TDBMemo;
class TDBText;
class TField;
class QFrame;
class TQuery;
class TF_Titulo_Pagar_Detalhe;

// The cost allocation screen ("Distribuição Financeira"): one distribution row of the payable
// detail's Q_Custo_Titulo_Pagar (its MainTable while it is shown), edited over the detail's
// data sources. The commitment is a commitment of KERVA_GER.EMPENHO, or in the unified chart of
// accounts (configuration plano_contas_unificado 1, read at every showing) the code of a ledger
// account of the title's company or its head company. The checks before a row is written run
// here, in their order; each refusal shows its message, cancels the post and keeps the screen
// open with what was typed.
class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Custo(TF_Titulo_Pagar_Detalhe* detalhe);

    void FormShow() override;
    void FormClose() override;
    void B_GravaClick() override;

    // Handlers of the detail's row query.
    void Q_Custo_Titulo_PagarAfterInsert(TQuery& q);
    void Q_Custo_Titulo_PagarBeforePost(TQuery& q);
    void Q_Custo_Titulo_PagarBeforeDelete(TQuery& q);

    // The account rule for a commitment code (unified chart).
    void verifica_conta_contabil(const QVariant& empenho);
    // Exit rules and lookups.
    void DBEdit3Exit();
    void DBEdit2Exit();
    void DBEdit4Exit();
    void b_objetoClick();
    void b_empenhoClick();
    void btn_historicoClick();

    // "A Distribuir" as the tab shows it.
    void MostraADistribuir(const QString& texto);

    int plano_contas_unificado = 0;

    QLabel* lblDistribuido = nullptr;
    TDBText* dbtDistribuido = nullptr;
    QLabel* lblADistribuir = nullptr;
    QLabel* L_ADistribuir = nullptr;
    QLabel* lblValor = nullptr;
    TDBEdit* DBEdit1 = nullptr;
    QGroupBox* gbDestino = nullptr;
    QLabel* lblObjeto = nullptr;
    TDBEdit* DBEdit2 = nullptr;
    QToolButton* b_objeto = nullptr;
    TDBText* DBText1 = nullptr;
    QLabel* lblEmpenho = nullptr;
    TDBEdit* DBEdit3 = nullptr;
    QToolButton* b_empenho = nullptr;
    TDBText* DBText2 = nullptr;
    QLabel* L_Conta_Contabil = nullptr;
    QLabel* lblObservacao = nullptr;
    TDBMemo* DBMemo1 = nullptr;
    QFrame* Panelhistorico = nullptr;
    TDBEdit* DBEdit4 = nullptr;
    QToolButton* btn_historico = nullptr;
    TDBText* DBText4 = nullptr;
    TQuery* Q_ContaContabil = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TF_Titulo_Pagar_Detalhe* d = nullptr;
    TQuery& Linha() const;
    TField& Campo(const char* nome) const;
    QVariantMap Valores() const; // EMPENHO, OBJETO (0 when empty), EMPRESA, USUARIO...
    bool Unificado() const { return plano_contas_unificado == 1; }
    // Number of cost objects of the account query as last opened (0 when closed or empty).
    int ObjetosDaConta() const;
    void HabilitaObjeto(bool habilitar);
    void MostraContaContabil(bool soVinculado);
    [[noreturn]] void Recusa(const QString& mensagem, TMsgDlgType tipo, QWidget* foco = nullptr);
    void ChecaMinimoVencimento();
    void ChecaUnificado();
};
