#include "TestDb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// The server side of the payment modality screen: boleto layouts read by bank and bar-code type,
// and the code lists of the paying banks.
class tst_modalidade_objects : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;

    QString erro(const QString& sql) {
        QSqlQuery q(tdb->db());
        return q.exec(sql) ? QString() : q.lastError().text();
    }

private Q_SLOTS:
    void initTestCase() { tdb = std::make_unique<kt::TestDatabase>(); }
    void cleanupTestCase() { tdb.reset(); }

    // A row without a type belongs to its bank's default type; a row of the second type keeps
    // it; a bank without a default type leaves its untyped rows without one.
    void linhasSemTipoSaoDoTipoPadrao() {
        QCOMPARE(
            tdb->scalar("SELECT count(*) FROM kerva_fin.config_boleto WHERE id_tipo_codbar IS NULL").toInt() >
                0,
            true);
        QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva_fin.v_config_boleto v JOIN kerva_fin.tipo_codbar t "
                             "ON t.id_tipo_codbar = v.id_tipo_codbar WHERE t.codigo_banco <> v.codigo_banco")
                     .toInt(),
                 0);
        QCOMPARE(tdb->scalar("SELECT string_agg(DISTINCT CAST(id_tipo_codbar AS text), ',') FROM "
                             "kerva_fin.v_config_boleto WHERE codigo_banco = 237")
                     .toString(),
                 QStringLiteral("1237,2237"));
        QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva_fin.v_config_boleto WHERE codigo_banco = 237 AND "
                             "id_tipo_codbar = 2237 AND tipo = 1 AND nome_campo = 'NOSSO_NUMERO'")
                     .toInt(),
                 2);

        tdb->exec("INSERT INTO kerva_fin.banco (codigo_banco, nome) VALUES (998, 'BANCO SEM TIPO')");
        tdb->exec(
            "INSERT INTO kerva_fin.config_boleto (ordem, codigo_banco, nome_campo, posicao, tamanho, tipo) "
            "VALUES (9001, 998, 'CODIGO_BANCO', 1, 3, 0)");
        QVERIFY(tdb->scalar("SELECT id_tipo_codbar FROM kerva_fin.v_config_boleto WHERE codigo_banco = 998")
                    .isNull());
        tdb->exec("INSERT INTO kerva_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco, "
                  "codigo_barra_padrao) "
                  "VALUES (1998, 'PADRAO 998', 998, 1)");
        QCOMPARE(tdb->scalar("SELECT id_tipo_codbar FROM kerva_fin.v_config_boleto WHERE codigo_banco = 998")
                     .toInt(),
                 1998);
    }

    void umTipoPadraoPorBancoEDoProprioBanco() {
        // a second default type of a bank
        QVERIFY(!erro("INSERT INTO kerva_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco, "
                      "codigo_barra_padrao) VALUES (3237, 'OUTRO PADRAO', 237, 1)")
                     .isEmpty());
        // a default type needs its bank
        QVERIFY(!erro("INSERT INTO kerva_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_barra_padrao) "
                      "VALUES (3000, 'SEM BANCO', 1)")
                     .isEmpty());
        // a layout row of bank 1 naming a type of Bradesco
        const QString e =
            erro("INSERT INTO kerva_fin.config_boleto (ordem, codigo_banco, nome_campo, posicao, "
                 "tamanho, tipo, id_tipo_codbar) VALUES (9002, 1, 'MOEDA', 4, 1, 0, 2237)");
        QVERIFY2(e.contains("pertence ao banco 237"), qPrintable(e));
        QVERIFY(erro("INSERT INTO kerva_fin.config_boleto (ordem, codigo_banco, nome_campo, posicao, "
                     "tamanho, tipo, "
                     "id_tipo_codbar) VALUES (9003, 237, 'MOEDA', 4, 1, 0, 2237)")
                    .isEmpty());
    }

    // Every paying bank has its formas (with a family), purposes, complements and TED purposes,
    // read by bank through the views; the insert defaults of the view-driven banks find theirs.
    void listasDosBancos() {
        QCOMPARE(
            tdb->scalar("SELECT count(DISTINCT codigo_banco) FROM kerva_fin.v_descricao_modalidade_pagto")
                .toInt(),
            12);
        for (const char* visao :
             {"v_finalidade_doc_pagto", "v_comp_tipo_servico_pagto", "v_finalidade_ted_pagto"})
            QCOMPARE(tdb->scalar(QString("SELECT count(DISTINCT codigo_banco) FROM kerva_fin.%1").arg(visao))
                         .toInt(),
                     12);
        QCOMPARE(
            tdb->scalar("SELECT string_agg(modalidade_pagamento, ',' ORDER BY modalidade_pagamento) FROM "
                        "kerva_fin.v_descricao_modalidade_pagto WHERE codigo_banco = 422")
                .toString(),
            QStringLiteral("CAB,CC,CHQ,COB,DOC,TED"));
        QCOMPARE(
            tdb->scalar(
                   "SELECT count(*) FROM kerva_fin.v_descricao_modalidade_pagto v WHERE v.codigo_banco IN "
                   "(41, 756) AND v.eviar_observacao = 1 AND v.tipo = 'C'")
                    .toInt() > 0,
            true);
        QCOMPARE(
            tdb->scalar("SELECT count(*) FROM kerva_fin.v_finalidade_doc_pagto WHERE codigo_banco = 756 AND "
                        "finalidade_doc IN ('20', '3')")
                .toInt(),
            2);
        QCOMPARE(
            tdb->scalar("SELECT count(*) FROM kerva_fin.v_finalidade_ted_pagto WHERE finalidade_ted = '5'")
                .toInt(),
            12);
    }

    // The balance-check hour is a time of day.
    void horaConsultaSaldo_data() {
        QTest::addColumn<QString>("hora");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("09:30") << "09:30" << true;
        QTest::newRow("23:59") << "23:59" << true;
        QTest::newRow("nula") << QString() << true;
        QTest::newRow("24:00") << "24:00" << false;
        QTest::newRow("9:30") << "9:30" << false;
        QTest::newRow("texto") << "AB:CD" << false;
    }
    void horaConsultaSaldo() {
        QFETCH(QString, hora);
        QFETCH(bool, aceita);
        const QString valor = hora.isNull() ? QStringLiteral("NULL") : "'" + hora + "'";
        const QString e = erro("UPDATE kerva_fin.titulo_pagar_modalidade SET hora_consulta_saldo = " + valor +
                               " WHERE id_titulo_pagar_modalidade = 102");
        QCOMPARE(e.isEmpty(), aceita);
    }
};

QTEST_GUILESS_MAIN(tst_modalidade_objects)
#include "tst_modalidade_objects.moc"
