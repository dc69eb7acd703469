#pragma once

// Building blocks shared by the files of the payable detail screen and its sub-screens (not used
// elsewhere).

#include "framework/data/Query.h"
#include "framework/data/UpdateSQL.h"
#include "framework/dbcontrols/CodeEdit.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/dbcontrols/DBGrid.h"
#include "framework/dbcontrols/DBNumEdit.h"
#include "framework/dbcontrols/DataSource.h"
#include "framework/widgets/ToolBar.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace kerva::payables::detalhe {

// The first column of the statement's first row (null without one), its named parameters bound
// from `valores`.
QVariant Escalar(const QString& sql, const QVariantMap& valores = {});

// The first row of a statement, its named parameters bound from `valores`.
struct LinhaLida {
    bool encontrada = false;
    QVariantMap valores; // by upper-case column name
    QVariant operator[](const char* coluna) const { return valores.value(QString::fromLatin1(coluna)); }
};
LinhaLida LeLinha(const QString& sql, const QVariantMap& valores = {});

// The holder's data source: the detail's controls show the holder's title record.
TDataSource* FonteTitulo(QWidget* detalhe);

template <class T> T* Nomeado(T* objeto, const char* nome) {
    objeto->setObjectName(QString::fromLatin1(nome));
    return objeto;
}

inline QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto) {
    return Nomeado(new QLabel(texto, pai), nome);
}

template <class C> C* Controle(QWidget* pai, const char* nome, TDataSource* ds, const char* campo) {
    auto* c = Nomeado(new C(pai), nome);
    c->SetDataSource(ds);
    c->SetDataField(QString::fromLatin1(campo));
    return c;
}

// A field shown as a label with a sunken frame, as the read-only values of the screen are.
inline TDBText* Texto(QWidget* pai, const char* nome, TDataSource* ds, const char* campo, int largura = -1) {
    auto* t = Controle<TDBText>(pai, nome, ds, campo);
    t->setFrameShape(QFrame::StyledPanel);
    t->setFrameShadow(QFrame::Sunken);
    t->setMinimumHeight(22);
    if (largura > 0)
        t->setMinimumWidth(largura);
    return t;
}

inline TDBEdit* Edit(QWidget* pai, const char* nome, TDataSource* ds, const char* campo, int largura = -1) {
    auto* e = Controle<TDBEdit>(pai, nome, ds, campo);
    if (largura > 0)
        e->setFixedWidth(largura);
    return e;
}

// A code edit of the title with its lookup button and, on `campoDescricao`, its description,
// named as the screen names them. Its lookup and its exit check come with the editing rules.
inline TDBCodeEdit* Codigo(QWidget* pai, TDataSource* ds, const char* campo, const char* nomeEdit,
                           int largura, const char* nomeBotao, const char* nomeDescricao = nullptr,
                           const char* campoDescricao = nullptr, int larguraDescricao = -1) {
    auto* c = new TDBCodeEdit(pai, ds, QString::fromLatin1(campo), QString::fromLatin1(nomeEdit),
                              QString::fromLatin1(nomeBotao),
                              nomeDescricao ? QString::fromLatin1(nomeDescricao) : QString(),
                              campoDescricao ? QString::fromLatin1(campoDescricao) : QString());
    if (largura > 0)
        c->Edit()->setFixedWidth(largura);
    c->Button()->setIconSize(QSize(16, 16));
    c->Button()->setFixedSize(24, 24);
    if (QLabel* t = c->Description()) {
        t->setFrameShape(QFrame::StyledPanel);
        t->setFrameShadow(QFrame::Sunken);
        t->setMinimumHeight(22);
        if (larguraDescricao > 0)
            t->setMinimumWidth(larguraDescricao);
    }
    return c;
}
inline TDBText* TextoDe(TDBCodeEdit* c) {
    return dynamic_cast<TDBText*>(c->Description());
}

// The small button beside a code edit that opens its lookup.
inline QToolButton* BotaoPesquisa(QWidget* pai, const char* nome) {
    auto* b = Nomeado(new QToolButton(pai), nome);
    b->setIcon(IconeBarra(QStringLiteral("edit-find")));
    b->setIconSize(QSize(16, 16));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    b->setFixedSize(24, 24);
    return b;
}

// A button of a tab (add, change, delete ...): picture beside the caption, no focus.
inline QToolButton* BotaoAba(QWidget* pai, const char* nome, const QString& texto, const QString& icone,
                             const QString& dica = {}) {
    auto* b = Nomeado(new QToolButton(pai), nome);
    b->setText(texto);
    b->setToolTip(dica);
    b->setIcon(IconeBarra(icone));
    b->setIconSize(QSize(16, 16));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    b->setMinimumWidth(90);
    return b;
}

inline TQuery* Consulta(QObject* dono, const char* nome, const QString& sql = {}) {
    auto* q = Nomeado(new TQuery(dono), nome);
    if (!sql.isEmpty())
        q->SQL.SetText(sql);
    return q;
}

inline TDataSource* Fonte(QObject* dono, const char* nome, TQuery* q) {
    return Nomeado(new TDataSource(q, dono), nome);
}

inline TUpdateSQL* Atualizacao(QObject* dono, const char* nome, TQuery* q) {
    auto* u = Nomeado(new TUpdateSQL(dono), nome);
    q->SetCachedUpdates(true);
    q->SetUpdateObject(u);
    return u;
}

// A read-only list over a data source.
inline TDBGrid* Grade(QWidget* pai, const char* nome, TDataSource* ds) {
    auto* g = Nomeado(new TDBGrid(pai), nome);
    g->SetDataSource(ds);
    g->SetReadOnly(true);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setAlternatingRowColors(true);
    g->verticalHeader()->hide();
    return g;
}

struct ColunaGrade {
    const char* campo;
    const char* titulo; // UTF-8
    int largura;
};

template <size_t N> void Colunas(TDBGrid* g, const ColunaGrade (&colunas)[N]) {
    for (const ColunaGrade& c : colunas)
        g->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
    g->ApplyColumns();
}

// A row of the tab's buttons over a grid: the buttons at the top, the grid below.
inline QVBoxLayout* LayoutAba(QWidget* aba) {
    auto* v = new QVBoxLayout(aba);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(4);
    return v;
}

// ---- occurrences, attachments ----
// Runs `acao` when leaving the scope, also after an error; an error of its own is dropped, so
// that the error of the step itself is the one reported.
template <class F> struct AoSair {
    F acao;
    ~AoSair() {
        try {
            acao();
        } catch (...) {
        }
    }
};
template <class F> AoSair(F) -> AoSair<F>;
// ---- end of occurrences, attachments ----

} // namespace kerva::payables::detalhe
