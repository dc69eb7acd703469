/*
 * Checks the text helpers on fixed examples: plain replacement, switching marked blocks of an SQL
 * statement on and off, the station and computer names, and a two-way choice on a QVariant. Rows
 * hold the inputs and, outside the round trip, the expected result; the matching slot calls the
 * helper and compares. The station test changes the process environment and puts it back before
 * comparing, so the tests do not depend on each other.
 */
#include "framework/core/SqlText.h"
#include "framework/core/Workstation.h"

#include <QSysInfo>
#include <QTest>

// QtTest finds the rows of a slot through the slot of the same name ending in _data, so the two
// must be renamed together. The test slot then runs once for each row.
class TestSqlText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void substituiTexto_data();
    void substituiTexto();
    void ativaBlocos_data();
    void ativaBlocos();
    void ativaBlocos_roundTrip_data();
    void ativaBlocos_roundTrip();
    void nomeEstacao_data();
    void nomeEstacao();
    void nomeComputador();
    void seEntao_data();
    void seEntao();
};

void TestSqlText::substituiTexto_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sought");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");

    QTest::newRow("every occurrence") << "a-b-c-"
                                      << "-"
                                      << "+"
                                      << "a+b+c+";
    QTest::newRow("case-sensitive") << "Abc abc ABC"
                                    << "abc"
                                    << "x"
                                    << "Abc x ABC";
    // The search goes on behind the inserted text. Going back over it would find a new "a" in each
    // "aa" and never finish.
    QTest::newRow("inserted text not scanned again") << "aXa"
                                                     << "a"
                                                     << "aa"
                                                     << "aaXaa";
    // The match at index 0 takes two characters and the search goes on at index 2, where a single
    // "a" is left, giving "b" + "a". A search from the right would give "ab".
    QTest::newRow("left to right, no overlap") << "aaa"
                                               << "aa"
                                               << "b"
                                               << "ba";
    // An empty search text counts as no match, not as a match at each position, so no "x" appears
    // between the letters.
    QTest::newRow("empty sought leaves the text") << "abc"
                                                  << ""
                                                  << "x"
                                                  << "abc";
    QTest::newRow("empty replacement removes") << "a::b"
                                               << "::"
                                               << ""
                                               << "ab";
    QTest::newRow("not found") << "abc"
                               << "z"
                               << "y"
                               << "abc";
}

void TestSqlText::substituiTexto() {
    QFETCH(QString, text);
    QFETCH(QString, sought);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    QCOMPARE(SubstituiTexto(text, sought, replacement), expected);
}

void TestSqlText::ativaBlocos_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("activate");
    QTest::addColumn<QString>("expected");

    const QStringList filtro{"FILTRO"};

    // Switching on changes three things in a block: the (R) start marker becomes an (I) marker
    // closed as a comment of its own, the (R) end marker becomes an (F) marker, and ::A becomes
    // :A. The condition between them is then live SQL. Both blocks share a name, so the search
    // must go on after the first.
    QTest::newRow("two blocks of one name switched on") << "SELECT * FROM T WHERE 1 = 1\n"
                                                           "/*FILTRO(R) AND A = ::A FILTRO(R)*/\n"
                                                           "/*FILTRO(R) AND B = ::B FILTRO(R)*/"
                                                        << filtro << true
                                                        << "SELECT * FROM T WHERE 1 = 1\n"
                                                           "/*FILTRO(I)*/ AND A = :A /*FILTRO(F)*/\n"
                                                           "/*FILTRO(I)*/ AND B = :B /*FILTRO(F)*/";
    // Only :A between the markers is doubled. :X before the block and :Y after it stay single, so
    // replacing colons over the whole statement would fail here.
    QTest::newRow("switched off doubles colons inside the block only")
        << "SELECT * FROM T WHERE X = :X\n/*FILTRO(I)*/ AND A = :A /*FILTRO(F)*/ AND Y = :Y" << filtro
        << false << "SELECT * FROM T WHERE X = :X\n/*FILTRO(R) AND A = ::A FILTRO(R)*/ AND Y = :Y";
    QTest::newRow("already on is left alone") << "/*FILTRO(I)*/ AND A = :A /*FILTRO(F)*/" << filtro << true
                                              << "/*FILTRO(I)*/ AND A = :A /*FILTRO(F)*/";
    // Switching off twice must not double again: ::A stays and does not become ::::A.
    QTest::newRow("already off is left alone")
        << "/*FILTRO(R) AND A = ::A FILTRO(R)*/" << filtro << false << "/*FILTRO(R) AND A = ::A FILTRO(R)*/";
    // B lies between two named blocks and keeps its (R) markers and ::Y, which shows that a start
    // is paired with the end of its own name.
    QTest::newRow("only the named blocks")
        << "/*A(R) x = ::X A(R)*/ /*B(R) y = ::Y B(R)*/ /*C(R) z = ::Z C(R)*/" << QStringList{"A", "C"}
        << true << "/*A(I)*/ x = :X /*A(F)*/ /*B(R) y = ::Y B(R)*/ /*C(I)*/ z = :Z /*C(F)*/";
    // The line breaks next to the markers belong to the block's text and come through unchanged;
    // both parameters lose one colon, on whichever line they stand.
    QTest::newRow("multi-line block")
        << "SELECT 1\n/*F(R)\n  AND A = ::A\n  AND B = ::B\nF(R)*/\nORDER BY 1" << QStringList{"F"} << true
        << "SELECT 1\n/*F(I)*/\n  AND A = :A\n  AND B = :B\n/*F(F)*/\nORDER BY 1";
    // Without an end marker there is no block, so neither the start marker nor ::A may change.
    QTest::newRow("start marker without end")
        << "SELECT 1 /*FILTRO(R) AND A = ::A" << filtro << true << "SELECT 1 /*FILTRO(R) AND A = ::A";
    QTest::newRow("end marker without start")
        << "SELECT 1 AND A = ::A FILTRO(R)*/" << filtro << true << "SELECT 1 AND A = ::A FILTRO(R)*/";
    // Both markers are present but in the wrong order, so they enclose nothing. ::A between them
    // and ::B behind them stay doubled.
    QTest::newRow("end before start, on") << "FILTRO(R)*/ SELECT ::A /*FILTRO(R) AND B = ::B" << filtro
                                          << true << "FILTRO(R)*/ SELECT ::A /*FILTRO(R) AND B = ::B";
    QTest::newRow("end before start, off") << "/*FILTRO(F)*/ SELECT :A /*FILTRO(I)*/ AND B = :B" << filtro
                                           << false << "/*FILTRO(F)*/ SELECT :A /*FILTRO(I)*/ AND B = :B";
    // The end has to be looked for behind the start marker. Pairing with the first end in the text
    // would pick the stray one at index 0 and miss the whole block; ::X ahead of the start keeps
    // both colons.
    QTest::newRow("stray end before a whole block")
        << "FILTRO(R)*/ X = ::X /*FILTRO(R) AND A = ::A FILTRO(R)*/" << filtro << true
        << "FILTRO(R)*/ X = ::X /*FILTRO(I)*/ AND A = :A /*FILTRO(F)*/";
    QTest::newRow("empty name list") << "/*F(R) ::A F(R)*/" << QStringList{} << true << "/*F(R) ::A F(R)*/";
}

void TestSqlText::ativaBlocos() {
    QFETCH(QString, sql);
    QFETCH(QStringList, names);
    QFETCH(bool, activate);
    QFETCH(QString, expected);
    QCOMPARE(AtivaBlocosSQLTexto(sql, names, activate), expected);
}

void TestSqlText::ativaBlocos_roundTrip_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("statement with two names, repeated blocks")
        << "SELECT T.CHAVE, T.VALOR\n"
           "  FROM KERVA_FIN.TITULO_PAGAR T\n"
           " WHERE T.CODIGO_EMPRESA = :EMPRESA\n"
           "/*FORN(I)*/   AND T.CODIGO_FORNECEDOR = :FORNECEDOR /*FORN(F)*/\n"
           "/*DATA(I)*/   AND T.DATA_VENCIMENTO BETWEEN :INICIO AND :FIM /*DATA(F)*/\n"
           "/*FORN(I)*/   AND T.VALOR > :VALOR /*FORN(F)*/\n"
           " ORDER BY 1"
        << QStringList{"FORN", "DATA"};
    // The colon of '12:30' is not a parameter. Whatever switching off does to it, switching on
    // must bring the literal back exactly.
    QTest::newRow("literal with a time inside the block")
        << "SELECT 1 /*H(I)*/ WHERE HORA = '12:30' AND X = :X /*H(F)*/" << QStringList{"H"};
}

void TestSqlText::ativaBlocos_roundTrip() {
    QFETCH(QString, sql);
    QFETCH(QStringList, names);
    const QString off = AtivaBlocosSQLTexto(sql, names, false);
    // Without this check a function that returns its input unchanged would pass the final
    // comparison.
    QVERIFY(off != sql);
    QVERIFY(!off.contains("(I)*/"));
    QCOMPARE(AtivaBlocosSQLTexto(off, names, true), sql);
}

void TestSqlText::nomeEstacao_data() {
    QTest::addColumn<QByteArray>("clientName"); // null: variable not set
    QTest::addColumn<QString>("expected");      // empty: the computer name

    QTest::newRow("not set") << QByteArray() << QString();
    QTest::newRow("empty") << QByteArray("") << QString();
    QTest::newRow("blanks") << QByteArray("    ") << QString();
    QTest::newRow("Console") << QByteArray("Console") << QString();
    QTest::newRow("MS Sans Serif") << QByteArray("MS Sans Serif") << QString();
    QTest::newRow("three letters") << QByteArray("abc") << QString();
    // Seven characters long, but three without the blanks: the minimum of four is measured on the
    // trimmed text.
    QTest::newRow("three letters among blanks") << QByteArray("  abc  ") << QString();
    QTest::newRow("question mark") << QByteArray("esta?01") << QString();
    // The bytes C3 BF are the UTF-8 form of ÿ. The literal is split because a hex escape takes in
    // all hex digits that follow, so "01" would otherwise become part of it.
    QTest::newRow("y with diaeresis") << QByteArray("esta\xc3\xbf"
                                                    "01")
                                      << QString();
    QTest::newRow("raw 0xFF byte") << QByteArray("esta\xff"
                                                 "01")
                                   << QString();
    QTest::newRow("four letters") << QByteArray("abcd") << "ABCD";
    QTest::newRow("six lower-case letters") << QByteArray("estac1") << "ESTAC1";
    // The blanks are left out when the length is checked but stay in the result.
    QTest::newRow("kept untrimmed") << QByteArray(" estac1 ") << " ESTAC1 ";
    // Letters outside ASCII are accepted, and upper-casing must work on characters, not bytes: ç
    // and ã become Ç and Ã.
    QTest::newRow("accented") << QByteArray("esta\xc3\xa7\xc3\xa3o") << "ESTAÇÃO";
}

void TestSqlText::nomeEstacao() {
    QFETCH(QByteArray, clientName);
    QFETCH(QString, expected);
    // qgetenv gives an empty array both for an unset and for an empty variable, so wasSet is kept
    // as well to restore the right state.
    const QByteArray saved = qgetenv("ClientName");
    const bool wasSet = qEnvironmentVariableIsSet("ClientName");
    if (clientName.isNull())
        qunsetenv("ClientName");
    else
        qputenv("ClientName", clientName);

    const QString result = NomeEstacao();

    // Restored before the comparison, because a failing QCOMPARE leaves the function at once and
    // the changed value would reach the next row.
    if (wasSet)
        qputenv("ClientName", saved);
    else
        qunsetenv("ClientName");
    // The computer name differs from machine to machine, so rows leave the expected text empty and
    // the fallback is worked out here.
    QCOMPARE(result, expected.isEmpty() ? NomeComputador() : expected);
}

void TestSqlText::nomeComputador() {
    const QString name = NomeComputador();
    QVERIFY(!name.isEmpty());
    QVERIFY(name.size() <= 15);
    QVERIFY(!name.contains('.'));
    QCOMPARE(name, name.toUpper());
    // The name must be the beginning of the host name in upper case: for
    // build-server-number-7.local it may be at most BUILD-SERVER-NU, 15 characters.
    QVERIFY(QSysInfo::machineHostName().toUpper().startsWith(name));
}

void TestSqlText::seEntao_data() {
    QTest::addColumn<QVariant>("cond");
    QTest::addColumn<QVariant>("expected");
    // The two results differ in type as well as value, a string and an integer, so a swapped
    // branch or a conversion to a common type would show.
    QTest::newRow("true") << QVariant(true) << QVariant("a");
    QTest::newRow("false") << QVariant(false) << QVariant(2);
    QTest::newRow("non-zero number") << QVariant(7) << QVariant("a");
    QTest::newRow("zero") << QVariant(0.0) << QVariant(2);
    // An invalid QVariant counts as false and gives the third argument, as zero does.
    QTest::newRow("null") << QVariant() << QVariant(2);
}

void TestSqlText::seEntao() {
    QFETCH(QVariant, cond);
    QFETCH(QVariant, expected);
    QCOMPARE(SeEntao(cond, QVariant("a"), QVariant(2)), expected);
}

QTEST_GUILESS_MAIN(TestSqlText)
#include "tst_sqltext.moc"
