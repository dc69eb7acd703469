/*
 * Carries a serial bar-code reader from its settings to finished text. AplicaParametroLeitor or
 * the dialog yields a TConfiguracaoLeitor, which TComPort stores and applies to the serial port at
 * the next Open. While the port is open, incoming bytes go to the TComDataPacket that TComPort
 * owns, which holds them until a stop string arrives and then emits Packet. Opening and closing
 * emit ConnectionChanged, which a TComLed follows to repaint itself and emit its own Change.
 */
#include "modality/LeitorCodBar.h"

#include "framework/core/Exceptions.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPainter>
#include <QSerialPortInfo>

// c arrives by value, so it is both the fallback and the result: a rejected speed, data size or
// flow control leaves its field alone. The port name is copied as it is; a blank one makes
// TComPort::Open throw.
TConfiguracaoLeitor AplicaParametroLeitor(const TParametroLeitor& p, TConfiguracaoLeitor c) {
    c.porta = p.porta;

    bool ok = false;
    // An empty or non-numeric value clears ok and keeps the old speed, and so does a number
    // outside the list, such as 57600.
    const int velocidade = p.bitsSegundos.toInt(&ok);
    if (ok && (velocidade == 2400 || velocidade == 4800 || velocidade == 9600 || velocidade == 14400 ||
               velocidade == 19200 || velocidade == 38400))
        c.bitsSegundo = velocidade;

    const int dados = p.bitsDados.toInt(&ok);
    // Qt's DataBits enumerators equal their bit counts, so 7 casts directly to Data7; the range
    // check keeps the cast inside the enumeration.
    if (ok && dados >= 5 && dados <= 8)
        c.bitsDados = QSerialPort::DataBits(dados);

    // A failed conversion clears ok, so both tests fail and the result is TwoStop instead of the
    // current setting.
    const double parada = p.bitsParada.toDouble(&ok);
    c.bitsParada = ok && parada == 1.0   ? QSerialPort::OneStop
                   : ok && parada == 1.5 ? QSerialPort::OneAndHalfStop
                                         : QSerialPort::TwoStop;

    // Only outer blanks are forgiven; the comparison itself is case-sensitive.
    const QString paridade = p.paridade.trimmed();
    c.paridade = paridade == QStringLiteral("Nenhum")  ? QSerialPort::NoParity
                 : paridade == QStringLiteral("Par")   ? QSerialPort::EvenParity
                 : paridade == QStringLiteral("Ímpar") ? QSerialPort::OddParity
                 : paridade == QStringLiteral("Marca") ? QSerialPort::MarkParity
                                                       : QSerialPort::SpaceParity;

    const QString fluxo = p.controleFluxo.trimmed();
    if (fluxo == QStringLiteral("Nenhum"))
        c.controleFluxo = QSerialPort::NoFlowControl;
    else if (fluxo == QStringLiteral("Hardware"))
        c.controleFluxo = QSerialPort::HardwareControl;
    else if (fluxo == QStringLiteral("Software"))
        c.controleFluxo = QSerialPort::SoftwareControl;
    return c;
}

// ---------------------------------------------------------------- TComDataPacket

TComDataPacket::TComDataPacket(QObject* parent) : QObject(parent) {}

// Chunks need not match packets, so bytes pile up in m_buffer and the loop emits as many packets
// as are complete. With the default strings, "123\r\n45" emits "123" and keeps "45"; a later
// "6\r\n" emits "456". StopString must not be empty, because removing it is what makes every round
// shrink the buffer.
void TComDataPacket::Recebe(const QByteArray& dados) {
    m_buffer += dados;
    for (;;) {
        qsizetype inicio = 0;
        if (!StartString.isEmpty()) {
            inicio = m_buffer.indexOf(StartString);
            if (inicio < 0) {
                // nothing before a start string counts; keep a tail that may begin one
                m_buffer = m_buffer.right(StartString.size() - 1);
                return;
            }
            inicio += StartString.size();
        }
        // Searching from inicio skips stop strings that come before the start string. When none is
        // found the buffer stays whole and the next call scans it again.
        const qsizetype fim = m_buffer.indexOf(StopString, inicio);
        if (fim < 0)
            return;
        const QByteArray pacote = m_buffer.mid(inicio, fim - inicio);
        // The packet leaves the buffer before the signal goes out, so a slot that closes the port,
        // and so clears the buffer, does not disturb the loop.
        m_buffer.remove(0, fim + StopString.size());
        // bar codes are plain ASCII; anything else arrives as Latin-1 and fails the checks
        Q_EMIT Packet(QString::fromLatin1(pacote));
    }
}

// ---------------------------------------------------------------- TComPort

TComPort::TComPort(QObject* parent) : QObject(parent), m_packet(new TComDataPacket(this)) {
    connect(&m_porta, &QSerialPort::readyRead, this, [this] { m_packet->Recebe(m_porta.readAll()); });
    connect(&m_porta, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // a reader unplugged while open
        if (e == QSerialPort::ResourceError && m_porta.isOpen())
            Close();
    });
}

// Closes the port directly instead of through Close(), so no ConnectionChanged is emitted from an
// object being destroyed.
TComPort::~TComPort() {
    if (m_porta.isOpen())
        m_porta.close();
}

// Reopening closes first, so listeners see false and then true. The buffer is cleared so that half
// a code from an earlier session cannot join the first new one.
void TComPort::Open() {
    if (m_porta.isOpen())
        Close();
    m_packet->Limpa();
    m_porta.setPortName(m_configuracao.porta);
    m_porta.setBaudRate(m_configuracao.bitsSegundo);
    m_porta.setDataBits(m_configuracao.bitsDados);
    m_porta.setStopBits(m_configuracao.bitsParada);
    m_porta.setParity(m_configuracao.paridade);
    m_porta.setFlowControl(m_configuracao.controleFluxo);
    // The blank-name test comes first and short-circuits, so open() is not tried without a name.
    // On failure the exception leaves before ConnectionChanged is emitted.
    if (m_configuracao.porta.trimmed().isEmpty() || !m_porta.open(QIODevice::ReadOnly))
        throw Exception(m_porta.errorString());
    Q_EMIT ConnectionChanged(true);
}

// Closing a closed port does nothing, so false is emitted once per connection even if the error
// handler and a caller both close it.
void TComPort::Close() {
    if (!m_porta.isOpen())
        return;
    m_porta.close();
    m_packet->Limpa();
    Q_EMIT ConnectionChanged(false);
}

bool TComPort::Connected() const {
    return m_porta.isOpen();
}

// ---------------------------------------------------------------- TComLed

TComLed::TComLed(QWidget* parent) : QWidget(parent) {
    setFixedSize(16, 16);
}

// Drops the connection to the previous port before following the new one, then takes over the
// current state, since an already open port will not announce itself again. A null port turns the
// lamp off.
void TComLed::SetComPort(TComPort* porta) {
    disconnect(m_ligacao);
    m_porta = porta;
    if (porta)
        m_ligacao = connect(porta, &TComPort::ConnectionChanged, this, &TComLed::define);
    define(porta && porta->Connected());
}

// Repaints on each call but emits Change only on a real transition; m_aceso is stored first so
// that listeners asking Aceso() get the new state.
void TComLed::define(bool aceso) {
    const bool mudou = aceso != m_aceso;
    m_aceso = aceso;
    update();
    if (mudou)
        Q_EMIT Change(aceso);
}

void TComLed::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(m_aceso ? QColor(0x20, 0xc0, 0x20) : QColor(0x30, 0x50, 0x30));
    p.drawEllipse(rect().adjusted(2, 2, -2, -2));
}

// ---------------------------------------------------------------- TF_ConfiguraLeitor

namespace {
// Selects by the stored integer, not by the caption, so translated texts do not matter. A value
// with no entry leaves the combo on its first item.
template <class T> void escolhe(QComboBox* c, T valor) {
    const int i = c->findData(QVariant::fromValue(int(valor)));
    if (i >= 0)
        c->setCurrentIndex(i);
}
// Counterpart of escolhe: casts the integer held by the current item back to its enumeration, so
// items must be added with int data.
template <class T> T lido(const QComboBox* c) {
    return T(c->currentData().toInt());
}
} // namespace

TF_ConfiguraLeitor::TF_ConfiguraLeitor(const TConfiguracaoLeitor& atual, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_ConfiguraLeitor"));
    setWindowTitle(tr("Leitor de Código de Barras"));
    auto* form = new QFormLayout(this);

    cbPorta = new QComboBox(this);
    cbPorta->setObjectName(QStringLiteral("cbPorta"));
    cbPorta->setEditable(true);
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        cbPorta->addItem(info.systemLocation());
    // Set after the list is filled, because adding the first item to an editable combo also
    // replaces its text. A port that is not plugged in now therefore still shows.
    cbPorta->setEditText(atual.porta);
    form->addRow(tr("Porta"), cbPorta);

    cbBitsSegundo = new QComboBox(this);
    cbBitsSegundo->setObjectName(QStringLiteral("cbBitsSegundo"));
    for (int v : {2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200})
        cbBitsSegundo->addItem(QString::number(v), v);
    escolhe(cbBitsSegundo, atual.bitsSegundo);
    form->addRow(tr("Bits por segundo"), cbBitsSegundo);

    cbBitsDados = new QComboBox(this);
    cbBitsDados->setObjectName(QStringLiteral("cbBitsDados"));
    for (int v : {5, 6, 7, 8})
        cbBitsDados->addItem(QString::number(v), v);
    escolhe(cbBitsDados, atual.bitsDados);
    form->addRow(tr("Bits de dados"), cbBitsDados);

    cbBitsParada = new QComboBox(this);
    cbBitsParada->setObjectName(QStringLiteral("cbBitsParada"));
    cbBitsParada->addItem(QStringLiteral("1"), int(QSerialPort::OneStop));
    cbBitsParada->addItem(QStringLiteral("1,5"), int(QSerialPort::OneAndHalfStop));
    cbBitsParada->addItem(QStringLiteral("2"), int(QSerialPort::TwoStop));
    escolhe(cbBitsParada, atual.bitsParada);
    form->addRow(tr("Bits de parada"), cbBitsParada);

    cbParidade = new QComboBox(this);
    cbParidade->setObjectName(QStringLiteral("cbParidade"));
    cbParidade->addItem(tr("Nenhum"), int(QSerialPort::NoParity));
    cbParidade->addItem(tr("Par"), int(QSerialPort::EvenParity));
    cbParidade->addItem(tr("Ímpar"), int(QSerialPort::OddParity));
    cbParidade->addItem(tr("Marca"), int(QSerialPort::MarkParity));
    cbParidade->addItem(tr("Espaço"), int(QSerialPort::SpaceParity));
    escolhe(cbParidade, atual.paridade);
    form->addRow(tr("Paridade"), cbParidade);

    cbControleFluxo = new QComboBox(this);
    cbControleFluxo->setObjectName(QStringLiteral("cbControleFluxo"));
    cbControleFluxo->addItem(tr("Nenhum"), int(QSerialPort::NoFlowControl));
    cbControleFluxo->addItem(tr("Hardware"), int(QSerialPort::HardwareControl));
    cbControleFluxo->addItem(tr("Software"), int(QSerialPort::SoftwareControl));
    escolhe(cbControleFluxo, atual.controleFluxo);
    form->addRow(tr("Controle de fluxo"), cbControleFluxo);

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->setObjectName(QStringLiteral("Botoes"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(botoes);
}

// Reads the widgets as they stand, whether or not the dialog was accepted; the caller checks the
// result of exec. The port comes from the text, since it may be typed and its items carry no data.
TConfiguracaoLeitor TF_ConfiguraLeitor::Configuracao() const {
    TConfiguracaoLeitor c;
    c.porta = cbPorta->currentText().trimmed();
    c.bitsSegundo = cbBitsSegundo->currentData().toInt();
    c.bitsDados = lido<QSerialPort::DataBits>(cbBitsDados);
    c.bitsParada = lido<QSerialPort::StopBits>(cbBitsParada);
    c.paridade = lido<QSerialPort::Parity>(cbParidade);
    c.controleFluxo = lido<QSerialPort::FlowControl>(cbControleFluxo);
    return c;
}
