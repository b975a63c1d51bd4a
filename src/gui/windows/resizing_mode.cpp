/*
 * Works out a child's new rectangle by moving each of its four edges separately, by the rule in
 * that edge's digit of the mode.
 */
#include "gui/windows/resizing_mode.h"

namespace {

enum EdgeRule { keep = 0, to_top = 1, to_left = 2, to_bottom = 3, to_right = 4, to_center = 5 };

// How far an edge moves when the parent's extent along it changes by growth.
int shift(int rule, int growth) {
    switch (rule) {
        case to_bottom: case to_right: return growth;
        case to_center: return growth / 2;
        default: return 0;
    }
}

}  // namespace

QRect follow(int mode, const QRect& placed, const QSize& placed_in, const QSize& now) {
    int wider = now.width() - placed_in.width();
    int taller = now.height() - placed_in.height();
    int top = placed.top() + shift(mode >> 12 & 0xf, taller);
    int left = placed.left() + shift(mode >> 8 & 0xf, wider);
    int bottom = placed.bottom() + shift(mode >> 4 & 0xf, taller);
    // With mode 0x0204 and a parent 20 wider, left 10 stays and right 59 becomes 79, so the child
    // widens by 20.
    int right = placed.right() + shift(mode & 0xf, wider);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
