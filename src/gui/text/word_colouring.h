// The rules that colour an editor's text, one line at a time: four word lists and a character list,
// each with its colour, and the colour of everything else.
//
// A line is scanned for runs of letters, digits and "$" (ASCII, as the C locale counts them). A run
// is looked up as a whole where it starts the line or follows a character that is not a letter, so
// "print" is a word in "1print" and "a$print" but not in "xprint"; a run found in a list takes that
// list's colour, and a later run that is found colours over an earlier one. The lists are asked in
// the order 2, 3, 1, 4. Characters of the character list take its colour unless a word covers them.
#pragma once
#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

class WordColouring {
public:
    static constexpr int word_lists = 4;
    // What colours a character: a word list (0 to 3 for lists 1 to 4), the character list, or nothing.
    enum Source : std::uint8_t { list1, list2, list3, list4, character, text, sources };

    void add_word(int list, QStringView word);
    void add_character(QChar added);
    void set_case_sensitive(bool on) { case_sensitive_ = on; }
    bool case_sensitive() const { return case_sensitive_; }

    void set_colour(Source source, const QColor& colour) { colours_[source] = colour; }
    const QColor& colour(Source source) const { return colours_[source]; }

    // The line as stretches of equal colour, covering it from start to end.
    struct Run {
        int start;
        int length;
        Source source;
    };
    void colour_line(QStringView line, std::vector<Run>& runs) const;

private:
    struct WordList {
        std::unordered_set<std::u16string> exact;
        std::unordered_set<std::u16string> folded;  // ASCII letters in lower case
    };
    // The list that colours the run, or text when none holds it.
    Source lookup(QStringView run) const;
    bool is_listed_character(QChar candidate) const;

    std::array<WordList, word_lists> lists_;
    std::vector<QChar> characters_;
    bool case_sensitive_ = false;
    // Runs outside these lengths are in no list, and are not looked up.
    qsizetype shortest_word_ = 0, longest_word_ = 0;
    std::array<QColor, sources> colours_ = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 200, 0),
                                            QColor(185, 185, 185), QColor(200, 0, 255), QColor(0, 0, 0)};
    // Working space of colour_line, kept to spare an allocation per line.
    mutable std::vector<Source> sources_;
    mutable std::u16string key_;
};
