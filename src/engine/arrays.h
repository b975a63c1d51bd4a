// Numeric and string arrays of one to ten dimensions.
#pragma once
#include <string>
#include <vector>

// The language allows at most ten indices.
constexpr int MAX_DIMENSIONS = 10;

struct Array {
    int bounds[MAX_DIMENSIONS] = {};  // elements per dimension, the last written index first
    int dimensions = 0;               // 0 only for the placeholder of a missing array parameter
    char type = 'd';                  // 'd' numeric, 's' string
    std::vector<double> numbers;      // the elements of a numeric array
    std::vector<std::string> strings; // the elements of a string array
};

Array* create_array(char type, int dimensions);
