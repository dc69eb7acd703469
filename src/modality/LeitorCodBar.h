#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QSerialPort>
#include <QVariant>
#include <QWidget>

class QComboBox;
class QLabel;

// The serial bar-code reader of the payment modality screen: the port, the packets it
// delivers (one per line ended by CR LF), the LEDs that show whether it is connected, and the
// small set-up dialog behind the screen's "Leitor" button.

// Line settings of the reader's port.
struct TConfiguracaoLeitor {
    QString porta = QStringLiteral("COM2");
    qint32 bitsSegundo = 9600;
    QSerialPort::DataBits bitsDados = QSerialPort::Data8;
    QSerialPort::StopBits bitsParada = QSerialPort::OneStop;
    QSerialPort::Parity paridade = QSerialPort::NoParity;
    QSerialPort::FlowControl controleFluxo = QSerialPort::HardwareControl;

    bool operator==(const TConfiguracaoLeitor&) const = default;
};

// The reader's row of the workstation's peripheral parameters, as stored.
struct TParametroLeitor {
    QString porta;
    QVariant bitsSegundos;
    QVariant bitsDados;
    QVariant bitsParada;
    QString paridade;
    QString controleFluxo;
};

// The settings a parameter row gives, starting from the current ones: a speed or data size the
// table does not know, and a flow control other than "Nenhum", "Hardware" or "Software", keep
// the current value; stop bits 1 and 1.5 are one and one and a half, anything else two; parity
// "Nenhum", "Par", "Ímpar", "Marca", anything else space.
TConfiguracaoLeitor AplicaParametroLeitor(const TParametroLeitor& parametro, TConfiguracaoLeitor atual);

// Cuts what a port delivers into packets: the text between the start string (empty: from the
// end of the previous packet) and the stop string, without them.
class TComDataPacket : public QObject {
    Q_OBJECT
public:
    explicit TComDataPacket(QObject* parent = nullptr);

    QByteArray StartString;
    QByteArray StopString = QByteArrayLiteral("\r\n");

    void Recebe(const QByteArray& dados);
    void Limpa() { m_buffer.clear(); }

Q_SIGNALS:
    void Packet(const QString& texto);

private:
    QByteArray m_buffer;
};

// The reader's serial port with its packet splitter.
class TComPort : public QObject {
    Q_OBJECT
public:
    explicit TComPort(QObject* parent = nullptr);
    ~TComPort() override;

    TConfiguracaoLeitor Configuracao() const { return m_configuracao; }
    void SetConfiguracao(const TConfiguracaoLeitor& c) { m_configuracao = c; }

    // Opens the port with the current settings; raises Exception with the system's reason when
    // it cannot.
    void Open();
    void Close();
    bool Connected() const;

    TComDataPacket* DataPacket() const { return m_packet; }

Q_SIGNALS:
    void ConnectionChanged(bool connected);

private:
    QSerialPort m_porta;
    TConfiguracaoLeitor m_configuracao;
    TComDataPacket* m_packet;
};

// A small round lamp that is lit while its port is connected.
class TComLed : public QWidget {
    Q_OBJECT
public:
    explicit TComLed(QWidget* parent = nullptr);

    void SetComPort(TComPort* porta);
    bool Aceso() const { return m_aceso; }
    QSize sizeHint() const override { return {16, 16}; }

Q_SIGNALS:
    void Change(bool aceso);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void define(bool aceso);
    QPointer<TComPort> m_porta;
    QMetaObject::Connection m_ligacao;
    bool m_aceso = false;
};

// The reader's set-up: port (the ports the system lists, or a typed name), speed, data bits,
// stop bits, parity and flow control.
class TF_ConfiguraLeitor : public QDialog {
    Q_OBJECT
public:
    explicit TF_ConfiguraLeitor(const TConfiguracaoLeitor& atual, QWidget* parent = nullptr);

    TConfiguracaoLeitor Configuracao() const;

    QComboBox* cbPorta = nullptr;
    QComboBox* cbBitsSegundo = nullptr;
    QComboBox* cbBitsDados = nullptr;
    QComboBox* cbBitsParada = nullptr;
    QComboBox* cbParidade = nullptr;
    QComboBox* cbControleFluxo = nullptr;
};
