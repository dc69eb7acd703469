#pragma once

#include "framework/forms/C_DetailGrid5.h"

#include <QByteArray>

class QToolButton;
class TDataSource;
class TDBEdit;
class TDBMemo;
class TQuery;

// One attachment of a payable title ("Título Pagar Detalhe Anexos"), edited on the detail
// screen's Q_TituloPagarAnexos: the file chosen through the dialog service (its name without
// folder in NOME_ARQUIVO) and a description of at most 250 characters.
//
// The row and the file's bytes are written in the save's one transaction: the row by the query's
// statements, then ARQUIVO by its own statement (GravaArquivo, the save's OnCommit), the bytes
// sent as a binary parameter. The file is read when the row is checked, so an unreadable or too
// large file is refused with its message before anything is written. A change without a newly
// chosen file keeps the stored bytes.
//
// Components (objectName = member name): edtArquivo (NOME_ARQUIVO, read-only; F3 clicks
// B_Anexo), B_Anexo, edtDescricao (DESCRICAO).
class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos(TDataSource* anexos, QWidget* parent = nullptr);

    void FormShow() override;
    void B_NovoClick() override;
    void Grava() override;
    void B_AnexoClick();

    // The checks before an attachment is written; a failure shows its message and refuses the
    // post. Reads the chosen file.
    void VerificaAntesDeGravar(TQuery& anexo);
    // Writes the bytes read for the row just applied (inside the save's transaction) and forgets
    // the chosen file.
    void GravaArquivo(TQuery& anexo);

    // The full path of the file chosen in this showing; empty when none.
    QString arquivoAnexado;

    TDBEdit* edtArquivo = nullptr;
    QToolButton* B_Anexo = nullptr;
    TDBMemo* edtDescricao = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QByteArray m_bytes;
    bool m_lido = false;
};
