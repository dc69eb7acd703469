/*
 * Cuts fields out of fixed-position lines, converts them by kind, and formats numbers and error
 * texts for display. readField() is the centre: it takes the bytes with fieldBytes(), trims them,
 * and hands them to the digit, date or text conversion, returning either a value, a null or a
 * FieldError. Work is done on views of the line's bytes, so the line must outlive them; decoding
 * makes a copy. No state is kept between calls.
 */
#include "dda/readers/FixedLayout.h"

namespace kerva {

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes keep their own code, as Windows does.
constexpr char16_t kHighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Control characters and NUL count as blanks too. The cast matters where char is signed: without
// it, accented letters from 0x80 up would be negative and get trimmed away.
bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// Digits only, at most 18 of them (the widest number of the layouts fits).
std::optional<qint64> parseDigits(QByteArrayView digits) {
    // Eighteen nines still fit in a qint64, so the loop below cannot overflow. Signs, separators
    // and inner blanks are refused.
    if (digits.isEmpty() || digits.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Eight digits in the given order; nullopt for anything that is not a real date.
std::optional<QDate> parseDate(QByteArrayView raw, bool yearFirst) {
    if (raw.size() != 8)
        return std::nullopt;
    // Year first, "20240315" splits into 2024, 03, 15; otherwise "15032024" splits into 15, 03,
    // 2024.
    const auto a = parseDigits(raw.first(yearFirst ? 4 : 2));
    const auto b = parseDigits(raw.sliced(yearFirst ? 4 : 2, 2));
    const auto c = parseDigits(raw.last(yearFirst ? 2 : 4));
    if (!a || !b || !c)
        return std::nullopt;
    const int year = int(yearFirst ? *a : *c), month = int(*b), day = int(yearFirst ? *c : *a);
    const QDate date(year, month, day);
    if (year < 1 || !date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

QString decodeWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes) {
        // Outside 0x80 to 0x9F a byte equals its Unicode code, so one byte gives exactly one QChar
        // and the string can be sized beforehand.
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t(b));
    }
    return text;
}

void appendWindows1252AsUtf8(QByteArray& out, QByteArrayView bytes) {
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        // a run of plain ASCII goes in one piece
        qsizetype j = i;
        while (j < n && static_cast<unsigned char>(bytes[j]) < 0x80)
            ++j;
        out.append(bytes.data() + i, j - i);
        if (j == n)
            break;
        // The run stopped here, so the byte is at least 0x80 and the table index cannot be
        // negative.
        const auto b = static_cast<unsigned char>(bytes[j]);
        i = j + 1;
        const char16_t u = b < 0xA0 ? kHighControls[b - 0x80] : char16_t(b);
        // Two bytes are enough below 0x800: 0xE7 becomes C3 A7. The table's larger codes need
        // three: 0x80 is U+20AC and becomes E2 82 AC. The last byte is common to both.
        if (u < 0x800) {
            out.append(char(0xC0 | (u >> 6)));
        } else {
            out.append(char(0xE0 | (u >> 12)));
            out.append(char(0x80 | ((u >> 6) & 0x3F)));
        }
        out.append(char(0x80 | (u & 0x3F)));
    }
}

QByteArrayView fieldBytes(QByteArrayView line, int first, int last) {
    // Positions outside the line are clipped rather than refused: 99 to 103 of a 100-byte line
    // gives two bytes, and a field wholly past the end gives an empty view.
    first = std::max(first, 1);
    last = std::min<qsizetype>(last, line.size());
    if (last < first)
        return {};
    return line.sliced(first - 1, last - first + 1);
}

QByteArrayView trimBlanks(QByteArrayView bytes) {
    while (!bytes.isEmpty() && isBlank(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isBlank(bytes.back()))
        bytes.chop(1);
    return bytes;
}

QString formatThousands(quint64 number) {
    QString text = QString::number(number);
    // Going from right to left keeps the remaining insert positions valid: 1234567 becomes
    // 1234.567, then 1.234.567.
    for (qsizetype at = text.size() - 3; at > 0; at -= 3)
        text.insert(at, u'.');
    return text;
}

QString formatCents(qint64 cents) {
    const bool negative = cents < 0;
    // Negating as unsigned also works for the lowest qint64, whose positive value does not fit.
    // -123456 gives "-1.234,56" and 5 gives "0,05".
    const quint64 magnitude = negative ? 0 - quint64(cents) : quint64(cents);
    return (negative ? QStringLiteral("-") : QString()) + formatThousands(magnitude / 100) + u',' +
           QString::number(magnitude % 100).rightJustified(2, u'0');
}

// The raw text goes in with the last arg() call, which replaces both places in one pass, so a "%6"
// inside the file's data is left as it is.
QString FieldError::message(int line) const {
    return QStringLiteral("Erro na linha %1 do arquivo, %2 (posições %3 a %4): \"%5\" não é %6.")
        .arg(line)
        .arg(name)
        .arg(first)
        .arg(last)
        .arg(raw, date ? QStringLiteral("uma data válida") : QStringLiteral("um número válido"));
}

std::optional<FieldError> readField(QByteArrayView line, int first, int last, FieldKind kind,
                                    const char* name, FieldValue& value) {
    const QByteArrayView raw = fieldBytes(line, first, last);
    const QByteArrayView trimmed = trimBlanks(raw);
    // Cleared first, so a blank or lenient field leaves a null and not the value of the previous
    // call.
    value = std::monostate{};
    const auto fail = [&](bool date) {
        return FieldError{QString::fromLatin1(name), first, last, decodeWindows1252(raw), date};
    };

    switch (kind) {
    case FieldKind::Text:
        if (!trimmed.isEmpty())
            value = decodeWindows1252(trimmed);
        return std::nullopt;
    case FieldKind::NumberOrNull:
    case FieldKind::NumberNonZero:
        // A blank is null for these two kinds; for Number and Amount it reaches parseDigits() and
        // fails.
        if (trimmed.isEmpty())
            return std::nullopt;
        [[fallthrough]];
    case FieldKind::Number:
    case FieldKind::Amount: {
        const auto number = parseDigits(trimmed);
        if (!number)
            return fail(false);
        // An Amount stays in cents: "0000012345" is 12345. Zero is dropped for NumberNonZero
        // alone.
        if (kind != FieldKind::NumberNonZero || *number != 0)
            value = *number;
        return std::nullopt;
    }
    case FieldKind::DateYmd:
    case FieldKind::DateDmy:
    case FieldKind::DateYmdStrict:
    case FieldKind::DateDmyStrict: {
        const bool yearFirst = kind == FieldKind::DateYmd || kind == FieldKind::DateYmdStrict;
        const bool strict = kind == FieldKind::DateYmdStrict || kind == FieldKind::DateDmyStrict;
        // "00000000" or "20240230" is no date: the strict kinds fail, the others leave a null.
        const auto date = parseDate(trimmed, yearFirst);
        if (date)
            value = *date;
        else if (strict)
            return fail(true);
        return std::nullopt;
    }
    }
    return std::nullopt;
}

} // namespace kerva
