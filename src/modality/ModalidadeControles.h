#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>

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
// The small lookup button beside a code edit ("...").
QToolButton* BotaoPesquisa(QWidget* pai, const QString& nome);
// The button runs the lookup (guarded), and so does F3 in the edit.
void LigaPesquisa(TDBEdit* edicao, QToolButton* botao, std::function<void()> pesquisa);
// Every typed character of the control reaches `filtro` first ('\b' for backspace); the
// character is dropped when it returns true.
void FiltraTeclas(QWidget* controle, std::function<bool(QChar)> filtro);

} // namespace kerva::modalidade
