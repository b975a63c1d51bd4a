// A tab view: pages of drawing views, one shown at a time, chosen by the user with the tabs or by
// the program. Pages are named after the tab view, with a number that counts every page it was
// given: tabs1, tabs2 and so on for the tab view tabs. A removed page's number is not given again,
// so that a page's name never stands for two pages.
#pragma once
#include <QTabWidget>
#include <string>

class VekView;

class VekTabView : public QTabWidget {
    Q_OBJECT
public:
    explicit VekTabView(const std::string& id);

    // The name of the page that the next add_page gets.
    std::string next_page_name() const;
    // Adds the page with its tab after the others; the first page is shown.
    void add_page(VekView* page, const std::string& label);

    // The shown tab, counted from 0; 0 also while there are none.
    int selection() const;
    // Shows the tab of that index; an index with no tab keeps the shown one.
    void select(int index);

    // The tab view whose page the view is, or none.
    static VekTabView* holding(QWidget* view);

private:
    std::string id_;
    int pages_given_ = 0;
};
