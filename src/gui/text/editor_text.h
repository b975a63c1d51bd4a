// The program's texts in the editor. Qt splits lines at a carriage return as at a newline, so the
// editor holds a carriage return as a symbol of its own, shown where it stands, and gives it back
// as the byte it was: a text with CR LF line ends comes back unchanged, and its lines count as the
// newlines say.
#pragma once
#include <QChar>
#include <QString>
#include <string>
#include <string_view>

#include "gui/app/texts.h"

inline constexpr QChar carriage_return_shown{0x240D};  // SYMBOL FOR CARRIAGE RETURN

inline QString editor_text(std::string_view bytes) {
    return shown_text(bytes).replace(QChar(u'\r'), carriage_return_shown);
}

// Text taken from the editor's document, where lines end with paragraph separators.
inline std::string editor_bytes(QString text) {
    return program_text(text.replace(QChar::ParagraphSeparator, QChar(u'\n')).replace(carriage_return_shown, QChar(u'\r')));
}
