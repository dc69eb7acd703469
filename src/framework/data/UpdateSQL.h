#pragma once

#include "framework/core/Strings.h"
#include "framework/data/Query.h"

#include <QObject>

// The statements that write one cached row: modify, insert and delete. Their parameters are the
// query's fields by name (new values) and OLD_<field> (values as read). A statement that is empty
// or holds only comments is not run, so such a query keeps its rows in the cache alone.
class TUpdateSQL : public QObject {
    Q_OBJECT
public:
    explicit TUpdateSQL(QObject* parent = nullptr) : QObject(parent) {}

    TStrings ModifySQL;
    TStrings InsertSQL;
    TStrings DeleteSQL;
    TStrings& SQL(TUpdateKind kind);
};
