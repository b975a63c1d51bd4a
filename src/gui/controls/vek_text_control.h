// A one-line text field with its label. It hands the program back the bytes the program put in
// until the user edits the text, and the user's text as UTF-8 after that.
#pragma once
#include <string>

#include "gui/controls/labelled_field.h"

class QLineEdit;

class VekTextControl : public LabelledField {
    Q_OBJECT
public:
    VekTextControl(const QString& label, const std::string& text);
    ~VekTextControl() override;

    std::string text() const;
    void set_text(const std::string& text);
    // Typed characters are shown as bullets while hidden; the text itself stays as it is.
    void set_typing_hidden(bool hidden);
    bool typing_hidden() const;

signals:
    // The user committed the text: pressed Enter, or left the field after changing it.
    void committed();

private:
    void commit();

    QLineEdit* edit_;
    std::string program_bytes_;
    // The user has edited the text since the program last set it.
    bool edited_ = false;
    // The user has edited the text since it was last committed or set by the program.
    bool uncommitted_ = false;
};
