#include "platform/common/AsyncRunner.h"

#include <exception>

namespace Platform {

AsyncRunner::~AsyncRunner() { JoinAll(); }

void AsyncRunner::Run(std::function<void()> action, std::function<void(const char*)> onError) {
    std::lock_guard lock(mutex);
    threads.emplace_back([action = std::move(action), onError = std::move(onError)] {
        try {
            if (action) action();
        } catch (const std::exception& e) {
            if (onError) onError(e.what());
        } catch (...) {
            if (onError) onError("unknown exception");
        }
    });
}

void AsyncRunner::JoinAll() {
    std::vector<std::thread> running;
    {
        std::lock_guard lock(mutex);
        running.swap(threads);
    }
    for (std::thread& t : running) {
        if (t.joinable()) t.join();
    }
}

}  // namespace Platform
