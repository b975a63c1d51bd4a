/*
 * Turns a line of text into runs of equal colour source. Words enter through add_word, which keeps
 * each one as written and in lower case. colour_line marks listed characters first, lets lookup
 * judge each run of word characters and paint over those marks, then joins equal neighbours into
 * runs. sources_ and key_ are scratch space that const methods write to, so one object must not
 * colour lines on two threads at once.
 */
#include "gui/text/word_colouring.h"

#include <algorithm>

namespace {

bool is_letter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool is_run_character(char16_t c) { return is_letter(c) || (c >= u'0' && c <= u'9') || c == u'$'; }
char16_t folded(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// The lists in the order they are asked.
constexpr std::array<WordColouring::Source, WordColouring::word_lists> asking_order = {
    WordColouring::list2, WordColouring::list3, WordColouring::list1, WordColouring::list4};

}  // namespace

void WordColouring::add_word(int list, QStringView word) {
    if (word.isEmpty()) return;
    // Both spellings are stored, so case sensitivity can be switched later without adding the
    // words again. The list counts from 0 and must stay below word_lists, as it indexes lists_
    // directly.
    std::u16string key(reinterpret_cast<const char16_t*>(word.utf16()), static_cast<size_t>(word.size()));
    lists_[static_cast<size_t>(list)].exact.insert(key);
    std::transform(key.begin(), key.end(), key.begin(), folded);
    lists_[static_cast<size_t>(list)].folded.insert(std::move(key));
    // Zero means that no word has been added yet; a plain minimum would stay at 0 for good.
    shortest_word_ = shortest_word_ == 0 ? word.size() : std::min(shortest_word_, word.size());
    longest_word_ = std::max(longest_word_, word.size());
}

void WordColouring::add_character(QChar added) {
    if (!is_listed_character(added)) characters_.push_back(added);
}

bool WordColouring::is_listed_character(QChar candidate) const {
    return std::find(characters_.begin(), characters_.end(), candidate) != characters_.end();
}

WordColouring::Source WordColouring::lookup(QStringView run) const {
    if (run.size() < shortest_word_ || run.size() > longest_word_) return text;
    key_.assign(reinterpret_cast<const char16_t*>(run.utf16()), static_cast<size_t>(run.size()));
    if (!case_sensitive_) std::transform(key_.begin(), key_.end(), key_.begin(), folded);
    for (Source list : asking_order) {
        const WordList& words = lists_[list];
        if ((case_sensitive_ ? words.exact : words.folded).contains(key_)) return list;
    }
    return text;
}

void WordColouring::colour_line(QStringView line, std::vector<Run>& runs) const {
    const auto* chars = reinterpret_cast<const char16_t*>(line.utf16());
    const qsizetype length = line.size();
    sources_.assign(static_cast<size_t>(length), text);
    if (!characters_.empty()) {
        for (qsizetype i = 0; i < length; ++i)
            if (is_listed_character(QChar(chars[i]))) sources_[static_cast<size_t>(i)] = character;
    }
    if (longest_word_ > 0) {
        for (qsizetype start = 0; start < length;) {
            if (!is_run_character(chars[start])) {
                ++start;
                continue;
            }
            qsizetype end = start;
            while (end < length && is_run_character(chars[end])) ++end;
            // The whole run, then every tail of it that follows a digit or "$".
            for (qsizetype from = start; from < end; ++from) {
                // In "a$print" the whole run is looked up, "$print" is skipped because it follows
                // a letter, and "print" is looked up because it follows "$". A tail always reaches
                // to the end of the run.
                if (from > start && is_letter(chars[from - 1])) continue;
                Source found = lookup(line.sliced(from, end - from));
                if (found != text) std::fill(sources_.begin() + from, sources_.begin() + end, found);
            }
            start = end;
        }
    }
    runs.clear();
    for (qsizetype i = 0; i < length;) {
        // With "if" in list 1, "if x" gives two runs: 0 to 1 from the list and 2 to 3 as text.
        qsizetype j = i + 1;
        while (j < length && sources_[static_cast<size_t>(j)] == sources_[static_cast<size_t>(i)]) ++j;
        runs.push_back({static_cast<int>(i), static_cast<int>(j - i), sources_[static_cast<size_t>(i)]});
        i = j;
    }
}
