// What a host pays loading and saving a model: many small records of 1 to
// 64 entries, read and written one after another, beside the JSON library
// alone (Floor) and the host's own operations (Host), and beside the latter
// in turns (InTurns, InTurns.h); and the reads of
// small records on 1, 2, 4 and 8 threads at once, beside the JSON library
// alone on as many threads.
#include "BenchmarkWorkloads.h"
#include "HostOnly.h"
#include "InTurns.h"
#include "JsonFloor.h"

#include <oxel_test/HostValues.h>
#include <oxel_test/TypeIdTexts.h>

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/UTF8String.h>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace oxel_bench {
namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;

// 100,000 records, as many of each size from 1 to 64 entries in powers of
// two (18 entries a record on average), in a fixed shuffled order. Records
// of one size share their data; the workload of each size is checked as
// every other is (BenchmarkWorkloads.h).
constexpr std::size_t kRecords = 100000;
constexpr std::size_t kSizes[] = {1, 2, 4, 8, 16, 32, 64};

struct ModelRecords {
    std::vector<const FaceDeltaWorkload*> records;
    std::size_t entries = 0;
    std::size_t textBytes = 0;
    std::string problem;
};

const ModelRecords& Model() {
    static const ModelRecords model = [] {
        ModelRecords made;
        std::uint32_t state = 12345u;
        for (std::size_t i = 0; i < kRecords; ++i) {
            state = state * 1103515245u + 12345u;
            const FaceDeltaWorkload& workload = FaceDeltaWorkloadOf(kSizes[(state >> 16) % 7]);
            if (!workload.problem.empty()) made.problem = workload.problem;
            made.records.push_back(&workload);
            made.entries += workload.entries.size();
            made.textBytes += workload.text.size();
        }
        return made;
    }();
    return model;
}

void Report(benchmark::State& state, const ModelRecords& model) {
    const auto iterations = static_cast<std::int64_t>(state.iterations());
    state.SetBytesProcessed(iterations * static_cast<std::int64_t>(model.textBytes));
    state.SetItemsProcessed(iterations * static_cast<std::int64_t>(model.records.size()));
    state.counters["text_bytes"] = static_cast<double>(model.textBytes);
}

template <class Job>
void EachRecord(benchmark::State& state, Job&& job) {
    const ModelRecords& model = Model();
    if (!model.problem.empty()) state.SkipWithError(model.problem.c_str());
    for (auto _ : state) {
        for (const FaceDeltaWorkload* record : model.records) job(*record);
    }
    Report(state, model);
}

void ModelReadOurs(benchmark::State& state) {
    EachRecord(state, [](const FaceDeltaWorkload& workload) {
        const FaceDeltaDataIdToPersistentIdMapExtensionData reader(workload.record);
        benchmark::DoNotOptimize(reader.FaceDataIdToPersistentIdMap().Size());
    });
}

void ModelReadFloor(benchmark::State& state) {
    EachRecord(state, [](const FaceDeltaWorkload& workload) {
        Entries entries = ReadFaceDeltaWithJsonAlone(workload.text);
        benchmark::DoNotOptimize(entries);
    });
}

void ModelReadHost(benchmark::State& state) {
    EachRecord(state, [](const FaceDeltaWorkload& workload) {
        benchmark::DoNotOptimize(ReadWithHostAlone(workload.record, workload.entries));
    });
}

void ModelWriteOurs(benchmark::State& state) {
    EachRecord(state, [](const FaceDeltaWorkload& workload) {
        Oxel::ExtensionDataContent record = workload.writer->AsExtensionDataContent();
        benchmark::DoNotOptimize(record);
    });
}

void ModelWriteFloor(benchmark::State& state) {
    EachRecord(state, [](const FaceDeltaWorkload& workload) {
        std::string text = WriteFaceDeltaWithJsonAlone(workload.entries);
        benchmark::DoNotOptimize(text);
    });
}

void ModelWriteHost(benchmark::State& state) {
    const Oxel::UTF8String typeId("DF592103-ECD0-4312-A2CC-2E527358641E");
    EachRecord(state, [&typeId](const FaceDeltaWorkload& workload) {
        Oxel::ExtensionDataContent record;
        benchmark::DoNotOptimize(
            WriteWithHostAlone(workload.writer->FaceDataIdToPersistentIdMap(), typeId, workload.text, record));
        benchmark::DoNotOptimize(record);
    });
}

// The whole model, ours and the host's own in turns.
template <class Ours, class Host>
void ModelInTurns(benchmark::State& state, Ours&& ours, Host&& host) {
    const ModelRecords& model = Model();
    if (!model.problem.empty()) state.SkipWithError(model.problem.c_str());
    const auto all = [&model](auto& job) {
        return [&model, &job] {
            for (const FaceDeltaWorkload* record : model.records) job(*record);
        };
    };
    TimeInTurns(state, 1, all(ours), all(host));
    state.counters["text_bytes"] = static_cast<double>(model.textBytes);
}

void ModelReadInTurns(benchmark::State& state) {
    ModelInTurns(
        state,
        [](const FaceDeltaWorkload& workload) {
            const FaceDeltaDataIdToPersistentIdMapExtensionData reader(workload.record);
            benchmark::DoNotOptimize(reader.FaceDataIdToPersistentIdMap().Size());
        },
        [](const FaceDeltaWorkload& workload) {
            benchmark::DoNotOptimize(ReadWithHostAlone(workload.record, workload.entries));
        });
}

void ModelWriteInTurns(benchmark::State& state) {
    const Oxel::UTF8String typeId(oxel_test::kFaceDeltaTypeId);
    ModelInTurns(
        state,
        [](const FaceDeltaWorkload& workload) {
            Oxel::ExtensionDataContent record = workload.writer->AsExtensionDataContent();
            benchmark::DoNotOptimize(record);
        },
        [&typeId](const FaceDeltaWorkload& workload) {
            Oxel::ExtensionDataContent record;
            benchmark::DoNotOptimize(
                WriteWithHostAlone(workload.writer->FaceDataIdToPersistentIdMap(), typeId, workload.text, record));
            benchmark::DoNotOptimize(record);
        });
}

BENCHMARK(ModelReadOurs)->Name("ModelRead/Ours")->Arg(kRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(ModelReadFloor)->Name("ModelRead/Floor")->Arg(kRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(ModelReadHost)->Name("ModelRead/Host")->Arg(kRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(ModelWriteOurs)->Name("ModelWrite/Ours")->Arg(kRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(ModelWriteFloor)->Name("ModelWrite/Floor")->Arg(kRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(ModelWriteHost)->Name("ModelWrite/Host")->Arg(kRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(ModelReadInTurns)->Name("ModelRead/InTurns")->Arg(kRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(ModelWriteInTurns)->Name("ModelWrite/InTurns")->Arg(kRecords)->Unit(benchmark::kMillisecond);

// Threads: every thread reads the same four-entry record over and over,
// each into its own map. The workload is made before the threads start.
const FaceDeltaWorkload& kThreadRecord = FaceDeltaWorkloadOf(4);

void ThreadsReadOurs(benchmark::State& state) {
    const FaceDeltaWorkload& workload = kThreadRecord;
    if (!workload.problem.empty()) state.SkipWithError(workload.problem.c_str());
    for (auto _ : state) {
        const FaceDeltaDataIdToPersistentIdMapExtensionData reader(workload.record);
        benchmark::DoNotOptimize(reader.FaceDataIdToPersistentIdMap().Size());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void ThreadsReadFloor(benchmark::State& state) {
    const FaceDeltaWorkload& workload = kThreadRecord;
    if (!workload.problem.empty()) state.SkipWithError(workload.problem.c_str());
    for (auto _ : state) {
        Entries entries = ReadFaceDeltaWithJsonAlone(workload.text);
        benchmark::DoNotOptimize(entries);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

// Ours and the JSON library alone in turns, all threads taking the same
// side at once: ours scales at least as well as the library when its ratio
// to the library does not grow with the threads.
void ThreadsReadInTurns(benchmark::State& state) {
    const FaceDeltaWorkload& workload = kThreadRecord;
    if (!workload.problem.empty()) state.SkipWithError(workload.problem.c_str());
    SpinBarrier& barrier = BarrierOf(state.threads());
    TimeInTurns(
        state, BatchFor(workload.entries.size()),
        [&workload] {
            const FaceDeltaDataIdToPersistentIdMapExtensionData reader(workload.record);
            benchmark::DoNotOptimize(reader.FaceDataIdToPersistentIdMap().Size());
        },
        [&workload] {
            Entries entries = ReadFaceDeltaWithJsonAlone(workload.text);
            benchmark::DoNotOptimize(entries);
        },
        [&barrier] { barrier.Wait(); }, "ours_per_floor");
}

BENCHMARK(ThreadsReadOurs)->Name("ThreadsRead/Ours")->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(ThreadsReadFloor)->Name("ThreadsRead/Floor")->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(ThreadsReadInTurns)->Name("ThreadsRead/InTurns")->ThreadRange(1, 8)->UseRealTime();

}  // namespace
}  // namespace oxel_bench
