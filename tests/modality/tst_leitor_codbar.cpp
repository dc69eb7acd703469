/*
 * Tests the reader from its settings up to a live port. Two table-driven tests feed plain values:
 * parameter rows into AplicaParametroLeitor, and byte chunks into a TComDataPacket whose signal
 * collects the finished texts. The last test opens a TComPort on the slave side of a
 * pseudo-terminal, writes to the master side and watches both the packets and the LED, then checks
 * that a port which does not exist is refused with an exception.
 */
#include "modality/LeitorCodBar.h"

#include <QSignalSpy>
#include <QtTest>

#include <pty.h>
#include <unistd.h>

// The bar-code reader's pieces: the settings of a parameter row, the packets of a stream, and a
// real port (a pseudo-terminal) delivering lines as a reader writes them.
class tst_leitor_codbar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parametros_data() {
        QTest::addColumn<QVariant>("velocidade");
        QTest::addColumn<QVariant>("dados");
        QTest::addColumn<QVariant>("parada");
        QTest::addColumn<QString>("paridade");
        QTest::addColumn<QString>("fluxo");
        QTest::addColumn<int>("velocidadeEsperada");
        QTest::addColumn<int>("dadosEsperados");
        QTest::addColumn<int>("paradaEsperada");
        QTest::addColumn<int>("paridadeEsperada");
        QTest::addColumn<int>("fluxoEsperado");
        // the current settings: 9600, 8 bits, hardware flow control
        QTest::newRow("conhecidos") << QVariant(19200) << QVariant(7) << QVariant(1.5) << "Par"
                                    << "Software" << 19200 << 7 << int(QSerialPort::OneAndHalfStop)
                                    << int(QSerialPort::EvenParity) << int(QSerialPort::SoftwareControl);
        // Speed 57600 and 9 data bits are not accepted, so 9600 and 8 stay; the unknown flow text
        // "Xon" likewise leaves hardware control. Stop bits and parity in the same row are known
        // and still apply, so one bad value does not discard the others.
        QTest::newRow("desconhecidos mantêm")
            << QVariant(57600) << QVariant(9) << QVariant(2) << "Ímpar"
            << "Xon" << 9600 << 8 << int(QSerialPort::TwoStop) << int(QSerialPort::OddParity)
            << int(QSerialPort::HardwareControl);
        // Nulls keep speed, data bits and flow control, but stop bits come out as two and an empty
        // parity text as space parity.
        QTest::newRow("nulos") << QVariant() << QVariant() << QVariant() << ""
                               << "" << 9600 << 8 << int(QSerialPort::TwoStop)
                               << int(QSerialPort::SpaceParity) << int(QSerialPort::HardwareControl);
        QTest::newRow("um bit, marca, nenhum")
            << QVariant(2400) << QVariant(5) << QVariant(1) << "Marca"
            << "Nenhum" << 2400 << 5 << int(QSerialPort::OneStop) << int(QSerialPort::MarkParity)
            << int(QSerialPort::NoFlowControl);
    }
    void parametros() {
        QFETCH(QVariant, velocidade);
        QFETCH(QVariant, dados);
        QFETCH(QVariant, parada);
        QFETCH(QString, paridade);
        QFETCH(QString, fluxo);
        TParametroLeitor p{QStringLiteral("/dev/ttyUSB0"), velocidade, dados, parada, paridade, fluxo};
        // A default-constructed configuration supplies the values that a rejected or null
        // parameter falls back to.
        const TConfiguracaoLeitor c = AplicaParametroLeitor(p, TConfiguracaoLeitor{});
        QCOMPARE(c.porta, QStringLiteral("/dev/ttyUSB0"));
        QTEST(int(c.bitsSegundo), "velocidadeEsperada");
        QTEST(int(c.bitsDados), "dadosEsperados");
        QTEST(int(c.bitsParada), "paradaEsperada");
        QTEST(int(c.paridade), "paridadeEsperada");
        QTEST(int(c.controleFluxo), "fluxoEsperado");
    }

    void pacotes_data() {
        QTest::addColumn<QByteArray>("inicio");
        QTest::addColumn<QList<QByteArray>>("pedacos");
        QTest::addColumn<QStringList>("esperados");
        // The terminator itself is split between two chunks, so the bytes received so far must be
        // kept from one call to the next.
        QTest::newRow("um em pedaços")
            << QByteArray() << QList<QByteArray>{"123", "45\r", "\n"} << QStringList{"12345"};
        // "C" has no terminator yet, so it is held back and not reported.
        QTest::newRow("dois de uma vez")
            << QByteArray() << QList<QByteArray>{"A\r\nB\r\nC"} << QStringList{"A", "B"};
        QTest::newRow("CR sozinho não termina")
            << QByteArray() << QList<QByteArray>{"1\r2\r\n"} << QStringList{"1\r2"};
        QTest::newRow("vazio") << QByteArray() << QList<QByteArray>{"\r\n"} << QStringList{""};
        // With a start string set, what precedes it is dropped. The literal is written in two
        // parts because a hex escape takes in the digits that follow it, so "\x02789" would be
        // read as a single escape.
        QTest::newRow("com início") << QByteArray("\x02")
                                    << QList<QByteArray>{"lixo\x02"
                                                         "789\r\n"}
                                    << QStringList{"789"};
    }
    void pacotes() {
        QFETCH(QByteArray, inicio);
        QFETCH(QList<QByteArray>, pedacos);
        QFETCH(QStringList, esperados);
        TComDataPacket p;
        p.StartString = inicio;
        QStringList recebidos;
        connect(&p, &TComDataPacket::Packet, this, [&](const QString& t) { recebidos << t; });
        for (const QByteArray& b : pedacos)
            p.Recebe(b);
        QCOMPARE(recebidos, esperados);
    }

    // Lines written to the other end of a pseudo-terminal arrive as packets, and the LED follows
    // the port.
    void portaReal() {
        int mestre = -1, escravo = -1;
        char nome[256] = {};
        // The call fills in the slave's device name, which is then opened like a serial device.
        QVERIFY(openpty(&mestre, &escravo, nome, nullptr, nullptr) == 0);
        TComPort porta;
        TComLed led;
        // The LED is attached and spied on before the port opens, so the opening counts as its
        // first change.
        led.SetComPort(&porta);
        QSignalSpy luz(&led, &TComLed::Change);
        TConfiguracaoLeitor c;
        c.porta = QString::fromLocal8Bit(nome);
        c.controleFluxo = QSerialPort::NoFlowControl;
        porta.SetConfiguracao(c);
        porta.Open();
        QVERIFY(porta.Connected());
        QVERIFY(led.Aceso());
        QStringList recebidos;
        connect(porta.DataPacket(), &TComDataPacket::Packet, this, [&](const QString& t) { recebidos << t; });
        const QByteArray linhas = "23793327000019353722010090000000701030044550\r\n8162000000123\r\n";
        QCOMPARE(::write(mestre, linhas.constData(), linhas.size()), linhas.size());
        // Reading needs the event loop, so the test polls until both lines have arrived.
        QTRY_COMPARE(recebidos.size(), 2);
        QCOMPARE(recebidos.at(1), QStringLiteral("8162000000123"));
        porta.Close();
        QVERIFY(!led.Aceso());
        // One change for the opening and one for the closing.
        QCOMPARE(luz.size(), 2);

        TConfiguracaoLeitor inexistente;
        inexistente.porta = QStringLiteral("/dev/leitor-inexistente");
        porta.SetConfiguracao(inexistente);
        bool recusou = false;
        try {
            // A failed open throws and must leave the port unconnected.
            porta.Open();
        } catch (const std::exception&) {
            recusou = true;
        }
        QVERIFY(recusou);
        QVERIFY(!porta.Connected());
        ::close(mestre);
        ::close(escravo);
    }
};

QTEST_MAIN(tst_leitor_codbar)
#include "tst_leitor_codbar.moc"
