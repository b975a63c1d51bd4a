/*
 * Turns drawing statements into records that a view keeps and replays, and answers questions about
 * fonts. A drawing function finds its view, has shape build a record from the coordinates and the
 * pattern in force, and hands it to the view's draw, with the area it covers where that follows
 * from the coordinates. Outline flag, pattern and alpha live in app.drawing() between statements
 * and are shared by all views, whereas colours and fonts are records of one view. The image
 * functions return a status number, and the posting rules near the end tell where a statement
 * names its view.
 */
#include "gui/drawing/drawing_operations.h"

#include <QFile>
#include <QFontMetricsF>
#include <QSvgRenderer>
#include <algorithm>
#include <memory>
#include <string_view>

#include "gui/api/gui_values.h"
#include "gui/api/option_words.h"
#include "gui/app/gui_handlers.h"
#include "gui/app/program_colour.h"
#include "gui/app/texts.h"
#include "gui/app/vek_interface.h"
#include "gui/drawing/fonts.h"
#include "gui/drawing/image_loader.h"
#include "gui/drawing/image_placement.h"
#include "gui/drawing/text_label.h"
#include "gui/windows/resizing_mode.h"
#include "gui/windows/vek_view.h"
#include "gui/windows/view_lookup.h"

namespace {

// Fills the front of record.at in the order given, so the list must not be longer than that array;
// the longest here is a curve's eight numbers. The pattern is copied now, so a later DrawSet2 does
// not change shapes already drawn. Text and images add their content afterwards.
DrawingRecord shape(VekInterface& app, RecordKind kind, std::initializer_list<double> at) {
    DrawingRecord record{kind};
    std::copy(at.begin(), at.end(), record.at.begin());
    record.pattern = app.drawing().pattern;
    return record;
}

// The outline or the filled kind of a shape, by the outline flag.
RecordKind outline_or_filled(VekInterface& app, RecordKind outline, RecordKind filled) {
    return app.drawing().outline ? outline : filled;
}

// The corners may come in any order: (30, 40) and (10, 20) give left 10, top 20 and a width and
// height of 20, where an unnormalized rectangle would have negative sizes.
QRectF spanned(double x1, double y1, double x2, double y2) {
    return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
}

// The program receives the enumerator's number, so reordering ImageStatus would change what
// programs see.
int status(ImageStatus of) { return static_cast<int>(of); }

// Having a value for unknown lets the posting rule test an option without raising the error that
// WindowSet raises.
enum class ColourOption { view, high, low, unknown };

// The colour that `draw set` with three numbers sets, by the first option word found.
ColourOption colour_option(std::string_view option) {
    if (has_word(option, "BGColor")) return ColourOption::view;
    if (has_word(option, "HighColor")) return ColourOption::high;
    if (has_word(option, "LowColor")) return ColourOption::low;
    return ColourOption::unknown;
}

}  // namespace

void DrawText(VekInterface& app, const Point& at, const std::string& text, const std::string& id) {
    VekView& view = view_in_window(app, id);
    // The point says where the text goes but not how far it reaches, so draw gets no bounds here.
    DrawingRecord record = shape(app, RecordKind::text, {at.x, at.y});
    record.content = shown_text(text);
    view.draw(std::move(record));
}

void DrawDot(VekInterface& app, double x, double y, const std::string& id) {
    // A dot is a line whose two ends coincide.
    view_in_window(app, id).draw(shape(app, RecordKind::line, {x, y, x, y}), spanned(x, y, x, y));
}

void DrawLine(VekInterface& app, double x1, double y1, double x2, double y2, const std::string& id) {
    // The bounds span the two end points only; no pen width is added here.
    view_in_window(app, id).draw(shape(app, RecordKind::line, {x1, y1, x2, y2}), spanned(x1, y1, x2, y2));
}

void DrawRect(VekInterface& app, const Rect& rect, const std::string& id) {
    RecordKind kind = outline_or_filled(app, RecordKind::rect_outline, RecordKind::filled_rect);
    view_in_window(app, id).draw(shape(app, kind, {rect.left, rect.top, rect.right, rect.bottom}),
                               spanned(rect.left, rect.top, rect.right, rect.bottom));
}

void DrawCircle(VekInterface& app, double x, double y, double r, const std::string& id) {
    DrawEllipse(app, x, y, r, r, id);
}

void DrawEllipse(VekInterface& app, double x, double y, double rx, double ry, const std::string& id) {
    RecordKind kind = outline_or_filled(app, RecordKind::ellipse_outline, RecordKind::filled_ellipse);
    // The record holds centre and radii, the bounds hold corners: centre (50, 40) with radii 20
    // and 10 is recorded as 50, 40, 20, 10 and covers (30, 30) to (70, 50).
    view_in_window(app, id).draw(shape(app, kind, {x, y, rx, ry}), spanned(x - rx, y - ry, x + rx, y + ry));
}

void DrawCurve(VekInterface& app, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
               double y4, const std::string& id) {
    RecordKind kind = outline_or_filled(app, RecordKind::curve_outline, RecordKind::filled_curve);
    // A Bezier curve stays within the polygon of its control points.
    QRectF bounds = spanned(x1, y1, x2, y2).united(spanned(x3, y3, x4, y4));
    // The bounds may be larger than the curve: control points (0, 0), (10, 30), (40, 30), (50, 0)
    // give a height of 30, though the curve itself reaches only 22.5.
    view_in_window(app, id).draw(shape(app, kind, {x1, y1, x2, y2, x3, y3, x4, y4}), bounds);
}

void WindowSet(VekInterface& app, const std::string& option, int r, int g, int b, const std::string& id) {
    VekView& view = view_in_window(app, id);
    // The alpha in force is built into the colour now, so a later DrawSet3 leaves this colour as
    // it is.
    QColor colour = program_colour(r, g, b, app.drawing().alpha);
    switch (colour_option(option)) {
        case ColourOption::view: view.set_view_colour(colour); break;
        // High and low colours join the list as records and so affect only what is drawn after
        // them, while the view colour belongs to the view and lies under the whole picture.
        case ColourOption::high: view.keep(colour_record(RecordKind::high_colour, colour)); break;
        case ColourOption::low: view.keep(colour_record(RecordKind::low_colour, colour)); break;
        case ColourOption::unknown: VekInterface::ErrorGen("Unknown option");
    }
}

void DrawSet1(VekInterface& app, const std::string& font, const std::string& id) {
    VekView& view = view_in_window(app, id);
    // The view's font in force is passed along with the text, so the result can depend on an
    // earlier DrawSet1 for the same view.
    view.keep(font_record(font_from_text(font, view.drawing().font())));
}

void DrawSet2(VekInterface& app, int outline, const std::string& pattern) {
    // The flag picks the record kind when a shape is drawn, so shapes already in a list keep their
    // kind.
    app.drawing().outline = outline != 0;
    app.drawing().pattern = parse_pattern(pattern);
}

void DrawSet3(VekInterface& app, const std::string& option, int value) {
    // Values outside the range are clamped, 300 to 255 and -5 to 0. Another option word changes
    // nothing and raises no error.
    if (has_word(option, "alpha")) app.drawing().alpha = std::clamp(value, 0, 255);
}

void DrawClear(VekInterface& app, const std::string& id, bool quiet) {
    // With quiet set, an id that names no drawing view ends the call here, before the lookup
    // below.
    if (quiet && !qobject_cast<VekView*>(app.registry().GetView(id))) return;
    // The list is emptied except for its colours and font, and those colours take on the alpha in
    // force.
    view_in_window(app, id).flush_drawing(app.drawing().alpha);
}

void CreateText(VekInterface& app, double x, double y, const std::string& id, const std::string& text,
                const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    auto* label = new TextLabel(shown_text(text));
    label->move(to_coordinate(static_cast<float>(x)), to_coordinate(static_cast<float>(y)));
    // The label is not marked as a control, so SetOption recognizes it by its type when changing
    // its text, and refuses to enable or disable it.
    app.add_control(label, id, at, resizing::view_default);
}

double DrawGet(VekInterface& app, const std::string& option, const std::string& text, const std::string& id) {
    // Measures with the font in force in that view, so the answer changes after a DrawSet1 there.
    QFontMetricsF metrics(view_in_window(app, id).drawing().font());
    // The height leaves out the leading between lines and does not depend on the text.
    if (has_word(option, "Max-Text-Height")) return metrics.ascent() + metrics.descent();
    if (has_word(option, "Text-Width")) return metrics.horizontalAdvance(shown_text(text));
    return 0;
}

std::string DrawGet(VekInterface&, const std::string& option) {
    // Without the word "fontfamily", the whole option goes on to font_styles.
    return has_word(option, "fontfamily") ? font_families() : font_styles(option);
}

int CreateImage(VekInterface& app, const Point& at, const std::string& file, const std::string& id) {
    LoadedImage loaded = load_image_file(file);
    // A failed load returns before the view is touched, so the drawing gains no record.
    if (loaded.status != ImageStatus::loaded) return status(loaded.status);
    DrawingRecord record = shape(app, RecordKind::image_at_point, {at.x, at.y});
    // The record holds the decoded image, so a later change to the file does not alter the
    // drawing.
    record.content = loaded.image;
    view_in_window(app, id).draw(std::move(record));
    return status(ImageStatus::loaded);
}

int CreateImage(VekInterface& app, const Rect& rect, const std::string& file, const std::string& id) {
    LoadedImage loaded = load_image_file(file);
    if (loaded.status != ImageStatus::loaded) return status(loaded.status);
    // The placing needs the picture's own size, which is known only once it has been loaded.
    PlacedRect placed = place_picture(rect, loaded.image.size());
    DrawingRecord record = shape(app, RecordKind::image_in_rect, {placed.left, placed.top, placed.right, placed.bottom});
    record.content = loaded.image;
    view_in_window(app, id).draw(std::move(record));
    return status(ImageStatus::loaded);
}

int CreateSVG(VekInterface& app, const Rect& rect, const std::string& file, const std::string& id) {
    QFile source(image_path(file));
    if (!source.open(QIODevice::ReadOnly)) return status(ImageStatus::cannot_open);
    // The renderer is shared because a QSvgRenderer cannot be copied. It is given the file's
    // bytes, so opening and parsing fail separately, each with its own status.
    auto picture = std::make_shared<QSvgRenderer>(source.readAll());
    if (!picture->isValid()) return status(ImageStatus::not_an_image);
    PlacedRect placed = place_picture(rect, picture->defaultSize());
    DrawingRecord record = shape(app, RecordKind::svg_in_rect, {placed.left, placed.top, placed.right, placed.bottom});
    // The move empties picture, so its default size has to be read before this.
    record.content = std::move(picture);
    view_in_window(app, id).draw(std::move(record));
    return status(ImageStatus::loaded);
}

namespace {

// The drawing statements that only add to a view's drawing, by the argument that names the view.
constexpr PostingRule on_argument(int view) { return {view, nullptr}; }
// Positions count from 0, so view_third is argument 2, and -1 stands for a statement that names no
// view. A Rect or Point counts as one argument.
constexpr PostingRule view_first = on_argument(0), view_second = on_argument(1), view_third = on_argument(2),
                      view_fourth = on_argument(3), view_fifth = on_argument(4), view_ninth = on_argument(8),
                      no_view = on_argument(-1);
// A colour goes without waiting when its option is known.
constexpr PostingRule colour_of_fifth = {
    4, [](const VekGuiValue* arguments) { return colour_option(text_view(arguments[0])) != ColourOption::unknown; }};

}  // namespace

// A rule's position must match the place of id in the function's parameters: DrawRect takes a Rect
// and then id, hence view_second, and DrawCurve has eight numbers before it, hence view_ninth.
// Functions that return a value, and CreateText, which makes a control, have no posting rule.
const GuiHandler drawing_handlers[] = {
    GUI_POSTED_STATEMENT(cDRAWTEXT, DrawText, &view_third),
    GUI_POSTED_STATEMENT(cDRAWRECT, DrawRect, &view_second),
    GUI_POSTED_STATEMENT(cDOT, DrawDot, &view_third),
    GUI_POSTED_STATEMENT(cLINE, DrawLine, &view_fifth),
    GUI_POSTED_STATEMENT(cCIRCLE, DrawCircle, &view_fourth),
    GUI_POSTED_STATEMENT(cDRAWELLIPSE, DrawEllipse, &view_fifth),
    GUI_POSTED_STATEMENT(cDRAWCURVE, DrawCurve, &view_ninth),
    GUI_POSTED_STATEMENT(cDRAWSET1, DrawSet1, &view_second),
    GUI_POSTED_STATEMENT(cDRAWSET2, DrawSet2, &no_view),
    GUI_POSTED_STATEMENT(cWINSET2, WindowSet, &colour_of_fifth),
    GUI_POSTED_STATEMENT(cDRAWSET3, DrawSet3, &no_view),
    GUI_POSTED_STATEMENT(cDRAWCLEAR, DrawClear, &view_first),
    GUI_STATEMENT(cTEXT, CreateText),
    GUI_FUNCTION(fDRAW_GET_TEXT, DrawGet),
    GUI_FUNCTION(fDRAW_GET_FONT, DrawGet),
    GUI_FUNCTION(fDRAW_GET, DrawGet),
    GUI_FUNCTION(fDRAW_IMAGE_AT, CreateImage),
    GUI_FUNCTION(fDRAW_IMAGE_RECT, CreateImage),
    GUI_FUNCTION(fSVG, CreateSVG),
};
VEK_REGISTER_GUI_HANDLERS(drawing_handlers);
