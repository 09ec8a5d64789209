/*
 * Passes the work to a POSIX thread through a Job on the caller's stack, and brings an exception
 * back in that same Job.
 */
#include "SmallStackThread.h"

#include <pthread.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace oxel_reliability {
namespace {

struct Job {
    const std::function<void()>* work;
    std::exception_ptr error;
};

extern "C" void* RunJob(void* argument) {
    Job& job = *static_cast<Job*>(argument);
    try {
        (*job.work)();
    } catch (...) {
        // An exception escaping the thread's start routine would terminate the process.
        job.error = std::current_exception();
    }
    return nullptr;
}

void Require(int result, const char* call) {
    if (result != 0) throw std::runtime_error(std::string(call) + " failed with " + std::to_string(result));
}

}  // namespace

void RunOnThreadWithStack(std::size_t stackBytes, const std::function<void()>& work) {
    pthread_attr_t attributes;
    Require(pthread_attr_init(&attributes), "pthread_attr_init");
    Job job{&work, nullptr};
    pthread_t thread{};
    int result = pthread_attr_setstacksize(&attributes, stackBytes);
    if (result == 0) result = pthread_create(&thread, &attributes, RunJob, &job);
    // Destroyed before the result is checked, so a failure that throws does not leak it; a started
    // thread no longer needs it.
    pthread_attr_destroy(&attributes);
    Require(result, "starting a thread with a small stack");
    Require(pthread_join(thread, nullptr), "pthread_join");
    // Read only after the join, when the thread has finished writing it.
    if (job.error) std::rethrow_exception(job.error);
}

}  // namespace oxel_reliability
