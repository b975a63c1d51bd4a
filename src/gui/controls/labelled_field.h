// A field with its label on the left, as the original platform's text controls and menu fields
// are drawn: the label takes its own width in the control's font plus a small gap (the divider),
// and the field takes the rest of the frame. The field takes the focus given to the whole.
#pragma once
#include <QWidget>

class QLabel;

class LabelledField : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE set_label)
public:
    LabelledField(const QString& label, QWidget* field);

    QWidget* field() const { return field_; }
    QString label() const;
    // The divider stays where the first label put it.
    void set_label(const QString& label);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* label_;
    QWidget* field_;
    int divider_;
};
