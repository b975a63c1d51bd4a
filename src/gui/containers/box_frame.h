// The frame of a box view: a border around the box's one inner view, with the box's label set
// into the border's top line, as the original platform showed it. The border is none, a plain
// line or an etched (fancy) one, drawn the same in every style. The inner view lies inside the
// border, below the label, so that neither hides the other.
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
    // Where the inner view goes, in the box's coordinates: 5 pixels inside the border on the
    // left, right and bottom; 10 below the top line without a label, 5 below the label with one.
    QRect inner_place() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The border's top line: through the middle of the label, or the box's top without one.
    int top_line() const;

    Border border_;
    QLabel* label_;
};
