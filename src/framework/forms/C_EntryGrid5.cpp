/*
 * Drives a browse screen in which a tool bar and a pop-up menu act on one query whose rows can be
 * sorted, filtered and printed. The constructor wires the parts, and a menu item works by clicking
 * its button. FormShow reads the user's rights before opening the main query, because the query's
 * after-open hook sets the buttons from those rights. Sorting rewrites the end of the statement,
 * found by a marker comment, and reopens the query. The filter criteria sit in a second query,
 * opened on show and closed with the form.
 */
#include "framework/forms/C_EntryGrid5.h"

#include "framework/core/Exceptions.h"
#include "framework/data/Query.h"
#include "framework/data/UpdateSQL.h"
#include "framework/dbcontrols/DBGrid.h"
#include "framework/dbcontrols/DataSource.h"
#include "framework/forms/C_FiltroGlobal2.h"
#include "framework/report/U_Listagem5.h"
#include "framework/widgets/BusyCursor.h"
#include "framework/widgets/ToolBar.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

TPermissoes LePermissoes() {
    TQuery q;
    // COALESCE turns a missing setting into 0, which leaves the action allowed.
    q.SQL.Add(QStringLiteral("SELECT COALESCE(kerva.pkg_kerva__get_no_insert(),0) NO_INSERT, "
                             "COALESCE(kerva.pkg_kerva__get_no_update(),0) NO_UPDATE, "
                             "COALESCE(kerva.pkg_kerva__get_no_delete(),0) NO_DELETE"));
    q.Open();
    TPermissoes p;
    // A flag is set by the value 1 alone; 0 or any other number leaves it false.
    p.NO_Insert = q.FieldByName(QStringLiteral("NO_INSERT")).AsInteger() == 1;
    p.NO_Update = q.FieldByName(QStringLiteral("NO_UPDATE")).AsInteger() == 1;
    p.NO_Delete = q.FieldByName(QStringLiteral("NO_DELETE")).AsInteger() == 1;
    return p;
}

void OrdenaPorColuna(TDBGrid* grid, const TColumn& coluna, bool marcaWhere) {
    // The column's own field decides which query is sorted; the grid's data source is the fallback
    // for a column without a field. With neither, the click does nothing.
    TQuery* d = coluna.Field() ? &coluna.Field()->DataSet() : nullptr;
    if (!d && grid && grid->DataSource())
        d = grid->DataSource()->DataSet();
    if (d)
        OrdenaPorColuna(*d, coluna.FieldName, marcaWhere);
}

void OrdenaPorColuna(TQuery& consulta, const QString& nomeCampo, bool marcaWhere) {
    TBusyCursor espera;
    TQuery* d = &consulta;
    // the name the server gave the column (a quoted alias keeps its case); a name that is no
    // field of the query is taken as an unquoted one, which the server folds to lower case
    QString campo = nomeCampo.toLower();
    if (TField* f = d->FindField(nomeCampo))
        campo = f->ColumnName();
    // The name goes between double quotes, so a quote inside it must be doubled: a"b becomes
    // "a""b" in the statement.
    campo.replace(QLatin1Char('"'), QStringLiteral("\"\""));

    QStringList linhas = d->SQL.Lines();
    const bool temWhere = linhas.join(QLatin1Char('\n')).contains(QStringLiteral("/* Clausula WHERE */"));
    int k = 0;
    for (int i = int(linhas.size()) - 1; i > 0; --i)
        if (linhas[i].contains(QStringLiteral("/* Clausula ORDER BY */"))) {
            k = i;
            break;
        }
    if (k > 0)
        linhas = linhas.mid(0, k);
    // The WHERE marker has to go in before the ORDER BY marker, as a condition must precede the
    // sort in the statement.
    if (!temWhere && marcaWhere)
        linhas << QStringLiteral("/* Clausula WHERE */");
    // The old sort was cut off above, so repeated clicks replace it instead of piling up. No
    // direction is given, so the order is ascending and a second click on the same column gives
    // the same result.
    linhas << QStringLiteral("/* Clausula ORDER BY */")
           << QStringLiteral("ORDER BY \"") + campo + QLatin1Char('"');
    // The text is kept before the query is touched; the error path below needs it to restore the
    // list.
    const QStringList anterior = d->SQL.Lines();
    d->Close();
    d->SQL = linhas;
    try {
        d->Open();
    } catch (const EAbort&) {
        // An abort passes straight through: the query keeps the new text and is not reopened here.
        // This handler must stay ahead of the general one, since handlers are tried in order.
        throw;
    } catch (const std::exception&) {
        // a sort the server refuses leaves the list as it was, open
        d->Close();
        d->SQL = anterior;
        // A failure while reopening the old statement is swallowed so that the caller gets the
        // first error, the one that explains the refused sort. Once the inner handler ends, the
        // bare throw below raises that first exception again.
        try {
            d->Open();
        } catch (const std::exception&) {
        }
        throw;
    }
}

std::function<void(TF_Listagem5&)> TF_EntryGrid5::MostraListagem = [](TF_Listagem5& listagem) {
    listagem.Preview();
};

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent) : TF_FrameForm(parent) {
    setObjectName(QStringLiteral("F_EntryGrid5"));
    SingleBorder = false;
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    // the top panel holds the tool bar panel; left out of the layout it would lie over the first
    // buttons and take their clicks
    Template_Panel1 = new QFrame(this);
    Template_Panel1->setObjectName(QStringLiteral("Template_Panel1"));
    auto* topo = new QVBoxLayout(Template_Panel1);
    topo->setContentsMargins(0, 0, 0, 0);
    topo->setSpacing(0);
    // replaceWidget hands back the layout item of the replaced widget and leaves its ownership to
    // the caller, hence the delete. The tool bar panel itself survives and moves into the new
    // panel on the next line.
    delete FormLayout->replaceWidget(Panel_ToolBar, Template_Panel1);
    topo->addWidget(Panel_ToolBar);
    Panel_ToolBar->setFixedHeight(37 + 10);

    Template_Separator1 = CriaDivisorBarra(ToolBar1, QStringLiteral("Template_Separator1"));
    B_Novo = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Novo"), QString(), QString(),
                            QStringLiteral("document-new"));
    B_Altera = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Altera"), QString(), QString(),
                              QStringLiteral("document-edit"));
    B_Exclui = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Exclui"), QString(), QString(),
                              QStringLiteral("edit-delete"));
    Template_Separator2 = CriaDivisorBarra(ToolBar1, QStringLiteral("Template_Separator2"));
    B_Localiza = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Localiza"), QString(), QString(),
                                QStringLiteral("view-refresh"));
    B_Pesquisa_Principal = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Pesquisa_Principal"), QString(),
                                          QString(), QStringLiteral("edit-find"));
    B_Pesquisa_Principal->setVisible(false);
    B_Filtro = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Filtro"), QString(), QString(),
                              QStringLiteral("view-filter"));
    B_Print = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Print"), QString(), QString(),
                             QStringLiteral("document-print"));
    Template_Separator3 = CriaDivisorBarra(ToolBar1, QStringLiteral("Template_Separator3"));
    B_Sair = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Sair"), QString(), QString(),
                            QStringLiteral("application-exit"));
    for (QToolButton* b :
         {B_Novo, B_Altera, B_Exclui, B_Localiza, B_Pesquisa_Principal, B_Filtro, B_Print, B_Sair})
        b->setMinimumSize(70, 26);

    // The lambdas call virtual methods, so a derived screen changes a command by overriding it,
    // without reconnecting. B_Novo and B_Pesquisa_Principal get no connection here.
    connect(B_Altera, &QToolButton::clicked, this, [this] { Executa([this] { B_AlteraClick(); }); });
    connect(B_Exclui, &QToolButton::clicked, this, [this] { Executa([this] { B_ExcluiClick(); }); });
    connect(B_Localiza, &QToolButton::clicked, this, [this] { Executa([this] { B_LocalizaClick(); }); });
    connect(B_Filtro, &QToolButton::clicked, this, [this] { Executa([this] { B_FiltroClick(); }); });
    connect(B_Print, &QToolButton::clicked, this, [this] { Executa([this] { B_PrintClick(); }); });
    connect(B_Sair, &QToolButton::clicked, this, [this] { Executa([this] { B_SairClick(); }); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // A menu item clicks its button, visible or not (a hidden button still takes the click).
    auto item = [this](const char* nome, QToolButton* botao, const QKeySequence& atalho) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcut(atalho);
        a->setShortcutContext(Qt::WindowShortcut);
        // click() does nothing on a disabled button, so a menu item or shortcut cannot get past a
        // button that the rights or an empty table have switched off.
        connect(a, &QAction::triggered, this, [botao] { botao->click(); });
        // The action is added to the form as well as the menu, so that its shortcut works while
        // the pop-up menu is closed.
        addAction(a);
        PopupMenu1->addAction(a);
        return a;
    };
    auto separador = [this](const char* nome) {
        QAction* s = PopupMenu1->addSeparator();
        s->setObjectName(QString::fromLatin1(nome));
        return s;
    };
    Novo1 = item("Novo1", B_Novo, QKeySequence(Qt::Key_Insert));
    Altera1 = item("Altera1", B_Altera, QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = item("Exclui1", B_Exclui, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    N1 = separador("N1");
    Filtro1 = item("Filtro1", B_Filtro, QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = item("Imprime1", B_Print, QKeySequence(Qt::CTRL | Qt::Key_P));
    N2 = separador("N2");
    Sair1 = item("Sair1", B_Sair, QKeySequence(Qt::ALT | Qt::Key_F4));

    MainTable = new TQuery(this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    MainTable->SetCachedUpdates(true);
    UPD_MainTable = new TUpdateSQL(this);
    UPD_MainTable->setObjectName(QStringLiteral("UPD_MainTable"));
    MainTable->SetUpdateObject(UPD_MainTable);
    // These three hooks keep the buttons in step with the rows: deleting the last row, for
    // example, switches off change, print and delete. A derived screen that assigns its own hook
    // replaces this one and must call Ativa_Desativa_Botoes itself.
    MainTable->AfterOpen = [this](TQuery&) { Ativa_Desativa_Botoes(); };
    MainTable->AfterPost = [this](TQuery&) { Ativa_Desativa_Botoes(); };
    MainTable->AfterDelete = [this](TQuery&) { Ativa_Desativa_Botoes(); };
    DS_MainTable = new TDataSource(MainTable, this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));

    Q_Criterio_Filtro2 = new TQuery(this);
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    Q_Criterio_Filtro2->SQL = TF_FiltroGlobal2::SQLCriterio();
    Q_Criterio_Filtro2->SetCachedUpdates(true);
    Upd_Criterio = new TUpdateSQL(this);
    Upd_Criterio->setObjectName(QStringLiteral("Upd_Criterio"));
    TF_FiltroGlobal2::PreparaUpdateCriterio(*Upd_Criterio);
    Q_Criterio_Filtro2->SetUpdateObject(Upd_Criterio);

    // Must follow the creation of all buttons and menu items, because it writes to each of them
    // without a null check.
    retranslate();
    resize(640, 420);
}

TF_EntryGrid5::~TF_EntryGrid5() {
    // Virtual calls made from a destructor reach no further than this class, so a derived
    // FormDestroy has to have run earlier. MainTable is still there to be closed, since child
    // objects are deleted later, in the QObject destructor.
    DoDestroy(); // when not run yet by a derived screen (see CriaForm)
}

QString TF_EntryGrid5::IDS_0() {
    return TextoIdioma(QStringLiteral("Listagem "), QStringLiteral("Listado"), QStringLiteral("Report"));
}

void TF_EntryGrid5::retranslate() {
    struct Texto {
        QToolButton* botao;
        QAction* item;
        QString pt, es, en, dica;
    };
    const QList<Texto> textos{
        {B_Novo, Novo1, "&Novo", "&Nuevo", "&New", tr("Cria um novo registro")},
        {B_Altera, Altera1, "&Altera", "&Edita", "&Edit", tr("Altera o registro corrente")},
        {B_Exclui, Exclui1, "&Exclui", "&Borra", "&Delete", tr("Exclui o registro corrente")},
        {B_Localiza, nullptr, "&Localiza", "En&contra", "&Find", tr("Localiza um registro")},
        {B_Pesquisa_Principal, nullptr, "&Pesquisa", "&Pesquisa", "&Search", tr("Localiza um registro")},
        {B_Filtro, Filtro1, "&Filtro", "&Filtro", "&Filter", tr("Filtra os dados")},
        {B_Print, Imprime1, "&Imprime", "&Imprime", "&Print", tr("Imprime relatório de conferência")},
        {B_Sair, Sair1, "&Sair", "&Salir", "E&xit", tr("Fechar a janela")},
    };
    for (const Texto& t : textos) {
        const QString legenda = TextoIdioma(t.pt, t.es, t.en);
        t.botao->setText(legenda);
        t.botao->setToolTip(t.dica);
        // The find and search buttons have no menu item, so their entries hold a null here.
        if (t.item)
            t.item->setText(legenda);
    }
}

void TF_EntryGrid5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_FrameForm::changeEvent(event);
}

void TF_EntryGrid5::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu1->popup(event->globalPos());
}

// With rows present and NO_Delete set, change and print are on and delete is off; with no rows all
// three are off. NO_Update plays no part: the change button stays usable for a user without that
// right.
void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->setEnabled(!NO_Insert);
    const bool temLinha = MainTable->Active() && !MainTable->IsEmpty();
    // A hidden button keeps the enabled state it had, and its menu item copies that state below.
    auto ajusta = [](QToolButton* b, bool ativo) {
        if (!b->isHidden())
            b->setEnabled(ativo);
    };
    ajusta(B_Altera, temLinha);
    ajusta(B_Print, temLinha);
    ajusta(B_Exclui, temLinha && !NO_Delete);
    // The menu items read the buttons' state, so these lines must come after the buttons are set.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
    Filtro1->setEnabled(true);
    Sair1->setEnabled(true);
}

void TF_EntryGrid5::CliqueTitulo(TColumn& column) {
    OrdenaPorColuna(Grid, column);
}

TF_FiltroGlobal2* TF_EntryGrid5::FiltroAberto() const {
    // The pointer is a QPointer and turns null by itself when the dialog is destroyed, also when
    // an exception ends B_FiltroClick.
    return F_FiltroGlobal2;
}

void TF_EntryGrid5::B_AlteraClick() {}

void TF_EntryGrid5::B_ExcluiClick() {}

void TF_EntryGrid5::B_LocalizaClick() {
    if (QWidget* w = focusWidget())
        w->clearFocus();
}

void TF_EntryGrid5::B_FiltroClick() {
    std::unique_ptr<TF_FiltroGlobal2> dialogo(new TF_FiltroGlobal2(this));
    F_FiltroGlobal2 = dialogo.get();
    if (!Q_Criterio_Filtro2->Active())
        Q_Criterio_Filtro2->Open();
    // The dialog works on a copy of the criteria. They are copied back only after OK, so a
    // cancelled dialog leaves the stored ones unchanged.
    TF_FiltroGlobal2::CopiaCriterios(*Q_Criterio_Filtro2, *dialogo->Q_Criterio);
    TQuery* tabela = MainTable;
    dialogo->Filtro(tabela);
    if (dialogo->OK)
        TF_FiltroGlobal2::CopiaCriterios(*dialogo->Q_Criterio, *Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick() {
    if (!Grid)
        return;
    // The listing is destroyed when this method returns, so a replacement for MostraListagem must
    // finish with it before returning and must not keep the reference.
    auto listagem = std::make_unique<TF_Listagem5>();
    listagem->CriaRelatorio(Grid);
    listagem->QRLabel1->Caption = IDS_0() + windowTitle();
    if (MostraListagem)
        MostraListagem(*listagem);
}

void TF_EntryGrid5::B_SairClick() {
    close();
}

void TF_EntryGrid5::FormShow() {
    TF_FrameForm::FormShow();
    Q_Criterio_Filtro2->Open();
    // Queued events, repaints included, run here, before the rights and rows are read. Handlers
    // called at this point still see the flags' earlier values.
    QCoreApplication::processEvents();
    const TPermissoes p = LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    MainTable->Open();
    // Sets the states directly as well, so they are right even if a derived screen has replaced
    // the AfterOpen hook.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose() {
    TF_FrameForm::FormClose();
    // Ends the life of the remembered criteria. MainTable is not closed here; that waits for
    // FormDestroy.
    Q_Criterio_Filtro2->Close();
}

void TF_EntryGrid5::FormDestroy() {
    MainTable->Close();
}

void TF_EntryGrid5::FormKeyPress(QObject* sender, QChar& key) {
    EnterComoTab(sender, key, false);
}

void TF_EntryGrid5::keyPressEvent(QKeyEvent* event) {
    // the form does not preview keys: only an Enter that no control used reaches it
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // 13 is the carriage return character. FormKeyPress reports that it used the key by
        // setting it to null; the event then stops here, otherwise it goes on to the base class.
        // The lambda holds key by reference and the result is read right after, so Executa has to
        // run it at once.
        QChar key(13);
        Executa([&] { FormKeyPress(focusWidget(), key); });
        if (key.isNull()) {
            event->accept();
            return;
        }
    }
    TF_FrameForm::keyPressEvent(event);
}
