#pragma once
// Independent pieces of work spread over every core. Each index is done once, by one core;
// the results land where the work writes them, as they would one after another.
#include <atomic>
#include <cstddef>
#include <functional>

namespace qor {

// Calls work(i) for every i below count. A stop flag that becomes true makes the cores take no
// more work; done counts the indices finished, for a progress bar. An exception of the work is
// thrown again here, after every core has stopped.
void ForEachOnEveryCore(std::size_t count, const std::function<void(std::size_t)>& work,
                        const std::atomic<bool>* stop = nullptr, std::atomic<std::size_t>* done = nullptr);

} // namespace qor
