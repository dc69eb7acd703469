#pragma once

#include "framework/data/Params.h"

#include <QDialog>
#include <QStringList>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;
class TDataSource;
class TQuery;
class TUpdateSQL;

// The criteria filter: the user lists conditions (connector, field, operator, values) in a
// control grid of eight visible rows, and the dialog rewrites the filtered query's WHERE part
// from them and reopens it.
//
// User values reach the statement only as literals: texts quoted with their quotes doubled,
// dates through TO_DATE of a parsed date, numbers only after they parse as numbers; field names
// only from the filtered query's own fields, double-quoted. A criterion that does not build is
// refused before any statement runs; one the server refuses is caught by a test run of the
// statement with "1 = 0" added.
class TF_FiltroGlobal2 : public QDialog {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);
    ~TF_FiltroGlobal2() override;

    // Shows the dialog over the query's fields; on OK rewrites the query's SQL from the criteria,
    // gives it back its parameter values, opens it and sets OK. On cancel or failure the query is
    // left as it was.
    void Filtro(TQuery*& MTable);
    // The part of Filtro after the dialog was confirmed (the criteria are in Q_Criterio).
    bool AplicaFiltro(TQuery& MTable);

    bool OK = false;
    QString CampoDefault;
    std::vector<TParam> ParametersValues;

    TQuery* Q_Criterio = nullptr;
    TUpdateSQL* Upd_Criterio = nullptr;
    TDataSource* DS_Criterio = nullptr;
    TQuery* QryTeste = nullptr;

    QWidget* DBCtrlGrid1 = nullptr;
    QWidget* DBNavigator1 = nullptr;
    QToolButton* B_Insere = nullptr; // navigator: insert
    QToolButton* B_Exclui = nullptr; // navigator: delete (no confirmation)
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;

    static constexpr int LinhasVisiveis = 8;

    // The operators offered, sorted.
    static QStringList Operadores();
    // The statement text of the criteria query (five blank text columns, no row) and its
    // cache-only update statements; the browse forms keep their criteria in the same shape.
    static QStringList SQLCriterio();
    static void PreparaUpdateCriterio(TUpdateSQL& upd);
    // Copies every row of `de` into `para` (closed and reopened first), field by position.
    static void CopiaCriterios(TQuery& de, TQuery& para);

    // The SQL condition text of one criterion on the query's field, or nothing when a value
    // does not fit the field's type (not a number, not a date: `erroData` tells which).
    static std::optional<QString> Condicao(const TQuery& MTable, const QString& campo,
                                           const QString& operador, const QString& valor1,
                                           const QString& valor2, bool* erroData = nullptr);

    // Handlers of the criterion rows.
    void NovoCriterio();
    void OperadorAlterado(int linha, const QString& operador);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Painel;
    void retranslate();
    void montaPaineis();
    void atualizaPaineis();
    void gravaCampo(int linha, const QString& campo, const QString& valor);
    void tornaCorrente(int linha);

    std::vector<Painel*> m_paineis;
    QScrollBar* m_rolagem = nullptr;
    QLabel* m_titulo = nullptr;
    QLabel* m_lblCampo = nullptr;
    QLabel* m_lblOperador = nullptr;
    QLabel* m_lblValor = nullptr;
    QStringList m_campos;
    bool m_atualizando = false;
};
