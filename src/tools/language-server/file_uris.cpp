/*
 * Converts between file: URIs and paths, decoding percent escapes in one direction and writing
 * them byte by byte in the other.
 */
#include "file_uris.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

namespace {
constexpr char FILE_SCHEME[] = "file://";

bool unreserved(unsigned char c) { return std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~'; }
}  // namespace

std::string path_of_uri(const std::string& uri) {
    if (uri.rfind(FILE_SCHEME, 0) != 0) return uri;
    std::string path;
    for (std::size_t i = sizeof FILE_SCHEME - 1; i < uri.size(); ++i) {
        // Both hex digits must be there, or the % is kept as it stands: %20 gives a space, while
        // %2 at the end stays %2.
        if (uri[i] == '%' && i + 2 < uri.size() && std::isxdigit(static_cast<unsigned char>(uri[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(uri[i + 2]))) {
            path += static_cast<char>(std::stoi(uri.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            path += uri[i];
        }
    }
    return path;
}

std::string uri_of_path(const std::string& path) {
    std::error_code ignored;
    std::string absolute = std::filesystem::absolute(path, ignored).lexically_normal().string();
    std::string uri = FILE_SCHEME;
    // As an unsigned char, a byte such as 0xC3 does not turn negative, so %02X gives two digits
    // and %C3 fits into escaped with its final zero.
    for (unsigned char c : absolute) {
        if (unreserved(c)) {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri;
}
