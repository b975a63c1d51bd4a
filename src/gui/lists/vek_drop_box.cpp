/*
 * Wraps a combo box whose text items carry both the text shown and the program's own bytes, which
 * label_at reads back for the queued message.
 */
#include "gui/lists/vek_drop_box.h"

#include <QComboBox>

#include "gui/app/control_events.h"
#include "gui/app/identifiers.h"
#include "gui/app/texts.h"
#include "gui/lists/item_texts.h"

VekDropBox::VekDropBox(const QString& label)
    : LabelledField(label, new QComboBox), items_(static_cast<QComboBox*>(field())) {
    // Qt emits activated only for a pick by the user, also of the entry already chosen, so choose
    // and remove queue nothing.
    connect(items_, &QComboBox::activated, this,
            [this](int index) { queue_event(this, identifier_of(this) + ":" + label_at(index) + "|"); });
}

int VekDropBox::count() const { return items_->count(); }

void VekDropBox::add_item(const std::string& label) {
    items_->addItem(shown_text(label), kept_bytes(label));
    if (count() == 1) items_->setCurrentIndex(0);
}

void VekDropBox::add_separator() {
    items_->insertSeparator(count());
    // Qt makes the first entry of an empty box the current one.
    if (count() == 1) items_->setCurrentIndex(-1);
}

std::string VekDropBox::label_at(int index) const { return bytes_of(items_->itemData(index, item_bytes_role)); }

void VekDropBox::choose(int index) { items_->setCurrentIndex(index); }

void VekDropBox::remove(int index) {
    // The choice moves before the item goes. With three items and index 0, item 1 is chosen and
    // slides to index 0 on removal.
    if (index == items_->currentIndex()) {
        if (index > 0) items_->setCurrentIndex(index - 1);
        else items_->setCurrentIndex(count() > 1 ? 1 : -1);
    }
    items_->removeItem(index);
}

void VekDropBox::clear() { items_->clear(); }
