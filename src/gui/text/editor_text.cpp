#include "gui/text/editor_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUtf8StringView>
#include <optional>

#include "gui/app/texts.h"

namespace {

// The property of a character's format that holds the byte the character stands for.
constexpr int kept_byte_property = QTextFormat::UserProperty + 1;

constexpr QChar unshowable_shown{0xFFFD};  // REPLACEMENT CHARACTER

QChar shown_for(char byte) { return byte == '\r' ? carriage_return_shown : unshowable_shown; }

// The length of the UTF-8 sequence at the start of the bytes, or 0 when they start with a byte
// that shows as no character of its own: a carriage return or a byte of no valid sequence.
size_t character_length(std::string_view bytes) {
    auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead == '\r') return 0;
    size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (length > bytes.size()) return 0;
    return QUtf8StringView(bytes.data(), static_cast<qsizetype>(length)).isValidUtf8() ? length : 0;
}

// Hands the bytes over in pieces: runs of characters as text, each unshowable byte on its own.
template <typename OnText, typename OnByte>
void split_bytes(std::string_view bytes, OnText on_text, OnByte on_byte) {
    size_t start = 0, at = 0;
    while (at < bytes.size()) {
        size_t length = character_length(bytes.substr(at));
        if (length > 0) {
            at += length;
            continue;
        }
        if (at > start) on_text(bytes.substr(start, at - start));
        on_byte(bytes[at]);
        start = ++at;
    }
    if (at > start) on_text(bytes.substr(start, at - start));
}

// The byte a character of the document stands for; null when it is a character of its own.
std::optional<char> kept_byte(const QTextFragment& fragment, QChar character) {
    QVariant kept = fragment.charFormat().property(kept_byte_property);
    if (!kept.isValid()) return std::nullopt;
    std::string byte = bytes_of(kept);
    // A character typed next to a kept one takes its format, but it is still what was typed.
    if (byte.size() != 1 || character != shown_for(byte[0])) return std::nullopt;
    return byte[0];
}

// Visits the characters from one position to another, with the fragment each is in; the end of
// each text line but the last comes as a newline outside any fragment.
template <typename Visit>
void each_character(const QTextDocument& document, int from, int to, Visit visit) {
    auto within = [from, to](int position) { return position >= from && position < to; };
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to; block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            QTextFragment fragment = piece.fragment();
            QString text = fragment.text();
            for (int i = 0; i < text.size(); ++i)
                if (within(fragment.position() + i)) visit(fragment, text.at(i));
        }
        if (block.next().isValid() && within(block.position() + block.length() - 1)) visit(QTextFragment(), QChar(u'\n'));
    }
}

}  // namespace

QString editor_text(std::string_view bytes) {
    QString shown;
    split_bytes(bytes, [&](std::string_view text) { shown += shown_text(text); },
                [&](char byte) { shown += shown_for(byte); });
    return shown;
}

void insert_bytes(QTextCursor& cursor, std::string_view bytes) {
    QTextCharFormat plain = cursor.charFormat();
    plain.clearProperty(kept_byte_property);
    cursor.beginEditBlock();
    split_bytes(bytes, [&](std::string_view text) { cursor.insertText(shown_text(text), plain); },
                [&](char byte) {
                    QTextCharFormat kept = plain;
                    kept.setProperty(kept_byte_property, kept_bytes(std::string_view(&byte, 1)));
                    cursor.insertText(QString(shown_for(byte)), kept);
                });
    cursor.endEditBlock();
}

std::string document_bytes(const QTextDocument& document, int from, int to) {
    std::string bytes;
    QString pending;  // characters of their own, converted together
    each_character(document, from, to, [&](const QTextFragment& fragment, QChar character) {
        std::optional<char> byte = fragment.isValid() ? kept_byte(fragment, character) : std::nullopt;
        if (!byte) {
            pending += character;
            return;
        }
        bytes += program_text(pending);
        pending.clear();
        bytes += *byte;
    });
    return bytes + program_text(pending);
}

bool keeps_bytes_of(const QTextDocument& document, int from, int to, std::string_view text) {
    std::string wanted, held;
    split_bytes(text, [](std::string_view) {}, [&](char byte) { wanted += byte; });
    each_character(document, from, to, [&](const QTextFragment& fragment, QChar character) {
        if (!fragment.isValid()) return;
        if (std::optional<char> byte = kept_byte(fragment, character)) held += *byte;
    });
    return held == wanted;
}
