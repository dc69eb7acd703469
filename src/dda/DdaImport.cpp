#include "dda/DdaImport.h"

#include "dda/DdaMatching.h"
#include "dda/readers/DdaReader.h"
#include "framework/core/Exceptions.h"
#include "framework/data/ConnectionSettings.h"
#include "framework/data/DataTypes.h"
#include "framework/data/Database.h"
#include "framework/data/Query.h"
#include "framework/widgets/DialogService.h"
#include "host/Funcoes.h"

#include <QFile>
#include <QHash>
#include <QSettings>

#include <cerrno>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace kerva {

namespace {

// A refusal found inside the transaction: shown once the transaction has been rolled back.
struct Recusa {
    TMsgDlgType tipo;
    QString texto;
};

[[noreturn]] void recusa(TMsgDlgType tipo, const QString& texto) {
    MessageDlg(texto, tipo, mbOK);
    Abort();
}

QString importadoPorOutraSessao() {
    return QStringLiteral(
        "Este arquivo acabou de ser importado por outra sessão. Nenhum registro foi gravado.");
}

// The bar-code layout rows of the boleto banks, read once per bank and import.
class LayoutsBoleto {
public:
    explicit LayoutsBoleto(TDatabase& db) {
        m_q.SetDatabase(&db);
        // the bar-code rows of the bank's default bar-code type
        m_q.SQL.Add("SELECT C.NOME_CAMPO, C.POSICAO, C.TAMANHO, C.ID_TIPO_CODBAR");
        m_q.SQL.Add("  FROM KERVA_FIN.V_CONFIG_BOLETO C");
        m_q.SQL.Add("  JOIN KERVA_FIN.TIPO_CODBAR T ON T.ID_TIPO_CODBAR = C.ID_TIPO_CODBAR");
        m_q.SQL.Add(" WHERE C.CODIGO_BANCO = :CODIGO_BANCO AND C.TIPO = 0");
        m_q.SQL.Add("   AND T.CODIGO_BANCO = C.CODIGO_BANCO AND T.CODIGO_BARRA_PADRAO = 1");
        m_q.SQL.Add(" ORDER BY C.ORDEM, C.SEQUENCIAL_CONFIG_BOLETO");
    }

    QList<DdaBoletoField> campos(int banco) {
        auto it = m_cache.constFind(banco);
        if (it != m_cache.constEnd())
            return *it;
        QList<DdaBoletoField> campos;
        m_q.Close();
        m_q.ParamByName("CODIGO_BANCO").SetAsInteger(banco);
        m_q.Open();
        for (; !m_q.Eof(); m_q.Next()) {
            DdaBoletoField c;
            c.nomeCampo = m_q.FieldByName("NOME_CAMPO").AsString().trimmed().toUpper();
            c.posicao = m_q.FieldByName("POSICAO").AsInteger();
            c.tamanho = m_q.FieldByName("TAMANHO").AsInteger();
            if (!m_q.FieldByName("ID_TIPO_CODBAR").IsNull())
                c.idTipoCodbar = m_q.FieldByName("ID_TIPO_CODBAR").AsLargeInt();
            campos.append(c);
        }
        m_q.Close();
        m_cache.insert(banco, campos);
        return campos;
    }

private:
    TQuery m_q;
    QHash<int, QList<DdaBoletoField>> m_cache;
};

// The items of the file go to the database in batches, by COPY into a staging table of the
// transaction (each row drawing its key from the item sequence, so the keys follow the file's
// order); then one statement stores them all with their suppliers and titles, so that the
// server reads the suppliers and the titles once per file, not once per batch.
class LoteItens {
public:
    LoteItens(TDatabase& db, qint64 idArquivo, int empresa) : m_db(db) {
        for (const auto& c : DdaItem().parameters())
            m_colunas << c.first;
        // one left by an earlier import of the same open transaction (asked first: DROP ... IF
        // EXISTS would print a notice on the command line)
        if (!m_db.ScalarBound(
                     QStringLiteral("SELECT CAST(to_regclass('pg_temp.importacao_dda_lote') AS text)"), {})
                 .isNull())
            m_db.ExecSQL(QStringLiteral("DROP TABLE pg_temp.importacao_dda_lote"));
        m_db.ExecSQL(
            "CREATE TEMP TABLE importacao_dda_lote ON COMMIT DROP AS SELECT ID_IMPORTACAO_DDA_ITEM, " +
            m_colunas.join(", ") + " FROM KERVA_FIN.IMPORTACAO_DDA_ITEM WITH NO DATA");
        m_db.ExecSQL(
            QStringLiteral("ALTER TABLE pg_temp.importacao_dda_lote ADD COLUMN RAIZ VARCHAR(8), ALTER COLUMN "
                           "ID_IMPORTACAO_DDA_ITEM SET DEFAULT nextval('kerva_fin.sq_importacao_dda_item')"));
        m_copy = "COPY pg_temp.importacao_dda_lote (RAIZ, " + m_colunas.join(", ") + ") FROM STDIN";
        m_grava.SetDatabase(&db);
        DdaMatching::gravaLote(m_grava.SQL, QStringLiteral("pg_temp.importacao_dda_lote"), m_colunas);
        m_grava.ParamByName("ID_IMPORTACAO_DDA").SetAsLargeInt(idArquivo);
        m_grava.ParamByName("CODIGO_EMPRESA").SetAsInteger(empresa);
    }

    void adiciona(const DdaItem& item) {
        kerva::data::appendCopyText(m_linhas, DdaMatching::raiz(item.cnpjRoot).value_or(QString()));
        for (const auto& [nome, valor] : item.parameters()) {
            m_linhas += '\t';
            kerva::data::appendCopyText(m_linhas, valor);
        }
        m_linhas += '\n';
        ++m_pendentes;
    }
    int pendentes() const { return m_pendentes; }

    // Sends the pending items to the staging table.
    void envia() {
        if (m_pendentes == 0)
            return;
        m_db.CopyIn(m_copy, m_linhas);
        m_enviados += m_pendentes;
        m_linhas.clear();
        m_pendentes = 0;
    }
    int enviados() const { return m_enviados; }

    // Stores what was sent, with suppliers and titles; the counts of the result are set.
    void grava(DdaImportResult& resultado) {
        envia();
        if (m_enviados == 0)
            return;
        // the plan depends on the size of the file
        m_db.ExecSQL(
            QStringLiteral("ANALYZE pg_temp.importacao_dda_lote (RAIZ, VALOR_DOC, DATA_VENCIMENTO)"));
        m_grava.Close();
        m_grava.Open();
        const int gravados = m_grava.FieldByName("GRAVADOS").AsInteger();
        if (gravados != m_enviados)
            throw Exception(QStringLiteral("Importação DDA: %1 itens enviados, %2 gravados.")
                                .arg(m_enviados)
                                .arg(gravados));
        resultado.itensGravados = gravados;
        resultado.itensVinculados = m_grava.FieldByName("VINCULADOS").AsInteger();
        m_grava.Close();
    }

private:
    TDatabase& m_db;
    QStringList m_colunas;
    QString m_copy;
    TQuery m_grava;
    QByteArray m_linhas;
    int m_pendentes = 0;
    int m_enviados = 0;
};

// Ends the progress display on every path.
class ProgressoAberto {
public:
    ProgressoAberto(DdaImportProgressHook* p, int linhas, int itens) : m_p(p) {
        if (m_p)
            m_p->begin(linhas, itens);
    }
    ~ProgressoAberto() { fecha(); }
    void fecha() {
        if (m_p)
            m_p->end();
        m_p = nullptr;
    }

private:
    DdaImportProgressHook* m_p;
};

} // namespace

DdaImport::DdaImport(TDatabase& db, int empresa, const QString& tipoBanco, const QString& layout)
    : m_db(db), m_empresa(empresa), m_tipoBanco(tipoBanco.trimmed()), m_layout(layout.trimmed()),
      m_maxFileBytes(maxFileBytesSetting()) {}

qint64 DdaImport::maxFileBytesSetting() {
    QSettings ini(ConnectionSettings::settingsFile(), QSettings::IniFormat);
    bool ok = false;
    const qint64 mb = ini.value(QStringLiteral("dda/max_file_mb")).toLongLong(&ok);
    if (!ok || mb <= 0)
        return DdaReader::DefaultMaxFileBytes;
    return std::min<qint64>(mb, qint64(1) << 30) * 1024 * 1024;
}

std::optional<DdaImportResult> DdaImport::run() {
    TFileDialogOptions opcoes;
    opcoes.title = tituloDialogo();
    opcoes.filter = filtroDialogo();
    opcoes.defaultExt = QStringLiteral("ret");
    const QString arquivo = DialogService::instance().openFile(opcoes);
    if (arquivo.isEmpty())
        return std::nullopt;
    return importFile(arquivo);
}

DdaImportResult DdaImport::importFile(const QString& path) {
    return importLocalFile(QFile::encodeName(path));
}

DdaImportResult DdaImport::importLocalFile(const QByteArray& path) {
    if (QFile::decodeName(path).trimmed().isEmpty())
        recusa(mtError, QStringLiteral("É necessário informar um arquivo para ser importado !"));
    struct stat st {};
    if (::stat(path.constData(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR))
        recusa(mtError, QStringLiteral("Arquivo Inexistente !"));
    if (m_hooks.descartaAlteracoesPendentes)
        m_hooks.descartaAlteracoesPendentes();
    const DdaImportResult resultado = importa(path, layoutDoParametro());
    if (m_hooks.atualizaLista)
        m_hooks.atualizaLista();
    return resultado;
}

DdaLayout DdaImport::layoutDoParametro() const {
    if (m_tipoBanco == QLatin1String("BR")) {
        if (m_layout == QLatin1String("CNAB500"))
            return DdaLayout::Bradesco500;
        if (m_layout == QLatin1String("CNAB240"))
            return DdaLayout::Bradesco240;
        recusa(mtError, QStringLiteral("Layout Não Disponivel para o Bradesco! Por favor, verifique!"));
    }
    if (m_tipoBanco == QLatin1String("SA")) {
        if (m_layout == QLatin1String("CNAB240"))
            return DdaLayout::Santander240;
        recusa(mtError,
               QStringLiteral("Layout Não Disponivel para o Banco Santander! Por favor, verifique!"));
    }
    recusa(mtError,
           QStringLiteral("Layout Não Disponivel para este Banco Financeiro! Por favor, verifique!"));
}

DdaImportResult DdaImport::importa(const QByteArray& path, DdaLayout layout) {
    auto aberto = DdaReader::openLocalFile(path, layout, m_maxFileBytes);
    if (!aberto) {
        const DdaFailure& f = aberto.failure();
        switch (f.check) {
        case DdaCheck::LineLength:
        case DdaCheck::Structure:
            recusa(mtError, ddamsg::estruturaInvalida());
        case DdaCheck::NotReturnFile:
            recusa(mtWarning, f.message);
        case DdaCheck::Unreadable:
        case DdaCheck::TooLarge:
        case DdaCheck::BoletoNotConfigured:
            recusa(mtError, f.message);
        case DdaCheck::Conversion:
            break;
        }
        throw EArquivoDdaInvalido(f.message);
    }
    DdaReader& reader = *aberto.value();

    // Replacing a file throws away its links and marks for payment: No is the default, and the
    // question says how much of that work the file holds.
    std::optional<qint64> anterior = arquivoAnterior(reader.header());
    if (anterior) {
        TQuery q;
        q.SetDatabase(&m_db);
        q.SQL.Add(" SELECT COUNT(SEQUENCIAL_TITULO_PAGAR) AS VINCULADOS,");
        q.SQL.Add("        COUNT(*) FILTER (WHERE ATUALIZADO = 1) AS MARCADOS");
        q.SQL.Add("   FROM KERVA_FIN.IMPORTACAO_DDA_ITEM WHERE ID_IMPORTACAO_DDA = :ID_IMPORTACAO_DDA");
        q.ParamByName("ID_IMPORTACAO_DDA").SetAsLargeInt(*anterior);
        q.Open();
        const QString pergunta = ddamsg::arquivoJaImportado() + QLatin1Char('\n') +
                                 ddamsg::trabalhoDoArquivo(q.FieldByName("VINCULADOS").AsInteger(),
                                                           q.FieldByName("MARCADOS").AsInteger());
        if (MessageDlg(pergunta, mtConfirmation, mbYesNoDefaultNo) != mrYes)
            Abort();
    }

    const int empresa = empresaDoArquivo(reader.header());
    return grava(reader, empresa, anterior);
}

std::optional<qint64> DdaImport::arquivoAnterior(const DdaHeader& header) {
    // The same identity as the unique key of the file rows: the agreement code trimmed (a bank
    // that pads it must still be recognised), else the communication code.
    TQuery q;
    q.SetDatabase(&m_db);
    q.SQL.Add(" SELECT ID_IMPORTACAO_DDA FROM KERVA_FIN.IMPORTACAO_DDA ");
    q.SQL.Add(" WHERE CODIGO_BANCO = :CODIGO_BANCO");
    q.SQL.Add(
        "   AND COALESCE(NULLIF(TRIM(CODIGO_CONVENIO_BANCO), ''), 'C' || CAST(CODIGO_COMUNICACAO AS TEXT))");
    q.SQL.Add("       IS NOT DISTINCT FROM");
    q.SQL.Add("       COALESCE(NULLIF(TRIM(CAST(:CODIGO_CONVENIO_BANCO AS TEXT)), ''),");
    q.SQL.Add("                'C' || CAST(CAST(:CODIGO_COMUNICACAO AS NUMERIC) AS TEXT))");
    q.SQL.Add("   AND NUMERO_RETORNO_BANCO IS NOT DISTINCT FROM CAST(:NUMERO_RETORNO_BANCO AS NUMERIC)");
    q.SQL.Add("   AND DATA_ARQUIVO = :DATA_ARQUIVO");
    q.SQL.Add(" ORDER BY ID_IMPORTACAO_DDA");
    for (const auto& [nome, valor] : header.parameters())
        q.ParamByName(nome).SetValue(valor);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName("ID_IMPORTACAO_DDA").AsLargeInt();
}

int DdaImport::empresaDoArquivo(const DdaHeader& header) {
    TQuery q;
    q.SetDatabase(&m_db);
    q.SQL.Add(" select codigo_empresa, kerva.formata_cnpj(cgc) from kerva_fis.empresa");
    q.SQL.Add("  where CAST(NULLIF(kerva.so_numero(cgc), '') AS NUMERIC) =");
    q.SQL.Add("        CAST(NULLIF(kerva.so_numero(CAST(:cgc AS TEXT)), '') AS NUMERIC) ");
    TParam& cgc = q.ParamByName("cgc");
    cgc.SetDataType(ftString);
    if (header.cnpjEmpresa)
        cgc.SetAsString(*header.cnpjEmpresa);
    q.Open();
    if (q.IsEmpty())
        recusa(mtWarning,
               QStringLiteral("O CNPJ da empresa do arquivo selecionado não pertence a nenhuma empresa "
                              "cadastrada no Sistema! Por favor, verifique! "));
    const int empresa = q.FieldByName("CODIGO_EMPRESA").AsInteger();
    if (m_empresa != 0 && m_empresa != empresa)
        recusa(mtWarning,
               QStringLiteral("A empresa do arquivo selecionado não é a mesma selecionada na tela! Por "
                              "favor, verifique! "));
    return empresa;
}

DdaImportResult DdaImport::grava(DdaReader& reader, int empresa, std::optional<qint64> desfazer) {
    DdaImportResult resultado;
    ProgressoAberto progresso(m_progress, reader.lineCount(), reader.itemCount());
    try {
        TTransaction transacao(m_db);

        // The earlier import of the file goes in the same transaction, so that a failure keeps it.
        if (desfazer) {
            TQuery q;
            q.SetDatabase(&m_db);
            q.SQL.Add(
                " CALL KERVA_FIN.PKG_IMPORTACAO_DDA_ITEM__DESFAZER_IMPORTACAO_DDA(:ID_IMPORTACAO_DDA) ");
            q.ParamByName("ID_IMPORTACAO_DDA").SetAsLargeInt(*desfazer);
            q.ExecSQL();
        }

        resultado.idImportacaoDda = qint64(ProximoSequencial(QStringLiteral("KERVA_FIN.SQ_IMPORTACAO_DDA")));
        {
            TQuery q;
            q.SetDatabase(&m_db);
            q.SQL.Add(
                "INSERT INTO KERVA_FIN.IMPORTACAO_DDA (ID_IMPORTACAO_DDA, CODIGO_EMPRESA, CODIGO_BANCO,");
            q.SQL.Add("  CODIGO_COMUNICACAO, NUMERO_RETORNO_BANCO, DATA_IMPORTACAO, DATA_ARQUIVO, "
                      "CODIGO_CONVENIO_BANCO)");
            q.SQL.Add("VALUES (:ID_IMPORTACAO_DDA, :CODIGO_EMPRESA, :CODIGO_BANCO, :CODIGO_COMUNICACAO,");
            q.SQL.Add("  :NUMERO_RETORNO_BANCO, LOCALTIMESTAMP(0), :DATA_ARQUIVO, :CODIGO_CONVENIO_BANCO)");
            q.ParamByName("ID_IMPORTACAO_DDA").SetAsLargeInt(resultado.idImportacaoDda);
            q.ParamByName("CODIGO_EMPRESA").SetAsInteger(empresa);
            for (const auto& [nome, valor] : reader.header().parameters())
                q.ParamByName(nome).SetValue(valor);
            try {
                q.ExecSQL();
            } catch (const EDatabaseError& e) {
                // another session stored the same file since the duplicate test
                if (e.SqlState() == QLatin1String("23505"))
                    throw Recusa{mtWarning, importadoPorOutraSessao()};
                throw;
            }
        }

        LoteItens lote(m_db, resultado.idImportacaoDda, m_empresa);
        LayoutsBoleto layouts(m_db);
        const DdaBoletoLookup boletos = [&layouts](int banco) { return layouts.campos(banco); };
        for (int i = 0; i < reader.itemCount(); ++i) {
            auto lido = reader.item(i, boletos);
            if (!lido) {
                // the boletos before it are sent first, so that their own faults come first
                lote.envia();
                if (lido.failure().check == DdaCheck::BoletoNotConfigured)
                    throw Recusa{mtWarning, lido.failure().message};
                throw EArquivoDdaInvalido(lido.failure().message);
            }
            lote.adiciona(lido.value());
            if (lote.pendentes() < m_tamanhoLote && i + 1 < reader.itemCount())
                continue;
            const int antes = lote.enviados();
            lote.envia();
            // the progress moves by batch; the user's stop is heard between batches
            if (m_progress)
                for (int n = antes + 1; n <= lote.enviados() && n < reader.itemCount(); ++n)
                    if (!m_progress->step(n))
                        throw Recusa{mtInformation, ddamsg::importacaoCancelada()};
        }
        lote.grava(resultado);
        // the last step waits for the store of the whole file, so the bar is full only then
        if (m_progress && reader.itemCount() > 0 && !m_progress->step(reader.itemCount()))
            throw Recusa{mtInformation, ddamsg::importacaoCancelada()};

        // the whole text as a bound value in its binary form (a text's is its UTF-8 bytes):
        // megabytes that the server need not scan as a literal nor the client convert twice
        m_db.ExecBytes(QStringLiteral("UPDATE KERVA_FIN.IMPORTACAO_DDA SET ARQUIVO = CAST($2 AS TEXT) WHERE "
                                      "ID_IMPORTACAO_DDA = CAST($1 AS NUMERIC)"),
                       {QString::number(resultado.idImportacaoDda)}, reader.textUtf8());
        if (m_hooks.aplicaAlteracoesLista)
            m_hooks.aplicaAlteracoesLista();
        transacao.commit();
    } catch (const Recusa& r) {
        progresso.fecha();
        if (m_hooks.aposFalha)
            m_hooks.aposFalha();
        recusa(r.tipo, r.texto);
    } catch (...) {
        progresso.fecha();
        if (m_hooks.aposFalha)
            m_hooks.aposFalha();
        throw;
    }
    progresso.fecha();
    // only now is the file stored for good
    MessageDlg(ddamsg::importacaoConcluida(), mtInformation, mbOK);
    return resultado;
}

} // namespace kerva
