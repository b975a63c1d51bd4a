/*
 * Finds or makes a view's menu bar, recognising it by its name among the view's children, so
 * repeated calls share one bar.
 */
#include "gui/menus/menu_bar.h"

#include <QMenuBar>

#include "gui/app/identifiers.h"
#include "gui/windows/resize_follower.h"
#include "gui/windows/resizing_mode.h"

namespace {
constexpr const char* menu_bar_name = "menubar";
}

QMenuBar* menu_bar_of(QWidget* view) {
    // A bar deeper inside a nested widget is not taken for this view's.
    return view->findChild<QMenuBar*>(menu_bar_name, Qt::FindDirectChildrenOnly);
}

QMenuBar* provide_menu_bar(QWidget* view) {
    if (QMenuBar* bar = menu_bar_of(view)) return bar;
    auto* bar = new QMenuBar(view);
    set_identifier(bar, menu_bar_name);
    // The bar is the view's own, never the desktop's global menu.
    bar->setNativeMenuBar(false);
    // Placed by hand across the view's full width; the follower attached next handles later
    // resizes.
    bar->setGeometry(0, 0, view->width(), bar->sizeHint().height());
    ResizeFollower::attach(bar, resizing::follow_left_right | resizing::follow_top);
    bar->show();
    return bar;
}

void fit_menu_bar(QMenuBar* bar) {
    bar->resize(bar->width(), bar->sizeHint().height());
    ResizeFollower::replaced(bar);
}
