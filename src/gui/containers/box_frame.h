// The frame of a box view: a labelled border around the box's one inner view. The border is
// none, a plain line or the style's own group frame.
#pragma once
#include <QGroupBox>

class BoxFrame : public QGroupBox {
    Q_OBJECT
public:
    enum class Border { none, plain, fancy };
    // 0 gives no border, 1 a plain one, any other number the fancy one.
    static Border border_of(int number);

    explicit BoxFrame(Border border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Border border_;
};
