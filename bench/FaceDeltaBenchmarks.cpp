// Face delta writer and reader beside the JSON library alone, at sizes from
// one entry to a large model's million. Each timed iteration does the whole
// job a processor asks for, result's destruction included, on both sides.
// Beside them, as limits: the host's own operations alone (Host), the JSON
// library's SAX parser with a handler that does nothing (Sax), its parse of
// the text into a document that is destroyed (Parse), and strlen of the text
// (Strlen). InTurns: ours and the host's own timed in turns in one loop
// (InTurns.h), for the ratio of the two.
#include "BenchmarkWorkloads.h"
#include "HostOnly.h"
#include "InTurns.h"
#include "JsonFloor.h"

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_test/TypeIdTexts.h>

#include <oxel_api/UTF8String.h>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace oxel_bench {
namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;

// The same throughput figures for every side: the text's bytes and the
// map's entries that one iteration turned into each other.
void ReportWork(benchmark::State& state, const FaceDeltaWorkload& workload, const std::string& text) {
    // Read after the loop, when the count is final. Ten iterations over a text of 500 bytes and 4
    // entries report 5000 bytes and 40 items, which the library divides by the time taken.
    const auto iterations = static_cast<std::int64_t>(state.iterations());
    state.SetBytesProcessed(iterations * static_cast<std::int64_t>(text.size()));
    state.SetItemsProcessed(iterations * static_cast<std::int64_t>(workload.entries.size()));
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

// The writer was built with the workload, so only turning its map into a record is timed. The
// record is declared inside the loop so that its destruction falls within the iteration.
void FaceDeltaWriteOurs(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    auto& writer = *workload.writer;
    for (auto _ : state) {
        Oxel::ExtensionDataContent record = writer.AsExtensionDataContent();
        benchmark::DoNotOptimize(record);
    }
    ReportWork(state, workload, workload.text);
}

// Starts from the plain entries and stops at a std::string, so no host map or record is touched.
void FaceDeltaWriteFloor(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    const Entries& entries = workload.entries;
    for (auto _ : state) {
        std::string text = WriteFaceDeltaWithJsonAlone(entries);
        benchmark::DoNotOptimize(text);
    }
    ReportWork(state, workload, workload.text);
}

// The map is borrowed from the writer and the type id is made before the loop, so neither is built
// on the clock. The text is ready-made as well, which leaves reading the map and filling a record.
void FaceDeltaWriteHost(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    const Oxel::EditableDataIdToPersistentIdMap& map = workload.writer->FaceDataIdToPersistentIdMap();
    const Oxel::UTF8String typeId(oxel_test::kFaceDeltaTypeId);
    for (auto _ : state) {
        Oxel::ExtensionDataContent record;
        benchmark::DoNotOptimize(WriteWithHostAlone(map, typeId, workload.text, record));
        benchmark::DoNotOptimize(record);
    }
    ReportWork(state, workload, workload.text);
}

// A new reader is built from the same record in each iteration, and its map dies with it. Asking
// for the size keeps the result in use.
void FaceDeltaReadOurs(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    const Oxel::ExtensionDataContent& record = workload.record;
    for (auto _ : state) {
        const FaceDeltaDataIdToPersistentIdMapExtensionData reader(record);
        benchmark::DoNotOptimize(reader.FaceDataIdToPersistentIdMap().Size());
    }
    ReportWork(state, workload, workload.text);
}

// Takes the text directly rather than through a record, and yields plain entries instead of the
// host's map.
void FaceDeltaReadFloor(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    const std::string& text = workload.text;
    for (auto _ : state) {
        Entries entries = ReadFaceDeltaWithJsonAlone(text);
        benchmark::DoNotOptimize(entries);
    }
    ReportWork(state, workload, workload.text);
}

// The entries are passed in ready-made, since this side does not parse: it takes the record's text
// and fills a map with values already known.
void FaceDeltaReadHost(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    for (auto _ : state) benchmark::DoNotOptimize(ReadWithHostAlone(workload.record, workload.entries));
    ReportWork(state, workload, workload.text);
}

// Walks the whole text but keeps nothing, so it shows the cost of parsing without that of storing
// a result.
void FaceDeltaReadSax(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    for (auto _ : state) benchmark::DoNotOptimize(SaxParseWithEmptyHandler(workload.text));
    ReportWork(state, workload, workload.text);
}

void FaceDeltaReadStrlen(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    const char* text = workload.text.c_str();
    for (auto _ : state) {
        // Makes the compiler assume that the pointer may have changed. Without it, strlen of an
        // unchanged text could be computed once and moved out of the loop.
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(std::strlen(text));
    }
    ReportWork(state, workload, workload.text);
}

// Same job as FaceDeltaReadOurs on the foreign record. Throughput is reported against the foreign
// text, because that is what was read and its length need not match the writer's.
void FaceDeltaReadForeignOurs(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    for (auto _ : state) {
        const FaceDeltaDataIdToPersistentIdMapExtensionData reader(workload.foreignRecord);
        benchmark::DoNotOptimize(reader.FaceDataIdToPersistentIdMap().Size());
    }
    ReportWork(state, workload, workload.foreignText);
}

// Needs its own reading function because the foreign text has another form; the checks made sure
// that it yields the same entries.
void FaceDeltaReadForeignFloor(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    for (auto _ : state) {
        Entries entries = ReadForeignFaceDeltaWithJsonAlone(workload.foreignText);
        benchmark::DoNotOptimize(entries);
    }
    ReportWork(state, workload, workload.foreignText);
}

// Stops at the library's document, without turning it into entries as the floor does.
void FaceDeltaReadForeignParse(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    for (auto _ : state) benchmark::DoNotOptimize(ParseWithJsonAlone(workload.foreignText));
    ReportWork(state, workload, workload.foreignText);
}

void FaceDeltaReadForeignSax(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    for (auto _ : state) benchmark::DoNotOptimize(SaxParseWithEmptyHandler(workload.foreignText));
    ReportWork(state, workload, workload.foreignText);
}

// Each iteration runs a batch of both sides, so the time the library prints is for the two
// together, and the figure to read is the ours_per_host counter. ReportWork is left out because a
// throughput over that mixed time would describe neither side.
void FaceDeltaWriteInTurns(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    auto& writer = *workload.writer;
    const Oxel::UTF8String typeId(oxel_test::kFaceDeltaTypeId);
    // The batch evens out small records: 1 entry gives 64 calls a side, 4 entries give 16, 16 give
    // 4, and 64 or more give one.
    TimeInTurns(
        state, BatchFor(workload.entries.size()),
        [&writer] {
            Oxel::ExtensionDataContent record = writer.AsExtensionDataContent();
            benchmark::DoNotOptimize(record);
        },
        [&] {
            // Declared inside the job so that each call also pays for destroying its record, as
            // our side does.
            Oxel::ExtensionDataContent record;
            benchmark::DoNotOptimize(
                WriteWithHostAlone(writer.FaceDataIdToPersistentIdMap(), typeId, workload.text, record));
            benchmark::DoNotOptimize(record);
        });
}

// The reading counterpart of FaceDeltaWriteInTurns. Both jobs start from the same record and
// destroy their map before they return, so the ratio compares whole jobs.
void FaceDeltaReadInTurns(benchmark::State& state) {
    const FaceDeltaWorkload& workload = WorkloadFor(state);
    TimeInTurns(
        state, BatchFor(workload.entries.size()),
        [&workload] {
            const FaceDeltaDataIdToPersistentIdMapExtensionData reader(workload.record);
            benchmark::DoNotOptimize(reader.FaceDataIdToPersistentIdMap().Size());
        },
        [&workload] { benchmark::DoNotOptimize(ReadWithHostAlone(workload.record, workload.entries)); });
}

// Applied to every benchmark here so that all sides are measured at the same sizes. Each argument
// reaches WorkloadFor as state.range(0). Keep sizes at 1 or more, because BatchFor divides 64 by
// the number of entries.
void FaceDeltaSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Arg(100)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
}

// The name before the slash is the job and the part after it the side; the library appends the
// size, as in FaceDeltaWrite/Ours/64. Registration happens during static initialisation, before
// main runs the benchmarks.
BENCHMARK(FaceDeltaWriteOurs)->Name("FaceDeltaWrite/Ours")->Apply(FaceDeltaSizes);
BENCHMARK(FaceDeltaWriteFloor)->Name("FaceDeltaWrite/Floor")->Apply(FaceDeltaSizes);
BENCHMARK(FaceDeltaWriteHost)->Name("FaceDeltaWrite/Host")->Apply(FaceDeltaSizes);
BENCHMARK(FaceDeltaWriteInTurns)->Name("FaceDeltaWrite/InTurns")->Apply(FaceDeltaSizes);
BENCHMARK(FaceDeltaReadOurs)->Name("FaceDeltaRead/Ours")->Apply(FaceDeltaSizes);
BENCHMARK(FaceDeltaReadFloor)->Name("FaceDeltaRead/Floor")->Apply(FaceDeltaSizes);
BENCHMARK(FaceDeltaReadHost)->Name("FaceDeltaRead/Host")->Apply(FaceDeltaSizes);
BENCHMARK(FaceDeltaReadSax)->Name("FaceDeltaRead/Sax")->Apply(FaceDeltaSizes);
BENCHMARK(FaceDeltaReadStrlen)->Name("FaceDeltaRead/Strlen")->Apply(FaceDeltaSizes);
BENCHMARK(FaceDeltaReadInTurns)->Name("FaceDeltaRead/InTurns")->Apply(FaceDeltaSizes);
// The foreign text forms a job of its own, so its figures are not set beside those for the text
// our writer makes.
BENCHMARK(FaceDeltaReadForeignOurs)->Name("FaceDeltaReadForeign/Ours")->Apply(FaceDeltaSizes);
BENCHMARK(FaceDeltaReadForeignFloor)->Name("FaceDeltaReadForeign/Floor")->Apply(FaceDeltaSizes);
BENCHMARK(FaceDeltaReadForeignParse)->Name("FaceDeltaReadForeign/Parse")->Apply(FaceDeltaSizes);
BENCHMARK(FaceDeltaReadForeignSax)->Name("FaceDeltaReadForeign/Sax")->Apply(FaceDeltaSizes);

}  // namespace
}  // namespace oxel_bench
