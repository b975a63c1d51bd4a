// For a tree box, the first item of each text in the full list, which programs name parents by.
// Without it each addition below a parent named by its text walked the tree from the top. It
// counts the items of each text and knows the first one until an item of that text comes that
// may precede it, or the first goes, or the order changes; then the next look-up searches once.
#pragma once
#include <QTreeWidgetItem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class FirstOfText {
public:
    // An item of the text came: at the end of the full list, or somewhere else.
    void added(const std::string& text, QTreeWidgetItem* item, bool at_the_end);
    void removed(const std::string& text, const QTreeWidgetItem* item);
    void reordered();
    void cleared();
    // The first item of the text; search finds it when it is not known. Null when none has it.
    QTreeWidgetItem* first(std::string_view text, const std::function<QTreeWidgetItem*()>& search);

private:
    struct Items {
        int count = 0;
        QTreeWidgetItem* first = nullptr;  // null when not known
    };
    // A transparent hash, so that looking a text up takes no copy of it.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, Items, Hash, std::equal_to<>> texts_;
};
