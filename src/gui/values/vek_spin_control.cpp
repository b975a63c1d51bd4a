/*
 * Wraps a QSpinBox with an optional label and passes value reads and writes straight to it.
 */
#include "gui/values/vek_spin_control.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "gui/app/texts.h"

VekSpinControl::VekSpinControl(const std::string& label, int minimum, int maximum, int step)
    : field_(new QSpinBox) {
    // Set before the value: within QSpinBox's own starting range of 0 to 99, a minimum of -50
    // would become 0 and stay there.
    field_->setRange(minimum, maximum);
    field_->setSingleStep(step);
    field_->setValue(minimum);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    if (!label.empty()) row->addWidget(new QLabel(shown_text(label)));
    row->addWidget(field_);
    setFocusProxy(field_);
    resize(sizeHint());
}

int VekSpinControl::value() const { return field_->value(); }

void VekSpinControl::set_value(int value) { field_->setValue(value); }
