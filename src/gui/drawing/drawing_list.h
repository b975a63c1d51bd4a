// A drawing view's list of records, and what it leaves in force: the high and low colour and the
// font that whatever is drawn next starts from.
#pragma once
#include <QColor>
#include <QFont>
#include <cstdint>
#include <vector>

#include "gui/drawing/drawing_record.h"

class DrawingList {
public:
    // A fresh list: the high colour black and the low colour (216, 216, 216), both opaque.
    DrawingList();

    void append(DrawingRecord record);
    const std::vector<DrawingRecord>& records() const { return records_; }

    const QColor& high() const { return high_; }
    const QColor& low() const { return low_; }
    const QFont& font() const { return font_; }

    // Empties the list but for the colours and the font in force, given again with that alpha.
    void flush(int alpha);
    // Grows whenever the list starts anew, so that a picture of an earlier list is known stale.
    std::uint64_t restarts() const { return restarts_; }

private:
    std::vector<DrawingRecord> records_;
    QColor high_, low_;
    QFont font_;
    std::uint64_t restarts_ = 0;
};

// The records that set a colour and a font.
DrawingRecord colour_record(RecordKind kind, const QColor& colour);
DrawingRecord font_record(const QFont& font);
