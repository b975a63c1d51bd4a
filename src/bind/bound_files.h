// What start-up and binding share inside the bind module: the embedded text found at start-up and
// the way both open files.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The embedded text (the libraries and the main program, without the trailer) of the running
// executable; empty when it is not bound. A bound program that binds again writes this text, as
// the names its libraries were recorded under are no files.
const std::string& embedded_text();
