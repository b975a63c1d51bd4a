// Libraries: one record per file of program text, the import search and qualified names.
#pragma once
#include <string>
#include <vector>

struct Command;

struct Library {
    std::string full_name;
    std::string short_name;
    int line = 1;                    // line to resume at after an import
    Command* datapointer = nullptr;  // current read position of read
    Command* firstdata = nullptr;    // first data item of this file
    Library* next = nullptr;
};

// A library may import others; the main program and at most four nested libraries are open at
// once, mirroring the scanner's stack of input buffers.
constexpr int MAX_INCLUDE_DEPTH = 5;
// The main program and at most 98 libraries.
constexpr int MAX_LIBRARIES = 100;

extern Library* currlib;
extern Library* libfile_stack[MAX_INCLUDE_DEPTH];
extern std::vector<Library*> libfile_chain;
extern bool inlib;

Library* new_file(const std::string& path, const char* short_name);
std::string dotify(const std::string& name, bool is_private);
std::string strip(const std::string& name);
bool import_lib(const char* text);
void switchlib();
// Opens the main program: records the library "main" and hands its text to the scanner; without
// a text the program is typed on standard input.
void open_main(const std::string* text, const std::string& name);
