#pragma once

#include "framework/data/Query.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class TDatabase;

namespace kerva {

// Finds, for a DDA boleto, the suppliers of its CNPJ root (the supplier group: every supplier
// whose CNPJ, or whose head office's CNPJ, begins with the root) and the open payable title it
// pays. Every statement is built once and only its parameter values change from one boleto to
// the next.
//
// The screen keeps a group in a session value list (KERVA.CLAUSULA_IN under one key) for its own
// queries. The import does not: it stores all the boletos of a file with their suppliers and
// titles in one statement (gravaLote), whatever the size of the file.
class DdaMatching {
public:
    // Key of the session value list that holds the group when the caller names none.
    static constexpr int ChaveImportacao = 0;

    struct Titulo {
        qint64 sequencialTituloPagar = 0;
        qint64 codigoFornecedor = 0;
        QDate dataVencimento;
    };

    explicit DdaMatching(TDatabase& db, int chave = ChaveImportacao);
    DdaMatching(const DdaMatching&) = delete;
    DdaMatching& operator=(const DdaMatching&) = delete;

    // The statement that stores the boletos of a file with their suppliers and titles, set-based:
    // the rows of the staging table `lote` (the item columns, their keys already drawn, and RAIZ,
    // the 8-digit CNPJ root or null) go into the item table of file :ID_IMPORTACAO_DDA, each
    // with the first supplier of its group and the open title it pays by the rules of
    // montaGrupoFornecedores and tituloEmAberto (:CODIGO_EMPRESA, 0 = any); a found title's
    // supplier is the boleto's supplier. Returns one row: GRAVADOS, VINCULADOS.
    static void gravaLote(TStrings& sql, const QString& lote, const QStringList& colunas);

    // The root as the supplier group reads it: 8 digits, else null (no group).
    static std::optional<QString> raiz(const QString& raizCnpj);

    // Replaces the list with the suppliers whose CNPJ, or whose head office's CNPJ, begins with
    // the 8-digit root, and returns their codes: suppliers of the root itself first, then the
    // branches known by their head office, each part by code. A root that is not 8 digits has
    // no group (the list is left empty).
    QList<qint64> montaGrupoFornecedores(const QString& raizCnpj);

    // The open title of a supplier of the list with exactly this value and, when the boleto has a
    // due date, this original due date; of the company's titles only unless empresa is 0. The
    // earliest due date wins. Titles already linked to other items are not excluded.
    std::optional<Titulo> tituloEmAberto(double valor, const std::optional<QDate>& vencimento, int empresa);

private:
    int m_chave;
    TQuery m_grupo;
    TQuery m_titulo;
};

} // namespace kerva
