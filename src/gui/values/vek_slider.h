// A slider: a label above a bar from a minimum to a maximum, and the two limit labels under its
// ends (for a vertical slider, the maximum's above the bar and the minimum's below it).
#pragma once
#include <QWidget>
#include <string>

#include "gui/values/slider_bar.h"

class QLabel;

class VekSlider : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE set_label)
public:
    VekSlider(const std::string& label, int minimum, int maximum, bool vertical, bool triangle_thumb);

    SliderBar* bar() const { return bar_; }
    void set_limit_labels(const std::string& minimum, const std::string& maximum);
    QString label() const;
    // An empty label takes no room.
    void set_label(const QString& label);

private:
    QLabel* title_;
    SliderBar* bar_;
    QLabel* minimum_label_;
    QLabel* maximum_label_;
};
