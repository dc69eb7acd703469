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
// queries. The import does not: rows deleted inside a transaction stay in the table and its
// index until the commit, so rebuilding the list for every boleto of one long transaction would
// make each boleto slower than the one before. preVincula finds the group and the title in one
// statement instead.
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

    // The boleto's supplier (the first of its group) and the open title it pays, in one round
    // trip; the rules are those of montaGrupoFornecedores and tituloEmAberto. A found title's
    // supplier is the boleto's supplier.
    struct PreVinculo {
        std::optional<qint64> codigoFornecedor;
        std::optional<Titulo> titulo;
    };
    PreVinculo preVincula(const QString& raizCnpj, std::optional<double> valor,
                          const std::optional<QDate>& vencimento, int empresa);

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
    TQuery m_preVinculo;
};

} // namespace kerva
