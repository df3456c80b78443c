#pragma once
// Work on many independent items spread over a few threads: the large texts of the
// page are made and measured this way, which also shares out the cost of touching
// their fresh memory.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace Parallel {

// Runs work(i) for every i below count, spread over up to four threads when there is
// enough of it; the calling thread takes items 0, threads, 2 x threads, and so on.
// An exception of any item is thrown here once every thread has ended.
template <typename Work>
void forEach(size_t count, const Work& work)
{
    const size_t threads = std::min<size_t>(std::max<size_t>(count / 4, 1),
                                            std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto share = [&](size_t first) {
        try {
            for (size_t i = first; i < count; i += threads)
                work(i);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(share, t);
        } catch (const std::system_error&) {
            share(t); // no thread to be had: done here instead
        }
    }
    share(0);
    for (std::thread& helper : helpers)
        helper.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Parallel
