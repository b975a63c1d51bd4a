// The math functions that the C library picks by processor when it is loaded (sin, exp, pow and
// the like). They are looked up in the shared math library when a program first computes one of
// them, so that a console program that computes none starts without loading that library, about a
// sixth of such a start. Each call goes through a pointer, as a call into a shared library does
// anyway. fmod is looked up the same way, since the static one is tied to one version of the C
// library; sqrt is one instruction, and fmin is linked into the executable.
//
// Only the interpreter thread calls them: the pointers are set there, on the first call.
#pragma once

namespace math_library {

using Unary = double (*)(double);
using Binary = double (*)(double, double);

extern Unary sin, cos, tan, asin, acos, atan, exp, log;
extern Binary atan2, pow, fmod;

}  // namespace math_library
