/*
 * Edits a number whose value lives in the line edit's text: Value() parses it on each call and
 * SetValue() writes it back with the fixed count of decimals. Printable keys pass through
 * TypeChar, which keeps the sign and the decimals in shape as the user types. When the focus
 * leaves, the range is checked first and DoExit runs only if it holds; a refusal by either can
 * bring the focus back through KeepFocus. Without focus the control paints DisplayText() and
 * leaves the text itself alone.
 */
#include "framework/widgets/NumEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    QLineEdit::setAlignment(m_alignment | Qt::AlignVCenter);
    setText(FixedText(0));
}

void TNumEdit::SetAlignment(Qt::Alignment alignment) {
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    // A value with no horizontal flag, such as Qt::AlignVCenter alone, falls back to left.
    if (m_alignment == 0)
        m_alignment = Qt::AlignLeft;
    QLineEdit::setAlignment(m_alignment | Qt::AlignVCenter);
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::SetDecimals(int decimals) {
    const double value = Value();
    m_decimals = std::clamp(decimals, 0, 255);
    // Rewrites the text with the new count, so dropping decimals changes the value itself: 12,76
    // cut to one decimal becomes 12,8, and going back to two gives 12,80.
    SetValue(value);
}

void TNumEdit::SetShowSeparator(bool show) {
    m_showSeparator = show;
    update();
}

QChar TNumEdit::DecimalSeparator() const {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar('.') : point.at(0);
}

double TNumEdit::ParseText(const QString& text, QChar decimalSeparator) {
    // The leading zero lets an empty text parse as 0 and ",5" as "0.5". With a comma as separator,
    // "-1.234,50" collects "01234.50", and the sign is applied afterwards, giving -1234.5.
    QString digits = QStringLiteral("0");
    bool separatorSeen = false;
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += c;
        } else if (c == decimalSeparator && !separatorSeen) {
            digits += QLatin1Char('.');
            separatorSeen = true;
        }
    }
    double value = digits.toDouble();
    // Testing for zero first keeps "-0,00" from becoming a negative zero.
    if (value != 0 && text.startsWith(QLatin1Char('-')))
        value = -value;
    return value;
}

double TNumEdit::Value() const {
    // A text equal to the control's own object name counts as 0, even if the name holds digits:
    // "Edit1" would otherwise parse as 1.
    if (!objectName().isEmpty() && text() == objectName())
        return 0;
    return ParseText(text(), DecimalSeparator());
}

QString TNumEdit::FixedText(double value) const {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', m_decimals);
}

void TNumEdit::SetValue(double value) {
    setText(FixedText(value));
    if (hasFocus())
        selectAll();
    update();
}

QString TNumEdit::DisplayText() const {
    QLocale locale;
    QLocale::NumberOptions options = locale.numberOptions();
    if (m_showSeparator)
        options &= ~QLocale::NumberOptions(QLocale::OmitGroupSeparator);
    else
        options |= QLocale::OmitGroupSeparator;
    locale.setNumberOptions(options);
    return locale.toString(Value(), 'f', m_decimals);
}

bool TNumEdit::InRange(double value) const {
    // Only both limits at 0 switch the check off; with 0 and 100, a value of -1 is refused.
    if (m_minValue == 0 && m_maxValue == 0)
        return true;
    return m_minValue <= value && value <= m_maxValue;
}

void TNumEdit::Beep() {
    QApplication::beep();
}

void TNumEdit::DoEnter() {
    if (OnEnter)
        OnEnter(this);
}

bool TNumEdit::DoExit() {
    if (OnExit)
        OnExit(this);
    return true;
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    // Coming back to the window, or refocused by a failed exit, is not a new entry.
    const bool entry = !m_refocusing && event->reason() != Qt::ActiveWindowFocusReason &&
                       event->reason() != Qt::PopupFocusReason;
    // Brings whatever text was left to the fixed decimals before it is selected for editing.
    if (entry)
        setText(FixedText(Value()));
    QLineEdit::focusInEvent(event);
    selectAll();
    // On a click the press arrives after this event and would drop the selection, so
    // mousePressEvent is told to select once more.
    m_selectOnClick = event->reason() == Qt::MouseFocusReason;
    if (entry)
        DoEnter();
}

// The flag covers just the setFocus call: meanwhile focusInEvent neither rewrites the text nor
// calls DoEnter, and focusOutEvent skips the range check and DoExit.
void TNumEdit::KeepFocus() {
    m_refocusing = true;
    setFocus(Qt::OtherFocusReason);
    selectAll();
    m_refocusing = false;
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    m_selectOnClick = false;
    update();
    // Switching windows or opening a context menu does not leave the control.
    if (m_refocusing || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::PopupFocusReason)
        return;
    // Out of range, DoExit and with it OnExit are not reached. An OnOutOfRange handler takes over
    // entirely, so the focus is not pulled back here.
    if (!InRange(Value())) {
        if (OnOutOfRange) {
            OnOutOfRange(this);
        } else {
            Beep();
            KeepFocus();
        }
        return;
    }
    if (!DoExit())
        KeepFocus();
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (m_selectOnClick) {
        // Cleared after the first click, so a later click in the focused control places the caret
        // as usual.
        m_selectOnClick = false;
        selectAll();
    }
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
        event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Undo) ||
        event->matches(QKeySequence::Redo) || event->matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    // Navigation, editing and form keys (arrows, Home, Delete, Backspace, Enter, Tab, Esc)
    // keep their usual meaning; only printable characters are filtered.
    if (typed.isEmpty() || mods != Qt::NoModifier || event->key() == Qt::Key_Backspace ||
        typed.at(0).category() == QChar::Other_Control) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // One key event may carry several characters; each is judged against the text the previous one
    // left.
    for (QChar c : typed)
        TypeChar(c);
    event->accept();
}

void TNumEdit::TypeChar(QChar c) {
    const QChar separator = DecimalSeparator();
    // Comma and dot both stand for the locale's separator, whichever key the user presses.
    if (c == QLatin1Char(',') || c == QLatin1Char('.'))
        c = separator;
    const bool allowed =
        (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == separator;
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    // Refuses characters foreign to a number, a separator when there are no decimals, and anything
    // typed ahead of the minus sign of a negative value.
    if (!allowed || (c == separator && m_decimals == 0) ||
        (Value() < 0 && caret == 0 && !hasSelectedText() && c != QLatin1Char('-'))) {
        Beep();
        return;
    }

    const QString current = text();
    // Also true for an empty text (0 equals 0), so "-" can then be typed as the first character.
    const bool allSelected = selectedText().length() == current.length();

    // Flips the sign and keeps the caret beside the same digit: "12,50" with the caret at 2
    // becomes "-12,50" with the caret at 3. A value of 0 stays as it is. With everything selected,
    // the minus replaces the text further down instead.
    if (c == QLatin1Char('-') && !allSelected) {
        const double value = Value();
        if (value > 0) {
            setCursorPosition(0);
            insert(QStringLiteral("-"));
            setCursorPosition(caret + 1);
        } else if (value < 0) {
            setSelection(0, 1);
            del();
            setCursorPosition(std::max(0, caret - 1));
        }
        return;
    }

    if (c == separator && !allSelected) {
        const int at = current.indexOf(separator);
        if (at >= 0) {
            // A second separator is not inserted; the caret jumps past the existing one, to 3 in
            // "12,50".
            setCursorPosition(at + 1);
            return;
        }
        // the new separator gets at most Decimals digits after it
        if (current.length() - caret > m_decimals) {
            // With two decimals, "12345" and the caret at 2, the tail has three digits, so the
            // last is cut; the insert below then gives "12,34".
            setSelection(caret + m_decimals, current.length() - caret - m_decimals);
            del();
            setCursorPosition(caret);
        }
    }

    const QString now = text();
    const int at = now.indexOf(separator);
    // The decimals are already full, so the last digit gives way to the new one: typing 7 right
    // after the comma of "12,50" first leaves "12,5", then "12,75". At the very end there is no
    // digit to push out, hence the beep.
    if (at >= 0 && caret > at && !hasSelectedText() && now.length() - at - 1 >= m_decimals) {
        if (caret >= now.length()) {
            Beep();
            return;
        }
        setSelection(now.length() - 1, 1);
        del();
        setCursorPosition(caret);
    }
    // insert() replaces a selection, so typing 7 over a fully selected text leaves "7".
    insert(QString(c));
}

// With focus the base class draws caret, selection and plain text. Without it the frame comes from
// the style and the formatted number is drawn over it, so text() never receives the group
// separators.
void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    area = area.marginsRemoved(textMargins());
    area.adjust(2, 0, -2, 0); // the line edit's own horizontal text margin
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, QPalette::Text));
    painter.drawText(area, int(m_alignment | Qt::AlignVCenter), DisplayText());
}
