#pragma once

#include "framework/data/Query.h"
#include "framework/dbcontrols/CodeEdit.h"
#include "framework/dbcontrols/DBGrid.h"
#include "framework/dbcontrols/DataSource.h"
#include "framework/forms/C_Global_Form.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;

// Search style of the lookup dialogs: the list alone, or the list with the search panel.
enum pgStyle { pgSingle, pgWordSearch };

// ---------------------------------------------------------------- helpers of the lookups

// A character literal: the text between single quotes, every single quote inside it doubled.
QString LiteralSQL(const QString& texto);
// A quoted identifier: the name between double quotes, every double quote inside it doubled.
QString IdentificadorSQL(const QString& nome);
// The comparison text of a search operator ("Contendo", "Iniciado", "Finalizado", "=", "<", "<=",
// ">", ">=", "<>") with the trimmed value as a literal; ends with one blank.
QString PredicadoPesquisa(const QString& operador, const QString& valor);
// True for the operators that compare by LIKE.
bool OperadorLike(const QString& operador);
// The column names of the query's statement as the server writes them (display aliases keep their
// case, while the query's fields are known by upper-case names). Asks the server for the
// statement's columns without reading rows.
QStringList NomesColunas(TQuery& consulta);
// Gives every field of the open query its column name as display label ("Chave Título", not
// "CHAVE TÍTULO").
void RotulosOriginais(TQuery& consulta, const QStringList& nomes);

// How the second and third dialogs compare the search word.
enum TCasoPesquisa { cpMaiusculas, cpMinusculas, cpIdentico };

// The marker lines of the second and third dialogs' statements.
inline const QString MarcaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString MarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// Replaces the condition between the markers by "WHERE <column> <predicate>": the column (one of
// the query's own, double-quoted) wrapped in Upper or Lower with the word in that case, or as it
// is; compared as text when the operator compares by LIKE.
void AplicaCondicaoPesquisa(TQuery& consulta, const QString& coluna, const QString& operador,
                            const QString& palavra, TCasoPesquisa caso);
// Replaces the order after the ORDER BY marker by the column, ascending.
void AplicaOrdemPesquisa(TQuery& consulta, const QString& coluna);

// The pieces that the three dialogs build alike; texts come translated by the caller.

// B_OK and B_Cancela on the tool bar, then the divider Divisor1.
void CriaBotoesPesquisa(QWidget* barra, const QString& ok, const QString& okDica, const QString& cancela,
                        const QString& cancelaDica, QToolButton*& botaoOK, QToolButton*& botaoCancela);
// The list DBGrid1: read-only, whole rows, bold titles.
TDBGrid* CriaGradePesquisa(QWidget* form, TDataSource* fonte);
// The list's pop-up menu PopupMenu1: Pesquisar1 (F3, anywhere in the form), N1, OK1 (Enter on the
// list) and Cancela1 (Esc); OK1 and a double click click B_OK, Cancela1 clicks B_Cancela.
void CriaMenuGradePesquisa(QWidget* form, TDBGrid* grade, const QString& pesquisar, const QString& ok,
                           const QString& cancela, QToolButton* botaoOK, QToolButton* botaoCancela,
                           QMenu*& menu, QAction*& acaoPesquisar, QAction*& acaoOK, QAction*& acaoCancela);

// ---------------------------------------------------------------- TF_PesquisaGlobal

// The first lookup dialog. The caller writes the whole statement into Query (with the parameter
// WordSearch compared by LIKE when the search panel is wanted), sets ResultField (1-based) and
// WordSearch, and calls Open: the value of that column of the chosen row, or null on cancel.
// GetResults(i) then gives the i-th (1-based) value of the same row.
class TF_PesquisaGlobal : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal() override;

    QVariant Open();
    QVariant GetResults(int index) const;
    const QVariantList& ChosenRow() const { return Results; }

    int ResultField = 1;
    bool WordSearch = false;

    virtual void B_PesquisaClick();
    virtual void B_OKClick();
    virtual void B_CancelaClick();
    virtual void DBGrid1TitleClick(TColumn& column);

    TQuery Query;
    TDataSource* DataSource1 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* B_Pesquisa = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Pesquisar2 = nullptr;

private:
    void defineParametro();
    QVariantList Results;
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;
