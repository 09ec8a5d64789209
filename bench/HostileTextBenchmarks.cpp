// The face delta reader on texts a corrupt or hostile record could hold,
// beside the JSON library's own parse of the same text into a document
// (the side named Floor here), at 1 MB and 64 MB, and beside the host's own
// operations for the map read (the side named Host: no reader can be faster
// than these). Each text repeats one shape until it has the size; every read
// must cost about what the parse does, whatever the shape.
#include "HostOnly.h"
#include "JsonFloor.h"

#include <oxel_test/HostValues.h>

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace oxel_bench {
namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;

struct Shape {
    const char* name;
    std::string head;
    // Repeated until the text has its size; a leading comma is dropped
    // from the first repeat when the head opens the container.
    std::string piece;
    std::string tail;
};

const Shape kShapes[] = {
    {"SkippedElements", "[", ",[]", "]"},
    {"StringIdentifiers", "[{\"a\":[[", ",\"s\"", "]]}]"},
    {"SecondMembers", "[{\"a\":[[1]]", ",\"b\":[[\"s\"]]", "}]"},
    {"AfterTheEnd", "[7", ",1", "]"},
    // Null where each set belongs: a set list of empty sets.
    {"NullSets", "[{\"a\":[", ",null", "]}]"},
    // Nested a thousand deep, over and over: the JSON library's document
    // frees its values recursively, so one nesting as deep as the text
    // would overflow the stack of its side.
    {"DeepNesting", "[", "," + std::string(1000, '[') + std::string(1000, ']'), "]"},
    {"ReversedRootObjects", "{", "", "}"},
    {"ManyEntries", "[", ",{\"a\":[[1,2]]}", "]"},
};

// Names of one width that count down, so the root object is in reverse order.
std::string ReversedRootObject(std::size_t bytes) {
    const std::string value = R"({"k":[[1]]})";
    const std::size_t members = bytes / (value.size() + 12);
    std::string text = "{";
    for (std::size_t i = 0; i < members; ++i) {
        std::string digits = std::to_string(members - i);
        text += (i == 0 ? "\"" : ",\"") + std::string(9 - digits.size(), '0') + digits + "\":" + value;
    }
    return text + "}";
}

std::string TextOf(const Shape& shape, std::size_t bytes) {
    if (shape.piece.empty()) return ReversedRootObject(bytes);
    std::string text = shape.head;
    text.reserve(bytes + shape.piece.size() + shape.tail.size());
    bool first = shape.head.back() == '[' || shape.head.back() == '{';
    while (text.size() + shape.tail.size() < bytes) {
        text.append(shape.piece, first && shape.piece[0] == ',' ? 1 : 0, std::string::npos);
        first = false;
    }
    return text + shape.tail;
}

struct HostileWorkload {
    std::string text;
    Oxel::ExtensionDataContent record;
    // What the reader reads of it.
    Entries entries;
};

const HostileWorkload& WorkloadOf(const Shape& shape, std::size_t bytes) {
    // Benchmarks run one after another on one thread; no lock is needed.
    static std::map<std::pair<std::string, std::size_t>, std::unique_ptr<HostileWorkload>> workloads;
    auto& slot = workloads[{shape.name, bytes}];
    if (!slot) {
        slot = std::make_unique<HostileWorkload>();
        slot->text = TextOf(shape, bytes);
        slot->record = oxel_test::Record(slot->text);
        const FaceDeltaDataIdToPersistentIdMapExtensionData reader(slot->record);
        slot->entries = oxel_test::FromHost(reader.FaceDataIdToPersistentIdMap());
    }
    return *slot;
}

void Report(benchmark::State& state, const HostileWorkload& workload) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(workload.text.size()));
    state.counters["text_bytes"] = static_cast<double>(workload.text.size());
}

void HostileReadOurs(benchmark::State& state, const Shape& shape) {
    const HostileWorkload& workload = WorkloadOf(shape, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const FaceDeltaDataIdToPersistentIdMapExtensionData reader(workload.record);
        benchmark::DoNotOptimize(reader.FaceDataIdToPersistentIdMap().Size());
    }
    Report(state, workload);
}

void HostileReadParse(benchmark::State& state, const Shape& shape) {
    const HostileWorkload& workload = WorkloadOf(shape, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ParseWithJsonAlone(workload.text));
    Report(state, workload);
}

void HostileReadHost(benchmark::State& state, const Shape& shape) {
    const HostileWorkload& workload = WorkloadOf(shape, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ReadWithHostAlone(workload.record, workload.entries));
    Report(state, workload);
}

const bool kRegistered = [] {
    for (const Shape& shape : kShapes) {
        const std::string job = std::string("Hostile") + shape.name;
        for (auto [side, read] :
             {std::make_pair("/Ours", &HostileReadOurs), std::make_pair("/Floor", &HostileReadParse),
              std::make_pair("/Host", &HostileReadHost)}) {
            benchmark::RegisterBenchmark((job + side).c_str(), read, shape)
                ->Arg(1 << 20)
                ->Arg(64 << 20)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    return true;
}();

}  // namespace
}  // namespace oxel_bench
