#include "gui/values/vek_calendar.h"

#include <cstdio>

#include "gui/api/option_words.h"

namespace {

// The decimal number at the start of the part of text from first (counted from 0) of at most
// length characters, as the C library reads one; 0 when there is none.
int number_at(const std::string& text, size_t first, size_t length) {
    if (first >= text.size()) return 0;
    std::string part = text.substr(first, length);
    int number = 0;
    return std::sscanf(part.c_str(), "%d", &number) == 1 ? number : 0;
}

// The earliest year a date text can name that Qt's date field shows.
constexpr int earliest_year = 100;

}  // namespace

VekCalendar::VekCalendar(const std::string& format)
    : month_first_(has_word(format, "MD")),
      divider_(format.find('/') != std::string::npos   ? '/'
               : format.find('-') != std::string::npos ? '-'
                                                        : '.') {
    QString divider(QChar::fromLatin1(divider_));
    setDisplayFormat(month_first_ ? "MM" + divider + "dd" + divider + "yyyy" : "dd" + divider + "MM" + divider + "yyyy");
    setMinimumDate(QDate(earliest_year, 1, 1));
    setCalendarPopup(true);
    setDate(QDate::currentDate());
    resize(sizeHint());
}

std::string VekCalendar::date_text() const {
    QDate shown = date();
    int first = month_first_ ? shown.month() : shown.day();
    int second = month_first_ ? shown.day() : shown.month();
    char text[16];
    std::snprintf(text, sizeof text, "%02d%c%02d%c%04d", first, divider_, second, divider_, shown.year());
    return text;
}

void VekCalendar::set_date_text(const std::string& text) {
    int first = number_at(text, 0, 2), second = number_at(text, 3, 2), year = number_at(text, 6, 4);
    QDate named(year, month_first_ ? first : second, month_first_ ? second : first);
    if (named.isValid() && named >= minimumDate()) setDate(named);
}
