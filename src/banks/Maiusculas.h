#pragma once

#include <QLineEdit>
#include <QValidator>

// Turns what the user types into upper case as it is typed (the edits of names and captions that
// are stored in upper case).
class TValidadorMaiusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

inline void DigitaMaiusculas(QLineEdit* edit) {
    edit->setValidator(new TValidadorMaiusculas(edit));
}
