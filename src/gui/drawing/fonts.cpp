#include "gui/drawing/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <charconv>
#include <string_view>
#include <vector>

#include "gui/app/texts.h"

namespace {

// Far beyond any size a screen shows; a larger number is taken for a mistake and ignored.
constexpr double largest_size = 10000;

std::string_view trimmed(std::string_view part) {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    return part;
}

// The parts between commas, trimmed; at most the first three count.
std::vector<std::string_view> parts_of(std::string_view text) {
    std::vector<std::string_view> parts;
    while (parts.size() < 3) {
        size_t comma = text.find(',');
        parts.push_back(trimmed(text.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return parts;
}

// The size as the start of the text reads as a number; 0 when it does not.
double size_of(std::string_view text) {
    double size = 0;
    std::from_chars(text.data(), text.data() + text.size(), size);
    return size;
}

std::string names_of(const QStringList& names) {
    std::string listed;
    for (const QString& name : names) listed += program_text(name) + "|";
    return listed;
}

}  // namespace

QFont plain_font() { return QGuiApplication::font(); }

QFont font_from_text(const std::string& text, const QFont& current) {
    std::vector<std::string_view> parts = parts_of(text);
    if (parts.size() < 2) return current;
    QString family = shown_text(parts[0]);
    if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive)) return current;
    QFont font = current;
    font.setFamily(family);
    font.setStyleName(QString());
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    if (parts.size() < 3) return font;
    QString style = shown_text(parts[1]);
    if (!QFontDatabase::styles(family).contains(style, Qt::CaseInsensitive)) return font;
    font.setStyleName(style);
    // A size that is not a number of pixels leaves the size as it was.
    if (double size = size_of(parts[2]); size >= 1 && size <= largest_size) font.setPixelSize(static_cast<int>(size));
    return font;
}

std::string font_families() { return names_of(QFontDatabase::families()); }

std::string font_styles(const std::string& family) { return names_of(QFontDatabase::styles(shown_text(family))); }
