// Programs count rows, lines, columns and fields from 1, the widgets from 0. The smallest number
// has none before it: it stays the smallest, which names nothing either way.
#pragma once
#include <climits>

inline int counted_from_zero(int position) { return position == INT_MIN ? INT_MIN : position - 1; }
