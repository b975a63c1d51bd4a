// The scroll bars of list and tree boxes, by the number programs give: 0 none, 2 a horizontal
// bar, 3 both, and any other number a vertical bar. The bars chosen are always shown, and lie
// inside the box's frame.
#pragma once

class QAbstractScrollArea;

void set_scroll_bar_type(QAbstractScrollArea* box, int type);
