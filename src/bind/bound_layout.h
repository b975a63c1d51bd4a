// The layout of a bound executable: the interpreter's own bytes, the parts a GUI program carries,
// then the embedded program text, then a trailer of program text that ends the program and tells
// its length:
//
//   interpreter | [parts | "NAME OFFSET LENGTH\n" ... | "vek-parts PPPPPPPP\n"] |
//   "\nimport LIB\n" LIB-text ... | "\nimport main\n" "\nimport __END_OF_IMPORT\n"
//   main-text | "\nend\n" | "rem NNNNNNNN\n" | "rem __QuOrBiX_MaGiC_CoOkIe__\n"
//
// N counts the embedded text (the import lines and the texts, not the trailer). Everything after
// the parts is ordinary program text: the end line stops the program, the rem lines are comments.
// The parts (the GUI library and its sound module, see carried_parts.h) are listed by an index,
// one line a part with its offset from the start of the file, whose last line, right before the
// embedded text, gives the length P of the lines before it. Writer and reader both take their
// offsets from here.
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

// The index of the carried parts; a part's line is "NAME OFFSET LENGTH\n".
constexpr std::string_view parts_line_start = "vek-parts ";
constexpr std::size_t parts_digits = 8;
constexpr std::size_t parts_line_length = parts_line_start.size() + parts_digits + 1;

// The kernel's link to the running executable: the file it started, whatever name it was started
// under (see own_executable.cpp for the quicker way start-up takes first).
constexpr const char* own_executable = "/proc/self/exe";

}  // namespace bound_layout
