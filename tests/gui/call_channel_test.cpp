// The road from the interpreter thread to the GUI thread: calls run on the GUI thread in the order
// they were made, posted and waited alike, and a call that the GUI will never run releases its
// caller.
#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "gui/app/call_channel.h"

class CallChannelTest : public QObject {
    Q_OBJECT

private slots:
    void calls_run_in_order_on_the_gui_thread() {
        QObject gui_side;
        CallChannel channel;
        channel.open(&gui_side);
        struct Record {
            std::vector<int> order;
            Qt::HANDLE gui_thread = QThread::currentThreadId();
            bool all_on_gui = true;
        } record;
        struct Step {
            Record* record;
            int number;
        };
        auto note = [](void* context) {
            auto* step = static_cast<Step*>(context);
            step->record->all_on_gui &= QThread::currentThreadId() == step->record->gui_thread;
            step->record->order.push_back(step->number);
            delete step;
        };
        auto forget = [](void* context) { delete static_cast<Step*>(context); };
        std::atomic<bool> done = false;
        std::vector<size_t> seen_by_waited;
        std::thread interpreter([&] {
            for (int round = 0; round < 50; ++round) {
                for (int i = 0; i < 20; ++i) channel.post(note, forget, new Step{&record, round * 21 + i});
                auto* waited = new Step{&record, round * 21 + 20};
                bool ran = channel.run(note, waited, round % 2 == 0);
                seen_by_waited.push_back(ran ? record.order.size() : 0);
            }
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 20000);
        interpreter.join();
        QCOMPARE(record.order.size(), size_t{50 * 21});
        for (size_t i = 0; i < record.order.size(); ++i) QCOMPARE(record.order[i], int(i));
        QVERIFY(record.all_on_gui);
        // Each waited call ran after everything posted before it.
        for (size_t round = 0; round < seen_by_waited.size(); ++round) QCOMPARE(seen_by_waited[round], (round + 1) * 21);
        channel.close();
    }

    void closing_releases_a_caller_and_drops_posted_calls() {
        QObject gui_side;
        CallChannel channel;
        channel.open(&gui_side);
        std::atomic<int> ran = 0, dropped = 0;
        auto count = [](void* context) { ++*static_cast<std::atomic<int>*>(context); };
        std::atomic<bool> returned = false, answer = true;
        std::thread interpreter([&] {
            channel.post(count, count, &dropped);
            answer = channel.run(count, &ran, false);
            returned = true;
        });
        // The GUI thread takes no call before it closes: nothing runs, the caller goes on.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        channel.close();
        interpreter.join();
        QVERIFY(returned.load());
        QVERIFY(!answer.load());
        QCOMPARE(ran.load(), 0);
        QCOMPARE(dropped.load(), 1);
        QVERIFY(!channel.run(count, &ran, false));
        QCoreApplication::processEvents();
        QCOMPARE(ran.load(), 0);
    }
};

QTEST_GUILESS_MAIN(CallChannelTest)
#include "call_channel_test.moc"
