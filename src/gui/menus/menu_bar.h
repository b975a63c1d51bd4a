// The menu bar of a view: its child named "menubar", made on first use across the top of the
// view, as high as its items need. It keeps to the view's top and stretches with its width,
// whatever the window's layout.
#pragma once

class QMenuBar;
class QWidget;

// Null when the view has none.
QMenuBar* menu_bar_of(QWidget* view);
QMenuBar* provide_menu_bar(QWidget* view);
// After a head is added: the bar takes the height its items need.
void fit_menu_bar(QMenuBar* bar);
