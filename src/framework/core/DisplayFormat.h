#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

// Number and date texts of the library. They follow the library's locale (Brazilian Portuguese
// unless an installation names another), never the machine's.
namespace kerva {

const QLocale& libraryLocale();
void setLibraryLocale(const QLocale& locale);

// Formats a number with a mask of the form "##,###,##0.00", ",0.00", ",0.0000", "0",
// ",0.00;-,0.00" (positive;negative;zero sections) or "Total:,0" (literal text around the digits).
// '0' is a digit that is always shown, '#' one shown when significant, ',' anywhere in the integer
// part asks for thousands separators, '.' places the decimal separator; text in quotes and other
// characters are copied. Rounds half away from zero at the mask's decimals. An empty mask gives
// the general form (FloatToStr).
QString FormatFloat(const QString& mask, double value);

// Shortest text of a number with up to 15 significant digits, locale decimal separator.
QString FloatToStr(double value);

// Reads a number typed by a user: the locale form ("1.234,56"), or the C form ("1234.56").
std::optional<double> StrToFloat(const QString& text);

// Formats a date/time with the tokens d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz
// ('m' after 'h' means minutes), '/' and ':' separators and quoted literals: "dd/mm/yyyy".
QString FormatDateTime(const QString& format, const QDateTime& value);
QString DateToStr(const QDate& date);          // dd/mm/yyyy
QString DateTimeToStr(const QDateTime& value); // dd/mm/yyyy hh:nn:ss, the time left out at midnight

// Reads "dd/mm/yyyy" (also "dd/mm/yy", "ddmmyyyy" and ISO "yyyy-mm-dd"), with an optional time.
std::optional<QDateTime> StrToDateTime(const QString& text);

} // namespace kerva
