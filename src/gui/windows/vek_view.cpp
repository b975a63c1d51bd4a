#include "gui/windows/vek_view.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QUrl>

#include "gui/app/identifiers.h"
#include "gui/app/window_texts.h"
#include "gui/input/key_names.h"
#include "gui/windows/vek_window.h"

namespace {

// The original platform's view colour, which programs lay out their drawings against.
const QColor first_view_colour(216, 216, 216);

// Tab and Shift+Tab, which move the focus from a control to the next; with Ctrl, Tab is a key
// that goes on, to a tab view around that shows its next page.
bool moves_focus(const QKeyEvent* event) {
    bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    return tab && !(event->modifiers() & Qt::ControlModifier);
}

bool has_local_files(const QMimeData* data) {
    if (!data->hasUrls()) return false;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return true;
    return false;
}

}  // namespace

VekView::VekView(const std::string& id, QWidget* parent) : QWidget(parent), id_(id) {
    set_identifier(this, id);
    set_view_colour(first_view_colour);
    // The picture of the drawing covers every pixel, the view's colour included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Tab passes over drawing views, and a click on what lies in the view is no click on the view:
    // the view takes the focus itself, for a press on its own area.
    setFocusPolicy(Qt::NoFocus);
}

std::atomic<std::uint64_t> VekView::destroyed_{0};

VekView::~VekView() { ++destroyed_; }

void VekView::draw(DrawingRecord record, const QRectF& area) {
    drawing_.append(std::move(record));
    // One pixel more on every side: a rectangle's right and bottom edges are pixels of their own,
    // and a dot's area has no extent. Only what lies on the view is painted again; cut to it
    // first, an area far beyond any pixel stays within an int.
    QRectF on_view = area.normalized().adjusted(-1, -1, 1, 1).intersected(QRectF(rect()));
    if (on_view.width() > 0 && on_view.height() > 0) update(on_view.toAlignedRect());
}

void VekView::draw(DrawingRecord record) {
    drawing_.append(std::move(record));
    update();
}

void VekView::flush_drawing(int alpha) {
    drawing_.flush(alpha);
    update();
}

// The view's colour is its palette's, which other settings of the view's colour change as well.
void VekView::set_view_colour(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(colour.red(), colour.green(), colour.blue()));
    setPalette(colours);
}

void VekView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QColor view_colour = palette().color(QPalette::Window);
    view_colour.setAlpha(255);
    canvas_.paint(painter, event->rect(), drawing_, size(), devicePixelRatioF(), view_colour);
}

// Each view keeps its own mouse: what happens over a view inside it is not passed on to it.
void VekView::see_mouse(const QPointF& at, Qt::MouseButtons buttons) {
    mouse_.x = static_cast<int>(at.x());
    mouse_.y = static_cast<int>(at.y());
    mouse_.primary = buttons & Qt::LeftButton;
    mouse_.secondary = buttons & Qt::RightButton;
    mouse_.tertiary = buttons & Qt::MiddleButton;
}

void VekView::mousePressEvent(QMouseEvent* event) {
    see_mouse(event->position(), event->buttons());
    // A press that a label or a menu bar in the view passed on leaves the focus where it is.
    if (!childAt(event->position().toPoint())) setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
    event->accept();
}

void VekView::mouseReleaseEvent(QMouseEvent* event) {
    see_mouse(event->position(), event->buttons());
    QWidget::mouseReleaseEvent(event);
    event->accept();
}

void VekView::mouseMoveEvent(QMouseEvent* event) {
    see_mouse(event->position(), event->buttons());
    // While a button is held the view follows the mouse beyond its edges too.
    mouse_.outside = !rect().contains(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
    event->accept();
}

void VekView::enterEvent(QEnterEvent* event) {
    mouse_.outside = false;
    QWidget::enterEvent(event);
}

void VekView::leaveEvent(QEvent* event) {
    mouse_.outside = true;
    QWidget::leaveEvent(event);
}

bool VekView::has_keyboard_focus() const { return window()->focusWidget() == this; }

void VekView::keyPressEvent(QKeyEvent* event) {
    // A key that a control in the view passed on goes on to the views around it.
    if (!has_keyboard_focus() || is_modifier_key(event->key())) return QWidget::keyPressEvent(event);
    key_ = key_text(event->key(), event->modifiers(), event->text());
    if (moves_focus(event)) return;
    QWidget::keyPressEvent(event);
}

void VekView::keyReleaseEvent(QKeyEvent* event) {
    // A held key repeats as releases and presses; it is still held.
    if (!event->isAutoRepeat() && !is_modifier_key(event->key())) key_.clear();
    QWidget::keyReleaseEvent(event);
}

void VekView::focusOutEvent(QFocusEvent* event) {
    // The key's release goes elsewhere now.
    key_.clear();
    QWidget::focusOutEvent(event);
}

// Asked by a control inside on its Tab, the view lets the window move the focus to the next one.
bool VekView::focusNextPrevChild(bool next) { return !has_keyboard_focus() && QWidget::focusNextPrevChild(next); }

void VekView::dragEnterEvent(QDragEnterEvent* event) {
    if (has_local_files(event->mimeData())) event->acceptProposedAction();
}

void VekView::dropEvent(QDropEvent* event) {
    auto* owner = qobject_cast<VekWindow*>(window());
    if (!owner || !has_local_files(event->mimeData())) return;
    std::string drop;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) drop += id_ + ":_Dropped:" + QFile::encodeName(url.toLocalFile()).toStdString() + "|";
    owner->texts().add_drop(drop);
    event->acceptProposedAction();
}
