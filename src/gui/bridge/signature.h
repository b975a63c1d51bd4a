// The application signature names a running program for other programs: it is what `message send`
// addresses. A program declares it with a line holding MIMETYPE and the signature in double quotes
// within its first 1024 bytes.
#pragma once
#include <string>

constexpr const char* default_signature = "application/x-vnd.vek-app";

// The signature of the program that argv names: only the first argument that does not begin with
// "-" is looked at, as a file.
std::string read_signature(int argc, char** argv);

// The user's directory for sockets: XDG_RUNTIME_DIR, or where Qt puts it when that is not set
// (runtime-USER in the directory for temporary files).
std::string runtime_directory();

// The local socket on which the program with that signature receives texts. Signatures are MIME
// types and compare without regard to case, so the path is built from the lower-case form.
std::string scripting_socket_path(const std::string& signature);
