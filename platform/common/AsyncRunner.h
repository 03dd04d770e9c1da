#pragma once
// Runs actions on threads of their own and joins them all before it goes away, so no action
// outlives the platform it was started from. Threads whose action has ended are joined as new
// ones start, so a long run keeps only those still working.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

class AsyncRunner {
public:
    AsyncRunner() = default;
    AsyncRunner(const AsyncRunner&) = delete;
    AsyncRunner& operator=(const AsyncRunner&) = delete;
    ~AsyncRunner();

    /// Starts the action now; an exception it throws is passed to `onError` with its message.
    void Run(std::function<void()> action, std::function<void(const char*)> onError);
    /// Waits for every action started so far.
    void JoinAll();
    /// Threads not yet joined: those still running and those that ended since the last start.
    std::size_t Kept();

private:
    struct Worker {
        std::thread Thread;
        std::shared_ptr<std::atomic<bool>> Done;
    };
    /// Joins the threads whose action has ended; the mutex is held.
    void ReapFinished();

    std::mutex mutex;
    std::vector<Worker> workers;
};

}  // namespace Platform
