/*
 * Turns numbers and dates into text and back, following one locale held in localeRef, which
 * setLibraryLocale replaces for later calls. FormatFloat cuts a mask into sections, parses the one
 * that suits the value into a Section, and applySection fills it with the digits that roundDigits
 * produces. Rounding works on decimal characters, not on the double, and the choice of the zero
 * section uses those same rounded digits. The reading functions trim their input and return no
 * value for blank or unreadable text.
 */
#include "framework/core/DisplayFormat.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdio>

namespace kerva {

namespace {
QLocale& localeRef() {
    static QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

// One parsed mask section. minDec never exceeds maxDec; decimals beyond minDec are dropped when
// they are trailing zeros. hasDigits stays false when no digit, point or comma stands outside
// quotes, and the section then prints as its prefix alone.
struct Section {
    QString prefix, suffix;
    int minInt = 0;
    int minDec = 0, maxDec = 0;
    bool thousands = false;
    bool hasDigits = false;
};

// Splits a mask at ';' outside quotes.
QStringList splitSections(const QString& mask) {
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            // Quotes stay in the piece, because parseSection reads them again to tell literals
            // from mask characters.
            cur += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            cur += c;
        } else if (c == ';') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

Section parseSection(const QString& s) {
    Section sec;
    bool afterPoint = false;
    bool seenDigit = false;
    QString literal;
    QChar quote;
    for (QChar c : s) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                literal += c;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        // Counts the places: ",0.00" ends with minInt 1 and both minDec and maxDec 2, while "0.0#"
        // ends with minDec 1 and maxDec 2.
        if (c == '0' || c == '#') {
            if (!seenDigit) {
                sec.prefix = literal;
                literal.clear();
            }
            seenDigit = true;
            literal.clear(); // text between digits is not kept
            if (afterPoint) {
                ++sec.maxDec;
                // A '0' also forces the '#' places before it: ".#0" gives minDec 2.
                if (c == '0')
                    sec.minDec = sec.maxDec;
            } else if (c == '0') {
                ++sec.minInt;
            }
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            // The prefix must be saved now, since the next digit clears the literal text.
            if (!seenDigit) {
                sec.prefix = literal;
                literal.clear();
                seenDigit = true;
            }
        } else if (c == ',' && !afterPoint) {
            sec.thousands = true;
            if (!seenDigit) {
                sec.prefix = literal;
                literal.clear();
                seenDigit = true;
            }
        } else {
            literal += c;
        }
    }
    sec.hasDigits = seenDigit;
    if (seenDigit)
        sec.suffix = literal;
    else
        sec.prefix = literal;
    return sec;
}

// Decimal digits of |value| rounded half away from zero at `decimals`, after taking the value to
// 15 significant digits (so that 2.675 rounds to 2.68, as a person expects).
void roundDigits(double value, int decimals, QString& intPart, QString& decPart) {
    char buf[64];
    // One digit before the point and fourteen after it make the 15 significant digits: 2.675 gives
    // 267500000000000 with exponent 0.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    // buf: d.dddddddddddddde±XX
    QString mant;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            mant += QLatin1Char(*p);
    const int exp = std::atoi(p + 1);
    // value = 0.mant * 10^(exp+1)
    int pointPos = exp + 1; // digits before the decimal point
    QString digits = mant;
    // Values under 0.1 need zeros in front: 0.05 has exponent -2, so one zero goes before the 5
    // and the point sits at position 0.
    if (pointPos < 0) {
        digits = QString(-pointPos, '0') + digits;
        pointPos = 0;
    }
    // Guarantees that the rounding digit at position keep exists.
    if (digits.size() < pointPos + decimals + 1)
        digits += QString(pointPos + decimals + 1 - digits.size(), '0');
    const int keep = pointPos + decimals;
    const bool up = digits.at(keep) >= '5';
    digits.truncate(keep);
    if (up) {
        // Carries the one leftwards through nines. 9.995 at two decimals keeps 999, which becomes
        // 000, gets a 1 in front and moves the point, leaving 10 and 00.
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            digits.prepend('1');
            ++pointPos;
        }
    }
    intPart = digits.left(pointPos);
    decPart = digits.mid(pointPos);
    while (intPart.size() > 1 && intPart.startsWith('0'))
        intPart.remove(0, 1);
    // A lone zero becomes empty, so minInt alone decides whether it shows: in the Brazilian locale
    // 0 prints as ",0" with "#.0" and as "0,0" with "0.0".
    if (intPart == QLatin1String("0"))
        intPart.clear();
}

QString applySection(const Section& sec, double value, bool withSign) {
    if (!sec.hasDigits)
        return sec.prefix;
    QString ip, dp;
    roundDigits(value, sec.maxDec, ip, dp);
    // Drops the optional zeros: 1.5 under "0.0#" arrives as 50 and leaves as 5.
    while (dp.size() > sec.minDec && dp.endsWith('0'))
        dp.chop(1);
    if (ip.size() < sec.minInt)
        ip = QString(sec.minInt - ip.size(), '0') + ip;
    const QLocale& loc = libraryLocale();
    if (sec.thousands && ip.size() > 3) {
        QString g;
        const int n = ip.size();
        // A separator goes in wherever the count of digits left is a multiple of three: in
        // 1234567, before indexes 1 and 4.
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                g += loc.groupSeparator();
            g += ip[i];
        }
        ip = g;
    }
    QString num = ip;
    if (!dp.isEmpty())
        num += loc.decimalPoint() + dp;
    // Looks at the rounded text, so -0.001 under "0.00" prints without a minus.
    const bool isZero = !std::any_of(num.begin(), num.end(), [](QChar c) { return c.isDigit() && c != '0'; });
    if (withSign && value < 0 && !isZero)
        num.prepend('-');
    return sec.prefix + num + sec.suffix;
}
} // namespace

const QLocale& libraryLocale() {
    return localeRef();
}

void setLibraryLocale(const QLocale& locale) {
    localeRef() = locale;
}

QString FormatFloat(const QString& mask, double value) {
    if (std::isnan(value) || std::isinf(value))
        return QString::number(value);
    if (mask.isEmpty())
        return FloatToStr(value);
    const QStringList sections = splitSections(mask);
    const Section pos = parseSection(sections.value(0));
    // zero section: used when the value shows as zero with the positive section's decimals
    if (sections.size() >= 3 && !sections[2].isEmpty()) {
        // A value of 0.004 under a positive section with two decimals rounds to zero and takes the
        // zero section.
        QString ip, dp;
        roundDigits(value, pos.maxDec, ip, dp);
        if (ip.isEmpty() && !dp.contains(QRegularExpression("[1-9]")))
            return applySection(parseSection(sections[2]), 0.0, false);
    }
    // The negative section gets the absolute value and no automatic sign, so the mask must write
    // its own minus.
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return applySection(parseSection(sections[1]), -value, false);
    return applySection(pos, value, true);
}

QString FloatToStr(double value) {
    if (std::isnan(value) || std::isinf(value))
        return QString::number(value);
    QString s = QString::number(value, 'g', 15);
    // The 'g' form turns to an exponent below 0.0001 and from 1e15 up. Fixed notation then always
    // prints a point, which keeps the cut of trailing zeros away from the integer part: 1e-05
    // becomes 0.00001 and 1e+15 keeps its fifteen zeros.
    if (s.contains('e')) // keep plain digits for ordinary magnitudes
        s = QString::number(value, 'f', 15).remove(QRegularExpression("\\.?0+$"));
    s.replace('.', libraryLocale().decimalPoint());
    return s;
}

std::optional<double> StrToFloat(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // the locale's form, thousands separators allowed ("1.234,5"); then the C form ("1234.5")
    QLocale loc = libraryLocale();
    // Clears any option that would reject group separators. loc is a copy, so the shared locale
    // keeps its own options.
    loc.setNumberOptions(QLocale::DefaultNumberOptions);
    bool ok = false;
    // The locale form comes first, so under Brazilian Portuguese "1.234" reads as 1234.
    double v = loc.toDouble(t, &ok);
    if (ok)
        return v;
    v = QLocale::c().toDouble(t, &ok);
    if (ok)
        return v;
    return std::nullopt;
}

QString FormatDateTime(const QString& format, const QDateTime& value) {
    if (!value.isValid())
        return {};
    const QLocale& loc = libraryLocale();
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    const int n = format.size();
    // Remembers an hour token, so that a following m or mm means minutes. Separators leave it set,
    // which makes "hh:mm" work; a d or m token clears it.
    bool lastWasHour = false;
    auto count = [&](int i, QChar c) {
        int k = 0;
        while (i + k < n && format[i + k].toLower() == c)
            ++k;
        return k;
    };
    for (int i = 0; i < n;) {
        const QChar c = format[i];
        const QChar lc = c.toLower();
        if (c == '\'' || c == '"') {
            int j = i + 1;
            while (j < n && format[j] != c)
                out += format[j++];
            i = j + 1;
            continue;
        }
        if (lc == 'd') {
            const int k = count(i, 'd');
            if (k == 1)
                out += QString::number(d.day());
            else if (k == 2)
                out += QString::number(d.day()).rightJustified(2, '0');
            else if (k == 3)
                out += loc.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else
                out += loc.dayName(d.dayOfWeek(), QLocale::LongFormat);
            i += k;
            lastWasHour = false;
        } else if (lc == 'm') {
            const int k = count(i, 'm');
            if (lastWasHour && k <= 2) {
                out +=
                    k == 1 ? QString::number(t.minute()) : QString::number(t.minute()).rightJustified(2, '0');
            } else if (k == 1) {
                out += QString::number(d.month());
            } else if (k == 2) {
                out += QString::number(d.month()).rightJustified(2, '0');
            } else if (k == 3) {
                out += loc.monthName(d.month(), QLocale::ShortFormat);
            } else {
                out += loc.monthName(d.month(), QLocale::LongFormat);
            }
            i += k;
            lastWasHour = false;
        } else if (lc == 'y') {
            const int k = count(i, 'y');
            out += k <= 2 ? QString::number(d.year() % 100).rightJustified(2, '0')
                          : QString::number(d.year()).rightJustified(4, '0');
            i += k;
        } else if (lc == 'h') {
            const int k = count(i, 'h');
            out += k == 1 ? QString::number(t.hour()) : QString::number(t.hour()).rightJustified(2, '0');
            i += k;
            lastWasHour = true;
        } else if (lc == 'n') {
            const int k = count(i, 'n');
            out += k == 1 ? QString::number(t.minute()) : QString::number(t.minute()).rightJustified(2, '0');
            i += k;
        } else if (lc == 's') {
            const int k = count(i, 's');
            out += k == 1 ? QString::number(t.second()) : QString::number(t.second()).rightJustified(2, '0');
            i += k;
        } else if (lc == 'z') {
            const int k = count(i, 'z');
            out += k == 1 ? QString::number(t.msec()) : QString::number(t.msec()).rightJustified(3, '0');
            i += k;
        } else {
            // Other characters are copied, so words holding token letters need quotes, as in "d
            // 'de' mmmm".
            out += c;
            ++i;
        }
    }
    return out;
}

QString DateToStr(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString DateTimeToStr(const QDateTime& value) {
    if (!value.isValid())
        return {};
    if (value.time() == QTime(0, 0))
        return DateToStr(value.date());
    // In Qt's own patterns MM is the month and mm the minutes, unlike the tokens of
    // FormatDateTime.
    return value.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

std::optional<QDateTime> StrToDateTime(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    static const QRegularExpression br(
        "^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$");
    // Eight bare digits are read day first: 05032024 is 5 March 2024.
    static const QRegularExpression packed("^(\\d{2})(\\d{2})(\\d{4})$");
    static const QRegularExpression iso(
        "^(\\d{4})-(\\d{2})-(\\d{2})(?:[T\\s](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3}))?)?)?$");
    QRegularExpressionMatch m;
    int day = 0, month = 0, year = 0, hh = 0, mi = 0, ss = 0, ms = 0;
    if ((m = br.match(t)).hasMatch()) {
        day = m.captured(1).toInt();
        month = m.captured(2).toInt();
        year = m.captured(3).toInt();
        // Two-digit years split at 50: 49 is 2049 and 50 is 1950.
        if (m.captured(3).size() == 2)
            year += year < 50 ? 2000 : 1900;
        // Absent time groups capture as empty text, which toInt reads as 0, so a bare date means
        // midnight.
        hh = m.captured(4).toInt();
        mi = m.captured(5).toInt();
        ss = m.captured(6).toInt();
    } else if ((m = packed.match(t)).hasMatch()) {
        day = m.captured(1).toInt();
        month = m.captured(2).toInt();
        year = m.captured(3).toInt();
    } else if ((m = iso.match(t)).hasMatch()) {
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
        day = m.captured(3).toInt();
        hh = m.captured(4).toInt();
        mi = m.captured(5).toInt();
        ss = m.captured(6).toInt();
        // The digits are a fraction of a second, so they are padded on the right: ".5" is 500 ms.
        ms = m.captured(7).leftJustified(3, '0').toInt();
    } else {
        return std::nullopt;
    }
    const QDate d(year, month, day);
    const QTime tm(hh, mi, ss, ms);
    // The patterns check only the shape; 31/02 or hour 25 is refused here.
    if (!d.isValid() || !tm.isValid())
        return std::nullopt;
    return QDateTime(d, tm);
}

} // namespace kerva
