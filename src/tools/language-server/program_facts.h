// What the compiled command list says about a program: its subroutines, labels, variables and
// arrays, and its jumps whose labels are missing. Read in the analysis process, after compiling.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

struct Library;

struct SubroutineFact {
    std::string name;        // qualified: main.area, lib.show$
    int parameters = 0;
    int line = 0;            // of its sub line
    int end_line = 0;        // of its end sub; 0 when the text ends inside it
    const Library* library = nullptr;
};

struct LabelFact {
    std::string name;        // as written
    int line = 0;
    const Library* library = nullptr;
};

struct MissingLabel {
    std::string statement;   // goto, gosub or restore
    std::string name;        // as written
    bool in_subroutine = false;
    int line = 0;
};

struct ProgramFacts {
    // By qualified name; an exported subroutine is also there under the main program's name.
    std::map<std::string, SubroutineFact> subroutines;
    std::vector<LabelFact> labels;                   // of the main program
    std::set<std::string> assigned;                  // qualified names of variables given a value
    std::map<std::string, std::set<int>> read_at;    // qualified variable names read in the main program: their lines
    std::map<std::string, int> first_assigned;       // in the main program: the line of its first assignment
    std::map<std::string, int> arrays;               // qualified names of arrays: the line of their dim
    std::vector<MissingLabel> missing_labels;        // in the main program
};

// The facts of the program compiled last; main is the main program's library record.
ProgramFacts gather_program_facts(const Library* main);
