/*
 * Draws a clickable label whose look depends on two flags, hovered_ and pressed_. The mouse
 * handlers change a flag and then call show_state(), which works out colour and underline afresh,
 * as the colour setters do too. A left press followed by a release inside the label opens the URL
 * and emits link_opened.
 */
#include "gui/values/vek_url_text.h"

#include <QDesktopServices>
#include <QMouseEvent>

#include "gui/app/texts.h"

VekUrlText::VekUrlText(const std::string& label, const std::string& url)
    : QLabel(shown_text(label)),
      url_(QUrl::fromUserInput(shown_text(url))),
      normal_(0, 0, 255),
      hover_(80, 80, 255),
      click_(255, 0, 0) {
    setCursor(Qt::PointingHandCursor);
    show_state();
    resize(sizeHint());
}

void VekUrlText::set_normal_colour(const QColor& colour) {
    normal_ = colour;
    show_state();
}

void VekUrlText::set_hover_colour(const QColor& colour) {
    hover_ = colour;
    show_state();
}

void VekUrlText::set_click_colour(const QColor& colour) {
    click_ = colour;
    show_state();
}

void VekUrlText::enterEvent(QEnterEvent*) {
    hovered_ = true;
    show_state();
}

void VekUrlText::leaveEvent(QEvent*) {
    hovered_ = false;
    show_state();
}

void VekUrlText::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    show_state();
}

void VekUrlText::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    show_state();
    // Letting go outside the label cancels the click, once pressed_ has been cleared and the look
    // restored.
    if (!rect().contains(event->position().toPoint())) return;
    // Whether a handler took the URL is the desktop's affair: the program is told nothing either
    // way, and a desktop without one shows nothing.
    QDesktopServices::openUrl(url_);
    emit link_opened(url_);
}

void VekUrlText::show_state() {
    QPalette colours = palette();
    // A press wins over hovering, so the click colour shows while both flags are set.
    colours.setColor(QPalette::WindowText, pressed_ ? click_ : hovered_ ? hover_ : normal_);
    setPalette(colours);
    QFont shown = font();
    shown.setUnderline(hovered_);
    setFont(shown);
}
