// The showing of the payable detail screen: every time it is shown, these steps run in this
// order on the holder's current title.

#include "framework/dbcontrols/EstadoControles.h"
#include "framework/widgets/DialogService.h"
#include "host/Funcoes.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include <QAbstractButton>
#include <QAction>
#include <QTabWidget>

using namespace kerva::payables::detalhe;

void TF_Titulo_Pagar_Detalhe::FormShow() {
    if (F_Titulo_Pagar)
        MainTable = F_Titulo_Pagar->Q_TituloPagar;
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty()) {
        TF_DetailGrid2::FormShow();
        return;
    }
    const QString origem = Origem();

    // 1. the observation page; an advance shows its compensation, any other title its notes
    PageControl2->setCurrentWidget(tsObservacao);
    const int abaNota = PageControl1->indexOf(TabSheet8);
    if (origem != QLatin1String("A")) {
        pnlTotaisAdiantamento->hide();
        gbTipoBaixa->hide();
        gbNotaEntrada->setMaximumHeight(QWIDGETSIZE_MAX);
        PageControl1->setTabText(abaNota, tr("Nota Entrada"));
    } else {
        AbreParaTitulo(Q_Total, "CHAVE");
        pnlTotaisAdiantamento->show();
        gbTipoBaixa->show();
        gbNotaEntrada->setFixedHeight(132);
        PageControl1->setTabText(abaNota, tr("Compensação"));
    }
    AplicaOrigem();

    // 2.
    aprovacao = false;
    sql_baixa = Q_Baixa->SQL.Text();
    const bool metodoC =
        LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C");
    lblEmissao->setText(metodoC ? tr("Movimento") : tr("Emissão"));

    // 3. the first control to take the focus, and the base showing
    FirstTabField = RG_Origem->isEnabled()  ? static_cast<QWidget*>(RG_Origem)
                    : DBEdit13->isEnabled() ? static_cast<QWidget*>(DBEdit13)
                    : DBEdit20->isEnabled() ? static_cast<QWidget*>(DBEdit20)
                                            : static_cast<QWidget*>(DBEdit15);
    TF_DetailGrid2::FormShow();

    // 4.
    plano_contas_unificado = LeConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    PageControl1->setCurrentWidget(TabSheet1);
    const QString formato = Campo("VALOR").DisplayFormat();
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO",
                          "DESCONTO", "DESCONTO_DIARIO"})
        Campo(c).SetDisplayFormat(formato);
    Campo("DATA_CRIACAO").SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));

    // 5.
    AjustaPaineisMoeda();

    // 6. the sub-records of the title
    AbreHistoricoPagamento();
    AbreParaTitulo(Q_Custo_Titulo_Pagar, "SEQUENCIAL_TITULO_PAGAR");
    AbreParaTitulo(Q_Total_Custo, "SEQUENCIAL_TITULO_PAGAR");
    AbreParaTitulo(Q_Titulo_Modalidade, "SEQUENCIAL_TITULO_PAGAR");
    AbreParaTitulo(Q_Total_Modalidade, "SEQUENCIAL_TITULO_PAGAR");
    AbreParaTitulo(Q_HistoricoOcorrencia, "sequencial_titulo_pagar");
    AbreParaTitulo(Q_TituloPagarAnexos, "SEQUENCIAL_TITULO_PAGAR");
    AbreCancelamentoPagFor();
    AbreParaTitulo(Q_NotaEntrada, "SEQUENCIAL_TITULO_PAGAR");
    AbreParaTitulo(Q_TipoBaixa, "CHAVE");
    AbreParaTitulo(Q_TitulosAdiantamento, "sequencial_titulo_pagar");

    // 7.
    if (Editando() && Campo("ORIGEM").AsString().isEmpty())
        Campo("ORIGEM").SetAsString(QStringLiteral("M"));

    // 8.
    if (Campo("PEDIDO_CHEQUE").OldValue().toInt() == 1)
        MessageDlg(QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"),
                   mtInformation, mbOK);

    // 9. editability by state, the integrated titles' origin, the opening
    EditabilidadePorEstado();
    if (!Campo("DATA_INTEGRACAO").IsNull() && Campo("NUMERO_RECNO_DATAFLEX").AsFloat() != 0)
        RG_Origem->setEnabled(true);
    gerou_parcela = 0;
    AtivaDesativaControle();

    // 10. titles integrated from the outside system under "METODO_C"
    if (metodoC) {
        const bool integrado =
            !Campo("NUMERO_RECNO_DATAFLEX").IsNull() && Campo("NUMERO_RECNO_DATAFLEX").AsFloat() != 0;
        if (integrado)
            Habilita({DBEdit13, B_Local, DBEdit2, b_Fornecedor}, true);
        if (Editando()) {
            const bool edicao = Titulo().State() == dsEdit;
            bool local = integrado;
            if (!integrado && edicao)
                local = Campo("DATA_VENCIMENTO_ORIGINAL").AsDate() > DataServidor().date().addDays(1);
            if (edicao && Campo("SITUACAO_APROVACAO").OldValue().toString() == QLatin1String("N"))
                local = true;
            Habilita({DBEdit13, B_Local}, local);
        }
    }

    // 11. a title with payments keeps its currency
    const bool pagamentos = Q_Baixa->Active() && !Q_Baixa->IsEmpty();
    Habilita({DBEdit4, b_indice}, !pagamentos);
    Cor(DBEdit4, !pagamentos);

    // 12.
    AplicaLocalCobrancaUsuario();
    pnlTabela->setVisible(plano_contas_unificado == 1);
    if (DBGrid2->ColumnCount() > 2) {
        DBGrid2->Columns(2).Title = plano_contas_unificado == 1 ? tr("Conta Contábil") : tr("Empenho");
        DBGrid2->Model()->headerDataChanged(Qt::Horizontal, 2, 2);
    }

    // 13. the items a title may not be moved to
    const QList<QAbstractButton*> itens = RG_Origem->Buttons();
    if (origem != QLatin1String("O")) {
        if (QAbstractButton* b = itens.value(IndiceOrigem(QChar('O'))))
            b->setEnabled(false);
    } else {
        RG_Origem->setEnabled(false);
    }
    if (Editando())
        if (QAbstractButton* b = itens.value(IndiceOrigem(QChar('L'))))
            b->setEnabled(false);

    // 14. a payroll title: only the electronic-payment observation
    if (origem == QLatin1String("L")) {
        Habilita(ControlesTitulo(), false);
        edmObservacaoPagEletronico->setEnabled(true);
        EstadoEdicao(edmObservacaoPagEletronico, true);
    }

    // 15.
    AjustaFechamentoCambio();
    if (QAbstractButton* b = itens.value(IndiceOrigem(QChar('A'))))
        b->setEnabled(AdiantamentoFornecedorDetalhe);
    if (origem == QLatin1String("A"))
        Habilita({RG_Origem, DBEdit2, b_Fornecedor, b_parcela}, false);

    // 16. a title of a closed entry note or of an entry taxation is locked
    if (v_nota_entrada_fechado || !Campo("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull()) {
        HabilitaControles(pnlCabecalho, false);
        HabilitaControles(PageControl1, false);
        Habilita({b_modifica, SpeedButton2}, true);
        Habilita({b_adiciona, b_exclui, SpeedButton3, b_parcela}, false);
        Habilita({edmObservacao, edmObservacaoPagEletronico, SpeedButton3}, true);
        HabilitaControles(TabSheet6, true);
        Habilita({TabSheet6, b_add_ocorrencia, b_del_ocorrencia}, true);
        LiberaListas();
    }

    // 17.
    habilita_origem_previsao();
    AbreConversao();
    MostraAba(TabSheet11, Q_TitulosAdiantamento->Active() && !Q_TitulosAdiantamento->IsEmpty());

    // 18. a contract title is never the start of a new one
    if (origem == QLatin1String("T")) {
        B_Novo->hide();
        B_Novo->setEnabled(false);
        Novo1->setVisible(false);
        Novo1->setEnabled(false);
    }

    // 19.
    if (origem == QLatin1String("M"))
        Habilita({DBEdit20, b_Empresa, DBEdit2, b_Fornecedor}, false);

    // 20. the colour says whether a control is enabled
    for (QWidget* w : QList<QWidget*>{DBEdit20, DBEdit15, DBEdit1, DBDateEdit1, DBDateEdit2, DBDateEdit3,
                                      DBEdit7, DBEdit2, DBEdit4})
        Cor(w, w->isEnabled());

    // 21.
    AtualizaDataEmissao();
    AbreParaTitulo(Q_HistoricoCancelamento, "SEQUENCIAL_TITULO_PAGAR");
    // the origin an origin change answered No goes back to, until the group is entered
    oldOrigem = RG_Origem->ItemIndex();
}
