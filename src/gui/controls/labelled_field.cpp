/*
 * Lays out a label and a field side by side, repeating the split at each resize from a divider
 * measured once.
 */
#include "gui/controls/labelled_field.h"

#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

namespace {
// The gap between a label and its field.
constexpr int label_gap = 5;
}  // namespace

// A label 60 pixels wide puts the divider at 65. It is measured here only, so a longer label set
// later gets no more room.
LabelledField::LabelledField(const QString& label, QWidget* field)
    : label_(new QLabel(label, this)), field_(field), divider_(fontMetrics().horizontalAdvance(label) + label_gap) {
    field_->setParent(this);
    label_->setBuddy(field_);
    setFocusProxy(field_);
}

QString LabelledField::label() const { return label_->text(); }

void LabelledField::set_label(const QString& label) { label_->setText(label); }

void LabelledField::resizeEvent(QResizeEvent* event) {
    QSize size = event->size();
    // In a frame narrower than the divider the label takes the whole width and the field gets 0,
    // never a negative width.
    int divider = std::min(divider_, size.width());
    label_->setGeometry(0, 0, divider, size.height());
    field_->setGeometry(divider, 0, size.width() - divider, size.height());
}
