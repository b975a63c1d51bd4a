#include "gui/lists/vek_list_box.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <vector>

#include "gui/app/texts.h"
#include "gui/lists/item_texts.h"
#include "gui/lists/scroll_bars.h"

namespace {
QListWidgetItem* new_item(const std::string& text) {
    auto* item = new QListWidgetItem(shown_text(text));
    item->setData(item_bytes_role, kept_bytes(text));
    return item;
}

bool has_line_break(const QString& text) {
    for (QChar c : text)
        if (c == '\n' || c == '\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) return true;
    return false;
}

// With one size for all items, Qt asks for the size of one of them: it gets that item's own size
// widened to the widest text's.
class WidestItemDelegate : public QStyledItemDelegate {
public:
    explicit WidestItemDelegate(VekListBox* box) : QStyledItemDelegate(box), box_(box) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (!box_->uniformItemSizes()) return size;
        // Qt's own size is of the text's advance rounded up, plus margins.
        QFontMetricsF metrics(option.font);
        qreal own = metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
        size.rwidth() += std::max(0, static_cast<int>(std::ceil(box_->widest_text(metrics)) - std::ceil(own)));
        return size;
    }

private:
    VekListBox* box_;
};

}  // namespace

VekListBox::VekListBox(int scroll_bar_type) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    set_scroll_bar_type(this, scroll_bar_type);
    setUniformItemSizes(true);
    setItemDelegate(new WidestItemDelegate(this));
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (QListWidgetItem* selected = selectedItems().value(0)) events_.selected(row(selected));
    });
    connect(this, &QListWidget::itemActivated, this, [this] {
        if (QListWidgetItem* selected = selectedItems().value(0)) events_.invoked(row(selected));
    });
}

void VekListBox::add(const std::string& text) {
    QSignalBlocker quiet(this);
    QListWidgetItem* item = new_item(text);
    addItem(item);
    added(count() - 1, item->text());
}

void VekListBox::insert(int index, const std::string& text) {
    if (index < 0 || index > count()) return;
    // Qt tells of a selection below that moves down as if it changed.
    QSignalBlocker quiet(this);
    QListWidgetItem* item = new_item(text);
    insertItem(index, item);
    added(index, item->text());
    events_.inserted(index);
}

void VekListBox::remove(int index) {
    QListWidgetItem* doomed = item(index);
    if (!doomed) return;
    QSignalBlocker quiet(this);
    // Qt would select a neighbour in place of a selected or current item that goes; none is.
    if (doomed->isSelected()) clearSelection();
    if (currentItem() == doomed) selectionModel()->clearCurrentIndex();
    delete doomed;
    if (index < measured_) forget_widths();
    events_.removed(index);
}

void VekListBox::remove_all() {
    QSignalBlocker quiet(this);
    clear();
    forget_widths();
    // Refilled, the box may be of one-line items again.
    setUniformItemSizes(true);
    events_.cleared();
}

std::string VekListBox::text_at(int index) const { return bytes_of(item(index)->data(item_bytes_role)); }

int VekListBox::index_of(std::string_view text) const {
    for (int index = 0; index < count(); ++index)
        if (same_bytes(item(index)->data(item_bytes_role), text)) return index;
    return -1;
}

void VekListBox::sort() {
    QSignalBlocker quiet(this);
    QListWidgetItem* selected = selectedItems().value(0);
    struct Sorted {
        std::string text;
        QListWidgetItem* item;
        int old_index;
    };
    std::vector<Sorted> items;
    while (count() > 0) {
        QListWidgetItem* item = takeItem(0);
        items.push_back({bytes_of(item->data(item_bytes_role)), item, static_cast<int>(items.size())});
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Sorted& first, const Sorted& second) { return sorts_before(first.text, second.text); });
    std::vector<int> new_indices(items.size());
    for (const Sorted& sorted : items) {
        new_indices[static_cast<size_t>(sorted.old_index)] = count();
        addItem(sorted.item);
    }
    if (selected) selected->setSelected(true);
    forget_widths();
    events_.reordered(new_indices);
}

qreal VekListBox::widest_text(const QFontMetricsF& metrics) {
    for (; measured_ < count(); ++measured_)
        widest_text_ = std::max(widest_text_, metrics.horizontalAdvance(item(measured_)->text()));
    return widest_text_;
}

void VekListBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) forget_widths();
    QListWidget::changeEvent(event);
}

void VekListBox::added(int index, const QString& text) {
    if (has_line_break(text)) setUniformItemSizes(false);
    // An item put among those measured is measured now, so that they stay the first ones.
    if (index < measured_) {
        widest_text_ = std::max(widest_text_, QFontMetricsF(font()).horizontalAdvance(text));
        ++measured_;
    }
}

void VekListBox::forget_widths() {
    widest_text_ = 0;
    measured_ = 0;
}
