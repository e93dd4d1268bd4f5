#pragma once

// A check box or radio button whose mark only the model sets: a click reports
// (clicked) but does not change the mark. The mark comes back from the
// control's model, which an automatic kind changes and a plain kind leaves to
// the program.

#include <QCheckBox>
#include <QRadioButton>

namespace pathwise::qt {

class ModelCheckBox final : public QCheckBox {
public:
    explicit ModelCheckBox(QWidget* parent) : QCheckBox(parent) {}

protected:
    void nextCheckState() override {}
};

class ModelRadioButton final : public QRadioButton {
public:
    explicit ModelRadioButton(QWidget* parent) : QRadioButton(parent) {
        setAutoExclusive(false); // the group is the model's
    }

protected:
    void nextCheckState() override {}
};

} // namespace pathwise::qt
