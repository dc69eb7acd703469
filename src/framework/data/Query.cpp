/*
 * Implements a dataset over one SQL statement: opening it, moving a cursor, editing rows and
 * writing the changes back. Open binds the parameters, runs the text and builds fields and rows; a
 * row holds its values or just its row number in the libpq result. Fields read through cell, which
 * takes the row being edited from m_buffer and other rows from rowValue. Post puts the buffer into
 * the row and sends it through the update object, or leaves it marked until ApplyUpdates.
 * Observers hear of changes through notify, and handlers run through fire, so the order of both
 * matters.
 */
#include "framework/data/Query.h"

#include "framework/core/DisplayFormat.h"
#include "framework/core/Exceptions.h"
#include "framework/data/Database.h"
#include "framework/data/PgResult.h"
#include "framework/data/UpdateSQL.h"

#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>
#include <algorithm>
#include <map>

using namespace kerva::data;

namespace {
// First word of a statement, past comments and blanks.
QString leadingVerb(const QString& sql) {
    // The dot matches newlines here, so a block comment may span lines. "-- note\nselect 1" gives
    // SELECT; a statement that opens with a parenthesis gives an empty string.
    static const QRegularExpression re(R"(^(?:\s+|--[^\n]*\n|/\*.*?\*/)*([A-Za-z]+))",
                                       QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(sql);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}
} // namespace

// ---------------------------------------------------------------- TField

QVariant TField::Value() const {
    // A field holds no value of its own. It asks the query for the current row, so the same TField
    // gives another value after each move.
    return m_dataSet->fieldValue(*this);
}

void TField::SetValue(const QVariant& value) {
    m_dataSet->setFieldValue(*this, value);
}

QVariant TField::OldValue() const {
    return m_dataSet->fieldOldValue(*this);
}

QString TField::AsString() const {
    return asString(Value(), m_type);
}

int TField::AsInteger() const {
    return coerce(Value(), ftInteger).toInt();
}

qlonglong TField::AsLargeInt() const {
    return coerce(Value(), ftLargeint).toLongLong();
}

double TField::AsFloat() const {
    return coerce(Value(), ftFloat).toDouble();
}

bool TField::AsBoolean() const {
    return coerce(Value(), ftBoolean).toBool();
}

QDateTime TField::AsDateTime() const {
    return coerce(Value(), ftDateTime).toDateTime();
}

void TField::SetDisplayFormat(const QString& f) {
    m_displayFormat = f;
    // The -1 stands for no single field, where setFieldValue passes the index of the field that
    // changed.
    m_dataSet->notify(deRecordChange, -1);
}

QString TField::DisplayText() const {
    return DisplayTextOf(Value());
}

QString TField::DisplayTextOf(const QVariant& v) const {
    if (v.isNull())
        return {};
    switch (m_type) {
    case ftFloat:
    case ftInteger:
    case ftSmallint:
    case ftLargeint:
        // A format applies to numbers and dates alone; for other types it is ignored and the plain
        // text is shown.
        if (!m_displayFormat.isEmpty())
            return kerva::FormatFloat(m_displayFormat, v.toDouble());
        return asString(v, m_type);
    case ftDate:
    case ftDateTime:
        if (!m_displayFormat.isEmpty())
            return kerva::FormatDateTime(m_displayFormat, coerce(v, ftDateTime).toDateTime());
        return asString(v, m_type);
    default:
        return asString(v, m_type);
    }
}

QString TField::Text() const {
    return TextOf(Value());
}

QString TField::TextOf(const QVariant& v) const {
    return asString(v, m_type);
}

Qt::Alignment TField::Alignment() const {
    // An alignment of zero means none was set, and the type decides.
    if (m_alignment)
        return m_alignment;
    return isNumeric(m_type) ? Qt::AlignRight : Qt::AlignLeft;
}

// ---------------------------------------------------------------- TQuery

TQuery::TQuery(QObject* parent) : QObject(parent) {
    // A change to the statement text closes the query, because its rows and fields belong to the
    // old text.
    SQL.OnChange = [this] { sqlChanged(); };
}

TQuery::~TQuery() {
    // Detached first, so that a late change to SQL cannot call back into a query that is being
    // torn down.
    SQL.OnChange = nullptr;
    releasePrepared();
    // no handlers run while the query goes away
    m_state = dsInactive;
    // The loop runs over a copy because an observer may remove itself while it handles the event.
    // It does not use notify, which would stay silent while DisableControls is in force.
    const auto observers = m_observers;
    for (TDataSetObserver* o : observers)
        o->dataSetEvent(deLayoutChange, -2); // -2: the query is being destroyed
}

void TQuery::SetDatabaseName(const QString& name) {
    Close();
    // Prepared statements live on the old connection, so they are released before the query is
    // pointed at another one.
    releasePrepared();
    m_databaseName = name;
    m_database = nullptr;
}

TDatabase& TQuery::Database() const {
    // A database set directly wins over the name. One found by name is looked up again at each
    // call, not stored.
    if (m_database)
        return *m_database;
    if (TDatabase* db = TDatabase::Find(m_databaseName))
        return *db;
    throw Exception(QStringLiteral("Banco de dados '%1' não encontrado").arg(m_databaseName));
}

void TQuery::sqlChanged() {
    Close();
    // The parameter list is rebuilt when it is next needed, so several edits of the text cost one
    // parse.
    m_paramsDirty = true;
}

TParams& TQuery::Params() {
    if (m_paramsDirty) {
        // Rebuild keeps the type and value of names that are still in the text, so values set
        // before an edit survive it.
        m_params.Rebuild(parseSql(SQL.Text()).names());
        m_paramsDirty = false;
    }
    return m_params;
}

void TQuery::checkActive() const {
    if (m_state == dsInactive)
        throw Exception(
            QStringLiteral("%1: operação não permitida com a consulta fechada").arg(objectName()));
}

void TQuery::setState(TDataSetState s) {
    if (m_state == s)
        return;
    m_state = s;
    notify(deStateChange);
}

void TQuery::addObserver(TDataSetObserver* o) {
    if (std::find(m_observers.begin(), m_observers.end(), o) == m_observers.end())
        m_observers.push_back(o);
}

void TQuery::removeObserver(TDataSetObserver* o) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), o), m_observers.end());
}

void TQuery::notify(TDataEvent event, int info) {
    // Events raised while controls are disabled are dropped, not queued; EnableControls makes up
    // for them with one layout change.
    if (m_disableCount > 0)
        return;
    // Observers may come and go during the loop. It runs over a copy and checks that each one is
    // still registered, because an earlier observer may have removed it, perhaps to destroy it.
    const auto observers = m_observers;
    for (TDataSetObserver* o : observers)
        if (std::find(m_observers.begin(), m_observers.end(), o) != m_observers.end())
            o->dataSetEvent(event, info);
}

void TQuery::DisableControls() {
    ++m_disableCount;
}

void TQuery::EnableControls() {
    if (m_disableCount == 0)
        return;
    // Calls nest: after two DisableControls, the second EnableControls is the one that notifies.
    if (--m_disableCount == 0)
        notify(deLayoutChange);
}

// ---------------------------------------------------------------- open / close / exec

void TQuery::reindexFields() {
    // The index holds plain pointers into m_fields under upper-case names, so it must be rebuilt
    // whenever that list changes.
    m_fieldIndex.clear();
    for (auto& f : m_fields)
        m_fieldIndex.insert(f->m_name.toUpper(), f.get());
}

void TQuery::Open() {
    if (Active())
        return;
    // Fired before the text is parsed, so the handler can still change the statement or its
    // parameters.
    fire(BeforeOpen);
    TDatabase& db = Database();
    const ParsedSql parsed = parseSql(SQL.Text());
    if (m_paramsDirty) {
        m_params.Rebuild(parsed.names());
        m_paramsDirty = false;
    }
    // The rows come straight from libpq and stay in its result, each value converted when it is
    // read; the driver only runs a statement when libpq cannot take it at that moment.
    const QString text = statementToRun(db, parsed);
    std::unique_ptr<PgResult> result = PgResult::exec(db, text);
    QSqlQuery q;
    if (!result)
        q = db.run(text);
    // Raised before fields and rows are touched, so those of an earlier opening stay as they were.
    // The statement itself has already run.
    if (result ? !result->returnsRows() : !q.isSelect())
        throw Exception(QStringLiteral("%1: a instrução não devolve registros").arg(objectName()));

    // fields: the ones already known keep their settings (display format, handlers, ...)
    const QSqlRecord rec = result ? QSqlRecord() : q.record();
    const int n = result ? result->columnCount() : rec.count();
    // Known fields are set aside by name and taken back below, so pointers to them stay valid when
    // the query is reopened. Fields whose column is gone are destroyed when Open ends.
    std::map<QString, std::unique_ptr<TField>> old;
    for (auto& f : m_fields)
        old[f->m_name.toUpper()] = std::move(f);
    m_fields.clear();
    std::vector<TFieldType> types(size_t(n), ftUnknown);
    for (int i = 0; i < n; ++i) {
        const QString columnName = result ? result->columnName(i) : rec.field(i).name();
        QString name = columnName.toUpper();
        // a repeated column name gets a suffix, as a second DATA_VENCIMENTO becomes DATA_VENCIMENTO_1
        if (std::any_of(m_fields.begin(), m_fields.end(), [&](auto& f) { return f->m_name == name; })) {
            // Counts up to the first free suffix: with A and A_1 already there, a third A becomes
            // A_2.
            int k = 1;
            while (std::any_of(m_fields.begin(), m_fields.end(),
                               [&](auto& f) { return f->m_name == name + "_" + QString::number(k); }))
                ++k;
            name += "_" + QString::number(k);
        }
        const TFieldType t = fieldTypeOf(result ? result->columnType(i) : rec.field(i).metaType());
        types[size_t(i)] = t;
        const int length = result ? result->columnLength(i) : rec.field(i).length();
        // An unknown length, such as -1, becomes size 0.
        const int size = length > 0 ? length : 0;
        std::unique_ptr<TField> f;
        auto it = old.find(name);
        if (it != old.end()) {
            f = std::move(it->second);
            old.erase(it);
            // The column may have moved in the new statement, so the index, type and size are
            // refreshed while the other settings stay.
            f->m_index = i;
            f->m_type = t;
            f->m_size = size;
            f->m_columnName = columnName;
        } else {
            f.reset(new TField(this, name, columnName, i, t, size));
        }
        m_fields.push_back(std::move(f));
    }
    reindexFields();

    m_rows.clear();
    m_deleted.clear();
    m_result = std::move(result);
    if (m_result) {
        // These rows get no values, just their place in the result. Empty values tell rowValue to
        // read from m_result, so opening a large result converts nothing.
        const int count = m_result->rowCount();
        m_rows.resize(size_t(count));
        for (int r = 0; r < count; ++r)
            m_rows[size_t(r)].origin = r;
    } else {
        int origin = 0;
        // The driver's query ends with this function, so its values are copied into the rows.
        while (q.next()) {
            Row r;
            r.values.reserve(n);
            for (int i = 0; i < n; ++i) {
                QVariant v = q.value(i);
                // Unsigned 64-bit values are turned into signed ones, to match the field type.
                if (types[size_t(i)] == ftLargeint && v.typeId() == QMetaType::ULongLong)
                    v = QVariant(qlonglong(v.toULongLong()));
                r.values.append(std::move(v));
            }
            r.origin = origin++;
            m_rows.push_back(std::move(r));
        }
    }
    m_cur = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    m_modified = false;
    m_buffer.clear();
    // The state is set directly, without setState: observers get one layout change, sent when
    // cursor, rows and fields already agree.
    m_state = dsBrowse;
    notify(deLayoutChange);
    fire(AfterOpen);
    fire(AfterScroll);
}

void TQuery::Close() {
    if (!Active())
        return;
    // The rows are still there for this handler. What follows drops an unposted edit and pending
    // cached updates without writing them.
    fire(BeforeClose);
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_result.reset();
    m_deleted.clear();
    m_buffer.clear();
    m_cur = -1;
    m_bof = m_eof = true;
    m_modified = false;
    m_state = dsInactive;
    // The fields outlive the close; Open finds them again by name.
    notify(deLayoutChange);
    fire(AfterClose);
}

void TQuery::ExecSQL() {
    TDatabase& db = Database();
    const ParsedSql parsed = parseSql(SQL.Text());
    if (m_paramsDirty) {
        m_params.Rebuild(parsed.names());
        m_paramsDirty = false;
    }
    // Goes through the driver and leaves state and rows alone, so it works on a closed query. It
    // shares the run count and prepared statements with Open.
    QSqlQuery q = db.run(statementToRun(db, parsed));
    m_rowsAffected = q.numRowsAffected();
}

namespace {
// Shared by the queries of the process, so two of them on one session do not pick the same
// statement name.
int preparedCounter = 0;
constexpr int MaxPreparedForms = 8;

// Statements PREPARE takes; anything else (CALL, SET, DO, ...) always runs as text.
bool preparable(const QString& sql) {
    static const QStringList verbs{"SELECT", "INSERT", "UPDATE", "DELETE", "WITH", "VALUES"};
    if (!verbs.contains(leadingVerb(sql)))
        return false;
    // $n of its own would clash with the numbered parameters
    static const QRegularExpression positional(R"(\$\d)");
    // The search covers the whole text, literals included, so a statement containing 'US$5' also
    // runs as plain text.
    return !sql.contains(positional);
}
} // namespace

// Gives the text to send: the statement with literals in place, or an EXECUTE of a prepared one.
// The first run of a text is always plain; from the second on, one statement is prepared for each
// combination of parameter types. Where preparing is not possible, the plain text is used instead.
QString TQuery::statementToRun(TDatabase& db, const ParsedSql& parsed) {
    const QString text = SQL.Text();
    if (text != m_prepText) {
        releasePrepared();
        m_prepText = text;
        m_prepRuns = 0;
        // Without markers there is nothing to pass to a prepared statement, so such a text is not
        // prepared.
        m_prepNever = parsed.markers.isEmpty() || !preparable(text);
    }
    ++m_prepRuns;
    if (m_prepNever || m_prepRuns < 2)
        return bindSql(parsed, m_params);

    const QStringList names = parsed.names();
    QStringList literals, types;
    for (const QString& name : names) {
        const int idx = m_params.IndexOf(name);
        if (idx < 0)
            throw Exception(QStringLiteral("Parâmetro '%1' não encontrado").arg(name));
        const TParam& prm = m_params[idx];
        // The type comes from the literal, not from the parameter alone. An integer and a quoted
        // text give the form "integer,unknown"; a value that needs bigint gives "bigint,unknown"
        // and its own prepared statement.
        literals << sqlLiteral(prm.Value(), prm.DataType());
        types << literalType(literals.last(), prm.DataType());
        // One literal without a known type is enough to send the whole statement as text.
        if (types.last().isEmpty())
            return bindSql(parsed, m_params);
    }
    const QString form = types.join(',');

    // a statement lives on the server session that prepared it
    const QSqlDatabase conn = db.Connection();
    const void* session = TDatabase::sessionOf(conn);
    if (session != m_prepSession || db.ConnectionName() != m_prepConnection) {
        // Must run before the two members change: it compares them with the live session to decide
        // whether there is anything to deallocate.
        releasePrepared();
        m_prepSession = session;
        m_prepConnection = db.ConnectionName();
    }
    if (!session || m_prepRefused.contains(form))
        return bindSql(parsed, m_params);

    QString name = m_prepared.value(form);
    if (name.isEmpty()) {
        // At eight forms no more are prepared for this text. New combinations run as plain text,
        // and the eight known ones stay in use.
        if (m_prepared.size() >= MaxPreparedForms)
            return bindSql(parsed, m_params);
        name = QStringLiteral("kerva_q%1").arg(++preparedCounter);
        switch (prepare(db, name, types, positionalSql(parsed))) {
        case PrepareResult::Prepared:
            m_prepared.insert(form, name);
            break;
        case PrepareResult::Refused:
            // Remembered, so that the form is not tried again until the text or the session
            // changes. An unavailable one is not recorded and gets another try at the next run.
            m_prepRefused << form;
            return bindSql(parsed, m_params);
        case PrepareResult::Unavailable:
            return bindSql(parsed, m_params);
        }
    }
    // The literals follow the order of names(), the same order that numbers $1, $2 and so on in
    // positionalSql. A name used twice is passed once.
    return "EXECUTE " + name + " (" + literals.join(", ") + ")";
}

TQuery::PrepareResult TQuery::prepare(TDatabase& db, const QString& name, const QStringList& types,
                                      const QString& text) {
    // Inside a transaction a refused PREPARE would abort it: it runs under a savepoint there.
    bool savepoint = false;
    try {
        // Outside a transaction the server answers with 25P01, and the PREPARE goes on without a
        // savepoint.
        db.run(QStringLiteral("SAVEPOINT kerva_prepare"));
        savepoint = true;
    } catch (const EDatabaseError& e) {
        if (e.SqlState() != QLatin1String("25P01")) // 25P01: no transaction block
            return PrepareResult::Unavailable;      // e.g. a transaction already failed
    }
    try {
        db.run("PREPARE " + name + " (" + types.join(", ") + ") AS " + text);
    } catch (const EDatabaseError&) {
        if (savepoint) {
            try {
                // Rolling back makes the transaction usable again but keeps the savepoint, hence
                // the release after it.
                db.run(QStringLiteral("ROLLBACK TO SAVEPOINT kerva_prepare"));
                db.run(QStringLiteral("RELEASE SAVEPOINT kerva_prepare"));
            } catch (const EDatabaseError&) {
            }
        }
        return PrepareResult::Refused;
    }
    if (savepoint)
        db.run(QStringLiteral("RELEASE SAVEPOINT kerva_prepare"));
    return PrepareResult::Prepared;
}

void TQuery::releasePrepared() {
    // DEALLOCATE is sent just to the session that prepared the statements. After a reconnect they
    // are gone with the old session, and the same names could not be found there. The false keeps
    // the lookup from opening a closed connection.
    if (!m_prepared.isEmpty() && QSqlDatabase::contains(m_prepConnection)) {
        QSqlDatabase conn = QSqlDatabase::database(m_prepConnection, false);
        if (m_prepSession && TDatabase::sessionOf(conn) == m_prepSession) {
            QSqlQuery q(conn);
            for (const QString& name : std::as_const(m_prepared))
                q.exec("DEALLOCATE " + name); // fails only in a failed transaction: left to the session
        }
    }
    m_prepared.clear();
    m_prepRefused.clear();
}

// ---------------------------------------------------------------- fields

TField& TQuery::Fields(int index) const {
    if (index < 0 || index >= FieldCount())
        throw Exception(
            QStringLiteral("%1: índice de campo fora dos limites (%2)").arg(objectName()).arg(index));
    return *m_fields[size_t(index)];
}

TField* TQuery::FindField(const QString& name) const {
    // Blanks around the name and its case do not matter; an unknown name gives nullptr, where
    // FieldByName raises.
    return m_fieldIndex.value(name.trimmed().toUpper(), nullptr);
}

TField& TQuery::FieldByName(const QString& name) const {
    if (TField* f = FindField(name))
        return *f;
    const QString who = objectName().isEmpty() ? QString() : objectName() + ": ";
    throw Exception(who + QStringLiteral("Campo '%1' não encontrado").arg(name));
}

QStringList TQuery::FieldNames() const {
    QStringList out;
    for (auto& f : m_fields)
        out << f->m_name;
    return out;
}

QVariant TQuery::cell(int row, int column) const {
    if (row < 0 || row >= int(m_rows.size()) || column < 0)
        return {};
    // While the current row is edited, its new values are in m_buffer and the row still holds the
    // old ones.
    if (row == m_cur && (m_state == dsEdit || m_state == dsInsert))
        return m_buffer.value(column);
    return rowValue(m_rows[size_t(row)], column);
}

QVariant TQuery::rowValue(const Row& row, int column) const {
    // A row that has been posted or inserted carries its own values, and they win over the result
    // it was read from.
    if (!row.values.isEmpty())
        return row.values.value(column);
    if (m_result && row.origin >= 0 && column >= 0 && column < m_result->columnCount())
        return m_result->value(row.origin, column);
    return {};
}

// Gives the full list for a row, converting every column when the row still lives in the result.
// Edit needs it for the buffer, and Post and Delete for the original values.
QVariantList TQuery::rowValues(const Row& row) const {
    if (!row.values.isEmpty() || !m_result || row.origin < 0)
        return row.values;
    const int n = m_result->columnCount();
    QVariantList out;
    out.reserve(n);
    for (int c = 0; c < n; ++c)
        out.append(m_result->value(row.origin, c));
    return out;
}

TUpdateStatus TQuery::rowStatus(int row) const {
    // Also covers the cursor at -1, when there is no row.
    if (row < 0 || row >= int(m_rows.size()))
        return usUnmodified;
    return m_rows[size_t(row)].status;
}

QVariant TQuery::fieldValue(const TField& f) const {
    if (m_state == dsInactive || m_cur < 0)
        return {};
    return cell(m_cur, f.m_index);
}

QVariant TQuery::fieldOldValue(const TField& f) const {
    if (m_state == dsInactive || m_cur < 0)
        return {};
    // A new row has no earlier values, either while it is being typed or once posted to the cache.
    if (m_state == dsInsert)
        return {};
    const Row& r = m_rows[size_t(m_cur)];
    switch (r.status) {
    case usInserted:
        return {};
    case usModified:
    case usDeleted:
        // The original is what was read, not the last post: a field read as 10, posted as 20 and
        // now edited to 30 still gives 10.
        return r.original.value(f.m_index);
    case usUnmodified:
        break;
    }
    // Covers the first edit of a row too: the change is in m_buffer, so the stored row still has
    // the old value.
    return rowValue(r, f.m_index);
}

void TQuery::setFieldValue(TField& f, const QVariant& v) {
    if (m_state != dsEdit && m_state != dsInsert)
        throw Exception(
            QStringLiteral("%1: a consulta não está em modo de edição ou inserção").arg(objectName()));
    if (f.m_readOnly)
        throw Exception(QStringLiteral("Campo '%1' não pode ser modificado").arg(f.m_name));
    // Converted before the buffer is touched, so a value the field cannot hold changes nothing.
    const QVariant value = coerce(v, f.m_type);
    QVariant& slot = m_buffer[f.m_index];
    if (f.OnValidate) {
        QVariant previous = slot;
        // The handler reads the new value through the field itself, so it must be in the buffer
        // before the call.
        slot = value;
        try {
            f.OnValidate(f);
        } catch (...) {
            // A handler that throws rejects the value: the previous one returns, and m_modified
            // and the observers are not reached.
            m_buffer[f.m_index] = previous;
            throw;
        }
    } else {
        slot = value;
    }
    m_modified = true;
    notify(deRecordChange, f.m_index);
    if (f.OnChange)
        f.OnChange(f);
}

// ---------------------------------------------------------------- navigation

void TQuery::checkBrowse() {
    CheckBrowseMode();
}

void TQuery::CheckBrowseMode() {
    checkActive();
    if (m_state == dsEdit || m_state == dsInsert) {
        // Sent before m_modified is read, since an observer may answer by setting fields.
        notify(deUpdateRecord);
        if (m_modified)
            Post();
        else
            Cancel();
    }
}

void TQuery::moveTo(int row) {
    // No scroll handlers or events when the cursor stays where it is.
    if (row == m_cur)
        return;
    // Runs with the cursor still on the old row; an exception here stops the move.
    fire(BeforeScroll);
    const int previous = m_cur;
    m_cur = row;
    notify(deScroll, previous);
    fire(AfterScroll);
}

void TQuery::First() {
    checkActive();
    checkBrowse();
    if (m_rows.empty()) {
        m_bof = m_eof = true;
        return;
    }
    // The flags are set after the move, so that they hold even when the cursor was already on this
    // row.
    moveTo(0);
    m_bof = true;
    m_eof = false;
}

void TQuery::Last() {
    checkActive();
    checkBrowse();
    if (m_rows.empty()) {
        m_bof = m_eof = true;
        return;
    }
    moveTo(int(m_rows.size()) - 1);
    m_eof = true;
    m_bof = false;
}

void TQuery::Next() {
    MoveBy(1);
}

void TQuery::Prior() {
    MoveBy(-1);
}

int TQuery::MoveBy(int distance) {
    checkActive();
    checkBrowse();
    // Read after checkBrowse, which may post or remove a row.
    const int n = int(m_rows.size());
    if (n == 0) {
        m_bof = m_eof = true;
        return 0;
    }
    int target = m_cur + distance;
    m_bof = m_eof = false;
    // With 5 rows and the cursor at 3, a distance of 4 gives target 7, cut to 4, with m_eof set
    // and 1 returned. Next on the last row moves by 0 and sets m_eof, which is what ends a loop
    // over the rows.
    if (target >= n) {
        target = n - 1;
        m_eof = true;
    } else if (target < 0) {
        target = 0;
        m_bof = true;
    }
    const int moved = target - m_cur;
    moveTo(target);
    return moved;
}

void TQuery::SetRecNo(int recNo) {
    checkActive();
    checkBrowse();
    if (m_rows.empty())
        return;
    // Record numbers start at 1 and are held to the range: with 5 rows, 0 goes to the first and 99
    // to the fifth.
    moveTo(std::clamp(recNo - 1, 0, int(m_rows.size()) - 1));
    m_bof = m_eof = false;
}

int TQuery::RecordCount() const {
    if (m_state == dsInactive)
        return 0;
    // The row being inserted is already in m_rows but does not count until it is posted.
    return int(m_rows.size()) - (m_state == dsInsert ? 1 : 0);
}

namespace {
bool sameValue(const QVariant& stored, const QVariant& wanted, TFieldType t, TLocateOptions opt) {
    // Null matches null and nothing else.
    if (stored.isNull() || wanted.isNull())
        return stored.isNull() && wanted.isNull();
    // Compared as doubles, so an integer 1 matches a numeric 1.0.
    if (isNumeric(t))
        return stored.toDouble() == wanted.toDouble();
    if (t == ftString || t == ftUnknown) {
        const Qt::CaseSensitivity cs = (opt & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const QString s = stored.toString();
        const QString w = wanted.toString();
        return (opt & loPartialKey) ? s.startsWith(w, cs) : s.compare(w, cs) == 0;
    }
    return stored == wanted;
}
} // namespace

static int findRow(const TQuery& q, const std::vector<TField*>& fields, const QVariantList& wanted,
                   TLocateOptions options) {
    // Scans from the first row in display order and stops at the first match. Reading through cell
    // means that a row being edited is compared by its buffered values.
    for (int r = 0; r < q.rowCount(); ++r) {
        bool all = true;
        for (size_t k = 0; k < fields.size() && all; ++k)
            all = sameValue(q.cell(r, fields[k]->Index()), wanted[int(k)], fields[k]->DataType(), options);
        if (all)
            return r;
    }
    return -1;
}

static bool prepareKeys(const TQuery& q, const QString& keyFields, const QVariant& keyValues,
                        std::vector<TField*>& fields, QVariantList& wanted) {
    for (const QString& name : keyFields.split(';', Qt::SkipEmptyParts))
        fields.push_back(&q.FieldByName(name));
    QVariantList values;
    // A single key field accepts a bare value. Several, as in "A;B", need a list with one value
    // for each, in the same order.
    if (fields.size() == 1 && keyValues.typeId() != QMetaType::QVariantList)
        values << keyValues;
    else
        values = keyValues.toList();
    if (values.size() != int(fields.size()))
        throw Exception(QStringLiteral("Número de valores diferente do número de campos"));
    try {
        for (size_t k = 0; k < fields.size(); ++k) {
            const TFieldType t = fields[k]->DataType();
            // Values for string fields go on unconverted; sameValue turns both sides into text.
            wanted << (t == ftString ? values[int(k)] : coerce(values[int(k)], t));
        }
    } catch (const Exception&) {
        return false; // a value that the field cannot hold matches no row
    }
    return true;
}

bool TQuery::Locate(const QString& fields, const QVariant& values, TLocateOptions options) {
    checkActive();
    checkBrowse();
    std::vector<TField*> fs;
    QVariantList wanted;
    if (!prepareKeys(*this, fields, values, fs, wanted))
        return false;
    const int row = findRow(*this, fs, wanted, options);
    // When nothing matches, the cursor stays put, though checkBrowse may already have posted an
    // edit.
    if (row < 0)
        return false;
    moveTo(row);
    m_bof = m_eof = false;
    return true;
}

// Reads a field of the first matching row without moving the cursor or ending an edit, so no
// scroll events occur.
QVariant TQuery::Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultField) {
    checkActive();
    std::vector<TField*> fs;
    QVariantList wanted;
    if (!prepareKeys(*this, keyFields, keyValues, fs, wanted))
        return {};
    const int row = findRow(*this, fs, wanted, 0);
    if (row < 0)
        return {};
    return cell(row, FieldByName(resultField).Index());
}

// ---------------------------------------------------------------- editing

void TQuery::Edit() {
    checkActive();
    if (m_state == dsEdit || m_state == dsInsert)
        return;
    if (m_rows.empty()) {
        // With no row to edit, editing starts a new one.
        Insert();
        return;
    }
    fire(BeforeEdit);
    // A full copy of the row. Field writes go to it, so Cancel has just to throw it away.
    m_buffer = rowValues(m_rows[size_t(m_cur)]);
    m_modified = false;
    setState(dsEdit);
    fire(AfterEdit);
}

void TQuery::Insert() {
    checkActive();
    checkBrowse();
    // The new row goes before the current one, or to place 0 when there is none. The place is
    // worked out after checkBrowse, which can change both cursor and rows.
    startInsert(m_cur < 0 ? 0 : m_cur);
}

void TQuery::Append() {
    checkActive();
    checkBrowse();
    startInsert(int(m_rows.size()));
}

void TQuery::startInsert(int at) {
    fire(BeforeInsert);
    fire(BeforeScroll);
    Row r;
    // One empty value per field. A row with no values at all would be taken for one that still
    // lives in the result.
    for (int i = 0; i < FieldCount(); ++i)
        r.values.append(QVariant());
    m_rows.insert(m_rows.begin() + at, r);
    const int previous = m_cur;
    m_cur = at;
    m_buffer = r.values;
    m_bof = m_eof = false;
    // Set without setState, so that observers learn of the new row before the change of state.
    // Rows, cursor and buffer are complete before the first event.
    m_state = dsInsert;
    notify(deRowInserted, at);
    notify(deStateChange);
    notify(deScroll, previous);
    try {
        fire(OnNewRecord);
    } catch (...) {
        // A handler that fails takes the new row with it.
        Cancel();
        throw;
    }
    // Defaults filled in by OnNewRecord do not count as changes; a row holding nothing else is
    // dropped by CheckBrowseMode.
    m_modified = false;
    fire(AfterInsert);
    fire(AfterScroll);
}

void TQuery::checkWritable() const {
    // Checked by Post and Delete, not by Edit or Insert: on such a query an edit can begin but
    // cannot be posted.
    if (!m_cachedUpdates && !m_updateObject)
        throw Exception(
            (objectName().isEmpty() ? QString() : objectName() + QStringLiteral(": ")) +
            QStringLiteral("Não é possível modificar uma consulta somente leitura (sem atualizações "
                           "em cache nem objeto de atualização)"));
}

void TQuery::Post() {
    checkActive();
    if (m_state != dsEdit && m_state != dsInsert)
        return;
    checkWritable();
    notify(deUpdateRecord);
    fire(BeforePost);
    // The work is done on a copy. If applyRow throws, the stored row, the buffer and the edit
    // state are untouched, and the user can correct the values and post again.
    Row updated = m_rows[size_t(m_cur)];
    if (m_state == dsEdit) {
        // The original is saved at the first change and kept through later ones. A row inserted in
        // the cache keeps its status when edited again, so it is still sent as an insert.
        if (updated.status == usUnmodified) {
            updated.original = rowValues(updated);
            updated.status = usModified;
        }
    } else {
        updated.status = usInserted;
    }
    updated.values = m_buffer;
    if (!m_cachedUpdates && m_updateObject) {
        applyRow(updated, updated.status == usInserted ? ukInsert : ukModify);
        // The server has the row now, so the posted values become the old ones of the next edit.
        updated.status = usUnmodified;
        updated.original.clear();
    }
    m_rows[size_t(m_cur)] = std::move(updated);
    m_buffer.clear();
    m_modified = false;
    setState(dsBrowse);
    notify(deRecordChange, -1);
    fire(AfterPost);
}

void TQuery::Cancel() {
    if (m_state != dsEdit && m_state != dsInsert)
        return;
    fire(BeforeCancel);
    const bool wasInsert = m_state == dsInsert;
    m_buffer.clear();
    m_modified = false;
    if (wasInsert) {
        const int at = m_cur;
        m_rows.erase(m_rows.begin() + at);
        m_state = dsBrowse;
        // The cursor takes the row that moved into the gap, or the last one: cancelling an append
        // at place 5 gives min(5, 4) = 4, and with no rows left it gives -1.
        m_cur = std::min(at, int(m_rows.size()) - 1);
        m_bof = m_cur <= 0;
        m_eof = m_rows.empty();
        notify(deRowRemoved, at);
        notify(deStateChange);
        notify(deScroll, at);
    } else {
        setState(dsBrowse);
        notify(deRecordChange, -1);
    }
    fire(AfterCancel);
    if (wasInsert)
        fire(AfterScroll);
}

void TQuery::Delete() {
    checkActive();
    if (m_state == dsInsert) {
        // A row still being inserted has reached neither cache nor server, so dropping it is all
        // there is to do.
        Cancel();
        return;
    }
    if (m_rows.empty())
        throw Exception(QStringLiteral("%1: não há registro para excluir").arg(objectName()));
    checkWritable();
    // Buffered changes are discarded first, so the delete works on the stored row.
    if (m_state == dsEdit)
        Cancel();
    fire(BeforeDelete);
    Row& r = m_rows[size_t(m_cur)];
    if (!m_cachedUpdates && m_updateObject) {
        Row d = r;
        if (d.status == usUnmodified)
            d.original = rowValues(d);
        // The statement runs before the row is erased: if it fails, the row stays on screen.
        applyRow(d, ukDelete);
    } else if (m_cachedUpdates && r.status != usInserted) {
        Row d = r;
        if (d.status == usUnmodified)
            d.original = rowValues(d);
        d.status = usDeleted;
        m_deleted.push_back(std::move(d));
    }
    const int at = m_cur;
    m_rows.erase(m_rows.begin() + at);
    const int n = int(m_rows.size());
    // Deleting place 4 of 5 rows leaves n at 4, so m_eof is set and the cursor falls back to 3.
    m_eof = at >= n;
    m_cur = std::min(at, n - 1);
    m_bof = n == 0;
    notify(deRowRemoved, at);
    fire(AfterDelete);
    notify(deScroll, at);
    fire(AfterScroll);
}

// ---------------------------------------------------------------- cached updates

void TQuery::SetCachedUpdates(bool on) {
    m_cachedUpdates = on;
}

bool TQuery::UpdatesPending() const {
    if (!m_deleted.empty())
        return true;
    // An edit not yet posted does not show here, because Post is what changes the status of the
    // row.
    return std::any_of(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.status != usUnmodified; });
}

TUpdateStatus TQuery::UpdateStatus() const {
    // The new row gets its status when posted, so until then the state has to answer.
    if (m_state == dsInsert)
        return usInserted;
    return rowStatus(m_cur);
}

void TQuery::applyRow(const Row& row, TUpdateKind kind) {
    if (!m_updateObject)
        throw Exception(QStringLiteral("%1: não há objeto de atualização").arg(objectName()));
    const QString text = m_updateObject->SQL(kind).Text();
    // A statement made of comments switches that kind of update off without an error.
    if (isOnlyComments(text))
        return;
    const ParsedSql parsed = parseSql(text);
    TParams params;
    for (const QString& name : parsed.names()) {
        // OLD_ID means the old value of field ID. If there is no such field, the name is tried
        // whole, as a field really called OLD_ID, with its current value.
        bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        TField* f = FindField(old ? name.mid(4) : name);
        if (!f && old) {
            f = FindField(name);
            old = false;
        }
        if (!f)
            throw Exception(
                QStringLiteral("%1: campo do parâmetro '%2' não encontrado").arg(objectName(), name));
        QVariant v;
        if (old)
            v = row.status == usInserted     ? QVariant()
                : row.status == usUnmodified ? rowValue(row, f->Index())
                                             : row.original.value(f->Index());
        else
            v = rowValue(row, f->Index());
        params.Add(name, f->DataType()).SetValue(v);
    }
    const QString sql = bindSql(parsed, params);
    QSqlQuery q = Database().run(sql);
    const QString verb = leadingVerb(sql);
    // No row affected means the WHERE clause found nothing, for instance because someone else
    // changed or deleted the record. Raising here keeps Post from finishing, or ApplyUpdates from
    // reaching its commit.
    if ((verb == "UPDATE" || verb == "DELETE") && q.numRowsAffected() == 0)
        throw EDatabaseError(
            QStringLiteral("Falha na atualização: o registro não foi encontrado no banco de dados"));
}

void TQuery::ApplyUpdates() {
    checkActive();
    CheckBrowseMode();
    if (!UpdatesPending())
        return;
    if (!m_updateObject)
        throw Exception(QStringLiteral("%1: não há objeto de atualização").arg(objectName()));
    // a cache whose statements are only comments never reaches the server
    bool reachesServer = false;
    auto needs = [&](TUpdateKind k) {
        if (!isOnlyComments(m_updateObject->SQL(k).Text()))
            reachesServer = true;
    };
    if (!m_deleted.empty())
        needs(ukDelete);
    for (const Row& r : m_rows) {
        if (r.status == usModified)
            needs(ukModify);
        else if (r.status == usInserted)
            needs(ukInsert);
    }
    // No transaction is opened and the changes stay pending; CommitUpdates clears them.
    if (!reachesServer)
        return;
    TTransaction tx(Database());
    // Deletes go first, so a new row can take a key that a deleted one held.
    for (const Row& d : m_deleted)
        applyRow(d, ukDelete);
    for (const Row& r : m_rows) {
        if (r.status == usModified)
            applyRow(r, ukModify);
        else if (r.status == usInserted)
            applyRow(r, ukInsert);
    }
    // The rows keep their marks after the commit. CommitUpdates must follow, or the next
    // ApplyUpdates sends the same changes again.
    tx.commit();
}

void TQuery::CommitUpdates() {
    // Sends nothing to the server: it accepts the present values as the unchanged ones. After it,
    // CancelUpdates cannot bring back the deleted rows or earlier values.
    m_deleted.clear();
    for (Row& r : m_rows) {
        r.status = usUnmodified;
        r.original.clear();
    }
}

void TQuery::CancelUpdates() {
    if (!Active())
        return;
    // Ends an open edit and takes out a row being inserted; in browse state it does nothing.
    Cancel();
    std::vector<Row> rows;
    rows.reserve(m_rows.size() + m_deleted.size());
    for (Row& r : m_rows) {
        if (r.status == usInserted)
            continue;
        if (r.status == usModified) {
            r.values = r.original;
            r.original.clear();
            r.status = usUnmodified;
        }
        rows.push_back(std::move(r));
    }
    // deleted rows go back where they were read
    for (Row& d : m_deleted) {
        d.values = d.original;
        d.original.clear();
        d.status = usUnmodified;
        // With origins 0, 1 and 3 left, deleted row 2 goes in before 3. When no greater origin is
        // found, the row goes to the end.
        auto at = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.origin > d.origin; });
        rows.insert(at, std::move(d));
    }
    m_deleted.clear();
    m_rows = std::move(rows);
    const int n = int(m_rows.size());
    // The cursor keeps its place number where it can, so it may now be on another record. One data
    // set event covers the whole change, without scroll handlers.
    m_cur = n == 0 ? -1 : std::clamp(m_cur, 0, n - 1);
    m_bof = m_cur <= 0;
    m_eof = n == 0;
    m_modified = false;
    notify(deDataSetChange);
}

// True when the query is being edited or inserted and a field differs from its old value (edit)
// or holds a value at all (insert).
bool RegistroAlterado(const TQuery* consulta) {
    if (!consulta || !consulta->Active())
        return false;
    const TDataSetState estado = consulta->State();
    if (estado != dsEdit && estado != dsInsert)
        return false;
    if (estado == dsEdit && consulta->rowCount() == 0)
        return false;
    for (int i = 0; i < consulta->FieldCount(); ++i) {
        const TField& f = consulta->Fields(i);
        if (estado == dsEdit) {
            if (f.DataType() == ftBlob) {
                // Blobs are compared as they are; other types as text, so two values that are
                // written alike count as equal.
                if (f.Value() != f.OldValue())
                    return true;
            } else if (f.AsString() != kerva::data::asString(f.OldValue(), f.DataType())) {
                return true;
            }
        } else if (!f.IsNull()) {
            // Defaults set by OnNewRecord count here, unlike in m_modified, which startInsert
            // resets after them.
            return true;
        }
    }
    return false;
}
