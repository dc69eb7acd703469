#pragma once
// The bare libpq client the benches hold the data layer against: a statement's whole result, every
// value's bytes read (their lengths summed, so that nothing is skipped), nothing converted. The
// floor any client pays for the same rows.
#include <QElapsedTimer>
#include <QString>

#include <libpq-fe.h>

#include <cstdio>
#include <cstring>

struct LeituraCrua {
    double ms = 0;
    int rows = 0;
    bool ok = false; // the statement ran and something was read
};

// Runs `sql` on `conn`; `quem` names the bench in the message of a failure. The caller keeps the
// connection warm across runs, as the layer keeps its own.
inline LeituraCrua LeComClienteCru(PGconn* conn, const QString& sql, const char* quem) {
    LeituraCrua r;
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "%s: no connection for the bare client\n", quem);
        return r;
    }
    QElapsedTimer t;
    t.start();
    PGresult* res = PQexec(conn, sql.toUtf8().constData());
    if (PQresultStatus(res) == PGRES_TUPLES_OK) {
        const int n = PQntuples(res), m = PQnfields(res);
        size_t bytes = 0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < m; ++j)
                if (!PQgetisnull(res, i, j))
                    bytes += std::strlen(PQgetvalue(res, i, j));
        r.rows = n;
        r.ok = bytes > 0;
    } else {
        std::fprintf(stderr, "%s: %s", quem, PQerrorMessage(conn));
    }
    PQclear(res);
    r.ms = double(t.nsecsElapsed()) / 1e6;
    return r;
}
