#pragma once

// Small pieces shared by the bank tabs whose formas de lançamento are fixed lists (Bradesco file
// layout, HSBC, Unibanco, Citibank, Banco do Brasil, Real, Santander).

#include <QString>
#include <initializer_list>
#include <utility>

class QWidget;
class TDBEdit;
class TDBRadioGroup;
struct TFolhaTributo;
struct TPainelTributo;

namespace kerva::modalidade {

// Enables or disables the group's items from `de` to `ate` (0-based, inclusive).
void HabilitaItens(TDBRadioGroup* grupo, int de, int ate, bool habilitado);
// Puts the focus on the group (its chosen item, or its first).
void FocaGrupo(TDBRadioGroup* grupo);
// The control drops every key press but Tab and Backtab: it changes only by picking with the
// mouse, and the focus still moves on.
void EngoleTeclas(QWidget* controle);
// A read-only edit painted in the menu colour, an editable one in the window colour.
void EdicaoSomenteLeitura(TDBEdit* edicao, bool somenteLeitura);
// Shows or hides a tax panel (its caption and edit).
void MostraPainel(TPainelTributo& painel, bool visivel);
// Hides every optional panel of the tax sheet (the caller then shows its own).
void EscondePaineisTributo(TFolhaTributo& folha);

} // namespace kerva::modalidade
