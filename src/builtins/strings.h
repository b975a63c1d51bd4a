// String built-in functions. Each writes its result into `out`, which the caller reuses.
#pragma once
#include <string>

// The bytes of s from 0-based index `from` to `to` inclusive, clipped to s; empty when the window
// misses s. left$, right$ and mid$ all come down to this.
void fromto(const std::string& s, long long from, long long to, std::string& out);
void left_part(const std::string& s, int count, std::string& out);
void right_part(const std::string& s, int count, std::string& out);
void middle_part(const std::string& s, int start, std::string& out);
void middle_part(const std::string& s, int start, int count, std::string& out);

// The one-byte string of a character code; false (and `out` untouched) when x is no byte value.
bool character(double x, std::string& out);

// Only a to z and A to Z change, whatever the locale.
inline char upper_byte(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
inline char lower_byte(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
void upper_case(const std::string& s, std::string& out);
void lower_case(const std::string& s, std::string& out);

void trim_left(const std::string& s, std::string& out);
void trim_right(const std::string& s, std::string& out);
void trim_both(const std::string& s, std::string& out);

// x printed with "%g".
void number_text(double x, std::string& out);
