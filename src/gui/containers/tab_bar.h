// The tabs of a tab view: every tab is 100 pixels wide, however long its label, and as high as a
// line of the tab bar's font with a margin, so that tab n (from 0) spans x = 100 n to 100 n + 99.
#pragma once
#include <QTabBar>

class TabBar : public QTabBar {
    Q_OBJECT
public:
    static constexpr int tab_width = 100;

    explicit TabBar(QWidget* parent);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
};
