#pragma once

#include "framework/forms/C_PesquisaGlobal.h"

class QComboBox;

// The second lookup dialog: the caller hands a complete select (double-quoted display aliases, no
// ORDER BY), the column to return, the default search field and operator (1-based) and the style;
// the user narrows the list by one condition on a column of the list.
class TF_PesquisaGlobal2 : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal2() override;

    // Values binds the statement's named parameters (BindValues).
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QVariantMap& Values = {});
    // The i-th (1-based) value of the row chosen by the last Open; the whole row.
    QVariant GetResults(int index) const { return Results.value(index - 1); }
    const QVariantList& ChosenRow() const { return Results; }
    static QString Predicado(const QString& operador, const QString& valor) {
        return PredicadoPesquisa(operador, valor);
    }

    int ResultField = 1;

    void FormShow() override;
    virtual void B_PesquisaClick();
    virtual void B_OKClick();
    virtual void B_CancelaClick();
    virtual void DBGrid1TitleClick(TColumn& column);

    TQuery Query;
    TDataSource* DataSource1 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* B_Pesquisa = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Localizar1 = nullptr;

private:
    QStringList m_nomes;
    QVariantList Results;
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
