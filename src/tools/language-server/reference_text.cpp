/*
 * Cuts the built-in documentation pages into sections, one per heading, and answers a word with
 * the text of the first section that fits it. The pages are cut once, on the first lookup, and the
 * result is kept for the life of the process. A lookup goes through all headings before it looks
 * at any text block, so a heading on a late page beats a text block on an early one. Both sides
 * are lowercased before they are compared, so case does not matter.
 */
#include "reference_text.h"

#include <cctype>
#include <sstream>
#include <vector>

#include "documentation_pages.h"

namespace {

struct Section {
    std::string page;
    std::string heading;  // without the #s
    std::string text;     // from the heading to the first example, or the next heading
    std::string forms;    // the text of its ```text blocks
};

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool is_word_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// Whether text holds word as a whole word (left$ in "left$(s$, n)", not in "aleft$").
bool holds_word(const std::string& text, const std::string& word) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        bool starts = at == 0 || !is_word_character(text[at - 1]);
        std::size_t end = at + word.size();
        // A word that ends in $ is complete there, whatever follows: left$ is found in "left$x".
        // The word left is not found in "left$(", as $ counts as a word character.
        bool ends = end == text.size() || !is_word_character(text[end]) || word.back() == '$';
        if (starts && ends) return true;
    }
    return false;
}

std::vector<Section> sections_of(const DocumentationPage& page) {
    std::vector<Section> sections;
    std::istringstream lines(page.text);
    std::string line, fence;
    bool example_seen = false;
    while (std::getline(lines, line)) {
        if (line.rfind("```", 0) == 0) {
            if (fence.empty()) {
                fence = line.substr(3);
                // A non-empty fence also means that a block is open, so a bare fence needs a name;
                // it counts as a text block.
                if (fence.empty()) fence = "text";
                if (fence == "vek") example_seen = true;
            } else {
                fence.clear();
            }
        } else if (fence.empty() && line.rfind("#", 0) == 0) {
            std::size_t title = line.find_first_not_of('#');
            sections.push_back({page.path, line.substr(line.find_first_not_of(' ', title)), "", ""});
            example_seen = false;
        }
        if (sections.empty()) continue;
        // The opening line of a vek block has set example_seen by now, so that line and everything
        // after it stay out of the text until the next heading.
        if (!example_seen) sections.back().text += line + "\n";
        if (fence == "text" && line.rfind("```", 0) != 0) sections.back().forms += line + "\n";
    }
    return sections;
}

const std::vector<Section>& all_sections() {
    static const std::vector<Section> sections = [] {
        std::vector<Section> all;
        for (std::size_t i = 0; i < documentation_page_count; ++i) {
            std::vector<Section> page = sections_of(documentation_pages[i]);
            all.insert(all.end(), page.begin(), page.end());
        }
        return all;
    }();
    return sections;
}

std::string shown(const Section& section) { return section.text + "\n(" + section.page + ")"; }

}  // namespace

std::optional<std::string> reference_for(const std::string& word) {
    std::string wanted = lower(word);
    for (const Section& section : all_sections()) {
        if (holds_word(lower(section.heading), wanted)) return shown(section);
    }
    for (const Section& section : all_sections()) {
        if (holds_word(lower(section.forms), wanted)) return shown(section);
    }
    return std::nullopt;
}
