// Answers a modal dialog from a test as a user would, while the operation that shows it waits in
// the dialog's own loop: once a modal dialog of the kind is shown, `answer` gets it. A dialog
// still open a few seconds later is closed, so that a failing test fails instead of hanging.
// Declare the answer before the call that shows the dialog; it stops watching when it goes out of
// scope, and `answered()` tells whether it ran.
#pragma once
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

template <typename Dialog>
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(Dialog*)> answer) : state_(std::make_shared<State>()) {
        state_->answer = std::move(answer);
        watch(state_);
    }
    ~ModalAnswer() { state_->watching = false; }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    bool answered() const { return state_->answered; }

private:
    static constexpr int poll_ms = 10;
    static constexpr int patience_ms = 5000;

    struct State {
        std::function<void(Dialog*)> answer;
        bool watching = true;
        bool answered = false;
        QDeadlineTimer deadline{patience_ms};
    };

    static void watch(std::shared_ptr<State> state) {
        QTimer::singleShot(poll_ms, [state] {
            if (!state->watching) return;
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<Dialog*>(modal);
            if (!state->answered && dialog && dialog->isVisible()) {
                state->answered = true;
                state->answer(dialog);
            } else if (state->deadline.hasExpired()) {
                if (auto* left_open = qobject_cast<QDialog*>(modal)) left_open->done(QDialog::Rejected);
                return;
            }
            watch(state);
        });
    }

    std::shared_ptr<State> state_;
};
