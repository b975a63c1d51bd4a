// The words an editor offers while the user types: once the word typed so far is longer than the
// threshold, the first word added that begins with it, case and all, is proposed.
#pragma once
#include <QString>
#include <vector>

class CompletionWords {
public:
    void add(const QString& word) { words_.push_back(word); }
    void set_threshold(int threshold) { threshold_ = threshold; }
    bool on() const { return on_; }
    void set_on(bool on) { on_ = on; }

    // The word that completes typed; null when none does or typed is too short yet.
    const QString* completing(QStringView typed) const;

private:
    std::vector<QString> words_;
    int threshold_ = 3;
    bool on_ = true;
};
