// The controls of the original platform's control family (buttons, check boxes, radio buttons,
// text controls, sliders and their like) have a label and can be enabled and disabled; its other
// views (lists, menu fields, drawing views) can not, and `option set` refuses them. A widget made
// as such a control is marked so. Its label is its text when it is a button, else its Qt
// property "label", which every other kind of control provides.
#pragma once

class QString;
class QWidget;

void mark_as_control(QWidget* widget);
bool is_control(const QWidget* widget);
void set_control_label(QWidget* control, const QString& label);
