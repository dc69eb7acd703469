#pragma once

#include "framework/data/Query.h"
#include "framework/dbcontrols/DBGrid.h"
#include "framework/dbcontrols/DataSource.h"
#include "framework/forms/C_Consult_Form5.h"

#include <QVariant>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSplitter;

// The candidate titles of a DDA item in two lists: open value equal to the document value
// ("Correspondentes") and within the value margin ("Similares"). The caller sets and opens both
// queries, shows the dialog modally and reads Result: the chosen title key, or null.
class TF_PesquisaTitulosComSimilaridade : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaTitulosComSimilaridade(QWidget* parent = nullptr);
    ~TF_PesquisaTitulosComSimilaridade() override;

    QVariant Result;
    QString SQL_Correspondentes_Original;
    QString SQL_Similares_Original;

    static QString Predicado(const QString& operador, const QString& valor);

    void FormShow() override;
    // Names the boleto the titles are sought for, above the search panel.
    void MostraBoleto(const QString& fornecedor, double valor, const QDate& vencimento);
    void FormKeyPress(QObject* sender, QChar& key) override;
    void B_LocalizaClick() override;
    void B_SairClick() override;   // "&OK"
    void Sair1Click() override;    // Esc cancels
    virtual void b_detalheClick(); // "&Cancela"
    virtual void RadioMaiusculaClick();
    virtual void RadioMinusculaClick();

    TQuery Q_Correspondentes;
    TQuery Q_Similares;
    TDataSource* DS_Correspondentes = nullptr;
    TDataSource* DS_Similares = nullptr;
    QLabel* lblBoleto = nullptr;
    QFrame* Panel1 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QSplitter* Splitter1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    TDBGrid* grd_Correspondente = nullptr;
    TDBGrid* grd_Similares = nullptr;

    // the tool bar buttons, for the screen's callers and tests
    QToolButton* BotaoOK() const { return B_Sair; }
    QToolButton* BotaoCancela() const { return b_detalhe; }
    QToolButton* BotaoLocaliza() const { return B_Localiza; }

private:
    void montaGrade(TDBGrid* grade);
    void pesquisa(TQuery& q, const QString& original, const QString& condicao);
};
