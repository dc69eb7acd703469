// The shared lookup dialogs as the lookups of the code edits (framework/dbcontrols/CodeEdit.h),
// which sit below this layer and reach them through the registry.
#include "framework/core/Exceptions.h"
#include "framework/dbcontrols/CodeEdit.h"
#include "framework/forms/C_PesquisaGlobal.h"
#include "framework/forms/C_PesquisaGlobal2.h"
#include "framework/forms/C_PesquisaGlobal5.h"

#include <QCoreApplication>

namespace {

// The lookup's own caption while it is shown; the dialog's back afterwards.
class Titulo {
public:
    // The old caption is saved in the initializer list, before the body changes it. An empty title
    // leaves the dialog's own caption in place.
    Titulo(QWidget* dialogo, const QString& titulo) : m_dialogo(dialogo), m_antes(dialogo->windowTitle()) {
        if (!titulo.isEmpty())
            dialogo->setWindowTitle(titulo);
    }
    ~Titulo() { m_dialogo->setWindowTitle(m_antes); }
    Titulo(const Titulo&) = delete;
    Titulo& operator=(const Titulo&) = delete;

private:
    QWidget* m_dialogo;
    QString m_antes;
};

// The globals are null before the forms are created and after their release; a lookup asked for
// then ends in an exception and not in a null access.
template <class D> D* instancia(D* d) {
    if (!d)
        throw Exception(QCoreApplication::translate("TDBCodeEdit", "Diálogo de pesquisa não criado"));
    return d;
}

// The chosen row after the dialog closed; nothing when it was cancelled.
template <class D> std::optional<QVariantList> escolhido(D* d, const QVariant& resultado) {
    // The key value decides: a row whose key column is null counts as cancelled too.
    if (resultado.isNull())
        return std::nullopt;
    return d->ChosenRow();
}

// This dialog takes its statement through the public Query, so the SQL must be set before the
// values are bound, and both before Open.
std::optional<QVariantList> pesquisaGlobal(const TCodeLookup& l, const QVariantMap& valores) {
    TF_PesquisaGlobal* d = instancia(F_PesquisaGlobal);
    Titulo t(d, l.Title);
    d->Query.Close();
    d->Query.SQL.Clear();
    d->Query.SQL.Add(l.SQL);
    BindValues(d->Query, valores);
    d->ResultField = l.KeyColumn;
    d->WordSearch = l.WordSearch;
    const QVariant r = d->Open();
    return escolhido(d, r);
}

// The second dialog builds its statement itself, so the select, the 1-based columns and the values
// go in as arguments of Open.
std::optional<QVariantList> pesquisaGlobal2(const TCodeLookup& l, const QVariantMap& valores) {
    TF_PesquisaGlobal2* d = instancia(F_PesquisaGlobal2);
    Titulo t(d, l.Title);
    const QVariant r = d->Open(l.SQL, l.KeyColumn, l.DefaultField, l.DefaultOperator,
                               l.WordSearch ? pgWordSearch : pgSingle, valores);
    return escolhido(d, r);
}

std::optional<QVariantList> pesquisaGlobal5(const TCodeLookup& l, const QVariantMap& valores) {
    TF_PesquisaGlobal5* d = instancia(F_PesquisaGlobal5);
    Titulo t(d, l.Title);
    const QVariant r = d->Open(l.SQL, l.KeyColumn, l.DefaultField, l.DefaultOperator,
                               l.WordSearch ? pgWordSearch : pgSingle, l.OrderField, valores);
    return escolhido(d, r);
}

// The comma expression makes the three registrations during static initialisation. The dialogs
// need not exist yet, because each function reads its global when called.
const bool registrado = (RegisterLookupDialog(ldPesquisaGlobal, &pesquisaGlobal),
                         RegisterLookupDialog(ldPesquisaGlobal2, &pesquisaGlobal2),
                         RegisterLookupDialog(ldPesquisaGlobal5, &pesquisaGlobal5), true);

} // namespace
