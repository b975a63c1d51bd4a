// A button drawn from pictures instead of a label. A one-state button shows its pressed picture
// while it is held down; a two-state button is checkable and shows its on or off picture, so it
// acts as a check box. Disabled, each shows its disabled picture.
#pragma once
#include <QAbstractButton>
#include <QImage>

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    struct Pictures {
        QImage on;            // pressed, or checked
        QImage off;           // released, or not checked
        QImage disabled_on;   // two states only: checked while disabled
        QImage disabled_off;  // disabled (and not checked)
    };
    enum class States { one, two };

    PictureButton(States states, const Pictures& pictures);

    // The size of the first picture, which the button is made with.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& shown_picture() const;

    Pictures pictures_;
};
