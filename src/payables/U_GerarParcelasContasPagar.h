#pragma once

#include "framework/forms/C_Form.h"

#include <QDate>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TDBText;
class TNumEdit;
class TF_Titulo_Pagar_Detalhe;

// "Gerar Parcelas Contas Pagar": adds N installments beside the title open in the payable detail,
// each a copy of the stored title with its own key, number, due date and value, and each with a
// copy of the title's cost distribution adjusted to its value. Each installment (title and
// distribution) is written in a transaction of its own, so a stop in the middle keeps the
// installments written before it and never a title without its distribution.
class TF_GerarParcelasContasPagar : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_GerarParcelasContasPagar(TF_Titulo_Pagar_Detalhe* detalhe);

    void FormShow() override;

    // The due-date method (0 "Data Fixa", 1 "Dia Fixo", 2 "Projeção Dias") and its controls.
    int Metodo() const;
    void SetMetodo(int item);
    void AdrockRadioGroup1Click();
    // The origin of the new titles (0 "Manter  Origem", 1 "Previsão") and Panel2.
    int OrigemEscolhida() const;
    void SetOrigemEscolhida(int item);
    void cxRadioGroup1Click();
    void Edit1Exit();
    void B_LocalClick();
    void EditEmpresaLocalExit();
    // Generates the installments.
    void B_OKClick();

    // The base date (cxDateEdit1) and the issue date (cxDateEdit2); invalid when empty.
    QDate DataBase() const;
    void SetDataBase(const QDate& data);
    QDate DataEmissao() const;
    void SetDataEmissao(const QDate& data);

    QString v_numero_titulo;
    double v_new_sequencial = 0;

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QGroupBox* AdrockRadioGroup1 = nullptr;
    QButtonGroup* grpMetodo = nullptr;
    QLineEdit* cxDateEdit1 = nullptr;
    TNumEdit* edtDiaFixo = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label6 = nullptr;
    TDBText* DBText1 = nullptr;
    QGroupBox* cxRadioGroup1 = nullptr;
    QButtonGroup* grpOrigem = nullptr;
    QFrame* Panel2 = nullptr;
    QLineEdit* EditEmpresaLocal = nullptr;
    QToolButton* B_Local = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* cxDateEdit2 = nullptr;
    QToolButton* B_OK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TF_Titulo_Pagar_Detalhe* d = nullptr;
    // The installment count typed in Edit1 (0 when empty or not a positive whole number).
    int Quantidade() const;
    // Writes installment `i` (title and distribution) in one transaction.
    void GravaParcela(double origem, double chave, const QDate& vencimento, qint64 valor,
                      const QString& origemNova, bool previsao);
};
