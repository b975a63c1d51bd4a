/*
 * Makes push buttons, check boxes, radio buttons and picture buttons from a program's statements,
 * and switches existing check boxes and radio buttons. Each creating function looks up the parent,
 * builds the widget, has add_button place, mark and register it, and then connects the user's
 * clicks to the event queue. An event is text: the control's identifier, for a check box also its
 * new state, and a closing bar.
 */
#include "gui/controls/button_operations.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "gui/app/control_events.h"
#include "gui/app/gui_handlers.h"
#include "gui/app/identifiers.h"
#include "gui/app/texts.h"
#include "gui/app/vek_interface.h"
#include "gui/controls/control_family.h"
#include "gui/controls/picture_button.h"
#include "gui/drawing/image_loader.h"
#include "gui/windows/resizing_mode.h"

namespace {

// The parent is looked up before the control is made, so that a failed lookup leaves nothing.
void add_button(VekInterface& app, QAbstractButton* button, const QRect& frame, const std::string& id,
                const VekInterface::Parent& parent) {
    button->setGeometry(parent.fitted(frame));
    // The mark is what is_control looks for; without it SetOption would refuse to enable or
    // disable the button.
    mark_as_control(button);
    app.add_control(button, id, parent, resizing::control_default);
}

// Buttons report each press; check boxes each toggle, with the state the user left them in.
void report_presses(QAbstractButton* button) {
    // Qt emits clicked for a click but not for setChecked, so a state set by the program queues no
    // event. The identifier is read at each press; a button identified as ok queues "ok|".
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button] { queue_event(button, identifier_of(button) + "|"); });
}

void report_toggles(QAbstractButton* button) {
    // By the time clicked arrives the box has already toggled, and checked is its new state:
    // switching on a box identified as sound queues "sound:ON|".
    QObject::connect(button, &QAbstractButton::clicked, button, [button](bool checked) {
        queue_event(button, identifier_of(button) + (checked ? ":ON|" : ":OFF|"));
    });
}

// A check box or radio button takes the size its label needs.
QRect labelled_frame(double x, double y, const QAbstractButton& button) {
    // The size hint depends on the label, so the button must have its text before it is measured
    // here.
    return QRect(QPoint(to_coordinate(static_cast<float>(x)), to_coordinate(static_cast<float>(y))), button.sizeHint());
}

// A picture button takes the size of its first picture; with none it covers just (x, y).
QRect picture_frame(double x, double y, const QImage& first) {
    // A QRect made from two points includes both, so without a picture the frame is 1 by 1 pixel,
    // not empty. A 32 by 16 picture at (10, 20) covers x 10 to 41 and y 20 to 35.
    QPoint corner(to_coordinate(static_cast<float>(x)), to_coordinate(static_cast<float>(y)));
    return first.isNull() ? QRect(corner, corner) : QRect(corner, first.size());
}

}  // namespace

void CreateButton(VekInterface& app, const Rect& frame, const std::string& id, const std::string& label,
                  const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    auto* button = new QPushButton(shown_text(label));
    add_button(app, button, to_qrect(frame), id, at);
    report_presses(button);
}

void ButtonImage(VekInterface& app, double x, double y, const std::string& id, const std::string& pressed,
                 const std::string& released, const std::string& disabled, const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    // The order is on, off, disabled on, disabled off. The third stays null because a one-state
    // button, not being checkable, never shows it.
    PictureButton::Pictures pictures{load_image(pressed), load_image(released), QImage(),
                                     load_image(disabled)};
    auto* button = new PictureButton(PictureButton::States::one, pictures);
    add_button(app, button, picture_frame(x, y, pictures.on), id, at);
    report_presses(button);
}

void CreateCheckBox(VekInterface& app, double x, double y, const std::string& id, const std::string& label,
                    int selected, const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    auto* box = new QCheckBox(shown_text(label));
    // Zero and negative values leave the box unchecked.
    box->setChecked(selected > 0);
    add_button(app, box, labelled_frame(x, y, *box), id, at);
    report_toggles(box);
}

void CheckboxImage(VekInterface& app, double x, double y, const std::string& id, const std::string& selected_image,
                   const std::string& unselected_image, const std::string& selected_disabled,
                   const std::string& unselected_disabled, int selected, const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    PictureButton::Pictures pictures{load_image(selected_image), load_image(unselected_image),
                                     load_image(selected_disabled), load_image(unselected_disabled)};
    auto* box = new PictureButton(PictureButton::States::two, pictures);
    // This works only because States::two made the button checkable; Qt ignores setChecked on a
    // button that is not.
    box->setChecked(selected != 0);
    // The selected picture sets the size, even when the box starts unselected.
    add_button(app, box, picture_frame(x, y, pictures.on), id, at);
    report_toggles(box);
}

void CheckboxSet(VekInterface& app, const std::string& id, int value) {
    app.find_control<QCheckBox>(id, "CHECKBOX")->setChecked(value != 0);
}

void CreateRadioButton(VekInterface& app, double x, double y, const std::string& id, const std::string& label,
                       int selected, const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    auto* radio = new QRadioButton(shown_text(label));
    // Unlike the check boxes, the radio button is added before its state is set: Qt's exclusion
    // works among buttons of one parent, so it needs that parent first.
    add_button(app, radio, labelled_frame(x, y, *radio), id, at);
    // Switched on among its siblings, it switches them off.
    radio->setChecked(selected > 0);
    // A click on a radio button that is already on is reported too, while the siblings it switches
    // off report nothing.
    report_presses(radio);
}

void RadioSet(VekInterface& app, const std::string& id, int value) {
    auto* radio = app.find_control<QRadioButton>(id, "RADIOBUTTON");
    if (value != 0) {
        radio->setChecked(true);
        return;
    }
    // Qt keeps the chosen one of a parent's radio buttons on; the program may switch it off.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    // Exclusion must come back on, or choosing a sibling later would leave this button on as well.
    // Until then the group may have no button on.
    radio->setAutoExclusive(true);
}

const GuiHandler button_handlers[] = {
    GUI_STATEMENT(cCREATEBUTTON, CreateButton),
    GUI_STATEMENT(cBUTTONIMAGE, ButtonImage),
    GUI_STATEMENT(cCREATECHECKBOX, CreateCheckBox),
    GUI_STATEMENT(cCHECKBOXIMAGE, CheckboxImage),
    GUI_STATEMENT(cCHECKBOXSET, CheckboxSet),
    GUI_STATEMENT(cCREATERADIOBUTTON, CreateRadioButton),
    GUI_STATEMENT(cRADIOSET, RadioSet),
};
VEK_REGISTER_GUI_HANDLERS(button_handlers);
