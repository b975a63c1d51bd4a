/*
 * Analyses the named files one after the other and prints a line for each finding; errors set the
 * exit status to 1, while warnings and notes leave it as it is.
 */
#include "check_command.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "analysis.h"

namespace {

const char* severity_word(Severity severity) {
    switch (severity) {
        case Severity::ERROR: return "error";
        case Severity::WARNING: return "warning";
        case Severity::INFORMATION: return "note";
    }
    return "error";
}

}  // namespace

int check_files(int count, char** files) {
    bool any_error = false;
    for (int i = 0; i < count; ++i) {
        const char* file = files[i];
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) {
            std::printf("%s:1:1: error: cannot read the file: %s\n", file, std::strerror(errno));
            any_error = true;
            continue;
        }
        // Binding the member in the range keeps the whole temporary Analysis alive until the loop
        // ends.
        for (const Finding& finding : analyse_isolated(text.str(), file).findings) {
            std::printf("%s:%d:%d: %s: %s\n", file, finding.range.start.line + 1, finding.range.start.column + 1,
                        severity_word(finding.severity), finding.text.c_str());
            any_error = any_error || finding.severity == Severity::ERROR;
        }
    }
    return any_error ? 1 : 0;
}
