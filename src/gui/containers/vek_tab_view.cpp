#include "gui/containers/vek_tab_view.h"

#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <algorithm>

#include "gui/app/identifiers.h"
#include "gui/app/texts.h"
#include "gui/containers/tab_bar.h"
#include "gui/windows/vek_view.h"

VekTabView::VekTabView(const std::string& id) : id_(id) {
    set_identifier(this, id);
    setTabBar(new TabBar(this));
    // The pages lie in the view named "view container", by which programs reach it.
    findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly)->setObjectName("view container");
}

std::string VekTabView::next_page_name() const { return id_ + std::to_string(pages_given_ + 1); }

void VekTabView::add_page(VekView* page, const std::string& label) {
    ++pages_given_;
    addTab(page, shown_text(label));
    // Qt sizes a page only when it is shown; what goes into a hidden page must find it at its
    // size already, or it would follow the page's growth when it is shown first.
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    page->setGeometry(QRect(QPoint(0, 0), style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).size()));
}

int VekTabView::selection() const { return std::max(currentIndex(), 0); }

void VekTabView::select(int index) {
    if (index >= 0 && index < count()) setCurrentIndex(index);
}

VekTabView* VekTabView::holding(QWidget* view) {
    QWidget* pages = view->parentWidget();
    return pages ? qobject_cast<VekTabView*>(pages->parentWidget()) : nullptr;
}
