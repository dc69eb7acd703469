/*
 * Exercises the numeric edit the way a user meets it: typing, entering, leaving and looking at the
 * painted text. Each test gets a new window with the edit focused and a button beside it that can
 * take the focus, because much of the behaviour depends on entering and leaving. The typing cases
 * write text, caret and selection as one string, which applyState sets and stateOf reads back.
 * Refused keys and refused exits are counted through Beep. The default locale is set once to
 * Brazilian Portuguese, where the comma separates decimals and the dot groups thousands.
 */
#include "framework/widgets/NumEdit.h"

#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Counts the refusals instead of sounding them.
class CountingNumEdit : public TNumEdit {
public:
    using TNumEdit::TNumEdit;
    // Starts at 0 for every data row, since init builds a new edit each time.
    int beeps = 0;

protected:
    void Beep() override { ++beeps; }
};

// "12|,50" puts the caret at the bar; "[12,50]" selects the bracketed part.
void applyState(QLineEdit& edit, const QString& state) {
    // The state must hold either a bar or a pair of brackets; the marks are taken out before the
    // text is set.
    QString plain = state;
    plain.remove('|').remove('[').remove(']');
    edit.setText(plain);
    // Nothing is removed before '[', so its index is also the position in the plain text. For
    // "[12,50]" the start is 0 and the length 6 - 0 - 1 = 5.
    const int open = state.indexOf('[');
    if (open >= 0)
        edit.setSelection(open, state.indexOf(']') - open - 1);
    else
        edit.setCursorPosition(state.indexOf('|'));
}

QString stateOf(const QLineEdit& edit) {
    QString s = edit.text();
    // The closing bracket goes in first; putting the opening one in first would shift the end of
    // the selection by one.
    if (edit.hasSelectedText())
        return s.insert(edit.selectionEnd(), ']').insert(edit.selectionStart(), '[');
    return s.insert(edit.cursorPosition(), '|');
}

} // namespace

class tst_numedit : public QObject {
    Q_OBJECT

    QWidget* window = nullptr;
    CountingNumEdit* edit = nullptr;
    QPushButton* other = nullptr;

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void init() {
        window = new QWidget;
        auto* layout = new QVBoxLayout(window);
        edit = new CountingNumEdit(window);
        // Created after the edit, so it comes next in Qt's default tab order; rangeOnExit leaves
        // the edit with Tab.
        other = new QPushButton(QStringLiteral("outro"), window);
        other->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(edit);
        layout->addWidget(other);
        window->show();
        window->activateWindow();
        // A widget gets the keyboard focus only in the active window, so setFocus has to wait for
        // this.
        QVERIFY(QTest::qWaitForWindowActive(window));
        edit->setFocus();
        QVERIFY(edit->hasFocus());
    }
    // The window owns the edit and the button, so both pointers are dead after this until init
    // sets them again.
    void cleanup() { delete window; }

    void parsing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("thousands and comma") << "1.234,5" << 1234.5;
        QTest::newRow("negative") << "-12,5" << -12.5;
        // Only the first comma counts; the digits after the second one are still read, giving
        // 1.23.
        QTest::newRow("second separator ignored") << "1,2,3" << 1.23;
        QTest::newRow("blanks and letters ignored") << " 1 234,5x" << 1234.5;
        QTest::newRow("nothing numeric") << "abc" << 0.0;
        QTest::newRow("minus zero") << "-0" << 0.0;
        // A minus past the first place is skipped and the digits run together.
        QTest::newRow("minus not first") << "12-3" << 123.0;
    }
    void parsing() {
        QFETCH(QString, text);
        QFETCH(double, value);
        // setText does not pass through the key handling, so Value has to cope with text that
        // could not be typed.
        edit->setText(text);
        QCOMPARE(edit->Value(), value);
    }

    // The columns are the decimals allowed, the state before, the keys, the state after and how
    // many keys were refused with a beep.
    void typing_data() {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("beeps");
        QTest::newRow("digits replace selection") << 2 << "[0,00]"
                                                  << "12,5"
                                                  << "12,5|" << 0;
        QTest::newRow("dot is the decimal separator") << 2 << "[0,00]"
                                                      << "7.25"
                                                      << "7,25|" << 0;
        // With both decimals filled and the caret at the end there is no room for the 4. With the
        // caret further left a digit is accepted and pushes out the last one, as in "full decimals
        // drop the last".
        QTest::newRow("third decimal at end refused") << 2 << "[0,00]"
                                                      << "1,234"
                                                      << "1,23|" << 1;
        QTest::newRow("letter refused") << 2 << "1|2"
                                        << "a "
                                        << "1|2" << 2;
        QTest::newRow("minus adds the sign") << 2 << "12,50|"
                                             << "-"
                                             << "-12,50|" << 0;
        // The sign shifts the text by one, so the caret goes from 2 to 3 to stay behind the same
        // digit.
        QTest::newRow("caret keeps its digit") << 2 << "12|,50"
                                               << "-"
                                               << "-12|,50" << 0;
        QTest::newRow("minus twice") << 2 << "12|,50"
                                     << "--"
                                     << "12|,50" << 0;
        QTest::newRow("minus replaces whole text") << 2 << "[12,50]"
                                                   << "-"
                                                   << "-|" << 0;
        // The key is ignored without a beep: a zero takes no sign, but the minus is not a refused
        // key.
        QTest::newRow("zero keeps no sign") << 2 << "0|"
                                            << "-"
                                            << "0|" << 0;
        // Neither a digit nor a separator may stand before the minus, so both keys beep.
        QTest::newRow("nothing before the sign") << 2 << "|-12"
                                                 << "5,"
                                                 << "|-12" << 2;
        QTest::newRow("separator with no decimals") << 0 << "12|"
                                                    << ","
                                                    << "12|" << 1;
        QTest::newRow("second separator jumps") << 2 << "12|,50"
                                                << ","
                                                << "12,|50" << 0;
        // The comma splits the number into 12 and 345, and the third decimal is cut off to keep
        // within two.
        QTest::newRow("separator cuts extra digits") << 2 << "12|345"
                                                     << ","
                                                     << "12,|34" << 0;
        // The 7 would make 12,750; the last digit falls off and 12,75 remains.
        QTest::newRow("full decimals drop the last") << 2 << "12,|50"
                                                     << "7"
                                                     << "12,7|5" << 0;
        QTest::newRow("integer part stays free") << 2 << "1|2,50"
                                                 << "9"
                                                 << "19|2,50" << 0;
        // A full decimal part must not block deletion: "\b" arrives as Backspace and removes the
        // 0.
        QTest::newRow("backspace after full decimals") << 2 << "12,50|"
                                                       << "\b"
                                                       << "12,5|" << 0;
    }
    void typing() {
        QFETCH(int, decimals);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(int, beeps);
        // Has to come before applyState, because SetDecimals rewrites the text and would spoil the
        // state just set.
        edit->SetDecimals(decimals);
        applyState(*edit, before);
        QTest::keyClicks(edit, keys);
        QCOMPARE(stateOf(*edit), after);
        QCOMPARE(edit->beeps, beeps);
    }

    // The sign goes to the front while the caret is at the end, yet it must count as exactly one
    // user edit. The setText in applyState adds nothing to the count, as Qt emits textEdited only
    // for user changes.
    void typingIsSeenAsAnEdit() {
        QSignalSpy edited(edit, &QLineEdit::textEdited);
        applyState(*edit, QStringLiteral("12,50|"));
        QTest::keyClick(edit, '-');
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edit->Value(), -12.5);
    }

    void valueAndDecimals() {
        edit->SetValue(3.14159);
        QCOMPARE(edit->text(), QStringLiteral("3,14"));
        QCOMPARE(edit->selectedText(), edit->text()); // focused: all selected
        edit->SetDecimals(0);
        QCOMPARE(edit->text(), QStringLiteral("3"));
        edit->SetValue(-1234567.25); // the text holds the number: fewer decimals round it
        QCOMPARE(edit->text(), QStringLiteral("-1234567"));
        // The .25 was lost when the text was written without decimals, so raising the count only
        // adds zeros.
        edit->SetDecimals(3);
        QCOMPARE(edit->text(), QStringLiteral("-1234567,000"));
    }

    void display_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("separator");
        QTest::addColumn<QString>("shown");
        QTest::newRow("with separators") << 1234567.8 << 2 << true << "1.234.567,80";
        QTest::newRow("without separators") << 1234567.8 << 2 << false << "1234567,80";
        QTest::newRow("negative") << -1234.5 << 2 << true << "-1.234,50";
        QTest::newRow("no decimals") << 31.0 << 0 << true << "31";
    }
    void display() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(bool, separator);
        QFETCH(QString, shown);
        edit->SetDecimals(decimals);
        edit->SetShowSeparator(separator);
        edit->SetValue(value);
        // The edit still has the focus here and its own text stays plain; the grouped form comes
        // from DisplayText.
        QCOMPARE(edit->DisplayText(), shown);
    }

    // Entering shows the plain number, all selected; leaving paints the formatted one.
    void focusInRewritesAndSelects() {
        other->setFocus();
        // Set while the focus is elsewhere, the text stays as given; entering reads it as 1234.5
        // and rewrites it with two decimals and no grouping.
        edit->setText(QStringLiteral("1.234,5"));
        edit->setFocus();
        QCOMPARE(edit->text(), QStringLiteral("1234,50"));
        QCOMPARE(edit->selectedText(), edit->text());

        other->setFocus();
        // A click normally places the caret and drops the selection; the click that brings the
        // focus must leave everything selected.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->selectedText(), edit->text());
    }

    void paintedAlignment_data() {
        QTest::addColumn<int>("alignment");
        QTest::newRow("right") << int(Qt::AlignRight);
        QTest::newRow("left") << int(Qt::AlignLeft);
    }
    void paintedAlignment() {
        QFETCH(int, alignment);
        edit->resize(300, edit->height());
        edit->SetAlignment(Qt::Alignment(alignment));
        edit->SetValue(1234.5);
        // The formatted text is painted only without the focus.
        other->setFocus();
        const QImage img = edit->grab().toImage();
        int first = -1, last = -1;
        // Finds the leftmost and rightmost dark columns, taking dark text on a light ground for
        // granted. Three pixels along each border are left out so that the frame is not taken for
        // text.
        for (int x = 0; x < img.width(); ++x)
            for (int y = 3; y < img.height() - 3; ++y)
                if (qGray(img.pixel(x, y)) < 100 && x > 3 && x < img.width() - 3) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
        QVERIFY(first >= 0);
        // The text is short against the 300 pixels of width, so it must lie wholly in one half and
        // reach within 20 pixels of its edge.
        if (alignment == Qt::AlignRight)
            QVERIFY2(first > img.width() / 2 && last > img.width() - 20, qPrintable(QString::number(first)));
        else
            QVERIFY2(last < img.width() / 2 && first < 20, qPrintable(QString::number(last)));
    }

    // outOfRange and beeps are counts for one attempt to leave; rangeOnExit doubles them where the
    // focus stays.
    void rangeOnExit_data() {
        QTest::addColumn<double>("minValue");
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("handler");
        QTest::addColumn<bool>("keepsFocus");
        QTest::addColumn<int>("exits");
        QTest::addColumn<int>("outOfRange");
        QTest::addColumn<int>("beeps");
        QTest::newRow("above range") << 1.0 << 31.0 << "40" << false << true << 0 << 0 << 1;
        QTest::newRow("below range") << 1.0 << 31.0 << "0" << false << true << 0 << 0 << 1;
        // The limits themselves are valid values.
        QTest::newRow("on the limit") << 1.0 << 31.0 << "31" << false << false << 1 << 0 << 0;
        // A handler takes the place of the beep: the focus moves on, but OnExit is not called.
        QTest::newRow("handler instead") << 1.0 << 31.0 << "40" << true << false << 0 << 1 << 0;
        // Both limits at 0 mean that there is no range.
        QTest::newRow("no range") << 0.0 << 0.0 << "40" << false << false << 1 << 0 << 0;
    }
    void rangeOnExit() {
        QFETCH(double, minValue);
        QFETCH(double, maxValue);
        QFETCH(QString, typed);
        QFETCH(bool, handler);
        QFETCH(bool, keepsFocus);
        QFETCH(int, exits);
        QFETCH(int, outOfRange);
        QFETCH(int, beeps);
        int exitCount = 0, rangeCount = 0;
        edit->OnExit = [&](TNumEdit*) { ++exitCount; };
        if (handler)
            edit->OnOutOfRange = [&](TNumEdit*) { ++rangeCount; };
        edit->SetDecimals(0);
        edit->SetMinValue(minValue);
        edit->SetMaxValue(maxValue);
        edit->selectAll();
        QTest::keyClicks(edit, typed);

        QTest::keyClick(edit, Qt::Key_Tab);
        other->setFocus(Qt::MouseFocusReason); // a second attempt, as a click would
        // Lets pending events run, so the checks see where the focus settles.
        QApplication::processEvents();
        QCOMPARE(edit->hasFocus(), keepsFocus);
        QCOMPARE(other->hasFocus(), !keepsFocus);
        QCOMPARE(exitCount, exits);
        // A refused exit is tried twice, by Tab and by setFocus. Once Tab has moved the focus, the
        // second call changes nothing and the counts stay single.
        QCOMPARE(rangeCount, outOfRange * (keepsFocus ? 2 : 1));
        QCOMPARE(edit->beeps, beeps * (keepsFocus ? 2 : 1));
        if (keepsFocus)
            QCOMPARE(edit->selectedText(), edit->text());
    }
};

QTEST_MAIN(tst_numedit)
#include "tst_numedit.moc"
