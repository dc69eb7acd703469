#pragma once

#include "framework/Query.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class TDatabase;

namespace kerva {

// Finds, for a DDA boleto, the suppliers of its CNPJ root and the open payable title it pays.
// The supplier group is kept in a session value list (KERVA.CLAUSULA_IN under one key), where
// the title search reads it. Both statements are built once and only their parameter values
// change from one boleto to the next, so a file of many boletos costs the same per boleto.
class DdaMatching {
public:
    // Key of the session value list that holds the supplier group of the import.
    static constexpr int ChaveImportacao = 0;

    struct Titulo {
        qint64 sequencialTituloPagar = 0;
        qint64 codigoFornecedor = 0;
        QDate dataVencimento;
    };

    explicit DdaMatching(TDatabase& db, int chave = ChaveImportacao);
    DdaMatching(const DdaMatching&) = delete;
    DdaMatching& operator=(const DdaMatching&) = delete;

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
