#include "gui/menus/menu_shortcut.h"

#include <QChar>
#include <QString>

#include "gui/app/texts.h"

namespace {

// Whether the letter occurs, in any case, before the last character.
bool adds(const QList<uint>& characters, char letter) {
    for (qsizetype i = 0; i + 1 < characters.size(); ++i)
        if (QChar::toLower(characters[i]) == static_cast<uint>(letter)) return true;
    return false;
}

}  // namespace

QKeySequence parse_shortcut(const std::string& text) {
    QList<uint> characters = shown_text(text).toUcs4();
    if (characters.isEmpty()) return QKeySequence();
    Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
    if (characters.size() >= 2) {
        if (adds(characters, 's')) modifiers |= Qt::ShiftModifier;
        if (adds(characters, 'c')) modifiers |= Qt::MetaModifier;
        if (adds(characters, 'o')) modifiers |= Qt::AltModifier;
    }
    // Qt names a character's key by its upper case.
    auto key = static_cast<Qt::Key>(QChar::toUpper(characters.last()));
    return QKeySequence(QKeyCombination(modifiers, key));
}
