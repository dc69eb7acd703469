#pragma once

#include "framework/forms/C_Form5.h"

class TDataSource;
class TDBGrid;
class TQuery;

// The titles into which an entry note's payment was split ("Vencimentos da Nota de Entrada"):
// the titles of the note without split rows and those its split rows name, with their open and
// paid values. Made for one showing and released after it; showing reopens the list for
// pb_Sequencial_Nota_Entrada.
class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* parent = nullptr);

    void FormShow() override;

    // The note to list.
    int pb_Sequencial_Nota_Entrada = 0;

    TQuery* Q_VencimentosNotaEntrada = nullptr;
    TDataSource* DS_VencimentosNotaEntrada = nullptr;
    TDBGrid* grdVencimentos = nullptr;
};
