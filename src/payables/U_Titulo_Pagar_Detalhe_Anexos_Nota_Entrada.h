#pragma once

#include "framework/forms/C_Form.h"

class TDataSource;
class TDBGrid;
class TQuery;

// The attachments behind an entry note ("Titulo Pagar Detalhe Anexos Nota Entrada"): the note's
// own (TIPO "N") and those of the titles that pay it (TIPO "T": the note's titles without split
// rows, the titles of its split rows, the titles paying a livestock settlement that includes
// it). A click on the file name opens the stored file with the system's program. Made for one
// showing and released after it.
class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* parent = nullptr);

    // Opens the list for the note; true when it has rows.
    bool AbreAnexos(double notaEntrada);
    // Opens the file of the current row; returns the file written.
    QString AbreArquivoAtual();

    TQuery* Q_NotaEntradaAnexos = nullptr;
    TDataSource* DS_NotaEntradaAnexos = nullptr;
    TDBGrid* grdAnexos = nullptr;
};
