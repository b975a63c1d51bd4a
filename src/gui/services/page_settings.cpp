/*
 * Reads page settings from text, writes them back and applies them to a printer. Reading first
 * gathers the lines into a table of names and values, which decides whether the text has the right
 * form, and only then turns the values into a layout, a page range and a destination. Writing goes
 * from a printer to a PageSettings to text, with lengths in millimetres. Helpers report a bad
 * value as an empty optional or false, which the reader turns into a status.
 */
#include "gui/services/page_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace {

const QString header = QStringLiteral("vek page settings");
const QStringList setting_names = {"paper", "orientation", "margins", "pages", "printer", "pdf"};
using Values = QHash<QString, QString>;

std::optional<QPageLayout::Unit> unit_of(const QString& word) {
    if (word.compare("mm", Qt::CaseInsensitive) == 0) return QPageLayout::Millimeter;
    if (word.compare("pt", Qt::CaseInsensitive) == 0) return QPageLayout::Point;
    if (word.compare("in", Qt::CaseInsensitive) == 0) return QPageLayout::Inch;
    return std::nullopt;
}

std::optional<double> number_of(const QString& word) {
    bool ok = false;
    double number = word.toDouble(&ok);  // always with a decimal point, whatever the locale
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<QPageSize> paper_of(const QString& value) {
    static const QRegularExpression size(R"(^(\S+)\s*x\s*(\S+)\s+(\S+)$)", QRegularExpression::CaseInsensitiveOption);
    // A value of this shape is settled here and not tried as a name. In "210x297 mm" the first
    // group takes the whole first word, then gives back characters until an "x" follows it,
    // leaving 210, 297 and mm.
    if (QRegularExpressionMatch match = size.match(value); match.hasMatch()) {
        auto width = number_of(match.captured(1)), height = number_of(match.captured(2));
        auto unit = unit_of(match.captured(3));
        if (!width || !height || !unit || *width <= 0 || *height <= 0) return std::nullopt;
        // Both unit kinds list their units in the same order.
        return QPageSize(QSizeF(*width, *height), static_cast<QPageSize::Unit>(*unit), QString(),
                         QPageSize::ExactMatch);
    }
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        // Custom has no fixed size that a name could stand for; such paper is given by width and
        // height above.
        if (id == QPageSize::Custom) continue;
        QPageSize paper(static_cast<QPageSize::PageSizeId>(id));
        bool named = value.compare(paper.key(), Qt::CaseInsensitive) == 0 ||
                     value.compare(paper.name(), Qt::CaseInsensitive) == 0;
        if (named) return paper;
    }
    return std::nullopt;
}

std::optional<QPageLayout::Orientation> orientation_of(const QString& value) {
    if (value.compare("portrait", Qt::CaseInsensitive) == 0) return QPageLayout::Portrait;
    if (value.compare("landscape", Qt::CaseInsensitive) == 0) return QPageLayout::Landscape;
    return std::nullopt;
}

QStringList words_of(const QString& value) {
    static const QRegularExpression blanks(R"(\s+)");
    return value.split(blanks, Qt::SkipEmptyParts);
}

// The paper with its orientation and margins; nothing when the margins leave no room on it.
std::optional<QPageLayout> layout_of(const Values& values) {
    // Each value starts from its default, so a setting left out keeps it, while one that is
    // present but wrong fails the whole layout.
    PageSettings defaults;
    QPageSize paper = defaults.layout.pageSize();
    QPageLayout::Orientation orientation = defaults.layout.orientation();
    QMarginsF margins = defaults.layout.margins();
    QPageLayout::Unit unit = defaults.layout.units();
    if (values.contains("paper")) {
        auto given = paper_of(values["paper"]);
        if (!given) return std::nullopt;
        paper = *given;
    }
    if (values.contains("orientation")) {
        auto given = orientation_of(values["orientation"]);
        if (!given) return std::nullopt;
        orientation = *given;
    }
    if (values.contains("margins")) {
        QStringList words = words_of(values["margins"]);
        if (words.size() != 5) return std::nullopt;
        double sides[4];
        for (int side = 0; side < 4; ++side) {
            auto number = number_of(words[side]);
            if (!number || *number < 0) return std::nullopt;
            sides[side] = *number;
        }
        auto given = unit_of(words[4]);
        if (!given) return std::nullopt;
        margins = QMarginsF(sides[0], sides[1], sides[2], sides[3]);
        unit = *given;
    }
    // Built without margins first, so that the paper can be measured in the margins' unit with its
    // orientation applied. On A4, left and right margins of 105 mm use up the whole 210 mm in
    // portrait and fail, but fit the 297 mm width in landscape.
    QPageLayout layout(paper, orientation, QMarginsF(), unit);
    QRectF paper_area = layout.fullRect(unit);
    if (margins.left() + margins.right() >= paper_area.width() ||
        margins.top() + margins.bottom() >= paper_area.height())
        return std::nullopt;
    if (!layout.setMargins(margins)) return std::nullopt;
    return layout;
}

// Digits too large for an int make toInt fail and so reject the settings. A range such as "3 to 1"
// passes here; print_pages finds that it holds no page. The two fields may be set even when the
// result is false.
bool take_pages(const QString& value, PageSettings& settings) {
    static const QRegularExpression range(R"(^(\d+)\s+to\s+(\d+)$)", QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch match = range.match(value);
    if (!match.hasMatch()) return false;
    bool first_ok = false, last_ok = false;
    settings.first_page = match.captured(1).toInt(&first_ok);
    settings.last_page = match.captured(2).toInt(&last_ok);
    return first_ok && last_ok && settings.first_page >= 1 && settings.last_page >= 1;
}

bool take_destination(const Values& values, const QDir& folder, PageSettings& settings) {
    if (values.contains("printer") && values.contains("pdf")) return false;
    if (values.contains("pdf")) {
        if (values["pdf"].isEmpty()) return false;
        // In the folder /tmp/jobs, "letter.pdf" becomes /tmp/jobs/letter.pdf and "../letter.pdf"
        // becomes /tmp/letter.pdf; an absolute path keeps its own folder.
        settings.pdf = QDir::cleanPath(folder.absoluteFilePath(values["pdf"]));
        return true;
    }
    // With neither setting a default printer must exist: without one the name is empty, is not in
    // the list, and the settings are rejected.
    settings.printer = values.contains("printer") ? values["printer"] : QPrinterInfo::defaultPrinterName();
    return QPrinterInfo::availablePrinterNames().contains(settings.printer);
}

// Rounds to hundredths and writes no trailing zeros: 10.0 gives "10" and 3.5278 gives "3.53".
QString number_text(double number) { return QString::number(std::round(number * 100) / 100, 'g', 10); }

QString paper_text(const QPageSize& paper) {
    if (paper.id() != QPageSize::Custom) return paper.key();
    QSizeF size = paper.size(QPageSize::Millimeter);
    return number_text(size.width()) + " x " + number_text(size.height()) + " mm";
}

}  // namespace

SettingsReading read_page_settings(const QString& path) {
    SettingsReading reading{SettingsReading::none, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return reading;
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (lines.takeFirst().trimmed().compare(header, Qt::CaseInsensitive) != 0) return reading;
    Values values;
    for (const QString& line : lines) {
        QString text = line.trimmed();
        if (text.isEmpty() || text.startsWith('#')) continue;
        // Only the first colon divides the line, so a value may hold colons itself.
        qsizetype colon = text.indexOf(':');
        if (colon < 0) return reading;
        QString name = text.left(colon).trimmed().toLower();
        if (!setting_names.contains(name) || values.contains(name)) return reading;
        values.insert(name, text.mid(colon + 1).trimmed());
    }
    // The form is right from here on, so a failure now means rejected. The settings may be partly
    // filled by then and count only once the status is found.
    reading.status = SettingsReading::rejected;
    std::optional<QPageLayout> layout = layout_of(values);
    if (!layout) return reading;
    reading.settings.layout = *layout;
    if (values.contains("pages") && !take_pages(values["pages"], reading.settings)) return reading;
    if (!take_destination(values, QFileInfo(path).absoluteDir(), reading.settings)) return reading;
    reading.status = SettingsReading::found;
    return reading;
}

QByteArray page_settings_text(const PageSettings& settings) {
    const QPageLayout& layout = settings.layout;
    QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    QString text = header + "\n";
    text += "paper: " + paper_text(layout.pageSize()) + "\n";
    bool landscape = layout.orientation() == QPageLayout::Landscape;
    text += QString("orientation: ") + (landscape ? "landscape" : "portrait") + "\n";
    text += "margins: " + number_text(margins.left()) + " " + number_text(margins.top()) + " " +
            number_text(margins.right()) + " " + number_text(margins.bottom()) + " mm\n";
    // The default range is not written, since a missing line reads back as every page.
    if (settings.first_page != 1 || settings.last_page != PageSettings().last_page)
        text += "pages: " + QString::number(settings.first_page) + " to " + QString::number(settings.last_page) + "\n";
    text += settings.pdf.isEmpty() ? "printer: " + settings.printer + "\n" : "pdf: " + settings.pdf + "\n";
    return text.toUtf8();
}

bool apply_page_settings(const PageSettings& settings, QPrinter& printer) {
    if (settings.pdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(settings.printer);
        // Reading the name back shows whether the printer took it.
        if (printer.printerName() != settings.printer) return false;
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(settings.pdf);
    }
    return printer.setPageLayout(settings.layout);
}

// The page range comes from the caller, not from the printer, so a range set on the printer itself
// is not picked up.
PageSettings page_settings_of(const QPrinter& printer, int first_page, int last_page) {
    PageSettings settings;
    settings.layout = printer.pageLayout();
    if (printer.outputFormat() == QPrinter::PdfFormat) settings.pdf = printer.outputFileName();
    else settings.printer = printer.printerName();
    settings.first_page = first_page;
    settings.last_page = last_page;
    return settings;
}
