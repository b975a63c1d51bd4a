#include "gui/menus/popup_menu_operations.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <string_view>

#include "gui/app/gui_handlers.h"
#include "gui/app/vek_interface.h"
#include "gui/menus/menu_items.h"
#include "gui/windows/geometry.h"
#include "gui/windows/vek_view.h"

namespace {

void add_item(QMenu* menu, std::string_view label) { set_item_label(menu->addAction(QString()), label); }

// The items are the pieces between bars; a piece followed by a bar is a separator when it is
// "--". The last piece, the whole text when there is no bar, is always an item, even when empty.
void add_items(QMenu* menu, std::string_view items) {
    for (size_t bar = items.find('|'); bar != std::string_view::npos; bar = items.find('|')) {
        std::string_view piece = items.substr(0, bar);
        if (piece == "--") menu->addSeparator();
        else add_item(menu, piece);
        items.remove_prefix(bar + 1);
    }
    add_item(menu, items);
}

}  // namespace

std::string PopUpMenu(VekInterface& app, double x, double y, const std::string& items, const std::string& view) {
    VekView* parent = app.parent_for_new(view).view;
    // The menu is the view's child, so that it goes with the view should the program end while it
    // is open; the guard tells.
    QPointer<QMenu> menu = new QMenu(parent);
    menu->setObjectName("VekPopup");
    add_items(menu, items);
    QPoint at(to_coordinate(static_cast<float>(x)), to_coordinate(static_cast<float>(y)));
    bool window_was_active = parent->isActiveWindow();
    QAction* chosen = menu->exec(parent->mapToGlobal(at));
    if (!menu) return std::string();
    // Where the platform gave the popup the window's activation, the window takes it back, and
    // with it the keys go where they went before.
    if (window_was_active && QApplication::activeWindow() != parent->window()) parent->activateWindow();
    std::string label = chosen ? label_of(chosen) : std::string();
    delete menu;
    return label;
}

const GuiHandler popup_menu_handlers[] = {
    GUI_FUNCTION(fPOPUPMENU, PopUpMenu),
};
VEK_REGISTER_GUI_HANDLERS(popup_menu_handlers);
