#pragma once

// Helpers shared by the bank tabs of the CNAB 240 family (Itaú, Bradesco CNAB 240, Sicoob,
// Sofisa, Banrisul, Safra): writing and clearing columns of the instruction row, the supplier's
// PIX key, the items of a fixed selector and of purpose groups, and the tax sheet's panels.

#include "util/RegrasModalidade.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

class TAbaBanco;
class TDBRadioGroup;
class TF_Titulo_Pagar_Detalhe_Modalidade;
struct TFolhaCredito;
struct TFolhaTributo;

namespace kerva::modalidade {

// Column groups of the instruction row.
extern const QStringList CamposCodigoBarra;     // bar code, the four typable-line blocks, both dates
extern const QStringList CamposFgts;            // FGTS identification and seal
extern const QStringList CamposTributo;         // revenue, reference, taxpayer, exercise, other entities
extern const QStringList CamposPrevidencia;     // the social-security payment code
extern const QStringList CamposCreditoExtras;   // chamber, service complement, TED purpose, indication
extern const QStringList CamposContaFavorecido; // beneficiary bank, its name, agency and account

// Writes or clears a column while the row is edited or inserted (nothing otherwise).
void Grava(TF_Titulo_Pagar_Detalhe_Modalidade& f, const QString& campo, const QString& valor);
void Limpa(TF_Titulo_Pagar_Detalhe_Modalidade& f, const QStringList& campos);

// An empty PIX key and an empty key kind take the supplier's (the title's supplier register).
void ChavePixDoFornecedor(TF_Titulo_Pagar_Detalhe_Modalidade& f);

// A fixed selector shows the item whose text equals the stored description; a description
// stored without the item's trailing blanks and tabs (or with others) shows the item too.
// SeguraItemGuardado keeps it so whenever the row changes.
void MostraItemGuardado(TAbaBanco& aba);
void SeguraItemGuardado(TAbaBanco& aba);

// The Bradesco CNAB 240 credit purposes (also its PIX purposes and Sofisa's).
void FinalidadesCreditoBradesco(TDBRadioGroup* g);

// The credit sheet's agency and account edits, with their digits and captions.
void HabilitaConta(TFolhaCredito& c, bool sim);

// The tax sheet's exercise caption and length: "DDMMAAAA" (8) for "16" and "18", else "MMAAAA" (6).
void ExercicioTributo(TFolhaTributo& t, const QString& codigo);
// The panels of the Itaú and Bradesco CNAB 240 tax sheets for "16", "17", "18" and "22".
void PaineisTributoItauBradesco(TFolhaTributo& t, const QString& codigo);

// Membership of a code in a list ("01, 03, 05"), as the family lists are written.
using kerva::Em;

} // namespace kerva::modalidade
