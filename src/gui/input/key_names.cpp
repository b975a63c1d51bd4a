#include "gui/input/key_names.h"

#include <utility>

#include "gui/app/texts.h"

namespace {

// Each named key of the table, by its Qt key. On the original platform these were the bytes 1 to
// 31 and 127 of the key's text, and the function keys byte 16 with a key code of their own.
const std::pair<int, const char*> named_keys[] = {
    {Qt::Key_Home, "home"},        {Qt::Key_End, "end"},         {Qt::Key_Insert, "insert"},
    {Qt::Key_Backspace, "backspace"}, {Qt::Key_Tab, "tab"},      {Qt::Key_Backtab, "tab"},
    {Qt::Key_Return, "enter"},     {Qt::Key_Enter, "enter"},     {Qt::Key_PageUp, "pageup"},
    {Qt::Key_PageDown, "pagedown"}, {Qt::Key_Escape, "esc"},     {Qt::Key_Left, "left"},
    {Qt::Key_Right, "right"},      {Qt::Key_Up, "up"},           {Qt::Key_Down, "down"},
    {Qt::Key_Delete, "del"},       {Qt::Key_F1, "f1"},           {Qt::Key_F2, "f2"},
    {Qt::Key_F3, "f3"},            {Qt::Key_F4, "f4"},           {Qt::Key_F5, "f5"},
    {Qt::Key_F6, "f6"},            {Qt::Key_F7, "f7"},           {Qt::Key_F8, "f8"},
    {Qt::Key_F9, "f9"},            {Qt::Key_F10, "f10"},         {Qt::Key_F11, "f11"},
    {Qt::Key_F12, "f12"},          {Qt::Key_Print, "print"},     {Qt::Key_ScrollLock, "scroll"},
    {Qt::Key_Pause, "pause"},
};

const char* name_of(int key) {
    for (const auto& [named, name] : named_keys)
        if (named == key) return name;
    return nullptr;
}

}  // namespace

bool is_modifier_key(int key) {
    switch (key) {
        case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Meta: case Qt::Key_Alt: case Qt::Key_AltGr:
        case Qt::Key_Super_L: case Qt::Key_Super_R: case Qt::Key_Hyper_L: case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock: case Qt::Key_NumLock: return true;
        default: return false;
    }
}

std::string key_text(int key, Qt::KeyboardModifiers modifiers, const QString& typed) {
    const char* name = name_of(key);
    if (!name) return program_text(typed);
    std::string text;
    if (modifiers & Qt::ControlModifier) text += "ctrl-";
    if (modifiers & Qt::MetaModifier) text += "command-";
    if (modifiers & Qt::AltModifier) text += "option-";
    // Shift with tab reaches programs as its own key, which is still the tab key held with shift.
    if (modifiers & Qt::ShiftModifier || key == Qt::Key_Backtab) text += "shift-";
    return text + name;
}
