#include "platform/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace dusk {

void ForEachAtOnce(size_t count, const std::function<void(size_t)>& work) {
    // The renderer's own threads are busy too; a few more than this gain nothing.
    constexpr size_t kMostThreads = 6;
    const size_t threadCount =
        std::min({count, size_t{std::max(std::thread::hardware_concurrency(), 1U)}, kMostThreads});
    std::atomic<size_t> next = 0;
    std::exception_ptr failure;
    std::mutex failureLock;
    auto worker = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                const std::scoped_lock lock(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (size_t i = 1; i < threadCount; ++i) helpers.emplace_back(worker);
        worker();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace dusk
