// The menu operations: menu bars with heads, items, separators, shortcuts and one level of
// submenus, radio mode, and the options of items (enabled, marked).
#pragma once
#include <string>

class VekInterface;

void CreateMenu(VekInterface& app, const std::string& head, const std::string& item, const std::string& shortcut,
                const std::string& view);
void SubMenu(VekInterface& app, const std::string& head, const std::string& menu_item, const std::string& submenu_item,
             const std::string& shortcut, const std::string& view);
void Menu(VekInterface& app, const std::string& head, int radio, const std::string& view);
void SubMenu(VekInterface& app, const std::string& head, const std::string& menu_item, int radio,
             const std::string& view);
void Menu3(VekInterface& app, const std::string& head, const std::string& item, const std::string& option,
           const std::string& view);
void SubMenu3(VekInterface& app, const std::string& head, const std::string& menu_item,
              const std::string& submenu_item, const std::string& option, const std::string& view);
