#include "gui/menus/vek_menu.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>

#include "gui/app/control_events.h"
#include "gui/app/identifiers.h"
#include "gui/app/texts.h"
#include "gui/menus/menu_items.h"

// The menu's name is no Qt object name: menus are not among the controls that identifiers find.
VekMenu::VekMenu(const std::string& name, QWidget* parent) : QMenu(shown_text(name), parent), name_(name) {
    set_item_label(menuAction(), name);
}

void VekMenu::add_item(const std::string& label, const QKeySequence& shortcut) {
    auto* item = new QAction(this);
    set_item_label(item, label);
    item->setShortcut(shortcut);
    addAction(item);
    if (radio_group_) join_radio_group(item);
    connect(item, &QAction::triggered, this, [this, item] { report_choice(item); });
}

void VekMenu::set_radio_mode(bool radio) {
    if (radio == (radio_group_ != nullptr)) return;
    if (radio) {
        radio_group_ = new QActionGroup(this);
        radio_group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        for (QAction* item : actions())
            if (!item->isSeparator()) join_radio_group(item);
        return;
    }
    // Out of radio mode the marks stay as they are.
    for (QAction* item : radio_group_->actions()) {
        radio_group_->removeAction(item);
        item->setCheckable(item->isChecked());
    }
    delete radio_group_;
    radio_group_ = nullptr;
}

void VekMenu::set_marked(QAction* item, bool marked) {
    item->setCheckable(true);
    item->setChecked(marked);
    // An unmarked item of a plain menu shows no box to tick.
    if (!radio_group_) item->setCheckable(marked);
}

void VekMenu::keyPressEvent(QKeyEvent* event) {
    // Qt would hand the keys to the menu bar, to walk its heads with the arrows, when the menu was
    // opened with the mouse; only a bar that the keys walk already keeps them.
    auto* bar = qobject_cast<QMenuBar*>(parentWidget());
    if (event->key() == Qt::Key_Escape && bar && !bar->hasFocus()) return hide();
    QMenu::keyPressEvent(event);
}

void VekMenu::join_radio_group(QAction* item) {
    item->setCheckable(true);
    radio_group_->addAction(item);
}

void VekMenu::report_choice(QAction* item) {
    // Qt ticks a checkable item when it is chosen; outside radio mode marks are the program's.
    if (!radio_group_ && item->isCheckable()) item->setChecked(!item->isChecked());
    if (QMenuBar* bar = menu_bar()) queue_event(bar, path() + ":" + label_of(item) + "|");
}

QMenuBar* VekMenu::menu_bar() const {
    for (QWidget* above = parentWidget(); above; above = above->parentWidget())
        if (auto* bar = qobject_cast<QMenuBar*>(above)) return bar;
    return nullptr;
}

std::string VekMenu::path() const {
    if (auto* above = qobject_cast<VekMenu*>(parentWidget())) return above->path() + ":" + name_;
    QWidget* view = menu_bar()->parentWidget();
    return identifier_of(view) + ":" + name_;
}
