// Fonts by family, style and size from the fonts installed on the machine (fontconfig, through
// Qt). Sizes are in pixels, as the original platform measured them on screen.
#pragma once
#include <QFont>
#include <string>

// The font every replay of a drawing list starts from, and text labels use.
QFont plain_font();

// The font that `draw set` names as "family, style, size" (spaces around each part are ignored),
// built on from the font current: an unknown family leaves it as it was; a known family takes its
// regular face; an unknown style stops there, keeping the family; the size follows the style.
// A text without a comma names nothing and leaves the font as it was.
QFont font_from_text(const std::string& text, const QFont& current);

// The installed families, or the styles of one family, each followed by "|".
std::string font_families();
std::string font_styles(const std::string& family);
