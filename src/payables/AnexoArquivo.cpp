/*
 * Fetches a stored attachment from the database, writes it to a private folder under the system's
 * temporary directory and asks the desktop to open it. The folder is checked before anything is
 * written, so a refused folder stops the operation with an exception. The opener is a replaceable
 * global function, read at each call.
 */
#include "payables/AnexoArquivo.h"

#include "framework/core/Exceptions.h"
#include "framework/data/Query.h"
#include "framework/widgets/DialogService.h"
#include "payables/regras/RegrasOcorrenciaAnexo.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

namespace kerva::payables {

std::function<bool(const QUrl&)> AbreNoSistema = [](const QUrl& url) {
    return QDesktopServices::openUrl(url);
};

QString PastaTemporariaDoUsuario() {
    const QString pasta = QDir::tempPath() + QStringLiteral("/kerva-") + QString::number(::getuid());
    QFileInfo info(pasta);
    if (!info.exists() && !QDir().mkdir(pasta))
        throw Exception(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(pasta));
    // QFileInfo caches what it read, so without this a folder just made by mkdir could still look
    // absent below.
    info.refresh();
    // The link test is needed on its own: isDir and ownerId follow links, so a link to another
    // folder of the same user would pass both.
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid())
        throw Exception(
            QStringLiteral("A pasta \"%1\" não pertence ao usuário; os anexos não serão gravados nela.")
                .arg(pasta));
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return pasta;
}

QString AbreAnexoArmazenado(OrigemAnexo origem, double chave) {
    const bool nota = origem == OrigemAnexo::NotaEntrada;
    TQuery q;
    q.SQL.SetText(nota ? QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM KERVA_MAT.NOTA_ENTRADA_ANEXOS\n"
                                        " WHERE ID_NOTA_ENTRADA_ANEXOS = CAST(:CHAVE AS NUMERIC)")
                       : QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM KERVA_FIN.TITULO_PAGAR_ANEXOS\n"
                                        " WHERE ID_TITULO_PAGAR_ANEXOS = CAST(:CHAVE AS NUMERIC)"));
    q.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
    q.Open();
    if (q.IsEmpty())
        throw Exception(QStringLiteral("Anexo %1 não encontrado.").arg(qint64(chave)));
    const QString nome = q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
    const QByteArray bytes = q.FieldByName(QStringLiteral("ARQUIVO")).Value().toByteArray();
    q.Close();

    // Keys come from two tables, so title 15 and note 15 can both exist; the letter T or N tells
    // them apart.
    const QString caminho = CaminhoAnexoTemporario(
        PastaTemporariaDoUsuario(), nota ? QStringLiteral("N") : QStringLiteral("T"), qint64(chave), nome);
    const QFileInfo destino(caminho);
    if (!QDir().mkpath(destino.absolutePath()))
        throw Exception(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(destino.absolutePath()));
    // attachments are the company's documents: readable by their user only
    QFile::setPermissions(destino.absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier copy
    // intact. An empty attachment passes, since 0 bytes written equals size 0.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                            .arg(caminho, arquivo.errorString()));
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // An empty function skips opening; a missing program only informs the user, and the path is
    // returned either way.
    if (AbreNoSistema && !AbreNoSistema(QUrl::fromLocalFile(caminho)))
        MessageDlg(
            QStringLiteral("O arquivo foi gravado em \"%1\", mas não há programa para abri-lo.").arg(caminho),
            mtInformation, mbOK);
    return caminho;
}

} // namespace kerva::payables
