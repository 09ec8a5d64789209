// The face delta reader's own work alone, without the host: the writer's
// text of the benchmarks' face deltas read by the fast path into the
// buffer, which is then destroyed. Beside FaceDeltaRead/Host of the same
// size (oxel_bench), it is the least a read of this design adds to the
// host's own operations, however cheap the filling of the map. Built from
// the library's objects, as the internal tests are, so it runs apart from
// oxel_bench, which loads the shared library. RecogniseInTurns: the same
// beside the host's own operations of the same record, timed in turns
// (InTurns.h): the share of the host's own time that the recogniser adds.
// FillInTurns: the other stage, the map filled from a buffer read once,
// beside the same; the two together make a read, so that a read's ratio
// to the host's own can be told apart into what each stage adds.
#include "BenchmarkWorkloads.h"
#include "HostOnly.h"
#include "InTurns.h"

#include "persistent_id/FaceDeltaBuffer.h"
#include "persistent_id/FaceDeltaTextFastPath.h"

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/UTF8String.h>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace oxel_bench {
namespace {

void FaceDeltaReadRecognise(benchmark::State& state) {
    const std::string& text = WorkloadFor(state).text;
    for (auto _ : state) {
        Oxel::PersistentIdExtensionData::FaceDeltaBuffer buffer;
        const bool read = Oxel::PersistentIdExtensionData::ReadFaceDeltaTextInWriterForm(
            text.data(), text.data() + text.size(), buffer);
        if (!read) state.SkipWithError("the fast path refused the writer's own text");
        benchmark::DoNotOptimize(buffer);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

void FaceDeltaReadRecogniseInTurns(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    const std::string& text = workload.text;
    TimeInTurns(
        state, BatchFor(workload.entries.size()),
        [&text] {
            Oxel::PersistentIdExtensionData::FaceDeltaBuffer buffer;
            benchmark::DoNotOptimize(Oxel::PersistentIdExtensionData::ReadFaceDeltaTextInWriterForm(
                text.data(), text.data() + text.size(), buffer));
            benchmark::DoNotOptimize(buffer);
        },
        [&workload] { benchmark::DoNotOptimize(ReadWithHostAlone(workload.record, workload.entries)); });
}

void FaceDeltaReadFillInTurns(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    const std::string& text = workload.text;
    const Oxel::ExtensionDataContent& record = workload.record;
    Oxel::PersistentIdExtensionData::FaceDeltaBuffer buffer;
    if (!Oxel::PersistentIdExtensionData::ReadFaceDeltaTextInWriterForm(text.data(), text.data() + text.size(),
                                                                        buffer)) {
        state.SkipWithError("the fast path refused the writer's own text");
        return;
    }
    TimeInTurns(
        state, BatchFor(workload.entries.size()),
        // What a read does besides recognising: the text's copy and its
        // length, as the host's own operations take them too, and a new
        // map on the heap, filled and destroyed.
        [&record, &buffer] {
            const Oxel::UTF8String copy = record.Data();
            benchmark::DoNotOptimize(std::strlen(copy.Value()));
            const auto map = std::make_unique<Oxel::EditableDataIdToPersistentIdMap>();
            buffer.Fill(*map, [](std::uint64_t /*place*/) {});
            benchmark::DoNotOptimize(map->Size());
        },
        [&workload] { benchmark::DoNotOptimize(ReadWithHostAlone(workload.record, workload.entries)); });
}

// The sizes of the other benchmarks, up to 10,000 entries.
void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (const std::int64_t entries : {1, 4, 16, 64, 100, 10000}) benchmark->Arg(entries);
    benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(FaceDeltaReadRecognise)->Name("FaceDeltaRead/Recognise")->Apply(Sizes)->Arg(1000000);
BENCHMARK(FaceDeltaReadRecogniseInTurns)->Name("FaceDeltaRead/RecogniseInTurns")->Apply(Sizes);
BENCHMARK(FaceDeltaReadFillInTurns)->Name("FaceDeltaRead/FillInTurns")->Apply(Sizes);

}  // namespace
}  // namespace oxel_bench
