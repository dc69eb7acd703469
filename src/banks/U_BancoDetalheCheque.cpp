/*
 * Shows a drawn cheque whose printed items are flat buttons, and opens for the clicked item a
 * modal dialog that edits its position. The TCF_ constructor builds and names the widgets; the TF_
 * constructor wires the clicks, and FormCreate later binds the two edits to the data source of
 * F_Banco. The dialogs bind to that same source, so what is changed here and there lands in one
 * bank row. On closing, FormCloseQuery flushes the two edits into that row.
 */
#include "banks/U_BancoDetalheCheque.h"

#include "banks/U_Banco.h"
#include "banks/U_BancoDetalheChequeValores.h"
#include "framework/dbcontrols/DBControls.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <memory>

namespace {

// An item of the cheque: its text where it is printed, a frame under the mouse.
QPushButton* item(QWidget* cheque, const char* nome, const QString& texto, const QRect& onde) {
    auto* b = new QPushButton(cheque);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setFlat(true);
    // The transparent border takes up the same 1 px as the hover border, so the text does not jump
    // when the mouse enters.
    b->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; padding: 2px 4px; border: 1px solid transparent; }"
                       "QPushButton:hover { border: 1px solid #7a8fa6; background: #fffbe0; }"));
    // Without focus the item stays out of the Tab chain, and a click does not by itself take the
    // focus from an edit.
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    b->setGeometry(onde);
    return b;
}

// The paper has no layout, so nothing else would size or place the label: adjustSize fits it to
// its text, and the point is its top left corner on the paper.
QLabel* fixo(QWidget* cheque, const char* nome, const QString& texto, const QPoint& onde) {
    auto* l = new QLabel(texto, cheque);
    l->setObjectName(QString::fromLatin1(nome));
    l->adjustSize();
    l->move(onde);
    return l;
}

} // namespace

// ---------------------------------------------------------------- TCF_BancoDetalheCheque

TCF_BancoDetalheCheque::TCF_BancoDetalheCheque(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName("F_BancoDetalheCheque");
    setWindowTitle(tr("Cheque"));

    auto* corpo = new QWidget(this);
    corpo->setObjectName("Panel1");
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(10, 8, 10, 10);

    GroupBox1 = new QGroupBox(corpo);
    GroupBox1->setObjectName("GroupBox1");
    // The size is fixed because everything on the paper sits at absolute coordinates and would not
    // follow a resize. The paper fills it with a margin: 6 + 608 + 6 = 620 across and 10 + 234 + 6
    // = 250 down.
    GroupBox1->setFixedSize(620, 250);
    // the paper of the cheque
    auto* papel = new QFrame(GroupBox1);
    papel->setObjectName("Papel");
    papel->setGeometry(6, 10, 608, 234);
    papel->setFrameShape(QFrame::Box);
    // A child widget does not paint its own background by default; without this the palette colour
    // set below would not show.
    papel->setAutoFillBackground(true);
    QPalette cor = papel->palette();
    cor.setColor(QPalette::Window, QColor(236, 244, 230));
    papel->setPalette(cor);

    // The ampersand makes Alt+R click the item, even though it takes no focus; the two lines of
    // words use H and O in the same way.
    SpeedButton1 = item(papel, "SpeedButton1", tr("&R$ 1.234,78"), {470, 14, 120, 26});
    QFont valor = SpeedButton1->font();
    valor.setBold(true);
    SpeedButton1->setFont(valor);
    Label1 = fixo(papel, "Label1", tr("Pague por este cheque"), {12, 58});
    // The sample words spell out the 1.234,78 above and break after "Setenta e", so that the next
    // button carries on with "Oito Centavos" and fills the line with 60 asterisks.
    SpeedButton2 = item(papel, "SpeedButton2", tr("(&Hum mil, Duzentos e trinta e quatro reais e Setenta e "),
                        {150, 52, 440, 26});
    SpeedButton3 =
        item(papel, "SpeedButton3", tr("&Oito Centavos)") + QString(60, QLatin1Char('*')), {12, 84, 578, 26});
    Label2 = fixo(papel, "Label2", tr("Nominal a"), {12, 124});
    SpeedButton4 = item(papel, "SpeedButton4", tr("Nome da Empresa"), {80, 118, 330, 26});
    SpeedButton5 = item(papel, "SpeedButton5", tr("Cidade, Dia de Mês "), {290, 156, 220, 26});
    // Built without item(), so it keeps the look of an ordinary button. It starts 4 px after the
    // date item, which ends at 290 + 220 = 510.
    Button1 = new QPushButton(tr("Ano"), papel);
    Button1->setObjectName("Button1");
    Button1->setFocusPolicy(Qt::NoFocus);
    Button1->setGeometry(514, 156, 76, 26);
    auto* assinatura = new QFrame(papel);
    assinatura->setObjectName("Bevel1");
    assinatura->setFrameShape(QFrame::HLine);
    assinatura->setGeometry(320, 204, 270, 2);
    Label3 = fixo(papel, "Label3", tr("Assinatura"), {425, 208});
    v->addWidget(GroupBox1, 0, Qt::AlignHCenter);

    auto* medidas = new QHBoxLayout;
    medidas->setSpacing(8);
    Label4 = new QLabel(tr("Quantidade Linhas"), corpo);
    Label4->setObjectName("Label4");
    DBEdit1 = new TDBEdit(corpo);
    DBEdit1->setObjectName("DBEdit1");
    DBEdit1->setFixedWidth(60);
    Label4->setBuddy(DBEdit1);
    Label5 = new QLabel(tr("Largura"), corpo);
    Label5->setObjectName("Label5");
    DBEdit2 = new TDBEdit(corpo);
    DBEdit2->setObjectName("DBEdit2");
    DBEdit2->setFixedWidth(60);
    Label5->setBuddy(DBEdit2);
    medidas->addWidget(Label4);
    medidas->addWidget(DBEdit1);
    medidas->addSpacing(16);
    medidas->addWidget(Label5);
    medidas->addWidget(DBEdit2);
    medidas->addStretch(1);
    v->addLayout(medidas);
    FormLayout->addWidget(corpo, 1);
    setTabOrder(DBEdit1, DBEdit2);
    resize(650, 380);
}

// ---------------------------------------------------------------- TF_BancoDetalheCheque

TF_BancoDetalheCheque::TF_BancoDetalheCheque(QWidget* parent) : TCF_BancoDetalheCheque(parent) {
    // The lambda calls the virtual handler at click time, so a subclass that overrides
    // SpeedButton1Click needs no connection of its own. The same holds for the handlers below.
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { Executa([this] { SpeedButton1Click(); }); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { Executa([this] { SpeedButton2Click(); }); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { Executa([this] { SpeedButton3Click(); }); });
    connect(SpeedButton4, &QPushButton::clicked, this, [this] { Executa([this] { SpeedButton4Click(); }); });
    connect(SpeedButton5, &QPushButton::clicked, this, [this] { Executa([this] { SpeedButton5Click(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { Executa([this] { Button1Click(); }); });
}

// If F_Banco is null, both edits get a null data source, while their column names are set all the
// same.
void TF_BancoDetalheCheque::FormCreate() {
    TCF_BancoDetalheCheque::FormCreate();
    TDataSource* ds = F_Banco ? F_Banco->DS_MainTable : nullptr;
    DBEdit1->SetDataSource(ds);
    DBEdit1->SetDataField("QUANTIDADE_LINHAS");
    DBEdit2->SetDataSource(ds);
    DBEdit2->SetDataField("LARGURA");
}

// This override does not write canClose: it keeps what the base class put there, and the edits are
// flushed even if the base has refused. "Largura" goes first, so if its update throws, "Quantidade
// Linhas" is not tried.
void TF_BancoDetalheCheque::FormCloseQuery(bool& canClose) {
    TCF_BancoDetalheCheque::FormCloseQuery(canClose);
    // A value still being typed into "Largura" or "Quantidade Linhas" is written to the bank row
    // before the screen goes, as leaving the edit would; a value the row refuses keeps it open.
    for (TDBEdit* e : {DBEdit2, DBEdit1})
        e->DataLink().UpdateRecord();
}

// Runs one modal dialog of type D. The unique_ptr deletes it as soon as exec() returns or throws,
// rather than leaving it to pile up under this form, its parent. The result of exec() is dropped,
// so "&Ok" and "&Cancela" look the same from here.
template <class D> void TF_BancoDetalheCheque::abreDialogo() {
    std::unique_ptr<D> dialogo(CriaForm<D>(this));
    dialogo->exec();
}

// The amount uses the base dialog itself, whose default columns are LINHA_VALOR and COLUNA_VALOR;
// the other items use subclasses of it.
void TF_BancoDetalheCheque::SpeedButton1Click() {
    abreDialogo<TF_BancoDetalheChequeValores>();
}

void TF_BancoDetalheCheque::SpeedButton2Click() {
    abreDialogo<TF_BancoDetalheChequeExtenso1>();
}

void TF_BancoDetalheCheque::SpeedButton3Click() {
    abreDialogo<TF_BancoDetalheChequeExtenso2>();
}

void TF_BancoDetalheCheque::SpeedButton4Click() {
    abreDialogo<TF_BancoDetalheChequeNominal>();
}

void TF_BancoDetalheCheque::SpeedButton5Click() {
    abreDialogo<TF_BancoDetalheChequeData>();
}

void TF_BancoDetalheCheque::Button1Click() {
    abreDialogo<TF_BancoDetalheChequeAno>();
}
