#pragma once

#include "framework/forms/C_EntryGrid2.h"

class TDataSource;
class TF_Titulo_Pagar_Detalhe;
class TQuery;
class TUpdateSQL;

// The payable-title holder ("Título a Pagar"): the record query of one payable title and the
// payable detail screen that works on it. Never shown; it lives while the DDA screen shows a
// title, and the detail screen and its sub-screens reach the title through F_Titulo_Pagar.
//
// Components (objectName = member name): Q_TituloPagar (cached updates through UpdateSQL1; the
// base's MainTable and the detail's MainTable), DS_TituloPagar, UpdateSQL1,
// Q_BloqueiaAlteracaoTitulo (ALTERA_TITULO_PAGAR of the session company's parameters, read once
// at creation), Q_Ocorrencias (TOTAL_ABATIMENTO: the title's rebate occurrences, parameter
// sequencial_titulo_pagar), Q_ValidaEmpresa (a permitted company, parameter codigo_empresa).
class TF_Titulo_Pagar : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar(QWidget* parent = nullptr);
    ~TF_Titulo_Pagar() override;

    void FormCreate() override;
    void FormDestroy() override;

    // Prepares the statement before every open: blocks off, HOJE and USUARIO, the own-titles
    // rule, the species, company and key conditions.
    void Q_TituloPagarBeforeOpen(TQuery& query);
    // Display formats of the amounts and rates.
    void Q_TituloPagarAfterOpen(TQuery& query);

    // Loads one title as the DDA screen does: EMPRESA the title's company (0: any), CHAVE the
    // key, the three status parameters "S". True when the title was found (a title the user may
    // not see opens no row).
    bool CarregaTitulo(int empresa, double chave);

    // Whether the detail may edit the issue date: the record being inserted, origin D and the
    // accounting parameter "p$dias_emissao_titulo_avulso" greater than 0.
    bool habilitarDataEmissao();

    // ALTERA_TITULO_PAGAR of the session company's parameters as read at creation (0 without a
    // parameter row).
    int AlteraTituloPagar() const;

    TQuery* Q_TituloPagar = nullptr;
    TDataSource* DS_TituloPagar = nullptr;
    TUpdateSQL* UpdateSQL1 = nullptr;
    TQuery* Q_BloqueiaAlteracaoTitulo = nullptr;
    TQuery* Q_Ocorrencias = nullptr;
    TQuery* Q_ValidaEmpresa = nullptr;

    // The detail screen, created with the holder and released with it.
    TF_Titulo_Pagar_Detalhe* Detalhe = nullptr;
};

extern TF_Titulo_Pagar* F_Titulo_Pagar;
