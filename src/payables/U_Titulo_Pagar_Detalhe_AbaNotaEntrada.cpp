// Tab "Nota Entrada" ("Compensação" for an advance) of the payable detail screen: the entry notes
// behind the title with the "&Vencimentos" and " &Anexos" buttons; for an advance also the panel
// of its compensation totals (Q_Total) and the group "Tipo Baixa" with the titles it paid. Laid
// out here; the statements and the rules belong to the entry notes and advances and are added in
// this file.

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

using namespace kerva::payables::detalhe;

void TF_Titulo_Pagar_Detalhe::CriaAbaNotaEntrada() {
    TabSheet8 = Nomeado(new QWidget, "TabSheet8");
    PageControl1->addTab(TabSheet8, tr("Nota Entrada"));

    Q_NotaEntrada = Consulta(this, "Q_NotaEntrada");
    DS_NotaEntrada = Fonte(this, "DS_NotaEntrada", Q_NotaEntrada);
    Q_Total = Consulta(this, "Q_Total");
    DS_Total = Fonte(this, "DS_Total", Q_Total);
    Q_TipoBaixa = Consulta(this, "Q_TipoBaixa");
    DS_TipoBaixa = Fonte(this, "DS_TipoBaixa", Q_TipoBaixa);

    auto* v = LayoutAba(TabSheet8);
    gbNotaEntrada = Nomeado(new QGroupBox(tr("Nota Entrada"), TabSheet8), "gbNotaEntrada");
    {
        auto* l = new QVBoxLayout(gbNotaEntrada);
        auto* botoes = new QHBoxLayout;
        SpeedButton6 = BotaoAba(gbNotaEntrada, "SpeedButton6", tr("&Vencimentos"), QStringLiteral("go-next"));
        B_AnexosNotaEntrada =
            BotaoAba(gbNotaEntrada, "B_AnexosNotaEntrada", tr(" &Anexos"), QStringLiteral("mail-attachment"));
        B_AnexosNotaEntrada->setEnabled(false);
        botoes->addWidget(SpeedButton6);
        botoes->addWidget(B_AnexosNotaEntrada);
        botoes->addStretch(1);
        l->addLayout(botoes);
        grdNotaEntrada = Grade(gbNotaEntrada, "grdNotaEntrada", DS_NotaEntrada);
        const ColunaGrade colunas[] = {{"NOTA_ENTRADA", "Nota Entrada", 85},
                                       {"ESPECIE", "Espécie", 55},
                                       {"SERIE", "Série", 45},
                                       {"DATA_ENTRADA", "Data Entrada", 85},
                                       {"DATA_EMISSAO", "Data Emissão", 85},
                                       {"DESC_CATEGORIA", "Categoria", 160},
                                       {"VALOR_TOTAL", "Valor Total", 100},
                                       {"VALOR_PAGO", "Valor Pago", 100},
                                       {"ADIANTAMENTO", "Valor Adiantamento", 120},
                                       {"ORDEM_COMPRA", "Ordem Compra", 160}};
        Colunas(grdNotaEntrada, colunas);
        l->addWidget(grdNotaEntrada, 1);
    }
    v->addWidget(gbNotaEntrada, 1);

    pnlTotaisAdiantamento = Nomeado(new QFrame(TabSheet8), "pnlTotaisAdiantamento");
    {
        auto* h = new QHBoxLayout(pnlTotaisAdiantamento);
        h->setContentsMargins(0, 0, 0, 0);
        struct Total {
            const char* rotulo;
            const char* campo;
            TDBText** texto;
            const char* nome;
        };
        const Total totais[] = {
            {QT_TR_NOOP("Valor Título"), "VALOR_ADIANTAMENTO", &dbtValorAdiantamento, "dbtValorAdiantamento"},
            {QT_TR_NOOP("Compensado"), "T_COMPENSADO", &dbtCompensado, "dbtCompensado"},
            {QT_TR_NOOP("Ressarcido"), "T_RESARCIDO", &dbtRessarcido, "dbtRessarcido"},
            {QT_TR_NOOP("Saldo"), "SALDO", &dbtSaldo, "dbtSaldo"}};
        for (const Total& t : totais) {
            h->addWidget(new QLabel(tr(t.rotulo), pnlTotaisAdiantamento));
            *t.texto = Texto(pnlTotaisAdiantamento, t.nome, DS_Total, t.campo, 110);
            (*t.texto)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            h->addWidget(*t.texto);
            h->addSpacing(10);
        }
        h->addStretch(1);
    }
    pnlTotaisAdiantamento->hide();
    v->addWidget(pnlTotaisAdiantamento);

    gbTipoBaixa = Nomeado(new QGroupBox(tr("Tipo Baixa"), TabSheet8), "gbTipoBaixa");
    {
        auto* l = new QVBoxLayout(gbTipoBaixa);
        grdTipoBaixa = Grade(gbTipoBaixa, "grdTipoBaixa", DS_TipoBaixa);
        const ColunaGrade colunas[] = {{"SEQUENCIAL_TITULO_PAGAR", "Chave", 70},
                                       {"NUMERO_TITULO", "Número", 110},
                                       {"RAZAO_SOCIAL", "Fornecedor", 280},
                                       {"DATA_BAIXA", "Data Baixa", 85},
                                       {"VALOR_PAGO", "Valor Pago", 100}};
        Colunas(grdTipoBaixa, colunas);
        l->addWidget(grdTipoBaixa);
    }
    gbTipoBaixa->hide();
    v->addWidget(gbTipoBaixa, 1);

    PopupMenuNotaEntrada = Nomeado(new QMenu(this), "PopupMenuNotaEntrada");
    Vencimentos1 = Nomeado(PopupMenuNotaEntrada->addAction(tr("&Vencimentos")), "Vencimentos1");
    Vencimentos1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_V));
    Vencimentos1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grdNotaEntrada->addAction(Vencimentos1);
    grdNotaEntrada->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdNotaEntrada, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        PopupMenuNotaEntrada->popup(grdNotaEntrada->viewport()->mapToGlobal(p));
    });
}
