#include "gui/services/print_job.h"

#include <QDir>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "gui/services/page_settings.h"
#include "gui/services/print_sources.h"

namespace {

// How many of a view's pixels make an inch on paper: those of the pictures the pages are
// recorded in.
int pixels(double inches) { return static_cast<int>(std::ceil(inches * QPicture().logicalDpiY())); }

QSize printable_size(const QPrinter& printer) {
    QSizeF area = printer.pageLayout().paintRect(QPageLayout::Inch).size();
    return QSize(pixels(area.width()), pixels(area.height()));
}

QString pdf_name(const QString& job) {
    if (job.isEmpty()) return QStringLiteral("print.pdf");
    QString name = job;
    name.replace('/', '_');
    return name.endsWith(".pdf", Qt::CaseInsensitive) ? name : name + ".pdf";
}

}  // namespace

bool run_page_setup(QPrinter& printer) {
    QPageSetupDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

void prepare_without_settings(QPrinter& printer, const QString& job) {
    printer.setPageLayout(PageSettings().layout);
    // Qt aims a new printer at the default printer, and at a PDF file where there is none.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(QDir::current().absoluteFilePath(pdf_name(job)));
}

int printable_width(const QPrinter& printer) { return printable_size(printer).width(); }

PrintStatus print_pages(QPrinter& printer, const PrintSource& source, int first_page, int last_page) {
    QSize page = printable_size(printer);
    QSize whole = source.size();
    int page_height = page.height();
    // Whole lines a page, unless not even one line fits.
    if (source.line_height() <= page_height) page_height -= page_height % source.line_height();
    int pages = std::max(1, (whole.height() + page_height - 1) / page_height);
    last_page = std::min(last_page, pages);
    if (last_page < first_page) return print_no_pages;
    QPainter painter;
    if (!painter.begin(&printer)) return print_stopped;
    for (int number = first_page; number <= last_page; ++number) {
        if (number > first_page && !printer.newPage()) return print_stopped;
        int top = (number - 1) * page_height;
        QRect band(0, top, std::min(page.width(), whole.width()), std::min(page_height, whole.height() - top));
        // Recorded at the view's pixels: played onto the printer, it takes the printer's resolution.
        QPicture shown;
        QPainter band_painter(&shown);
        band_painter.setClipRect(0, 0, band.width(), band.height());
        source.paint(band_painter, band);
        band_painter.end();
        painter.drawPicture(0, 0, shown);
    }
    if (!painter.end()) return print_stopped;
    bool failed = printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted;
    return failed ? print_stopped : print_done;
}
