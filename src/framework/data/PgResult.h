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

// The whole result of one statement as libpq holds it: no driver in between, no row-by-row
// results. A query keeps it as its rows and converts a value from its text when it is read,
// into what the Qt driver gives (numeric as double, typed nulls).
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

    // Short texts that repeat in a column (codes, flags, names) share one string instead of
    // each read getting its own.
    QVariant value(int row, int column) const;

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
        // a column whose texts seldom repeat (keys, numbers) stops looking after a while
        int consultas = 0;
        int acertos = 0;
        bool desligado = false;
    };
    QString text(int column, const char* s, int len) const;

    pg_result* m_result;
    std::vector<QMetaType> m_types;
    std::vector<unsigned> m_oids;
    mutable std::vector<Recentes> m_recentes;
};

} // namespace kerva::data
