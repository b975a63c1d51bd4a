// A spin control: a label before a number field with up and down arrows, kept within a minimum
// and a maximum and moved by a step. It reports nothing; the program reads its value.
#pragma once
#include <QWidget>
#include <string>

class QSpinBox;

class VekSpinControl : public QWidget {
    Q_OBJECT
public:
    VekSpinControl(const std::string& label, int minimum, int maximum, int step);

    QSpinBox* field() const { return field_; }
    int value() const;
    // Values beyond the limits stop at them.
    void set_value(int value);

private:
    QSpinBox* field_;
};
