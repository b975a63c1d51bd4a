// The program's texts in the editor, byte for byte. Qt splits lines at a carriage return as at a
// newline and shows bytes that are not UTF-8 as replacement characters, so the editor shows such
// a byte as a symbol of its own (a carriage return as U+240D, any other as U+FFFD) and keeps the
// byte beside it in the character's format, as list items keep theirs in their data: a text with
// CR LF line ends or with any bytes at all comes back unchanged, through the clipboard and undo
// too, and its lines count as the newlines say. A symbol the user types is the user's character.
#pragma once
#include <QChar>
#include <QString>
#include <string>
#include <string_view>

class QTextCursor;
class QTextDocument;

inline constexpr QChar carriage_return_shown{0x240D};  // SYMBOL FOR CARRIAGE RETURN

// The text as it is shown, for comparing with what the editor shows (word lists, completions).
QString editor_text(std::string_view bytes);

// Inserts the bytes at the cursor, as an edit of its own, keeping every byte it can not show.
void insert_bytes(QTextCursor& cursor, std::string_view bytes);

// The bytes of the document from one position to another; text lines end with a newline.
std::string document_bytes(const QTextDocument& document, int from, int to);

// Whether the stretch of the document stands for the same unshowable bytes as the text, in the
// same order: a search that matched the shown text matches the bytes too.
bool keeps_bytes_of(const QTextDocument& document, int from, int to, std::string_view bytes);
