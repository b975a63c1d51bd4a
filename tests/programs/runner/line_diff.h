// Line-by-line comparison of what a program wrote with what it should have written.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace golden {

// The lines of a program's output. A last line without a line end still counts; the line end
// after the last line does not start another one.
std::vector<std::string> split_lines(const std::string& text);

struct LineChange {
    bool expected_side;  // a line expected but missing; otherwise a line written but not expected
    std::size_t line;    // counted from 1 in its own side
    std::string_view text;
};

// A shortest list of changes, in order, that turns the expected lines into the actual ones.
std::vector<LineChange> diff_lines(const std::vector<std::string>& expected, const std::vector<std::string>& actual);

// When the lines differ, writes a heading naming the output and the changes, each with its line
// number and the text quoted so that blanks and control characters show; returns false then.
bool report_differences(std::ostream& out, std::string_view output_name, const std::vector<std::string>& expected,
                        const std::vector<std::string>& actual);

}  // namespace golden
