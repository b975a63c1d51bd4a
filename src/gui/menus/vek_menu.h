// A menu that a program made: a head of a menu bar, or a submenu of an item of a head. It is named
// by its head's or item's label, and choosing one of its items queues the path to the item for
// message$: the identifier of the view that holds the menu bar, the head, for a submenu the item
// it hangs from, and the item's label. In radio mode choosing an item marks it and unmarks the
// others; otherwise only the program marks and unmarks items. Escape closes a head's menu opened
// with the mouse and gives the keys back to where they went before.
#pragma once
#include <QMenu>
#include <string>

class QActionGroup;
class QKeySequence;
class QMenuBar;

class VekMenu : public QMenu {
    Q_OBJECT
public:
    // Parented by the menu bar for a head, by the head for a submenu.
    VekMenu(const std::string& name, QWidget* parent);

    const std::string& name() const { return name_; }

    void add_item(const std::string& label, const QKeySequence& shortcut);
    void set_radio_mode(bool radio);
    void set_marked(QAction* item, bool marked);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void join_radio_group(QAction* item);
    void report_choice(QAction* item);
    // The menu bar above the menu, and the path to it: "view:head", or "view:head:item".
    QMenuBar* menu_bar() const;
    std::string path() const;

    std::string name_;
    QActionGroup* radio_group_ = nullptr;
};
