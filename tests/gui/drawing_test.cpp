// Retained drawing on the offscreen platform, checked on rendered pixels: shapes, outline and
// fill, pen patterns, transparency, images and SVG pictures, fonts and text measures, and the
// kept picture agreeing with a full replay of the drawing list.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "gui/api/gui_values.h"
#include "gui/app/gui_error.h"
#include "gui/app/gui_handlers.h"
#include "gui/app/posted_calls.h"
#include "gui/app/vek_interface.h"
#include "gui/controls/option_operations.h"
#include "gui/drawing/drawing_operations.h"
#include "gui/drawing/image_loader.h"
#include "gui/drawing/pen_pattern.h"
#include "gui/windows/vek_view.h"
#include "gui/windows/vek_window.h"
#include "gui/windows/view_operations.h"
#include "gui/windows/window_operations.h"

// Table columns and QFETCH pass values through QVariant, which needs these types registered. The
// macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(PenPattern)
Q_DECLARE_METATYPE(Rect)

namespace {

// The background a fresh view is expected to show; pixels that a drawing must not touch are
// compared with it.
const QColor view_grey(216, 216, 216);
const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// Each call renders the entire widget, so tests that look at many pixels grab once and read from
// that image.
QColor pixel(QWidget* widget, int x, int y) { return widget->grab().toImage().pixelColor(x, y); }

// Colours as the screen shows them, without alpha, so that a failure names both.
QString rgb(const QColor& colour) { return colour.name(); }

// The text of the GUI error the operation stops with; empty when it goes through.
QString failure_of(const std::function<void()>& operation) {
    // Only GuiError is turned into a text. Any other exception passes through and ends the test,
    // so it can not be mistaken for an expected failure.
    try {
        operation();
    } catch (const GuiError& error) {
        return error.what();
    }
    return QString();
}

}  // namespace

// Draws through the program's operations and reads the result back from a rendered view.
// Operations add records to the list of the view, and grab() makes the view paint them, so most
// tests draw first and compare pixels afterwards. Some look at the number of records directly, to
// see whether an operation left anything in the list.
class DrawingTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        app = std::make_unique<VekInterface>();
        // The corners are inclusive, which makes the window 200 by 100 pixels.
        OpenWindow(*app, {0, 0, 199, 99}, "Main", "Main");
        view = app->find_view("Main");
        QVERIFY(files.isValid());
        // An image 4 by 2 pixels: red on the left half, blue on the right.
        QImage picture(4, 2, QImage::Format_RGB32);
        // Two plain colours make the orientation and the scaling visible: the top left corner has
        // to come out red and the bottom right corner blue at every size.
        picture.fill(red);
        for (int y = 0; y < 2; ++y)
            for (int x = 2; x < 4; ++x) picture.setPixelColor(x, y, blue);
        QVERIFY(picture.save(files.filePath("picture.png")));
    }
    // The view pointer is left as it is; init() looks it up again before the next test or row uses
    // it.
    void cleanup() { app.reset(); }

    void fresh_view_fills_black_rectangles() {
        DrawRect(*app, {10, 10, 49, 29}, "Main");
        QCOMPARE(rgb(pixel(view, 10, 10)), rgb(black));
        QCOMPARE(rgb(pixel(view, 49, 29)), rgb(black));
        // The corners 10,10 and 49,29 belong to the rectangle, and the pixels diagonally next to
        // them do not. An error of one in either direction shows in these four comparisons.
        QCOMPARE(rgb(pixel(view, 50, 30)), rgb(view_grey));
        QCOMPARE(rgb(pixel(view, 9, 9)), rgb(view_grey));
    }

    // Each shape around the centre 50,50, reaching 20 pixels to the left: the centre is drawn only
    // when the shape is filled, the left edge always.
    void outline_or_fill_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("outline");
        // Yields eight rows, each of the four shapes both filled and outlined. The shape number is
        // the index into the shapes array of the test, so the two must keep the same order.
        for (int outline = 0; outline < 2; ++outline) {
            const char* how = outline ? "outline" : "filled";
            QTest::addRow("%s rectangle", how) << 0 << outline;
            QTest::addRow("%s circle", how) << 1 << outline;
            QTest::addRow("%s ellipse", how) << 2 << outline;
            QTest::addRow("%s curve", how) << 3 << outline;
        }
    }
    void outline_or_fill() {
        QFETCH(int, shape);
        QFETCH(int, outline);
        // The number selects the mode: other than 0 draws outlines, 0 fills. It is set before the
        // shape, since a shape is recorded with the mode in force.
        DrawSet2(*app, outline, "HighSolidFill");
        const std::function<void()> shapes[] = {
            [&] { DrawRect(*app, {30, 40, 70, 60}, "Main"); },
            [&] { DrawCircle(*app, 50, 50, 20, "Main"); },
            [&] { DrawEllipse(*app, 50, 50, 20, 10, "Main"); },
            // A closed curve: it starts and ends at its left tip.
            [&] { DrawCurve(*app, 30, 50, 60, 0, 60, 100, 30, 50, "Main"); },
        };
        shapes[shape]();
        QImage shown = view->grab().toImage();
        QCOMPARE(rgb(shown.pixelColor(30, 50)), rgb(black));
        // Pixel 45 is inside all four shapes and away from their edges. The curve is the
        // narrowest: halfway along, its x is 0.25 * 30 + 0.75 * 60 = 52.5 on row 50, so a point at
        // 50 would be close to its outline.
        QCOMPARE(rgb(shown.pixelColor(45, 50)), rgb(outline ? view_grey : black));
        QCOMPARE(rgb(shown.pixelColor(29, 50)), rgb(view_grey));
    }

    void lines_and_dots_cover_their_end_points() {
        // Both ends count: from 10 to 20 the line covers 11 pixels, and pixel 21 is the first one
        // left in the background colour.
        DrawLine(*app, 10, 10, 20, 10, "Main");
        DrawDot(*app, 30, 30, "Main");
        QImage shown = view->grab().toImage();
        QCOMPARE(rgb(shown.pixelColor(10, 10)), rgb(black));
        QCOMPARE(rgb(shown.pixelColor(20, 10)), rgb(black));
        QCOMPARE(rgb(shown.pixelColor(21, 10)), rgb(view_grey));
        QCOMPARE(rgb(shown.pixelColor(30, 30)), rgb(black));
        QCOMPARE(rgb(shown.pixelColor(31, 30)), rgb(view_grey));
    }

    void patterns_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<PenPattern>("bytes");
        // A pattern is written as three decimal digits for each of its eight rows, from the top
        // row down.
        QTest::newRow("alternating rows") << "255000255000255000255000" << PenPattern{255, 0, 255, 0, 255, 0, 255, 0};
        QTest::newRow("checkered") << "checkeredfill" << patterns::checkered;
        QTest::newRow("low solid") << "LowSolidFill" << patterns::solid_low;
        // If several names occur in the text, the order in which they are written does not decide:
        // the solid fill is taken although the checkered one is named as well. Case does not
        // matter either.
        QTest::newRow("high solid wins") << "highsolidfill checkeredfill" << patterns::solid_high;
        // The text splits into 255, 001 and a rest of two digits. The rest and the groups that are
        // absent count as 0.
        QTest::newRow("incomplete groups are 0") << "25500112" << PenPattern{255, 1, 0, 0, 0, 0, 0, 0};
        // The first group "1x3" is no number and becomes 0, but it still takes up its three
        // characters, so the 255 after it lands in the second row.
        QTest::newRow("no digits") << "1x3255" << PenPattern{0, 255, 0, 0, 0, 0, 0, 0};
        // A group larger than a byte is held at 255 and does not wrap around.
        QTest::newRow("beyond a byte") << "999" << PenPattern{255, 0, 0, 0, 0, 0, 0, 0};
    }
    // High colour where a bit is set, the low colour elsewhere, the leftmost pixel the highest bit.
    void patterns() {
        QFETCH(QString, pattern);
        QFETCH(PenPattern, bytes);
        QCOMPARE(parse_pattern(pattern.toStdString()), bytes);
        // White is set as the low colour so that a pixel painted low can be told from one that was
        // not painted at all, which would be grey.
        WindowSet(*app, "LowColor", 255, 255, 255, "Main");
        DrawSet2(*app, 0, pattern.toStdString());
        DrawRect(*app, {8, 8, 23, 23}, "Main");
        QImage shown = view->grab().toImage();
        for (int y = 8; y < 24; ++y)
            for (int x = 8; x < 24; ++x) {
                // Row and column within the tile are the remainders by 8. For the byte 1 in the
                // second row, only x % 8 = 7 gives a set bit, so on row 9 just the pixels 15 and
                // 23 are high. The rectangle starts at 8,8 and is 16 by 16, so it shows two whole
                // tiles each way.
                bool high = bytes[static_cast<size_t>(y % 8)] & (0x80 >> (x % 8));
                QCOMPARE(rgb(shown.pixelColor(x, y)), rgb(high ? black : Qt::white));
            }
    }

    void alpha_blends_below_255() {
        DrawSet3(*app, "alpha", 300);
        QCOMPARE(app->drawing().alpha, 255);
        DrawSet3(*app, "Alpha", -5);
        QCOMPARE(app->drawing().alpha, 0);
        // An unknown option changes nothing: alpha keeps the 0 from the step before.
        DrawSet3(*app, "opacity", 7);
        QCOMPARE(app->drawing().alpha, 0);
        DrawSet3(*app, "alpha", 128);
        WindowSet(*app, "BGColor", 255, 255, 255, "Main");
        WindowSet(*app, "HighColor", 0, 0, 0, "Main");
        DrawRect(*app, {0, 0, 9, 9}, "Main");
        QColor half = pixel(view, 5, 5);
        // Black at 128 of 255 over white leaves 255 - 128 = 127. Two steps either way allow for
        // rounding in the blending, while the three components have to agree exactly.
        QVERIFY2(qAbs(half.red() - 127) <= 2 && half.red() == half.green() && half.green() == half.blue(),
                 qPrintable(rgb(half)));
        // Opaque again: the copy mode paints the colour as it is.
        DrawSet3(*app, "alpha", 255);
        WindowSet(*app, "HighColor", 255, 0, 0, "Main");
        DrawRect(*app, {20, 0, 29, 9}, "Main");
        QCOMPARE(rgb(pixel(view, 25, 5)), rgb(red));
    }

    void colour_components_are_held_within_a_byte() {
        // Held at the limits, 300 and 1000 become 255 and -20 becomes 0. Wrapping around a byte
        // would give 44, 236 and 232 instead.
        WindowSet(*app, "HighColor", 300, -20, 1000, "Main");
        DrawRect(*app, {0, 0, 9, 9}, "Main");
        QCOMPARE(rgb(pixel(view, 5, 5)), rgb(QColor(255, 0, 255)));
        QCOMPARE(failure_of([&] { WindowSet(*app, "PenColor", 1, 2, 3, "Main"); }), QString("Unknown option"));
    }

    // The 4 by 2 picture: red on its left half, blue on its right; each row is a rectangle as
    // written, and where the red and blue corners of the picture landed.
    void images_data() {
        QTest::addColumn<Rect>("written");
        QTest::addColumn<QRect>("covered");
        // With -1 for both the right and the bottom edge, the written left and top are ignored as
        // well: the picture lands at 0,0 and not at 30,30.
        QTest::newRow("at its own size at the origin") << Rect{30, 30, -1, -1} << QRect(0, 0, 4, 2);
        QTest::newRow("scaled into the rectangle") << Rect{20, 20, 27, 23} << QRect(20, 20, 8, 4);
        // From 20 to 26 is 7 pixels wide. The picture is half as high as wide, which gives 3.5,
        // and the fraction is dropped: 3 rows, from 20 to 22.
        QTest::newRow("height by proportion") << Rect{20, 20, 26, -1} << QRect(20, 20, 7, 3);
        QTest::newRow("width by proportion") << Rect{30, 30, -1, 33} << QRect(30, 30, 10, 4);
    }
    void images() {
        QFETCH(Rect, written);
        QFETCH(QRect, covered);
        QCOMPARE(CreateImage(*app, written, files.filePath("picture.png").toStdString(), "Main"), 0);
        QImage shown = view->grab().toImage();
        QCOMPARE(rgb(shown.pixelColor(covered.topLeft())), rgb(red));
        QCOMPARE(rgb(shown.pixelColor(covered.bottomRight())), rgb(blue));
        QCOMPARE(rgb(shown.pixelColor(covered.bottomRight() + QPoint(1, 1))), rgb(view_grey));
        // A picture at the origin has no pixel above and to the left of it, so this side is
        // checked only for the others.
        if (covered.left() > 0) QCOMPARE(rgb(shown.pixelColor(covered.topLeft() - QPoint(1, 1))), rgb(view_grey));
    }

    void image_at_a_point() {
        // A point instead of a rectangle places the picture there at its own size: columns 10 to
        // 13 and rows 10 to 11.
        QCOMPARE(CreateImage(*app, Point{10, 10}, files.filePath("picture.png").toStdString(), "Main"), 0);
        QImage shown = view->grab().toImage();
        QCOMPARE(rgb(shown.pixelColor(10, 10)), rgb(red));
        QCOMPARE(rgb(shown.pixelColor(13, 11)), rgb(blue));
        QCOMPARE(rgb(shown.pixelColor(14, 10)), rgb(view_grey));
    }

    void image_failures_draw_nothing() {
        // The name promises a PNG but the content is plain text, which separates "can not be read"
        // from "is not a picture" in the results below.
        QFile text(files.filePath("words.png"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture at all");
        text.close();
        size_t records = view->drawing().records().size();
        // The result is 1 for a file that is missing or is a folder, and 3 for a file that can be
        // read but holds no picture. These are return values, not GUI errors, so nothing is
        // thrown.
        QCOMPARE(CreateImage(*app, Point{0, 0}, files.filePath("missing.png").toStdString(), "Main"), 1);
        QCOMPARE(CreateImage(*app, Rect{0, 0, -1, -1}, files.filePath("words.png").toStdString(), "Main"), 3);
        QCOMPARE(CreateImage(*app, Point{0, 0}, files.path().toStdString(), "Main"), 1);
        // A failed picture must not leave a record either; one without an image would stay in the
        // list and be replayed with every later picture.
        QCOMPARE(view->drawing().records().size(), records);
        // A file that can not be read is reported before the view is looked for.
        QCOMPARE(CreateImage(*app, Point{0, 0}, "missing.png", "no such view"), 1);
        QVERIFY(load_image(files.filePath("missing.png").toStdString()).isNull());
        QCOMPARE(load_image(files.filePath("picture.png").toStdString()).size(), QSize(4, 2));
    }

    void relative_image_names_fall_back_to_the_current_directory() {
        QString before = QDir::currentPath();
        // The current directory belongs to the whole process, so the former one is remembered and
        // put back for the tests that follow.
        QDir::setCurrent(files.path());
        QCOMPARE(load_image("picture.png").size(), QSize(4, 2));
        QCOMPARE(image_path("picture.png"), files.filePath("picture.png"));
        QDir::setCurrent(before);
    }

    void svg_pictures() {
        QFile svg(files.filePath("square.svg"));
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20'>"
                  "<rect width='10' height='10' fill='#ff0000'/><rect y='10' width='10' height='10' fill='#0000ff'/></svg>");
        svg.close();
        std::string path = files.filePath("square.svg").toStdString();
        // The drawing is 10 by 20, red above and blue below. In 20 by 40 pixels it is doubled
        // exactly, so 119,49 is its last blue pixel.
        QCOMPARE(CreateSVG(*app, {100, 10, 119, 49}, path, "Main"), 0);
        // The -1 asks for the height by proportion: 10 pixels wide gives 20 high, rows 10 to 29,
        // which is why row 30 is expected to be grey.
        QCOMPARE(CreateSVG(*app, {150, 10, 159, -1}, path, "Main"), 0);
        QImage shown = view->grab().toImage();
        QCOMPARE(rgb(shown.pixelColor(100, 10)), rgb(red));
        QCOMPARE(rgb(shown.pixelColor(119, 49)), rgb(blue));
        QCOMPARE(rgb(shown.pixelColor(120, 50)), rgb(view_grey));
        QCOMPARE(rgb(shown.pixelColor(159, 29)), rgb(blue));
        QCOMPARE(rgb(shown.pixelColor(159, 30)), rgb(view_grey));
        QCOMPARE(CreateSVG(*app, {0, 0, 9, 9}, files.filePath("missing.svg").toStdString(), "Main"), 1);
        // The file exists and is a valid picture, but it is not SVG, so the result is 3 as for any
        // readable file of the wrong kind.
        QCOMPARE(CreateSVG(*app, {0, 0, 9, 9}, files.filePath("picture.png").toStdString(), "Main"), 3);
    }

    void fonts_and_text_measures() {
        QCOMPARE(DrawGet(*app, "Text-Width", "", "Main"), 0.0);
        double plain = DrawGet(*app, "text-width", "Hello", "Main");
        QVERIFY(plain > 0);
        QVERIFY(DrawGet(*app, "Max-Text-Height", "", "Main") > 0);
        // The empty text has width 0, so naming both measures yields the height alone. The other
        // side measures "x", which shows that this height does not follow the text.
        QCOMPARE(DrawGet(*app, "Text-Width Max-Text-Height", "", "Main"), DrawGet(*app, "Max-Text-Height", "x", "Main"));
        // A word that names no measure gives 0 and no error.
        QCOMPARE(DrawGet(*app, "size", "Hello", "Main"), 0.0);
        DrawSet1(*app, "DejaVu Sans, Bold, 40", "Main");
        double large = DrawGet(*app, "Text-Width", "Hello", "Main");
        // The bold face at size 40 has to be clearly wider than the default font; the factor 2
        // leaves room for whatever default the machine has.
        QVERIFY(large > 2 * plain);
        // What the machine has not, and a text without commas, leave the font as it was.
        DrawSet1(*app, "No Such Family, Bold, 10", "Main");
        DrawSet1(*app, "DejaVu Sans", "Main");
        QCOMPARE(DrawGet(*app, "Text-Width", "Hello", "Main"), large);
        // An unknown style stops after the family: its regular face at the size in force.
        DrawSet1(*app, " DejaVu Sans , Shiny, 8", "Main");
        double regular = DrawGet(*app, "Text-Width", "Hello", "Main");
        // Wider than the default font means that the 8 was not used, and narrower than before
        // means that the bold style is gone: the regular face at size 40. The spaces around the
        // family name do no harm.
        QVERIFY(regular < large && regular > plain);
        // Invalid UTF-8 is measured as the replacement characters shown for it.
        QCOMPARE(DrawGet(*app, "Text-Width", "\xff\xfe", "Main"), DrawGet(*app, "Text-Width", "\uFFFD\uFFFD", "Main"));
    }

    void font_names() {
        // Without a text and a view, DrawGet returns names, each followed by "|". "FontFamily"
        // lists the families, and the name of a family lists its styles. The test needs DejaVu
        // Sans to be installed.
        std::string families = DrawGet(*app, "FontFamily");
        QVERIFY(families.find("DejaVu Sans|") != std::string::npos);
        QVERIFY(families.back() == '|');
        std::string styles = DrawGet(*app, "DejaVu Sans");
        QVERIFY(styles.find("Bold|") != std::string::npos);
        QCOMPARE(DrawGet(*app, "No Such Family"), std::string());
    }

    void flush_keeps_colours_and_font() {
        WindowSet(*app, "HighColor", 255, 0, 0, "Main");
        DrawSet1(*app, "DejaVu Sans, Bold, 30", "Main");
        double width = DrawGet(*app, "Text-Width", "Hello", "Main");
        DrawRect(*app, {0, 0, 9, 9}, "Main");
        DrawClear(*app, "Main", false);
        // The list does not become empty: three records remain and carry the colours and the font
        // into later replays. The rectangle itself is gone, as the next comparison shows.
        QCOMPARE(view->drawing().records().size(), size_t(3));
        QCOMPARE(rgb(pixel(view, 5, 5)), rgb(view_grey));
        DrawRect(*app, {20, 0, 29, 9}, "Main");
        QCOMPARE(rgb(pixel(view, 25, 5)), rgb(red));
        QCOMPARE(DrawGet(*app, "Text-Width", "Hello", "Main"), width);
        // With true an unknown view passes silently, while with false the same name is an error.
        DrawClear(*app, "nothing", true);
        QCOMPARE(failure_of([&] { DrawClear(*app, "nothing", false); }), QString("\"nothing\" is not of type VIEW"));
    }

    void text_is_drawn_in_the_high_colour() {
        WindowSet(*app, "HighColor", 0, 0, 255, "Main");
        DrawSet1(*app, "DejaVu Sans, Bold, 30", "Main");
        // The text begins with a byte that is not valid UTF-8. It must not keep the letters after
        // it from being drawn.
        DrawText(*app, {10, 50}, "\xff" "MM", "Main");
        QImage shown = view->grab().toImage();
        // Only pixels of exactly the high colour are counted, since smoothed edges are mixtures
        // with the background. The area spans the line of text around its baseline at 50, and a
        // threshold is used because glyph shapes vary a little between font versions.
        int blue_pixels = 0;
        for (int y = 20; y < 55; ++y)
            for (int x = 10; x < 100; ++x) blue_pixels += shown.pixelColor(x, y) == blue;
        QVERIFY(blue_pixels > 100);
    }

    void drawings_survive_hiding_and_resizing() {
        DrawRect(*app, {10, 10, 19, 19}, "Main");
        WindowHide(*app, "Main");
        // Drawn while the window is hidden: the record must be kept and appear once the window is
        // shown again.
        DrawRect(*app, {30, 10, 39, 19}, "Main");
        WindowShow(*app, "Main");
        // ResizeTo takes the last column and row like a rectangle does, so 299 and 149 make a
        // window of 300 by 150.
        WindowSet(*app, "ResizeTo", 299, 149, "Main");
        QImage shown = view->grab().toImage();
        QCOMPARE(shown.size(), QSize(300, 150));
        QCOMPARE(rgb(shown.pixelColor(15, 15)), rgb(black));
        QCOMPARE(rgb(shown.pixelColor(35, 15)), rgb(black));
        QCOMPARE(rgb(shown.pixelColor(250, 120)), rgb(view_grey));
    }

    // The kept picture, brought up to date a few records at a time, shows what one replay of the
    // whole list shows.
    void kept_picture_agrees_with_a_full_replay() {
        View(*app, {0, 0, 99, 99}, "stepwise", "Main");
        View(*app, {100, 0, 199, 99}, "whole", "Main");
        auto* stepwise = app->find_view("stepwise");
        auto* whole = app->find_view("whole");
        std::vector<QImage> pictures;
        auto draw_both = [&](const std::function<void(const std::string&)>& draw) {
            draw("stepwise");
            draw("whole");
            // Only "stepwise" is rendered after every step and so has to continue from its kept
            // picture. "whole" gets the same records but is not grabbed until the final
            // comparison, where it replays them together.
            stepwise->grab();
        };
        draw_both([&](const std::string& v) { WindowSet(*app, "LowColor", 255, 255, 0, v); });
        draw_both([&](const std::string& v) { DrawSet2(*app, 0, "checkeredfill"); DrawCircle(*app, 40, 40, 30, v); });
        // Alpha and the pen pattern are held by the interface and apply to all views, whereas the
        // colours are set for a view by name. Each step therefore sets everything it needs for
        // both views, in the same order.
        draw_both([&](const std::string& v) { DrawSet3(*app, "alpha", 100); WindowSet(*app, "HighColor", 0, 0, 255, v); });
        draw_both([&](const std::string& v) { DrawSet2(*app, 1, "HighSolidFill"); DrawCurve(*app, 0, 0, 90, 10, 10, 90, 99, 99, v); });
        draw_both([&](const std::string& v) { DrawSet1(*app, "DejaVu Sans, Bold, 20", v); DrawText(*app, {5, 60}, "Vek", v); });
        draw_both([&](const std::string& v) { CreateImage(*app, Rect{50, 50, 89, -1}, files.filePath("picture.png").toStdString(), v); });
        // Both views are 100 by 100 pixels and the images are compared whole, so a single pixel
        // that differs is enough to fail.
        QCOMPARE(stepwise->grab().toImage(), whole->grab().toImage());
    }

    void text_labels() {
        CreateText(*app, 10, 20, "label", "Label \xff", "Main");
        auto* label = app->find_control<QLabel>("label", "TEXT");
        QCOMPARE(label->text(), QString("Label \uFFFD"));
        QCOMPARE(label->geometry().topLeft(), QPoint(10, 20));
        // The label is larger than its text in both directions; one cut to the exact text width
        // could lose the edge of the last letter.
        QVERIFY(label->width() > label->fontMetrics().horizontalAdvance(label->text()));
        QVERIFY(label->height() > label->fontMetrics().height());
        QCOMPARE(label->parentWidget(), view);
        // A text that looks like markup must appear as written. Qt labels guess the format by
        // default and would show this one in bold, so plain text has to be set explicitly.
        CreateText(*app, 0, 0, "<b>", "<b>bold</b>", "Main");
        QCOMPARE(app->find_control<QLabel>("<b>", "TEXT")->textFormat(), Qt::PlainText);
    }

    // A label is no control, but "label" gives it a new text, and it grows to the text's width.
    void text_labels_take_a_new_text() {
        CreateText(*app, 10, 20, "label", "Short", "Main");
        auto* label = app->find_control<QLabel>("label", "TEXT");
        int short_width = label->width();
        // The same label widget is changed, not replaced by a new one: the pointer fetched before
        // the call is still used to check the result.
        SetOption(*app, "label", "label", "A much longer text");
        QCOMPARE(label->text(), QString("A much longer text"));
        QCOMPARE(label->geometry().topLeft(), QPoint(10, 20));
        QVERIFY(label->width() > label->fontMetrics().horizontalAdvance(label->text()));
        QVERIFY(label->width() > short_width);
        // It keeps its new size when the window grows.
        int long_width = label->width();
        WindowSet(*app, "ResizeTo", 399, 299, "Main");
        QCOMPARE(label->width(), long_width);
        QCOMPARE(failure_of([&] { SetOption(*app, "label", "enabled", 0); }), QString("\"label\" is not of type CONTROL"));
    }

    // A drawing statement goes without waiting once an operation found its view, until views
    // change; what it draws and when is as if the interpreter had waited.
    void posted_drawing_waits_for_a_known_view() {
        const GuiHandler& draw_rect = *find_gui_handler(VEKGUI_STATEMENT, cDRAWRECT);
        // Builds the two arguments as the interpreter would hand them over: the corners of the
        // rectangle, then the name of the view. The array is returned by value, so it owns the
        // tags and corners it holds.
        auto rect_on = [](const char* id) {
            std::array<VekGuiValue, 2> arguments{};
            arguments[0].tag = VEKGUI_RECT;
            float corners[4] = {10, 10, 19, 19};
            std::copy(corners, corners + 4, arguments[0].as.box);
            arguments[1] = text_value(id);
            return arguments;
        };
        auto on_main = rect_on("Main");
        PostedCalls& posted = app->posted();
        // Nothing is known about the view yet, so the call would have to wait for its result.
        // remember() then ties the handler, the view name and the current generation of views
        // together.
        QVERIFY(!posted.may_post(draw_rect, on_main.data(), app->view_generation()));
        posted.remember(draw_rect, on_main.data(), app->view_generation());
        QVERIFY(posted.may_post(draw_rect, on_main.data(), app->view_generation()));
        // Names are compared exactly: "main" is another view than "Main" and has not been found so
        // far.
        QVERIFY(!posted.may_post(draw_rect, rect_on("main").data(), app->view_generation()));

        size_t records = view->drawing().records().size();
        posted.post(*app, draw_rect, on_main.data(), 2);
        // Posting only queues the call. The record appears once the events posted to the interface
        // object are delivered, which the next line does by hand.
        QCOMPARE(view->drawing().records().size(), records);
        QCoreApplication::sendPostedEvents(app.get());
        QCOMPARE(view->drawing().records().size(), records + 1);
        QCOMPARE(rgb(pixel(view, 15, 15)), rgb(black));

        View(*app, {0, 0, 9, 9}, "later", "Main");
        // Making any view moves the generation on, which voids what was remembered before, even
        // though "Main" itself is still there.
        QVERIFY(!posted.may_post(draw_rect, on_main.data(), app->view_generation()));

        // Nothing foresaw this failure: the next call reports it, once.
        posted.post(*app, draw_rect, rect_on("nothing").data(), 2);
        // The arguments of this call were a temporary that is gone by now, so post() has to keep
        // what it needs until delivery. The error does not come out of this line; it is stored for
        // take_failure().
        QCoreApplication::sendPostedEvents(app.get());
        QCOMPARE(QString::fromStdString(posted.take_failure().value_or("")), QString("\"nothing\" is not of type VIEW"));
        // Taking the failure also removes it, so one mistake is not reported by every call that
        // follows.
        QVERIFY(!posted.take_failure());
    }

    void drawing_on_an_unknown_view_stops() {
        // Called directly, the operation stops at once with the same text that a posted call hands
        // over later.
        QCOMPARE(failure_of([&] { DrawRect(*app, {0, 0, 9, 9}, "nothing"); }), QString("\"nothing\" is not of type VIEW"));
    }

private:
    std::unique_ptr<VekInterface> app;
    // Not owned here: the view belongs to the interface above, and the pointer is good only
    // between init() and cleanup().
    VekView* view = nullptr;
    // One folder serves the whole run and is deleted together with the test object. init() writes
    // picture.png into it again before each test.
    QTemporaryDir files;
};

QTEST_MAIN(DrawingTest)
#include "drawing_test.moc"
