// A drawing view: the content of every window and of every `view`, named by the program's
// identifier. Drawing is retained: the view keeps its list of drawing records and replays it
// whenever it is drawn, so drawings survive hiding, covering and resizing. It keeps the latest
// state of the mouse over it and of the key held while it has the keyboard focus, which programs
// poll; a view with a drop zone turns files dropped on it into `message$` texts.
#pragma once
#include <QColor>
#include <QRectF>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <string>

#include "gui/drawing/canvas.h"
#include "gui/drawing/drawing_list.h"
#include "gui/input/mouse_state.h"

class VekView : public QWidget {
    Q_OBJECT
public:
    VekView(const std::string& id, QWidget* parent);
    ~VekView() override;

    // How many drawing views have been destroyed so far; readable from any thread.
    static std::uint64_t destroyed() { return destroyed_.load(); }

    const DrawingList& drawing() const { return drawing_; }
    // Appends a record and redraws the area it covers, or the whole view.
    void draw(DrawingRecord record, const QRectF& area);
    void draw(DrawingRecord record);
    // Appends a record that changes only what is drawn after it: a colour or a font.
    void keep(DrawingRecord record) { drawing_.append(std::move(record)); }
    // Empties the drawing list but for the colours and font in force, given again with that alpha.
    void flush_drawing(int alpha);
    // The colour the drawing lies on; it is always opaque.
    void set_view_colour(const QColor& colour);

    const MouseState& mouse() const { return mouse_; }
    // The mouse seen at that place of the view with those buttons down; also for the clicks on a
    // box inside the view, which the box takes for itself.
    void see_mouse(const QPointF& at, Qt::MouseButtons buttons);
    // The key held down, or empty; it is only kept while the view has its window's keyboard focus.
    const std::string& key() const { return key_; }
    bool has_keyboard_focus() const;

    // Files dropped on the view are reported from now on; there is no way back.
    void accept_file_drops() { setAcceptDrops(true); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab is a key like any other while the view has the focus: it never moves the focus away
    // from a drawing view. From a control in the view it moves the focus to the next control.
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::string id_;
    DrawingList drawing_;
    Canvas canvas_;
    MouseState mouse_;
    std::string key_;
    static std::atomic<std::uint64_t> destroyed_;
};
