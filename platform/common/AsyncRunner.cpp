/*
 * Gives each action a thread of its own, listed under a mutex beside a flag that the thread sets
 * as its last step. Starting another action first joins the threads whose flag is set, and
 * destruction waits for the rest.
 */
#include "platform/common/AsyncRunner.h"

#include <algorithm>
#include <exception>

namespace Platform {

AsyncRunner::~AsyncRunner() { JoinAll(); }

void AsyncRunner::Run(std::function<void()> action, std::function<void(const char*)> onError) {
    std::lock_guard lock(mutex);
    ReapFinished();
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([action = std::move(action), onError = std::move(onError), done] {
        try {
            if (action) action();
        } catch (const std::exception& e) {
            if (onError) onError(e.what());
        } catch (...) {
            if (onError) onError("unknown exception");
        }
        // Reached after a caught exception too, so a failed action's thread is also reaped.
        done->store(true);
    });
    workers.push_back({std::move(thread), std::move(done)});
}

void AsyncRunner::ReapFinished() {
    auto finished =
        std::stable_partition(workers.begin(), workers.end(), [](const Worker& w) { return !w.Done->load(); });
    for (auto it = finished; it != workers.end(); ++it)
        if (it->Thread.joinable()) it->Thread.join();
    workers.erase(finished, workers.end());
}

std::size_t AsyncRunner::Kept() {
    std::lock_guard lock(mutex);
    return workers.size();
}

void AsyncRunner::JoinAll() {
    std::vector<Worker> running;
    {
        std::lock_guard lock(mutex);
        // Emptying the list under the lock lets the joins run without it; an action calling Kept
        // would otherwise wait for the mutex while being waited for.
        running.swap(workers);
    }
    for (Worker& w : running) {
        if (w.Thread.joinable()) w.Thread.join();
    }
}

}  // namespace Platform
