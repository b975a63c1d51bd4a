/*
 * Marks widgets as controls through a Qt dynamic property and sets a control's label as button
 * text or as a property.
 */
#include "gui/controls/control_family.h"

#include <QAbstractButton>
#include <QVariant>

namespace {
constexpr const char* control_mark = "vekControl";
}

void mark_as_control(QWidget* widget) { widget->setProperty(control_mark, true); }

// An unmarked widget has no such property, and the invalid QVariant it returns converts to false.
bool is_control(const QWidget* widget) { return widget->property(control_mark).toBool(); }

void set_control_label(QWidget* control, const QString& label) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(label);
    else control->setProperty("label", label);
}
