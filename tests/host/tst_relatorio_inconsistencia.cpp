/*
 * Prints the inconsistency form's report into a PDF and looks for the expected phrases in its
 * text. The form hands its report to the static hook ImprimeRelatorio, which the test replaces
 * with a PDF export, so a click on the print button produces a file that pdftotext can read. The
 * rows have to be inserted before the form's query is opened.
 */
#include "TestDb.h"

#include "framework/data/Query.h"
#include "framework/report/Report.h"
#include "framework/widgets/Guard.h"
#include "host/U_ProcessarContabilizacaoInconsistencia.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The printed list of accounting inconsistencies, read back from its PDF.
class tst_relatorio_inconsistencia : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;

    // The final "-" sends the text to standard output. When the tool does not finish, the result
    // is empty and the phrase checks fail.
    static QString pdfParaTexto(const QString& pdf) {
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        if (!p.waitForFinished(20000))
            return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec("CALL kerva.pkg_kerva__set_empresa(1)");
        SetErrorHandler([](const std::exception& e) { qWarning("error: %s", e.what()); });
    }
    void cleanupTestCase() {
        // The hook is static and outlives the test, while its lambda refers to the test's local
        // variables, so it must not stay set.
        TF_ProcessarContabilizacaoInconsistencia::ImprimeRelatorio = nullptr;
        SetErrorHandler(nullptr);
        tdb.reset();
    }

    void imprime_cabecalho_colunas_descricao_inteira_e_rodape() {
        // Six times 53 characters plus the 16 of the marker make 334. The marker stands at the
        // very end, so finding it in the PDF shows that the description was not cut off.
        const QString longa = QString("Conta contabil sem plano de contas para o historico. ").repeated(6) +
                              QString("FIM-DA-DESCRICAO");
        QVERIFY(longa.size() > 250);
        tdb->exec("INSERT INTO kerva_fis.inconsistencia_contabilizacao "
                  "(codigo_empresa, data, chave, especie, documento, descricao_erro) VALUES "
                  "(1, DATE '2024-03-05', 'TP-123', 'NF', 'DOC-77', '" +
                  longa + "'), (1, DATE '2024-03-06', 'TP-124', 'DUP', 'DOC-78', 'Centro de custo inativo')");

        std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> f(
            CriaForm<TF_ProcessarContabilizacaoInconsistencia>(nullptr));
        f->Q_Inconsistencia->Open();
        QVERIFY(f->B_Imprime->isEnabled());
        QVERIFY(!f->sEmpresaContabil.isEmpty());

        QTemporaryDir dir;
        const QString pdf = dir.filePath("inconsistencias.pdf");
        int impressoes = 0;
        TF_ProcessarContabilizacaoInconsistencia::ImprimeRelatorio = [&](Report& r) {
            // Counted before the check, because QVERIFY inside a lambda leaves only the lambda and
            // the test goes on.
            ++impressoes;
            QVERIFY(r.ExportPdf(pdf));
        };
        f->B_Imprime->click();
        QCOMPARE(impressoes, 1);

        const QString texto = pdfParaTexto(pdf);
        // Runs of blanks and line breaks become single blanks, so a phrase matches whatever the
        // column spacing. The raw text is kept for the failure message.
        QString corrido = texto.simplified();
        for (const QString& esperado :
             {QString("Relação Inconsistências Contabilização"), QString("Empresa: ") + f->sEmpresaContabil,
              QString("Período: ") + f->sPeriodoContabil,
              QString("Empresa Data Chave Espécie Documento Descrição"),
              QString("05/03/2024 TP-123 NF DOC-77"), QString("TP-124 DUP DOC-78 Centro de custo inativo"),
              QString("FIM-DA-DESCRICAO"), QString("Kerva - Sistemas Corporativos - RB"), QString("Emissão:"),
              QString("Pag.: 1")})
            QVERIFY2(corrido.contains(esperado), qPrintable(esperado + "\n---\n" + texto));
        QVERIFY(f->sPeriodoContabil.contains(" a "));
    }
};

QTEST_MAIN(tst_relatorio_inconsistencia)
#include "tst_relatorio_inconsistencia.moc"
