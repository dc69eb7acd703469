#pragma once

#include "dda/regras/DdaRegras.h"
#include "framework/data/Query.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class QWidget;
class TUpdateSQL;

namespace kerva {
class DdaMatching;
}

// Statement of the DDA list (Q_IntegracaoDDA): one row per DDA item of the company
// (:CODIGO_EMPRESA, 0 = every company), file dates :DATA_INICIAL..:DATA_FINAL and bank
// :CODIGO_BANCO, with its linked title, entry note and electronic payment. :LAYOUT is the DDA
// parameter row's layout (it decides the texts of the payment modalities).
QString SqlIntegracaoDDA();

// Statement of the DDA parameters (Q_ParametrosDDA); the screen reads its first row.
QString SqlParametrosDDA();

// Statement of the title check (the DDA screen's Q_TituloPagar): the open title :SEQUENCIAL_TITULO_PAGAR
// of the linking supplier group, not linked to any DDA item and without payment instruction, of
// the local company :CODIGO_EMPRESA_LOCAL (0 = any), with its open value VALOR_ABERTO. Whether that
// value fits the document is kerva::dda::ValorDoTituloAceito's to say.
QString SqlTituloPagarDDA();

// Common text of the title lookup of a DDA item: the open titles of the linking supplier group of
// the local company `empresa` (0 = any) that no DDA item points to and that have no payment
// instruction, with the columns "Chave Título", "N° Titulo", "Valor", "Razão Social Fornecedor",
// "Nome Fantasia Fornecedor" and "Valor Aberto". One line; callers append a WHERE clause.
QString SqlPesquisaTitulosDDA(double empresa);

// A number as the program writes it into SQL text: shortest form, '.' as decimal separator.
QString NumeroSQL(double valor);

// Linking DDA items to payable titles, on the DDA screen's list.
//
// The screen owns one object and calls it from its handlers:
//   Q_IntegracaoDDA.BeforePost / AfterPost      -> BeforePost() / AfterPost()  (or LigaEventos())
//   Upd_IntegracaoDDA (once, at creation)       -> ConfiguraAtualizacao(Upd_IntegracaoDDA)
//   the "Chave" column: button and F3            -> ChaveButtonClick()
//   the "Chave" column: a typed key              -> ChaveValidate(value)
//   the ATUALIZADO column: ticked or unticked    -> AtualizadoChange()
//   btnVincular                                  -> VincularTitulos()
//   the selection buttons                        -> AlteraSelecao(items shown, mode)
// and sets Atualiza to its list refresh (B_LocalizaClick) and EmpresaSelecionada to the code of
// the company chosen in Cmb_Empresa.
//
// Whether an item may be marked, which occurrence a value difference makes and whether a key is
// acceptable are the rules of dda/regras; this object gathers their values and applies the
// verdicts. Everything one save of a row writes (the row, the occurrence, the server routines)
// is one transaction: it lands whole or not at all.
class TVinculoDDA : public QObject {
    Q_OBJECT
public:
    // Key of the session value list that holds the supplier group while linking.
    static constexpr int ChaveVinculo = 10;

    // `lista` is Q_IntegracaoDDA (cached updates), `parametros` the open Q_ParametrosDDA.
    TVinculoDDA(TQuery& lista, TQuery& parametros, QWidget* janela = nullptr);
    ~TVinculoDDA() override;

    // The selected company's code (0 = all companies). Default: 0.
    std::function<double()> EmpresaSelecionada;
    // Refreshes the list (the screen's B_LocalizaClick). Default: closes and opens the list.
    std::function<void()> Atualiza;

    // File of the item last ticked; occurrence of the item being saved.
    double v_id_importacao_DDA = 0;
    double v_id_Historico_Ocorrencia = 0;

    // The title check query.
    TQuery Q_TituloPagar;

    // The statements of Upd_IntegracaoDDA.
    static void ConfiguraAtualizacao(TUpdateSQL& upd);
    // Binds the list's BeforePost and AfterPost to this object.
    void LigaEventos();

    // Builds the linking supplier group (session list 10): the supplier, plus every supplier whose
    // CNPJ or head-office CNPJ has the root of `cnpj` (14 characters: the first 8; otherwise
    // characters 2 to 9).
    void CarregaFornecedoresDoCNPJ(const QString& cnpj, double fornecedor);

    // Saving a row. BeforePost keeps an item without a title unmarked, and applies the rules of a
    // tick to an item that was marked before its title was linked. AfterPost writes the row first
    // (the server routines read its link), then records the occurrence and brings the title up to
    // date (or undoes both when unmarked), and commits once; on failure nothing is left written
    // and the row is back in edit state with its values.
    void BeforePost();
    void AfterPost();

    // The ATUALIZADO box of the current row changed: a mark is checked first (a refusal is told
    // and the box goes back), then the row is saved.
    void AtualizadoChange();
    void ChaveButtonClick();
    // A key typed into the "Chave" cell, before the grid writes it. When the key is taken (the row
    // saved and the list refreshed) the grid's own write is ended silently: nothing is left to
    // write and the row it was aimed at is gone.
    void ChaveValidate(QVariant& valor);
    void VincularTitulos();

    // Takes the title `chave` for the current row: checks it, copies its columns into the row and
    // saves the row. Unknown or refused keys warn and end silently.
    void PegaTitulo(const QVariant& chave);

    // The verdict of marking the current row, from what the database says of its title now;
    // `item`, when given, receives the values it was made from.
    kerva::dda::Veredicto VeredictoDaLinha(kerva::dda::ItemParaMarcar* item = nullptr);

    // The selection buttons: tick, untick or flip ATUALIZADO of the items given
    // (ID_IMPORTACAO_DDA_ITEM, in the order shown). A mark is checked as a single tick is; an
    // item that may not be marked, or whose save the server refuses, is skipped and counted. An
    // item whose box already shows the value is left alone, and an item shown on consecutive rows
    // is flipped once. Each item is saved in a transaction of its own; the list is read again
    // once, at the end.
    enum class Selecao { Marcar, Desmarcar, Inverter };
    struct ResultadoSelecao {
        int alterados = 0;
        kerva::dda::ItensPulados pulados;
    };
    ResultadoSelecao AlteraSelecao(const QVariantList& itens, Selecao modo);

private:
    bool similaridade() const;
    double margem() const;
    double empresa() const;
    kerva::dda::RegrasMarcacao regras() const;
    QVariant valorAbertoTitulo(const QVariant& chave) const;
    std::optional<kerva::dda::BoletoMarcado> boletoQueMarca(qint64 titulo, qint64 item) const;
    void avisaNaoEncontrado();
    void avisaVeredicto(kerva::dda::Veredicto v, const kerva::dda::ItemParaMarcar& item);
    void salvaLinha(); // Post of the current row
    std::optional<double> gravaOcorrencia(qint64 titulo, qint64 item);
    void atualizaLista();
    QVariant escolheTitulo();

    TQuery& m_lista;
    TQuery& m_parametros;
    QWidget* m_janela;
    std::unique_ptr<kerva::DdaMatching> m_grupo;
    bool m_adiaAtualizacao = false; // bulk work refreshes once at its end
    bool m_emLote = false;          // bulk work counts refusals instead of telling each
};
