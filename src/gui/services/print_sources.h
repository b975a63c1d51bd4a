// What a printed view shows, measured in the view's own pixels, which go onto paper as they go
// into a QPicture, 96 to the inch as on a common screen: its whole width and height, the height
// of which pages hold a whole number (a text line), and the painting of one band of its rows.
// Everything is painted as vectors and text: Qt would print a widget rendered straight onto a
// printer as a bitmap.
#pragma once
#include <QSize>
#include <memory>

class QPainter;
class QRect;
class QWidget;

class PrintSource {
public:
    virtual ~PrintSource() = default;
    virtual QSize size() const = 0;
    virtual int line_height() const { return 1; }
    // Paints the band's rows with its top at the painter's origin.
    virtual void paint(QPainter& painter, const QRect& band) const = 0;
};

// What prints for a target: the whole text of a text editor, laid out anew at the page width
// with its colours; the whole target of a scroll area; any other view or control with everything
// in it, as it is drawn on the screen without the view colours of drawing views.
std::unique_ptr<PrintSource> print_source_for(QWidget* target, int page_width);
