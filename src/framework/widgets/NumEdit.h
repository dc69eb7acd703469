#pragma once

#include <QLineEdit>
#include <functional>

// Single-line edit holding a number with a fixed count of decimals. While focused it shows the
// plain number (no thousands separators) and accepts only digits, one decimal separator, the
// sign (which toggles) and the clipboard keys; while unfocused it paints the value formatted,
// with thousands separators by default. Leaving it with a value outside [MinValue, MaxValue]
// keeps the focus there (both limits 0: no range). The separators come from QLocale(), which
// the library sets to Brazilian Portuguese at load (comma decimal, dot thousands).
class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(int Decimals READ Decimals WRITE SetDecimals)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(double MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(bool ShowSeparator READ ShowSeparator WRITE SetShowSeparator)
    Q_PROPERTY(double Value READ Value WRITE SetValue USER true)

public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // Horizontal alignment of the text, focused and painted (Qt::AlignLeft, AlignRight or
    // AlignHCenter). Default right.
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment alignment);

    int Decimals() const { return m_decimals; }
    void SetDecimals(int decimals);

    double MaxValue() const { return m_maxValue; }
    void SetMaxValue(double value) { m_maxValue = value; }
    double MinValue() const { return m_minValue; }
    void SetMinValue(double value) { m_minValue = value; }

    bool ShowSeparator() const { return m_showSeparator; }
    void SetShowSeparator(bool show);

    // The number read from the text: its digits and first decimal separator, negated when the
    // text starts with "-"; every other character is ignored.
    double Value() const;
    void SetValue(double value);

    // The text painted while the control has no focus.
    QString DisplayText() const;

    // Parses a text the way Value() does, with the given decimal separator.
    static double ParseText(const QString& text, QChar decimalSeparator);

    // Called when the control is left with a value out of range. When set, it replaces the
    // default reaction (beep, select all, focus back into the control).
    std::function<void(TNumEdit*)> OnOutOfRange;
    // Called when the control gains the focus, and when it is left with a value in range.
    std::function<void(TNumEdit*)> OnEnter;
    std::function<void(TNumEdit*)> OnExit;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Enter and exit handling once the range check passed. A derived control may refuse the
    // exit by returning false: the focus then goes back into the control.
    virtual void DoEnter();
    virtual bool DoExit();
    virtual void Beep();

    QChar DecimalSeparator() const;
    QString FixedText(double value) const;

private:
    bool InRange(double value) const;
    void TypeChar(QChar c);
    void KeepFocus();

    Qt::Alignment m_alignment = Qt::AlignRight;
    int m_decimals = 2;
    double m_maxValue = 0;
    double m_minValue = 0;
    bool m_showSeparator = true;
    bool m_selectOnClick = false;
    bool m_refocusing = false;
};
