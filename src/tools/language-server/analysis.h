// What the analysis of one version of a document found, as the server and --check use it.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "text_positions.h"

// The protocol's severities.
enum class Severity { ERROR = 1, WARNING = 2, INFORMATION = 3 };

struct Finding {
    Range range;
    Severity severity = Severity::ERROR;
    std::string text;
};

// A subroutine, label, library, variable or array that the program defines.
struct Definition {
    enum Kind { SUB, LABEL, LIBRARY, VARIABLE, ARRAY };
    Kind kind = VARIABLE;
    std::string name;     // as the program writes it
    std::string detail;   // the subroutine's head, the library's file
    std::string file;     // the file it is defined in, when not the document (a library: its own file)
    Range name_range;     // where its name stands
    Range whole;          // its whole extent (a subroutine's, up to its end sub)
};

// A name in the document and the definition it leads to.
struct Reference {
    Range range;
    std::size_t definition = 0;  // index into Analysis::definitions
};

struct Analysis {
    std::vector<Finding> findings;
    std::vector<Definition> definitions;
    std::vector<Reference> references;
    // The indentation level of every line, or -1 where the line's start is inside a string.
    std::vector<int> indent_levels;
};

void to_json(nlohmann::json& out, const Analysis& analysis);
void from_json(const nlohmann::json& in, Analysis& analysis);

// Compiles the text as the main program named file_name, with vek's own compiler, and reports
// what it found. The compiler keeps its state in globals, so this runs once per process: in the
// child of analyse_isolated, or in a process of its own.
Analysis analyse_program(const std::string& text, const std::string& file_name);

// Runs analyse_program in a child process, so that every version of a document is compiled from
// a fresh state; a child that fails is reported as a finding of its own.
Analysis analyse_isolated(const std::string& text, const std::string& file_name);
