#pragma once

#include "framework/forms/C_DetailGrid2.h"

#include <QDate>
#include <QPointer>
#include <QVariant>
#include <functional>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
class Report;
class TDataSource;
class TF_Titulo_Pagar_Detalhe_Modalidade;
class TF_Titulo_Pagar_Detalhe_Custo;
class TF_GerarParcelasContasPagar;
// ---- occurrences, attachments, entry notes ----
class TColumn;
class TF_Titulo_Pagar_Detalhe_Anexos;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;
// ---- end of occurrences, attachments, entry notes ----
class TDBCodeEdit;
class TDBComboBox;
class TDBDateEdit;
class TDBEdit;
class TDBGrid;
class TDBMemo;
class TDBNumEdit;
class TDBRadioGroup;
class TDBText;
class TField;
class TQuery;
class TUpdateSQL;

// The payable detail screen ("Título Pagar Detalhe"): one payable title of the holder's query
// Q_TituloPagar (its MainTable, through the holder's DS_TituloPagar) with its header, its tabs
// and the read-only views of its payments, cancelled electronic payments and settlements and
// conversions, and the rules that say which controls may be edited when.
//
// The class is one, its implementation is split by concern:
//   U_Titulo_Pagar_Detalhe.cpp                      frame, creation, view-only mode, closing
//   U_Titulo_Pagar_Detalhe_Cabecalho.cpp            header panel and the origin radio group
//   U_Titulo_Pagar_Detalhe_Exibicao.cpp             the showing steps, in their order
//   U_Titulo_Pagar_Detalhe_Edicao.cpp               editability by state, approval, origin and
//                                                   configuration
//   U_Titulo_Pagar_Detalhe_Regras.cpp               lookups, field exit rules, net value, origin
//                                                   group rules
//   U_Titulo_Pagar_Detalhe_Gravacao.cpp             checks before writing, after post and edit,
//                                                   saving, closing, installments
//   U_Titulo_Pagar_Detalhe_AbaDocumento.cpp         tabs "Documento" and "Favorecido"
//   U_Titulo_Pagar_Detalhe_AbaHistoricoPagamento.cpp payment history, its panels and its report
//   U_Titulo_Pagar_Detalhe_AbaConversao.cpp         conversion tab
//   U_Titulo_Pagar_Detalhe_AbaCancelamentos.cpp     cancelled electronic payments and settlements
//   U_Titulo_Pagar_Detalhe_AbaDistribuicao.cpp      distribution tab (layout)
//   U_Titulo_Pagar_Detalhe_AbaModalidade.cpp        payment-instruction tab: rows, checks, buttons
//   U_Titulo_Pagar_Detalhe_AbaOcorrencias.cpp       occurrences tab: rows, delete rules, re-read
//                                                   of the title (RecarregaTitulo)
//   U_Titulo_Pagar_Detalhe_AbaAnexos.cpp            attachments tab: rows, buttons, opening a file
//   U_Titulo_Pagar_Detalhe_AbaNotaEntrada.cpp       entry notes / compensation tab and its screens
//   U_Titulo_Pagar_Detalhe_AbaAdiantamentos.cpp     advances tab
// A tab that is only laid out has its queries, data sources, grids and buttons created and
// named; its statements and handlers belong to its file. At every showing the tab queries that
// have a statement are reopened with the title's key in the parameter named here, one without a
// statement stays closed and its tab shows its frame: Q_Custo_Titulo_Pagar, Q_Total_Custo,
// Q_Titulo_Modalidade, Q_Total_Modalidade, Q_TituloPagarAnexos, Q_NotaEntrada
// (SEQUENCIAL_TITULO_PAGAR), Q_HistoricoOcorrencia, Q_TitulosAdiantamento
// (sequencial_titulo_pagar), Q_TipoBaixa and, for an advance, Q_Total (CHAVE).
//
// Every component's objectName is its member name.
class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe(QWidget* parent = nullptr);
    ~TF_Titulo_Pagar_Detalhe() override;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    // The DDA screen's view-only opening: editing controls locked, AtivaOuDesativa 0,
    // altera_distribuicao 0, aprovacao 1, the exit button enabled, "&Novo" and "&Grava" menu items
    // hidden, the child-row items disabled, the discount read-only, "Modalidade Pagamento"
    // disabled, the observation memos enabled (to scroll) but read-only. The read-only lists stay
    // scrollable, and nothing typed or changed by a showing step can be saved from here.
    void ModoVisualizacao();

    // Editability (U_Titulo_Pagar_Detalhe_Edicao.cpp).
    void EditabilidadePorEstado();
    void AtivaDesativaControle();
    void habilita_origem_previsao();
    // Disables the "Avulso" item of the origin group: the stand-alone expense ("Outras
    // Despesas", code D).
    void desabilita_origem_avulso();
    void AplicaLocalCobrancaUsuario();
    void AtualizaDataEmissao();
    void AjustaFechamentoCambio();
    // Company edit and button as configuration utiliza_replicacao_dados says: editable unless it
    // is 1.
    void EmpresaPorReplicacao();

    // Payment history (U_Titulo_Pagar_Detalhe_AbaHistoricoPagamento.cpp).
    void AbreHistoricoPagamento();
    void AjustaPaineisMoeda();
    void PageControl1Change();
    void b_imprimirClick();
    // Builds the payment history report (company logo, the grid's columns, liquidated and open
    // totals); the caller owns it.
    Report* CriaRelatorioHistorico();
    // Shows a prepared report; the default previews it modally. Tests replace it.
    static std::function<void(Report&)> MostraRelatorio;

    // Conversion and cancellation views: the conversion tab shows only when the conversion
    // created titles, the cancelled electronic payments only when there are any.
    void AbreConversao();
    void AbreCancelamentoPagFor();

    // Methods other screens call (the cost distribution's, U_Titulo_Pagar_Detalhe_AbaDistribuicao.cpp).
    virtual void GeraCustoTituloPagar();
    virtual bool Verifica_Rateio();
    // Net value: VALOR_ATUALIZADO from the server for today, VALOR_LIQUIDO from ValorLiquidoHoje
    // (while the title is being edited).
    virtual void Calcula_Valor_Liquido();

    // The origin item index of a code in this installation's group (-1 when absent).
    int IndiceOrigem(QChar codigo) const;
    bool UsaAcademico() const { return m_academico; }

    // Screen state.
    int AtivaOuDesativa = 1;
    bool aprovacao = false;
    bool altera_distribuicao = false;
    bool AdiantamentoFornecedorDetalhe = false;
    bool v_nota_entrada_fechado = false;
    bool nao_gravou = false;
    int gerou_parcela = 0;
    int oldOrigem = -1;
    QString sql_baixa;
    int plano_contas_unificado = 0;

    // Tool bar.
    QFrame* Template_Separator3 = nullptr;
    QToolButton* b_parcela = nullptr;

    // The code edits of the title, each with its lookup button (and description); the pieces are
    // also the members named below (DBEdit13 and B_Local are cdLocal's, and so on). Their lookups
    // and exit checks are set with the editing rules.
    TDBCodeEdit* cdLocal = nullptr;
    TDBCodeEdit* cdEmpresa = nullptr;
    TDBCodeEdit* cdEspecie = nullptr;
    TDBCodeEdit* cdFornecedor = nullptr;
    TDBCodeEdit* cdContrato = nullptr;
    TDBCodeEdit* cdMatricula = nullptr;
    TDBCodeEdit* cdIndice = nullptr;
    TDBCodeEdit* cdBanco = nullptr;
    TDBCodeEdit* cdFavorecido = nullptr;

    // Header.
    QFrame* pnlCabecalho = nullptr;
    QLabel* lblChave = nullptr;
    TDBText* DBText1 = nullptr;
    QLabel* lblSituacao = nullptr;
    TDBText* dbtSituacao = nullptr;
    QLabel* lblLocal = nullptr;
    TDBEdit* DBEdit13 = nullptr;
    QToolButton* B_Local = nullptr;
    TDBText* dbtLocal = nullptr;
    QLabel* lblEmpresa = nullptr;
    TDBEdit* DBEdit20 = nullptr;
    QToolButton* b_Empresa = nullptr;
    TDBText* dbtEmpresa = nullptr;
    QLabel* lblEspecie = nullptr;
    TDBEdit* DBEdit15 = nullptr;
    QToolButton* B_Especie = nullptr;
    TDBText* dbtEspecie = nullptr;
    QLabel* lblNumero = nullptr;
    TDBEdit* DBEdit1 = nullptr;
    QLabel* lblFornecedor = nullptr;
    TDBEdit* DBEdit2 = nullptr;
    QToolButton* b_Fornecedor = nullptr;
    TDBText* dbtFornecedor = nullptr;
    TDBText* dbtCnpjFornecedor = nullptr;
    TDBRadioGroup* RG_Origem = nullptr;
    QLabel* lblContrato = nullptr;
    TDBEdit* DBEdit18 = nullptr;
    QToolButton* B_Contrato = nullptr;
    QLabel* lblMatricula = nullptr;
    TDBEdit* dbdtDocumento = nullptr;
    QToolButton* b_Matricula = nullptr;

    QTabWidget* PageControl1 = nullptr;

    // Tab "Documento".
    QWidget* TabSheet1 = nullptr;
    QLabel* lblEmissao = nullptr;
    TDBDateEdit* DBDateEdit1 = nullptr;
    QLabel* lblVencimentoOriginal = nullptr;
    TDBDateEdit* DBDateEdit2 = nullptr;
    QLabel* lblVencimento = nullptr;
    TDBDateEdit* DBDateEdit3 = nullptr;
    QLabel* lblValor = nullptr;
    TDBEdit* DBEdit7 = nullptr;
    QLabel* lblMoeda = nullptr;
    TDBEdit* DBEdit4 = nullptr;
    QToolButton* b_indice = nullptr;
    TDBText* dbtIndice = nullptr;
    QLabel* lblCotacaoDia = nullptr;
    TDBText* dbtCotacaoDia = nullptr;
    QLabel* lblNumeroBanco = nullptr;
    TDBEdit* DBEdit11 = nullptr;
    QLabel* lblDesconto = nullptr;
    TDBNumEdit* AdrockDBCalcEdit4 = nullptr;
    TDBComboBox* DBComboBox1 = nullptr;
    QLabel* lblDataDesconto = nullptr;
    TDBDateEdit* DBDateEdit4 = nullptr;
    QLabel* lblDescontoDiario = nullptr;
    TDBEdit* DBEdit16 = nullptr;
    QLabel* lblMulta = nullptr;
    TDBEdit* DBEdit8 = nullptr;
    TDBEdit* dbMultaPerc = nullptr;
    QLabel* lblMora = nullptr;
    TDBEdit* DBEdit9 = nullptr;
    TDBEdit* dbMoraPerc = nullptr;
    QLabel* lblValorJuros = nullptr;
    TDBEdit* DBEdit12 = nullptr;
    QLabel* lblDespesas = nullptr;
    TDBEdit* DBEdit14 = nullptr;
    QLabel* lblTaxaBoleto = nullptr;
    TDBEdit* dbEdtTaxaBoleto = nullptr;
    QLabel* lblAbatimento = nullptr;
    TDBText* dbtAbatimento = nullptr;
    QLabel* lblValorLiquido = nullptr;
    TDBText* dbtValorLiquido = nullptr;
    QLabel* lblBanco = nullptr;
    TDBEdit* DBEdit10 = nullptr;
    QToolButton* b_Banco = nullptr;
    TDBText* dbtBanco = nullptr;
    QGroupBox* pnlFechamentoCambio = nullptr;
    TDBDateEdit* DBDateEdit5 = nullptr;
    TDBEdit* DBEdit3 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QWidget* tsObservacao = nullptr;
    QWidget* tsObservacaoPagEletronico = nullptr;
    TDBMemo* edmObservacao = nullptr;
    TDBMemo* edmObservacaoPagEletronico = nullptr;
    QGroupBox* gbUsuarios = nullptr;

    // Tab "Favorecido".
    QWidget* TabSheet2 = nullptr;
    TDBEdit* edtFavorecido = nullptr;
    QToolButton* btnFavorecido = nullptr;
    TDBText* dbtRazaoFavorecido = nullptr;
    QLabel* lblCnpjFavorecido = nullptr;
    TDBText* dbtCnpjFavorecido = nullptr;
    TDBText* dbtBancoFavorecido = nullptr;
    TDBText* dbtAgenciaFavorecido = nullptr;
    TDBText* dbtContaFavorecido = nullptr;

    // Tab "Distribuição Financeira" (rows and rules: the cost allocation).
    QWidget* TabSheet3 = nullptr;
    TQuery* Q_Custo_Titulo_Pagar = nullptr;
    TUpdateSQL* Upd_Custo_Titulo_Pagar = nullptr;
    TDataSource* DS_Custo_Titulo_Pagar = nullptr;
    TQuery* Q_Total_Custo = nullptr;
    TDataSource* DS_Total_Custo = nullptr;
    TDBGrid* DBGrid2 = nullptr;
    QToolButton* b_adiciona = nullptr;
    QToolButton* b_modifica = nullptr;
    QToolButton* b_exclui = nullptr;
    QLabel* lblValorTituloCusto = nullptr;
    TDBText* dbtValorTituloCusto = nullptr;
    QLabel* lblDistribuido = nullptr;
    TDBText* dbtDistribuido = nullptr;
    QLabel* lblADistribuir = nullptr;
    QLabel* L_ADistribuir = nullptr;
    QFrame* pnlTabela = nullptr;
    TDBEdit* Edit2 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QLabel* Label44 = nullptr;
    QToolButton* SpeedButton5 = nullptr;

    // Tab "Modalidade Pagamento" (rows and rules: the payment instructions).
    QWidget* TabSheet4 = nullptr;
    TQuery* Q_Titulo_Modalidade = nullptr;
    TUpdateSQL* Upd_Titulo_Modalidade = nullptr;
    TDataSource* DS_Titulo_Modalidade = nullptr;
    TQuery* Q_Total_Modalidade = nullptr;
    TDataSource* DS_Total_Modalidade = nullptr;
    QLabel* lblValorCarteira = nullptr;
    TDBText* dbtValorCarteira = nullptr;
    TDBGrid* grdModalidade = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QMenu* PopupMenuModalidade = nullptr;
    QAction* Adiciona2 = nullptr;
    QAction* Modifica2 = nullptr;
    QAction* Exclui2 = nullptr;

    // ---- Payment instructions (U_Titulo_Pagar_Detalhe_AbaModalidade.cpp) ----
    // After every opening of the rows: the free value, "Ad&iciona", VALOR_CARTEIRA (saved when
    // the title is being edited and changed; a view-only opening only shows it) and the favoured
    // party's edit.
    void Q_Titulo_ModalidadeAfterOpen(TQuery& query);
    // The defaults of a new row.
    void Q_Titulo_ModalidadeAfterInsert(TQuery& query);
    // The checks before a row is written, in their order; a failure shows its message and
    // cancels the post.
    void Q_Titulo_ModalidadeBeforePost(TQuery& query);
    // The favoured party's CPF or CNPJ of the current row (configuration validar_cnpj_cpf).
    void ValidaDocumentoFavorecido();
    // What was paid of the title outside the instruction rows: the payment history's gross
    // values without the payments of a row (a reversal counting negative).
    double SomaPagamentosSemInstrucao();
    // Reopens the rows and their totals.
    void AbreModalidades();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    // The modality screen that edits one row, created at its first use and owned by this screen.
    TF_Titulo_Pagar_Detalhe_Modalidade* Modalidade();
    // The free value of the last opening of the rows (net value less payments outside the rows
    // less the rows that count).
    double ValorLivreModalidade = 0;
    TF_Titulo_Pagar_Detalhe_Modalidade* m_modalidade = nullptr;
    // ---- end of payment instructions ----

    // ---- Cost distribution (U_Titulo_Pagar_Detalhe_AbaDistribuicao.cpp) ----
    // Whether the user may add (0), change (1) or delete (2) distribution rows; a refusal shows
    // its message.
    bool PermiteAlterarDistribuicao(int operacao);
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    // Imports the distribution table typed in Edit2.
    void SpeedButton5Click();
    // Reopens the totals and shows them with the title's mask.
    void AbreTotalCusto();
    // "A Distribuir": the totals' A_DISTRIBUIR with rows, the title's VALOR without (shown on the
    // tab and on the cost screen).
    QString TextoADistribuir() const;
    // The stored title's VALOR (null for a title not yet stored).
    QVariant ValorGravado() const;
    // The entry-note lock of the title's rows: a title of an entry note (origin M) whose note
    // came in by hand on or after configuration Data_Sistema_Custo_NE.
    bool TravaNotaEntrada() const;
    // Whether the title's rows are regenerated from its entry note now.
    bool RegeneracaoPendente();
    // Runs the regeneration inside the caller's transaction (after the title's update; no
    // commit of its own) when one was asked for.
    void RegeneraCustoNaTransacao();
    // The cost screen and the installment screen, created at their first use, owned by this one.
    TF_Titulo_Pagar_Detalhe_Custo* Custo();
    TF_GerarParcelasContasPagar* GerarParcelas();
    TF_Titulo_Pagar_Detalhe_Custo* m_custo = nullptr;
    TF_GerarParcelasContasPagar* m_gerarParcelas = nullptr;
    bool m_regeneraCusto = false;
    friend class TF_Titulo_Pagar_Detalhe_Custo;
    friend class TF_GerarParcelasContasPagar;
    // ---- end of cost distribution ----

    // Tab "Histórico Pagamento".
    QWidget* TabSheet5 = nullptr;
    TQuery* Q_Baixa = nullptr;
    TDataSource* DS_Baixa = nullptr;
    TQuery* Q_Resumo = nullptr;
    TQuery* Q_ConfigKerva = nullptr;
    TQuery* Q_CotacaoIndice = nullptr;
    TDBGrid* grdBaixa = nullptr;
    QToolButton* b_imprimir = nullptr;
    QMenu* PopupMenuBaixa = nullptr;
    QAction* Imprime1 = nullptr;
    QFrame* pnlResumoBaixa = nullptr;
    QLabel* lblMoedaNacional = nullptr;
    QLabel* lblCambio = nullptr;
    QLabel* lblMoedaEstrangeira = nullptr;
    QLabel* lblLiquidado = nullptr;
    QLabel* lblLiquidado1 = nullptr;
    QLabel* lblLiquidado2 = nullptr;
    QLabel* lblEmAberto = nullptr;
    QLabel* L_LiquidadoNacional = nullptr;
    QLabel* L_Liquidado1Nacional = nullptr;
    QLabel* L_Liquidado1Cambio = nullptr;
    QLabel* L_Liquidado1Moeda = nullptr;
    QLabel* L_Liquidado2Nacional = nullptr;
    QLabel* L_Liquidado2Cambio = nullptr;
    QLabel* L_Liquidado2Moeda = nullptr;
    QLabel* L_AbertoNacional = nullptr;
    QLabel* L_AbertoCambio = nullptr;
    QLabel* L_AbertoMoeda = nullptr;

    // Tab "Ocorrências" (rows and rules: the occurrences).
    QWidget* TabSheet6 = nullptr;
    TQuery* Q_HistoricoOcorrencia = nullptr;
    TUpdateSQL* Upd_HistoricoOcorrencia = nullptr;
    TDataSource* DS_HistoricoOcorrencia = nullptr;
    TDBGrid* DBGrid4 = nullptr;
    QToolButton* b_add_ocorrencia = nullptr;
    QToolButton* b_del_ocorrencia = nullptr;
    QMenu* PopupMenuOcorrencia = nullptr;
    QAction* AdicionaOcorrencia1 = nullptr;
    QAction* ExcluiOcorrencia1 = nullptr;

    // Tab "Anexos" (rows and rules: the attachments).
    QWidget* TabSheet7 = nullptr;
    TQuery* Q_TituloPagarAnexos = nullptr;
    TUpdateSQL* Upd_TituloPagarAnexos = nullptr;
    TDataSource* DS_TituloPagarAnexos = nullptr;
    TDBGrid* cxGridAnexosDBTV = nullptr;
    QToolButton* B_AdicionaAnexos = nullptr;
    QToolButton* B_ModificaAnexos = nullptr;
    QToolButton* B_ExcluiAnexos = nullptr;
    QMenu* PopupMenuAnexos = nullptr;
    QAction* AdicionaAnexo1 = nullptr;
    QAction* ModificaAnexo1 = nullptr;
    QAction* ExcluiAnexo1 = nullptr;

    // Tab "Nota Entrada" / "Compensação" (rows and rules: the entry notes and advances).
    QWidget* TabSheet8 = nullptr;
    TQuery* Q_NotaEntrada = nullptr;
    TDataSource* DS_NotaEntrada = nullptr;
    TQuery* Q_Total = nullptr;
    TDataSource* DS_Total = nullptr;
    TQuery* Q_TipoBaixa = nullptr;
    TDataSource* DS_TipoBaixa = nullptr;
    QGroupBox* gbNotaEntrada = nullptr;
    TDBGrid* grdNotaEntrada = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* B_AnexosNotaEntrada = nullptr;
    QFrame* pnlTotaisAdiantamento = nullptr;
    TDBText* dbtValorAdiantamento = nullptr;
    TDBText* dbtCompensado = nullptr;
    TDBText* dbtRessarcido = nullptr;
    TDBText* dbtSaldo = nullptr;
    QGroupBox* gbTipoBaixa = nullptr;
    TDBGrid* grdTipoBaixa = nullptr;
    QMenu* PopupMenuNotaEntrada = nullptr;
    QAction* Vencimentos1 = nullptr;

    // ---- Occurrences (U_Titulo_Pagar_Detalhe_AbaOcorrencias.cpp) ----
    // Statements, defaults and handlers of Q_HistoricoOcorrencia and the tab's buttons; set once at
    // creation.
    void ConfiguraOcorrencias();
    void Q_HistoricoOcorrenciaAfterInsert(TQuery& q);
    // The checks before an occurrence is deleted: the fixed-day due-date rule's "(CVF)"
    // occurrences stay, and title-updating occurrences go last created, first deleted.
    void Q_HistoricoOcorrenciaBeforeDelete(TQuery& q);
    // "Adiciona": the title saved, the occurrence screen, the title re-read and the occurrences
    // reopened.
    void b_add_ocorrenciaClick();
    // "Exclui": the user's right (KERVA_RH.FUNCIONARIO, the type's permission), the title saved,
    // logistics occurrences refused, the delete with its question, the title re-read.
    void b_del_ocorrenciaClick();
    // The observation viewer for the current occurrence (its first 250 characters).
    void MostraObservacao();
    // Re-reads the stored title into the title query after its occurrences changed: the stored
    // values are posted through the before-post checks and after-post steps without writing the
    // title (unless a check corrected a value, e.g. the rebate: then the title is saved, so that
    // what is shown is stored); always afterwards the distribution is reopened, the header
    // locked and the "Emissão" label and tab "Nota Entrada" shown by origin.
    void RecarregaTitulo();
    // Steps 2 and 3 of the re-read; true when a check corrected a value and the title was saved.
    bool RecarregaValoresArmazenados();
    // The occurrence screen, created at its first use and owned by this screen.
    TF_Titulo_Pagar_Detalhe_Ocorrencia* Ocorrencia();
    TF_Titulo_Pagar_Detalhe_Ocorrencia* m_ocorrencia = nullptr;
    // ---- end of occurrences ----

    // ---- Attachments, entry notes, advances (U_Titulo_Pagar_Detalhe_AbaAnexos.cpp,
    // _AbaNotaEntrada.cpp, _AbaAdiantamentos.cpp) ----
    void ConfiguraAnexos();
    // "&Adiciona" enabled (unless view-only); "&Modifica" and "E&xclui   " exactly when the title
    // has attachments.
    void HabilitaBotoesAnexos();
    void B_AdicionaAnexosClick();
    void B_ModificaAnexosClick();
    void B_ExcluiAnexosClick();
    // Opens the current attachment's stored file with the system's program; the file written.
    QString AbreArquivoAnexo();
    // The attachment screen, created at its first use and owned by this screen.
    TF_Titulo_Pagar_Detalhe_Anexos* Anexos();
    TF_Titulo_Pagar_Detalhe_Anexos* m_anexos = nullptr;
    void ConfiguraNotasEntrada();
    // " &Anexos" enabled exactly when the note list has rows.
    void HabilitaAnexosNota();
    // "&Vencimentos": the titles of the current note.
    void SpeedButton6Click();
    // " &Anexos": the attachments behind the current note, or the warning that it has none.
    void B_AnexosNotaEntradaClick();
    void ConfiguraAdiantamentos();
    QLabel* lblTotalNotaEntrada = nullptr;
    QLabel* lblTotalTipoBaixa = nullptr;
    // ---- end of attachments, entry notes, advances ----

    // Tab "Histórico Cancelamento PagFor".
    QWidget* TabSheet9 = nullptr;
    TQuery* Q_HistoricoCancelamentoPagFor = nullptr;
    TDataSource* DS_HistoricoCancelamentoPagFor = nullptr;
    TDBGrid* grdCancelamentoPagFor = nullptr;

    // Tab "Conversão".
    QWidget* TabSheet10 = nullptr;
    TQuery* Q_ConversaoOrigem = nullptr;
    TDataSource* DS_ConversaoOrigem = nullptr;
    TQuery* Q_ConversaoDestino = nullptr;
    TDataSource* DS_ConversaoDestino = nullptr;
    TDBGrid* grdConversaoOrigem = nullptr;
    TDBGrid* grdConversaoDestino = nullptr;

    // Tab "Títulos de Adiantamento" (rows: the advances).
    QWidget* TabSheet11 = nullptr;
    TQuery* Q_TitulosAdiantamento = nullptr;
    TDataSource* DS_TitulosAdiantamento = nullptr;
    TDBGrid* grdTitulosAdiantamento = nullptr;
    QLabel* lblTotalPago = nullptr;
    TDBText* dbtTotalPago = nullptr;

    // Tab "Hist. Cancelamento Baixa".
    QWidget* TabSheet12 = nullptr;
    TQuery* Q_HistoricoCancelamento = nullptr;
    TDataSource* DS_HistoricoCancelamento = nullptr;
    TDBGrid* grdCancelamentoBaixa = nullptr;

    // --- Editing the title (U_Titulo_Pagar_Detalhe_Regras.cpp) ----------------------------------
    // The lookups and exit checks of the code edits, the exit rules of the other fields and the
    // origin group; set once at creation.
    void ConfiguraRegras();
    // The title's net value on the workstation's `hoje` (today when invalid), from the buffer.
    double ValorLiquidoHoje(const QDate& hoje = {}) const;
    // The rate of the title's currency for the server's date (1 without a rate).
    double CotacaoIndice();
    // Exit rules, by control.
    void DBEdit1Exit();
    void DBEdit4Exit(const QVariant& descricao, bool encontrado);
    void DBDateEdit2Exit();
    void DBDateEdit3Exit();
    void DBDateEdit4Exit();
    void DBEdit7Exit();
    void dbMultaPercExit();
    void dbMoraPercExit();
    void DBEdit12Exit();
    void DBEdit16Exit();
    void AdrockDBCalcEdit4Exit(bool doTipo);
    void dbEdtTaxaBoletoExit();
    void Edit2Exit();
    void SpeedButton4Click();
    void btnFavorecidoClick();
    // The origin group: entering keeps the item, a click applies its rules (and may unlink the
    // entry notes), leaving with origin T moves on to the contract.
    void RG_OrigemEnter();
    void RG_OrigemClick();
    void RG_OrigemExit();
    // The rules of an origin item: tabs, company edit, colours, local company.
    void AplicaItemOrigem(int item);
    // Whether the stored title is linked to entry notes.
    bool TemNotasVinculadas();
    // Unlinks the title from its entry notes at once, in a transaction of its own.
    void DesvinculaNotas();
    // The contract belongs to the supplier: type FO, DP or CG, and its supplier (or its type's)
    // the given one when it names one.
    static bool ContratoDoFornecedor(double contrato, double fornecedor);

    // --- Saving (U_Titulo_Pagar_Detalhe_Gravacao.cpp) -------------------------------------------
    // Handlers of the holder's title query.
    void Q_TituloPagarBeforePost(TQuery& q);
    void Q_TituloPagarAfterPost(TQuery& q);
    void Q_TituloPagarAfterEdit(TQuery& q);
    // The origin items a saved title may not take: "Conversão" (the whole group for a conversion
    // title), "Folha Pagamento"; "Adiantamento" as AdiantamentoFornecedorDetalhe says.
    void ItensOrigemGravados();
    // "&Grava": number and species required, then the base save and close.
    void B_GravaClick() override;
    // Posts, applies and commits the title and puts it back in edit state (also after an error,
    // which propagates).
    void Gravar();
    // Asks whether to save changes; No discards them and sets nao_gravou; then the distribution
    // total check (Verifica_Rateio), which may keep the screen open.
    void FormCloseQuery(bool& canClose) override;
    // "&Novo": the distribution regenerated and checked before the base saves and inserts.
    void B_NovoClick() override;
    // "G&erar Parcelas".
    void b_parcelaClick();
    // Prepares and shows the installment screen for this title (one installment, the title value,
    // the original due date as the first, the method on its third item); `novaChave` the key it
    // reports (0: the current title). False when no installment screen ran, and then nothing is
    // reopened. Filled by the installment screen.
    virtual bool AbreGerarParcelas(double& novaChave);
    // Reopens the title `chave` in edit state, as after generating installments.
    void ReabreTitulo(double chave);
    TQuery* Q_ValorAtualizado = nullptr;

private:
    // Building the screen, one step per part.
    void CriaCabecalho();
    void CriaAbaDocumento();
    void CriaAbaFavorecido();
    void CriaAbaDistribuicao();
    void CriaAbaModalidade();
    void CriaAbaHistoricoPagamento();
    void CriaAbaOcorrencias();
    void CriaAbaAnexos();
    void CriaAbaNotaEntrada();
    void CriaAbaCancelamentoPagFor();
    void CriaAbaConversao();
    void CriaAbaAdiantamentos();
    void CriaAbaCancelamentoBaixa();
    void CriaItensOrigem();

    // The title query (the holder's) and its current values.
    TQuery& Titulo() const;
    TField& Campo(const char* nome) const;
    QString Origem() const;
    double Chave() const;
    bool Editando() const; // edit or insert state

    // Opens a tab query for the title when it has a statement; true when it is open.
    bool AbreParaTitulo(TQuery* q, const char* parametro);
    // Shows or hides a tab page.
    void MostraAba(QWidget* aba, bool visivel);
    // The enable list of the editability table, without the company.
    QList<QWidget*> ListaEdicao() const;
    void Habilita(const QList<QWidget*>& controles, bool habilitar);
    // Window colour (editable look) or menu colour (read-only look) of an edit-like control.
    void Cor(QWidget* controle, bool janela);
    // The "Emissão" label and the entry-note tab by origin (M, T, A); the contract (origin T
    // without an exchange contract) and the enrolment (origin C).
    void AplicaOrigem();
    void AjustaCaptionEmissaoENota();
    void DistribuicaoPorUsuario();
    // Every control bound to a field of the title, and the lookup buttons beside them.
    QList<QWidget*> ControlesTitulo() const;
    // The lists stay scrollable when the editing controls are locked.
    void LiberaListas();

    bool m_academico = false;
    // The history panel captions as built, restored at closing.
    QString m_legendaLiquidado, m_legendaMoedaNacional;
};

extern TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe;
