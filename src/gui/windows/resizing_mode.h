// Resizing modes: how a view or control follows its parent when the parent is resized. A mode
// holds one rule per edge, as the original platform encoded them: from the most significant
// hexadecimal digit down, the rules of the top, left, bottom and right edge. A rule names what the
// edge keeps its distance to: 1 the parent's top, 2 its left, 3 its bottom, 4 its right, 5 its
// centre; 0 keeps the edge where it is.
#pragma once
#include <QRect>
#include <QSize>

namespace resizing {
constexpr int standard = -1;  // each kind of view or control uses its own default
constexpr int follow_none = 0;
constexpr int follow_all = 0x1234;
constexpr int follow_left = 0x0202;
constexpr int follow_right = 0x0404;
constexpr int follow_left_right = 0x0204;
constexpr int follow_h_center = 0x0505;
constexpr int follow_top = 0x1010;
constexpr int follow_bottom = 0x3030;
constexpr int follow_top_bottom = 0x1030;
constexpr int follow_v_center = 0x5050;
// Drawing views made while a window's layout is standard keep their distance to the right and
// bottom edges.
constexpr int view_default = follow_right | follow_bottom;
// So do the controls, unless their kind says otherwise.
constexpr int control_default = follow_right | follow_bottom;
}  // namespace resizing

// The place of a child whose parent has grown (or shrunk) from placed_in to now: each edge moves
// with the part of the parent it follows.
QRect follow(int mode, const QRect& placed, const QSize& placed_in, const QSize& now);
