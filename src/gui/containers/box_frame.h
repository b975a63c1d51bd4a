// The frame of a box view: a border around the box's one inner view, with the box's label set
// into the border's top line, above the inner view, as the original platform showed it. The
// border is none, a plain line or the style's own group frame.
#pragma once
#include <QFrame>
#include <string>

class QLabel;

class BoxFrame : public QFrame {
    Q_OBJECT
public:
    enum class Border { none, plain, fancy };
    // 0 gives no border, 1 a plain one, any other number the fancy one.
    static Border border_of(int number);

    explicit BoxFrame(Border border);

    QString label() const;
    void set_label(const std::string& label);
    // Keeps the label in front of the inner view, which it overlaps.
    void keep_label_in_front();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Border border_;
    QLabel* label_;
};
