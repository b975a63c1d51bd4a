#include "gui/menus/menu_operations.h"

#include <QMenuBar>
#include <optional>

#include "gui/api/option_words.h"
#include "gui/app/gui_handlers.h"
#include "gui/app/vek_interface.h"
#include "gui/menus/menu_bar.h"
#include "gui/menus/menu_items.h"
#include "gui/menus/menu_shortcut.h"
#include "gui/menus/vek_menu.h"
#include "gui/windows/vek_view.h"

namespace {

// The separator's item text.
constexpr const char* separator_text = "--";

// The menu of a head, made at the end of the bar when the bar has none of that label made by the
// program; the last head of the label counts.
VekMenu* provide_head(QMenuBar* bar, const std::string& head) {
    QAction* found = last_labelled(bar->actions(), head);
    if (auto* menu = found ? qobject_cast<VekMenu*>(found->menu()) : nullptr) return menu;
    auto* menu = new VekMenu(head, bar);
    bar->addMenu(menu);
    fit_menu_bar(bar);
    return menu;
}

// The submenu of the head's first item of that label. A plain item of the label becomes a submenu
// in its place; with no such item the submenu is added at the end.
VekMenu* provide_submenu(QMenu* head, const std::string& menu_item) {
    QAction* found = first_labelled(head->actions(), menu_item);
    if (auto* menu = found ? qobject_cast<VekMenu*>(found->menu()) : nullptr) return menu;
    auto* menu = new VekMenu(menu_item, head);
    head->insertMenu(found, menu);
    delete found;
    return menu;
}

void add_item_or_separator(VekMenu* menu, const std::string& item, const std::string& shortcut) {
    if (item == separator_text) menu->addSeparator();
    else menu->add_item(item, parse_shortcut(shortcut));
}

// The view's menu bar, after the view's lookup; null when it has none.
QMenuBar* existing_bar(VekInterface& app, const std::string& view) {
    return menu_bar_of(app.parent_for_new(view).view);
}

// The submenus below the heads of that label that hang from items of that label, in order.
template <typename Visit>
void for_each_submenu(QMenuBar* bar, const std::string& head, const std::string& menu_item, Visit visit) {
    for (QAction* head_item : bar->actions()) {
        if (!has_label(head_item, head) || !head_item->menu()) continue;
        for (QAction* item : head_item->menu()->actions()) {
            if (!has_label(item, menu_item)) continue;
            if (auto* submenu = qobject_cast<VekMenu*>(item->menu()))
                if (!visit(submenu)) return;
        }
    }
}

enum class ItemOption { disable, enable, mark, plain };

// Each option word found replaces the one before it.
std::optional<ItemOption> parse_item_option(const std::string& option) {
    std::optional<ItemOption> found;
    if (has_word(option, "disable")) found = ItemOption::disable;
    if (has_word(option, "enable")) found = ItemOption::enable;
    if (has_word(option, "mark")) found = ItemOption::mark;
    if (has_word(option, "plain")) found = ItemOption::plain;
    return found;
}

void apply(ItemOption option, VekMenu* menu, QAction* item) {
    if (!item) return;
    switch (option) {
        case ItemOption::disable: item->setEnabled(false); break;
        case ItemOption::enable: item->setEnabled(true); break;
        case ItemOption::mark: menu->set_marked(item, true); break;
        case ItemOption::plain: menu->set_marked(item, false); break;
    }
}

// The view's bar for an item option. A missing view is reported as an unknown option when the
// option is none, since the option is read first.
QMenuBar* bar_for_option(VekInterface& app, const std::optional<ItemOption>& option, const std::string& view) {
    auto* found = qobject_cast<VekView*>(app.registry().GetView(view));
    if (!option) VekInterface::ErrorGen("Unknown option");
    if (!found) VekInterface::Error(view, "VIEW");
    app.window_of(found);
    return menu_bar_of(found);
}

}  // namespace

void CreateMenu(VekInterface& app, const std::string& head, const std::string& item, const std::string& shortcut,
                const std::string& view) {
    VekMenu* menu = provide_head(provide_menu_bar(app.parent_for_new(view).view), head);
    add_item_or_separator(menu, item, shortcut);
}

void SubMenu(VekInterface& app, const std::string& head, const std::string& menu_item, const std::string& submenu_item,
             const std::string& shortcut, const std::string& view) {
    // A separator has no submenu; the statement does nothing, whatever else it names.
    if (menu_item == separator_text) return;
    QMenuBar* bar = provide_menu_bar(app.parent_for_new(view).view);
    QAction* found = last_labelled(bar->actions(), head);
    QMenu* head_menu = found && found->menu() ? found->menu() : provide_head(bar, head);
    add_item_or_separator(provide_submenu(head_menu, menu_item), submenu_item, shortcut);
}

void Menu(VekInterface& app, const std::string& head, int radio, const std::string& view) {
    QMenuBar* bar = existing_bar(app, view);
    if (!bar) return;
    if (QAction* found = first_labelled(bar->actions(), head))
        if (auto* menu = qobject_cast<VekMenu*>(found->menu())) menu->set_radio_mode(radio != 0);
}

void SubMenu(VekInterface& app, const std::string& head, const std::string& menu_item, int radio,
             const std::string& view) {
    QMenuBar* bar = existing_bar(app, view);
    if (!bar) return;
    for_each_submenu(bar, head, menu_item, [radio](VekMenu* submenu) {
        submenu->set_radio_mode(radio != 0);
        return false;
    });
}

void Menu3(VekInterface& app, const std::string& head, const std::string& item, const std::string& option,
           const std::string& view) {
    std::optional<ItemOption> chosen = parse_item_option(option);
    QMenuBar* bar = bar_for_option(app, chosen, view);
    if (!bar) return;
    for (QAction* head_item : bar->actions()) {
        auto* menu = has_label(head_item, head) ? qobject_cast<VekMenu*>(head_item->menu()) : nullptr;
        if (menu) apply(*chosen, menu, first_labelled(menu->actions(), item));
    }
}

void SubMenu3(VekInterface& app, const std::string& head, const std::string& menu_item,
              const std::string& submenu_item, const std::string& option, const std::string& view) {
    std::optional<ItemOption> chosen = parse_item_option(option);
    QMenuBar* bar = bar_for_option(app, chosen, view);
    if (!bar) return;
    for_each_submenu(bar, head, menu_item, [&](VekMenu* submenu) {
        apply(*chosen, submenu, first_labelled(submenu->actions(), submenu_item));
        return true;
    });
}

const GuiHandler menu_handlers[] = {
    GUI_STATEMENT(cCREATEMENU, CreateMenu),
    GUI_STATEMENT(cSUBMENU1, SubMenu),
    GUI_STATEMENT(cMENU2, Menu),
    GUI_STATEMENT(cSUBMENU2, SubMenu),
    GUI_STATEMENT(cMENU3, Menu3),
    GUI_STATEMENT(cSUBMENU3, SubMenu3),
};
VEK_REGISTER_GUI_HANDLERS(menu_handlers);
