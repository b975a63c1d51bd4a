// A split view: two drawing views side by side (a vertical bar between them) or one above the
// other (a horizontal bar), with a bar the user drags. The bar's position is the first view's
// extent along the split, in pixels; each view can be given a smallest extent, which the bar keeps.
#pragma once
#include <QSplitter>

class VekView;

class SplitPane : public QSplitter {
    Q_OBJECT
public:
    // vertical_bar: side by side; thick: a bar of 10 pixels instead of 5.
    SplitPane(bool vertical_bar, bool thick);

    // Puts the two views in, with the bar at position.
    void set_parts(VekView* first, VekView* second, int position);

    int bar_position() const;
    void set_bar_position(int position);
    void set_minimum_sizes(int first, int second);
};
