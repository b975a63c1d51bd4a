// Columns as the client counts them: bytes of UTF-8, or UTF-16 code units, the protocol's default
// for a client that does not offer UTF-8. The analysis counts bytes.
#pragma once
#include <string>

#include "analysis.h"

class PositionEncoding {
public:
    // The encoding of a client that offers these (the initialize request's
    // capabilities.general.positionEncodings).
    static PositionEncoding chosen_from(const nlohmann::json& offered);
    const char* name() const { return utf16_ ? "utf-16" : "utf-8"; }

    Position to_client(const std::string& text, const LineIndex& index, Position bytes) const;
    Position from_client(const std::string& text, const LineIndex& index, Position client) const;
    // Every range of an analysis of text in the document, counted as the client counts.
    void to_client(const std::string& text, Analysis& analysis) const;

private:
    bool utf16_ = true;
};
