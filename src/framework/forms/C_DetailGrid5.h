#pragma once

#include "framework/forms/C_DetailGridBase.h"

class TColumn;
class TDBGrid;

// Detail form of the bank screens and the title attachments: messages from the translation
// table (IDS_0, IDS_1), the callers finish the focused edit before saving, the delete may skip
// its question, and a child-row grid sorts by its column titles.
class TF_DetailGrid5 : public TF_DetailGridBase {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    void FormCreate() override;

    // Deletes the query's current row without showing the form. When `Pergunta` the user is
    // asked (IDS_0); otherwise `Retorno` is the answer taken. Only Yes deletes.
    void ExcluiRegistro(TQuery& query, bool Pergunta, int Retorno);

    // Title click of a child-row grid: sort its query by that column.
    virtual void CliqueTitulo(TDBGrid& grid, TColumn& column);

    static QString IDS_0();
    static QString IDS_1();

protected:
    QString TextoExcluir() const override { return IDS_0(); }
    QString TextoGravar() const override { return IDS_1(); }
};
