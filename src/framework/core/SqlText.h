#pragma once

#include <QString>
#include <QStringList>

// Pure text routines over SQL statements and other texts: no widgets, no database.

// Replaces every occurrence of `sought` in `text` by `replacement`, scanning left to right,
// case-sensitive, without scanning the inserted text again. An empty `sought` leaves the text
// unchanged.
QString SubstituiTexto(const QString& text, const QString& sought, const QString& replacement);

// Switches the named optional blocks of a statement on (`activate` true) or off.
//
//   active block:   /*NAME(I)*/ ... SQL ... /*NAME(F)*/
//   inactive block: /*NAME(R) ... SQL ... NAME(R)*/
//
// Inside an inactive block every parameter marker carries two colons (`::NAME`), so it is not
// taken for a bind parameter; switching a block off doubles every colon inside it and switching
// it on halves every double colon. That is why optional blocks never hold `::` casts (use
// CAST(x AS type) there). Every block of each name is switched; blocks already in the requested
// state are left alone. The end marker of a block is looked for after its start marker only: a
// start marker without an end marker after it, and an end marker standing before its start
// marker, are left as they are.
QString AtivaBlocosSQLTexto(const QString& sql, const QStringList& names, bool activate);
