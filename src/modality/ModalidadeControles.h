#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>

class QFrame;
class QLabel;
class QToolButton;
class QWidget;
class TDataSource;
class TDBDateEdit;
class TDBEdit;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
class TDBCodeEdit;

// Small builders of the payment modality screen's controls: each named (objectName) and, when
// given a data source, bound to a column of the instruction row.
namespace kerva::modalidade {

QLabel* Rotulo(QWidget* pai, const QString& texto);
QFrame* Painel(QWidget* pai, const QString& nome);
TDBEdit* Edicao(QWidget* pai, TDataSource* fonte, const QString& nome, const QString& campo);
TDBText* Texto(QWidget* pai, TDataSource* fonte, const QString& nome, const QString& campo);
TDBDateEdit* Data(QWidget* pai, TDataSource* fonte, const QString& nome, const QString& campo);
TDBMemo* Memo(QWidget* pai, TDataSource* fonte, const QString& nome, const QString& campo);
// Items and their stored values (the captions when no values), in `colunas` columns; without a
// data source the group is a plain choice (its OnChange runs on a click).
TDBRadioGroup* Radio(QWidget* pai, TDataSource* fonte, const QString& nome, const QString& campo,
                     const QStringList& itens, const QStringList& valores, int colunas);
QToolButton* Botao(QWidget* pai, const QString& nome, const QString& texto, const QString& icone);
// A code edit with its lookup on the shared lookup dialog (word search on): the edit `nomeEdicao`
// on `campo`, its button `nomeBotao` and the description `nomeDescricao` (a TDBText on
// `campoDescricao`, or a plain label the code edit fills from `sqlDescricao`, a statement on
// :CODIGO). The lookup `sqlPesquisa` writes its column `coluna` into the field; `saida`, the
// screen's exit rule, runs as the code edit's check on every exit and after a lookup.
TDBCodeEdit* CodigoComPesquisa(QWidget* pai, TDataSource* fonte, const QString& campo,
                               const QString& nomeEdicao, const QString& nomeBotao,
                               const QString& nomeDescricao, const QString& campoDescricao,
                               const QString& sqlPesquisa, int coluna, const QString& sqlDescricao,
                               std::function<void()> saida);
// The lookup of a beneficiary or boleto bank (name, code; the code is the second column).
QString SqlPesquisaBanco();
// The small lookup button beside a code edit ("...").
QToolButton* BotaoPesquisa(QWidget* pai, const QString& nome);
// Every typed character of the control reaches `filtro` first ('\b' for backspace); the
// character is dropped when it returns true.
void FiltraTeclas(QWidget* controle, std::function<bool(QChar)> filtro);
// The group's items as (stored value, caption) pairs, in order (nothing for a null group).
void ItensRadio(TDBRadioGroup* grupo, std::initializer_list<std::pair<const char*, const char*>> itens);
// Enables or disables one item (0-based) of a radio group (nothing for a null group).
void HabilitaItem(TDBRadioGroup* grupo, int item, bool sim);

} // namespace kerva::modalidade
