// The titles of a column box. As the box's options allow, the user moves columns by dragging their
// titles, resizes them within each column's limits, shows and hides them from a menu on the titles,
// and hides one by dragging its title off the titles. The last column shown always stays.
#pragma once
#include <QHeaderView>
#include <vector>

#include "gui/columns/column_options.h"

class ColumnHeader : public QHeaderView {
    Q_OBJECT
public:
    ColumnHeader(const ColumnUserOptions& options, QWidget* parent);

    // The narrowest and widest the user may make a column.
    void set_limits(int column, int minimum, int maximum);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void keep_within_limits(int column, int old_width, int width);
    // A hidden column takes no space, whatever its limits; shown again, it has its width back.
    void set_hidden(int column, bool hidden);
    int shown_columns() const;
    // Whether the point is on the border between two titles, where dragging resizes.
    bool on_border(const QPoint& point, int column) const;

    struct Limits {
        int minimum, maximum;
    };
    std::vector<Limits> limits_;
    ColumnUserOptions options_;
    int pressed_ = -1;  // the column whose title a drag that may remove it started on
    bool hiding_ = false;  // Qt hides a column by making it 0 wide, which the limits must let be
};
