// Printing: the page setup dialog and the pages of a printed view or editor. The view is cut into
// bands of the page's printable height, one band a page from its top; an editor's pages end at a
// text line, and content wider than the page is cut at its right edge.
#pragma once
#include <QString>

class PrintSource;
class QPrinter;

// What `printer` returns.
enum PrintStatus {
    print_done = 0,               // printed, and the job handed to the print system
    print_setup_cancelled = 1,    // no usable settings file, and the user cancelled the page setup
    print_settings_rejected = 2,  // the settings file holds settings that the print system rejects
    print_no_view = 3,            // no view or control with the identifier
    print_no_pages = 4,           // the page range holds no page (the first is past the last)
    print_stopped = 5,            // the job could not go on (a file that can not be written, say)
};

// Qt's page setup dialog for the printer; false when the user cancels it.
bool run_page_setup(QPrinter& printer);

// A printer without a settings file: the pages of a new settings file, on the system's default
// printer, or, where no printer is installed, into a PDF file named after the job in the current
// directory ("print.pdf" for a job without a name).
void prepare_without_settings(QPrinter& printer, const QString& job);

// The pages from first to last of what the source shows (the last lowered to the pages there are).
PrintStatus print_pages(QPrinter& printer, const PrintSource& source, int first_page, int last_page);

// The page width that a printed view is laid out for, in its pixels.
int printable_width(const QPrinter& printer);
