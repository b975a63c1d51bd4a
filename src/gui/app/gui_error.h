// A GUI error: an operation that can not go on leaves with it, and the entry point `call` hands its
// text to the interpreter, which reports it and ends the program.
#pragma once
#include <stdexcept>

class GuiError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
