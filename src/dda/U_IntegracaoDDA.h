#pragma once

#include "framework/forms/C_Consult_Form5.h"

class QAction;
class QFrame;
class QLabel;
class QToolButton;
class TBandedGrid;
class TColumn;
class TDataSource;
class TDBDateEdit;
class TDBLookupComboBox;
class TDBText;
class TQuery;
class TUpdateSQL;
class TVinculoDDA;

// The DDA screen: the imported DDA items of a company and a period of file dates beside their
// payable titles, entry notes and electronic payments, with import, linking, the linked title
// and export to Excel. It works with the bank and layout of the installation's DDA parameters.
//
// Components (objectName = member name): the queries Q_ParametrosDDA, Q_Empresa,
// Q_IntegracaoDDA (cached updates through Upd_IntegracaoDDA) with their data sources
// DS_ParametrosDDA, Ds_Empresa, DS_IntegracaoDDA; the filter panel Panel_Filtro with Cmb_Empresa,
// AdtInicialInstrucao, AdtFinalInstrucao and lbl_Layout; the speed buttons
// b_SelecionarTodosEtqOV, b_DesmarcarTodosEtqOv, b_InverterSelecaoEtqOV, btnExportaExcel; the
// list cxGridDDA; the tool button btnVincular; the pop-up items Localizar1, Titulo1, Importar1.
class TF_IntegracaoDDA : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_IntegracaoDDA(QWidget* parent = nullptr);
    ~TF_IntegracaoDDA() override;

    void FormShow() override;
    // Lists the items of the selected company, period and the parameters' bank.
    void B_LocalizaClick() override;
    // "&Título": opens the row's linked title.
    virtual void b_detalheClick();
    // "&Importar": imports a DDA return file and lists it.
    virtual void b_imprimeClick();
    // "&Vincular Títulos": links the pending items in bulk.
    virtual void btnVincularClick();
    // The button of the "Chave" cell (also F3): chooses the row's title.
    virtual void cxGridCHAVE_TITPropertiesButtonClick(TColumn& column);
    void Q_IntegracaoDDAAfterOpen(TQuery& query);

    // The selection buttons: tick, untick or flip ATUALIZADO of every displayed row, with the
    // checks of a single tick; the items skipped are counted in one message at the end.
    void b_SelecionarTodosEtqOVClick();
    void b_DesmarcarTodosEtqOvClick();
    void b_InverterSelecaoEtqOVClick();
    void btnExportaExcelClick();

    // The company chosen in Cmb_Empresa (the current row of Q_Empresa); 0 for every company.
    int EmpresaSelecionada() const;
    // Bank of the DDA parameters: 33 for Santander ('SA'), else 237.
    int CodigoBanco() const;

    // Limit of rows for the selection buttons.
    static constexpr int LimiteSelecao = 1000;

    // The clerk's layout of the screen (window size and position, the list's columns and
    // sorting), kept per user and restored at the next showing.
    void SalvaLayout();
    void RestauraLayout();
    // The name the export suggests: "DDA <company> <yyyy-mm-dd>.xlsx".
    QString NomeExportacao() const;
    // "Listados: 12    Marcados: 3": the rows shown and those of them ticked.
    QString TextoStatus() const;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    TQuery* Q_ParametrosDDA = nullptr;
    TQuery* Q_Empresa = nullptr;
    TQuery* Q_IntegracaoDDA = nullptr;
    TDataSource* DS_ParametrosDDA = nullptr;
    TDataSource* Ds_Empresa = nullptr;
    TDataSource* DS_IntegracaoDDA = nullptr;
    TUpdateSQL* Upd_IntegracaoDDA = nullptr;
    // Linking items to titles and the saving steps of the list (it keeps the file of the item
    // last ticked and the occurrence of the item being saved).
    TVinculoDDA* Vinculo = nullptr;

    QToolButton* btnVincular = nullptr;
    QAction* Localizar1 = nullptr;
    QAction* Titulo1 = nullptr;
    QAction* Importar1 = nullptr;

    QFrame* Panel_Filtro = nullptr;
    QLabel* lblEmpresa = nullptr;
    QLabel* lblPeriodo = nullptr;
    QLabel* lblLayoutTitulo = nullptr;
    TDBLookupComboBox* Cmb_Empresa = nullptr;
    TDBDateEdit* AdtInicialInstrucao = nullptr;
    TDBDateEdit* AdtFinalInstrucao = nullptr;
    TDBText* lbl_Layout = nullptr;
    QToolButton* b_SelecionarTodosEtqOV = nullptr;
    QToolButton* b_DesmarcarTodosEtqOv = nullptr;
    QToolButton* b_InverterSelecaoEtqOV = nullptr;
    QToolButton* btnExportaExcel = nullptr;
    TBandedGrid* cxGridDDA = nullptr;
    QLabel* lblStatus = nullptr;

private:
    enum class Selecao { Marcar, Desmarcar, Inverter };
    void AlteraSelecao(Selecao modo);
    void CriaQueries();
    void CriaPainelFiltro();
    void CriaGrid();
    void AtualizaBotoes();
    void AtualizaStatus();
    void retranslate();
    bool m_geometriaRestaurada = false;
};

extern TF_IntegracaoDDA* F_IntegracaoDDA;
