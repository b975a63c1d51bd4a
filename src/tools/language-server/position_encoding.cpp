/*
 * Converts columns between the bytes that the analysis counts and the units that the client
 * counts; line numbers stay the same. For a UTF-8 client positions pass through unchanged,
 * otherwise the line is walked from its start and its units are added up. A position must come
 * with the text it belongs to and that text's index.
 */
#include "position_encoding.h"

#include <climits>

namespace {

// The UTF-16 code units of the character that starts with this byte: none for a continuation
// byte, two for a character beyond the basic plane.
int utf16_units(unsigned char byte) {
    if ((byte & 0xC0) == 0x80) return 0;
    return (byte & 0xF8) == 0xF0 ? 2 : 1;
}

}  // namespace

PositionEncoding PositionEncoding::chosen_from(const nlohmann::json& offered) {
    PositionEncoding encoding;
    if (offered.is_array()) {
        // One "utf-8" anywhere in the list settles it; anything but an array leaves UTF-16.
        for (const auto& name : offered) encoding.utf16_ = encoding.utf16_ && name != "utf-8";
    }
    return encoding;
}

Position PositionEncoding::to_client(const std::string& text, const LineIndex& index, Position bytes) const {
    if (!utf16_) return bytes;
    std::size_t start = index.offset_of({bytes.line, 0});
    std::size_t end = index.offset_of(bytes);
    int units = 0;
    // In "aéb" the b is at byte 3, and the units 1, 1 and 0 before it give column 2.
    for (std::size_t i = start; i < end; ++i) units += utf16_units(static_cast<unsigned char>(text[i]));
    return {bytes.line, units};
}

Position PositionEncoding::from_client(const std::string& text, const LineIndex& index, Position client) const {
    if (!utf16_) return client;
    std::size_t at = index.offset_of({client.line, 0});
    std::size_t line_end = index.offset_of({client.line, INT_MAX});
    // A column past the end stops at the line's end, and one inside a two-unit character lands
    // after it.
    for (int units = 0; at < line_end && units < client.column;) {
        units += utf16_units(static_cast<unsigned char>(text[at]));
        ++at;
        while (at < line_end && utf16_units(static_cast<unsigned char>(text[at])) == 0) ++at;
    }
    return index.at(at);
}

void PositionEncoding::to_client(const std::string& text, Analysis& analysis) const {
    if (!utf16_) return;
    LineIndex index(text);
    auto convert = [&](Range& range) {
        range = {to_client(text, index, range.start), to_client(text, index, range.end)};
    };
    for (Finding& finding : analysis.findings) convert(finding.range);
    for (Reference& reference : analysis.references) convert(reference.range);
    for (Definition& definition : analysis.definitions) {
        if (!definition.file.empty() && definition.kind != Definition::LIBRARY) continue;  // another file's text
        convert(definition.name_range);
        convert(definition.whole);
    }
}
