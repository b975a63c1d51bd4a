#include "gui/controls/picture_button.h"

#include <QPainter>

PictureButton::PictureButton(States states, const Pictures& pictures) : pictures_(pictures) {
    setCheckable(states == States::two);
}

QSize PictureButton::sizeHint() const { return pictures_.on.size(); }

const QImage& PictureButton::shown_picture() const {
    bool on = isCheckable() ? isChecked() : isDown();
    if (!isEnabled()) return on && isCheckable() ? pictures_.disabled_on : pictures_.disabled_off;
    return on ? pictures_.on : pictures_.off;
}

void PictureButton::paintEvent(QPaintEvent*) {
    // Each picture shows its image at the origin, composed over what lies below.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), shown_picture());
}
