/*
 * Keeps the records in order and, beside them, the colours and font they leave in force. The
 * constructor and flush add their records through append too, so the two can not drift apart.
 */
#include "gui/drawing/drawing_list.h"

#include "gui/drawing/fonts.h"

namespace {

// The original platform's colours of a new view, which programs lay their drawings out against.
const QColor first_high(0, 0, 0);
const QColor first_low(216, 216, 216);

}  // namespace

DrawingRecord colour_record(RecordKind kind, const QColor& colour) {
    DrawingRecord record{kind};
    record.colour = colour;
    return record;
}

DrawingRecord font_record(const QFont& font) {
    DrawingRecord record{RecordKind::font};
    record.content = font;
    return record;
}

// The font needs no record here, as a Replayer also starts from plain_font().
DrawingList::DrawingList() : font_(plain_font()) {
    append(colour_record(RecordKind::high_colour, first_high));
    append(colour_record(RecordKind::low_colour, first_low));
}

void DrawingList::append(DrawingRecord record) {
    switch (record.kind) {
        case RecordKind::high_colour: high_ = record.colour; break;
        case RecordKind::low_colour: low_ = record.colour; break;
        case RecordKind::font: font_ = std::get<QFont>(record.content); break;
        default: break;
    }
    records_.push_back(std::move(record));
}

void DrawingList::flush(int alpha) {
    QColor low = low_, high = high_;
    low.setAlpha(alpha);
    high.setAlpha(alpha);
    QFont font = font_;
    records_.clear();
    // The new number marks a kept picture as stale even when the list has grown as long as before.
    ++restarts_;
    append(colour_record(RecordKind::low_colour, low));
    append(colour_record(RecordKind::high_colour, high));
    append(font_record(font));
}
