#pragma once

#include <QString>
#include <QVariant>

// Name of this workstation, in upper case, as the per-workstation parameter tables key it.
//
// A remote-desktop session names its client in the environment variable "ClientName"; that
// name is used when it looks real. The machine's own name is used instead when the trimmed
// value is empty, is "Console" or "MS Sans Serif", is shorter than 4 characters, or when the raw
// value holds "?" or "ÿ" (the marks of a name that went through a bad code-page conversion).
// The client name is returned untrimmed.
//
// The machine's name is its host name without a domain part, cut to 15 characters: the
// workstation names stored in the parameter tables were read into a 16-character buffer, which
// holds 15 characters and the terminator.
QString NomeEstacao();

// The machine part of NomeEstacao (upper case, at most 15 characters).
QString NomeComputador();

// `a` when `cond` converted to a boolean is true, else `b`. A null condition counts as false.
QVariant SeEntao(const QVariant& cond, const QVariant& a, const QVariant& b);
