// The documentation's pages as the build found them (documentation_pages.cpp is generated).
#pragma once
#include <cstddef>

struct DocumentationPage {
    const char* path;  // below the source tree: docs/language.md
    const char* text;
};

extern const DocumentationPage documentation_pages[];
extern const std::size_t documentation_page_count;
