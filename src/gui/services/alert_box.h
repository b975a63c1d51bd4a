// Alerts: a modal box titled "Alert!" with a text, the icon that its type word names and up to
// three buttons, left to right in the order given. As on the original platform the last button is
// the default one (Return presses it). A box of one button also takes Escape and its close box as
// that button; a box of several has neither, so every alert ends with a button pressed.
#pragma once
#include <QMessageBox>
#include <string>
#include <vector>

// The icon of a type word, found anywhere in it ignoring case, tested in this order: "info",
// "idea", "warning", "stop"; no icon for anything else. Qt has no idea icon: an idea alert shows
// the information icon, as a tip is information.
QMessageBox::Icon alert_icon(const std::string& type);

// Shows the alert and waits until a button is pressed; the pressed button's number, counted from
// 1 in the order given.
int run_alert(const std::string& text, const std::vector<std::string>& labels, const std::string& type);
