// A drop box: a labelled field that pops up a menu of items, of which one is the choice that the
// field shows. The user's choice queues "ID:label|" for message$; the program's queues nothing.
// A separator is an item too, but never the choice; without a choice the field shows no label.
// Indices count from 0.
#pragma once
#include <string>

#include "gui/controls/labelled_field.h"

class QComboBox;

class VekDropBox : public LabelledField {
    Q_OBJECT
public:
    explicit VekDropBox(const QString& label);

    int count() const;
    // An item, which becomes the choice when it is the only item, or a separator.
    void add_item(const std::string& label);
    void add_separator();
    // The label of an item that is there; a separator's is empty.
    std::string label_at(int index) const;
    void choose(int index);
    // Removing the choice moves it to the item before, or after when it was the first; removing
    // the last item leaves no choice.
    void remove(int index);
    void clear();

private:
    QComboBox* items_;
};
