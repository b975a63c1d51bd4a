// Positions, counts and bit patterns taken from the program's numbers.
#pragma once
#include <climits>
#include <cmath>

// Truncates toward zero into a signed 32-bit value; values beyond the range stick at its ends, so
// a huge count still means "everything", and not-a-number counts as 0.
inline int to_int32(double x) {
    if (std::isnan(x)) return 0;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(x);
}
