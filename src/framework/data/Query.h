#pragma once

#include "framework/core/Strings.h"
#include "framework/data/Field.h"
#include "framework/data/Params.h"

#include <QHash>
#include <QObject>
#include <QSqlQuery>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class TDatabase;
class TUpdateSQL;
namespace kerva::data {
class PgResult;
}

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum TUpdateKind { ukModify, ukInsert, ukDelete };
enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = int;

using TDataSetNotifyEvent = std::function<void(TQuery&)>;

// What a query tells the data sources bound to it.
enum TDataEvent {
    deLayoutChange,  // opened or closed: the fields changed
    deDataSetChange, // rows changed as a whole (cancel of the cache, controls enabled again)
    deRecordChange,  // the current record's values changed (info: field index, -1 all)
    deStateChange,   // the state changed
    deScroll,        // another row became current (info: previous row)
    deRowInserted,   // a row appeared at info
    deRowRemoved,    // the row at info went away
    deUpdateRecord   // about to post: controls write what they hold into their fields
};

class TDataSetObserver {
public:
    virtual ~TDataSetObserver() = default;
    virtual void dataSetEvent(TDataEvent event, int info) = 0;
};

// Holds a handler aside while it lives and puts it back when it goes (also on an exception):
//   TSuspendHandler a(Q.BeforePost), b(Q.AfterPost);
template <class F> class TSuspendHandler {
public:
    explicit TSuspendHandler(F& handler) : m_ref(handler), m_saved(std::move(handler)) { m_ref = nullptr; }
    ~TSuspendHandler() { m_ref = std::move(m_saved); }
    TSuspendHandler(const TSuspendHandler&) = delete;
    TSuspendHandler& operator=(const TSuspendHandler&) = delete;
    const F& saved() const { return m_saved; }

private:
    F& m_ref;
    F m_saved;
};

// A query on a database handle: SQL held as lines with named parameters, the rows read at Open
// kept in memory, navigation, editing with the dataset states, and cached updates written
// through an update object.
//
// The rows read are the cache: Edit/Insert/Delete change them and remember the original values;
// ApplyUpdates runs the update object's statements for every changed row; CommitUpdates forgets
// the changes; CancelUpdates restores the rows as read. Without cached updates a posted or
// deleted row is written at once through the update object (when there is one).
class TQuery : public QObject {
    Q_OBJECT
public:
    explicit TQuery(QObject* parent = nullptr);
    ~TQuery() override;

    // The database handle: by name ("Data_Base", the default) or set directly.
    QString DatabaseName() const { return m_databaseName; }
    void SetDatabaseName(const QString& name);
    void SetDatabase(TDatabase* db) { m_database = db; }
    TDatabase& Database() const; // raises when the name finds no handle

    TStrings SQL; // changing it closes the query; parameters of the same name keep their values

    TParams& Params();
    TParam& ParamByName(const QString& name) { return Params().ParamByName(name); }
    int ParamCount() { return Params().Count(); }

    void Open();
    void Close();
    bool Active() const { return m_state != dsInactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    void ExecSQL();
    int RowsAffected() const { return m_rowsAffected; }
    TDataSetState State() const { return m_state; }

    int FieldCount() const { return int(m_fields.size()); }
    TField& Fields(int index) const;
    TField& FieldByName(const QString& name) const; // case-insensitive; raises when missing
    TField* FindField(const QString& name) const;
    QStringList FieldNames() const;

    void First();
    void Next();
    void Prior();
    void Last();
    int MoveBy(int distance);
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    int RecNo() const { return m_cur + 1; } // 1-based; 0 without rows
    void SetRecNo(int recNo);
    int RecordCount() const; // rows of the query (a row being inserted counts once posted)
    bool IsEmpty() const { return RecordCount() == 0 && m_state != dsInsert; }
    // Fields "A;B", values one per field (a QVariantList for several).
    bool Locate(const QString& fields, const QVariant& values, TLocateOptions options = 0);
    QVariant Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultField);

    void Edit();
    void Insert();
    void Append();
    // Post and Delete refuse a read-only query (neither cached updates nor an update object):
    // they would change only the memory.
    void Post();
    void Cancel();
    void Delete();
    void CheckBrowseMode(); // posts a changed record, cancels an unchanged one
    bool Modified() const { return m_modified; }

    bool CachedUpdates() const { return m_cachedUpdates; }
    void SetCachedUpdates(bool on);
    TUpdateSQL* UpdateObject() const { return m_updateObject; }
    void SetUpdateObject(TUpdateSQL* u) { m_updateObject = u; }
    // Writes every cached change (deletions first, then changed and new rows in row order). Inside
    // the caller's transaction when one is open, else in one of its own. On failure raises the
    // server's error and leaves the cache as it was.
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates();
    bool UpdatesPending() const;
    TUpdateStatus UpdateStatus() const;

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return m_disableCount > 0; }

    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, OnNewRecord, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;

    // Row access for grids and data sources (0-based rows, including a row being inserted).
    int rowCount() const { return int(m_rows.size()); }
    int currentRow() const { return m_cur; }
    QVariant cell(int row, int column) const;
    TUpdateStatus rowStatus(int row) const;
    void addObserver(TDataSetObserver* o);
    void removeObserver(TDataSetObserver* o);
    void notify(TDataEvent event, int info = -1);

private:
    friend class TField;
    friend class TUpdateSQL;
    // A row as read stays in the statement's result until it is edited, posted or deleted:
    // its values are empty and come from row `origin` of the result, converted when asked for.
    struct Row {
        QVariantList values;
        QVariantList original; // set while modified
        TUpdateStatus status = usUnmodified;
        int origin = -1; // position when read; -1 for a new row
    };
    QVariant rowValue(const Row& row, int column) const;
    QVariantList rowValues(const Row& row) const; // every value, taken out of the result

    void checkActive() const;
    void checkWritable() const; // a post or delete needs cached updates or an update object
    void checkBrowse();         // posts or cancels a pending edit
    void moveTo(int row);
    void applyRow(const Row& row, TUpdateKind kind);
    void setFieldValue(TField& f, const QVariant& v);
    QVariant fieldValue(const TField& f) const;
    QVariant fieldOldValue(const TField& f) const;
    void setState(TDataSetState s);
    void fire(const TDataSetNotifyEvent& e) {
        if (e)
            e(*this);
    }
    void startInsert(int at);
    void sqlChanged();
    void reindexFields();
    // The text to run for the statement: the EXECUTE of a statement prepared on the server once
    // the same text runs a second time with parameters (preparing it when needed), else the
    // statement with the values written into it.
    QString statementToRun(TDatabase& db, const kerva::data::ParsedSql& parsed);
    enum class PrepareResult { Prepared, Refused, Unavailable };
    PrepareResult prepare(TDatabase& db, const QString& name, const QStringList& types, const QString& text);
    void releasePrepared(); // DEALLOCATE what this query prepared, while its session lives

    QString m_databaseName = QStringLiteral("Data_Base");
    TDatabase* m_database = nullptr;
    TParams m_params;
    bool m_paramsDirty = true;
    TDataSetState m_state = dsInactive;
    std::vector<std::unique_ptr<TField>> m_fields;
    QHash<QString, TField*> m_fieldIndex;
    std::unique_ptr<kerva::data::PgResult> m_result; // the rows as read (null when the driver read them)
    std::vector<Row> m_rows;
    std::vector<Row> m_deleted;
    QVariantList m_buffer; // the record being edited or inserted
    int m_cur = -1;
    bool m_bof = true;
    bool m_eof = true;
    bool m_modified = false;
    bool m_cachedUpdates = false;
    TUpdateSQL* m_updateObject = nullptr;
    int m_rowsAffected = 0;
    int m_disableCount = 0;
    std::vector<TDataSetObserver*> m_observers;

    // Prepared statements of the current SQL text: one per form of its parameter types
    QString m_prepText;
    int m_prepRuns = 0;       // runs of m_prepText so far
    bool m_prepNever = false; // the text is not one PREPARE takes
    QString m_prepConnection; // Qt connection and server session they live on
    const void* m_prepSession = nullptr;
    QHash<QString, QString> m_prepared; // parameter types -> statement name
    QStringList m_prepRefused;          // parameter types the server would not prepare
};

// True when the current record of a query in edit or insert state holds a change.
bool RegistroAlterado(const TQuery* consulta);
