/*
 * Stacks a title, a bar and two limit labels in one widget. The constructor builds the parts and
 * fixes their arrangement for good; later calls change only texts, while the range and value live
 * in the bar, which callers reach directly.
 */
#include "gui/values/vek_slider.h"

#include <QBoxLayout>
#include <QLabel>

#include "gui/app/texts.h"

VekSlider::VekSlider(const std::string& label, int minimum, int maximum, bool vertical, bool triangle_thumb)
    : title_(new QLabel),
      bar_(new SliderBar(vertical ? Qt::Vertical : Qt::Horizontal, triangle_thumb)),
      minimum_label_(new QLabel),
      maximum_label_(new QLabel) {
    bar_->setRange(minimum, maximum);
    bar_->set_value(minimum);
    set_label(shown_text(label));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(title_);
    if (vertical) {
        column->addWidget(maximum_label_, 0, Qt::AlignHCenter);
        column->addWidget(bar_, 1, Qt::AlignHCenter);
        column->addWidget(minimum_label_, 0, Qt::AlignHCenter);
    } else {
        column->addWidget(bar_, 1);
        auto* limits = new QHBoxLayout;
        limits->addWidget(minimum_label_);
        limits->addStretch();
        limits->addWidget(maximum_label_);
        column->addLayout(limits);
    }
    // Focus given to the slider as a whole goes to the bar, the part that has a value to change.
    setFocusProxy(bar_);
}

void VekSlider::set_limit_labels(const std::string& minimum, const std::string& maximum) {
    minimum_label_->setText(shown_text(minimum));
    maximum_label_->setText(shown_text(maximum));
}

QString VekSlider::label() const { return title_->text(); }

void VekSlider::set_label(const QString& label) {
    title_->setText(label);
    // A hidden widget gets no space in the layout, so without a title the bar's column starts at
    // the top.
    title_->setVisible(!label.isEmpty());
}
