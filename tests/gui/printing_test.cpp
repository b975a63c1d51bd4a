// Page settings files, the page setup dialog and printing into PDF files on the offscreen
// platform. The pages are read back with poppler's tools: pdfinfo counts them and pdftotext
// shows the text each holds, which is there only when the page was printed as text.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QSyntaxHighlighter>
#include <QTemporaryDir>
#include <QTest>

#include "gui/drawing/drawing_operations.h"
#include "gui/services/page_settings.h"
#include "gui/services/print_job.h"
#include "gui/services/services_operations.h"
#include "gui/windows/vek_view.h"
#include "gui/windows/view_operations.h"
#include "gui_fixture.h"
#include "modal_answer.h"

namespace {

// Runs a tool to its end and gives back its standard output. A tool that fails or can not start is
// not reported here: it shows as empty or short output, so the callers check what they read, such
// as a page count or a picture that is not null.
QString run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // Blocks until the tool is done, up to Qt's default of 30 seconds. Reading before that could
    // give no output yet, or a part of it.
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdfinfo writes a line such as "Pages:          2"; mid(6) cuts the six characters of "Pages:"
// and the trimmed rest gives 2.
int page_count(const QString& pdf) {
    for (const QString& line : run("pdfinfo", {pdf}).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    // No such line means that pdfinfo could not read the file. The tests expect at least one page,
    // so 0 makes their comparisons fail.
    return 0;
}

// The lines of text on one page, counted from 1, without blank ones.
QStringList page_lines(const QString& pdf, int page) {
    // The same number as first and last page holds pdftotext to one page, and the "-" at the end
    // sends the text to standard output instead of a file.
    QString number = QString::number(page);
    QStringList lines = run("pdftotext", {"-f", number, "-l", number, "-layout", pdf, "-"}).split('\n');
    // Besides blank lines this drops the form feed that pdftotext puts at the end of a page, since
    // trimmed() counts it as white space.
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    // With -layout the text keeps its indentation on the page. It goes here, so that lines can be
    // compared with the text that was printed.
    for (QString& line : lines) line = line.trimmed();
    return lines;
}

// A QVERIFY that fails here marks the test as failed but returns from this helper alone; the
// caller goes on. The file is closed when the function ends, so its text is complete on disk
// before the caller reads or prints with it.
void write(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Fixes A4 and 10 mm margins, which the page sums and pixel positions in the tests below rest on.
// `more` holds whole lines, each with its line end, such as "pages: 2 to 99\n". It must not repeat
// a setting given here, since a setting given twice makes the file unusable.
QByteArray settings_for(const QString& pdf, const QByteArray& more = {}) {
    return "vek page settings\npaper: A4\nmargins: 10 10 10 10 mm\n" + more + "pdf: " + pdf.toUtf8() + "\n";
}

// Colours the word "blue" blue, as the editor's highlighter colours its words.
class BlueWords : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    // Runs for one block of text at a time. In "plain words blue words" the word is found at 12,
    // so characters 12 to 15 turn blue; the next search starts at 13, gives -1 and ends the loop.
    // These formats lie in the block's layout and not in the text, so printing has to carry them
    // over separately.
    void highlightBlock(const QString& line) override {
        for (qsizetype at = line.indexOf("blue"); at >= 0; at = line.indexOf("blue", at + 1))
            setFormat(int(at), 4, QColor(Qt::blue));
    }
};

}  // namespace

// Runs one test function, or one data row of it, between init and cleanup, with the window opened
// anew. The temporary folder is shared by them, so a file that one test or row leaves is still
// there for the next; tests that look whether a file exists depend on that.
class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A skip in initTestCase skips the whole test class, as nearly all results here are read
        // through these two tools.
        if (QStandardPaths::findExecutable("pdfinfo").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("poppler's pdfinfo and pdftotext are not installed (scripts/setup --tests installs them)");
    }
    // Runs before each test function and each data row. If the folder could not be made, the
    // failure here keeps the test function from running.
    void init() {
        gui.open();
        QVERIFY(folder.isValid());
    }
    void cleanup() { gui.close(); }

    void settings_files_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<double>("left_mm");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // The default last page is taken from PageSettings itself, so the rows without a page
        // range follow it if it changes. Both values are ints because a value streamed into a row
        // must have exactly the type of its column.
        const int all = PageSettings().last_page, found = SettingsReading::found;
        // Files whose settings are not found; the value columns do not count for them.
        auto unusable = [](const char* name, const char* lines, SettingsReading::Status status) {
            QTest::newRow(name) << QByteArray(lines) << int(status) << QString() << false << 0.0 << 0 << 0;
        };
        // Margins of 1 0.5 1 0.5 inches start with the left one: 1 inch is the 25.4 mm expected
        // here.
        QTest::newRow("every setting") << QByteArray("vek page settings\npaper: Letter\norientation: landscape\n"
                                                     "margins: 1 0.5 1 0.5 in\npages: 2 to 3\npdf: out.pdf\n")
                                       << found << "Letter" << true << 25.4 << 2 << 3;
        // The header and a PDF file are enough. What is missing becomes A4, portrait, 10 mm
        // margins and pages from 1 on.
        QTest::newRow("defaults for what is missing")
            << QByteArray("vek page settings\npdf: out.pdf\n") << found << "A4" << false << 10.0 << 1 << all;
        // The header, names and values count in any case, blanks around a name or value are
        // ignored, and comment and blank lines are skipped.
        QTest::newRow("any case, blanks, comments")
            << QByteArray("VEK Page Settings\n# mine\n\n  Paper :  a5 \nORIENTATION: Portrait\nPDF: out.pdf\n")
            << found << "A5" << false << 10.0 << 1 << all;
        // A paper may be given by its long name as well; the row expects the same paper as for its
        // short key, "Letter".
        QTest::newRow("a paper's name") << QByteArray("vek page settings\npaper: Letter / ANSI A\npdf: out.pdf\n")
                                        << found << "Letter" << false << 10.0 << 1 << all;
        QTest::newRow("a size of its own") << QByteArray("vek page settings\npaper: 100 x 150 mm\npdf: out.pdf\n")
                                           << found << "100 x 150 mm" << false << 10.0 << 1 << all;
        // Reading keeps 5 and 2 as they stand instead of rejecting them. Having no page to print
        // is a result of Printer, print_no_pages.
        QTest::newRow("an empty page range is no error here")
            << QByteArray("vek page settings\npages: 5 to 2\npdf: a.pdf\n") << found << "A4" << false << 10.0 << 5 << 2;
        // Rows with `none` are texts that do not have the form of a settings file: a missing
        // header, a line that is no setting, an unknown name or a repeated one.
        unusable("no header", "paper: A4\npdf: out.pdf\n", SettingsReading::none);
        unusable("a line without a colon", "vek page settings\npaper A4\n", SettingsReading::none);
        unusable("an unknown setting", "vek page settings\ncolour: red\n", SettingsReading::none);
        unusable("a setting twice", "vek page settings\npdf: a.pdf\npdf: b.pdf\n", SettingsReading::none);
        unusable("empty", "", SettingsReading::none);
        // From here on the form is right but a value can not be used, which is `rejected`. The
        // difference matters to Printer: with rejected settings it gives up with its own status
        // and shows no dialog.
        unusable("unknown paper", "vek page settings\npaper: A77\npdf: a.pdf\n", SettingsReading::rejected);
        unusable("unknown orientation", "vek page settings\norientation: sideways\npdf: a.pdf\n", SettingsReading::rejected);
        // Left and right margins of 110 and 100 mm add up to 210 mm, the whole width of the A4
        // page used when no paper is given.
        unusable("margins without room", "vek page settings\nmargins: 110 10 100 10 mm\npdf: a.pdf\n", SettingsReading::rejected);
        unusable("a negative margin", "vek page settings\nmargins: -1 10 10 10 mm\npdf: a.pdf\n", SettingsReading::rejected);
        unusable("margins without a unit", "vek page settings\nmargins: 1 1 1 1\npdf: a.pdf\n", SettingsReading::rejected);
        // Pages are counted from 1, so 0 is no page.
        unusable("page 0", "vek page settings\npages: 0 to 2\npdf: a.pdf\n", SettingsReading::rejected);
        unusable("a printer not installed", "vek page settings\nprinter: No such printer\n", SettingsReading::rejected);
        unusable("a printer and a PDF file", "vek page settings\nprinter: x\npdf: a.pdf\n", SettingsReading::rejected);
        unusable("no file name", "vek page settings\npdf:\n", SettingsReading::rejected);
    }
    // Writes the row's text to a file, reads it back and compares the columns. QFETCH is used just
    // for values the code works with; QTEST looks up the others by column name.
    void settings_files() {
        QFETCH(QByteArray, text);
        QFETCH(int, status);
        QFETCH(double, left_mm);
        QString path = folder.filePath("page.settings");
        write(path, text);
        SettingsReading reading = read_page_settings(path);
        QCOMPARE(int(reading.status), status);
        // After the status there is nothing more to compare in an unusable file, whose value
        // columns are mere fillers.
        if (status != SettingsReading::found) return;
        const PageSettings& settings = reading.settings;
        // A standard size is compared by its key. A custom one is taken from the settings text:
        // its second line is "paper: 100 x 150 mm", and mid(7) cuts "paper: " to leave "100 x 150
        // mm".
        QString paper = settings.layout.pageSize().id() == QPageSize::Custom
                            ? QString::fromUtf8(page_settings_text(settings)).section('\n', 1, 1).mid(7)
                            : settings.layout.pageSize().key();
        QTEST(paper, "paper");
        QTEST(settings.layout.orientation() == QPageLayout::Landscape, "landscape");
        // Changing units can leave a small remainder, so the margin is rounded to a tenth of a
        // millimetre: 1 inch gives 254 tenths and so 25.4.
        QCOMPARE(qRound(settings.layout.margins(QPageLayout::Millimeter).left() * 10) / 10.0, left_mm);
        QTEST(settings.first_page, "first");
        QTEST(settings.last_page, "last");
        // A PDF file is found beside the settings file.
        QVERIFY(settings.pdf.startsWith(folder.path() + "/"));
        // A file names one destination, a printer or a PDF file, and the rows that get here name a
        // PDF file.
        QVERIFY(settings.printer.isEmpty());
    }

    // Writes settings as text, reads them and writes them again: both texts must be equal, so
    // nothing is lost or changed on the way.
    void settings_text_reads_back() {
        PageSettings written;
        // The four margins differ, so two sides exchanged in writing or reading would show. The
        // size is a custom one and has to come back as its two lengths.
        written.layout = QPageLayout(QPageSize(QSizeF(120, 80), QPageSize::Millimeter), QPageLayout::Landscape,
                                     QMarginsF(12.5, 5, 7, 3.25), QPageLayout::Millimeter);
        // The folder is not created: the path is just written and read, and its blanks must
        // survive that.
        written.pdf = folder.filePath("a folder/with blanks.pdf");
        written.first_page = 3;
        written.last_page = 4;
        QString path = folder.filePath("again.settings");
        write(path, page_settings_text(written));
        SettingsReading reading = read_page_settings(path);
        QCOMPARE(int(reading.status), int(SettingsReading::found));
        QCOMPARE(page_settings_text(reading.settings), page_settings_text(written));
        QVERIFY(reading.settings.layout.isEquivalentTo(written.layout));
    }

    // Works the page setup dialog through its widgets, then reads the file that PrinterConfig
    // wrote. PrinterConfig returns after the dialog is closed, so the answer has to be in place
    // before the call.
    void printer_setup_writes_what_the_user_chose() {
        QString path = folder.filePath("chosen.settings");
        ModalAnswer<QPageSetupDialog> answer([](QPageSetupDialog* dialog) {
            // "pageSizeCombo", "landscape" and "leftMargin" are the object names in Qt's own page
            // setup dialog. A dialog without them would give null pointers here.
            auto* paper = dialog->findChild<QComboBox*>("pageSizeCombo");
            paper->setCurrentIndex(paper->findText("A5"));
            // On its circle: a radio button takes clicks only on the circle and its label.
            auto* landscape = dialog->findChild<QRadioButton*>("landscape");
            QTest::mouseClick(landscape, Qt::LeftButton, {}, QPoint(6, landscape->height() / 2));
            auto* left = dialog->findChild<QDoubleSpinBox*>("leftMargin");
            // Selected first, so that the typed 25 replaces the old margin instead of being
            // inserted into it.
            left->selectAll();
            QTest::keyClicks(left, "25");
            // Leaving the field makes the spin box take over the typed text before OK is pressed.
            QTest::keyClick(left, Qt::Key_Tab);
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        PrinterConfig(*gui.app, path.toStdString());
        QVERIFY(answer.answered());
        SettingsReading reading = read_page_settings(path);
        QCOMPARE(int(reading.status), int(SettingsReading::found));
        QCOMPARE(reading.settings.layout.pageSize().id(), QPageSize::A5);
        QCOMPARE(reading.settings.layout.orientation(), QPageLayout::Landscape);
        QCOMPARE(qRound(reading.settings.layout.margins(QPageLayout::Millimeter).left()), 25);
        // Without a printer installed, pages go into a PDF file in the current directory.
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            QCOMPARE(reading.settings.pdf, QDir::current().absoluteFilePath("print.pdf"));
        // Setting up writes the settings alone; the PDF file must not appear before something is
        // printed.
        QVERIFY(!QFile::exists(QDir::current().absoluteFilePath("print.pdf")));
    }

    // Shows the dialog twice on one file: first cancelled, which must leave the file as it was,
    // then accepted without a change, which must keep the settings the file had.
    void printer_setup_starts_from_the_file_and_cancelling_keeps_it() {
        QString path = folder.filePath("kept.settings");
        QByteArray kept = settings_for(folder.filePath("kept.pdf"), "orientation: landscape\npages: 2 to 9\n");
        write(path, kept);
        // Starts as false, so the check below fails both when the dialog ignored the file and when
        // no dialog was shown at all.
        bool landscape = false;
        ModalAnswer<QPageSetupDialog> cancelled([&](QPageSetupDialog* dialog) {
            landscape = dialog->findChild<QRadioButton*>("landscape")->isChecked();
            dialog->reject();
        });
        PrinterConfig(*gui.app, path.toStdString());
        QVERIFY(landscape);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte by byte: even the same settings written again in another form would fail.
        QCOMPARE(file.readAll(), kept);
        // Closed before the next call, which writes to the same file.
        file.close();
        // Accepted unchanged, the settings keep their page range and PDF file.
        ModalAnswer<QPageSetupDialog> accepted([](QPageSetupDialog* dialog) { dialog->accept(); });
        PrinterConfig(*gui.app, path.toStdString());
        SettingsReading reading = read_page_settings(path);
        QCOMPARE(reading.settings.first_page, 2);
        QCOMPARE(reading.settings.last_page, 9);
        QCOMPARE(reading.settings.pdf, folder.filePath("kept.pdf"));
    }

    // A settings file that is not there makes Printer show the page setup dialog, and its return
    // value tells how that ended.
    void printer_without_settings_asks_for_them() {
        QString missing = folder.filePath("missing.settings");
        ModalAnswer<QPageSetupDialog> cancelled([](QPageSetupDialog* dialog) { dialog->reject(); });
        QCOMPARE(Printer(*gui.app, "job", missing.toStdString(), "Main"), int(print_setup_cancelled));
        QVERIFY(cancelled.answered());
        // The second call has to ask again, which also shows that cancelling left no usable
        // settings behind. The first answer still watches, but it has run and answers just once,
        // so this dialog goes to the new one.
        ModalAnswer<QPageSetupDialog> accepted([](QPageSetupDialog* dialog) { dialog->accept(); });
        // The settings are now accepted, and Printer goes on to look for the view. A name that no
        // view has stops it there, so nothing is sent to a printer or written to the current
        // directory.
        QCOMPARE(Printer(*gui.app, "job", missing.toStdString(), "nothing"), int(print_no_view));
        QVERIFY(accepted.answered());
    }

    // The rows run in this order in one folder. The row that prints must stay last, because the
    // out.pdf it leaves would make the check for a missing file fail in the rows after it.
    void printer_statuses_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("status");
        QTest::newRow("rejected settings")
            << QByteArray("vek page settings\npaper: A77\npdf: out.pdf\n") << "Main" << int(print_settings_rejected);
        QTest::newRow("no such view") << QByteArray("vek page settings\npdf: out.pdf\n") << "nothing" << int(print_no_view);
        // The view fills one page, so a range that starts at page 2 leaves nothing to print.
        QTest::newRow("first page past the last")
            << QByteArray("vek page settings\npages: 2 to 5\npdf: out.pdf\n") << "Main" << int(print_no_pages);
        // The path is taken from the folder of the settings file, where no/such/folder does not
        // exist, so the PDF file can not be opened.
        QTest::newRow("a file that can not be written")
            << QByteArray("vek page settings\npdf: no/such/folder/out.pdf\n") << "Main" << int(print_stopped);
        QTest::newRow("printed") << QByteArray("vek page settings\npdf: out.pdf\n") << "Main" << int(print_done);
    }
    void printer_statuses() {
        QFETCH(QByteArray, settings);
        QFETCH(QString, view);
        QFETCH(int, status);
        QString path = folder.filePath("status.settings");
        write(path, settings);
        // No dialog may show: one would be answered here, and fail the test.
        ModalAnswer<QDialog> no_dialog([](QDialog* dialog) { dialog->reject(); });
        // The file is present and readable in each row, so Printer has no reason to ask for
        // settings; the answer above, for any QDialog, would catch it if it did.
        QCOMPARE(Printer(*gui.app, "job", path.toStdString(), view.toStdString()), status);
        QVERIFY(!no_dialog.answered());
        // Holds in both directions: the file must be there after print_done and must not be there
        // after the other statuses.
        QCOMPARE(QFile::exists(folder.filePath("out.pdf")), status == print_done);
    }

    // A 100-line editor: as many pages as its lines need, each ending at a line, every line
    // printed once and in order, and the editor as it was.
    void editor_prints_in_whole_lines() {
        // The parent view owns the editor, which goes away with it. The editor is not shown:
        // Printer finds it by its object name.
        auto* editor = new QPlainTextEdit(gui.app->find_view("Main"));
        editor->setObjectName("editor");
        // Set to a value other than the default, so that the check after printing notices if the
        // page's own wrapping stays on in the editor.
        editor->setLineWrapMode(QPlainTextEdit::NoWrap);
        QStringList lines;
        for (int line = 1; line <= 100; ++line) lines << QString("line %1 of the text").arg(line);
        editor->setPlainText(lines.join('\n'));
        QString pdf = folder.filePath("editor.pdf");
        write(folder.filePath("editor.settings"), settings_for(pdf));
        QCOMPARE(Printer(*gui.app, "editor", folder.filePath("editor.settings").toStdString(), "editor"), int(print_done));
        QCOMPARE(editor->lineWrapMode(), QPlainTextEdit::NoWrap);
        int pages = page_count(pdf);
        QVERIFY2(pages > 1, qPrintable(QString("%1 page(s)").arg(pages)));
        QStringList printed_lines;
        int full_page = 0;
        for (int page = 1; page <= pages; ++page) {
            QStringList on_page = page_lines(pdf, page);
            // The first of several pages is a full one and gives the measure: later pages must
            // hold as many lines, except the last, which may hold fewer.
            if (page == 1) full_page = int(on_page.size());
            if (page < pages) QCOMPARE(int(on_page.size()), full_page);
            printed_lines += on_page;
        }
        // A line cut at a page's edge, left out, printed twice or out of order makes the two lists
        // differ.
        QCOMPARE(printed_lines, lines);
        // The page count is 100 divided by the lines of a full page, rounded up. With 60 lines a
        // page, (100 + 59) / 60 gives 2.
        QCOMPARE(pages, (100 + full_page - 1) / full_page);
    }

    void editor_wraps_long_lines_at_the_page_width() {
        auto* editor = new QPlainTextEdit(gui.app->find_view("Main"));
        editor->setObjectName("editor");
        QString words;
        // The 60 words make one line of 410 characters, far more than fits across the page.
        for (int word = 1; word <= 60; ++word) words += QString("word%1 ").arg(word);
        editor->setPlainText(words.trimmed());
        QString pdf = folder.filePath("wrapped.pdf");
        write(folder.filePath("wrapped.settings"), settings_for(pdf));
        QCOMPARE(Printer(*gui.app, "wrapped", folder.filePath("wrapped.settings").toStdString(), "editor"), int(print_done));
        QStringList printed_lines = page_lines(pdf, 1);
        QVERIFY2(printed_lines.size() > 1, "the long line was not wrapped");
        // Joining the printed lines with one blank gives the text back only if lines were broken
        // between words and no word was lost.
        QCOMPARE(printed_lines.join(' '), words.trimmed());
    }

    // The editor's own text colour, and the colours its highlighter gives words.
    void editor_prints_in_its_colours() {
        // Text is drawn in the palette's red except for the word the highlighter turns blue, so
        // finding both colours on the page shows that both sources were used.
        auto* editor = new QPlainTextEdit(gui.main_view);
        editor->setObjectName("editor");
        QPalette colours = editor->palette();
        colours.setColor(QPalette::Text, Qt::red);
        editor->setPalette(colours);
        editor->setPlainText("plain words blue words");
        // Must live until Printer returns: a highlighter that goes away takes its formats with it.
        BlueWords blue(editor->document());
        // A new highlighter does its first pass later, from the event loop. Calling it here puts
        // the colours in place before printing starts.
        blue.rehighlight();
        QString pdf = folder.filePath("colours.pdf");
        write(folder.filePath("colours.settings"), settings_for(pdf));
        QCOMPARE(Printer(*gui.app, "colours", folder.filePath("colours.settings").toStdString(), "editor"), int(print_done));
        QString image = folder.filePath("colours");
        // With -singlefile, pdftoppm adds no page number to the name, so the picture is the given
        // path with ".png" added.
        run("pdftoppm", {"-r", "96", "-png", "-singlefile", pdf, image});
        QImage page(image + ".png");
        QVERIFY(!page.isNull());
        bool red = false, blue_found = false;
        // The one line of text stands at the top of the page, so the upper quarter is enough to
        // search.
        for (int y = 0; y < page.height() / 4; ++y) {
            for (int x = 0; x < page.width(); ++x) {
                QColor pixel = page.pixelColor(x, y);
                // Edges of letters are blended with the white paper, so the test looks for nearly
                // pure colour: a half-blended red of about 255, 128, 128 does not count, and
                // neither does black.
                red = red || (pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80);
                blue_found = blue_found || (pixel.blue() > 200 && pixel.red() < 80 && pixel.green() < 80);
            }
        }
        QVERIFY2(red, "no text in the editor's colour");
        QVERIFY2(blue_found, "no text in the highlighter's colour");
    }

    // Prints the same editor twice, whole and from page 2 on, and compares the two files.
    void page_range_prints_only_its_pages() {
        auto* editor = new QPlainTextEdit(gui.app->find_view("Main"));
        editor->setObjectName("editor");
        QStringList lines;
        for (int line = 1; line <= 100; ++line) lines << QString("line %1").arg(line);
        editor->setPlainText(lines.join('\n'));
        QString all = folder.filePath("all.pdf"), part = folder.filePath("part.pdf");
        write(folder.filePath("all.settings"), settings_for(all));
        // The last page, 99, lies far beyond the end: printing must stop at the last page there
        // is, without an error.
        write(folder.filePath("part.settings"), settings_for(part, "pages: 2 to 99\n"));
        QCOMPARE(Printer(*gui.app, "all", folder.filePath("all.settings").toStdString(), "editor"), int(print_done));
        QCOMPARE(Printer(*gui.app, "part", folder.filePath("part.settings").toStdString(), "editor"), int(print_done));
        // If neither file could be read, both counts would be 0, and 0 is not -1, so the test
        // fails then too.
        QCOMPARE(page_count(part), page_count(all) - 1);
        // The range chooses among the same pages and does not divide the text anew: the first page
        // of the part is the second of the whole.
        QCOMPARE(page_lines(part, 1), page_lines(all, 2));
    }

    // A view taller than a page goes onto pages in bands; its controls print as text, and the
    // paper stays white where the view colour is.
    void tall_view_prints_in_bands_data() {
        QTest::addColumn<bool>("scrolled");
        QTest::newRow("a view") << false;
        QTest::newRow("a view in a scroll area") << true;
    }
    void tall_view_prints_in_bands() {
        QFETCH(bool, scrolled);
        View(*gui.app, {0, 0, 399, 299}, "holder", "Main");
        QWidget* tall = nullptr;
        if (scrolled) {
            auto* scroll = new QScrollArea(gui.app->find_view("holder"));
            // The scroll area has the name that is printed. It is just 200 pixels high, yet its
            // whole content of 2000 must come out, not the part in sight.
            scroll->setObjectName("tall");
            scroll->resize(300, 200);
            tall = new VekView("inner", nullptr);
            tall->resize(300, 2000);
            // The scroll area takes ownership of the widget, which was made without a parent.
            scroll->setWidget(tall);
        } else {
            View(*gui.app, {0, 0, 299, 1999}, "tall", "holder");
            tall = gui.app->find_view("tall");
        }
        auto* top = new QLabel("At the top", tall);
        top->move(10, 10);
        // A child added to a parent already on screen stays hidden until it is shown, and a hidden
        // label would be missing from the page.
        top->show();
        auto* lower = new QLabel("Further down", tall);
        // A4 less two margins of 10 mm is 277 mm high, about 1047 pixels at 96 an inch. So 2000
        // pixels need two pages, and 1500 lies on the second.
        lower->move(10, 1500);
        lower->show();
        QString pdf = folder.filePath("tall.pdf");
        write(folder.filePath("tall.settings"), settings_for(pdf));
        QCOMPARE(Printer(*gui.app, "tall", folder.filePath("tall.settings").toStdString(), "tall"), int(print_done));
        QCOMPARE(page_count(pdf), 2);
        QCOMPARE(page_lines(pdf, 1), QStringList{"At the top"});
        QCOMPARE(page_lines(pdf, 2), QStringList{"Further down"});
        // At 96 pixels an inch, as pdftoppm renders it: white where nothing but the view colour is.
        QString image = folder.filePath("page");
        run("pdftoppm", {"-r", "96", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, image});
        QImage page(image + ".png");
        QVERIFY(!page.isNull());
        // About 198 by 561 pixels on the page: within the printed view, which starts 38 pixels in
        // and is 300 wide, and well away from the label at its top.
        QCOMPARE(page.pixelColor(page.width() / 4, page.height() / 2), QColor(Qt::white));
    }

    // A drawing view prints its drawing list as shapes and text, not as a picture of the screen.
    void drawing_prints_as_shapes_and_text() {
        View(*gui.app, {0, 0, 299, 299}, "canvas", "Main");
        DrawText(*gui.app, {20, 40}, "Drawn words", "canvas");
        DrawRect(*gui.app, {100, 100, 199, 199}, "canvas");
        QString pdf = folder.filePath("drawing.pdf");
        write(folder.filePath("drawing.settings"), settings_for(pdf));
        QCOMPARE(Printer(*gui.app, "drawing", folder.filePath("drawing.settings").toStdString(), "canvas"), int(print_done));
        // pdftotext finds the words only if they were printed as text; a picture of the view would
        // give no lines.
        QCOMPARE(page_lines(pdf, 1), QStringList{"Drawn words"});
        QString image = folder.filePath("drawing-page");
        run("pdftoppm", {"-r", "96", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, image});
        QImage page(image + ".png");
        QVERIFY(!page.isNull());
        // The rectangle's middle, 150 pixels in from the printable area's corner at 10 mm.
        int margin = qRound(10 / 25.4 * 96);
        // The margin is 37.8 pixels, rounded to 38, so this looks at 188, 188, inside the filled
        // rectangle, which reaches from 138 to 237.
        QCOMPARE(page.pixelColor(margin + 150, margin + 150), QColor(Qt::black));
        // 288, 288 is outside the rectangle but still inside the canvas, so it shows that the
        // canvas background is left out.
        QCOMPARE(page.pixelColor(margin + 250, margin + 250), QColor(Qt::white));
    }

    // Hiding the window suspends its drawing. Printing must still give the content, and must leave
    // the drawing suspended afterwards.
    void window_with_suspended_drawing_still_prints() {
        auto* label = new QLabel("Still printed", gui.main_view);
        label->show();
        WindowHide(*gui.app, "Main");
        QString pdf = folder.filePath("hidden.pdf");
        write(folder.filePath("hidden.settings"), settings_for(pdf));
        QCOMPARE(Printer(*gui.app, "hidden", folder.filePath("hidden.settings").toStdString(), "Main"), int(print_done));
        QCOMPARE(page_lines(pdf, 1), QStringList{"Still printed"});
        QVERIFY(!gui.window->updatesEnabled());
    }

private:
    GuiFixture gui;
    // Made with the test object and removed with its content at the end of the run, not between
    // tests. A new test should use file names of its own.
    QTemporaryDir folder;
};

// Makes the QApplication and runs the private slots. The moc file is included after it because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
