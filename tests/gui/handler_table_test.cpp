// The library serves every row that names an operation, with exactly one handler under the row's
// operation name, and has no handler that no row calls for.
#include <QTest>
#include <map>
#include <string>
#include <utility>

#include "gui/api/gui_rows.h"
#include "gui/app/gui_handlers.h"

namespace {

// A row that the library must serve.
bool needs_handler(const GuiRow& row) {
    // All three conditions must hold: the row exists, it is not marked as not implemented, and it
    // names an operation. Both tests use this rule, one in each direction, so changing it shifts
    // what both demand.
    return row.exists && row.mode != GuiMode::NOT_IMPLEMENTED && !row.operation.empty();
}

// The size is a template parameter because the tables of rows are arrays of different lengths.
template <size_t N>
void check_rows(const std::array<GuiRow, N>& rows, const std::map<std::pair<int, int>, int>& counts) {
    for (const GuiRow& row : rows) {
        if (!needs_handler(row)) continue;
        auto found = counts.find({row.table, row.kind});
        // A key that no handler has is missing from the map and counts as 0. Both 0 and 2 fail:
        // the first is an unserved row, the second a duplicate, which a lookup returning one
        // handler would not reveal.
        int count = found == counts.end() ? 0 : found->second;
        QVERIFY2(count == 1, qPrintable(QString("%1 (%2) has %3 handlers")
                                            .arg(QString::fromUtf8(row.wrapper.data(), int(row.wrapper.size())))
                                            .arg(QString::fromUtf8(row.bridge.data(), int(row.bridge.size())))
                                            .arg(count)));
        const GuiHandler* handler = find_gui_handler(row.table, row.kind);
        QVERIFY(handler);
        // The length is passed along with the characters, so the comparison does not depend on a
        // terminating zero.
        QCOMPARE(QString::fromUtf8(handler->operation.data(), int(handler->operation.size())),
                 QString::fromUtf8(row.operation.data(), int(row.operation.size())));
    }
}

}  // namespace

class HandlerTableTest : public QObject {
    Q_OBJECT

private slots:
    void every_row_has_one_handler() {
        std::map<std::pair<int, int>, int> counts;
        // A new key starts at 0, so each count is the number of handlers registered for that table
        // and kind.
        for (const GuiHandler* handler : gui_handlers()) ++counts[{handler->table, handler->kind}];
        check_rows(gui_statement_rows, counts);
        check_rows(gui_function_rows, counts);
        check_rows(gui_query_rows, counts);
    }

    void every_handler_has_its_row() {
        for (const GuiHandler* handler : gui_handlers()) {
            // The opposite direction: starting from a handler, its table and kind lead to the row,
            // which must ask for one.
            const GuiRow& row = gui_row(handler->table, handler->kind);
            QVERIFY2(needs_handler(row), qPrintable(QString("a handler of %1 for table %2, kind %3, which no row calls for")
                                                         .arg(QString::fromUtf8(handler->operation.data(),
                                                                                int(handler->operation.size())))
                                                         .arg(handler->table)
                                                         .arg(handler->kind)));
        }
    }
};

// The tests only read tables, so no application object is made.
QTEST_APPLESS_MAIN(HandlerTableTest)
#include "handler_table_test.moc"
