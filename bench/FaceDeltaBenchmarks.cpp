// Face delta writer and reader beside the JSON library alone, at sizes from
// one entry to a large model's million. Each timed iteration does the whole
// job a processor asks for, result's destruction included, on both sides.
#include "BenchmarkWorkloads.h"
#include "JsonFloor.h"

#include <oxel/PersistentIdExtensionData.h>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace oxel_bench {
namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;

// The workload of the benchmark's size; a workload whose checks failed
// marks the benchmark as failed instead of timing it.
const FaceDeltaWorkload& WorkloadFor(benchmark::State& state) {
    const FaceDeltaWorkload& workload = FaceDeltaWorkloadOf(static_cast<std::size_t>(state.range(0)));
    if (!workload.problem.empty()) state.SkipWithError(workload.problem.c_str());
    return workload;
}

// The same throughput figures for both sides: the text's bytes and the
// map's entries that one iteration turned into each other.
void ReportWork(benchmark::State& state, const FaceDeltaWorkload& workload) {
    const auto iterations = static_cast<std::int64_t>(state.iterations());
    state.SetBytesProcessed(iterations * static_cast<std::int64_t>(workload.text.size()));
    state.SetItemsProcessed(iterations * static_cast<std::int64_t>(workload.entries.size()));
    state.counters["text_bytes"] = static_cast<double>(workload.text.size());
}

void FaceDeltaWriteOurs(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    auto& writer = *workload.writer;
    for (auto _ : state) {
        Oxel::ExtensionDataContent record = writer.AsExtensionDataContent();
        benchmark::DoNotOptimize(record);
    }
    ReportWork(state, workload);
}

void FaceDeltaWriteFloor(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    const Entries& entries = workload.entries;
    for (auto _ : state) {
        std::string text = WriteFaceDeltaWithJsonAlone(entries);
        benchmark::DoNotOptimize(text);
    }
    ReportWork(state, workload);
}

void FaceDeltaReadOurs(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    const Oxel::ExtensionDataContent& record = workload.record;
    for (auto _ : state) {
        const FaceDeltaDataIdToPersistentIdMapExtensionData reader(record);
        benchmark::DoNotOptimize(reader.FaceDataIdToPersistentIdMap().Size());
    }
    ReportWork(state, workload);
}

void FaceDeltaReadFloor(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    const std::string& text = workload.text;
    for (auto _ : state) {
        Entries entries = ReadFaceDeltaWithJsonAlone(text);
        benchmark::DoNotOptimize(entries);
    }
    ReportWork(state, workload);
}

void FaceDeltaSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1)->Arg(100)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(FaceDeltaWriteOurs)->Name("FaceDeltaWrite/Ours")->Apply(FaceDeltaSizes);
BENCHMARK(FaceDeltaWriteFloor)->Name("FaceDeltaWrite/Floor")->Apply(FaceDeltaSizes);
BENCHMARK(FaceDeltaReadOurs)->Name("FaceDeltaRead/Ours")->Apply(FaceDeltaSizes);
BENCHMARK(FaceDeltaReadFloor)->Name("FaceDeltaRead/Floor")->Apply(FaceDeltaSizes);

}  // namespace
}  // namespace oxel_bench
