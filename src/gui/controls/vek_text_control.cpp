#include "gui/controls/vek_text_control.h"

#include <QLineEdit>

#include "gui/app/texts.h"

VekTextControl::VekTextControl(const QString& label, const std::string& text)
    : LabelledField(label, new QLineEdit), edit_(static_cast<QLineEdit*>(field())) {
    set_text(text);
    connect(edit_, &QLineEdit::textEdited, this, [this] { edited_ = uncommitted_ = true; });
    // Enter commits whatever the text is; Qt finishes the editing after it too, and whenever the
    // field loses the focus, which commits only what the user changed and has not committed yet.
    connect(edit_, &QLineEdit::returnPressed, this, &VekTextControl::commit);
    connect(edit_, &QLineEdit::editingFinished, this, [this] {
        if (uncommitted_) commit();
    });
}

// The field loses the focus as the control goes, which is no commit.
VekTextControl::~VekTextControl() { disconnect(edit_, nullptr, this, nullptr); }

std::string VekTextControl::text() const { return edited_ ? program_text(edit_->text()) : program_bytes_; }

void VekTextControl::commit() {
    uncommitted_ = false;
    emit committed();
}

void VekTextControl::set_text(const std::string& text) {
    program_bytes_ = text;
    edited_ = uncommitted_ = false;
    edit_->setText(shown_text(text));
}

void VekTextControl::set_typing_hidden(bool hidden) {
    edit_->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
}

bool VekTextControl::typing_hidden() const { return edit_->echoMode() == QLineEdit::Password; }
