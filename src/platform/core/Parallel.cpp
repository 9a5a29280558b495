#include "platform/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace dusk {
namespace {

// A few threads that wait for work from the first thread, and live as long as the process.
class Workers {
public:
    static Workers& Shared() {
        static auto* workers = new Workers;  // never destroyed: its threads may still be waiting at the exit
        return *workers;
    }

    void Run(size_t count, const std::function<void(size_t)>& work) {
        {
            const std::scoped_lock lock(mutex_);
            work_ = &work;
            count_ = count;
            next_ = 0;
            failure_ = nullptr;
            busy_ = threads_.size();
            ++round_;
        }
        wake_.notify_all();
        Drain();
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return busy_ == 0; });
        work_ = nullptr;
        if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    }

private:
    // The renderer's own threads are busy too; more than this gain nothing.
    static constexpr unsigned kMostThreads = 6;

    Workers() {
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads);
        for (unsigned i = 1; i < count; ++i) threads_.emplace_back([this] { Serve(); });
    }

    // Each round once: the next cannot begin before every worker is done with this one.
    void Serve() {
        unsigned long seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return round_ != seen; });
            seen = round_;
            lock.unlock();
            Drain();
            lock.lock();
            if (--busy_ == 0) done_.notify_one();
        }
    }

    void Drain() {
        for (size_t index = next_++; index < count_; index = next_++) {
            try {
                (*work_)(index);
            } catch (...) {
                const std::scoped_lock lock(mutex_);
                if (!failure_) failure_ = std::current_exception();
            }
        }
    }

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    unsigned long round_ = 0;
    size_t busy_ = 0;
    const std::function<void(size_t)>* work_ = nullptr;
    size_t count_ = 0;
    std::atomic<size_t> next_ = 0;
    std::exception_ptr failure_;
};

}  // namespace

void ForEachAtOnce(size_t count, const std::function<void(size_t)>& work) {
    if (count == 0) return;
    Workers::Shared().Run(count, work);
}

}  // namespace dusk
