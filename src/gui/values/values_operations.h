// The value controls: sliders, colour controls, spin controls, calendars and URL texts, made by the
// creation procedure and found by the control search, and tooltips for any view or control.
#pragma once
#include <string>

#include "gui/windows/geometry.h"

// References are all this header needs, so the full class is left to the source file.
class VekInterface;

// The two forms differ only in the number of strings at the end: one is the parent, two are the
// option and then the parent.
void Slider(VekInterface& app, const Rect& frame, const std::string& id, const std::string& label, int minimum,
            int maximum, const std::string& parent);
void Slider(VekInterface& app, const Rect& frame, const std::string& id, const std::string& label, int minimum,
            int maximum, const std::string& option, const std::string& parent);
// The argument types pick the overload: two strings set the labels at the limits, while a string
// and one number choose the hash marks.
void SetSlider(VekInterface& app, const std::string& id, const std::string& minimum_label,
               const std::string& maximum_label);
void SetSlider(VekInterface& app, const std::string& id, const std::string& location, int count);
void SetSlider(VekInterface& app, const std::string& id, const std::string& option, int red, int green, int blue);
void SetSlider(VekInterface& app, const std::string& id, int value);
int SliderGet(VekInterface& app, const std::string& id);

void ColorControl(VekInterface& app, double x, double y, const std::string& id, const std::string& parent);
void ColorControl(VekInterface& app, const std::string& id, int red, int green, int blue);
// Gives one channel from 0 to 255, so reading a whole colour takes three calls.
int ColorControlGet(VekInterface& app, const std::string& id, const std::string& option);

void SpinControl(VekInterface& app, double x, double y, const std::string& id, const std::string& label, int minimum,
                 int maximum, int step, const std::string& parent);
void SpinControl(VekInterface& app, const std::string& id, int value);
int SpinControlGet(VekInterface& app, const std::string& id);

// The format fixes the divider and the order of day and month. The date needs two digits for each
// and four for the year, as in 24.12.2024.
void Calendar(VekInterface& app, double x, double y, const std::string& id, const std::string& format,
              const std::string& date, const std::string& parent);
std::string Calendar(VekInterface& app, const std::string& id);
// A text that names no real date, or one before the year 100, leaves the calendar unchanged.
void Calendar(VekInterface& app, const std::string& id, const std::string& date);

void TextURL(VekInterface& app, double x, double y, const std::string& id, const std::string& label,
             const std::string& url, const std::string& parent);
void TextURL(VekInterface& app, const std::string& id, const std::string& option, int red, int green, int blue);

// When two windows use the same name, only the first one found gets the text.
void ToolTips(VekInterface& app, const std::string& id, const std::string& text);
void ToolTipsColor(VekInterface& app, const std::string& option, int red, int green, int blue);
