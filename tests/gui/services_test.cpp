// Alerts, file panels, the clipboard and sound on the offscreen platform: each dialog is answered
// from the test through its real widgets, as a user would, while the operation waits for it.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <algorithm>

#include "gui/services/services_operations.h"
#include "gui_fixture.h"
#include "modal_answer.h"

namespace {

// The alert's buttons from left to right, as the user sees them.
QList<QAbstractButton*> buttons_left_to_right(QMessageBox* box) {
    // QMessageBox lists its buttons in the order they were added, while the platform's style
    // decides where they lie. Sorting by place makes the index in a test row mean what the user
    // sees.
    QList<QAbstractButton*> buttons = box->buttons();
    std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton* a, QAbstractButton* b) {
        // A button's own x() is relative to the widget that holds it, so both corners are mapped
        // to the box to be compared in one system of coordinates.
        return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
    });
    return buttons;
}

// Gives the raw label texts, in the order of the list passed in. A doubled ampersand, which a
// button shows as one, stays doubled here.
QStringList labels(const QList<QAbstractButton*>& buttons) {
    QStringList texts;
    for (QAbstractButton* button : buttons) texts << button->text();
    return texts;
}

// Types a name into the panel's name field and presses Return.
void type_name(QFileDialog* panel, const QString& name) {
    // The field is found by the object name it has in Qt's own file dialog. If it is missing,
    // QVERIFY leaves this helper and not the test; the panel then stays open until ModalAnswer's
    // deadline rejects it.
    auto* field = panel->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(field);
    // A proposed name may already stand in the field, and the typed keys would be added to it.
    field->clear();
    QTest::keyClicks(field, name);
    QTest::keyClick(field, Qt::Key_Return);
}

// A failed open marks the test as failed but returns from this helper alone, so the caller goes
// on. The file is flushed and closed when `file` goes out of scope, before the caller opens a
// panel on it.
void write_file(const QString& path, const QByteArray& content = "x") {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

}  // namespace

// The tests share one pattern: declare the variables that take what the dialog shows, declare a
// ModalAnswer that fills them and ends the dialog, then call the operation, which returns once the
// dialog is closed. The comparisons come after that. The variables must be declared before the
// answer, because its function holds them by reference.
class ServicesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's file panels keep settings for the next panel; the tests' go elsewhere than the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test runs init and cleanup around every data row too, so a row does not start with the
    // windows of the row before.
    void init() { gui.open(); }
    void cleanup() { gui.close(); }

    // `press` counts the buttons from 0 as they lie on the screen, `result` is the number the
    // operation returns, counted from 1. Pressing index 2 of Yes, No, Maybe therefore gives 3.
    void alert_buttons_data() {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("third");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("press");  // counted from 0, left to right
        QTest::addColumn<int>("result");
        QTest::newRow("empty third shows two, No is 2") << "No" << "" << QStringList{"Yes", "No"} << 1 << 2;
        QTest::newRow("three, the third is 3") << "No" << "Maybe" << QStringList{"Yes", "No", "Maybe"} << 2 << 3;
        QTest::newRow("first of three is 1") << "No" << "Maybe" << QStringList{"Yes", "No", "Maybe"} << 0 << 1;
        // With the second label empty, Later is the third argument but the second button shown.
        // Pressing index 1 gives 2, so the result counts buttons and not arguments.
        QTest::newRow("empty second: the buttons given count")
            << "" << "Later" << QStringList{"Yes", "Later"} << 1 << 2;
        QTest::newRow("one button") << "" << "" << QStringList{"Yes"} << 0 << 1;
        // A single ampersand in a button's text marks the next letter as its shortcut. The
        // operation has to double it, so "R&D" is expected as "R&&D" in the button.
        QTest::newRow("an ampersand is shown") << "R&D" << "" << QStringList{"Yes", "R&&D"} << 1 << 2;
    }
    void alert_buttons() {
        QFETCH(QString, second);
        QFETCH(QString, third);
        QFETCH(QStringList, shown);
        QFETCH(int, press);
        QStringList seen;
        ModalAnswer<QMessageBox> answer([&](QMessageBox* box) {
            QList<QAbstractButton*> buttons = buttons_left_to_right(box);
            seen = labels(buttons);
            // The click ends the dialog's loop, so the labels have to be read before it.
            QTest::mouseClick(buttons.value(press), Qt::LeftButton);
        });
        int pressed = NewAlert(*gui.app, "Save the changes?", "Yes", second.toStdString(), third.toStdString(), "info");
        // Checked first, so that a dialog that did not appear is reported as such and not as a
        // wrong list of labels.
        QVERIFY(answer.answered());
        QCOMPARE(seen, shown);
        QTEST(pressed, "result");
    }

    // The alert has the buttons Cancel, Later and Quit. Both rows expect 3, so the last one has to
    // be the default button and hold the focus as well.
    void alert_keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Return presses the last button") << int(Qt::Key_Return) << 3;
        QTest::newRow("Space presses the focused, last button") << int(Qt::Key_Space) << 3;
    }
    void alert_keys() {
        QFETCH(int, key);
        // QTest sends a key straight to the widget it is given, so the key goes to the widget with
        // the focus, where a real key press would arrive. Space would press no button if it were
        // sent to the box itself.
        ModalAnswer<QMessageBox> answer([&](QMessageBox* box) { QTest::keyClick(box->focusWidget(), Qt::Key(key)); });
        QTEST(NewAlert(*gui.app, "Quit?", "Cancel", "Later", "Quit", ""), "result");
    }

    // QMessageBox takes a lone button as its escape button, which lets both Escape and the
    // window's close box end the alert. A ModalAnswer answers one dialog, so a new one is made for
    // each way.
    void one_button_alert_takes_escape_and_close_box() {
        for (bool by_escape : {true, false}) {
            ModalAnswer<QMessageBox> answer([&](QMessageBox* box) {
                QCOMPARE(box->windowTitle(), QString("Alert!"));
                QCOMPARE(labels(box->buttons()), QStringList{"Fine"});
                if (by_escape) QTest::keyClick(box, Qt::Key_Escape);
                else box->close();
            });
            CreateAlert(*gui.app, "Done.", "Fine", "");
            QVERIFY(answer.answered());
            // Makes sure that the alert is gone before the second round starts, whose answer could
            // otherwise get the old box.
            QVERIFY(!QApplication::activeModalWidget());
        }
    }

    // The type is matched in any case and as a part of the text: "stop info" holds two known
    // words, and the information icon wins.
    void alert_icons_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("icon");
        QTest::newRow("warning, any case") << "Warning" << int(QMessageBox::Warning);
        QTest::newRow("info") << "INFO" << int(QMessageBox::Information);
        QTest::newRow("idea") << "idea" << int(QMessageBox::Information);
        QTest::newRow("stop") << "stop" << int(QMessageBox::Critical);
        QTest::newRow("info is tested before stop") << "stop info" << int(QMessageBox::Information);
        QTest::newRow("anything else: no icon") << "happy" << int(QMessageBox::NoIcon);
    }
    void alert_icons() {
        QFETCH(QString, type);
        QFETCH(int, icon);
        // No icon has the value -1, while NoIcon is 0. An alert that was not answered therefore
        // fails in the row for no icon too.
        int shown = -1;
        QString text;
        ModalAnswer<QMessageBox> answer([&](QMessageBox* box) {
            shown = box->icon();
            // The label is found by the name QMessageBox gives it. The tags have to be in its text
            // just as they were passed.
            text = box->findChild<QLabel*>("qt_msgbox_label")->text();
            box->buttons().first()->click();
        });
        CreateAlert(*gui.app, "<b>plain</b> text", "OK", type.toStdString());
        QCOMPARE(shown, icon);
        QCOMPARE(text, QString("<b>plain</b> text"));
    }

    void load_panel_start_paths_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("opens_in");
        QTest::newRow("a folder that does not exist: home") << "/no/such/folder" << QDir::homePath();
        QTest::newRow("an existing folder") << QDir::tempPath() << QDir::tempPath();
    }
    void load_panel_start_paths() {
        QFETCH(QString, start);
        QFETCH(QString, opens_in);
        QString title, directory;
        ModalAnswer<QFileDialog> answer([&](QFileDialog* panel) {
            title = panel->windowTitle();
            // The folder is read while the panel is open, since the panel belongs to the operation
            // and may be gone once that returns.
            directory = panel->directory().absolutePath();
            panel->reject();
        });
        // The panel runs while this argument is evaluated. A rejected panel gives an empty path.
        QCOMPARE(LoadFilePanel(*gui.app, start.toStdString()), std::string());
        QVERIFY(answer.answered());
        QCOMPARE(title, QString("Open"));
        QCOMPARE(directory, QDir(opens_in).absolutePath());
    }

    // The first round opens the panel in the temporary folder, the second passes an empty path and
    // has to open there again. Both are rejected, so the folder is remembered from a cancelled
    // panel as well.
    void panel_without_a_path_opens_where_the_last_one_was() {
        QTemporaryDir folder;
        QString directory;
        for (const QString& start : {folder.path(), QString()}) {
            ModalAnswer<QFileDialog> answer([&](QFileDialog* panel) {
                directory = panel->directory().absolutePath();
                panel->reject();
            });
            SaveFilePanel(*gui.app, start.toStdString());
        }
        QCOMPARE(directory, QDir(folder.path()).absolutePath());
    }

    void load_panel_returns_the_chosen_file() {
        QTemporaryDir folder;
        // The file is made before the panel opens. The user types the bare name, and the operation
        // has to return it joined to the folder.
        write_file(folder.filePath("notes.txt"));
        ModalAnswer<QFileDialog> answer([&](QFileDialog* panel) { type_name(panel, "notes.txt"); });
        QCOMPARE(LoadFilePanel(*gui.app, folder.path().toStdString()), folder.filePath("notes.txt").toStdString());
    }

    void save_panel_proposes_a_name_for_a_new_file() {
        QTemporaryDir folder;
        QString proposed;
        ModalAnswer<QFileDialog> answer([&](QFileDialog* panel) {
            QCOMPARE(panel->windowTitle(), QString("Save"));
            // The proposed name is read before Return accepts it as it stands. Nothing is typed,
            // so the path returned later comes from the proposal.
            proposed = panel->findChild<QLineEdit*>("fileNameEdit")->text();
            QTest::keyClick(panel->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
        });
        std::string path = SaveFilePanel(*gui.app, folder.path().toStdString(), "letter.txt");
        QCOMPARE(proposed, QString("letter.txt"));
        QCOMPARE(path, folder.filePath("letter.txt").toStdString());
        // The panel names a path and leaves the writing to the program, so no file may be there
        // yet.
        QVERIFY(!QFile::exists(folder.filePath("letter.txt")));
    }

    void save_panel_without_a_name() {
        QTemporaryDir folder;
        ModalAnswer<QFileDialog> typed([&](QFileDialog* panel) { type_name(panel, "new.txt"); });
        QCOMPARE(SaveFilePanel(*gui.app, folder.path().toStdString()), folder.filePath("new.txt").toStdString());
        // `typed` is still in scope and polling, but it has answered once and leaves this second
        // panel to `cancelled`. It would act again only at its deadline, by rejecting a dialog
        // still open then.
        ModalAnswer<QFileDialog> cancelled([&](QFileDialog* panel) { panel->reject(); });
        QCOMPARE(SaveFilePanel(*gui.app, folder.path().toStdString()), std::string());
    }

    // The list of files shows each size, kind and date whole: no column cuts its entries short.
    void panel_columns_fit_their_entries_data() {
        QTest::addColumn<bool>("saving");
        QTest::newRow("load") << false;
        QTest::newRow("save") << true;
    }
    void panel_columns_fit_their_entries() {
        QFETCH(bool, saving);
        QTemporaryDir folder;
        // 21800 bytes are about 21.3 KiB, which gives a longer size entry than the one byte of
        // notes.txt. The picture adds a further kind.
        write_file(folder.filePath("data.bin"), QByteArray(21800, 'x'));
        QImage(40, 40, QImage::Format_RGB32).save(folder.filePath("picture.png"));
        write_file(folder.filePath("notes.txt"));
        // Qt's own widths, not those of an earlier panel.
        QSettings(QSettings::UserScope, "QtProject").remove("FileDialog");
        // The condition below assigns this on each try, so the message of a failure names the
        // entries that were still cut.
        QString cut_short;
        ModalAnswer<QFileDialog> answer([&](QFileDialog* panel) {
            auto* list = panel->findChild<QTreeView*>();
            QVERIFY(list);
            QAbstractItemModel* files = list->model();
            // The panel reads the folder, then each entry's size and kind, while it is shown.
            QTRY_COMPARE(files->rowCount(list->rootIndex()), 3);
            QTRY_VERIFY(!files->index(0, 2, list->rootIndex()).data().toString().isEmpty());
            // An entry is cut short when its column is narrower than the entry asks to be.
            auto columns_cut_short = [&] {
                QStringList cut;
                for (int row = 0; row < files->rowCount(list->rootIndex()); ++row)
                    for (int column = 0; column < list->header()->count(); ++column) {
                        QModelIndex entry = files->index(row, column, list->rootIndex());
                        if (list->columnWidth(column) < list->sizeHintForIndex(entry).width())
                            cut << entry.data().toString();
                    }
                return cut.join(", ");
            };
            // Entries go on filling in after the panel is shown and the columns have to follow
            // them, so the check is repeated until it holds or time runs out.
            QTRY_VERIFY2((cut_short = columns_cut_short()).isEmpty(), qPrintable(cut_short));
            panel->reject();
        });
        if (saving) SaveFilePanel(*gui.app, folder.path().toStdString());
        else LoadFilePanel(*gui.app, folder.path().toStdString());
        QVERIFY(answer.answered());
        // The next panel, of this program or another, finds Qt's own sizing in the settings kept.
        QStandardItemModel four_columns(0, 4);
        // A bare header over an empty model of four columns can restore the saved state and show
        // its resize modes without another panel being opened.
        QHeaderView kept(Qt::Horizontal);
        kept.setModel(&four_columns);
        QVERIFY(kept.restoreState(QSettings(QSettings::UserScope, "QtProject").value("FileDialog/treeViewHeader").toByteArray()));
        for (int column = 0; column < kept.count(); ++column) QCOMPARE(kept.sectionResizeMode(column), QHeaderView::Interactive);
    }

    void clipboard_round_trip_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("plain") << QByteArray("abc");
        QTest::newRow("UTF-8") << QByteArray("Grüße, 世界");
        // The bytes FF and FE occur in no valid UTF-8, so a plain conversion to QString and back
        // would lose them. The blank also ends the second escape; a letter from a to f there would
        // be read as part of it.
        QTest::newRow("bytes that are no UTF-8") << QByteArray("a\xff\xfe z");
        QTest::newRow("empty") << QByteArray();
    }
    void clipboard_round_trip() {
        QFETCH(QByteArray, text);
        ClipboardCopy(*gui.app, text.toStdString());
        QCOMPARE(ClipboardPaste(*gui.app), text.toStdString());
    }

    void clipboard_text_for_other_programs_is_utf8() {
        ClipboardCopy(*gui.app, "Grüße");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8("Grüße"));
        // Text set directly through Qt lacks whatever ClipboardCopy adds, as text from another
        // program does.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("from élsewhere"));
        QCOMPARE(ClipboardPaste(*gui.app), std::string("from élsewhere"));
    }

    void clipboard_without_text_pastes_nothing() {
        auto* image_only = new QMimeData;
        image_only->setData("image/png", QByteArray("\x89PNG"));
        // The clipboard takes ownership of the data object, so the test must not delete it. Its
        // format matters here and not its content.
        QGuiApplication::clipboard()->setMimeData(image_only);
        QCOMPARE(ClipboardPaste(*gui.app), std::string());
    }

    // The sound module is linked with this test, so soundplay finds it loaded.
    void sound_starts_only_where_it_can_be_heard() {
        QTemporaryDir folder;
        QString wav = folder.filePath("tick.wav");
        write_wav(wav);
        // The last argument 1 asks for a sound that repeats, which the player shows below as
        // infinite loops.
        SoundPlay(*gui.app, wav.toStdString(), 1);
        auto* player = gui.app->findChild<QMediaPlayer*>();
        // A machine without an audio output tests the other half of the rule: no player may have
        // been made, and the test ends here.
        if (QMediaDevices::audioOutputs().isEmpty()) {
            QVERIFY2(!player, "a sound was started without an audio output");
            return;
        }
        QVERIFY(player);
        QCOMPARE(player->source(), QUrl::fromLocalFile(wav));
        QCOMPARE(player->loops(), int(QMediaPlayer::Infinite));
        // Playing starts through the event loop, after SoundPlay has returned.
        QTRY_COMPARE(player->playbackState(), QMediaPlayer::PlayingState);
    }

    void sound_that_can_not_play_goes_away() {
        if (QMediaDevices::audioOutputs().isEmpty()) QSKIP("no audio output on this machine");
        SoundPlay(*gui.app, "/no/such/sound.wav", 0);
        // The player has to exist right after the call; it is gone only once the event loop has
        // run and the failure to load has been noticed. Without this line, a call that did nothing
        // would pass.
        QVERIFY(gui.app->findChild<QMediaPlayer*>());
        QTRY_VERIFY(!gui.app->findChild<QMediaPlayer*>());
    }

private:
    // A tenth of a second of a quiet 440 Hz tone, as 8-bit mono PCM.
    static void write_wav(const QString& path) {
        const int rate = 8000, samples = rate / 10;
        QByteArray data;
        // Silence is 128 in unsigned 8-bit PCM, so the samples swing between 148 and 108. One wave
        // takes 18 samples, 9 high and 9 low, which at 8000 a second is about 444 Hz.
        for (int i = 0; i < samples; ++i) data.append(char(128 + (i % 18 < 9 ? 20 : -20)));
        auto le32 = [](int v) { return QByteArray::fromRawData(reinterpret_cast<const char*>(&v), 4); };
        auto le16 = [](short v) { return QByteArray::fromRawData(reinterpret_cast<const char*>(&v), 2); };
        QByteArray wav = "RIFF" + le32(36 + samples) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(rate) +
                         le32(rate) + le16(1) + le16(8) + "data" + le32(samples) + data;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(wav);
    }

    GuiFixture gui;
};

// The class is declared in a source file, so its meta-object code has to be included below it; Qt
// Test finds the test slots through that code.
QTEST_MAIN(ServicesTest)
#include "services_test.moc"
