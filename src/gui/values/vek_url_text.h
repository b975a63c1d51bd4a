// A URL text: a label that opens its URL with the desktop's handler when clicked. It shows its
// label in one colour, another while the pointer is over it (underlined) and a third while it is
// pressed. Where the desktop has no handler (headless, say), a click opens nothing.
#pragma once
#include <QColor>
#include <QLabel>
#include <QUrl>
#include <string>

class VekUrlText : public QLabel {
    Q_OBJECT
public:
    VekUrlText(const std::string& label, const std::string& url);

    QUrl url() const { return url_; }
    void set_normal_colour(const QColor& colour);
    void set_hover_colour(const QColor& colour);
    void set_click_colour(const QColor& colour);

signals:
    void link_opened(const QUrl& url);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void show_state();

    QUrl url_;
    QColor normal_, hover_, click_;
    bool hovered_ = false, pressed_ = false;
};
