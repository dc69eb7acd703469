#include "TestDb.h"
#include "TituloNaTela.h"

#include "framework/core/SqlText.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/dbcontrols/DBGrid.h"
#include "framework/dbcontrols/DBNumEdit.h"
#include "framework/report/Report.h"
#include "framework/widgets/DialogService.h"
#include "host/Funcoes.h"
#include "payables/GradeDestacada.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The payable detail screen on the demo titles, opened as the DDA screen opens it (view-only):
// the exchange closing, the tabs by origin, what stays editable, the currency of a paid title,
// the origin items, the integrated titles, the payment history with a reversal and its print,
// the conversion and the cancellations, and what closing gives back.
class tst_titulo_pagar_detalhe : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> tdb;
    std::unique_ptr<ScriptedDialogService> dialogs;
    std::unique_ptr<TF_Titulo_Pagar> holder;
    TF_Titulo_Pagar_Detalhe* d = nullptr;

    // Opens the title as "&Título" does, but without the modal loop.
    void abre(int chave) { kt::AbreTitulo(holder, d, chave, kt::AberturaTitulo::Visualizacao); }
    void fecha() { kt::FechaTitulo(holder, d, false); }
    TQuery& titulo() { return *holder->Q_TituloPagar; }
    bool abaVisivel(QWidget* aba) { return d->PageControl1->isTabVisible(d->PageControl1->indexOf(aba)); }
    QString textoAba(QWidget* aba) { return d->PageControl1->tabText(d->PageControl1->indexOf(aba)); }
    QString linhaTitulo(int chave) {
        return tdb
            ->scalar(
                QString(
                    "SELECT md5(t::text) FROM kerva_fin.titulo_pagar t WHERE sequencial_titulo_pagar = %1")
                    .arg(chave))
            .toString();
    }

    // A control the user could type into or change.
    static bool editavel(QWidget* w) {
        if (!w->isEnabled())
            return false;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return !e->isReadOnly();
        if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            return !m->isReadOnly();
        if (auto* c = qobject_cast<TDBComboBox*>(w))
            return !c->ReadOnly();
        if (auto* r = qobject_cast<TDBRadioGroup*>(w))
            return !r->ReadOnly();
        return true;
    }
    // The names of the title's data-aware controls that can be changed.
    QStringList editaveis() {
        QStringList nomes;
        for (QWidget* w : d->findChildren<QWidget*>()) {
            TDataSource* ds = nullptr;
            if (auto* c = qobject_cast<TDBEdit*>(w))
                ds = c->DataSource();
            else if (auto* c = qobject_cast<TDBDateEdit*>(w))
                ds = c->DataSource();
            else if (auto* c = qobject_cast<TDBNumEdit*>(w))
                ds = c->DataSource();
            else if (auto* c = qobject_cast<TDBMemo*>(w))
                ds = c->DataSource();
            else if (auto* c = qobject_cast<TDBComboBox*>(w))
                ds = c->DataSource();
            else if (auto* c = qobject_cast<TDBRadioGroup*>(w))
                ds = c->DataSource();
            if (ds && ds == holder->DS_TituloPagar && editavel(w))
                nomes << w->objectName();
        }
        nomes.sort();
        return nomes;
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec("CALL kerva.pkg_kerva__set_empresa(1)");
    }
    void cleanupTestCase() { tdb.reset(); }
    void init() {
        dialogs = std::make_unique<ScriptedDialogService>();
        tdb->exec("BEGIN");
    }
    void cleanup() {
        fecha();
        tdb->exec("ROLLBACK");
        QVERIFY2(dialogs->unexpected().isEmpty(), qPrintable(dialogs->unexpected().join('\n')));
        dialogs.reset();
    }

    // The exchange closing by the title's currency; a national title loses a stray closing in the
    // buffer even in a view-only opening, and nothing reaches the database. The today's-rate
    // label shows only for a currency that is neither the national nor the first foreign one.
    void moeda_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("fechamento");
        QTest::addColumn<bool>("cotacaoDia");
        QTest::newRow("real") << 1 << false << false;
        QTest::newRow("dólar (primeira estrangeira)") << 2 << true << false;
        QTest::newRow("euro") << 3 << true << true;
    }
    void moeda() {
        QFETCH(int, indice);
        QFETCH(bool, fechamento);
        QFETCH(bool, cotacaoDia);
        tdb->exec(
            QString("UPDATE kerva_fin.titulo_pagar SET codigo_indice = %1, data_fechamento_cambio = "
                    "CURRENT_DATE - 3, valor_fechamento_cambio = 5.1234 WHERE sequencial_titulo_pagar = 12")
                .arg(indice));
        const QString antes = linhaTitulo(12);
        abre(12);
        QCOMPARE(d->pnlFechamentoCambio->isVisibleTo(d), fechamento);
        QCOMPARE(d->lblCotacaoDia->isVisibleTo(d), cotacaoDia);
        QCOMPARE(d->lblMoedaEstrangeira->isVisibleTo(d->pnlResumoBaixa), fechamento);
        QCOMPARE(titulo().FieldByName("DATA_FECHAMENTO_CAMBIO").IsNull(), !fechamento);
        QCOMPARE(titulo().FieldByName("VALOR_FECHAMENTO_CAMBIO").AsFloat(), fechamento ? 5.1234 : 0.0);
        fecha();
        QCOMPARE(linhaTitulo(12), antes);
    }

    // The entry-note tab: an advance shows its compensation, other origins the notes (only M, T
    // and A show the tab at all).
    void abaNotaEntrada_data() {
        QTest::addColumn<int>("chave");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<bool>("visivel");
        QTest::addColumn<bool>("totais");
        QTest::newRow("adiantamento (A)") << 201 << "Compensação" << true << true;
        QTest::newRow("nota de entrada (M)") << 30 << "Nota Entrada" << true << false;
        QTest::newRow("outras despesas (D)") << 12 << "Nota Entrada" << false << false;
    }
    void abaNotaEntrada() {
        QFETCH(int, chave);
        QFETCH(QString, legenda);
        QFETCH(bool, visivel);
        QFETCH(bool, totais);
        abre(chave);
        QCOMPARE(textoAba(d->TabSheet8), legenda);
        QCOMPARE(abaVisivel(d->TabSheet8), visivel);
        QCOMPARE(d->pnlTotaisAdiantamento->isVisibleTo(d->TabSheet8), totais);
        QCOMPARE(d->gbTipoBaixa->isVisibleTo(d->TabSheet8), totais);
    }

    // The DDA opening: only what the parameters and configuration free can be changed, and
    // "G&erar Parcelas" stays enabled.
    void visualizacao_data() {
        QTest::addColumn<int>("alteraTitulo");
        QTest::addColumn<int>("replicacao");
        QTest::addColumn<QStringList>("editaveis");
        QTest::newRow("sem alteração") << 0 << 0 << QStringList();
        // the date edits, which the lock disabled, come back with the parameter; the discount
        // stays read-only
        QTest::newRow("altera, sem replicação")
            << 1 << 0 << QStringList{"DBComboBox1", "DBDateEdit2", "DBDateEdit3",
                                     "DBDateEdit4", "DBEdit20",    "edmObservacao"};
        QTest::newRow("altera, com replicação")
            << 1 << 1
            << QStringList{"DBComboBox1", "DBDateEdit2", "DBDateEdit3", "DBDateEdit4", "edmObservacao"};
    }
    void visualizacao() {
        QFETCH(int, alteraTitulo);
        QFETCH(int, replicacao);
        QFETCH(QStringList, editaveis);
        tdb->exec(
            QString("UPDATE kerva.config_kerva SET aprovacao_pagamento = 0, utiliza_replicacao_dados = %1")
                .arg(replicacao));
        tdb->exec(QString("UPDATE kerva_fin.parametros SET altera_titulo_pagar = %1").arg(alteraTitulo));
        abre(12);
        QCOMPARE(this->editaveis(), editaveis);
        QVERIFY(d->b_parcela->isEnabled());
        QVERIFY(d->B_Sair->isEnabled());
        QVERIFY(!d->B_Grava->isEnabled());
        QVERIFY(!d->Grava1->isVisible());
        QVERIFY(!d->Novo1->isVisible());
        QVERIFY(!d->PageControl1->isTabEnabled(d->PageControl1->indexOf(d->TabSheet4)));
        // the read-only lists still scroll
        QVERIFY(d->grdBaixa->isEnabled());
        QVERIFY(d->grdCancelamentoPagFor->isEnabled());
    }

    // A title with payments cannot change its currency.
    void moedaComPagamentos_data() {
        QTest::addColumn<int>("chave");
        QTest::addColumn<bool>("habilitada");
        QTest::newRow("com pagamentos") << 30 << false;
        QTest::newRow("sem pagamentos") << 12 << true;
    }
    void moedaComPagamentos() {
        QFETCH(int, chave);
        QFETCH(bool, habilitada);
        abre(chave);
        QCOMPARE(d->DBEdit4->isEnabled(), habilitada);
        QCOMPARE(d->b_indice->isEnabled(), habilitada);
    }

    // The origin items with and without the academic module.
    void itensOrigem_data() {
        QTest::addColumn<int>("academico");
        QTest::addColumn<int>("itens");
        QTest::addColumn<int>("conversao");
        QTest::newRow("sem acadêmico") << 0 << 7 << 5;
        QTest::newRow("com acadêmico") << 1 << 8 << 6;
    }
    void itensOrigem() {
        QFETCH(int, academico);
        QFETCH(int, itens);
        QFETCH(int, conversao);
        tdb->exec(QString("UPDATE kerva.config_kerva SET utiliza_academico = %1").arg(academico));
        abre(46); // a title of a conversion
        QCOMPARE(d->RG_Origem->Items().size(), itens);
        QCOMPARE(d->RG_Origem->Items().at(conversao), QString("Conversão"));
        QCOMPARE(d->RG_Origem->ItemIndex(), conversao);
        QCOMPARE(d->RG_Origem->Items().contains("Acadêmico"), academico == 1);
        // the advance item is never offered; a conversion title keeps its origin
        QVERIFY(!d->RG_Origem->Buttons().at(2)->isEnabled());
        QVERIFY(!d->RG_Origem->isEnabled());
    }

    // A title integrated from the outside system under "METODO_C" keeps local and supplier
    // editable; the issue date is captioned "Movimento".
    void metodoC() {
        tdb->exec("UPDATE kerva.config_kerva SET calculo_faturamento = 'METODO_C'");
        tdb->exec("UPDATE kerva_fin.titulo_pagar SET numero_recno_dataflex = 77001 WHERE "
                  "sequencial_titulo_pagar = 12");
        abre(12);
        for (QWidget* w : QList<QWidget*>{d->DBEdit13, d->B_Local, d->DBEdit2, d->b_Fornecedor})
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(d->lblEmissao->text(), QString("Movimento"));
        fecha();
        tdb->exec("UPDATE kerva_fin.titulo_pagar SET numero_recno_dataflex = NULL WHERE "
                  "sequencial_titulo_pagar = 12");
        abre(12);
        QVERIFY(!d->DBEdit13->isEnabled());
        QVERIFY(!d->DBEdit2->isEnabled());
    }

    // Title 30: a cheque payment, a reversed TED payment and its reversal, an invoice payment, a
    // return note's rebate and an invoice payment awaiting approval; the reversal is red.
    void historicoComEstorno() {
        abre(30);
        TQuery& b = *d->Q_Baixa;
        QCOMPARE(b.RecordCount(), 6);
        auto* pintor = qobject_cast<TDelegateLinhaDestacada*>(d->grdBaixa->itemDelegate());
        QVERIFY(pintor);
        QStringList linhas, vermelhas;
        QDate anterior;
        for (int r = 0; r < b.rowCount(); ++r) {
            b.SetRecNo(r + 1);
            QVERIFY(b.FieldByName("DATA").AsDate() >= anterior);
            anterior = b.FieldByName("DATA").AsDate();
            const QString linha = b.FieldByName("SITUACAO").AsString() + " " +
                                  b.FieldByName("DOCUMENTO").AsString() + " " +
                                  b.FieldByName("VALOR_LIQUIDO").DisplayText();
            linhas << linha;
            if (pintor->EstiloLinha(r) && pintor->EstiloLinha(r)->cor == QColor(Qt::red))
                vermelhas << linha;
        }
        linhas.sort();
        QCOMPARE(linhas, (QStringList{"Aguardando Aprovação (BOL) BOL-10030 250,00",
                                      "Aprovado (BOL) BOL-10030 300,00", "Aprovado (CHQ) 000123 1.000,00",
                                      "Aprovado (DEV-NF: 7788) 120,00", "Estornado (TED) 998877 500,00",
                                      "Estorno (EST) 998877 500,00"}));
        QCOMPARE(vermelhas, QStringList{"Estorno (EST) 998877 500,00"});
        QCOMPARE(b.FieldByName("VALOR_LIQUIDADO").AsFloat(), 1420.0);
        QCOMPARE(b.FieldByName("CONCILIADO").AsString(), QString()); // the last row: awaiting approval
        QVERIFY(d->b_imprimir->isEnabled());
        QCOMPARE(d->lblLiquidado->text(), QString("Liquidado (R$) "));
        QCOMPARE(d->L_LiquidadoNacional->text(), QString("1.420,00"));
        QCOMPARE(d->lblMoedaNacional->text(), QString("Moeda Nacional (R$) "));
        QCOMPARE(d->L_AbertoNacional->text(), b.FieldByName("VALOR_ABERTO").DisplayText());
        QCOMPARE(d->sql_baixa, b.SQL.Text());

        // a caller's condition at the marker: the payments of an instruction drop out
        SubstituiNoSQL(b, "/*FILTRO*/", "/*FILTRO*/ AND pagamento_titulo.id_titulo_pagar_modalidade is null");
        b.Open();
        QCOMPARE(b.RecordCount(), 6);
        b.Close();
        b.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsInteger(16);
        b.Open();
        QCOMPARE(b.RecordCount(), 0);
        b.Close();
        b.SQL.SetText(d->sql_baixa);
        b.Open();
        QCOMPARE(b.RecordCount(), 1);
    }

    // Without payments the open value is the title's updated value; with nothing open today's
    // rate reads 0 on the history tab.
    void historicoVazio() {
        abre(12);
        QVERIFY(d->Q_Baixa->IsEmpty());
        QVERIFY(!d->b_imprimir->isEnabled());
        QCOMPARE(d->L_AbertoNacional->text(), titulo().FieldByName("VALOR_ATUALIZADO").DisplayText());
        fecha();
        abre(201); // settled: nothing open
        d->PageControl1->setCurrentWidget(d->TabSheet5);
        QCOMPARE(d->L_AbertoCambio->text(), QString("0,0000"));
        QCOMPARE(titulo().FieldByName("COTACAO_HOJE").AsFloat(), 0.0); // edited (the closing was cleared)
    }

    // A dollar title's summary: what was paid in dollars, at its rate.
    void historicoEmDolar() {
        abre(33);
        QCOMPARE(d->lblMoedaEstrangeira->text(), titulo().FieldByName("CIFRA").AsString());
        QVERIFY(d->lblLiquidado1->isVisibleTo(d->pnlResumoBaixa));
        QVERIFY(d->lblLiquidado1->text().startsWith("Liquidado (US"));
        QCOMPARE(d->L_Liquidado1Moeda->text(), QString("100,00"));
        QCOMPARE(d->L_Liquidado1Nacional->text(), QString("531,00"));
        QCOMPARE(d->L_Liquidado1Cambio->text(), QString("5,3100"));
        QCOMPARE(d->L_LiquidadoNacional->text(), QString("0,00"));
    }

    // "Im&prime": the company logo frame, the grid's columns, the rows and the totals.
    void imprimeHistorico() {
        abre(30);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("historico.pdf");
        int mostrados = 0;
        auto anterior = TF_Titulo_Pagar_Detalhe::MostraRelatorio;
        TF_Titulo_Pagar_Detalhe::MostraRelatorio = [&](Report& r) {
            ++mostrados;
            QVERIFY(r.ExportPdf(pdf));
        };
        QTest::mouseClick(d->b_imprimir, Qt::LeftButton);
        TF_Titulo_Pagar_Detalhe::MostraRelatorio = anterior;
        QCOMPARE(mostrados, 1);
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        for (const char* esperado :
             {"Histórico Pagamento - BOL-10030 (30)", "Situação", "Documento", "Valor Líquido",
              "(DEV-NF: 7788)", "Aguardando Aprovação", "Estorno", "Liquidado", "1.420,00", "Em Aberto"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
    }

    // The conversion tab: the consumed titles at the conversion's values, the created one at its
    // own; the current title navy and bold. Titles outside conversions do not show the tab.
    void conversao_data() {
        QTest::addColumn<int>("chave");
        QTest::addColumn<bool>("visivel");
        QTest::addColumn<QString>("destacada"); // grid and row of the current title
        QTest::newRow("criado pela conversão") << 46 << true << "destino 0";
        QTest::newRow("consumido pela conversão") << 203 << true << "origem 1";
        QTest::newRow("sem conversão") << 12 << false << QString();
    }
    void conversao() {
        QFETCH(int, chave);
        QFETCH(bool, visivel);
        QFETCH(QString, destacada);
        abre(chave);
        QCOMPARE(abaVisivel(d->TabSheet10), visivel);
        if (!visivel)
            return;
        TQuery& o = *d->Q_ConversaoOrigem;
        QCOMPARE(o.RecordCount(), 2);
        o.First();
        QCOMPARE(o.FieldByName("VALOR").AsFloat(), 2000.0);
        o.Next();
        QCOMPARE(o.FieldByName("VALOR").DisplayText(), QString("2.424,37"));
        QCOMPARE(d->Q_ConversaoDestino->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 46);
        QStringList achadas;
        for (auto [nome, grade] : {std::pair<QString, TDBGrid*>{"origem", d->grdConversaoOrigem},
                                   {"destino", d->grdConversaoDestino}}) {
            auto* pintor = qobject_cast<TDelegateLinhaDestacada*>(grade->itemDelegate());
            for (int r = 0; r < grade->Model()->rowCount(); ++r)
                if (auto e = pintor->EstiloLinha(r)) {
                    QCOMPARE(e->cor, QColor(0, 0, 128));
                    QVERIFY(e->negrito);
                    achadas << nome + " " + QString::number(r);
                }
        }
        QCOMPARE(achadas, QStringList{destacada});
    }

    // Cancelled electronic payments show only when there are any; cancelled settlements always.
    void cancelamentos_data() {
        QTest::addColumn<int>("chave");
        QTest::addColumn<int>("pagfor");
        QTest::addColumn<int>("baixas");
        QTest::newRow("título 12") << 12 << 1 << 0;
        QTest::newRow("título 30") << 30 << 1 << 1;
        QTest::newRow("título 33") << 33 << 0 << 0;
    }
    void cancelamentos() {
        QFETCH(int, chave);
        QFETCH(int, pagfor);
        QFETCH(int, baixas);
        abre(chave);
        QCOMPARE(abaVisivel(d->TabSheet9), pagfor > 0);
        QCOMPARE(d->Q_HistoricoCancelamentoPagFor->RecordCount(), pagfor);
        QVERIFY(abaVisivel(d->TabSheet12));
        QCOMPARE(d->Q_HistoricoCancelamento->RecordCount(), baixas);
    }

    // A cheque request is announced when the title shows.
    void pedidoCheque() {
        tdb->exec("UPDATE kerva_fin.titulo_pagar SET pedido_cheque = 1 WHERE sequencial_titulo_pagar = 12");
        dialogs->answer(mrOk);
        abre(12);
        QCOMPARE(dialogs->messages(),
                 QStringList{"ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"});
    }

    // Closing gives the captions back, re-enables the controls and leaves the title unedited.
    void fechamento() {
        abre(30);
        QVERIFY(titulo().State() == dsEdit); // the national title's closing was cleared in the buffer
        d->close();
        QCOMPARE(d->lblLiquidado->text(), QString("Liquidado"));
        QCOMPARE(d->lblMoedaNacional->text(), QString("Moeda Nacional"));
        QCOMPARE(titulo().State(), dsBrowse);
        QVERIFY(d->DBEdit2->isEnabled());
        QVERIFY(!d->DBEdit2->isReadOnly());
        QVERIFY(d->B_Grava->isEnabled());
        QVERIFY(dialogs->records().isEmpty()); // nothing asked
    }
};

QTEST_MAIN(tst_titulo_pagar_detalhe)
#include "tst_titulo_pagar_detalhe.moc"
