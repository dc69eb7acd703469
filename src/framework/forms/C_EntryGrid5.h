#pragma once

#include "framework/forms/C_Global_Form.h"
#include "framework/widgets/HostServices.h"

#include <QPointer>
#include <functional>

class QAction;
class QFrame;
class QMenu;
class QToolButton;
class TColumn;
class TDBGrid;
class TDataSource;
class TF_FiltroGlobal2;
class TF_Listagem5;
class TQuery;
class TUpdateSQL;

// The user's permission flags of the current screen, read from the server (non-zero forbids).
struct TPermissoes {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
// One statement on a temporary query of "Data_Base"; a failure propagates.
TPermissoes LePermissoes();

// Re-sorts the query behind a grid column by that column's field: the text from the last
// "/* Clausula ORDER BY */" line on is replaced by that marker and "ORDER BY "<field>"", a
// "/* Clausula WHERE */" marker line is added first when the statement has none, and the query
// is reopened. The field name is the query's own, double-quoted. The detail forms sort their
// child grids without adding the WHERE marker (`marcaWhere` false).
void OrdenaPorColuna(TQuery& consulta, const QString& campo, bool marcaWhere = true);
// The same for a grid column: the query is the one of the column's field, else the grid's.
void OrdenaPorColuna(TDBGrid* grid, const TColumn& coluna, bool marcaWhere = true);

// Base of the browse screens: a tool bar (new, change, delete, find, filter, print, exit) and its
// pop-up menu over the query `MainTable`, which the derived screen fills with its SQL and update
// statements. The buttons follow the user's rights and the table's rows; the filter keeps its
// criteria while the form is open; a column title click sorts; the grid in `Grid` prints as a
// listing.
//
// The derived screen binds B_Novo, extends B_AlteraClick / B_ExcluiClick to open its detail form
// on MainTable, sets `Grid`, gives its grid the pop-up menu (PopupMenu1) and binds the grid's
// title click to CliqueTitulo.
class TF_EntryGrid5 : public TF_FrameForm {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    // Enabled state of the buttons and menu items from the rights and MainTable's rows.
    void Ativa_Desativa_Botoes();
    // Title click of a data grid: sort by that column.
    virtual void CliqueTitulo(TColumn& column);

    virtual void B_AlteraClick();
    virtual void B_ExcluiClick();
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();

    void FormShow() override;
    void FormClose() override;
    void FormDestroy() override;
    void FormKeyPress(QObject* sender, QChar& key) override;

    // Shows the listing; the default previews it modally. Tests and batch printing replace it.
    static std::function<void(TF_Listagem5&)> MostraListagem;

    bool NoInsert() const { return NO_Insert; }
    bool NoUpdate() const { return NO_Update; }
    bool NoDelete() const { return NO_Delete; }
    TF_FiltroGlobal2* FiltroAberto() const; // the filter dialog while it is open

    // Components (objectName = member name).
    QFrame* Template_Panel1 = nullptr;
    QFrame* Template_Separator1 = nullptr;
    QToolButton* B_Novo = nullptr;
    QToolButton* B_Altera = nullptr;
    QToolButton* B_Exclui = nullptr;
    QFrame* Template_Separator2 = nullptr;
    QToolButton* B_Localiza = nullptr;
    QToolButton* B_Pesquisa_Principal = nullptr;
    QToolButton* B_Filtro = nullptr;
    QToolButton* B_Print = nullptr;
    QFrame* Template_Separator3 = nullptr;
    QToolButton* B_Sair = nullptr;

    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Altera1 = nullptr;
    QAction* Exclui1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Filtro1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Sair1 = nullptr;

    TQuery* MainTable = nullptr;
    TDataSource* DS_MainTable = nullptr;
    TUpdateSQL* UPD_MainTable = nullptr;
    TQuery* Q_Criterio_Filtro2 = nullptr;
    TUpdateSQL* Upd_Criterio = nullptr;

    TDBGrid* Grid = nullptr;

    // The translated "IDS_0" of the listing title.
    static QString IDS_0();

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void retranslate();

    QPointer<TF_FiltroGlobal2> F_FiltroGlobal2;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
