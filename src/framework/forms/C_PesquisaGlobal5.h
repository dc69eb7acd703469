#pragma once

#include "framework/forms/C_PesquisaGlobal.h"

class QComboBox;

// The third lookup dialog: as the second, plus an order column; a search that finds exactly one
// row accepts it at once, and a column named ROWID is neither listed nor shown.
class TF_PesquisaGlobal5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // Values binds the statement's named parameters (BindValues).
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField = {}, const QVariantMap& Values = {});
    // The i-th (1-based) value of the row chosen by the last Open; the whole row.
    QVariant GetResults(int index) const { return Results.value(index - 1); }
    const QVariantList& ChosenRow() const { return Results; }
    static QString Predicado(const QString& operador, const QString& valor) {
        return PredicadoPesquisa(operador, valor);
    }

    int ResultField = 1;

    void FormShow() override;
    virtual void B_LocalizaClick();
    virtual void B_OKClick();
    virtual void B_CancelaClick();
    virtual void DBGrid1TitleClick(TColumn& column);
    virtual void QueryAfterOpen();

    TQuery Query;
    TDataSource* DataSource1 = nullptr;
    QFrame* Panel1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QToolButton* B_Localiza = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Localizar1 = nullptr;

private:
    QStringList m_nomes;
    bool m_pesquisaAtiva = false;
    QVariantList Results;
};

// A variant of the third dialog that the library creates at start-up and nothing opens.
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
