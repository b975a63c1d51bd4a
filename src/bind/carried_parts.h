// The parts a bound GUI program carries besides its text: the GUI library and its sound module, so
// that the program opens its windows where vek is not installed, with only Qt's own packages there.
// They are the very files of the vek that bound it, so they always fit its interpreter.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class PendingFile;

struct CarriedPart {
    std::string name;  // the file name it was bound from, such as "libvekgui.so"
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

// The parts the running executable carries, read at the first call; none when it is not bound or
// was bound from a console program.
const std::vector<CarriedPart>& carried_parts();

// The bytes of the part of that name as a file of memory that lives as long as the process, named by
// a path that dlopen takes; empty when the executable carries no such part, or with `failure` set
// when it can not be read.
std::string carried_part_path(const std::string& name, std::string& failure);

// Binding: after the interpreter's bytes (`out` has written only those), the parts and their index.
// The parts of a bound interpreter are among the bytes it copied, and are listed again where they
// are; otherwise a program that may use the GUI gets the GUI library that this vek would load, and
// the sound module beside it, and a console program gets none.
bool write_carried_parts(PendingFile& out);
