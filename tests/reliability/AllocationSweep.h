// The allocation-failure sweep: an operation is run with its k-th allocation
// failing, for k = 1, 2, ... until a run meets no failure at all.
#pragma once

#include <oxel_test/CountingAllocator.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <ostream>

namespace oxel_test {

inline std::ostream& operator<<(std::ostream& out, FailureMode mode) {
    return out << (mode == FailureMode::kOnce ? "once" : "from then on");
}

}  // namespace oxel_test

namespace oxel_reliability {

// Runs `attempt` under the sweep. After each run that met a failure it
// expects std::bad_alloc to have reached it, as many live allocations as
// before the run, and then runs `afterFailure` to check the caller's
// objects. Stops at the first run without a failure, which must end
// normally; `attempt` keeps that run's results for the caller to check.
// Other exceptions pass to the test. Returns the number of failing runs.
template <class Attempt, class AfterFailure>
std::size_t SweepAllocationFailures(oxel_test::FailureMode mode, Attempt&& attempt, AfterFailure&& afterFailure) {
    constexpr std::size_t kMostRuns = 100000;
    for (std::size_t k = 1; k <= kMostRuns; ++k) {
        const std::size_t liveBefore = oxel_test::LiveAllocations();
        bool badAlloc = false;
        oxel_test::ArmAllocationFailure(k, mode);
        try {
            attempt();
        } catch (const std::bad_alloc&) {
            badAlloc = true;
        }
        const std::size_t injected = oxel_test::DisarmAllocationFailure();
        if (injected == 0) {
            EXPECT_FALSE(badAlloc) << "std::bad_alloc without an injected failure";
            return k - 1;
        }
        EXPECT_TRUE(badAlloc) << "allocation " << k << " failed (" << mode << "), but the operation returned normally";
        EXPECT_EQ(oxel_test::LiveAllocations(), liveBefore) << "allocation " << k << " failed (" << mode << ")";
        afterFailure();
        if (::testing::Test::HasFailure()) return k;
    }
    ADD_FAILURE() << "no run without an allocation failure in " << kMostRuns << " runs";
    return kMostRuns;
}

}  // namespace oxel_reliability
