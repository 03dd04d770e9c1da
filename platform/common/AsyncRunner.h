#pragma once
// Runs actions on threads of their own and joins them all before it goes away, so no action
// outlives the platform it was started from.
#include <functional>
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

private:
    std::mutex mutex;
    std::vector<std::thread> threads;
};

}  // namespace Platform
