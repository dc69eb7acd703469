#include "TestDb.h"

#include "dda/DdaImport.h"
#include "dda/DdaImportProgress.h"
#include "dda/DdaMatching.h"
#include "dda/readers/DdaRecords.h"
#include "framework/core/Exceptions.h"
#include "framework/data/Database.h"
#include "framework/widgets/DialogService.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <sys/stat.h>

using namespace kerva;

namespace {

using Campos = QList<std::pair<int, QByteArray>>;

QByteArray linha(int tamanho, const Campos& campos) {
    QByteArray l(tamanho, ' ');
    for (const auto& [posicao, texto] : campos)
        l.replace(posicao - 1, texto.size(), texto);
    return l;
}

QByteArray num(qint64 v, int largura) {
    return QByteArray::number(v).rightJustified(largura, '0');
}

QDate hoje() {
    return QDate::currentDate();
}
QByteArray ymd(const QDate& d) {
    return d.toString("yyyyMMdd").toLatin1();
}
QByteArray dmy(const QDate& d) {
    return d.toString("ddMMyyyy").toLatin1();
}

constexpr char CnpjEmpresa1[] = "11222333000181";

// Bradesco 500: header of company 1 (or another CNPJ), details, trailer.
QByteArray cabecalho500(int retorno, const QByteArray& cnpj = CnpjEmpresa1,
                        const QByteArray& retornoMarca = "1") {
    return linha(500, {{1, "0"},
                       {2, "00012345"},
                       {11, "0" + cnpj},
                       {74, num(retorno, 5)},
                       {79, ymd(hoje())},
                       {106, retornoMarca}});
}

// A boleto of Bradesco itself; due is "yyyyMMdd" or "00000000".
QByteArray detalhe500(const QByteArray& cnpj, qint64 centavos, const QByteArray& vencimento,
                      const QByteArray& conta = num(98765, 13)) {
    return linha(500, {{1, "1"},
                       {2, "2"},
                       {4, cnpj},
                       {18, "FORNECEDOR DE TESTE"},
                       {96, "237"},
                       {99, "01234"},
                       {104, "5"},
                       {105, conta},
                       {118, "7"},
                       {120, "PAG1"},
                       {166, vencimento},
                       {174, ymd(hoje().addDays(-20))},
                       {195, num(centavos, 10)},
                       {205, num(centavos, 15)},
                       {220, num(0, 15)},
                       {235, num(0, 15)},
                       {250, "01"},
                       {252, num(1, 10)},
                       {264, "30"},
                       {274, "009"},
                       {289, "0"},
                       {290, "00"},
                       {381, "01"},
                       {479, "1"}});
}

QByteArray trailer500() {
    return linha(500, {{1, "9"}});
}

// Bradesco 240: header with the agreement code as written in the file, boletos (segment G) of
// the bar code's bank, optional segment H.
QByteArray cabecalho240(const QByteArray& convenio, int retorno, const QByteArray& marca = "2") {
    return linha(240, {{1, "237"},
                       {4, "0000"},
                       {8, "0"},
                       {18, "2"},
                       {19, CnpjEmpresa1},
                       {33, convenio},
                       {143, marca},
                       {144, dmy(hoje())},
                       {158, num(retorno, 6)}});
}

QByteArray segmentoG(int banco, const QByteArray& cnpj, qint64 centavos, const QByteArray& vencimento,
                     const QByteArray& desconto = "0", qint64 valorDesconto = 0) {
    const QByteArray barras = num(banco, 3) + "9" + "1" + "1000" + num(centavos, 10) + QByteArray(25, '0');
    return linha(240, {{1, "237"},
                       {4, "0001"},
                       {8, "3"},
                       {14, "G"},
                       {18, barras},
                       {62, "2"},
                       {64, cnpj},
                       {78, "FORNECEDOR DE TESTE"},
                       {108, vencimento},
                       {116, num(centavos, 15)},
                       {146, "09"},
                       {148, "DOC1"},
                       {163, "01234"},
                       {168, "5"},
                       {179, "9"},
                       {182, dmy(hoje().addDays(-15))},
                       {205, desconto},
                       {214, num(valorDesconto, 15)}});
}

QByteArray segmentoH(const QByteArray& codigo2, qint64 valor2) {
    return linha(240, {{1, "237"}, {4, "0001"}, {8, "3"}, {14, "H"}, {74, codigo2}, {83, num(valor2, 13)}});
}

QByteArray junta(const QList<QByteArray>& linhas) {
    QByteArray b;
    for (const auto& l : linhas)
        b += l + "\r\n";
    return b;
}

// A 240 file of one batch, its trailers counting its records as a bank's do.
QByteArray arquivo240(const QByteArray& cabecalho, const QList<QByteArray>& detalhes) {
    QList<QByteArray> linhas{cabecalho, linha(240, {{1, "237"}, {4, "0001"}, {8, "1"}})};
    linhas += detalhes;
    linhas << linha(240, {{1, "237"}, {4, "0001"}, {8, "5"}, {18, num(detalhes.size() + 2, 6)}});
    linhas << linha(240,
                    {{1, "237"}, {4, "9999"}, {8, "9"}, {18, num(1, 6)}, {24, num(linhas.size() + 1, 6)}});
    return junta(linhas);
}

} // namespace

class TstDdaImport : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> m_tdb;
    TDatabase* m_db = nullptr;
    QTemporaryDir m_dir;
    QString m_amostras;
    QString m_fifo;
    int m_arquivo = 0;
    int m_retorno = 500;

    QString escreve(const QByteArray& bytes) {
        const QString caminho = m_dir.filePath(QStringLiteral("f%1.ret").arg(++m_arquivo));
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(caminho));
        return caminho;
    }

    int conta(const QString& sql) const { return m_tdb->scalar(sql).toInt(); }
    int arquivos() const { return conta("SELECT count(*) FROM kerva_fin.importacao_dda"); }
    int itens() const { return conta("SELECT count(*) FROM kerva_fin.importacao_dda_item"); }

    // Runs the import; an abort is reported as std::nullopt, an error as the thrown text.
    struct Execucao {
        std::optional<DdaImportResult> resultado;
        bool abortou = false;
        bool arquivoInvalido = false; // the error is the file's content
        QString erro;
    };
    Execucao importa(const QString& caminho, int empresa = 1, const QString& tipo = "BR",
                     const QString& layout = "CNAB500", DdaImportProgressHook* progresso = nullptr,
                     TDatabase* db = nullptr) {
        Execucao e;
        DdaImport imp(db ? *db : *m_db, empresa, tipo, layout);
        imp.setProgress(progresso);
        try {
            e.resultado = imp.importFile(caminho);
        } catch (const EAbort&) {
            e.abortou = true;
        } catch (const EArquivoDdaInvalido& x) {
            e.arquivoInvalido = true;
            e.erro = x.Message();
        } catch (const Exception& x) {
            e.erro = x.Message();
        }
        return e;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_fifo = m_dir.filePath("pipe.ret");
        QCOMPARE(::mkfifo(QFile::encodeName(m_fifo).constData(), 0600), 0);
        m_tdb = std::make_unique<kt::TestDatabase>();
        m_db = TDatabase::Find(QStringLiteral("Data_Base"));
        QVERIFY(m_db);
        // the sample return files, written for the day the test database was loaded (today)
        m_amostras = m_dir.filePath("amostras");
        QProcess p;
        p.start("python3", {QStringLiteral(KERVA_SOURCE_DIR "/samples/make-samples"), "--out", m_amostras});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
    }

    // The sample files of the demo: every boleto stored, pre-matched where a title fits.
    void samples_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("vinculos"); // title (or '-') of each boleto in file order
        QTest::newRow("bradesco500") << "bradesco500.ret"
                                     << "BR"
                                     << "CNAB500" << 237 << "1 2 3 4 5 6 7 -";
        QTest::newRow("bradesco240") << "bradesco240.ret"
                                     << "BR"
                                     << "CNAB240" << 237 << "1 2 - 4 - 7";
        QTest::newRow("santander240") << "santander240.ret"
                                      << "SA"
                                      << "CNAB240" << 33 << "5 6 - - 1";
    }
    void samples() {
        QFETCH(QString, arquivo);
        QFETCH(QString, tipo);
        QFETCH(QString, layout);
        QFETCH(int, banco);
        QFETCH(QString, vinculos);

        // what the screen's hooks see: the success message only once the file is committed
        QStringList eventos;
        QSqlDatabase outra = m_tdb->connect("outra_sessao");
        const auto visivelParaOutros = [&] {
            QSqlQuery q(outra);
            q.exec("SELECT count(*) FROM kerva_fin.importacao_dda WHERE arquivo IS NOT NULL");
            q.next();
            return q.value(0).toInt();
        };
        const int antes = visivelParaOutros();
        ScriptedDialogService dialogos;
        dialogos.setDefaultAnswer(mrOk);
        dialogos.OnDialog = [&](const ScriptedDialogService::Record& r) {
            eventos << "mensagem:" + r.text + (visivelParaOutros() > antes ? " (gravado)" : " (pendente)");
        };
        DdaImport imp(*m_db, 1, tipo, layout);
        imp.setHooks({[&] { eventos << "descarta"; },
                      [&] {
                          eventos << QString("aplica") +
                                         (visivelParaOutros() > antes ? " (gravado)" : " (pendente)");
                      },
                      [&] { eventos << "falha"; }, [&] { eventos << "atualiza"; }});
        const DdaImportResult r = imp.importFile(m_amostras + "/" + arquivo);
        QCOMPARE(eventos, QStringList({"descarta", "aplica (pendente)",
                                       "mensagem:Importação do Arquivo Concluída. (gravado)", "atualiza"}));

        const QStringList esperado = vinculos.split(' ');
        QCOMPARE(r.itensGravados, esperado.size());
        QCOMPARE(r.itensVinculados, int(esperado.size() - esperado.count("-")));
        QSqlQuery q(m_tdb->db());
        QVERIFY(q.exec(QStringLiteral("SELECT COALESCE(CAST(sequencial_titulo_pagar AS text), '-') FROM "
                                      "kerva_fin.importacao_dda_item WHERE id_importacao_dda = %1 ORDER BY "
                                      "id_importacao_dda_item")
                           .arg(r.idImportacaoDda)));
        QStringList achado;
        while (q.next())
            achado << q.value(0).toString();
        QCOMPARE(achado, esperado);

        // the file row: bank, company, the file text as read (lines joined by CR LF)
        QFile f(m_amostras + "/" + arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromLatin1(f.readAll()).chopped(2);
        QVERIFY(q.exec(QStringLiteral("SELECT codigo_banco, codigo_empresa, arquivo, data_arquivo FROM "
                                      "kerva_fin.importacao_dda WHERE id_importacao_dda = %1")
                           .arg(r.idImportacaoDda)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), banco);
        QCOMPARE(q.value(1).toInt(), 1);
        QCOMPARE(q.value(2).toString().size(), texto.size());
        QCOMPARE(q.value(3).toDate(), hoje());
    }

    // The supplier of a boleto and its title, by the rules of the pre-match.
    void preMatch_data() {
        QTest::addColumn<QByteArray>("cnpj");
        QTest::addColumn<qint64>("centavos");
        QTest::addColumn<QByteArray>("vencimento");
        QTest::addColumn<int>("empresa");
        QTest::addColumn<qint64>("fornecedor"); // 0: null
        QTest::addColumn<qint64>("titulo");     // 0: null

        // title 7 belongs to 1036, a supplier of root 98765432 whose head office has root 12345678
        QTest::newRow("group through the head office")
            << QByteArray("12345678000195") << qint64(1250000) << ymd(hoje().addDays(30)) << 1 << qint64(1036)
            << qint64(7);
        QTest::newRow("no due date matches by value")
            << QByteArray("45678901000256") << qint64(78910) << QByteArray("00000000") << 1 << qint64(1012)
            << qint64(4);
        QTest::newRow("other due date: group's own head office, no title")
            << QByteArray("45678901000256") << qint64(78910) << ymd(hoje().addDays(16)) << 1 << qint64(1011)
            << qint64(0);
        QTest::newRow("CNPJ of no supplier") << QByteArray("55443322000105") << qint64(32100)
                                             << ymd(hoje().addDays(8)) << 1 << qint64(0) << qint64(0);

        // an open title of company 2: found with every company selected, not with company 1
        QSqlQuery q(m_tdb->db());
        q.exec("SELECT t.sequencial_titulo_pagar, t.codigo_fornecedor, kerva.so_numero(f.cgc), "
               "CAST(t.valor * 100 AS bigint), t.data_vencimento_original FROM kerva_fin.titulo_pagar t "
               "JOIN kerva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor "
               "WHERE t.codigo_empresa_local = 2 AND t.data_baixa IS NULL AND length(kerva.so_numero(f.cgc)) "
               "= 14 "
               "AND NOT EXISTS (SELECT 1 FROM kerva_fin.titulo_pagar o WHERE o.valor = t.valor "
               "AND o.sequencial_titulo_pagar <> t.sequencial_titulo_pagar) ORDER BY 1 LIMIT 1");
        QVERIFY(q.next());
        const QByteArray cnpj = q.value(2).toString().toLatin1();
        QTest::newRow("( 00) TODAS") << cnpj << q.value(3).toLongLong() << ymd(q.value(4).toDate()) << 0
                                     << q.value(1).toLongLong() << q.value(0).toLongLong();
        QTest::newRow("title of another company")
            << cnpj << q.value(3).toLongLong() << ymd(q.value(4).toDate()) << 1 << qint64(-1) << qint64(0);

        // a settled title is never matched
        q.exec("SELECT kerva.so_numero(f.cgc), CAST(t.valor * 100 AS bigint), t.data_vencimento_original "
               "FROM kerva_fin.titulo_pagar t JOIN kerva_mat.fornecedor f ON f.codigo_fornecedor = "
               "t.codigo_fornecedor WHERE t.data_baixa IS NOT NULL AND t.codigo_empresa_local = 1 "
               "AND length(kerva.so_numero(f.cgc)) = 14 ORDER BY 1 LIMIT 1");
        QVERIFY(q.next());
        QTest::newRow("settled title") << q.value(0).toString().toLatin1() << q.value(1).toLongLong()
                                       << ymd(q.value(2).toDate()) << 1 << qint64(-1) << qint64(0);
    }
    void preMatch() {
        QFETCH(QByteArray, cnpj);
        QFETCH(qint64, centavos);
        QFETCH(QByteArray, vencimento);
        QFETCH(int, empresa);
        QFETCH(qint64, fornecedor);
        QFETCH(qint64, titulo);

        ScriptedDialogService dialogos;
        dialogos.setDefaultAnswer(mrOk);
        const auto e = importa(
            escreve(junta({cabecalho500(++m_retorno), detalhe500(cnpj, centavos, vencimento), trailer500()})),
            empresa);
        QVERIFY2(e.resultado, qPrintable(e.erro + dialogos.messages().join('|')));
        QSqlQuery q(m_tdb->db());
        QVERIFY(q.exec(QStringLiteral("SELECT codigo_fornecedor, sequencial_titulo_pagar FROM "
                                      "kerva_fin.importacao_dda_item WHERE id_importacao_dda = %1")
                           .arg(e.resultado->idImportacaoDda)));
        QVERIFY(q.next());
        if (fornecedor >= 0)
            QCOMPARE(q.value(0).toLongLong(), fornecedor);
        QCOMPARE(q.value(1).toLongLong(), titulo);
        QCOMPARE(e.resultado->itensVinculados, titulo ? 1 : 0);
        m_tdb->exec(QStringLiteral("CALL kerva_fin.pkg_importacao_dda_item__desfazer_importacao_dda(%1)")
                        .arg(e.resultado->idImportacaoDda));
    }

    // Every refusal in its order: its message, the silent end, nothing written.
    void refusals_data() {
        QTest::addColumn<QByteArray>("conteudo"); // empty: no file written
        QTest::addColumn<QString>("caminho");     // when no file is written
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("tipoMensagem");
        QTest::addColumn<QString>("mensagem");

        const QByteArray bom =
            junta({cabecalho500(901), detalhe500("12345678000195", 150000, ymd(hoje())), trailer500()});
        const QString estrutura = ddamsg::estruturaInvalida();
        QTest::newRow("blank name") << QByteArray() << "  " << 1 << "BR"
                                    << "CNAB500" << int(mtError)
                                    << "É necessário informar um arquivo para ser importado !";
        QTest::newRow("missing file") << QByteArray() << "/nao/existe.ret" << 1 << "BR"
                                      << "CNAB500" << int(mtError) << "Arquivo Inexistente !";
        QTest::newRow("a folder") << QByteArray() << "/tmp" << 1 << "BR"
                                  << "CNAB500" << int(mtError)
                                  << "Não foi possível ler o arquivo \"/tmp\": é uma pasta.";
        QTest::newRow("Bradesco, other layout")
            << bom << "" << 1 << "BR"
            << "CNAB400" << int(mtError) << "Layout Não Disponivel para o Bradesco! Por favor, verifique!";
        QTest::newRow("Santander, other layout")
            << bom << "" << 1 << "SA"
            << "CNAB500" << int(mtError)
            << "Layout Não Disponivel para o Banco Santander! Por favor, verifique!";
        QTest::newRow("other bank")
            << bom << "" << 1 << "IT"
            << "CNAB240" << int(mtError)
            << "Layout Não Disponivel para este Banco Financeiro! Por favor, verifique!";
        QTest::newRow("trailing empty line") << bom + "\r\n"
                                             << "" << 1 << "BR"
                                             << "CNAB500" << int(mtError) << estrutura;
        QTest::newRow("short line") << junta({cabecalho500(902),
                                              detalhe500("12345678000195", 1, "00000000").left(499),
                                              trailer500()})
                                    << "" << 1 << "BR"
                                    << "CNAB500" << int(mtError) << estrutura;
        QTest::newRow("no detail line") << junta({cabecalho500(903), trailer500()}) << "" << 1 << "BR"
                                        << "CNAB500" << int(mtError) << estrutura;
        QTest::newRow("H without its G")
            << arquivo240(cabecalho240("CONV", 904),
                          {segmentoH("1", 100), segmentoG(237, "12345678000195", 100, "00000000")})
            << "" << 1 << "BR"
            << "CNAB240" << int(mtError) << estrutura;
        QTest::newRow("500: not a return file")
            << junta({cabecalho500(905, CnpjEmpresa1, "0"), detalhe500("12345678000195", 1, "00000000"),
                      trailer500()})
            << "" << 1 << "BR"
            << "CNAB500" << int(mtWarning) << ddamsg::naoRetorno();
        QTest::newRow("240: not a return file")
            << arquivo240(cabecalho240("CONV", 906, "1"), {segmentoG(33, "12345678000195", 100, "00000000")})
            << "" << 1 << "SA"
            << "CNAB240" << int(mtWarning) << ddamsg::naoRetorno();
        QTest::newRow("unknown company CNPJ")
            << junta({cabecalho500(907, "55443322000105"), detalhe500("12345678000195", 1, "00000000"),
                      trailer500()})
            << "" << 1 << "BR"
            << "CNAB500" << int(mtWarning)
            << "O CNPJ da empresa do arquivo selecionado não pertence a nenhuma empresa cadastrada no "
               "Sistema! Por "
               "favor, verifique! ";
        QTest::newRow("another company")
            << bom << "" << 2 << "BR"
            << "CNAB500" << int(mtWarning)
            << "A empresa do arquivo selecionado não é a mesma selecionada na tela! Por "
               "favor, verifique! ";
        // files joined, cut short or damaged on the way, and what is not a file at all
        const QByteArray boleto500 = detalhe500("12345678000195", 150000, ymd(hoje()));
        QTest::newRow("500: second file joined")
            << junta({cabecalho500(909), boleto500, trailer500(), cabecalho500(910, "98765432000198"),
                      boleto500, trailer500()})
            << "" << 1 << "BR"
            << "CNAB500" << int(mtError) << estrutura;
        QTest::newRow("500: cut at a line end")
            << junta({cabecalho500(911), boleto500, boleto500}) << "" << 1 << "BR"
            << "CNAB500" << int(mtError) << estrutura;
        QTest::newRow("500: all-zero line")
            << junta({cabecalho500(912), boleto500, QByteArray(500, '0'), trailer500()}) << "" << 1 << "BR"
            << "CNAB500" << int(mtError) << estrutura;
        const QByteArray boleto240 = segmentoG(237, "12345678000195", 150000, dmy(hoje().addDays(5)));
        QTest::newRow("240: second file joined") << arquivo240(cabecalho240("CONV", 913), {boleto240}) +
                                                        arquivo240(cabecalho240("OUTRO", 914), {boleto240})
                                                 << "" << 1 << "BR"
                                                 << "CNAB240" << int(mtError) << estrutura;
        QTest::newRow("240: cut before its trailers")
            << arquivo240(cabecalho240("CONV", 915), {boleto240, boleto240}).left(4 * 242) << "" << 1 << "BR"
            << "CNAB240" << int(mtError) << estrutura;
        QTest::newRow("240: a line lost")
            << arquivo240(cabecalho240("CONV", 916), {boleto240, boleto240}).remove(2 * 242, 242) << "" << 1
            << "BR"
            << "CNAB240" << int(mtError) << estrutura;
        QTest::newRow("a named pipe")
            << QByteArray() << m_fifo << 1 << "BR"
            << "CNAB500" << int(mtError)
            << "Não foi possível ler o arquivo \"" + m_fifo + "\": não é um arquivo comum.";
        QTest::newRow("a device") << QByteArray() << "/dev/zero" << 1 << "BR"
                                  << "CNAB500" << int(mtError)
                                  << "Não foi possível ler o arquivo \"/dev/zero\": não é um arquivo comum.";
        // the first boleto is stored before the second one fails: all of it is rolled back
        QTest::newRow("boleto bank not configured")
            << arquivo240(cabecalho240("CONV", 908),
                          {segmentoG(237, "12345678000195", 150000, dmy(hoje().addDays(5))),
                           segmentoG(637, "12345678000195", 100, "00000000")})
            << "" << 1 << "BR"
            << "CNAB240" << int(mtWarning) << ddamsg::boletoNaoConfigurado("637");
    }
    void refusals() {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, caminho);
        QFETCH(int, empresa);
        QFETCH(QString, tipo);
        QFETCH(QString, layout);
        QFETCH(int, tipoMensagem);
        QFETCH(QString, mensagem);

        const int arquivosAntes = arquivos(), itensAntes = itens();
        ScriptedDialogService dialogos;
        dialogos.setDefaultAnswer(mrOk);
        const auto e = importa(conteudo.isEmpty() ? caminho : escreve(conteudo), empresa, tipo, layout);
        QVERIFY2(e.abortou, qPrintable(e.erro));
        QCOMPARE(dialogos.messages(), QStringList{mensagem});
        QCOMPARE(int(dialogos.last().type), tipoMensagem);
        QCOMPARE(arquivos(), arquivosAntes);
        QCOMPARE(itens(), itensAntes);
        QVERIFY(!m_db->InTransaction());
    }

    // A field that is not a number, or a percentage discount that is not a part of the document's
    // value, fails the import as the file's fault, naming the line; nothing stays.
    void fileContentErrors_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("mensagem");

        QTest::newRow("not a number")
            << junta({cabecalho500(920), detalhe500("12345678000195", 150000, ymd(hoje())),
                      detalhe500("23456789000195", 1000, ymd(hoje()), "00000000012X4"), trailer500()})
            << "CNAB500"
            << "Erro na linha 3 do arquivo, NUMERO_CONTA_FORNECEDOR (posições 105 a 117)";
        const QByteArray bom = segmentoG(237, "12345678000195", 150000, dmy(hoje().addDays(5)), "2", 250);
        QTest::newRow("250 % discount")
            << arquivo240(cabecalho240("CONV", 921),
                          {bom, segmentoG(237, "23456789000195", 150000, "00000000", "2", 25000)})
            << "CNAB240"
            << "Erro na linha 4 do arquivo, VALOR_DESCONTO (posições 214 a 228): \"000000000025000\" dá um "
               "desconto maior que o valor do documento, 1.500,00.";
        // 99,999,999.99 less a percentage whose result does not fit (it used to store -2,260.24)
        QTest::newRow("discount that does not fit")
            << arquivo240(cabecalho240("CONV", 922), {bom, segmentoG(237, "23456789000195", 9999999999,
                                                                     "00000000", "2", 999999999999999)})
            << "CNAB240"
            << "Erro na linha 4 do arquivo, VALOR_DESCONTO (posições 214 a 228)";
    }
    void fileContentErrors() {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, layout);
        QFETCH(QString, mensagem);
        const int arquivosAntes = arquivos(), itensAntes = itens();
        ScriptedDialogService dialogos;
        dialogos.setDefaultAnswer(mrOk);
        const auto e = importa(escreve(conteudo), 1, "BR", layout);
        QVERIFY(!e.resultado && !e.abortou);
        QVERIFY2(e.arquivoInvalido && e.erro.startsWith(mensagem), qPrintable(e.erro));
        QVERIFY(dialogos.messages().isEmpty());
        QCOMPARE(arquivos(), arquivosAntes);
        QCOMPARE(itens(), itensAntes);
        QVERIFY(!m_db->InTransaction());
    }

    // Importing a file again asks first; no keeps the earlier import, yes replaces it. The bank
    // pads the agreement code: the stored (trimmed) code must still recognise the file.
    void duplicate() {
        const QByteArray conteudo =
            arquivo240(cabecalho240("CONV77              ", 930),
                       {segmentoG(237, "12345678000195", 150000, dmy(hoje().addDays(5)), "2", 250)});
        const QString caminho = escreve(conteudo);
        ScriptedDialogService dialogos;
        dialogos.setDefaultAnswer(mrOk);
        const auto primeiro = importa(caminho, 1, "BR", "CNAB240");
        QVERIFY2(primeiro.resultado, qPrintable(primeiro.erro));
        const qint64 id = primeiro.resultado->idImportacaoDda;
        QCOMPARE(
            m_tdb
                ->scalar(QStringLiteral("SELECT codigo_convenio_banco FROM kerva_fin.importacao_dda WHERE "
                                        "id_importacao_dda = %1")
                             .arg(id))
                .toString(),
            QString("CONV77"));
        // 2.50 % of 1500.00 = 37.50
        QCOMPARE(m_tdb
                     ->scalar(QStringLiteral("SELECT valor_desconto FROM kerva_fin.importacao_dda_item WHERE "
                                             "id_importacao_dda = %1")
                                  .arg(id))
                     .toDouble(),
                 37.5);

        // the item (pre-matched on import) marked for payment: the question counts both, and No
        // is its default button
        m_tdb->exec(
            QStringLiteral(
                "UPDATE kerva_fin.importacao_dda_item SET atualizado = 1 WHERE id_importacao_dda = %1")
                .arg(id));
        const QString pergunta = ddamsg::arquivoJaImportado() + "\n" + ddamsg::trabalhoDoArquivo(1, 1);
        dialogos.clear();
        dialogos.setDefaultAnswer(mrNone);
        const auto nao = importa(caminho, 1, "BR", "CNAB240");
        QVERIFY(nao.abortou);
        QCOMPARE(dialogos.messages(), QStringList{pergunta});
        QCOMPARE(int(dialogos.last().type), int(mtConfirmation));
        QCOMPARE(dialogos.last().buttons, mbYesNoDefaultNo);
        dialogos.setDefaultAnswer(mrOk);
        QCOMPARE(conta(QStringLiteral(
                           "SELECT count(*) FROM kerva_fin.importacao_dda_item WHERE id_importacao_dda = %1")
                           .arg(id)),
                 1);

        // yes, but the new reading fails: the earlier import is still there
        QByteArray quebrado = conteudo;
        quebrado.replace(2 * 242 + 115, 1, "X"); // amount of the boleto (line 3)
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(quebrado) == quebrado.size());
        f.close();
        dialogos.clear();
        dialogos.answer(mrYes);
        const auto falha = importa(caminho, 1, "BR", "CNAB240");
        QVERIFY(!falha.erro.isEmpty());
        QCOMPARE(conta(QStringLiteral(
                           "SELECT count(*) FROM kerva_fin.importacao_dda_item WHERE id_importacao_dda = %1")
                           .arg(id)),
                 1);

        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size());
        f.close();
        dialogos.clear();
        dialogos.answer(mrYes);
        const auto sim = importa(caminho, 1, "BR", "CNAB240");
        QVERIFY2(sim.resultado, qPrintable(sim.erro));
        QVERIFY(sim.resultado->idImportacaoDda != id);
        QCOMPARE(dialogos.messages(), QStringList({pergunta, ddamsg::importacaoConcluida()}));
        QCOMPARE(
            conta(QStringLiteral("SELECT count(*) FROM kerva_fin.importacao_dda WHERE id_importacao_dda = %1")
                      .arg(id)),
            0);
        QCOMPARE(
            conta("SELECT count(*) FROM kerva_fin.importacao_dda WHERE codigo_convenio_banco = 'CONV77'"), 1);
    }

    // The 240 layouts: a G followed by its H is one item with the H's discount; a G without
    // discount after one with a discount stores none; "99999999" takes the date at 232-239.
    void segments240() {
        const QDate vencimento = hoje().addDays(10);
        QByteArray g3 = segmentoG(237, "12345678000357", 234567, "99999999");
        g3.replace(231, 8, dmy(vencimento));
        ScriptedDialogService dialogos;
        dialogos.setDefaultAnswer(mrOk);
        const auto e =
            importa(escreve(arquivo240(cabecalho240("CONV240", 940),
                                       {segmentoG(237, "12345678000195", 123456, "00000000", "2", 250),
                                        segmentoH("1", 1000),
                                        segmentoG(237, "23456789000195", 10000, "00000000", "0", 0), g3})),
                    1, "BR", "CNAB240");
        QVERIFY2(e.resultado, qPrintable(e.erro));
        QCOMPARE(e.resultado->itensGravados, 3);
        QSqlQuery q(m_tdb->db());
        QVERIFY(q.exec(
            QStringLiteral(
                "SELECT valor_desconto, data_vencimento, sequencial_titulo_pagar FROM "
                "kerva_fin.importacao_dda_item WHERE id_importacao_dda = %1 ORDER BY id_importacao_dda_item")
                .arg(e.resultado->idImportacaoDda)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDouble(), 10.0); // the H's amount replaced the G's 2.50 %
        QVERIFY(q.next());
        QVERIFY(q.value(0).isNull());
        QVERIFY(q.next());
        QVERIFY(q.value(0).isNull());
        QCOMPARE(q.value(1).toDate(), vencimento);
        QCOMPARE(q.value(2).toInt(), 2); // title 2: 2345.67 due in 10 days
    }

    // The progress dialog shows for files of more than 300 lines; cancel rolls everything back.
    void progress() {
        QWidget janela;
        DdaImportProgress progresso(&janela);
        progresso.begin(300, 298);
        QVERIFY(!progresso.dialog());
        progresso.begin(301, 299);
        QVERIFY(progresso.dialog());
        progresso.end();
        QVERIFY(!progresso.dialog());

        QList<QByteArray> linhas{cabecalho500(950)};
        for (int i = 0; i < 320; ++i)
            linhas << detalhe500("12345678000195", 1000 + i, "00000000");
        linhas << trailer500();
        const int arquivosAntes = arquivos(), itensAntes = itens();
        ScriptedDialogService dialogos;
        dialogos.setDefaultAnswer(mrOk);
        int passos = 0;
        struct Cancela : DdaImportProgressHook {
            DdaImportProgress& real;
            int& passos;
            Cancela(DdaImportProgress& r, int& p) : real(r), passos(p) {}
            void begin(int l, int i) override { real.begin(l, i); }
            bool step(int n) override {
                ++passos;
                if (n == 100)
                    QTimer::singleShot(0, real.dialog(), [d = real.dialog()] { d->cancel(); });
                return real.step(n);
            }
            void end() override { real.end(); }
        } cancela(progresso, passos);
        const auto e = importa(escreve(junta(linhas)), 1, "BR", "CNAB500", &cancela);
        QVERIFY2(e.abortou, qPrintable(e.erro));
        QVERIFY(passos >= 100 && passos < 320);
        QCOMPARE(dialogos.messages(), QStringList{ddamsg::importacaoCancelada()});
        QCOMPARE(int(dialogos.last().type), int(mtInformation));
        QVERIFY(!progresso.dialog());
        QCOMPARE(arquivos(), arquivosAntes);
        QCOMPARE(itens(), itensAntes);
    }

    // The bar is full only once the whole file is stored and matched; a stop on that last step
    // still rolls everything back.
    void lastStepAfterTheStore() {
        QList<QByteArray> linhas{cabecalho500(955)};
        for (int i = 0; i < 5; ++i)
            linhas << detalhe500("12345678000195", 2000 + i, "00000000");
        linhas << trailer500();
        const int arquivosAntes = arquivos(), itensAntes = itens();
        ScriptedDialogService dialogos;
        dialogos.setDefaultAnswer(mrOk);
        struct Para : DdaImportProgressHook {
            TDatabase* db = nullptr;
            QString gravadosNoUltimo;
            void begin(int, int) override {}
            bool step(int n) override {
                if (n < 5)
                    return true;
                // the import's own session sees what its transaction wrote so far
                gravadosNoUltimo = db->ScalarBound(
                    "SELECT count(*) FROM kerva_fin.importacao_dda_item WHERE id_importacao_dda = "
                    "(SELECT max(id_importacao_dda) FROM kerva_fin.importacao_dda)",
                    {});
                return false;
            }
            void end() override {}
        } para;
        para.db = m_db;
        const auto e = importa(escreve(junta(linhas)), 1, "BR", "CNAB500", &para);
        QVERIFY2(e.abortou, qPrintable(e.erro));
        QCOMPARE(para.gravadosNoUltimo, QString("5"));
        QCOMPARE(dialogos.messages(), QStringList{ddamsg::importacaoCancelada()});
        QCOMPARE(arquivos(), arquivosAntes);
        QCOMPARE(itens(), itensAntes);
    }

    // Two sessions import the same file at once: it is stored once, the other one says why.
    void twoSessions() {
        QSqlDatabase segunda = m_tdb->connect("segunda_sessao");
        QVERIFY(segunda.isOpen());
        TDatabase db2;
        db2.Bind("segunda_sessao");
        const QString caminho = escreve(
            junta({cabecalho500(960), detalhe500("12345678000195", 150000, ymd(hoje())), trailer500()}));
        ScriptedDialogService dialogos;
        dialogos.setDefaultAnswer(mrOk);

        // the second session has passed the duplicate test when the first one stores the file
        struct Concorrente : DdaImportProgressHook {
            std::function<void()> antes;
            void begin(int, int) override { antes(); }
            bool step(int) override { return true; }
            void end() override {}
        } concorrente;
        std::optional<Execucao> primeira;
        concorrente.antes = [&] { primeira = importa(caminho); };
        const auto segundaExec = importa(caminho, 1, "BR", "CNAB500", &concorrente, &db2);
        QVERIFY(primeira && primeira->resultado);
        QVERIFY(segundaExec.abortou);
        QCOMPARE(
            dialogos.messages(),
            QStringList(
                {ddamsg::importacaoConcluida(),
                 "Este arquivo acabou de ser importado por outra sessão. Nenhum registro foi gravado."}));
        QCOMPARE(conta("SELECT count(*) FROM kerva_fin.importacao_dda WHERE numero_retorno_banco = 960"), 1);
        QVERIFY(!db2.InTransaction());
    }

    // The largest file read comes from the installation settings, 100 MB when they say nothing.
    void maxFileSizeSetting() {
        const bool havia = qEnvironmentVariableIsSet("KERVA_SETTINGS");
        const QByteArray antes = qgetenv("KERVA_SETTINGS");
        const QString ini = m_dir.filePath("limite.ini");
        qputenv("KERVA_SETTINGS", QFile::encodeName(ini));
        const qint64 padrao = DdaImport::maxFileBytesSetting();
        QSettings(ini, QSettings::IniFormat).setValue("dda/max_file_mb", 3);
        const qint64 configurado = DdaImport::maxFileBytesSetting();
        if (havia)
            qputenv("KERVA_SETTINGS", antes);
        else
            qunsetenv("KERVA_SETTINGS");
        QCOMPARE(padrao, qint64(100) * 1024 * 1024);
        QCOMPARE(configurado, qint64(3) * 1024 * 1024);
    }

    // "Importar" asks for the file with its title, filter and extension; cancel does nothing.
    void fileDialog() {
        ScriptedDialogService dialogos;
        dialogos.answerFile(QString());
        int descartes = 0;
        DdaImport imp(*m_db, 1, "BR", "CNAB500");
        imp.setHooks({[&] { ++descartes; }, {}, {}, {}});
        QVERIFY(!imp.run());
        QCOMPARE(dialogos.records().size(), 1);
        const auto& r = dialogos.last();
        QCOMPARE(r.kind, ScriptedDialogService::OpenFile);
        QCOMPARE(r.options.title, QString("Selecione o arquivo a ser importado"));
        QCOMPARE(r.options.filter,
                 QString("Arquivos Texto (*.ret)|*.ret|Arquivos Texto (*.txt)|*.txt|Arquivos OFX "
                         "(*.ofx)|*.ofx|Todos (*.*)|*.*"));
        QCOMPARE(r.options.defaultExt, QString("ret"));
        QCOMPARE(descartes, 0);
    }

    // The screen's own use of the matching: the group kept in the session value list.
    void sessionList() {
        DdaMatching m(*m_db, 10);
        // the root's own suppliers first (a CPF whose digits begin alike included), then the branch
        // known by its head office
        QCOMPARE(m.montaGrupoFornecedores("12345678"), QList<qint64>({1001, 1002, 1003, 1004, 1037, 1036}));
        QCOMPARE(conta("SELECT count(*) FROM kerva.clausula_in WHERE chave = 10"), 6);
        const auto t = m.tituloEmAberto(12500.00, hoje().addDays(30), 1);
        QVERIFY(t);
        QCOMPARE(t->sequencialTituloPagar, qint64(7));
        QVERIFY(m.montaGrupoFornecedores("1234567").isEmpty());
        QCOMPARE(conta("SELECT count(*) FROM kerva.clausula_in WHERE chave = 10"), 0);
    }
};

QTEST_MAIN(TstDdaImport)
#include "tst_dda_import.moc"
