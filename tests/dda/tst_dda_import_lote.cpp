// The import stores its items in batches, set-based: every item of a file with the awkward cases
// of the supplier group and the pre-match must get the row that the per-boleto rule gives
// (DdaMatching's group and open-title statements, as the screen asks them), with its values as
// read and its key in the file's order, whatever the size of the batches.
#include "TestDb.h"

#include "dda/DdaImport.h"
#include "dda/DdaMatching.h"
#include "dda/readers/DdaReader.h"
#include "framework/core/Exceptions.h"
#include "framework/data/Database.h"
#include "framework/widgets/DialogService.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

using namespace kerva;

namespace {

const QString Fixture = QStringLiteral(KERVA_SOURCE_DIR "/tests/fixtures/dda/lote_casos.ret");

// Suppliers and titles of the fixture's boletos: root 61111111 is a head office (9101), its
// branch (9102) and a supplier of another root whose head office has it (9103); 63333333 is
// 9104 alone, written with punctuation; 9105 has no CNPJ.
const char* const Cadastro = R"(
INSERT INTO kerva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz) VALUES
  (9101, 'MATRIZ', '61111111000100', NULL),
  (9102, 'FILIAL', '61111111000291', '61111111000100'),
  (9103, 'COLIGADA', '62222222000100', '61.111.111/0001-00'),
  (9104, 'OUTRA', '63.333.333/0001-00', NULL),
  (9105, 'SEM CNPJ', NULL, NULL);
INSERT INTO kerva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
  numero_titulo, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor,
  data_baixa) VALUES
  (9900001, 1, 1, 'L-1', 9102, DATE '2029-12-01', DATE '2030-03-10', DATE '2030-03-10', 100.00, NULL),
  (9900002, 1, 1, 'L-2', 9101, DATE '2029-12-01', DATE '2030-04-10', DATE '2030-04-10', 200.00, NULL),
  (9900003, 1, 1, 'L-3', 9103, DATE '2029-12-01', DATE '2030-02-10', DATE '2030-05-01', 200.00, NULL),
  (9900004, 2, 2, 'L-4', 9104, DATE '2029-12-01', DATE '2030-06-10', DATE '2030-06-10', 400.00, NULL),
  (9900005, 1, 1, 'L-5', 9105, DATE '2029-12-01', DATE '2030-07-10', DATE '2030-07-10', 500.00, NULL),
  (9900006, 1, 1, 'L-6', 9101, DATE '2029-12-01', DATE '2030-08-10', DATE '2030-08-10', 600.00,
   DATE '2029-12-10'),
  (9900008, 1, 1, 'L-8', 9104, DATE '2029-12-01', DATE '2030-09-10', DATE '2030-09-10', 700.00, NULL),
  (9900007, 1, 1, 'L-7', 9104, DATE '2029-12-01', DATE '2030-09-10', DATE '2030-09-10', 700.00, NULL);
)";

// A stored value and the reader's parameter agree (amounts at two decimals).
bool igual(const QVariant& gravado, const QVariant& lido) {
    if (gravado.isNull() || lido.isNull())
        return gravado.isNull() && lido.isNull();
    switch (lido.typeId()) {
    case QMetaType::Double:
        return qRound64(gravado.toDouble() * 100) == qRound64(lido.toDouble() * 100);
    case QMetaType::LongLong:
        return gravado.toLongLong() == lido.toLongLong();
    case QMetaType::QDate:
        return gravado.toDate() == lido.toDate();
    default:
        return gravado.toString() == lido.toString();
    }
}

} // namespace

class TstDdaImportLote : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> m_tdb;
    TDatabase* m_db = nullptr;

private Q_SLOTS:
    void initTestCase() {
        m_tdb = std::make_unique<kt::TestDatabase>();
        m_db = TDatabase::Find(QStringLiteral("Data_Base"));
        QVERIFY(m_db);
        m_tdb->exec(QString::fromUtf8(Cadastro));
    }

    void equivalence_data() {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<int>("lote");
        QTest::addColumn<QString>("vinculos"); // supplier/title of each boleto in file order, '-' null
        const QString empresa1 = "9102/9900001 9102/9900001 9101/9900002 9103/9900003 9101/- 9104/- -/- -/- "
                                 "9101/- 9104/9900007";
        QTest::newRow("company 1, one batch") << 1 << 1000 << empresa1;
        QTest::newRow("company 1, batches of 3") << 1 << 3 << empresa1;
        QTest::newRow("( 00) TODAS, batches of 4")
            << 0 << 4
            << "9102/9900001 9102/9900001 9101/9900002 9103/9900003 9101/- 9104/9900004 -/- -/- 9101/- "
               "9104/9900007";
    }
    void equivalence() {
        QFETCH(int, empresa);
        QFETCH(int, lote);
        QFETCH(QString, vinculos);

        ScriptedDialogService dialogos;
        dialogos.setDefaultAnswer(mrYes); // the second and third runs replace the file
        DdaImport imp(*m_db, empresa, QStringLiteral("BR"), QStringLiteral("CNAB500"));
        imp.setTamanhoLote(lote);
        const DdaImportResult r = imp.importFile(Fixture);
        QCOMPARE(dialogos.last().text, ddamsg::importacaoConcluida());
        const QStringList esperado = vinculos.split(' ');
        QCOMPARE(r.itensGravados, esperado.size());
        QCOMPARE(r.itensVinculados, int(esperado.size() - esperado.filter("/-").size()));

        auto aberto = DdaReader::openFile(Fixture, DdaLayout::Bradesco500);
        QVERIFY(aberto);
        DdaReader& leitor = *aberto.value();
        const DdaBoletoLookup semBoletos = [](int) { return QList<DdaBoletoField>(); };
        DdaMatching regra(*m_db);

        QSqlQuery q(m_tdb->db());
        QVERIFY(
            q.exec(QStringLiteral("SELECT * FROM kerva_fin.importacao_dda_item WHERE id_importacao_dda = %1 "
                                  "ORDER BY id_importacao_dda_item")
                       .arg(r.idImportacaoDda)));
        for (int i = 0; i < leitor.itemCount(); ++i) {
            QVERIFY2(q.next(), qPrintable(QString("item %1 missing").arg(i + 1)));
            const auto lido = leitor.item(i, semBoletos);
            QVERIFY(lido);
            const DdaItem& item = lido.value();
            const QString onde = QStringLiteral("item %1").arg(i + 1);

            // the rule, boleto by boleto
            const QList<qint64> grupo = regra.montaGrupoFornecedores(item.cnpjRoot);
            const auto titulo =
                regra.tituloEmAberto(double(*item.valorDoc) / 100.0, item.dataVencimento, empresa);
            const QVariant fornecedor = q.value("codigo_fornecedor");
            const QVariant sequencial = q.value("sequencial_titulo_pagar");
            const QString achado = (fornecedor.isNull() ? "-" : fornecedor.toString()) + "/" +
                                   (sequencial.isNull() ? "-" : sequencial.toString());
            const QString pelaRegra =
                (titulo ? QString::number(titulo->codigoFornecedor)
                        : (grupo.isEmpty() ? QStringLiteral("-") : QString::number(grupo.first()))) +
                "/" + (titulo ? QString::number(titulo->sequencialTituloPagar) : QStringLiteral("-"));
            QVERIFY2(achado == pelaRegra, qPrintable(onde + ": " + achado + " stored, rule " + pelaRegra));
            QVERIFY2(achado == esperado.at(i), qPrintable(onde + ": " + achado + " stored"));

            // every value as read
            for (const auto& [nome, valor] : item.parameters())
                QVERIFY2(igual(q.value(nome.toLower()), valor),
                         qPrintable(onde + " " + nome + ": " + q.value(nome.toLower()).toString() +
                                    " stored, " + valor.toString() + " read"));
        }
        QVERIFY(!q.next());
    }

    // A boleto the reader refuses in the third batch: nothing of the new import stays, the first
    // batches included, and the earlier import of the same file that it was replacing is kept.
    void failureInLaterBatch() {
        QFile f(Fixture);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        // the value of the fifth boleto (line 6) is no number
        const qsizetype linha6 = 5 * 502;
        bytes.replace(linha6 + 194, 10, "00000ABCDE");
        QTemporaryDir dir;
        const QString caminho = dir.filePath("falha.ret");
        QFile out(caminho);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        const QString estado = QStringLiteral(
            "SELECT string_agg(CAST(a.id_importacao_dda AS text) || ':' || (SELECT count(*) FROM "
            "kerva_fin.importacao_dda_item i WHERE i.id_importacao_dda = a.id_importacao_dda), ' ' ORDER BY "
            "1) "
            "FROM kerva_fin.importacao_dda a");
        const QString antes = m_tdb->scalar(estado).toString();
        QVERIFY(antes.contains(":10"));

        ScriptedDialogService dialogos;
        dialogos.setDefaultAnswer(mrYes);
        DdaImport imp(*m_db, 1, QStringLiteral("BR"), QStringLiteral("CNAB500"));
        imp.setTamanhoLote(2);
        QVERIFY_THROWS_EXCEPTION(EArquivoDdaInvalido, imp.importFile(caminho));
        QCOMPARE(m_tdb->scalar(estado).toString(), antes);
        QVERIFY(!m_db->InTransaction());
    }
};

QTEST_MAIN(TstDdaImportLote)
#include "tst_dda_import_lote.moc"
