// The interpreter thread's road to the GUI thread. Calls run on the GUI thread one at a time, in
// the order they were made, whether the interpreter waits for each or posts it and goes on.
//
// A program's GUI statements tend to come in runs (filling a list, drawing a picture). Handing
// each one to Qt's event queue and sleeping until it is answered costs two wake-ups of sleeping
// threads per statement, some tens of microseconds. So once the GUI thread is woken it keeps
// taking calls while they follow each other closely, and the interpreter looks for its answer for
// a moment before it sleeps on it; within a run a call costs a handover. The GUI thread still goes
// back to its event loop every few milliseconds, so windows repaint and users are heard while the
// run lasts.
#pragma once
#include <QObject>
#include <QPointer>
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>

class CallChannel {
public:
    using Work = void (*)(void* context);

    // Calls go to the GUI thread of this object; a channel without one runs nothing.
    void open(QObject* gui_side);
    // The GUI is ending: nothing runs any more, a waiting call is released, posted ones dropped.
    void close();

    // Runs work(context) on the GUI thread and waits until it has run. False when it never will
    // run: the GUI has ended. A call that asks for something (a size, a state, a text) sees to what
    // happened before it first, as a turn of the event loop would: a window's new state, a layout
    // to redo, the user's input. Calls that only change things go one after the other, so that a
    // run of them (rows added to a list, say) does not lay the widget out again after each.
    bool run(Work work, void* context, bool asks);
    // Hands work(context) to the GUI thread and goes on: it runs after every call made before
    // it. When the GUI ends first, discard(context) is called instead.
    void post(Work work, Work discard, void* context);

private:
    struct Job {
        Work work;
        Work discard;
        void* context;
        std::uint64_t ticket;  // of a waited call: what `answered_` becomes once it has run; 0 if posted
        bool asks;
    };

    void schedule_drain();  // with the lock held
    void drain();           // GUI thread
    // GUI thread: whether a job came, after the count `seen`, within the moment it waits.
    bool wait_for_job(std::uint64_t seen);

    std::mutex lock_;  // guards the fields up to and including drain_scheduled_
    QPointer<QObject> gui_side_;
    std::deque<Job> jobs_;
    bool closed_ = true;
    bool drain_scheduled_ = false;

    std::atomic<std::uint64_t> queued_{0};    // jobs ever queued, for looking without the lock
    std::atomic<std::uint64_t> answered_{0};  // the ticket of the latest waited call that has run
    std::atomic<bool> released_{false};       // set by close: nobody waits any longer
    std::uint64_t next_ticket_ = 0;           // interpreter thread only
    bool draining_ = false;                   // GUI thread only: a dialog's own loop does not drain
};
