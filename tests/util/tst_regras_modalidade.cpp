/*
 * Runs table-driven QtTest cases against the payment instruction checks, with a hash standing in
 * for the instruction row. In the checks that read a row, a test fills the shared hash from a
 * short text, wraps it in an accessor object and passes that to the check; the outcome is then
 * compared as a message, a focus field or a column left in the hash. One hash serves the whole
 * test object, so it must be refilled before each check and read for side effects only afterwards.
 * The rounding and title total tests use plain numbers and leave the hash alone.
 */
#include "util/RegrasModalidade.h"

#include <QHash>
#include <QtTest>

using namespace kerva;

// The checks of an instruction row on a row held in a hash: what each paying bank refuses, in
// which order, and what the checks write into the row.
class TstRegrasModalidade : public QObject {
    Q_OBJECT

    QHash<QString, QVariant> row;
    // Both lambdas capture this, so a check reads and writes the live hash and the test can
    // inspect its writes through row. The returned object must not outlive the fixture. Reading
    // uses value(), which yields a null variant for an absent column without inserting it, so an
    // absent column and a "key=" column look the same to a check; writing creates the column if
    // needed.
    TLinhaModalidade linha() {
        return TLinhaModalidade([this](const QString& c) { return row.value(c); },
                                [this](const QString& c, const QVariant& v) { row[c] = v; });
    }
    // "key=value;key=value" into the row ("key=" a null)
    void preenche(const QString& campos) {
        // QtTest runs all data rows on the same object, so columns from the previous case would
        // leak into this one without the clear.
        row.clear();
        for (const QString& par : campos.split(u';', Qt::SkipEmptyParts)) {
            // The value is everything after the first "=", so "CHAVE_PIX=a=b" gives "a=b". A ";"
            // cannot be part of a value, because the split has already happened. Values are stored
            // as text, even amounts and dates, so the checks have to convert them.
            const QString k = par.section(u'=', 0, 0), v = par.section(u'=', 1);
            row[k] = v.isEmpty() ? QVariant() : QVariant(v);
        }
    }
    // A pass becomes a null QString, which compares equal to the empty expected text in the
    // tables.
    static QString mensagem(const TResultadoModalidade& r) { return r ? r->mensagem : QString(); }

private Q_SLOTS:
    void arredonda_data() {
        QTest::addColumn<double>("valor");
        QTest::addColumn<qint64>("centavos");
        // 0.125 and 0.375 are exact in binary, so these are true ties at 12.5 and 37.5 cents.
        // Rounding half up would give 13 for the first, and rounding half down 37 for the second;
        // only ties to even gives 12 and 38.
        QTest::newRow("tie to even, down") << 0.125 << qint64(12);
        QTest::newRow("tie to even, up") << 0.375 << qint64(38);
        QTest::newRow("plain") << 1000.0 << qint64(100000);
        QTest::newRow("below half") << 999.994 << qint64(99999);
        // The tie rule holds below zero too: -12.5 goes to the even -12, not to -13.
        QTest::newRow("negative") << -0.125 << qint64(-12);
    }
    void arredonda() {
        QFETCH(double, valor);
        QFETCH(qint64, centavos);
        QCOMPARE(Arredonda(valor), centavos);
    }

    // A title of 1000.00 whose stored rows give 600.00.
    void totalTitulo_data() {
        QTest::addColumn<double>("antigo");
        QTest::addColumn<double>("novo");
        QTest::addColumn<bool>("recusa");
        // The amount tested is stored total - old amount + new amount. Here 600 - 0 + 500 = 1100
        // exceeds 1000 and is refused.
        QTest::newRow("second row of 500.00") << 0.0 << 500.0 << true;
        QTest::newRow("second row of 400.00 (exactly the rest)") << 0.0 << 400.0 << false;
        // A changed row is already inside the 600.00, so its old amount comes out first: 600 - 600
        // + 1000 = 1000, which equals the title and passes. Without the subtraction the row would
        // count twice.
        QTest::newRow("first row changed to 1000.00") << 600.0 << 1000.0 << false;
        QTest::newRow("first row changed to 1000.01") << 600.0 << 1000.01 << true;
        // The sum is 1000.004, which is 1000.00 in whole cents, so an excess smaller than half a
        // cent does not refuse the row.
        QTest::newRow("a fraction of a cent over") << 0.0 << 400.004 << false;
    }
    void totalTitulo() {
        QFETCH(double, antigo);
        QFETCH(double, novo);
        QFETCH(bool, recusa);
        const auto r = ChecaTotalTitulo(600.0, antigo, novo, 1000.0);
        QCOMPARE(bool(r), recusa);
        // The failure's fields exist only when there is a failure, so they are read only inside
        // this branch.
        if (r) {
            QCOMPARE(r->mensagem,
                     QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"));
            QCOMPARE(r->foco, TFalhaModalidade::Valor);
        }
    }

    // Check 1 by paying bank, the favoured party's document and the PIX rows; an empty message
    // passes.
    void favorecido_data() {
        QTest::addColumn<QString>("campos");
        QTest::addColumn<bool>("validar");
        QTest::addColumn<QString>("esperado");
        // The same nine base digits as the good CPF below, whose check digits are 35; only the
        // ending 00 makes this one wrong. The good one passes with its dots and dash, so
        // punctuation must not count against a document.
        const QString cpfRuim =
            "RAZAO_SOCIAL_FAVORECIDO=Ana;TIPO_PESSOA_FAVORECIDO=F;CNPJ_CPF_FAVORECIDO=111.444.777-00";
        // The base 112223330001 has check digits 81, so this number is wrong in its last digit
        // only.
        const QString cnpjRuim =
            "RAZAO_SOCIAL_FAVORECIDO=Ana;TIPO_PESSOA_FAVORECIDO=J;CNPJ_CPF_FAVORECIDO=11222333000180";
        const QString cpf =
            "RAZAO_SOCIAL_FAVORECIDO=Ana;TIPO_PESSOA_FAVORECIDO=F;CNPJ_CPF_FAVORECIDO=111.444.777-35";
        const QString cpfMsg = "CPF do Favorecido inválido !", cnpjMsg = "CNPJ do Favorecido inválido !";
        // With the flag off, a bad CPF passes for each of these banks. The flag governs only the
        // document: PIX rows further down are refused with it off.
        for (const char* banco : {"1", "237", "275", "341", "399", "409", "756", "33"})
            QTest::addRow("validar_cnpj_cpf 0, bank %s", banco)
                << QString("CODIGO_BANCO_MODALIDADE=%1;MODALIDADE_PAGAMENTO=01;").arg(banco) + cpfRuim
                << false << QString();
        QTest::newRow("bank 1, bad CPF")
            << "CODIGO_BANCO_MODALIDADE=1;MODALIDADE_PAGAMENTO=01;" + cpfRuim << true << cpfMsg;
        QTest::newRow("bank 1, good CPF")
            << "CODIGO_BANCO_MODALIDADE=1;MODALIDADE_PAGAMENTO=01;" + cpf << true << QString();
        QTest::newRow("bank 1, modality 22 skips")
            << "CODIGO_BANCO_MODALIDADE=1;MODALIDADE_PAGAMENTO=22;" + cpfRuim << true << QString();
        QTest::newRow("bank 275, bad CNPJ")
            << "CODIGO_BANCO_MODALIDADE=275;MODALIDADE_PAGAMENTO=01;" + cnpjRuim << true << cnpjMsg;
        // With a name present, a missing document counts as invalid. The next row drops the name
        // as well, and then there is nothing to check.
        QTest::newRow("CNPJ person without document")
            << "CODIGO_BANCO_MODALIDADE=275;MODALIDADE_PAGAMENTO=01;RAZAO_SOCIAL_FAVORECIDO=X;TIPO_PESSOA_"
               "FAVORECIDO=J"
            << true << cnpjMsg;
        QTest::newRow("nothing favoured, nothing checked")
            << "CODIGO_BANCO_MODALIDADE=275;MODALIDADE_PAGAMENTO=01;TIPO_PESSOA_FAVORECIDO=J" << true
            << QString();
        // For this bank the purpose code causes the skip, not the modality, which is the ordinary
        // 01.
        QTest::newRow("bank 399, purpose 22 skips")
            << "CODIGO_BANCO_MODALIDADE=399;FINALIDADE_DOC=22;MODALIDADE_PAGAMENTO=01;" + cpfRuim << true
            << QString();
        QTest::newRow("bank 409, modality 06 skips")
            << "CODIGO_BANCO_MODALIDADE=409;MODALIDADE_PAGAMENTO=06;" + cpfRuim << true << QString();
        QTest::newRow("bank 341, modality 19 skips")
            << "CODIGO_BANCO_MODALIDADE=341;MODALIDADE_PAGAMENTO=19;" + cpfRuim << true << QString();
        // A bad CPF passes at this stage because bank 756 has its document checked in
        // ChecaDadosBancarios; the last row of dadosBancarios_data covers that.
        QTest::newRow("bank 756 checks later")
            << "CODIGO_BANCO_MODALIDADE=756;MODALIDADE_PAGAMENTO=01;" + cpfRuim << true << QString();
        QTest::newRow("other bank") << "CODIGO_BANCO_MODALIDADE=33;MODALIDADE_PAGAMENTO=01;" + cpfRuim << true
                                    << QString();
        // PIX transfer
        const QString pix341 = "CODIGO_BANCO_MODALIDADE=341;MODALIDADE_PAGAMENTO=45;";
        // The service type is missing as well, so getting the e-mail message proves that the key
        // format is tested before the required fields.
        QTest::newRow("341/45 e-mail key without @ before the required fields")
            << pix341 + "TIPO_CHAVE=02;CHAVE_PIX=ana.exemplo.com" << false
            << "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.";
        QTest::newRow("341/45 key type without key")
            << pix341 + "TIPO_CHAVE=01" << false
            << "O tipo de chave está marcado, necessário informar a chave pix.";
        // Twelve characters lie between the two accepted lengths, 11 and 14, so a simple minimum
        // or maximum test would not catch this key.
        QTest::newRow("341/45 CPF key of 12 characters")
            << pix341 + "TIPO_CHAVE=03;CHAVE_PIX=123456789012;FINALIDADE_DOC=01" << false
            << "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.";
        QTest::newRow("341/45 no service type")
            << pix341 + "TIPO_CHAVE=02;CHAVE_PIX=ana@exemplo.com" << false
            << "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade "
               "45.\r\nFavor Verificar!";
        QTest::newRow("341/45 complete")
            << pix341 + "TIPO_CHAVE=03;CHAVE_PIX=11144477735;FINALIDADE_DOC=01" << false << QString();
        // The key "x" is a bad e-mail key too, yet the CPF message is expected: for bank 341 the
        // document comes before PIX. Bank 237 has the opposite order, as its row with a key type,
        // no key and a bad CPF shows. Swapping either order changes which message the user sees
        // first.
        QTest::newRow("341/45 bad CPF of the favoured party first")
            << pix341 + "TIPO_CHAVE=02;CHAVE_PIX=x;" + cpfRuim << true << cpfMsg;
        // Bank 237 needs TIPO_CONTA on top of the fields bank 341 asks for, and its message lists
        // that extra field. The same difference holds for modality 47 below.
        QTest::newRow("237/45 account kind required")
            << "CODIGO_BANCO_MODALIDADE=237;MODALIDADE_PAGAMENTO=45;TIPO_CHAVE=04;CHAVE_PIX=abc;FINALIDADE_"
               "DOC=01"
            << false
            << "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a "
               "modalidade 45.\r\nFavor Verificar!";
        QTest::newRow("237/45 PIX before the document")
            << "CODIGO_BANCO_MODALIDADE=237;MODALIDADE_PAGAMENTO=45;TIPO_CHAVE=01;" + cpfRuim << true
            << "O tipo de chave está marcado, necessário informar a chave pix.";
        QTest::newRow("341/47 no QR code")
            << "CODIGO_BANCO_MODALIDADE=341;MODALIDADE_PAGAMENTO=47;FINALIDADE_DOC=01" << false
            << "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor "
               "Verificar!";
        QTest::newRow("237/47 no account kind")
            << "CODIGO_BANCO_MODALIDADE=237;MODALIDADE_PAGAMENTO=47;FINALIDADE_DOC=01;PIX_QRCODE=000201"
            << false
            << "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade "
               "47.\r\nFavor Verificar!";
        QTest::newRow("237/47 complete") << "CODIGO_BANCO_MODALIDADE=237;MODALIDADE_PAGAMENTO=47;FINALIDADE_"
                                            "DOC=01;PIX_QRCODE=000201;TIPO_CONTA=1"
                                         << false << QString();
    }
    void favorecido() {
        QFETCH(QString, campos);
        QFETCH(bool, validar);
        QFETCH(QString, esperado);
        preenche(campos);
        TLinhaModalidade l = linha();
        QCOMPARE(mensagem(ChecaFavorecidoPorBanco(l, validar)), esperado);
    }

    // A passing PIX check also rewrites the row: account kind "2" is stored back as "02". The
    // column is therefore read after the call, and the check is called directly so that nothing
    // else can have written it.
    void pixGuardaTipoContaComDoisDigitos() {
        preenche("CODIGO_BANCO_MODALIDADE=237;MODALIDADE_PAGAMENTO=47;FINALIDADE_DOC=01;PIX_QRCODE=x;TIPO_"
                 "CONTA=2");
        TLinhaModalidade l = linha();
        QVERIFY(!ChecaPix(l));
        QCOMPARE(row.value("TIPO_CONTA").toString(), QStringLiteral("02"));
    }

    void valorBoleto_data() {
        QTest::addColumn<QString>("campos");
        QTest::addColumn<bool>("recusa");
        // The slip amount only has to match one of the amounts passed by the test: 900.50 and 1000
        // each match one, 950.00 matches none. The bank that decides whether to compare is the
        // supplier's, not the paying bank used by the other checks, and a zero amount counts as
        // not given.
        QTest::newRow("equals the open value") << "CODIGO_BANCO_FORNECEDOR=1;VALOR_DOCUMENTO=900.50" << false;
        QTest::newRow("equals the value") << "CODIGO_BANCO_FORNECEDOR=1;VALOR_DOCUMENTO=1000" << false;
        QTest::newRow("equals none") << "CODIGO_BANCO_FORNECEDOR=1;VALOR_DOCUMENTO=950.00" << true;
        QTest::newRow("bank 33 not checked") << "CODIGO_BANCO_FORNECEDOR=33;VALOR_DOCUMENTO=950.00" << false;
        QTest::newRow("no slip amount") << "CODIGO_BANCO_FORNECEDOR=1;VALOR_DOCUMENTO=0" << false;
    }
    void valorBoleto() {
        QFETCH(QString, campos);
        QFETCH(bool, recusa);
        preenche(campos);
        const auto r = ChecaValorBoleto(linha(), 1000.0, 900.5, 1012.34);
        QCOMPARE(bool(r), recusa);
        // A refusal sends the user to the entry form field, not to the amount.
        if (r)
            QCOMPARE(r->foco, TFalhaModalidade::FormaLancamento);
    }

    // Checks 5 to 8: the message (empty: passes) and, for one column, what the row holds after.
    void dadosBancarios_data() {
        QTest::addColumn<QString>("campos");
        QTest::addColumn<QString>("leiaute");
        QTest::addColumn<QString>("esperado");
        // An empty coluna means that only the message is compared. With a column named, a null
        // valor demands that the column be null after the check.
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QVariant>("valor");
        const QString bradesco =
            "CODIGO_BANCO_MODALIDADE=237;MODALIDADE_PAGAMENTO=31;CODIGO_BANCO_FORNECEDOR=237;";
        // The expected digit follows modulo 11 with weights 2, 3, 4, 5 from the right: 4*2 + 3*3 +
        // 2*4 + 1*5 = 30, remainder 8, and 11 - 8 = 3.
        QTest::newRow("Bradesco agency digit")
            << bradesco + "CODIGO_AGENCIA_FORNECEDOR=1234;CONTA_CORRENTE_FORNECEDOR=1234567"
            << ""
            << ""
            << "DIGITO_AGENCIA_FORNECEDOR" << QVariant("3");
        // Here the weights run from 2 to 7 and then restart at 2: 14 + 18 + 20 + 20 + 18 + 14 + 2
        // = 106, remainder 7, and 11 - 7 = 4. Carrying on to weight 8 for the seventh digit would
        // give 9 instead.
        QTest::newRow("Bradesco account digit")
            << bradesco + "CODIGO_AGENCIA_FORNECEDOR=1234;CONTA_CORRENTE_FORNECEDOR=1234567"
            << ""
            << ""
            << "DIGITO_CONTA_FORNECEDOR" << QVariant("4");
        // At eight digits no digit is computed, so the one already in the row must survive; the X
        // would reveal any overwrite.
        QTest::newRow("Bradesco account of 8 digits keeps its digit")
            << bradesco + "CONTA_CORRENTE_FORNECEDOR=12345678;DIGITO_CONTA_FORNECEDOR=X"
            << ""
            << ""
            << "DIGITO_CONTA_FORNECEDOR" << QVariant("X");
        QTest::newRow("Bradesco account with a dash")
            << bradesco + "CONTA_CORRENTE_FORNECEDOR=12345-6"
            << ""
            << "Atenção! A Conta Corrente informada(12345-6) possui caracteres especiais. Verifique o "
               "cadastro de "
               "Entidades!"
            << "" << QVariant();
        // Messages are compared character by character, so the trailing space here is part of the
        // expected text.
        QTest::newRow("no paying bank") << "MODALIDADE_PAGAMENTO=01"
                                        << ""
                                        << "É necessário informar o Banco! "
                                        << "" << QVariant();
        QTest::newRow("409/03 to another bank")
            << "CODIGO_BANCO_MODALIDADE=409;MODALIDADE_PAGAMENTO=03;CODIGO_BANCO_FORNECEDOR=1"
            << ""
            << "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."
            << "" << QVariant();
        // For bank 399 the modality fixes the direction: 01 stays within the bank, 03 must leave
        // it. The two 03 rows that follow test both sides of that rule.
        QTest::newRow("399/01 to another bank")
            << "CODIGO_BANCO_MODALIDADE=399;MODALIDADE_PAGAMENTO=01;CODIGO_BANCO_FORNECEDOR=1"
            << ""
            << "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"
            << "" << QVariant();
        QTest::newRow("399/03 to the same bank")
            << "CODIGO_BANCO_MODALIDADE=399;MODALIDADE_PAGAMENTO=03;CODIGO_BANCO_FORNECEDOR=399"
            << ""
            << "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"
            << "" << QVariant();
        QTest::newRow("399/03 to another bank")
            << "CODIGO_BANCO_MODALIDADE=399;MODALIDADE_PAGAMENTO=03;CODIGO_BANCO_FORNECEDOR=1"
            << ""
            << ""
            << "" << QVariant();
        // The check passes but has a side effect: a bar code left in the row is set to null under
        // modality 01, while modality 31 keeps it.
        QTest::newRow("33/01 clears the bar code")
            << "CODIGO_BANCO_MODALIDADE=33;MODALIDADE_PAGAMENTO=01;CODIGO_BARRA_BOLETO=123"
            << ""
            << ""
            << "CODIGO_BARRA_BOLETO" << QVariant();
        QTest::newRow("33/31 keeps the bar code")
            << "CODIGO_BANCO_MODALIDADE=33;MODALIDADE_PAGAMENTO=31;CODIGO_BARRA_BOLETO=123"
            << ""
            << ""
            << "CODIGO_BARRA_BOLETO" << QVariant("123");
        const QString cnab = "CODIGO_BANCO_MODALIDADE=237;MODALIDADE_PAGAMENTO=11;CODIGO_BARRA_BOLETO=8;";
        QTest::newRow("237 CNAB 240/11 no due date")
            << cnab + "DATA_PAGAMENTO_BOLETO=2026-12-20"
            << "CNAB 240"
            << "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."
            << "" << QVariant();
        // The dates are missing too, so this row also fixes the order: the bar code is asked for
        // before the due date.
        QTest::newRow("237 CNAB 240/11 no bar code")
            << "CODIGO_BANCO_MODALIDADE=237;MODALIDADE_PAGAMENTO=11"
            << "CNAB 240"
            << "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."
            << "" << QVariant();
        // On success the paying bank's code is copied into CODIGO_BANCO. The comparison goes
        // through text, so it does not matter whether 237 is stored as a number or a string.
        QTest::newRow("237 CNAB 240/11 complete takes the bank")
            << cnab + "DATA_VENCIMENTO_BOLETO=2026-12-20;DATA_PAGAMENTO_BOLETO=2026-12-20"
            << "CNAB 240"
            << ""
            << "CODIGO_BANCO" << QVariant(237);
        // The same fields as the refused row without a bar code; only the layout differs, so the
        // layout alone switches this requirement on for bank 237.
        QTest::newRow("237 other layout/11 not checked")
            << "CODIGO_BANCO_MODALIDADE=237;MODALIDADE_PAGAMENTO=11"
            << "CNAB 400"
            << ""
            << "" << QVariant();
        QTest::newRow("756/11 no payment date")
            << "CODIGO_BANCO_MODALIDADE=756;MODALIDADE_PAGAMENTO=11;CODIGO_BARRA_BOLETO=8;DATA_VENCIMENTO_"
               "BOLETO=2026-12-20"
            << ""
            << "Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."
            << "" << QVariant();
        // The tax parameter is dropped for modality 01 and kept for 16, so a change to the
        // clearing rule has to satisfy both rows.
        QTest::newRow("756/01 clears the tax parameter")
            << "CODIGO_BANCO_MODALIDADE=756;MODALIDADE_PAGAMENTO=01;ID_PARAMETRO_PAGAMENTO_INSS=4"
            << ""
            << ""
            << "ID_PARAMETRO_PAGAMENTO_INSS" << QVariant();
        QTest::newRow("756/16 keeps the tax parameter")
            << "CODIGO_BANCO_MODALIDADE=756;MODALIDADE_PAGAMENTO=16;ID_PARAMETRO_PAGAMENTO_INSS=4"
            << ""
            << ""
            << "ID_PARAMETRO_PAGAMENTO_INSS" << QVariant("4");
        // The base 123456789 has check digits 09, so the ending 00 is refused. This is the
        // document check that ChecaFavorecidoPorBanco leaves out for bank 756.
        QTest::newRow("756 document check")
            << "CODIGO_BANCO_MODALIDADE=756;MODALIDADE_PAGAMENTO=01;RAZAO_SOCIAL_FAVORECIDO=Ana;"
               "TIPO_PESSOA_FAVORECIDO=F;CNPJ_CPF_FAVORECIDO=12345678900"
            << ""
            << "CPF do Favorecido inválido !"
            << "" << QVariant();
    }
    void dadosBancarios() {
        QFETCH(QString, campos);
        QFETCH(QString, leiaute);
        QFETCH(QString, esperado);
        QFETCH(QString, coluna);
        QFETCH(QVariant, valor);
        preenche(campos);
        TLinhaModalidade l = linha();
        QCOMPARE(mensagem(ChecaDadosBancarios(l, leiaute, true)), esperado);
        if (!coluna.isEmpty()) {
            const QVariant v = row.value(coluna);
            // Nullness is compared first because a null variant also turns into an empty string; a
            // text comparison alone could not tell a cleared column from one holding an empty
            // text.
            QCOMPARE(v.isNull(), valor.isNull());
            if (!valor.isNull())
                QCOMPARE(v.toString(), valor.toString());
        }
    }
};

QTEST_GUILESS_MAIN(TstRegrasModalidade)
#include "tst_regras_modalidade.moc"
