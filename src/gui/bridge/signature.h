// The application signature names a running program for other programs: it is what `message send`
// addresses. A program declares it with a line holding MIMETYPE and the signature in double quotes
// within its first 1024 bytes.
#pragma once
#include <string>
#include <string_view>

constexpr const char* default_signature = "application/x-vnd.vek-app";

// The signature that the program's text declares, or the default one.
std::string program_signature(std::string_view program);

// The user's directory for sockets: XDG_RUNTIME_DIR, or where Qt puts it when that is not set
// (runtime-USER in the directory for temporary files).
std::string runtime_directory();

// The local socket on which the program with that signature receives texts. Signatures are MIME
// types and compare without regard to case, so the path is built from the lower-case form. Empty
// when the runtime directory's name is too long to leave room for any socket's name in it.
std::string scripting_socket_path(const std::string& signature);

// Whether a socket address can hold the path, with its terminating byte.
bool fits_socket_address(const std::string& path);
