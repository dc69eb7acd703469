#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TComLed;
class TDBCheckBox;
class TDBCodeEdit;
class TDBComboBox;
class TDBDateEdit;
class TDBEdit;
class TDBLookupComboBox;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
class TGradeCamposBoleto;
class TF_Titulo_Pagar_Detalhe_Modalidade;

// The bank tabs of the payment modality screen. Each paying bank has one tab (TAbaBanco):
// selector of the forma de lançamento, amount, beneficiary panel and a page control whose
// sheets are the families of formas (credit in account, collection boleto, bills and taxes
// with bar code, taxes, vehicle taxes, PIX). The screen's frame works on what every tab has in
// common (the structures below); what is particular to one bank lives in its family's file:
//
//   U_Titulo_Pagar_Detalhe_Modalidade_BradescoHsbcUnibancoCitibank.cpp
//   U_Titulo_Pagar_Detalhe_Modalidade_BrasilRealSantander.cpp
//   U_Titulo_Pagar_Detalhe_Modalidade_ItauBradesco240.cpp
//   U_Titulo_Pagar_Detalhe_Modalidade_SicoobSofisaBanrisulSafra.cpp
//
// A bank's own rules go into its TAbaBanco subclass by overriding the hooks marked below.

// Family of a forma de lançamento: which sheet shows it.
enum class TFamiliaForma { Credito, Cobranca, ContasTributos, Tributo, Ipva, Pix, Outra };

// One item of a bank's forma de lançamento selector.
struct TFormaLancamento {
    QString texto;  // the item as listed; what DESCRICAO_MODALIDADE stores
    QString codigo; // MODALIDADE_PAGAMENTO
    TFamiliaForma familia = TFamiliaForma::Outra;
    QString folha; // objectName of the sheet that shows it; empty: the sheet of its family
};

// The family a code list of the database names ("C", "B", "A", "T", "V", "P").
TFamiliaForma FamiliaDaLetra(const QString& letra);

// Credit in account: beneficiary bank (code, lookup, name), agency and account with digits,
// clearing chamber and purpose.
struct TFolhaCredito {
    QWidget* Folha = nullptr;
    TDBCodeEdit* CodigoBanco = nullptr; // the edit, its lookup and the name below
    TDBEdit* Banco = nullptr;           // CODIGO_BANCO_FORNECEDOR
    QToolButton* PesquisaBanco = nullptr;
    TDBText* NomeBanco = nullptr; // BANCO_CREDITO
    TDBEdit* Agencia = nullptr;
    TDBEdit* DigitoAgencia = nullptr;
    TDBEdit* Conta = nullptr;
    TDBEdit* DigitoConta = nullptr;
    TDBRadioGroup* Compensacao = nullptr; // CODIGO_COMPENSACAO
    TDBRadioGroup* Finalidade = nullptr;  // FINALIDADE_DOC
    QGridLayout* Grade = nullptr;         // room for the bank's own controls
};

// Collection boleto ("Liquidação de Títulos em Carteira de Cobrança").
struct TFolhaCobranca {
    QWidget* Folha = nullptr;
    TDBCodeEdit* CodigoBancoBoleto = nullptr; // the edit, its lookup and the name below
    TDBEdit* BancoBoleto = nullptr;           // CODIGO_BANCO_FORNECEDOR
    QToolButton* PesquisaBancoBoleto = nullptr;
    QToolButton* CadastrarBancos = nullptr;
    QLabel* NomeBancoBoleto = nullptr;
    TDBCodeEdit* CodigoTipoCodBar = nullptr; // the edit, its lookup and the description below
    TDBEdit* TipoCodBar = nullptr;           // ID_TIPO_CODBAR
    QToolButton* PesquisaTipoCodBar = nullptr;
    QLabel* DescricaoTipoCodBar = nullptr;
    TDBRadioGroup* Layout = nullptr; // "Tipo Lay-Out": 0 "Código de Barra", 1 "Linha Digitável"
    QLabel* LegendaCodBar = nullptr; // shows the layout chosen
    TDBEdit* CodBar = nullptr;       // not bound to the row; at most 47 characters
    QToolButton* Limpa = nullptr;
    TGradeCamposBoleto* Grade = nullptr;
    TComLed* Led = nullptr;
    QLabel* Leitor = nullptr; // "Leitor CodBar ativado" / "desativado"
    TDBRadioGroup* Finalidade = nullptr;
    QGridLayout* Extras = nullptr;
};

// Bills and taxes with bar code ("Contas e Tributos com Código de Barras").
struct TFolhaContasTributos {
    QWidget* Folha = nullptr;
    TDBRadioGroup* Layout = nullptr; // 0 bar code, 1 typable line
    TDBEdit* CodBarra = nullptr;     // CODIGO_BARRA_BOLETO
    TDBEdit* Bloco[4] = {};          // LINHA_DIGITAVEL_BLOCO1 ... 4
    QToolButton* LimpaCodBarra = nullptr;
    QToolButton* LimpaLinha = nullptr;
    TDBDateEdit* Vencimento = nullptr; // DATA_VENCIMENTO_BOLETO
    TDBDateEdit* Pagamento = nullptr;  // DATA_PAGAMENTO_BOLETO
    TDBEdit* Valor = nullptr;          // VALOR
    TComLed* Led = nullptr;
    QLabel* Leitor = nullptr;
    TDBCheckBox* Fgts = nullptr; // PAGAMENTO_FGTS ("1"), Sicoob, Sofisa and Banrisul
    QFrame* PainelFgts = nullptr;
    QGridLayout* Extras = nullptr;
};

// A panel of the tax sheet: a caption and its controls, shown or hidden as one.
struct TPainelTributo {
    QFrame* Painel = nullptr;
    QLabel* Legenda = nullptr;
    TDBEdit* Edicao = nullptr;
};

// Taxes ("Tributo").
struct TFolhaTributo {
    QWidget* Folha = nullptr;
    TDBRadioGroup* TipoContribuinte = nullptr; // TIPO_CONTRIBUINTE
    TDBEdit* CodigoReceita = nullptr;          // CODIGO_RECEITA_TRIBUTO
    QToolButton* PesquisaReceita = nullptr;
    TDBEdit* IdContribuinte = nullptr;   // ID_CONTRIBUINTE
    TDBEdit* NomeContribuinte = nullptr; // NOME_CONTRIBUINTE
    TPainelTributo Referencia;           // NUMERO_REFERENCIA_TRIBUTO
    TPainelTributo Exercicio;            // EXERCICIO
    TPainelTributo Parcela;              // NUMERO_PARCELA_NOTIFICACAO
    TPainelTributo ReceitaBruta;         // VALOR_RECEITA_BRUTA_ACUMULADA
    TPainelTributo OutrasEntidades;      // VALOR_OUTRAS_ENTIDADES
    TPainelTributo InscricaoEstadual;    // INSCRICAO_ESTADUAL
    TPainelTributo DividaAtiva;          // CODIGO_DIVIDA_ATIVA
    TPainelTributo Honorario;            // VALOR_HONORARIO
    TPainelTributo TipoDocumento;        // TIPO_DOCUMENTO
    QToolButton* PesquisaTipoDocumento = nullptr;
    QFrame* PainelFgts = nullptr; // ID_FGTS, NUMERO_LACRE_CONECT_SOCIAL, DIGITO_LACRE_CONECT_SOCIAL
    TDBEdit* IdFgts = nullptr;
    TDBEdit* Lacre = nullptr;
    TDBEdit* DigitoLacre = nullptr;
    QFrame* PainelCodigoPagamento = nullptr; // CODIGO_PARAMETRO_PAG_INSS with lookup and description
    TDBEdit* CodigoPagamento = nullptr;
    QToolButton* PesquisaCodigoPagamento = nullptr;
    TDBText* DescricaoCodigoPagamento = nullptr;
    QFrame* PainelTipoServico = nullptr;
    TDBRadioGroup* TipoServico = nullptr; // FINALIDADE_DOC
};

// Vehicle taxes ("Ipva").
struct TFolhaIpva {
    QWidget* Folha = nullptr;
    TDBRadioGroup* TipoContribuinte = nullptr;
    TDBEdit* CodigoReceita = nullptr;
    TDBEdit* IdContribuinte = nullptr;
    TDBEdit* NomeContribuinte = nullptr;
    TDBEdit* Exercicio = nullptr; // "Exercício/Ano Base (AAAA)"
    TDBEdit* Renavam = nullptr;
    TDBEdit* NovoRenavam = nullptr;
    TDBEdit* UnidadeFederativa = nullptr;
    TDBEdit* CodigoMunicipio = nullptr;
    TDBEdit* Placa = nullptr;
    TDBRadioGroup* Parcela = nullptr; // NUMERO_PARCELA_NOTIFICACAO
};

// PIX: key kind, key, QR code, account kind and purpose.
struct TFolhaPix {
    QWidget* Folha = nullptr;           // the sheet, or Banrisul's panel inside its credit sheet
    TDBRadioGroup* TipoChave = nullptr; // TIPO_CHAVE
    TDBMemo* Chave = nullptr;           // CHAVE_PIX
    TDBMemo* QRCode = nullptr;          // PIX_QRCODE (none on Banrisul)
    TDBRadioGroup* TipoConta = nullptr; // TIPO_CONTA
    TDBRadioGroup* Finalidade = nullptr;
};

// How a credit sheet's beneficiary-bank edit reacts when it is left.
enum class TSaidaBancoFavorecido {
    IgnoraErros,      // name or nothing; errors ignored
    IgnoraSeVazio,    // nothing when the code is empty (or 0); errors ignored
    LimpaSeVazio,     // name cleared when the code is empty
    RecusaSemBanco,   // "Banco não encontrado. Verifique!" and the focus back
    RecusaFornecedor, // "Banco do Fornecedor não Localizado! ..." and abort
    Brasil,           // nothing when empty; the chamber is cleared whenever the bank is 1
};

class TAbaBanco : public QObject {
    Q_OBJECT
public:
    // Builds the tab with its frame (selector, amount, beneficiary panels, sheet page control)
    // and adds it to the screen's bank page control.
    TAbaBanco(TF_Titulo_Pagar_Detalhe_Modalidade& form, int banco, bool cnab240, const QString& nomeAba,
              const QString& legenda, const QString& sufixo);
    ~TAbaBanco() override;

    TF_Titulo_Pagar_Detalhe_Modalidade& Form;
    const int Banco;
    const bool Cnab240;   // the Bradesco tab of the "CNAB 240" file layout
    const QString Sufixo; // of the control names ("Itau": dbeCodBancoFornItau)

    QWidget* Aba = nullptr;
    QComboBox* Seletor = nullptr; // a TDBComboBox on DESCRICAO_MODALIDADE or a TDBLookupComboBox
    TDBEdit* Valor = nullptr;     // VALOR
    QFrame* PainelFavorecido = nullptr;
    TDBEdit* NomeFavorecido = nullptr; // RAZAO_SOCIAL_FAVORECIDO
    QFrame* PainelDadosFavorecido = nullptr;
    TDBRadioGroup* TipoPessoa = nullptr; // TIPO_PESSOA_FAVORECIDO
    TDBEdit* CnpjCpf = nullptr;          // CNPJ_CPF_FAVORECIDO
    QTabWidget* Folhas = nullptr;

    TFolhaCredito Credito;
    TFolhaCobranca Cobranca;
    TFolhaContasTributos ContasTributos;
    TFolhaTributo Tributo;
    TFolhaIpva Ipva;
    TFolhaPix Pix;

    // The beneficiary name and document take the supplier's on a new row (the banks whose
    // beneficiary panel is listed for it).
    bool PreencheFavorecido = false;
    // The beneficiary name exit sets the person kind "F".
    bool NomeDefinePessoaFisica = false;
    TSaidaBancoFavorecido SaidaBanco = TSaidaBancoFavorecido::LimpaSeVazio;

    // ---------------------------------------------------------------- hooks of the bank

    // The selector's items (fixed list banks); the banks whose formas come from the database
    // read Q_ModalidadePagFor instead (ListaDoBanco).
    virtual QList<TFormaLancamento> FormasLancamento() const { return {}; }
    // The selector changed: writes the code (and DESCRICAO_MODALIDADE for a lookup selector),
    // then the screen's MostraFormaLancamento. A bank overrides it to add the defaults of the
    // chosen item, calling EscreveForma and the screen's MostraFormaLancamento itself.
    virtual void SeletorAlterado();
    // Arranges the tab's sheets for the row's code. The default shows the sheet of the code's
    // family and applies the shared rules of that sheet (boleto field grid, bills-and-taxes
    // edits, PIX controls); a bank overrides it with its own arrangement.
    virtual void MostraFormaLancamento();
    // Showing the screen on a row (before MostraFormaLancamento): the sheets of the stored code
    // with the defaults that showing writes again (Bradesco file layout and HSBC).
    virtual void MostraFormaGravada() {}
    // Codes for which the collection bar code is checked when left ("in" a list for the banks
    // that test it that way).
    virtual bool ValidaCodBarCobranca(const QString& codigo) const;
    // The collection sheet wants the boleto bank before the bar code.
    virtual bool ExigeBancoBoleto() const { return false; }
    // Shown beneficiary panels, as the beneficiary defaults read them.
    virtual bool FavorecidoVisivel() const;
    virtual bool DadosFavorecidoVisivel() const;

    // ---------------------------------------------------------------- helpers

    // The forma of a code (from FormasLancamento, or the bank's list of the database).
    const TFormaLancamento* Forma(const QString& codigo) const;
    QList<TFormaLancamento> ListaDoBanco() const;
    // MODALIDADE_PAGAMENTO := the item's code (a fixed selector stores its text itself).
    void EscreveForma(int posicao);
    QWidget* FolhaDaFamilia(TFamiliaForma familia) const;
    // Makes `folha` the only sheet whose tab shows, and the active one.
    void MostraSomenteFolha(QWidget* folha);
    void MostraFolha(QWidget* folha, bool visivel);
    // Shows or hides the beneficiary panel and its data panel.
    void MostraFavorecido(bool nome, bool dados);

    // Sheets and controls named with the tab's suffix.
    QWidget* NovaFolha(const QString& nome, const QString& legenda);
    TFolhaCredito& CriaFolhaCredito(const QString& nome, const QString& legenda);
    TFolhaCobranca& CriaFolhaCobranca(const QString& nome, const QString& legenda, const QString& nomeCodBar);
    TFolhaContasTributos& CriaFolhaContasTributos(const QString& nome, const QString& legenda, bool fgts);
    TFolhaTributo& CriaFolhaTributo(const QString& nome, const QString& legenda);
    TFolhaIpva& CriaFolhaIpva(const QString& nome, const QString& legenda);
    TFolhaPix& CriaFolhaPix(const QString& nome, const QString& legenda, const QString& nomeTipoChave,
                            const QString& nomeChave, const QString& nomeQRCode, const QString& nomeTipoConta,
                            const QString& nomeFinalidade);
    // A fixed selector (TDBComboBox on DESCRICAO_MODALIDADE) filled from FormasLancamento, or a
    // lookup selector on MODALIDADE_PAGAMENTO over Q_ModalidadePagFor.
    TDBComboBox* CriaSeletorFixo(const QString& nome);
    TDBLookupComboBox* CriaSeletorLista(const QString& nome);
    void PreencheSeletor();

    QVBoxLayout* Corpo = nullptr; // the tab's layout, top to bottom
};

// The bank tabs, one factory per bank, in the family files.
TAbaBanco* CriaAbaBrasil(TF_Titulo_Pagar_Detalhe_Modalidade& form);
TAbaBanco* CriaAbaSantander(TF_Titulo_Pagar_Detalhe_Modalidade& form);
TAbaBanco* CriaAbaReal(TF_Titulo_Pagar_Detalhe_Modalidade& form);
TAbaBanco* CriaAbaBradesco(TF_Titulo_Pagar_Detalhe_Modalidade& form);
TAbaBanco* CriaAbaHSBC(TF_Titulo_Pagar_Detalhe_Modalidade& form);
TAbaBanco* CriaAbaUnibanco(TF_Titulo_Pagar_Detalhe_Modalidade& form);
TAbaBanco* CriaAbaCitibank(TF_Titulo_Pagar_Detalhe_Modalidade& form);
TAbaBanco* CriaAbaItau(TF_Titulo_Pagar_Detalhe_Modalidade& form);
TAbaBanco* CriaAbaBradescoCNAB240(TF_Titulo_Pagar_Detalhe_Modalidade& form);
TAbaBanco* CriaAbaSicoob(TF_Titulo_Pagar_Detalhe_Modalidade& form);
TAbaBanco* CriaAbaSofisa(TF_Titulo_Pagar_Detalhe_Modalidade& form);
TAbaBanco* CriaAbaBanrisul(TF_Titulo_Pagar_Detalhe_Modalidade& form);
TAbaBanco* CriaAbaSafra(TF_Titulo_Pagar_Detalhe_Modalidade& form);
