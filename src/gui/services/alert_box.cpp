#include "gui/services/alert_box.h"

#include <QPushButton>
#include <algorithm>

#include "gui/api/option_words.h"
#include "gui/app/texts.h"

namespace {

// A label is shown as it is written: an ampersand marks no shortcut.
QString button_text(const std::string& label) { return shown_text(label).replace('&', "&&"); }

}  // namespace

QMessageBox::Icon alert_icon(const std::string& type) {
    if (has_word(type, "info") || has_word(type, "idea")) return QMessageBox::Information;
    if (has_word(type, "warning")) return QMessageBox::Warning;
    if (has_word(type, "stop")) return QMessageBox::Critical;
    return QMessageBox::NoIcon;
}

int run_alert(const std::string& text, const std::vector<std::string>& labels, const std::string& type) {
    // A text that looks like markup is still shown as the program wrote it.
    QMessageBox box(alert_icon(type), QStringLiteral("Alert!"), shown_text(text));
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> buttons;
    // Buttons of one role keep the order they were added in, on every desktop's button layout.
    for (const std::string& label : labels)
        buttons.push_back(box.addButton(button_text(label), QMessageBox::ActionRole));
    box.setDefaultButton(buttons.back());
    box.exec();
    auto pressed = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    // Only a button ends the box; should Qt end it otherwise, it counts as the default button.
    if (pressed == buttons.end()) return static_cast<int>(buttons.size());
    return static_cast<int>(pressed - buttons.begin()) + 1;
}
