/*
 * Exercises the rules of an edit that takes Pix keys: the table of key kinds, the handling of each
 * key typed and the check made on leaving. A helper replays keystrokes through the filter, the
 * prefix rule and the size limit, so a typing row needs only a kind, the keys and the text that
 * remains. The leaving rows pass finished text and expect either a message or the text to keep.
 */
#include "util/ChavePix.h"

#include <QtTest>

using namespace kerva;

Q_DECLARE_METATYPE(TTipoChavePix)

class TstChavePix : public QObject {
    Q_OBJECT

    // What a key memo holds after these keys were typed at its end, with the typing filter, the
    // "+55" rule and the memo's maximum length.
    static QString digita(TTipoChavePix tipo, const QString& teclas) {
        // The enumerator serves as the index into the table of kinds, a match that kinds()
        // verifies for the five of them.
        const int maximo = TipoChavePixDoIndice(int(tipo))->tamanhoMaximo;
        QString texto;
        for (const QChar t : teclas) {
            // A refused key is dropped before the prefix rule runs; otherwise a letter typed after
            // one digit would turn "1" into "+551".
            if (!TeclaAceitaChavePix(tipo, t))
                continue;
            // Runs before the key is applied, so the prefix arrives with the second key: "1"
            // becomes "+551" and the new 1 makes it "+5511". It also precedes the size test,
            // because the three added characters count towards the 14.
            texto = TextoAntesDaTeclaPix(tipo, texto);
            if (t == u'\b')
                texto.chop(1);
            else if (texto.size() < maximo)
                texto += t;
        }
        return texto;
    }

private Q_SLOTS:
    // Index, enumerator and code must stay in step: index 0 is "01" and index 4 is "05". A lookup
    // outside the table gives an empty result.
    void kinds() {
        QStringList valores, legendas;
        QList<int> tamanhos;
        for (int i = 0; i < 5; ++i) {
            const auto t = TipoChavePixDoIndice(i);
            QVERIFY(t);
            QCOMPARE(int(t->tipo), i);
            valores << t->valor;
            legendas << t->legenda;
            tamanhos << t->tamanhoMaximo;
            QCOMPARE(TipoChavePixDoValor(t->valor)->tipo, t->tipo);
        }
        QCOMPARE(valores, QStringList({"01", "02", "03", "04", "05"}));
        QCOMPARE(legendas,
                 QStringList({"Telefone", "E-mail", "CPF/CNPJ", "Chave Aleatória", "Dados Bancários"}));
        // A phone needs 14 for "+55" and eleven digits, a CNPJ 14 for its bare digits, and a
        // random key 36 with its hyphens.
        QCOMPARE(tamanhos, QList<int>({14, 77, 14, 36, 36}));
        QVERIFY(!TipoChavePixDoIndice(-1));
        QVERIFY(!TipoChavePixDoIndice(5));
        QVERIFY(!TipoChavePixDoValor("06"));
        QCOMPARE(TiposContaPix().size(), 3);
        QCOMPARE(TiposContaPix().at(2).legenda, QString("Conta Poupança"));
    }

    void typing_data() {
        QTest::addColumn<TTipoChavePix>("tipo");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("texto");
        using T = TTipoChavePix;
        QTest::newRow("phone gets +55 after its first digit") << T::Telefone << "11987654321"
                                                              << "+5511987654321";
        QTest::newRow("phone: one digit only") << T::Telefone << "1"
                                               << "1";
        QTest::newRow("phone: letters and signs dropped") << T::Telefone << "(11) 9-87a"
                                                          << "+5511987";
        // A typed plus is refused, since the prefix rule supplies it, and the single 5 left over
        // is too short to bring the prefix in.
        QTest::newRow("phone: no + typed") << T::Telefone << "+5"
                                           << "5";
        // The prefix and eleven digits fill the 14 places, so the last four zeros are lost.
        QTest::newRow("phone: at most 14") << T::Telefone << "119876543210000"
                                           << "+5511987654321";
        // The text goes "1", "+5512", "+551", "+55", "+553": backspace passes the filter, and a
        // prefix already present is not added again.
        QTest::newRow("phone: backspace") << T::Telefone << "12\b\b3"
                                          << "+553";
        QTest::newRow("CPF/CNPJ: digits only") << T::CpfCnpj << "123.456.789-09"
                                               << "12345678909";
        QTest::newRow("CPF/CNPJ: no +55") << T::CpfCnpj << "12"
                                          << "12";
        QTest::newRow("CPF/CNPJ: at most 14") << T::CpfCnpj << "112223330001810"
                                              << "11222333000181";
        QTest::newRow("e-mail: anything") << T::Email << "Ana+1@x.com"
                                          << "Ana+1@x.com";
        QTest::newRow("random: anything") << T::Aleatoria << "a1-B2"
                                          << "a1-B2";
    }
    void typing() {
        QFETCH(TTipoChavePix, tipo);
        QFETCH(QString, teclas);
        QFETCH(QString, texto);
        QCOMPARE(digita(tipo, teclas), texto);
    }

    // Accepted e-mails and random keys are kept in upper case, while phones and CPF/CNPJ stay as
    // typed.
    void leaving_data() {
        QTest::addColumn<TTipoChavePix>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem"); // empty: accepted
        QTest::addColumn<QString>("guardado");
        using T = TTipoChavePix;
        const QString email = "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.";
        const QString cpf = "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.";
        QTest::newRow("e-mail in upper case") << T::Email << "ana@firma.com.br"
                                              << ""
                                              << "ANA@FIRMA.COM.BR";
        QTest::newRow("e-mail without @") << T::Email << "ana.firma.com.br" << email << "";
        // Blank text is exempt from the e-mail pattern and keeps its two spaces.
        QTest::newRow("e-mail empty") << T::Email << "  "
                                      << ""
                                      << "  ";
        QTest::newRow("CPF") << T::CpfCnpj << "12345678909"
                             << ""
                             << "12345678909";
        QTest::newRow("CNPJ") << T::CpfCnpj << "11222333000181"
                              << ""
                              << "11222333000181";
        QTest::newRow("12 characters") << T::CpfCnpj << "123456789012" << cpf << "";
        QTest::newRow("10 characters") << T::CpfCnpj << "1234567890" << cpf << "";
        // The length is measured without the outer blanks, 11 of the 13 characters, but the text
        // kept still has them.
        QTest::newRow("11 with blanks around") << T::CpfCnpj << " 12345678909 "
                                               << ""
                                               << " 12345678909 ";
        QTest::newRow("CPF/CNPJ empty") << T::CpfCnpj << ""
                                        << ""
                                        << "";
        QTest::newRow("random key in upper case") << T::Aleatoria << "123e4567-e89b-12d3-a456-426614174000"
                                                  << ""
                                                  << "123E4567-E89B-12D3-A456-426614174000";
        QTest::newRow("phone") << T::Telefone << "+5511987654321"
                               << ""
                               << "+5511987654321";
    }
    void leaving() {
        QFETCH(TTipoChavePix, tipo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(QString, guardado);
        const TSaidaChavePix s = VerificaSaidaChavePix(tipo, texto);
        QCOMPARE(s.aceita, mensagem.isEmpty());
        QCOMPARE(s.mensagem, mensagem);
        // In a refused row guardado is a mere filler, so the returned text is not compared.
        if (s.aceita)
            QCOMPARE(s.texto, guardado);
    }
};

// Starts the slots without a GUI application; what is tested here are plain functions on text,
// with no real edit involved.
QTEST_GUILESS_MAIN(TstChavePix)
#include "tst_chave_pix.moc"
