#pragma once

#include "dda/readers/DdaRecords.h"
#include "framework/core/Exceptions.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <optional>

class TDatabase;

namespace kerva {

class DdaReader;

// A return file whose content is wrong (a field that is not the number or date it must be, a
// discount that does not fit the document): the file's fault, not the system's. Raised like any
// other error, after the transaction was rolled back.
class EArquivoDdaInvalido : public Exception {
public:
    using Exception::Exception;
};

// What an import stored.
struct DdaImportResult {
    qint64 idImportacaoDda = 0;
    int itensGravados = 0;
    int itensVinculados = 0; // items that arrived linked to an open title
};

// Shows how far the import is and lets the user stop it. The import calls begin once the file
// has passed its checks, step for every stored item (the items of a batch one after the other,
// once the batch is stored; the last item's once the whole file is stored and matched) and end
// on every path.
class DdaImportProgressHook {
public:
    virtual ~DdaImportProgressHook() = default;
    virtual void begin(int linhas, int itens) = 0;
    // False when the user asked to stop: the import is then rolled back.
    virtual bool step(int itensGravados) = 0;
    virtual void end() = 0;
};

// Imports a bank's DDA return file: one file row with one item per boleto, in one transaction,
// each item pre-matched with an open payable title of its supplier group. The user is reached
// only through the dialog service (and the progress hook), so the DDA screen and the command
// line share it.
//
// Refusals show their message and end with Abort(); nothing is written then. Errors are raised
// (EArquivoDdaInvalido for the file's content, EDatabaseError, Exception) after the transaction
// was rolled back.
class DdaImport {
public:
    // What the screen around the import does at its points; any of them may be left empty.
    struct Hooks {
        std::function<void()> descartaAlteracoesPendentes; // before reading: pending list changes dropped
        std::function<void()> aplicaAlteracoesLista;       // inside the transaction, before the commit
        std::function<void()> aposFalha;                   // after the import was rolled back
        std::function<void()> atualizaLista;               // after a successful import
    };

    // empresa: the selected company (0 = all); tipoBanco and layout: the DDA parameter row
    // ('BR' or 'SA', "CNAB500" or "CNAB240").
    DdaImport(TDatabase& db, int empresa, const QString& tipoBanco, const QString& layout);

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    void setProgress(DdaImportProgressHook* progress) { m_progress = progress; } // not owned

    // Boletos stored per batch (COPY and one statement each); the progress moves by batch.
    static constexpr int TamanhoLotePadrao = 1000;
    void setTamanhoLote(int itens) { m_tamanhoLote = std::max(1, itens); }

    // The largest file read, in bytes; larger ones are refused before they are read. By default
    // the installation setting [dda] max_file_mb (100 MB when not set).
    void setMaxFileBytes(qint64 bytes) { m_maxFileBytes = bytes; }
    static qint64 maxFileBytesSetting();

    // Asks for the file, then imports it; nothing when the user cancels the file dialog.
    std::optional<DdaImportResult> run();
    // Everything after the file dialog.
    DdaImportResult importFile(const QString& path);
    // The same with the path in the file system's bytes, which need not be valid UTF-8.
    DdaImportResult importLocalFile(const QByteArray& path);

    static QString tituloDialogo() { return QStringLiteral("Selecione o arquivo a ser importado"); }
    static QString filtroDialogo() {
        return QStringLiteral("Arquivos Texto (*.ret)|*.ret|Arquivos Texto (*.txt)|*.txt|Arquivos OFX "
                              "(*.ofx)|*.ofx|Todos (*.*)|*.*");
    }

private:
    DdaLayout layoutDoParametro() const;
    DdaImportResult importa(const QByteArray& path, DdaLayout layout);
    std::optional<qint64> arquivoAnterior(const DdaHeader& header);
    int empresaDoArquivo(const DdaHeader& header);
    DdaImportResult grava(DdaReader& reader, int empresa, std::optional<qint64> desfazer);

    TDatabase& m_db;
    int m_empresa;
    QString m_tipoBanco;
    QString m_layout;
    Hooks m_hooks;
    DdaImportProgressHook* m_progress = nullptr;
    qint64 m_maxFileBytes;
    int m_tamanhoLote = TamanhoLotePadrao;
};

namespace ddamsg {
inline QString importacaoConcluida() {
    return QStringLiteral("Importação do Arquivo Concluída.");
}
inline QString arquivoJaImportado() {
    return QStringLiteral(
        "Atenção! Este Arquivo já foi importado anteriormente! Deseja sobrepor as informações? ");
}
// The line under the duplicate question: what replacing the file throws away.
inline QString trabalhoDoArquivo(int vinculados, int marcados) {
    return QStringLiteral("Itens do arquivo vinculados a títulos: %1; marcados para pagamento: %2.")
        .arg(vinculados)
        .arg(marcados);
}
inline QString importacaoCancelada() {
    return QStringLiteral("Importação cancelada. Nenhum registro foi gravado.");
}
} // namespace ddamsg

} // namespace kerva
