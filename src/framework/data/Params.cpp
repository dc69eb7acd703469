/*
 * Holds the named, typed parameters of a statement and turns its ":name" markers into something
 * the server accepts. parseSql splits the text at the markers that scan finds outside quotes and
 * comments; bindSql then joins the pieces with the values written as literals, while positionalSql
 * joins them with $1, $2 and so on. TParams looks names up without regard to case and, through
 * Rebuild, carries values over when the list of names changes. literalType tells which type the
 * server gives a literal.
 */
#include "framework/data/Params.h"

#include "framework/core/Exceptions.h"

void TParam::SetValue(const QVariant& v) {
    // The first non-null value fixes the type of an untyped parameter. Later values are stored as
    // given and leave the type alone.
    if (!v.isNull() && m_type == ftUnknown)
        m_type = kerva::data::fieldTypeOf(v);
    m_value = v;
}

QString TParam::AsString() const {
    return kerva::data::asString(m_value, m_type);
}

int TParam::AsInteger() const {
    return kerva::data::coerce(m_value, ftInteger).toInt();
}

double TParam::AsFloat() const {
    return kerva::data::coerce(m_value, ftFloat).toDouble();
}

QDateTime TParam::AsDateTime() const {
    return kerva::data::coerce(m_value, ftDateTime).toDateTime();
}

void TParam::SetAsString(const QString& v) {
    // Unlike SetValue, the SetAs methods replace whatever type the parameter had.
    m_type = ftString;
    m_value = v;
}

void TParam::SetAsInteger(int v) {
    m_type = ftInteger;
    m_value = v;
}

void TParam::SetAsLargeInt(qlonglong v) {
    m_type = ftLargeint;
    m_value = v;
}

void TParam::SetAsFloat(double v) {
    m_type = ftFloat;
    m_value = v;
}

void TParam::SetAsDate(const QDate& v) {
    m_type = ftDate;
    // An invalid date becomes null, but the parameter stays typed as a date.
    m_value = v.isValid() ? QVariant(v) : QVariant();
}

void TParam::SetAsDateTime(const QDateTime& v) {
    m_type = ftDateTime;
    m_value = v.isValid() ? QVariant(v) : QVariant();
}

void TParam::SetAsBoolean(bool v) {
    m_type = ftBoolean;
    m_value = v;
}

TParam& TParams::operator[](int index) {
    if (index < 0 || index >= Count())
        throw Exception(QStringLiteral("Índice de parâmetro fora dos limites (%1)").arg(index));
    return m_items[size_t(index)];
}

const TParam& TParams::operator[](int index) const {
    // Borrows the non-const overload for its range check; nothing is modified.
    return const_cast<TParams&>(*this)[index];
}

int TParams::IndexOf(const QString& name) const {
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].Name().compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

TParam* TParams::FindParam(const QString& name) {
    const int i = IndexOf(name);
    // The pointer goes into the item vector, so Add or Rebuild can invalidate it.
    return i < 0 ? nullptr : &m_items[size_t(i)];
}

TParam& TParams::ParamByName(const QString& name) {
    if (TParam* p = FindParam(name))
        return *p;
    throw Exception(QStringLiteral("Parâmetro '%1' não encontrado").arg(name));
}

TParam& TParams::Add(const QString& name, TFieldType type) {
    // An existing parameter is returned as it is, and the type passed in is ignored.
    if (TParam* p = FindParam(name))
        return *p;
    m_items.emplace_back(name, type);
    return m_items.back();
}

void TParams::Rebuild(const QStringList& names) {
    // Built aside because FindParam still reads the old items. A name already known keeps its type
    // and value but takes the new spelling; names no longer listed are dropped.
    std::vector<TParam> items;
    items.reserve(size_t(names.size()));
    for (const QString& n : names) {
        if (const TParam* old = FindParam(n)) {
            TParam p(n, old->DataType());
            p.SetValue(old->Value());
            items.push_back(p);
        } else {
            items.emplace_back(n);
        }
    }
    m_items = std::move(items);
}

namespace kerva::data {

namespace {
bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == '_';
}

// Length of a $tag$ opener at i, or 0.
int dollarTag(const QString& s, int i) {
    const int n = s.size();
    if (s[i] != '$')
        return 0;
    if (i > 0 && (isNameChar(s[i - 1]) || s[i - 1] == '$'))
        return 0; // part of an identifier such as a$b
    int j = i + 1;
    if (j < n && s[j].isDigit())
        return 0; // $1 positional reference
    while (j < n && isNameChar(s[j]))
        ++j;
    // A tag may be empty: "$$" gives 2 and "$fn$" gives 4.
    if (j < n && s[j] == '$')
        return j - i + 1;
    return 0;
}

// Scans the text, calling onMarker(start, end) for every parameter marker; returns false from
// the callback to stop. Shared by the parser and the comment check.
template <class Marker, class Code> void scan(const QString& s, Marker onMarker, Code onCode) {
    const int n = s.size();
    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        // A doubled quote stays inside the text, so 'it''s :x' is one literal without a marker.
        // With no closing quote, j reaches the end and the scan stops.
        if (c == '\'' || c == '"') {
            int j = i + 1;
            while (j < n) {
                if (s[j] == c) {
                    if (j + 1 < n && s[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            onCode(i);
            i = j + 1;
        } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            // Comments never call onCode, which is what isOnlyComments relies on.
            while (i < n && s[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            int depth = 1;
            i += 2;
            while (i < n && depth > 0) {
                if (s[i] == '*' && i + 1 < n && s[i + 1] == '/') {
                    --depth;
                    i += 2;
                } else if (s[i] == '/' && i + 1 < n && s[i + 1] == '*') {
                    ++depth;
                    i += 2;
                } else {
                    ++i;
                }
            }
        } else if (const int t = dollarTag(s, i)) {
            const QString tag = s.mid(i, t);
            // The body ends only at the identical tag; without one, the rest of the text belongs
            // to it.
            const int end = s.indexOf(tag, i + t);
            onCode(i);
            i = end < 0 ? n : end + t;
        } else if (c == ':') {
            // A cast such as "x::int" is not a marker; the whole run of colons is skipped so that
            // its last one is not taken for the start of a name.
            if (i + 1 < n && s[i + 1] == ':') {
                onCode(i);
                i += 2;
                while (i < n && s[i] == ':')
                    ++i;
            } else if (i + 1 < n && isNameChar(s[i + 1])) {
                int j = i + 1;
                while (j < n && isNameChar(s[j]))
                    ++j;
                onMarker(i, j);
                i = j;
            } else {
                onCode(i);
                ++i;
            }
        } else {
            if (!c.isSpace())
                onCode(i);
            ++i;
        }
    }
}
} // namespace

QStringList ParsedSql::names() const {
    QStringList out;
    for (const QString& m : markers) {
        // Keeps the first spelling of each name, in order of first appearance; positionalSql
        // numbers its parameters by this order.
        bool seen = false;
        for (const QString& o : out)
            if (o.compare(m, Qt::CaseInsensitive) == 0) {
                seen = true;
                break;
            }
        if (!seen)
            out << m;
    }
    return out;
}

ParsedSql parseSql(const QString& sql) {
    ParsedSql p;
    int last = 0;
    scan(
        sql,
        [&](int start, int end) {
            // The marker's range includes the colon, hence start + 1 for the name. "a = :x and b =
            // :y" gives the texts "a = ", " and b = " and "", with the markers x and y.
            p.texts << sql.mid(last, start - last);
            p.markers << sql.mid(start + 1, end - start - 1);
            last = end;
        },
        [](int) {});
    // Added even when empty, so there is always one text more than there are markers and
    // texts.last() is valid for the functions that join them.
    p.texts << sql.mid(last);
    return p;
}

QString bindSql(const ParsedSql& parsed, const TParams& params) {
    QString out;
    out.reserve(parsed.texts.size() * 16 + parsed.texts.value(0).size() * 2);
    for (int i = 0; i < parsed.markers.size(); ++i) {
        out += parsed.texts[i];
        const int idx = params.IndexOf(parsed.markers[i]);
        if (idx < 0)
            throw Exception(QStringLiteral("Parâmetro '%1' não encontrado").arg(parsed.markers[i]));
        const TParam& prm = params[idx];
        // blanks keep a literal apart from its neighbours ("x-:p" must not become "x--1")
        out += ' ' + sqlLiteral(prm.Value(), prm.DataType()) + ' ';
    }
    out += parsed.texts.last();
    return out;
}

QString positionalSql(const ParsedSql& parsed) {
    const QStringList names = parsed.names();
    QString out;
    for (int i = 0; i < parsed.markers.size(); ++i) {
        out += parsed.texts[i];
        int n = 0;
        // Ends without a bounds check because names() holds every marker. For ":a + :b + :A" the
        // numbers are 1, 2 and 1, so values must be passed in the order of names().
        while (names[n].compare(parsed.markers[i], Qt::CaseInsensitive) != 0)
            ++n;
        out += " $" + QString::number(n + 1) + ' ';
    }
    out += parsed.texts.last();
    return out;
}

QString literalType(const QString& literal, TFieldType t) {
    // A null carries no type of its own, so the parameter's type decides; types without a case
    // here, such as texts and dates, stay unknown.
    if (literal == QLatin1String("NULL")) {
        switch (t) {
        case ftSmallint:
        case ftInteger:
            return QStringLiteral("integer");
        case ftLargeint:
            return QStringLiteral("bigint");
        case ftFloat:
            return QStringLiteral("numeric");
        case ftBoolean:
            return QStringLiteral("boolean");
        default:
            return QStringLiteral("unknown");
        }
    }
    if (literal.startsWith('\'') || literal.startsWith(QLatin1String("E'")))
        return QStringLiteral("unknown");
    if (literal == QLatin1String("TRUE") || literal == QLatin1String("FALSE"))
        return QStringLiteral("boolean");
    QString n = literal;
    // Removes the parentheses and sign of a negative number: "(-5)" leaves "5" for the digit
    // check.
    if (n.startsWith('(') && n.endsWith(')'))
        n = n.mid(1, n.size() - 2);
    if (n.startsWith('-'))
        n.remove(0, 1);
    if (n.isEmpty())
        return {};
    bool digits = true, decimal = false;
    for (const QChar c : n) {
        if (c.isDigit())
            continue;
        // An exponent may bring its own sign, as in "1e+20".
        if (c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')
            decimal = true;
        else
            digits = false;
    }
    // Anything that does not read as a number, such as "now()", gets an empty result.
    if (!digits || !n[0].isDigit())
        return {};
    if (decimal)
        return QStringLiteral("numeric");
    // as the server reads an integer constant: the smallest of int4, int8, numeric
    bool ok = false;
    // The sign is put back before the range check because the negative side reaches one further:
    // -2147483648 is an integer, 2147483648 a bigint.
    const qlonglong v =
        literal.startsWith('(') || literal.startsWith('-') ? ("-" + n).toLongLong(&ok) : n.toLongLong(&ok);
    if (!ok)
        return QStringLiteral("numeric");
    return v >= INT32_MIN && v <= INT32_MAX ? QStringLiteral("integer") : QStringLiteral("bigint");
}

bool isOnlyComments(const QString& sql) {
    // Markers and quoted texts count as code; an empty or blank statement has none and gives true.
    bool code = false;
    scan(
        sql, [&](int, int) { code = true; }, [&](int) { code = true; });
    return !code;
}

} // namespace kerva::data
