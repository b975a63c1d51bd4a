// Page settings files: what `printer setup` writes and `printer` reads. A short text of UTF-8
// lines, so that a user can also read and write one by hand:
//
//   vek page settings
//   paper: A4
//   orientation: portrait
//   margins: 10 10 10 10 mm
//   pages: 1 to 3
//   pdf: letter.pdf
//
// The first line names the format. Each line after it is one setting, "name: value", each at most
// once; blank lines and lines that start with "#" are skipped; names and words are read without
// regard to case, numbers with a decimal point.
// - paper: a paper name of the print system (A4, A5, Letter, Legal, ...) or a size
//   "WIDTH x HEIGHT UNIT"; A4 when missing.
// - orientation: portrait or landscape; portrait when missing.
// - margins: the left, top, right and bottom margins and their unit; 10 mm each when missing.
// - pages: the first and the last page to print, "FIRST to LAST"; every page when missing.
// - printer: the printer to print on, by its name in the print system; or
// - pdf: the PDF file to print into, relative to the settings file's folder. With neither, pages
//   go to the system's default printer.
// Units are mm, pt and in. A file not of this form holds no settings. One of this form holds
// settings that the print system rejects when it names a paper, an orientation or a printer it
// does not know, margins that leave no room on the paper, page numbers below 1, or both a printer
// and a PDF file.
#pragma once
#include <QPageLayout>
#include <QString>
#include <limits>

class QPrinter;

struct PageSettings {
    QPageLayout layout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter};
    QString printer;  // the printer's name; empty for a PDF file or the default printer
    QString pdf;      // the PDF file's full path; empty for a printer
    int first_page = 1;
    int last_page = std::numeric_limits<int>::max();  // every page
};

struct SettingsReading {
    enum Status { found, none, rejected } status;
    PageSettings settings;  // when they are found
};

// The settings in the file; none when it can not be read or is not of the form above.
SettingsReading read_page_settings(const QString& path);

// The settings as the file's text.
QByteArray page_settings_text(const PageSettings& settings);

// Hands the settings to the printer; false when it does not take them.
bool apply_page_settings(const PageSettings& settings, QPrinter& printer);
// The printer's paper, orientation, margins and destination, with the page range given.
PageSettings page_settings_of(const QPrinter& printer, int first_page, int last_page);
