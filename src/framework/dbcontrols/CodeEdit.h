#pragma once

#include "framework/dbcontrols/DBControls.h"
#include "framework/widgets/DialogService.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QToolButton>
#include <QVariantMap>
#include <functional>
#include <optional>

class QBoxLayout;
class QLabel;

// A code edit with its lookup: the data-aware edit of a code field, the small search button
// beside it and the description of the code. F3 in the edit runs the button; the button opens a
// shared lookup dialog and writes the chosen code into the field; leaving the edit with a changed
// code checks it with one statement, fills the description and the mapped fields, and a refused
// check keeps the focus in the edit with what the user typed. The button follows the edit's
// editability, and a detail form's read-only mode makes the pair read-only.
//
// Declaring one on a screen (the pieces are children of `parent`; the screen lays them out):
//
//   Banco = new TDBCodeEdit(pnlItau, DS_Modalidade, "CODIGO_BANCO_FORNECEDOR", "dbeCodBancoFornItau",
//                           "psqBancoFornItau", "dbtCodBancoFornItau", "BANCO_CREDITO");
//   Banco->Lookup.Dialog = ldPesquisaGlobal;
//   Banco->Lookup.SQL = "SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM KERVA_FIN.BANCO "
//                       "WHERE NOME LIKE :WordSearch";
//   Banco->Lookup.KeyColumn = 2;
//   Banco->Check.SQL = "SELECT NOME FROM KERVA_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO";
//   Banco->Check.Message = "Banco não encontrado. Verifique!";
//   Banco->AddTo(linhaBanco); // edit, button, description (or place Edit(), Button(), Description())
//
// The typed code reaches the check as the parameter :CODIGO; every other value a statement needs
// (the title's supplier, the user's name) comes from Values, read at each use and bound by name:
//
//   Contrato->Values = [this] {
//       return QVariantMap{{"FORNECEDOR", MainTable->FieldByName("CODIGO_FORNECEDOR").Value()}};
//   };
//
// A rule of the screen's own runs after the check through OnCheck and refuses the way every exit
// rule does, with its message and Abort():
//
//   Fornecedor->OnCheck = [](TDBCodeEdit&, const TCodeRow& row) {
//       if (row.Found() && row.Value("ATIVA").toInt() == 0) {
//           MessageDlg("Atenção! Esse Fornecedor encontra-se inativado no Sistema. ...", mtError);
//           Abort();
//       }
//   };
//
// The check is the edit's OnExit (a detail form's save runs it through ExecutaOnExit). A screen
// that needs more on every exit wraps it and calls it first:
//   auto check = Edit()->OnExit; Edit()->OnExit = [=](QObject* s) { check(s); ... };

// The shared lookup dialogs a code edit opens.
enum TLookupDialog { ldPesquisaGlobal5, ldPesquisaGlobal, ldPesquisaGlobal2 };

// What the button shows.
struct TCodeLookup {
    TLookupDialog Dialog = ldPesquisaGlobal5;
    // ldPesquisaGlobal: the whole statement, with a condition "... LIKE :WordSearch" when
    // WordSearch; the other two: a select with double-quoted display aliases and no ORDER BY.
    QString SQL;
    int KeyColumn = 1;                 // 1-based column of the code written into the field
    int DescriptionColumn = 0;         // 1-based column shown as the description when there is no check
    QList<QPair<int, QString>> Fields; // other columns of the chosen row written into fields
    bool WordSearch = true;            // the dialog's search panel
    int DefaultField = 1;              // ldPesquisaGlobal2/5: 1-based search column and operator
    int DefaultOperator = 1;
    QString OrderField; // ldPesquisaGlobal5: the column the list is ordered by
    QString Title;      // the dialog's caption for this lookup; empty keeps its own
};

// How a code is checked when the edit is left.
struct TCodeCheck {
    // Finds the code's row; the code is the parameter :CODIGO. Empty: no check (the lookup's
    // description column is then the description).
    QString SQL;
    QString DescriptionColumn;             // the description; empty: the first column
    QList<QPair<QString, QString>> Fields; // other columns of the row written into fields
    QString Message;                       // not found: this message and the focus stays;
    TMsgDlgType MessageType = mtError;     //   empty: an unknown code is let through
    bool ClearFields = false;              // an empty or unknown code also clears Fields
};

// The row a check found, for the screen's own rule.
class TCodeRow {
public:
    bool Found() const { return m_found; }
    bool Empty() const { return m_empty; }       // the code was empty: nothing was looked up
    QVariant Value(const QString& column) const; // case-insensitive; null when not found
    QVariant Value(int column) const;            // 0-based

private:
    friend class TDBCodeEdit;
    bool m_found = false;
    bool m_empty = false;
    QStringList m_names;
    QVariantList m_values;
};

// The lookup button: a flat button that never takes the focus. A class of its own, so that a
// detail form's read-only mode sets it through its code edit.
class TLookupButton : public QToolButton {
    Q_OBJECT
public:
    explicit TLookupButton(QWidget* parent = nullptr);
};

class TDBCodeEdit : public QObject {
    Q_OBJECT
public:
    // The edit of `field` and the button, named as given (objectName). With a description name, a
    // description too: a TDBText on `descriptionField` of the same data source, which the check
    // writes, or without a description field a plain label that the code edit fills.
    TDBCodeEdit(QWidget* parent, TDataSource* source, const QString& field, const QString& editName,
                const QString& buttonName, const QString& descriptionName = {},
                const QString& descriptionField = {});
    ~TDBCodeEdit() override;

    TDBEdit* Edit() const { return m_edit; }
    QToolButton* Button() const { return m_button; }
    QLabel* Description() const { return m_description; } // a TDBText with a DescriptionField
    // Adds the edit, the button and the description (stretching) to a row.
    void AddTo(QBoxLayout* row);

    TCodeLookup Lookup;
    TCodeCheck Check;
    std::function<QVariantMap()> Values; // bound values of both statements, by parameter name
    // Runs after every check (found, unknown but let through, or empty); may refuse with a
    // message and Abort(), which keeps the focus in the edit.
    std::function<void(TDBCodeEdit&, const TCodeRow&)> OnCheck;

    TField* Field() const { return m_edit->Field(); }
    QVariant Code() const; // the field's value (null without a record)

    // What the button and F3 do: focuses the edit, opens the lookup, and with a chosen row writes
    // the code and the mapped columns and checks the code. Cancel changes nothing.
    void ExecuteLookup();
    // The exit check: runs when the code differs from the last one shown or accepted, or always
    // when forced. Raises EAbort when it refuses.
    void CheckCode(bool force = false);
    // Looks the shown code's description up again for a plain description label.
    void RefreshDescription();

    // Read-only edit and disabled button; false gives the edit back and the button follows it.
    bool ReadOnly() const { return m_edit->isReadOnly(); }
    void SetReadOnly(bool readOnly);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recordShown();
    void fieldChanged();
    void followEdit();
    void showDescription(const QVariant& description);
    void writeField(const QString& name, const QVariant& value);
    bool editing() const;
    TCodeRow find(const QVariant& code);

    // the pieces are the parent's children and may go before this object
    QPointer<TDBEdit> m_edit;
    QPointer<TLookupButton> m_button;
    QPointer<QLabel> m_description;
    QString m_descriptionField;
    // the code last shown or accepted: leaving with it checks nothing; none after a refusal, so
    // that going back to the earlier code is checked (and described) again
    std::optional<QVariant> m_accepted;
    QVariant m_describedCode; // the code the plain label describes
    bool m_described = false;
};

// Runs one of the shared lookup dialogs for a code edit: the chosen row's values, or nothing when
// the user cancelled. The lookup dialogs register themselves.
using TLookupRunner =
    std::function<std::optional<QVariantList>(const TCodeLookup&, const QVariantMap& values)>;
void RegisterLookupDialog(TLookupDialog dialog, TLookupRunner runner);

// Gives the query's parameters named in `values` those values, typed by the value; names that the
// statement does not use are left out.
void BindValues(TQuery& query, const QVariantMap& values);
