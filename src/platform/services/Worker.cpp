/*
 * Passes work between threads: a Mailbox collects answers for one thread to take out, and a Worker
 * runs jobs in order on its own thread. Both queues are guarded by a mutex that is released while
 * the work itself runs, so that work may add more.
 */
#include "platform/services/Worker.h"

#include "platform/scene/Component.h"

namespace oakhallow {

void Mailbox::post(std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    work_.push_back(std::move(work));
}

bool Mailbox::runOne() {
    std::unique_lock lock(mutex_);
    if (work_.empty()) return false;
    const std::function<void()> oldest = std::move(work_.front());
    work_.pop_front();
    lock.unlock();
    guarded("a service's answer", nullptr, oldest);
    return true;
}

Worker::Worker() : thread_([this] { work(); }) {}

Worker::~Worker() {
    {
        // Set under the lock, so that the worker cannot miss it between its check and its wait.
        const std::scoped_lock lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Worker::run(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    changed_.notify_all();
}

// Must not be called from a job, which would wait for itself.
void Worker::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty(); });
}

void Worker::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
        // Checked instead of closing_, so that jobs still queued at closing are done first.
        if (jobs_.empty()) return;
        const std::function<void()> job = std::move(jobs_.front());
        lock.unlock();
        guarded("a background job", nullptr, job);
        lock.lock();
        // Removed only now, so that waitUntilIdle counts a running job as work.
        jobs_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace oakhallow
