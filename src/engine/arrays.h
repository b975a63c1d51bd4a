// Numeric and string arrays of one to ten dimensions.
#pragma once
#include <climits>
#include <string>
#include <vector>

#include "engine/memory.h"
#include "engine/symbols.h"

struct Command;

// The language allows at most ten indices.
constexpr int MAX_DIMENSIONS = 10;

// Element access modes of DOARRAY, as the compiler sets them.
enum AccessMode { READ_NUMBER = 0, WRITE_NUMBER = 1, READ_STRING = 2, WRITE_STRING = 3, SHARE_STRING = 4 };

struct Array {
    int bounds[MAX_DIMENSIONS] = {};  // elements per dimension, the last written index first
    int dimensions = 0;               // 0 only for the placeholder of a missing array parameter
    char type = 'd';                  // 'd' numeric, 's' string
    std::vector<double, ZeroedAllocator<double>> numbers;  // the elements of a numeric array
    std::vector<std::string> strings; // the elements of a string array
};

Array* create_array(char type, int dimensions);
// A number given as an index or bound: truncated toward zero into a signed 32-bit value. Not a
// number at all is outside every range, so the range checks report it.
inline int to_index(double value) {
    // Not a number fails the first comparison too.
    if (!(value > INT_MIN)) return INT_MIN;
    if (value >= INT_MAX) return INT_MAX;
    return static_cast<int>(value);  // the conversion truncates toward zero
}
// The offset of the element at the indices (last written first, as the bounds are) in the array's
// values, or -1 when an index is out of range.
long long element_offset(const Array& array, const int* indices);

// The routines of arrays.
void dim(Command* cmd);
void doarray(Command* cmd);
void query_array(Command* cmd);
void pusharrayref(Command* cmd);
void arraylink(Command* cmd);
// The steps of arraylink: the check that the subroutine's list has no array of the name (false,
// having reported it), the caller's array that the popped reference names (null for none), and
// the new local symbol bound to it (or to an empty placeholder).
bool array_parameter_is_new(Command* cmd);
Symbol* caller_array(Command* cmd);
// The local symbol of an array parameter stands for the caller's array; without one it is an
// empty placeholder of the parameter's type.
void bind_empty_array_parameter(Command* cmd, Symbol* local);
inline void bind_array_parameter(Command* cmd, Symbol* local, Symbol* caller) {
    if (caller) link_symbols(local, caller);
    else bind_empty_array_parameter(cmd, local);
}
