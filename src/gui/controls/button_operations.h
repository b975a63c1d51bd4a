// The button operations: push buttons, check boxes and radio buttons, with labels or drawn from
// pictures, and the values a program sets on them.
#pragma once
#include <string>

#include "gui/windows/geometry.h"

// Declares the calls that create buttons and the two that set a state later, for which the control
// must already exist under its id. Only CreateButton takes a full frame; the others take a corner
// and get their size from the label or the first picture.
class VekInterface;

void CreateButton(VekInterface& app, const Rect& frame, const std::string& id, const std::string& label,
                  const std::string& parent);
// The pressed picture comes before the released one, and it is the pressed one that sets the size.
void ButtonImage(VekInterface& app, double x, double y, const std::string& id, const std::string& pressed,
                 const std::string& released, const std::string& disabled, const std::string& parent);
void CreateCheckBox(VekInterface& app, double x, double y, const std::string& id, const std::string& label,
                    int selected, const std::string& parent);
// The pictures come as two pairs, enabled then disabled, each with the selected one first.
void CheckboxImage(VekInterface& app, double x, double y, const std::string& id, const std::string& selected_image,
                   const std::string& unselected_image, const std::string& selected_disabled,
                   const std::string& unselected_disabled, int selected, const std::string& parent);
void CheckboxSet(VekInterface& app, const std::string& id, int value);
// A selected value above 0 starts the button switched on, which switches off its siblings.
void CreateRadioButton(VekInterface& app, double x, double y, const std::string& id, const std::string& label,
                       int selected, const std::string& parent);
void RadioSet(VekInterface& app, const std::string& id, int value);
