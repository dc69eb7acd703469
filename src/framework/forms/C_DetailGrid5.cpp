/*
 * Picks the base form's variante5 behaviour, supplies its delete and save questions in three
 * languages, and passes deletions and title clicks on to shared code.
 */
#include "framework/forms/C_DetailGrid5.h"

#include "framework/dbcontrols/DBGrid.h"
#include "framework/forms/C_EntryGrid5.h"

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TF_DetailGridBase(true, parent) {
    setObjectName(QStringLiteral("F_DetailGrid5"));
}

// A FirstTabField that is already set when the base method returns is kept. focusWidget() can give
// null, and then FormShow moves no focus.
void TF_DetailGrid5::FormCreate() {
    TF_DetailGridBase::FormCreate();
    // the control the form would focus first
    if (!FirstTabField)
        FirstTabField = focusWidget();
}

QString TF_DetailGrid5::IDS_0() {
    return TextoIdioma(QStringLiteral("Deseja excluir registro?"),
                       QStringLiteral("Desea borrar el registro?"), QStringLiteral("Do you delete record?"));
}

QString TF_DetailGrid5::IDS_1() {
    return TextoIdioma(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                       QStringLiteral("Desea gravar el registro?"), QStringLiteral("Do you save record?"));
}

void TF_DetailGrid5::ExcluiRegistro(TQuery& query, bool Pergunta, int Retorno) {
    excluiRegistro(query, Pergunta, Retorno);
}

void TF_DetailGrid5::CliqueTitulo(TDBGrid& grid, TColumn& column) {
    OrdenaPorColuna(&grid, column, false);
}
