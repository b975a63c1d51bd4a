/*
 * Searches in the order added, so an earlier word wins over later ones.
 */
#include "gui/text/completion_words.h"

const QString* CompletionWords::completing(QStringView typed) const {
    if (!on_ || typed.size() <= threshold_) return nullptr;
    for (const QString& word : words_)
        if (word.startsWith(typed)) return &word;
    return nullptr;
}
