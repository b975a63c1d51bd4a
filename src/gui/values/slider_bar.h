// The bar of a slider, drawn as the original platform drew it: a bar in the bar colour, filled up
// to the thumb in the fill colour when one is set, hash marks on one side, both or none, and a
// block or triangle thumb. Dragging, clicking and keys are Qt's own. The user's choices are
// reported once each: a drag when the thumb is let go, a click or a key at once.
#pragma once
#include <QColor>
#include <QSlider>
#include <optional>

class SliderBar : public QSlider {
    Q_OBJECT
public:
    enum class HashMarks { none, top_left, bottom_right, both };

    SliderBar(Qt::Orientation orientation, bool triangle_thumb);

    // Sets the value without reporting it.
    void set_value(int value);
    void set_hash_marks(HashMarks where, int count);
    void set_bar_colour(const QColor& colour);
    void set_fill_colour(const QColor& colour);

    // The centre of the thumb at that value, for the tests that drag it as a user would.
    QPoint thumb_centre(int value) const;

signals:
    void value_chosen(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void report(int value);
    // Where the thumb's centre is at that value, along the bar.
    int position_of(int value) const;

    bool triangle_thumb_;
    HashMarks hash_marks_ = HashMarks::none;
    int hash_mark_count_ = 0;
    QColor bar_colour_;
    std::optional<QColor> fill_colour_;
    int reported_;
};
