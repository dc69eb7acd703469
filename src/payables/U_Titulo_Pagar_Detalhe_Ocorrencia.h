#pragma once

#include "framework/forms/C_DetailGrid2.h"
#include "payables/regras/RegrasOcorrenciaAnexo.h"

class QLineEdit;
class QToolButton;
class TCodeRow;
class TDataSource;
class TDBCodeEdit;
class TDBDateEdit;
class TDBEdit;
class TDBMemo;
class TDBText;
class TQuery;

// One occurrence of a payable title ("Detalhes Ocorrências"), edited on the detail screen's
// Q_HistoricoOcorrencia: the date (the server's, not editable), the occurrence type with its
// lookup of the types the user may use, the complement as the type asks for it and the
// observation (at most 1024 characters).
//
// The complement edit is a plain edit whose every change is copied into COMPLEMENTO; leaving the
// type's code sets it up for the type (ModoDoComplemento): "." for types without a complement, the
// date mask, the title's number or bank number proposed, free text. An amount (kind "N") is
// written in its one stored form "0.00", and a complement that is not an amount is refused when
// the occurrence is written.
//
// Components (objectName = member name): AdrockDBDateTimeEdit1 (DATA), DBEdit1 / b_ocorrencia /
// DBText3 (ID_OCORRENCIA_PAGAR, its lookup and DESCRICAO_OCORRENCIA, all pieces of cdOcorrencia),
// AdrockMaskEdit1 (the complement), DBMemo1 (OBSERVACAO).
class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `ocorrencias` the detail's data source on Q_HistoricoOcorrencia; `titulo` the title query
    // (its number and bank number are proposed).
    TF_Titulo_Pagar_Detalhe_Ocorrencia(TDataSource* ocorrencias, TQuery* titulo, QWidget* parent = nullptr);

    void FormShow() override;
    void B_NovoClick() override;

    // The exit rule of the code edit for the type's row (found or not).
    void AplicaTipo(const TCodeRow& tipo);
    // The checks before an occurrence is written, in their order; a failure shows its message,
    // focuses the code edit and refuses the post. An amount is written in its stored form.
    void VerificaAntesDeGravar(TQuery& ocorrencia);

    // "Operação não permitida! Usuário: "<user>", não tem permissão na oocorrencia a pagar: ..."
    static QString MensagemSemPermissao(const QString& descricaoTipo);

    kerva::payables::ModoComplemento Modo = kerva::payables::ModoComplemento::Livre;

    TDBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
    TDBCodeEdit* cdOcorrencia = nullptr;
    TDBEdit* DBEdit1 = nullptr;
    QToolButton* b_ocorrencia = nullptr;
    TDBText* DBText3 = nullptr;
    QLineEdit* AdrockMaskEdit1 = nullptr;
    TDBMemo* DBMemo1 = nullptr;

private:
    void FocaCodigo();
    void ComplementoMudou(const QString& texto);
    void Cor(QWidget* w, QPalette::ColorRole papel);
    TQuery* m_titulo = nullptr;
    TDataSource* m_fonte = nullptr;
};
