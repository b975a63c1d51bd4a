// The view registry: every drawing view and container pane that a program can name, in the order
// they were made. Identifiers need not be unique; the first entry with a name wins every lookup.
// Controls are not entered; they are found by searching below the registered views.
#pragma once
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class VekList {
public:
    void AddView(const std::string& name, QWidget* view);
    // Removes the entry of that view, whatever its name.
    void DelView(const QWidget* view);
    // The view of the first entry with exactly that name (bytes, case counts); null when there is
    // none or its view is gone.
    QWidget* GetView(const std::string& name) const;

    struct Entry {
        std::string name;
        QPointer<QWidget> view;  // not owned; a view destroyed elsewhere reads as null
    };
    // Every entry, in the order of registration.
    const std::vector<Entry>& entries() const { return entries_; }
    // Grows with every entry added or removed; readable from any thread.
    std::uint64_t changes() const { return changes_.load(); }

private:
    std::vector<Entry> entries_;
    std::atomic<std::uint64_t> changes_{0};
};
