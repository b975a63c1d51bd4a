// The layout of a bound executable: the interpreter's own bytes, then the embedded program text,
// then a trailer of program text that ends the program and tells its length:
//
//   interpreter | "\nimport LIB\n" LIB-text ... | "\nimport main\n" "\nimport __END_OF_IMPORT\n"
//   main-text | "\nend\n" | "rem NNNNNNNN\n" | "rem __QuOrBiX_MaGiC_CoOkIe__\n"
//
// N counts the embedded text (the import lines and the texts, not the trailer). Everything after
// the interpreter is ordinary program text: the end line stops the program, the rem lines are
// comments. Writer and reader both take their offsets from here.
#pragma once
#include <cstddef>
#include <string_view>

namespace bound_layout {

constexpr std::string_view cookie = "__QuOrBiX_MaGiC_CoOkIe__";
constexpr std::string_view program_end = "\nend\n";
constexpr std::string_view length_line_start = "rem ";
constexpr std::string_view cookie_line_start = "rem ";

// The length is written with exactly this many digits, so that it stands at a fixed offset.
constexpr std::size_t length_digits = 8;
// The largest embedded text whose length fits those digits.
constexpr std::size_t max_embedded_length = 99999999;

constexpr std::size_t cookie_line_length = cookie_line_start.size() + cookie.size() + 1;
constexpr std::size_t length_line_length = length_line_start.size() + length_digits + 1;
constexpr std::size_t trailer_length = program_end.size() + length_line_length + cookie_line_length;

// Offsets counted back from the end of the file.
constexpr std::size_t cookie_from_end = cookie.size() + 1;
constexpr std::size_t length_from_end = cookie_line_length + 1 + length_digits;
constexpr std::size_t embedded_from_end(std::size_t embedded_length) { return embedded_length + trailer_length; }

static_assert(cookie_from_end == 25 && length_from_end == 38 && trailer_length == 47);

// The lines that start each piece of the embedded text. A library's line names its short name.
constexpr const char* library_line = "\nimport %s\n";
constexpr std::string_view main_line = "\nimport main\n";
constexpr std::string_view end_of_import_line = "\nimport __END_OF_IMPORT\n";

// The kernel's link to the running executable: the file it started, whatever name it was started
// under (see own_executable.cpp for the quicker way start-up takes first).
constexpr const char* own_executable = "/proc/self/exe";

}  // namespace bound_layout
