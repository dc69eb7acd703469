#pragma once

#include "framework/data/Query.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/dbcontrols/DataSource.h"
#include "framework/forms/C_DetailGrid2.h"
#include "modality/ModalidadeAbas.h"

#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

class QFrame;
class QTabWidget;
class QToolButton;
class TCamposBoleto;
class TComPort;
class TComDataPacket;

// "Modalidade de Pagamento": one payment instruction of a payable title, entered on the tab of
// its paying bank.
//
// The payable detail creates the screen once and opens it with NovoRegistro / AlteraRegistro /
// ExcluiRegistro on its instruction-row query (cached updates, an update object for
// KERVA_FIN.TITULO_PAGAR_MODALIDADE). The screen has no query of its own for the row: its
// data-aware controls are bound to the caller's data source of that query (SetFonteModalidade;
// without one the screen binds its own to MainTable), and it reads the title (supplier, company,
// issue date, favoured party, ...) from the caller's title query (SetTitulo).
//
// The class is written in several files: the frame (this header's .cpp), bar codes and the
// boleto field grid (_CodBarras), PIX keys (_Pix), the serial reader (_Leitor), saving (_Grava),
// and one file per bank family with its tabs (see ModalidadeAbas.h).
class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(QWidget* parent = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

    // ---------------------------------------------------------------- what the caller hands over

    // The title record (the holder's Q_TituloPagar): its current row is the title.
    void SetTitulo(TQuery* titulo) { m_titulo = titulo; }
    TQuery* Titulo() const { return m_titulo; }
    // The data source of the instruction-row query the controls are bound to.
    void SetFonteModalidade(TDataSource* fonte);
    TDataSource* FonteModalidade() const { return m_fonte; }
    // The title comes from a closed entry note: the screen opens read-only.
    bool v_nota_entrada_fechado = false;

    // ---------------------------------------------------------------- public operations

    void MostraTabBanco();
    // Copies the boleto field grid back into the row: every grid row (true) or the current one.
    void SetaValorCampoBoleto(bool todosCampos);
    // Splits the current bank's collection code into the row by the boleto layout.
    void SetarCodBarraBoleto();
    void Grava() override;
    // Holds the collection code of the tab as it stands in its edit against the boletos the
    // banks registered in DDA for the title's supplier group, value and due date. A code that
    // differs from every registered one asks (default No; No keeps the focus on the code and
    // aborts); the difference the clerk confirmed is written as an occurrence of the title in the
    // save's transaction. No registered boleto while the supplier's boletos usually come by DDA:
    // a word of information. A registered boleto: nothing. A code is asked about once.
    void ConfereBoletoDda(TAbaBanco& aba);

    QString leiaute_pagfor;
    double NovoCodBanco = 0;

    // ---------------------------------------------------------------- handlers

    void FormCreate() override;
    void FormShow() override;
    void FormKeyPress(QObject* sender, QChar& key) override;
    void B_GravaClick() override;
    virtual void DBEdit2Exit();
    virtual void SpeedButton7Click();
    virtual void B_AtualizaCadFornClick();
    virtual void B_LeitorClick();
    virtual void PageControl1Change();
    virtual void ComDataPacketLeitorPacket(const QString& texto);

    // ---------------------------------------------------------------- routines of the screen
    // (public: the bank tabs call them)

    void AbreLeitorCodBar();
    void MontaCamposBoleto();
    void MostraFormaLancamento();
    void AtualizaModalidadeBB(); // in the Banco do Brasil tab's file
    // The beneficiary bank the paying-bank exit takes (null when none).
    QVariant BancoFornecedorSugerido();
    void AtualizaContaFornecedor();
    void AbreListasBanco();
    // The bank's default bar-code type (0 when none).
    int TipoCodBarPadrao(int banco);
    // "B": the bills-and-taxes bar code is typed; anything else: the four blocks.
    void ConfiguraCodBarraTributo(const QString& letra);
    // The beneficiary defaults (last step of MostraFormaLancamento).
    void DefaultsFavorecido();

    // Exits and clicks of the shared sheets (the tab passes itself).
    void SaidaBancoFavorecido(TAbaBanco& aba, TDBEdit* edicao);
    void SaidaNomeFavorecido(TAbaBanco& aba);
    void SaidaBancoBoleto(TAbaBanco& aba);
    void SaidaTipoCodBar(TAbaBanco& aba);
    void CliqueLayoutCobranca(TAbaBanco& aba);
    void SaidaCodBarCobranca(TAbaBanco& aba);
    void EnterCodBarCobranca(TAbaBanco& aba);
    void LimpaCodBarCobranca(TAbaBanco& aba);
    void SaidaCodBarraTributo(TAbaBanco& aba);
    void SaidaBlocoTributo(TAbaBanco& aba, int bloco);
    void CliqueLayoutTributo(TAbaBanco& aba);
    void LimpaCodBarraTributo(TAbaBanco& aba);
    void LimpaLinhaTributo(TAbaBanco& aba);
    void SaidaCodigoPagamento(TAbaBanco& aba);

    // PIX
    void CliqueTipoChavePix(TAbaBanco& aba);
    // The key memo's typing filter; true when the key is dropped.
    bool TeclaChavePix(TAbaBanco& aba, QChar tecla);
    void SaidaChavePix(TAbaBanco& aba);
    // The key checks of leaving the memo, on the row's values (saving, supplier update).
    void ValidaChavePix(TAbaBanco& aba);
    // The PIX controls of a tab for forma "45" / "47" (anything else disables them).
    void HabilitaPix(TAbaBanco& aba, const QString& forma);
    // Banrisul: the beneficiary account fields follow the key kind.
    void AplicaTipoChaveBanrisul();
    // Banrisul and Safra clearing chamber click.
    void CliqueCompensacaoBanrisul(TAbaBanco& aba);

    // ---------------------------------------------------------------- data helpers

    TField& Campo(const QString& nome) const;
    bool Vazio(const QString& nome) const; // null or blank
    bool EmEdicao() const;                 // MainTable in edit or insert state
    bool Inserindo() const;
    QVariant ValorTitulo(const QString& nome) const; // null when the title has no such column
    QString ModalidadePagamento() const;
    int BancoModalidade() const;
    // The bank's name in KERVA_FIN.BANCO (null when there is none).
    QVariant NomeBanco(const QVariant& codigo);

    // The tab of the row's paying bank (nullptr when none), and of a bank.
    TAbaBanco* AbaAtual() const;
    TAbaBanco* Aba(int banco, bool cnab240 = false) const;
    const std::vector<TAbaBanco*>& Abas() const { return m_abas; }
    void RegistraAba(TAbaBanco* aba);

    // ---------------------------------------------------------------- components

    QFrame* Panel1 = nullptr; // top panel "Banco"
    TDBEdit* DBEdit2 = nullptr;
    QToolButton* SpeedButton6 = nullptr; // "Pesquisa Banco"
    QToolButton* SpeedButton7 = nullptr; // "Cadastrar Bancos"
    TDBText* DBText2 = nullptr;
    QToolButton* B_AtualizaCadForn = nullptr;
    QToolButton* B_Leitor = nullptr;
    QTabWidget* PageControl1 = nullptr;

    QWidget* TabBrasil = nullptr;
    QWidget* TabSantander = nullptr;
    QWidget* tabBanrisul = nullptr;
    QWidget* TabBradesco = nullptr;
    QWidget* TabBradescoCNAB240 = nullptr;
    QWidget* TabItau = nullptr;
    QWidget* TabReal = nullptr;
    QWidget* TabHSBC = nullptr;
    QWidget* TabUnibanco = nullptr;
    QWidget* tabSafra = nullptr;
    QWidget* tabSofisa = nullptr;
    QWidget* TabCitibank = nullptr;
    QWidget* TbSSicoob = nullptr;

    TDBComboBox* dbFormaLancamento = nullptr;
    TDBComboBox* dbFormaLancamentoSantander = nullptr;
    TDBLookupComboBox* cmbBanrisulModalidade = nullptr;
    TDBComboBox* DBComboBox1 = nullptr;
    TDBComboBox* DBCBFormaLancamentoBradesco = nullptr;
    TDBComboBox* dbFormaLancamentoItau = nullptr;
    TDBComboBox* dbFormaLancamentoReal = nullptr;
    TDBComboBox* DBComboBox2 = nullptr;
    TDBComboBox* dbFormaLancamentoUnb = nullptr;
    TDBLookupComboBox* cmbSafraModalidade = nullptr;
    TDBLookupComboBox* cmbSofisaModalidade = nullptr;
    TDBComboBox* dbFormaLancamentoCtb = nullptr;
    TDBLookupComboBox* DBLkC_ModalidadeSicoob = nullptr;

    TCamposBoleto* Q_Grid = nullptr; // the boleto field grid's rows
    TComPort* ComPortLeitor = nullptr;
    TComDataPacket* ComDataPacketLeitor = nullptr;
    TQuery Q_ParametroPerifericos;
    TQuery Q_EmpresaLocal;
    TQuery Q_ModalidadePagFor;
    TQuery Q_FinalidadeDocPagto;
    TQuery Q_CompTipoServicoPagto;
    TQuery Q_FinalidadeTedPagto;
    TDataSource* DS_ModalidadePagFor = nullptr;
    TDataSource* DS_FinalidadeDocPagto = nullptr;
    TDataSource* DS_CompTipoServicoPagto = nullptr;
    TDataSource* DS_FinalidadeTedPagto = nullptr;

    // The GPS payment codes and the Citibank branches (lookups of those tabs).
    QString SQL_TipoDocUnb;
    QString SQL_FilialCitiBank;
    // The last forma for which a bank's insert defaults reset a family of fields; emptied
    // whenever the bank tabs are recomputed.
    QString V_ModalidadePagamento;

private:
    void criaComponentes();
    void ligaFonte(TDataSource* fonte);
    void bloqueiaFavorecidoRegistrado();
    void registraDivergenciaDda();

    // the last collection code held against the DDA, and the difference the clerk confirmed
    QString m_codigoConferidoDda;
    struct TDivergenciaDda {
        QString codigo;    // the code typed or read (44 digits)
        QString descricao; // both boletos and what differs, for the occurrence
    };
    std::optional<TDivergenciaDda> m_divergenciaDda;

    TQuery* m_titulo = nullptr;
    TDataSource* m_fonte = nullptr;
    TDataSource* m_fontePropria = nullptr;
    std::vector<TAbaBanco*> m_abas;
    bool m_montandoCampos = false;
};

// The GPS payment codes (76 rows: "Código", "Descrição", "Tipo documento") and the Citibank
// branches ("Código", "Filial"), as statements on KERVA.DUAL.
QString SqlTipoDocUnibanco();
QString SqlFilialCitibank();
