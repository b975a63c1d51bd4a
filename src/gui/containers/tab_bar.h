// The tabs of a tab view: every tab is 100 pixels wide, however long its label, and as high as a
// line of the tab bar's font with a margin, so that tab n (from 0) spans x = 100 n to 100 n + 99.
// A click on a tab shows its page and gives the tabs the keyboard focus. With the focus on them,
// the arrows move a focus mark from tab to tab, a line under the label, and Enter or space shows
// the marked tab's page; other keys, Ctrl+Tab among them, go on to the tab view.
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
    void tabRemoved(int index) override;
    // The focus mark stands in for the style's focus frame, which would always be on the shown tab.
    void initStyleOption(QStyleOptionTab* option, int index) const override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The tab that many steps on from the marked one, round at the ends; from the shown one when
    // none is marked.
    int tab_after(int steps) const;
    void mark(int index);

    // The marked tab, -1 for none.
    int focus_tab_ = -1;
};
