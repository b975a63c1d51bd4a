// A colour control: a swatch of the chosen colour beside three ramps, one per channel, from 0 to
// 255. The user picks a channel's value by clicking or dragging on its ramp; letting go reports
// the colour. Its label is not drawn, as on the original platform: it names the control for
// accessibility tools.
#pragma once
#include <QColor>
#include <QWidget>

class VekColorControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString label READ accessibleName WRITE setAccessibleName)
public:
    VekColorControl();

    QColor colour() const { return colour_; }
    // Sets the colour without reporting it; channels are kept within 0 to 255.
    void set_colour(int red, int green, int blue);

    // Where the ramp of a channel (0 red, 1 green, 2 blue) shows that value, for the tests that
    // click it as a user would.
    QPoint point_of(int channel, int value) const;

    QSize sizeHint() const override;

signals:
    void colour_chosen(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect ramp(int channel) const;
    // Sets the dragged channel from the pointer's place along its ramp.
    void pick(const QPoint& at);

    QColor colour_;
    int dragged_ = -1;  // the channel being picked, -1 while none is
};
