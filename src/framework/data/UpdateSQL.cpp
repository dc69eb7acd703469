/*
 * Maps an update kind to its statement, returned by reference for editing.
 */
#include "framework/data/UpdateSQL.h"

TStrings& TUpdateSQL::SQL(TUpdateKind kind) {
    switch (kind) {
    case ukInsert:
        return InsertSQL;
    case ukDelete:
        return DeleteSQL;
    case ukModify:
        break;
    }
    return ModifySQL;
}
