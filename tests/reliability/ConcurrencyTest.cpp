// Objects share no mutable state: threads that each write and read their own
// objects, and threads that call the const operations and the writer of one
// shared object, all get the results a single thread gets. Built with
// ThreadSanitizer by scripts/sanitize.sh, this also shows the absence of
// data races. Threads only collect what went wrong; the main thread checks.
#include "ReliabilityValues.h"

#include <oxel_test/HostValues.h>

#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/StandIn.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;
using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;

constexpr int kThreads = 8;
constexpr int kRounds = 100;

// Runs `work(thread)` on kThreads threads released together, and returns
// every problem they reported, prefixed with the thread's number.
std::vector<std::string> RunTogether(const std::function<void(int, std::vector<std::string>&)>& work) {
    std::vector<std::vector<std::string>> problems(kThreads);
    std::atomic<int> waiting{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0) std::this_thread::yield();
            try {
                work(t, problems[t]);
            } catch (const std::exception& error) {
                problems[t].push_back(std::string("exception: ") + error.what());
            }
        });
    }
    for (auto& thread : threads) thread.join();
    std::vector<std::string> all;
    for (int t = 0; t < kThreads; ++t) {
        for (const auto& problem : problems[t]) all.push_back("thread " + std::to_string(t) + ": " + problem);
    }
    return all;
}

// A map no other thread uses: its identifiers and numbers name the thread.
oxel_test::Entries EntriesOf(int thread, int round) {
    oxel_test::Entries entries;
    for (int i = 0; i < 1 + round % 5; ++i) {
        entries.emplace_back("thread-" + std::to_string(thread) + "-entry-" + std::to_string(i),
                             oxel_test::SetList{{thread, round, -i}, {}});
    }
    return entries;
}

TEST(Concurrency, ThreadsWritingAndReadingTheirOwnObjectsGetTheirOwnResults) {
    const auto problems = RunTogether([](int thread, std::vector<std::string>& problems) {
        for (int round = 0; round < kRounds; ++round) {
            const bool flag = (thread + round) % 2 == 0;
            PhantomObjectExtensionData2 phantom(flag);
            const PhantomObjectExtensionData2 readPhantom(phantom.AsExtensionDataContent());
            if (readPhantom.IsPhantom() != flag) problems.push_back("phantom flag changed on the way");

            const oxel_test::Entries entries = EntriesOf(thread, round);
            FaceDeltaDataIdToPersistentIdMapExtensionData delta(oxel_test::ToHost(entries));
            const Oxel::ExtensionDataContent record = delta.AsExtensionDataContent();
            if (std::string(record.Data().Value()) != oxel_reliability::WrittenText(entries)) {
                problems.push_back(std::string("wrote ") + record.Data().Value());
            }
            const FaceDeltaDataIdToPersistentIdMapExtensionData readDelta(record);
            if (oxel_test::FromHost(readDelta.FaceDataIdToPersistentIdMap()) != entries) {
                problems.push_back("face delta changed on the way");
            }

            // The assertion switch counts per thread: a malformed text read
            // here is seen here alone, once.
            const std::size_t asserts = Oxel::StandIn::AssertCallCount();
            const PhantomObjectExtensionData2 malformed(oxel_test::Record("{\"m_bPhantom\":1}"));
            if (malformed.IsPhantom() || Oxel::StandIn::AssertCallCount() - asserts != 1) {
                problems.push_back("a malformed text was not reported exactly once on its own thread");
            }
        }
    });
    EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST(Concurrency, ThreadsSharingOneObjectGetTheSameResults) {
    const oxel_test::Entries entries = oxel_reliability::LargerEntries();
    const std::string expectedText = oxel_reliability::WrittenText(entries);
    FaceDeltaDataIdToPersistentIdMapExtensionData delta(oxel_test::ToHost(entries));
    PhantomObjectExtensionData2 phantom(true);

    const auto problems = RunTogether([&](int thread, std::vector<std::string>& problems) {
        for (int round = 0; round < kRounds; ++round) {
            // Alternate the order of the calls, so that threads meet each
            // operation while others run a different one.
            if ((thread + round) % 2 == 0) {
                if (std::string(delta.AsExtensionDataContent().Data().Value()) != expectedText) {
                    problems.push_back("the shared face delta wrote another text");
                }
                if (oxel_test::FromHost(delta.FaceDataIdToPersistentIdMap()) != entries) {
                    problems.push_back("the shared face delta's map changed");
                }
            } else {
                if (oxel_test::FromHost(delta.FaceDataIdToPersistentIdMap()) != entries) {
                    problems.push_back("the shared face delta's map changed");
                }
                if (std::string(delta.AsExtensionDataContent().Data().Value()) != expectedText) {
                    problems.push_back("the shared face delta wrote another text");
                }
            }
            if (!phantom.IsPhantom()) problems.push_back("the shared phantom flag changed");
            if (std::string(phantom.AsExtensionDataContent().Data().Value()) != R"({"m_bPhantom":true})") {
                problems.push_back("the shared phantom wrote another text");
            }
        }
    });
    EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
