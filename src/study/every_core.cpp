/*
 * Spreads an indexed loop over the hardware threads, the calling one among them. Each thread
 * claims runs of 64 indices from a shared atomic counter until the indices run out or the stop
 * flag is seen. Each thread's exception is kept in its own slot, and the first in thread order is
 * thrown again after all threads have joined.
 */
#include "study/every_core.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace qor {

void ForEachOnEveryCore(std::size_t count, const std::function<void(std::size_t)>& work,
                        const std::atomic<bool>* stop, std::atomic<std::size_t>* done)
{
    // The cores take runs of indices in turn, so that a core never writes beside another's
    // results and none waits while work remains.
    constexpr std::size_t kRun = 64;
    // hardware_concurrency may report 0; the caller's own thread always works.
    const std::size_t workers = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
    std::atomic<std::size_t> next{0};
    std::vector<std::exception_ptr> failed(workers);
    const auto stopped = [&] { return stop && stop->load(std::memory_order_relaxed); };
    const auto worker = [&](std::size_t self) {
        try {
            // A thread whose work throws leaves this loop, while the others go on claiming runs.
            for (std::size_t first = next.fetch_add(kRun); first < count && !stopped(); first = next.fetch_add(kRun)) {
                const std::size_t last = std::min(first + kRun, count);
                for (std::size_t i = first; i < last; ++i)
                    work(i);
                if (done)
                    done->fetch_add(last - first);
            }
        } catch (...) {
            failed[self] = std::current_exception();
        }
    };
    {
        // The jthreads join when this block ends, so failed is read only after every thread is
        // done.
        std::vector<std::jthread> running;
        for (std::size_t self = 1; self < workers; ++self)
            running.emplace_back(worker, self);
        worker(0);
    }
    for (const std::exception_ptr& failure : failed)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace qor
