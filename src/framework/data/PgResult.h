#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <memory>
#include <vector>

class TDatabase;
struct pg_result;

namespace kerva::data {

// The whole result of one statement as libpq holds it, read straight into the values a query
// keeps: no driver in between, no row-by-row results, one conversion per value from its text.
// The values are those the Qt driver gives (numeric as double, typed nulls).
class PgResult {
public:
    // Runs the statement on the handle's connection. nullptr when libpq cannot take it now (not
    // a PostgreSQL connection, or the driver still reading another statement's rows): the caller
    // then runs it through the driver. Raises EDatabaseError with the server's message.
    static std::unique_ptr<PgResult> exec(TDatabase& db, const QString& sql);
    ~PgResult();
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;

    bool returnsRows() const;
    int rowCount() const;
    int columnCount() const;
    QString columnName(int column) const;
    QMetaType columnType(int column) const;
    int columnLength(int column) const; // as the driver gives it: characters, digits, bytes, or -1
    int rowsAffected() const;

    QVariant value(int row, int column) const;
    // Every value of the row, in column order. Short texts that repeat in a column (codes,
    // flags, names) share one string instead of each getting its own.
    void appendRow(int row, QVariantList& out);

private:
    explicit PgResult(pg_result* r);
    // The last short texts of a column, by their bytes.
    struct Recentes {
        static constexpr int Entradas = 8;
        static constexpr int MaxBytes = 40;
        struct Entrada {
            int len = -1;
            char bytes[MaxBytes];
            QString texto;
        };
        std::array<Entrada, Entradas> entradas;
        int proxima = 0;
    };
    QString text(int column, const char* s, int len);

    pg_result* m_result;
    std::vector<QMetaType> m_types;
    std::vector<unsigned> m_oids;
    std::vector<Recentes> m_recentes;
};

} // namespace kerva::data
