/*
 * Checks the rules for marking and linking DDA items as pure functions, with neither a database
 * nor a window. Qt Test runs a slot once per row of the table built by the function with the same
 * name plus _data; the slot fetches the columns by name, calls the rule and compares. Two slots,
 * for the message texts and for the count of skipped items, have no table and call the functions
 * directly. Absence travels through the tables as 0 or -1, so a slot must translate it before or
 * after the call.
 */
#include "dda/regras/DdaRegras.h"

#include <QtTest>

using namespace kerva::dda;

// Lets the two enums serve as column types of the test tables. The macro specialises a Qt
// template, so it has to stay at global scope, outside the test class.
Q_DECLARE_METATYPE(Veredicto)
Q_DECLARE_METATYPE(OcorrenciaDiferenca::Tipo)

// The rules of marking and linking DDA items, as tables of plain values in cents.
class tst_dda_regras : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // May the item be marked: no title first, then a title already marked through another
    // boleto, then the similar-value permission (values compared at two decimals).
    void podeMarcar_data() {
        // The markers 0 and -1 keep "no title" and "title not found" apart from real amounts: an
        // open value of 0 cents would still be passed on as a value.
        QTest::addColumn<qint64>("titulo"); // 0: none
        QTest::addColumn<qint64>("documento");
        QTest::addColumn<qint64>("aberto"); // -1: title not found
        QTest::addColumn<bool>("outroBoleto");
        QTest::addColumn<bool>("similaridade");
        QTest::addColumn<bool>("permissao");
        QTest::addColumn<Veredicto>("veredicto");
        // The LL suffix is needed: a table cell must have exactly the type of its column, checked
        // at run time, and a plain 12 would be an int instead of a qint64.
        QTest::newRow("equal values")
            << 12LL << 10000LL << 10000LL << false << true << false << Veredicto::Permitido;
        QTest::newRow("no title") << 0LL << 10000LL << 10000LL << false << true << true
                                  << Veredicto::SemTitulo;
        QTest::newRow("no title beats the other boleto")
            << 0LL << 10000LL << 10000LL << true << false << false << Veredicto::SemTitulo;
        QTest::newRow("title marked by another boleto")
            << 12LL << 10000LL << 10000LL << true << false << true << Veredicto::TituloJaMarcado;
        // Two refusals apply here, the other boleto and the 300 cents of difference without
        // permission. The expected verdict fixes which one is reported.
        QTest::newRow("other boleto beats the permission")
            << 12LL << 10000LL << 10300LL << true << true << false << Veredicto::TituloJaMarcado;
        // One cent is enough to count as different, and this row and the next one fix that in both
        // directions: 10001 and 9999 against 10000.
        QTest::newRow("one cent more, no permission")
            << 12LL << 10000LL << 10001LL << false << true << false << Veredicto::SemPermissaoSimilar;
        QTest::newRow("one cent less, no permission")
            << 12LL << 10000LL << 9999LL << false << true << false << Veredicto::SemPermissaoSimilar;
        QTest::newRow("different, with permission")
            << 12LL << 10000LL << 10300LL << false << true << true << Veredicto::Permitido;
        // With similarity off the 300 cents are not held against the item, so the lacking
        // permission does not matter.
        QTest::newRow("different, similar titles off")
            << 12LL << 10000LL << 10300LL << false << false << false << Veredicto::Permitido;
        QTest::newRow("title not found is not a difference")
            << 12LL << 10000LL << -1LL << false << true << false << Veredicto::Permitido;
    }
    void podeMarcar() {
        QFETCH(qint64, titulo);
        QFETCH(qint64, documento);
        QFETCH(qint64, aberto);
        QFETCH(bool, outroBoleto);
        QFETCH(bool, similaridade);
        QFETCH(bool, permissao);
        QFETCH(Veredicto, veredicto);
        ItemParaMarcar item;
        if (titulo)
            item.titulo = titulo;
        // Unset fields are left as ItemParaMarcar creates them, which is how the rule learns that
        // there is no title, no open value or no other boleto.
        item.valorDocumento = documento;
        if (aberto >= 0)
            item.valorAbertoTitulo = aberto;
        if (outroBoleto)
            item.outroBoleto = BoletoMarcado{7, "000123", {}, "FORNECEDOR X", 10000};
        // Both members in the braces are bool, so swapping similaridade and permissao would still
        // compile; the rows where they differ catch it.
        QCOMPARE(PodeMarcar(item, {similaridade, permissao}), veredicto);
        // Ties text to verdict: a refusal must have a message, and a permitted item must have
        // none.
        QCOMPARE(MensagemVeredicto(veredicto, item).isEmpty(), veredicto == Veredicto::Permitido);
    }

    // The refusals name what the user must look at.
    void mensagens() {
        ItemParaMarcar item;
        item.titulo = 12;
        // The blanks around the number are there on purpose: the message must show it trimmed.
        // 123456 cents must come out as 1.234,56.
        item.outroBoleto = BoletoMarcado{7, " 000123 ", "9988", "FORNECEDOR X", 123456};
        QCOMPARE(
            MensagemVeredicto(Veredicto::TituloJaMarcado, item),
            QString("O título (Chave: 12) já está marcado para pagamento pelo boleto Nosso Número 000123 "
                    "(FORNECEDOR X, valor 1.234,56). Desmarque aquele boleto antes de marcar este, "
                    "para que o título não seja pago duas vezes."));
        // Without the first number the description falls back to the payment number, and without
        // that to the item id, 7. Empty supplier and unset value drop out of the brackets.
        QCOMPARE(DescricaoBoleto({7, "", "9988", "", std::nullopt}), QString("Número Pagamento 9988"));
        QCOMPARE(DescricaoBoleto({7, "", "", "", 5}), QString("item 7 (valor 0,05)"));
        // The texts are compared character by character, including the two blanks after
        // "verifique".
        QCOMPARE(MensagemVeredicto(Veredicto::SemPermissaoSimilar, item),
                 QString("Usuário não possui permissão para vincular títulos similares ao Documento DDA. Por "
                         "favor, verifique  a parametrização nos Parametros Pagamento Eletrônico!"));
    }

    void ocorrencia_data() {
        QTest::addColumn<qint64>("aberto"); // -1: title not found
        QTest::addColumn<qint64>("documento");
        QTest::addColumn<OcorrenciaDiferenca::Tipo>("tipo");
        QTest::addColumn<qint64>("complemento");
        QTest::addColumn<QString>("texto");
        // The complement carries no sign: 11000 against 10000 and 11000 against 12000 both give
        // 1000, and the type tells the direction.
        QTest::newRow("open for more: discount")
            << 11000LL << 10000LL << OcorrenciaDiferenca::Desconto << 1000LL << "10.00";
        QTest::newRow("open for less: increase")
            << 11000LL << 12000LL << OcorrenciaDiferenca::Acrescimo << 1000LL << "10.00";
        QTest::newRow("one cent") << 10001LL << 10000LL << OcorrenciaDiferenca::Desconto << 1LL << "0.01";
        // 876544 - 100000 = 776544 cents, written 7765.44: a decimal point and no grouping, unlike
        // the 1.234,56 of the messages.
        QTest::newRow("thousands without separator")
            << 100000LL << 876544LL << OcorrenciaDiferenca::Acrescimo << 776544LL << "7765.44";
        QTest::newRow("equal") << 10000LL << 10000LL << OcorrenciaDiferenca::Nenhuma << 0LL << "0.00";
        QTest::newRow("no title") << -1LL << 10000LL << OcorrenciaDiferenca::Nenhuma << 0LL << "0.00";
    }
    void ocorrencia() {
        QFETCH(qint64, aberto);
        QFETCH(qint64, documento);
        QFETCH(OcorrenciaDiferenca::Tipo, tipo);
        QFETCH(qint64, complemento);
        QFETCH(QString, texto);
        const OcorrenciaDiferenca o =
            OcorrenciaDaDiferenca(aberto < 0 ? std::nullopt : std::optional<Cents>(aberto), documento);
        QCOMPARE(o.tipo, tipo);
        QCOMPARE(o.complemento, complemento);
        QCOMPARE(TextoDecimal(o.complemento), texto);
    }

    void centavos_data() {
        QTest::addColumn<double>("valor");
        QTest::addColumn<qint64>("centavos");
        QTest::newRow("104.00") << 104.0 << 10400LL;
        // In binary floating point 0.29 * 100 is slightly below 29, so cutting off the decimals
        // would give 28; the conversion has to round.
        QTest::newRow("0.29 is not 28") << 0.29 << 29LL;
        QTest::newRow("1234567.89") << 1234567.89 << 123456789LL;
        QTest::newRow("negative") << -12.5 << -1250LL;
    }
    void centavos() {
        QFETCH(double, valor);
        QFETCH(qint64, centavos);
        QCOMPARE(Centavos(valor), centavos);
    }

    void chaveDigitada_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qint64>("chave"); // 0: refused
        QTest::newRow("number") << "9100" << 9100LL;
        QTest::newRow("blanks around") << " 12 " << 12LL;
        QTest::newRow("letters") << "12a" << 0LL;
        QTest::newRow("quote") << "9100'" << 0LL;
        QTest::newRow("decimals") << "12,5" << 0LL;
        QTest::newRow("sign") << "-12" << 0LL;
        QTest::newRow("zero") << "0" << 0LL;
        QTest::newRow("empty") << "" << 0LL;
        // These 19 digits would still fit in a qint64, so the refusal is about the length of the
        // text and not about overflow.
        QTest::newRow("too long") << "1234567890123456789" << 0LL;
    }
    void chaveDigitada() {
        QFETCH(QString, texto);
        QFETCH(qint64, chave);
        // A refused text yields an empty optional, turned into 0 here to fit the qint64 column.
        QCOMPARE(LeChaveDigitada(texto).value_or(0), chave);
    }

    // The value rule of a typed key: at least the document value, or within the margin (both
    // limits included) with similar titles.
    void valorAceito_data() {
        QTest::addColumn<bool>("similar");
        QTest::addColumn<double>("margem");
        QTest::addColumn<qint64>("aberto");
        QTest::addColumn<bool>("aceito");
        // The document value is fixed at 10000 cents in the slot, so a margin of 5 % accepts 9500
        // to 10500, and 2.5 % reaches up to 10250.
        QTest::newRow("similar, 104.00 within 5 %") << true << 5.0 << 10400LL << true;
        QTest::newRow("similar, 105.00 on the upper edge") << true << 5.0 << 10500LL << true;
        QTest::newRow("similar, 95.00 on the lower edge") << true << 5.0 << 9500LL << true;
        QTest::newRow("similar, 105.01 outside") << true << 5.0 << 10501LL << false;
        QTest::newRow("similar, 94.99 outside") << true << 5.0 << 9499LL << false;
        QTest::newRow("similar, 106.00 outside") << true << 5.0 << 10600LL << false;
        QTest::newRow("similar, 2.5 % margin") << true << 2.5 << 10250LL << true;
        QTest::newRow("similar, no margin, equal") << true << 0.0 << 10000LL << true;
        QTest::newRow("similar, no margin, a cent off") << true << 0.0 << 10001LL << false;
        QTest::newRow("exact, 100.00") << false << 5.0 << 10000LL << true;
        // Without similar titles the margin plays no part: 25000 passes although it is far above
        // 10500, while 9999 fails by one cent.
        QTest::newRow("exact, 250.00 above") << false << 5.0 << 25000LL << true;
        QTest::newRow("exact, 99.99 below") << false << 5.0 << 9999LL << false;
    }
    void valorAceito() {
        QFETCH(bool, similar);
        QFETCH(double, margem);
        QFETCH(qint64, aberto);
        QFETCH(bool, aceito);
        QCOMPARE(ValorDoTituloAceito(aberto, 10000, similar, MargemCentesimos(margem)), aceito);
    }

    void itensPulados() {
        ItensPulados p;
        QVERIFY(MensagemItensPulados(p).isEmpty());
        p.conta(Veredicto::SemTitulo);
        QCOMPARE(MensagemItensPulados(p), QString("1 item não foi marcado:\r\n- sem título vinculado: 1"));
        p.conta(Veredicto::SemTitulo);
        p.conta(Veredicto::SemPermissaoSimilar);
        // A permitted item adds nothing to the count: two without title, one without permission
        // and one refused by the server make the 4 of the message.
        p.conta(Veredicto::Permitido);
        p.recusadosServidor = 1;
        p.primeiroErro = "O título 9 já foi enviado";
        QCOMPARE(MensagemItensPulados(p),
                 QString("4 itens não foram marcados:\r\n- sem título vinculado: 2\r\n"
                         "- valor diferente do título, sem permissão para títulos similares: 1\r\n"
                         "- recusados pelo banco de dados: 1\r\n  Erro: O título 9 já foi enviado"));
    }
};

// No application object is created, since nothing here needs an event loop or a widget.
QTEST_APPLESS_MAIN(tst_dda_regras)
#include "tst_dda_regras.moc"
