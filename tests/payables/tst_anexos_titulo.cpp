/*
 * Drives the detail screen of a payable title, and the screens it opens, against a test database,
 * and checks the outcome in widgets, datasets, files and direct SQL. Each test or data row starts
 * with its own title, numbered by `chave`, a new scripted dialog service, and empty `erros` and
 * `abertos`, which the error handler and the opener installed once for the run fill. A modal
 * screen holds up the click that opens it, so a test queues the screen's action and the dialog
 * answers first, then clicks, then compares. After closing the detail, cleanup fails the test if
 * an unscripted dialog appeared.
 */
#include "TestDb.h"
#include "TituloNaTela.h"

#include "framework/data/Query.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/dbcontrols/DBGrid.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/Guard.h"
#include "payables/AnexoArquivo.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The attachments of a payable title and what stands behind it: a file stored through the
// attachment screen and read back byte for byte, the refusals (no file, no description, a file
// that cannot be read or is too large: nothing stored), a changed description keeping the bytes,
// a stored file opened from its own folder under the temporary folder whatever its stored name;
// the entry notes with their titles and attachments, the compensation of an advance and the
// advances that paid a title.
class tst_anexos_titulo : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> tdb;
    std::unique_ptr<ScriptedDialogService> dialogs;
    // Keeps the screens alive: `d` is only borrowed from holder->Detalhe, so AbreTitulo and
    // FechaTitulo set and clear the two together.
    std::unique_ptr<TF_Titulo_Pagar> holder;
    TF_Titulo_Pagar_Detalhe* d = nullptr;
    QTemporaryDir temporaria; // the user's temporary folder of this run
    QTemporaryDir arquivos;   // where the clerk's files are
    // Messages of exceptions that reached the error handler. A guarded click returns normally even
    // after a failure, so tests look here afterwards.
    QStringList erros;
    // URLs the screens asked the system to open; they are recorded in place of starting a viewer.
    QList<QUrl> abertos;
    // Raised before use, so the first title is 9401 and no two tests or data rows share one.
    int chave = 9400;

    // Clones title 3: jsonb_populate_record takes every column from the row `t` and overrides the
    // two named in the JSON, so key 9401 gets the number AX9401. Without title 3 the SELECT yields
    // no row and nothing is inserted. `ajuste` is optional SQL in which $T stands for the new key.
    void novoTitulo(const QString& ajuste = {}) {
        ++chave;
        tdb->exec(QString("INSERT INTO kerva_fin.titulo_pagar SELECT (jsonb_populate_record(t, "
                          "jsonb_build_object('sequencial_titulo_pagar', %1, 'numero_titulo', 'AX%1'))).* "
                          "FROM kerva_fin.titulo_pagar t WHERE sequencial_titulo_pagar = 3")
                      .arg(chave));
        if (!ajuste.isEmpty())
            tdb->exec(QString(ajuste).replace("$T", QString::number(chave)));
    }
    void abre(int titulo) { kt::AbreTitulo(holder, d, titulo, kt::AberturaTitulo::Edicao); }
    // Writes a file for the clerk to choose. A failed or short write ends the whole run through
    // qFatal, since later checks would rest on a wrong file.
    QString arquivo(const QString& nome, const QByteArray& conteudo) {
        const QString caminho = arquivos.filePath(nome);
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size())
            qFatal("cannot write %s", qPrintable(caminho));
        // `f` closes on leaving the method and flushes its buffer, so the caller gets the path of
        // a complete file.
        return caminho;
    }
    // Gives 256 * vezes bytes. Each block of 256 holds every byte value once, in an order shifted
    // by XOR with the block number: i = 258 is in block 1 and gives 2 ^ 1 = 3. From block 256 on,
    // the cast to char keeps the low 8 bits, so the orders repeat.
    static QByteArray todosOsBytes(int vezes) {
        QByteArray b;
        for (int i = 0; i < 256 * vezes; ++i)
            b.append(char(i % 256 ^ (i / 256)));
        return b;
    }
    // The server computes the hashes, so the check does not depend on the client reading the bytes
    // back. They are joined by commas in id order: a single attachment gives a plain hash, two
    // give a list that equals no single hash.
    QString md5NoBanco(int titulo) {
        return tdb
            ->scalar(QString("SELECT string_agg(md5(arquivo), ',' ORDER BY id_titulo_pagar_anexos) FROM "
                             "kerva_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = %1")
                         .arg(titulo))
            .toString();
    }
    int anexos(int titulo) {
        return tdb
            ->scalar(
                QString(
                    "SELECT count(*) FROM kerva_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = %1")
                    .arg(titulo))
            .toInt();
    }
    // toHex writes lower case, as PostgreSQL's md5() does, so the two texts can be compared
    // directly.
    static QString md5(const QByteArray& b) {
        return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex());
    }
    // The polling timer belongs to this object, not to one test, and stays armed until a modal D
    // shows. Queue it only when the next click is to open that screen.
    template <class D> void quandoModal(std::function<void(D*)> acao) { kt::QuandoModal<D>(this, acao); }
    // Returns a reference to the grid's own column, ready for OnCellClick. An unknown field name
    // ends the run.
    TColumn& coluna(TDBGrid* g, const QString& campo) {
        for (int i = 0; i < g->ColumnCount(); ++i)
            if (g->Columns(i).FieldName == campo)
                return g->Columns(i);
        qFatal("no column %s", qPrintable(campo));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(temporaria.isValid() && arquivos.isValid());
        // Must come before any screen asks for the temporary folder. Qt reads TMPDIR on Unix, and
        // the comparison below stops the run if attachments would land elsewhere.
        qputenv("TMPDIR", QFile::encodeName(temporaria.path()));
        QCOMPARE(QDir::tempPath(), QDir(temporaria.path()).canonicalPath());
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec("CALL kerva.pkg_kerva__set_empresa(1)");
        SetErrorHandler([this](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
        kerva::payables::AbreNoSistema = [this](const QUrl& url) {
            abertos << url;
            return true;
        };
    }
    void cleanupTestCase() {
        // The handler captures this object, so it is taken out while the object still exists.
        SetErrorHandler(nullptr);
        tdb.reset();
    }
    void init() {
        erros.clear();
        abertos.clear();
        dialogs = std::make_unique<ScriptedDialogService>();
        novoTitulo();
    }
    void cleanup() {
        // Closes before the dialogs are inspected and released: with `false` the question about
        // unsaved changes stays possible, and it would be caught as unexpected just below.
        kt::FechaTitulo(holder, d, false);
        QVERIFY2(dialogs->unexpected().isEmpty(), qPrintable(dialogs->unexpected().join('\n')));
        dialogs.reset();
    }

    // A file of every byte value goes in through the screen and comes out the same, in the
    // temporary folder, handed to the system; changing only the description keeps it.
    void idaEVolta() {
        const QByteArray conteudo = todosOsBytes(1200); // 300 KB
        const QString caminho = arquivo("nota fiscal.pdf", conteudo);
        abre(chave);
        QVERIFY(d->B_AdicionaAnexos->isEnabled());
        QVERIFY(!d->B_ModificaAnexos->isEnabled() && !d->B_ExcluiAnexos->isEnabled());
        quandoModal<TF_Titulo_Pagar_Detalhe_Anexos>([&](TF_Titulo_Pagar_Detalhe_Anexos* a) {
            dialogs->answerFile(caminho);
            a->B_Anexo->click();
            // A failed check in here leaves only the lambda; the test is marked as failed, the
            // screen is closed by QuandoModal, and the test body goes on after the click.
            QCOMPARE(a->edtArquivo->text(), QString("nota fiscal.pdf"));
            a->edtDescricao->setPlainText("NOTA DIGITALIZADA");
            a->B_Grava->click();
        });
        d->B_AdicionaAnexos->click();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        QCOMPARE(md5NoBanco(chave), md5(conteudo));
        QCOMPARE(d->Q_TituloPagarAnexos->RecordCount(), 1);
        QVERIFY(d->B_ModificaAnexos->isEnabled() && d->B_ExcluiAnexos->isEnabled());
        QCOMPARE(dialogs->records().first().options.filter, QString("Todos os arquivos|*.*"));

        // opened: written under the temporary folder in the attachment's own folder
        d->cxGridAnexosDBTV->OnCellClick(coluna(d->cxGridAnexosDBTV, "NOME_ARQUIVO"));
        QCOMPARE(abertos.size(), 1);
        const QString escrito = abertos.first().toLocalFile();
        const int id = d->Q_TituloPagarAnexos->FieldByName("ID_TITULO_PAGAR_ANEXOS").AsInteger();
        // The attachment's id names the folder, so two attachments with the same file name do not
        // overwrite each other.
        QCOMPARE(escrito, kerva::payables::PastaTemporariaDoUsuario() +
                              QString("/kerva-anexos/T%1/nota fiscal.pdf").arg(id));
        QFile f(escrito);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(md5(f.readAll()), md5(conteudo));

        // a new description, no new file: the bytes stay
        quandoModal<TF_Titulo_Pagar_Detalhe_Anexos>([&](TF_Titulo_Pagar_Detalhe_Anexos* a) {
            // dsEdit shows that the screen opened the existing row and did not start a new one.
            QCOMPARE(a->MainTable->State(), dsEdit);
            a->edtDescricao->setPlainText("NOTA DIGITALIZADA - VIA DO FORNECEDOR");
            a->B_Grava->click();
        });
        d->B_ModificaAnexos->click();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        // Equality with one hash also proves that the change added no second attachment.
        QCOMPARE(md5NoBanco(chave), md5(conteudo));
        QCOMPARE(tdb->scalar(QString("SELECT descricao FROM kerva_fin.titulo_pagar_anexos WHERE "
                                     "sequencial_titulo_pagar = %1")
                                 .arg(chave))
                     .toString(),
                 QString("NOTA DIGITALIZADA - VIA DO FORNECEDOR"));

        // deleted after the question
        dialogs->answer(mrYes);
        d->B_ExcluiAnexos->click();
        QCOMPARE(anexos(chave), 0);
        QVERIFY(!d->B_ModificaAnexos->isEnabled());
    }

    // What is refused stores nothing and says why.
    void recusado_data() {
        QTest::addColumn<QString>(
            "arquivo"); // "": none chosen; "~": a path that does not exist; "+": too large
        QTest::addColumn<QString>("descricao");
        // Only the start of the expected message; recusado compares with startsWith.
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("no file")
            << ""
            << "DESCRICAO"
            << "OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.";
        QTest::newRow("no description")
            << "a.txt"
            << "  "
            << "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.";
        QTest::newRow("file that cannot be read") << "~"
                                                  << "DESCRICAO"
                                                  << "Não foi possível ler o arquivo";
        // Tied to the size set in recusado: 209,715,200 bytes / 1,048,576 = 200, written with a
        // decimal comma.
        QTest::newRow("file too large") << "+"
                                        << "DESCRICAO"
                                        << "OPERAÇÃO NÃO PERMITIDA! O arquivo tem 200,0 MB";
    }
    void recusado() {
        QFETCH(QString, arquivo);
        QFETCH(QString, descricao);
        QFETCH(QString, mensagem);
        QString caminho;
        if (arquivo == "~") {
            caminho = arquivos.filePath("sumiu.pdf");
        } else if (arquivo == "+") {
            // `this->` is needed because the fetched column `arquivo` hides the method of the same
            // name.
            caminho = this->arquivo("grande.bin", {});
            QFile f(caminho);
            QVERIFY(f.resize(qint64(200) * 1024 * 1024)); // sparse: nothing is read
        } else if (!arquivo.isEmpty()) {
            caminho = this->arquivo(arquivo, "x");
        }
        abre(chave);
        // Stays false if the screen never appears, so the check after the click also proves that
        // the action ran.
        bool aberta = false;
        quandoModal<TF_Titulo_Pagar_Detalhe_Anexos>([&](TF_Titulo_Pagar_Detalhe_Anexos* a) {
            if (!caminho.isEmpty()) {
                dialogs->answerFile(caminho);
                a->B_Anexo->click();
            }
            a->edtDescricao->setPlainText(descricao);
            // Queued after the file choice, because the refusal is expected on saving, not on
            // choosing.
            dialogs->answer(mrOk);
            a->B_Grava->click();
            // Read before Cancela: a refused save must leave the screen open for correction.
            aberta = a->isVisible();
            a->Cancela();
        });
        d->B_AdicionaAnexos->click();
        QVERIFY(aberta);
        QVERIFY2(dialogs->messages().value(0).startsWith(mensagem),
                 qPrintable(dialogs->messages().join('\n')));
        QCOMPARE(anexos(chave), 0);
        // The count above sees only the database; this also rules out a row still pending in the
        // dataset.
        QVERIFY(!d->Q_TituloPagarAnexos->UpdatesPending());
    }

    // A stored name that climbs out of folders is written inside the attachment's own folder.
    void nomeArmazenadoNaoSaiDaPasta() {
        // Inserted before the title is opened, so that loading finds it. 9401 is the attachment's
        // id here, which leads to the folder T9401.
        tdb->exec(
            QString(
                "INSERT INTO kerva_fin.titulo_pagar_anexos VALUES (9401, %1, 'X', '../../kerva_fora.txt', "
                "convert_to('DENTRO', 'UTF8'))")
                .arg(chave));
        abre(chave);
        const QString escrito = d->AbreArquivoAnexo();
        QCOMPARE(escrito, kerva::payables::PastaTemporariaDoUsuario() + "/kerva-anexos/T9401/kerva_fora.txt");
        QVERIFY(QFile::exists(escrito));
        QVERIFY(!QFile::exists(QDir::tempPath() + "/../../kerva_fora.txt"));
        QVERIFY(!QFile::exists(QDir::tempPath() + "/../kerva_fora.txt"));
    }

    // Entry notes behind a split title, its note's titles and the attachments of both.
    // the temporary folder is shared by the machine's users: a per-user folder that is a link
    // (planted by someone else) is refused and nothing is written through it
    void pastaDoUsuarioQueEhLinkRecusada() {
        const QString pasta = kerva::payables::PastaTemporariaDoUsuario();
        // The real folder has to go first, as a link cannot be created over an existing path.
        QVERIFY(QDir(pasta).removeRecursively());
        QTemporaryDir alvo;
        QVERIFY(QFile::link(alvo.path(), pasta));
        bool recusou = false;
        try {
            kerva::payables::PastaTemporariaDoUsuario();
        } catch (const std::exception&) {
            recusou = true;
        }
        // Removes the link itself, not its target, and does so before the check, so a failure does
        // not leave it behind for later tests.
        QFile::remove(pasta);
        QVERIFY(recusou);
        QCOMPARE(QFileInfo(kerva::payables::PastaTemporariaDoUsuario()).isSymLink(), false);
    }

    void notaComVencimentosEAnexos() {
        abre(60); // installment 5006-2/2 of note 6, split with 204
        TQuery& n = *d->Q_NotaEntrada;
        QCOMPARE(n.RecordCount(), 1);
        QCOMPARE(n.FieldByName("NOTA_ENTRADA").AsInteger(), 5006);
        QVERIFY(d->B_AnexosNotaEntrada->isEnabled());
        QStringList titulos;
        quandoModal<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(
            [&](TF_Titulo_Pagar_Vencimentos_Notas_Entrada* v) {
                TQuery& q = *v->Q_VencimentosNotaEntrada;
                for (q.First(); !q.Eof(); q.Next())
                    titulos << q.FieldByName("NUMERO_TITULO").AsString() + "/" +
                                   q.FieldByName("ORIGEM").AsString();
            });
        d->SpeedButton6->click();
        // Sorted because the order of the query's rows is not under test. Each entry is number,
        // slash, origin: "5006-1/2" and "Notas de Entradas".
        titulos.sort();
        QCOMPARE(titulos, QStringList({"5006-1/2/Notas de Entradas", "5006-2/2/Notas de Entradas"}));

        QStringList anexosVistos;
        QString aberto;
        quandoModal<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(
            [&](TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada* a) {
                TQuery& q = *a->Q_NotaEntradaAnexos;
                for (q.First(); !q.Eof(); q.Next())
                    anexosVistos << q.FieldByName("TIPO").AsString() + ":" +
                                        q.FieldByName("NOME_ARQUIVO").AsString();
                // The loop left the dataset at its end; Locate brings it back to the row whose
                // file is to be opened.
                QVERIFY(q.Locate("NOME_ARQUIVO", "danfe_5006.pdf"));
                a->grdAnexos->OnCellClick(coluna(a->grdAnexos, "NOME_ARQUIVO"));
            });
        d->B_AnexosNotaEntrada->click();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        // The count together with the four names below rules out extra rows while leaving their
        // order free.
        QCOMPARE(anexosVistos.size(), 4);
        for (const char* esperado :
             {"N:nfe_5006.xml", "N:danfe_5006.pdf", "T:comprovante_5006_1.txt", "T:boleto_5006_2.pdf"})
            QVERIFY2(anexosVistos.contains(QString::fromUtf8(esperado)), qPrintable(anexosVistos.join(',')));
        QCOMPARE(abertos.size(), 1);
        QVERIFY(abertos.first().toLocalFile().contains("/kerva-anexos/N"));
        QFile pdf(abertos.first().toLocalFile());
        QVERIFY(pdf.open(QIODevice::ReadOnly) && pdf.readAll().startsWith("%PDF-"));
    }

    // A note with no attachments of its own or of its titles: the warning, no screen.
    void notaSemAnexos() {
        tdb->exec(
            "INSERT INTO kerva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, "
            "nota_entrada, especie, serie, valor_total_nota, data_emissao, data_entrada, origem) VALUES "
            "(9401, 1, 1001, 79401, 'NFE', '1', 250.00, CURRENT_DATE, CURRENT_DATE, 'M')");
        tdb->exec(
            QString("UPDATE kerva_fin.titulo_pagar SET origem = 'M', sequencial_nota_entrada = 9401 WHERE "
                    "sequencial_titulo_pagar = %1")
                .arg(chave));
        abre(chave);
        QCOMPARE(d->Q_NotaEntrada->RecordCount(), 1);
        QCOMPARE(d->Q_NotaEntrada->FieldByName("VALOR_PAGO").AsFloat(), 250.0);
        dialogs->answer(mrOk);
        // No modal action is queued, since the click must end with the message alone.
        d->B_AnexosNotaEntrada->click();
        QCOMPARE(dialogs->messages(), QStringList{"ATENÇÃO! A Nota Fiscal selecionada não possue anexos."});
        QVERIFY(d->findChildren<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada*>().isEmpty());
    }

    // The compensation summary of an advance.
    void compensacao_data() {
        QTest::addColumn<int>("titulo"); // 0: a new advance of 1,000.00 with a note of 600.00
        // Advance, compensated, reimbursed and balance: 1000 - 600 - 0 = 400, and 1000 - 800 - 100
        // = 100.
        QTest::addColumn<QString>("resumo");
        QTest::newRow("advance compensated by one note") << 0 << "1000/600/0/400";
        QTest::newRow("demo advance 201: note, payment, reimbursement") << 201 << "1000/800/100/100";
    }
    void compensacao() {
        QFETCH(int, titulo);
        QFETCH(QString, resumo);
        if (titulo == 0) {
            tdb->exec(
                "INSERT INTO kerva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, "
                "codigo_fornecedor, nota_entrada, especie, serie, valor_total_nota, data_emissao, "
                "data_entrada, "
                "origem) VALUES (9402, 1, 1001, 79402, 'NFE', '1', 600.00, CURRENT_DATE, CURRENT_DATE, 'M') "
                "ON CONFLICT DO NOTHING");
            tdb->exec(
                QString("UPDATE kerva_fin.titulo_pagar SET origem = 'A', valor = 1000, situacao_aprovacao = "
                        "'A', sequencial_nota_entrada = 9402 WHERE sequencial_titulo_pagar = %1")
                    .arg(chave));
            tdb->exec(
                QString(
                    "INSERT INTO kerva_fin.custo_titulo_pagar (id_custo_titulo_pagar, "
                    "sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor) VALUES (%1, %1, "
                    "4101001, 20, 1000)")
                    .arg(chave));
            // From here on the new advance and the demo one go through the same checks.
            titulo = chave;
        }
        abre(titulo);
        QCOMPARE(d->PageControl1->tabText(d->PageControl1->indexOf(d->TabSheet8)), QString("Compensação"));
        TQuery& t = *d->Q_Total;
        QCOMPARE(t.RecordCount(), 1);
        QStringList valores;
        // QString::number writes whole values without decimals, so 1000.0 becomes "1000" as in
        // `resumo`.
        for (const char* c : {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"})
            valores << QString::number(t.FieldByName(c).AsFloat());
        QCOMPARE(valores.join('/'), resumo);
        // Section 3 is the fourth part, the balance: "1000/600/0/400" gives 400, shown as
        // "400,00".
        QCOMPARE(d->dbtSaldo->text(), QLocale(QLocale::Portuguese, QLocale::Brazil)
                                          .toString(resumo.section('/', 3).toDouble(), 'f', 2));
    }

    // The advance 201 paid 200.00 of title 13: listed on both sides.
    void adiantamentos() {
        abre(13);
        TQuery& a = *d->Q_TitulosAdiantamento;
        QCOMPARE(a.RecordCount(), 1);
        QCOMPARE(a.FieldByName("SEQUENCIAL_TITULO_ADIANTAMENTO").AsInteger(), 201);
        QCOMPARE(a.FieldByName("TOTAL_PAGO").AsFloat(), 200.0);
        QVERIFY(d->PageControl1->isTabVisible(d->PageControl1->indexOf(d->TabSheet11)));
        // Replaces the holder and its screens, so `a` must not be used after this; `b` comes from
        // the new `d`.
        abre(201);
        TQuery& b = *d->Q_TipoBaixa;
        QCOMPARE(b.RecordCount(), 1);
        QCOMPARE(b.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 13);
        QVERIFY(!b.FieldByName("RAZAO_SOCIAL").AsString().isEmpty());
    }
};

QTEST_MAIN(tst_anexos_titulo)
#include "tst_anexos_titulo.moc"
