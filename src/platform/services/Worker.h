#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace oakhallow {

/// Work that any thread may add and one thread takes out. It is shared through a pointer, so that a service which
/// answers late finds it still there.
class Mailbox {
public:
    void post(std::function<void()> work);
    /// Runs the oldest piece of work outside the lock; false if there was none.
    bool runOne();

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> work_;
};

/// A thread that does jobs one after another. It finishes them all before it is destroyed.
class Worker {
public:
    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void run(std::function<void()> job);
    void waitUntilIdle();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;  ///< The running job stays in front until it is done.
    bool closing_ = false;
    std::thread thread_;
};

}  // namespace oakhallow
