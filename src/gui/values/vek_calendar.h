// A calendar control: a date field that opens a month's calendar to pick a day from. Programs
// read and write its date as text, in the order (day first or month first) and with the divider
// fixed when it was made: 24.12.2024, 12/24/2024. In a date text the first number stands at
// characters 1 and 2, the second at 4 and 5 and the year at 7 to 10; the dividers are not read.
#pragma once
#include <QDateEdit>
#include <string>

class VekCalendar : public QDateEdit {
    Q_OBJECT
public:
    // The format decides: month first when it holds "MD" (any case), else day first; the divider
    // "/" when it holds one, else "-" when it holds one, else ".".
    explicit VekCalendar(const std::string& format);

    std::string date_text() const;
    // A text that names no date leaves the date as it is.
    void set_date_text(const std::string& text);

private:
    bool month_first_;
    char divider_;
};
