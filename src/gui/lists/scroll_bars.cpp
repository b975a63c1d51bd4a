/*
 * Decides each bar separately and sets it always on or always off, never as needed: 3 shows both,
 * 7 only the vertical one.
 */
#include "gui/lists/scroll_bars.h"

#include <QAbstractScrollArea>

void set_scroll_bar_type(QAbstractScrollArea* box, int type) {
    bool horizontal = type == 2 || type == 3;
    bool vertical = type != 0 && type != 2;
    box->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}
