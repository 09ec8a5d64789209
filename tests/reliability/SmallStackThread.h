// Running code on a thread with a small stack, as the host's processors run
// readers on worker threads. POSIX threads, since std::thread cannot choose
// its stack size; MinGW-w64's winpthreads offers the same calls.
#pragma once

#include <cstddef>
#include <functional>

namespace oxel_reliability {

constexpr std::size_t kWorkerStackBytes = 256 * 1024;

// Runs `work` on a new thread whose stack holds `stackBytes`, waits for it,
// and rethrows on this thread whatever it threw. Throws std::runtime_error
// if no such thread can be made.
void RunOnThreadWithStack(std::size_t stackBytes, const std::function<void()>& work);

}  // namespace oxel_reliability
