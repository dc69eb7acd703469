#include "framework/forms/C_FiltroGlobal2.h"

#include "framework/core/DisplayFormat.h"
#include "framework/core/Exceptions.h"
#include "framework/data/Query.h"
#include "framework/data/UpdateSQL.h"
#include "framework/dbcontrols/DataSource.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/Guard.h"
#include "framework/widgets/ToolBar.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString MarcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString MarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// Last line holding the text; 0 also counts as absent.
int ultimaLinha(const QStringList& linhas, const QString& marca) {
    for (int i = int(linhas.size()) - 1; i > 0; --i)
        if (linhas[i].contains(marca))
            return i;
    return 0;
}

QString texto(const TQuery& q, const char* campo) {
    TField* f = q.FindField(QString::fromLatin1(campo));
    return f ? f->AsString().trimmed() : QString();
}

bool ehData(TFieldType t) {
    return t == ftDate || t == ftDateTime || t == ftTime;
}

// One value of a criterion as an SQL literal for the field's type; nothing when it does not fit.
std::optional<QString> literal(TFieldType tipo, const QString& valor, bool* erroData) {
    if (tipo == ftString || tipo == ftUnknown)
        return kerva::data::sqlLiteral(valor, ftString);
    if (ehData(tipo)) {
        const auto data = kerva::StrToDateTime(valor);
        if (!data || !data->isValid()) {
            if (erroData)
                *erroData = true;
            return std::nullopt;
        }
        return QStringLiteral("TO_DATE('") + data->date().toString(QStringLiteral("dd/MM/yyyy")) +
               QStringLiteral("', 'DD-MM-YYYY')");
    }
    const auto numero = kerva::StrToFloat(valor.trimmed());
    if (!numero)
        return std::nullopt;
    return kerva::data::sqlLiteral(*numero, ftFloat);
}

} // namespace

struct TF_FiltroGlobal2::Painel {
    QFrame* frame = nullptr;
    QComboBox* conector = nullptr; // DBComboBox3
    QComboBox* campo = nullptr;    // DBComboBox1
    QComboBox* operador = nullptr; // DBComboBox2
    QLineEdit* valor1 = nullptr;   // DBEdit1
    QLineEdit* valor2 = nullptr;   // DBEdit2
    int linha = -1;                // row of Q_Criterio shown (0-based), -1 none
};

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setModal(true);

    Q_Criterio = new TQuery(this);
    Q_Criterio->setObjectName(QStringLiteral("Q_Criterio"));
    Q_Criterio->SQL = SQLCriterio();
    Q_Criterio->SetCachedUpdates(true);
    Upd_Criterio = new TUpdateSQL(this);
    Upd_Criterio->setObjectName(QStringLiteral("Upd_Criterio"));
    PreparaUpdateCriterio(*Upd_Criterio);
    Q_Criterio->SetUpdateObject(Upd_Criterio);
    Q_Criterio->OnNewRecord = [this](TQuery&) { NovoCriterio(); };
    DS_Criterio = new TDataSource(Q_Criterio, this);
    DS_Criterio->setObjectName(QStringLiteral("DS_Criterio"));

    QryTeste = new TQuery(this);
    QryTeste->setObjectName(QStringLiteral("QryTeste"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("ToolBar1"));
    barra->setAutoFillBackground(true);
    barra->setStyleSheet(QStringLiteral("#ToolBar1 { background: white; }"));
    auto* barraLayout = new QHBoxLayout(barra);
    barraLayout->setContentsMargins(2, 2, 2, 2);
    barraLayout->addStretch(1);
    B_OK = CriaBotaoBarra(barra, QStringLiteral("B_OK"), QString(), QString(), QStringLiteral("dialog-ok"));
    B_Cancela = CriaBotaoBarra(barra, QStringLiteral("B_Cancela"), QString(), QString(),
                               QStringLiteral("dialog-cancel"));
    layout->addWidget(barra);

    auto* cabecalho = new QFrame(this);
    cabecalho->setObjectName(QStringLiteral("Panel_Cabecalho"));
    auto* cab = new QGridLayout(cabecalho);
    m_titulo = new QLabel(cabecalho);
    QFont negrito = m_titulo->font();
    negrito.setBold(true);
    m_titulo->setFont(negrito);
    cab->addWidget(m_titulo, 0, 0, 1, 3);
    DBNavigator1 = new QWidget(cabecalho);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto* nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    B_Insere = new QToolButton(DBNavigator1);
    B_Insere->setObjectName(QStringLiteral("B_Insere"));
    B_Insere->setText(QStringLiteral("+"));
    B_Exclui = new QToolButton(DBNavigator1);
    B_Exclui->setObjectName(QStringLiteral("B_Exclui"));
    B_Exclui->setText(QStringLiteral("-"));
    nav->addWidget(B_Insere);
    nav->addWidget(B_Exclui);
    cab->addWidget(DBNavigator1, 0, 3, Qt::AlignRight);
    m_lblCampo = new QLabel(cabecalho);
    m_lblOperador = new QLabel(cabecalho);
    m_lblValor = new QLabel(cabecalho);
    cab->addWidget(m_lblCampo, 1, 0);
    cab->addWidget(m_lblOperador, 1, 1);
    cab->addWidget(m_lblValor, 1, 2);
    layout->addWidget(cabecalho);

    auto* corpo = new QWidget(this);
    auto* corpoLayout = new QHBoxLayout(corpo);
    corpoLayout->setContentsMargins(4, 0, 4, 4);
    DBCtrlGrid1 = new QWidget(corpo);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    corpoLayout->addWidget(DBCtrlGrid1, 1);
    m_rolagem = new QScrollBar(Qt::Vertical, corpo);
    m_rolagem->setObjectName(QStringLiteral("ScrollBar_Criterio"));
    corpoLayout->addWidget(m_rolagem);
    layout->addWidget(corpo, 1);
    montaPaineis();

    connect(B_OK, &QToolButton::clicked, this, [this] { accept(); });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { reject(); });
    connectGuarded(B_Insere, &QToolButton::clicked, this, [this] {
        if (!Q_Criterio->Active())
            Q_Criterio->Open();
        Q_Criterio->Append();
        Q_Criterio->Post();
        m_rolagem->setValue(m_rolagem->maximum());
        atualizaPaineis();
    });
    connectGuarded(B_Exclui, &QToolButton::clicked, this, [this] {
        if (Q_Criterio->Active() && !Q_Criterio->IsEmpty())
            Q_Criterio->Delete();
        atualizaPaineis();
    });
    connect(m_rolagem, &QScrollBar::valueChanged, this, [this] { atualizaPaineis(); });
    for (auto sinal : {&TDataSource::layoutChanged, &TDataSource::dataSetChanged, &TDataSource::stateChanged})
        connect(DS_Criterio, sinal, this, [this] { atualizaPaineis(); });
    connect(DS_Criterio, &TDataSource::recordChanged, this, [this] { atualizaPaineis(); });
    connect(DS_Criterio, &TDataSource::rowInserted, this, [this] { atualizaPaineis(); });
    connect(DS_Criterio, &TDataSource::rowRemoved, this, [this] { atualizaPaineis(); });

    retranslate();
    resize(620, 360);
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() {
    // the queries go with the children and still tell their data source
    disconnect(DS_Criterio, nullptr, this, nullptr);
    m_atualizando = true;
    for (Painel* p : m_paineis)
        delete p;
    m_paineis.clear();
}

QStringList TF_FiltroGlobal2::Operadores() {
    return {QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),      QStringLiteral("DIFERENTE"),
            QStringLiteral("ENTRE"),    QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),
            QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),       QStringLiteral("MAIOR IGUAL"),
            QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
}

QStringList TF_FiltroGlobal2::SQLCriterio() {
    return {QStringLiteral("SELECT CAST(' ' AS VARCHAR(2)) AS conector,"),
            QStringLiteral("       CAST(' ' AS VARCHAR(30)) AS campo,"),
            QStringLiteral("       CAST(' ' AS VARCHAR(15)) AS operador,"),
            QStringLiteral("       CAST(' ' AS VARCHAR(40)) AS valor1,"),
            QStringLiteral("       CAST(' ' AS VARCHAR(40)) AS valor2"),
            QStringLiteral(" WHERE 1 = 0")};
}

void TF_FiltroGlobal2::PreparaUpdateCriterio(TUpdateSQL& upd) {
    upd.ModifySQL = QStringList{QStringLiteral("/* inserido para permitir alterar */")};
    upd.InsertSQL = QStringList{QStringLiteral("/* inserido para permitir inserir */")};
    upd.DeleteSQL = QStringList{QStringLiteral("/* inserido para permitir excluir */")};
}

void TF_FiltroGlobal2::CopiaCriterios(TQuery& de, TQuery& para) {
    para.Close();
    para.Open();
    if (!de.Active())
        return;
    de.First();
    while (!de.Eof()) {
        para.Append();
        for (int i = 0; i < de.FieldCount() && i < para.FieldCount(); ++i)
            para.Fields(i).SetValue(de.Fields(i).Value());
        para.Post();
        de.Next();
    }
    para.First();
}

void TF_FiltroGlobal2::retranslate() {
    setWindowTitle(tr("Filtro"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    m_titulo->setText(tr("Critério de Seleção"));
    m_lblCampo->setText(tr("Campo"));
    m_lblOperador->setText(tr("Operador"));
    m_lblValor->setText(tr("Valor"));
}

void TF_FiltroGlobal2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

bool TF_FiltroGlobal2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        for (Painel* p : m_paineis)
            if (watched->parent() == p->frame) {
                RunGuarded([&] { tornaCorrente(p->linha); });
                break;
            }
    return QDialog::eventFilter(watched, event);
}

void TF_FiltroGlobal2::montaPaineis() {
    auto* grade = new QVBoxLayout(DBCtrlGrid1);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(1);
    for (int i = 0; i < LinhasVisiveis; ++i) {
        auto* p = new Painel;
        p->frame = new QFrame(DBCtrlGrid1);
        p->frame->setObjectName(QStringLiteral("Painel%1").arg(i));
        p->frame->setFrameShape(QFrame::StyledPanel);
        auto* h = new QHBoxLayout(p->frame);
        h->setContentsMargins(2, 1, 2, 1);
        p->conector = new QComboBox(p->frame);
        p->conector->setObjectName(QStringLiteral("DBComboBox3"));
        p->conector->addItems({QStringLiteral("E"), QStringLiteral("OU")});
        p->campo = new QComboBox(p->frame);
        p->campo->setObjectName(QStringLiteral("DBComboBox1"));
        p->operador = new QComboBox(p->frame);
        p->operador->setObjectName(QStringLiteral("DBComboBox2"));
        p->operador->addItems(Operadores());
        p->valor1 = new QLineEdit(p->frame);
        p->valor1->setObjectName(QStringLiteral("DBEdit1"));
        p->valor1->setMaxLength(40);
        p->valor2 = new QLineEdit(p->frame);
        p->valor2->setObjectName(QStringLiteral("DBEdit2"));
        p->valor2->setMaxLength(40);
        h->addWidget(p->conector);
        h->addWidget(p->campo, 2);
        h->addWidget(p->operador, 1);
        h->addWidget(p->valor1, 2);
        h->addWidget(p->valor2, 2);
        grade->addWidget(p->frame);
        m_paineis.push_back(p);

        connectGuarded(p->conector, &QComboBox::activated, this, [this, p] {
            gravaCampo(p->linha, QStringLiteral("CONECTOR"), p->conector->currentText());
        });
        connectGuarded(p->campo, &QComboBox::activated, this,
                       [this, p] { gravaCampo(p->linha, QStringLiteral("CAMPO"), p->campo->currentText()); });
        connectGuarded(p->operador, &QComboBox::activated, this,
                       [this, p] { OperadorAlterado(p->linha, p->operador->currentText()); });
        connectGuarded(p->valor1, &QLineEdit::editingFinished, this,
                       [this, p] { gravaCampo(p->linha, QStringLiteral("VALOR1"), p->valor1->text()); });
        connectGuarded(p->valor2, &QLineEdit::editingFinished, this,
                       [this, p] { gravaCampo(p->linha, QStringLiteral("VALOR2"), p->valor2->text()); });
        for (QWidget* w : {static_cast<QWidget*>(p->conector), static_cast<QWidget*>(p->campo),
                           static_cast<QWidget*>(p->operador), static_cast<QWidget*>(p->valor1),
                           static_cast<QWidget*>(p->valor2)})
            w->installEventFilter(this);
    }
    grade->addStretch(1);
}

void TF_FiltroGlobal2::atualizaPaineis() {
    if (m_atualizando)
        return;
    m_atualizando = true;
    const bool ativa = Q_Criterio->Active();
    const int linhas = ativa ? Q_Criterio->rowCount() : 0;
    m_rolagem->setRange(0, std::max(0, linhas - LinhasVisiveis));
    const int topo = m_rolagem->value();
    for (int i = 0; i < LinhasVisiveis; ++i) {
        Painel* p = m_paineis[size_t(i)];
        const int linha = topo + i;
        p->linha = linha < linhas ? linha : -1;
        p->frame->setVisible(p->linha >= 0);
        if (p->linha < 0)
            continue;
        auto valor = [&](const char* nome) {
            const TField& f = Q_Criterio->FieldByName(QString::fromLatin1(nome));
            return Q_Criterio->cell(p->linha, f.Index()).toString().trimmed();
        };
        if (p->campo->count() != m_campos.size()) {
            p->campo->clear();
            p->campo->addItems(m_campos);
        }
        p->conector->setCurrentIndex(p->conector->findText(valor("CONECTOR")));
        p->campo->setCurrentIndex(p->campo->findText(valor("CAMPO")));
        p->operador->setCurrentIndex(p->operador->findText(valor("OPERADOR")));
        const QString operador = valor("OPERADOR");
        if (!p->valor1->hasFocus())
            p->valor1->setText(valor("VALOR1"));
        if (!p->valor2->hasFocus())
            p->valor2->setText(valor("VALOR2"));
        const bool nulo = operador == QStringLiteral("NULO");
        p->valor1->setReadOnly(nulo);
        p->valor1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
        p->valor2->setReadOnly(operador != QStringLiteral("ENTRE"));
        p->frame->setFrameShadow(linha == Q_Criterio->currentRow() ? QFrame::Sunken : QFrame::Plain);
    }
    m_atualizando = false;
}

void TF_FiltroGlobal2::tornaCorrente(int linha) {
    if (linha < 0 || !Q_Criterio->Active())
        return;
    if (Q_Criterio->currentRow() != linha) {
        Q_Criterio->CheckBrowseMode();
        Q_Criterio->SetRecNo(linha + 1);
    }
}

void TF_FiltroGlobal2::gravaCampo(int linha, const QString& campo, const QString& valor) {
    if (linha < 0 || m_atualizando)
        return;
    tornaCorrente(linha);
    TField& f = Q_Criterio->FieldByName(campo);
    if (f.AsString() == valor)
        return;
    Q_Criterio->Edit();
    f.SetValue(valor);
    Q_Criterio->Post();
}

void TF_FiltroGlobal2::NovoCriterio() {
    Q_Criterio->FieldByName(QStringLiteral("CONECTOR")).SetValue(QStringLiteral("E"));
    Q_Criterio->FieldByName(QStringLiteral("OPERADOR")).SetValue(QStringLiteral("IGUAL"));
    if (Q_Criterio->FieldByName(QStringLiteral("CAMPO")).AsString().trimmed().isEmpty())
        Q_Criterio->FieldByName(QStringLiteral("CAMPO")).SetValue(CampoDefault);
}

void TF_FiltroGlobal2::OperadorAlterado(int linha, const QString& operador) {
    if (linha < 0 || m_atualizando)
        return;
    tornaCorrente(linha);
    Q_Criterio->Edit();
    Q_Criterio->FieldByName(QStringLiteral("OPERADOR")).SetValue(operador);
    if (operador == QStringLiteral("NULO"))
        Q_Criterio->FieldByName(QStringLiteral("VALOR1")).SetValue(QString());
    if (operador != QStringLiteral("ENTRE"))
        Q_Criterio->FieldByName(QStringLiteral("VALOR2")).SetValue(QString());
    Q_Criterio->Post();
}

std::optional<QString> TF_FiltroGlobal2::Condicao(const TQuery& MTable, const QString& campo,
                                                  const QString& operador, const QString& valor1,
                                                  const QString& valor2, bool* erroData) {
    TField* field = MTable.FindField(campo);
    if (!field)
        return std::nullopt;
    // the query's own field, never the typed text, under the name the server gave it (a quoted
    // alias keeps its case)
    QString nome = field->ColumnName();
    nome.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    QString coluna = QLatin1Char('"') + nome + QLatin1Char('"');
    TFieldType tipo = field->DataType();
    // a number or a date searched by text is compared with its Brazilian text ("104,00")
    if ((kerva::data::isNumeric(tipo) || ehData(tipo)) &&
        (operador == QStringLiteral("INICIADO") || operador == QStringLiteral("FINALIZADO") ||
         operador == QStringLiteral("CONTENDO"))) {
        coluna = kerva::data::textoExibidoSQL(coluna, tipo);
        tipo = ftString;
    }

    static const QHash<QString, QString> sqlOperador{{QStringLiteral("ENTRE"), QStringLiteral("BETWEEN")},
                                                     {QStringLiteral("INICIADO"), QStringLiteral("LIKE")},
                                                     {QStringLiteral("FINALIZADO"), QStringLiteral("LIKE")},
                                                     {QStringLiteral("CONTENDO"), QStringLiteral("LIKE")},
                                                     {QStringLiteral("IGUAL"), QStringLiteral("=")},
                                                     {QStringLiteral("MAIOR"), QStringLiteral(">")},
                                                     {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},
                                                     {QStringLiteral("MENOR"), QStringLiteral("<")},
                                                     {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")},
                                                     {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},
                                                     {QStringLiteral("NULO"), QStringLiteral("IS NULL")},
                                                     {QStringLiteral("DENTRO"), QStringLiteral("IN")}};
    const auto op = sqlOperador.constFind(operador);
    if (op == sqlOperador.constEnd())
        return std::nullopt;

    QString valor;
    if (operador != QStringLiteral("NULO")) {
        QString v1 = valor1.trimmed();
        if (operador == QStringLiteral("INICIADO"))
            v1 += QLatin1Char('%');
        else if (operador == QStringLiteral("FINALIZADO"))
            v1.prepend(QLatin1Char('%'));
        else if (operador == QStringLiteral("CONTENDO"))
            v1 = QLatin1Char('%') + v1 + QLatin1Char('%');
        if (operador == QStringLiteral("DENTRO")) {
            QStringList itens;
            for (const QString& item : v1.split(QLatin1Char(','))) {
                const auto lit = literal(tipo, item.trimmed(), erroData);
                if (!lit)
                    return std::nullopt;
                itens << *lit;
            }
            valor = QLatin1Char('(') + itens.join(QLatin1Char(',')) + QLatin1Char(')');
        } else {
            const auto lit = literal(tipo, v1, erroData);
            if (!lit)
                return std::nullopt;
            valor = *lit;
            if (operador == QStringLiteral("ENTRE")) {
                const auto lit2 = literal(tipo, valor2.trimmed(), erroData);
                if (!lit2)
                    return std::nullopt;
                valor += QStringLiteral(" AND ") + *lit2;
            }
        }
    }
    return coluna + QLatin1Char(' ') + *op + QLatin1Char(' ') + valor;
}

void TF_FiltroGlobal2::Filtro(TQuery*& MTable) {
    if (!MTable)
        return;
    m_campos = MTable->FieldNames();
    CampoDefault = m_campos.value(0);
    ParametersValues.clear();
    for (int i = 0; i < MTable->ParamCount(); ++i)
        ParametersValues.push_back(MTable->Params()[i]);
    if (!Q_Criterio->Active())
        Q_Criterio->Open();
    for (Painel* p : m_paineis) {
        p->campo->clear();
        p->campo->addItems(m_campos);
    }
    Q_Criterio->First();
    OK = false;
    atualizaPaineis();
    const int resultado = exec();
    if (resultado == QDialog::Accepted) {
        // a value still being typed is written before the criteria are read
        if (QWidget* w = focusWidget())
            w->clearFocus();
        try {
            AplicaFiltro(*MTable);
        } catch (...) {
            ParametersValues.clear();
            throw;
        }
    }
    ParametersValues.clear();
}

bool TF_FiltroGlobal2::AplicaFiltro(TQuery& MTable) {
    OK = false;
    if (ParametersValues.empty())
        for (int i = 0; i < MTable.ParamCount(); ++i)
            ParametersValues.push_back(MTable.Params()[i]);
    if (!Q_Criterio->Active())
        Q_Criterio->Open();
    Q_Criterio->CheckBrowseMode();

    QStringList trabalho = MTable.SQL.Lines();
    QStringList cauda;
    const int b = ultimaLinha(trabalho, MarcaWhere);
    const int n = ultimaLinha(trabalho, MarcaOrderBy);
    if (n > 0) {
        cauda = trabalho.mid(n);
        trabalho = trabalho.mid(0, n);
    }
    if (b > 0)
        trabalho = trabalho.mid(0, b);

    bool primeira = true;
    bool valido = true;
    Q_Criterio->First();
    while (!Q_Criterio->Eof()) {
        const QString conector = texto(*Q_Criterio, "CONECTOR");
        bool erroData = false;
        const auto condicao = Condicao(MTable, texto(*Q_Criterio, "CAMPO"), texto(*Q_Criterio, "OPERADOR"),
                                       texto(*Q_Criterio, "VALOR1"), texto(*Q_Criterio, "VALOR2"), &erroData);
        if (erroData) {
            MessageDlg(QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"), mtError);
            ParametersValues.clear();
            return false;
        }
        if (!condicao) {
            valido = false;
            break;
        }
        QString ligacao;
        if (primeira) {
            trabalho << MarcaWhere << QStringLiteral("WHERE ");
        } else {
            ligacao = conector == QStringLiteral("OU") ? QStringLiteral("OR") : QStringLiteral("AND");
        }
        trabalho << ligacao + QStringLiteral("  ") + *condicao;
        primeira = false;
        Q_Criterio->Next();
    }

    auto daParametros = [this](TQuery& q) {
        for (int i = 0; i < q.ParamCount() && i < int(ParametersValues.size()); ++i) {
            q.Params()[i].SetDataType(ParametersValues[size_t(i)].DataType());
            q.Params()[i].SetValue(ParametersValues[size_t(i)].Value());
        }
    };

    if (valido) {
        QryTeste->Close();
        QryTeste->SetDatabaseName(MTable.DatabaseName());
        QStringList teste = trabalho;
        teste << (primeira ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0"));
        QryTeste->SQL = teste;
        daParametros(*QryTeste);
        try {
            QryTeste->Open();
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
            valido = false;
        }
        QryTeste->Close();
    }

    if (valido) {
        MTable.Close();
        MTable.SQL = trabalho + cauda;
        daParametros(MTable);
        MTable.Open();
        OK = true;
    } else {
        MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), mtError);
    }
    ParametersValues.clear();
    return OK;
}
