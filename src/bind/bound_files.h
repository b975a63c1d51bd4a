// What start-up and binding share inside the bind module: the embedded text found at start-up and
// the way they open and copy files.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Opens a file to copy from, reporting a failure under shown_name.
FilePtr open_for_reading(const char* path, const std::string& shown_name);
// Appends the rest of `from` to `to`, reporting a failing read under shown_name.
class PendingFile;
bool copy_file(std::FILE* from, const std::string& shown_name, PendingFile& to);

// The embedded text (the libraries and the main program, without the trailer) of the running
// executable; empty when it is not bound. A bound program that binds again writes this text, as
// the names its libraries were recorded under are no files.
const std::string& embedded_text();
