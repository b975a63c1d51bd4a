#include "gui/app/call_channel.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// How long the interpreter looks for its answer before it sleeps on it, and the GUI thread for a
// next call before it goes back to its event loop: more than the few commands a program runs
// between two GUI statements take, and little against a wake-up.
constexpr auto answer_patience = std::chrono::microseconds(200);
constexpr auto next_call_patience = std::chrono::microseconds(200);
// The longest the GUI thread keeps to calls before it lets Qt paint and hear the user.
constexpr auto longest_drain = std::chrono::milliseconds(10);

// Set in `answered_` by close: nobody waits any longer.
constexpr std::uint64_t closed_bit = std::uint64_t{1} << 63;

void relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

// Spins until done() holds or the time has passed; returns whether it holds.
template <typename Done>
bool spin_until(Done done, Clock::duration patience) {
    Clock::time_point end = Clock::now() + patience;
    for (unsigned round = 0;; ++round) {
        if (done()) return true;
        // The clock is read now and then: a spin round is a few nanoseconds, a reading more.
        if (round % 64 == 0 && Clock::now() >= end) return done();
        relax();
    }
}

}  // namespace

void CallChannel::open(QObject* gui_side) {
    std::lock_guard guard(lock_);
    gui_side_ = gui_side;
    closed_ = false;
    answered_.store(0);
}

void CallChannel::close() {
    std::deque<Job> dropped;
    {
        std::lock_guard guard(lock_);
        closed_ = true;
        drain_scheduled_ = false;
        dropped.swap(jobs_);
    }
    for (const Job& job : dropped)
        if (!job.ticket) job.discard(job.context);
    answered_.fetch_or(closed_bit);
    answered_.notify_all();
}

bool CallChannel::run(Work work, void* context, bool asks) {
    std::uint64_t ticket = ++next_ticket_;
    {
        std::lock_guard guard(lock_);
        if (closed_) return false;
        jobs_.push_back({work, nullptr, context, ticket, asks});
        queued_.fetch_add(1, std::memory_order_release);
        schedule_drain();
    }
    auto settled = [&] {
        std::uint64_t answered = answered_.load(std::memory_order_acquire);
        return (answered & ~closed_bit) >= ticket || (answered & closed_bit);
    };
    if (!spin_until(settled, answer_patience)) {
        for (std::uint64_t seen = answered_.load(); !settled(); seen = answered_.load()) answered_.wait(seen);
    }
    return (answered_.load(std::memory_order_acquire) & ~closed_bit) >= ticket;
}

void CallChannel::post(Work work, Work discard, void* context) {
    {
        std::lock_guard guard(lock_);
        if (!closed_) {
            jobs_.push_back({work, discard, context, 0, false});
            queued_.fetch_add(1, std::memory_order_release);
            schedule_drain();
            return;
        }
    }
    discard(context);
}

void CallChannel::schedule_drain() {
    if (drain_scheduled_ || !gui_side_) return;
    drain_scheduled_ = true;
    QMetaObject::invokeMethod(gui_side_, [this] { drain(); }, Qt::QueuedConnection);
}

bool CallChannel::wait_for_job(std::uint64_t seen) {
    return spin_until([&] { return queued_.load(std::memory_order_acquire) != seen; }, next_call_patience);
}

void CallChannel::drain() {
    // A call that runs a dialog runs Qt's event loop inside it, which must not take the next call.
    if (draining_) return;
    draining_ = true;
    Clock::time_point until = Clock::now() + longest_drain;
    for (;;) {
        Job job{};
        {
            std::unique_lock guard(lock_);
            if (closed_) break;
            if (jobs_.empty()) {
                // Counted while the queue is seen empty, so that a job queued right after counts.
                std::uint64_t seen = queued_.load(std::memory_order_relaxed);
                guard.unlock();
                if (Clock::now() < until && wait_for_job(seen)) continue;
                guard.lock();
                if (!jobs_.empty()) continue;
                drain_scheduled_ = false;
                break;
            }
            if (Clock::now() >= until) {
                // Qt paints and hears the user in between; the calls go on after that.
                QMetaObject::invokeMethod(gui_side_, [this] { drain(); }, Qt::QueuedConnection);
                break;
            }
            job = jobs_.front();
            jobs_.pop_front();
        }
        if (job.asks) QCoreApplication::processEvents();
        job.work(job.context);
        if (job.ticket) {
            answered_.store(job.ticket, std::memory_order_release);
            answered_.notify_one();
        }
    }
    draining_ = false;
}
