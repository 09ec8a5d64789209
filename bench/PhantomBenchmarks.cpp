// The phantom flag's writer and reader beside the JSON library alone. The
// payload is a few bytes, so these figures are the fixed cost of one record:
// the host's record and string copies and one small document.
#include "JsonFloor.h"

#include <oxel/PhantomTagExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/UTF8String.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace oxel_bench {
namespace {

using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;

// Serves as the expected output of both writers, the input of both readers and the size for the
// byte rates: 19 bytes.
const std::string kPhantomText = R"({"m_bPhantom":true})";

// Runs after the timing loop, when iterations() holds the final count. One iteration is one
// record, so items equal iterations. SummaryReporter picks up text_bytes by that name for its size
// and MiB/s columns.
void ReportWork(benchmark::State& state) {
    const auto iterations = static_cast<std::int64_t>(state.iterations());
    state.SetBytesProcessed(iterations * static_cast<std::int64_t>(kPhantomText.size()));
    state.SetItemsProcessed(iterations);
    state.counters["text_bytes"] = static_cast<double>(kPhantomText.size());
}

void PhantomWriteOurs(benchmark::State& state) {
    PhantomObjectExtensionData2 writer(true);
    // Checked once outside the timed loop. After SkipWithError the loop runs no iterations, and
    // the summary leaves the failed run out.
    if (writer.AsExtensionDataContent().Data().Value() != kPhantomText) {
        state.SkipWithError("our writer wrote another text");
    }
    for (auto _ : state) {
        // The record is made and destroyed within the iteration, so its release is timed too.
        Oxel::ExtensionDataContent record = writer.AsExtensionDataContent();
        benchmark::DoNotOptimize(record);
    }
    ReportWork(state);
}

void PhantomWriteFloor(benchmark::State& state) {
    if (WritePhantomWithJsonAlone(true) != kPhantomText) state.SkipWithError("the JSON library wrote another text");
    for (auto _ : state) {
        std::string text = WritePhantomWithJsonAlone(true);
        benchmark::DoNotOptimize(text);
    }
    ReportWork(state);
}

void PhantomReadOurs(benchmark::State& state) {
    Oxel::ExtensionDataContent record;
    // The record is filled once, before timing, so the loop measures only constructing the reader,
    // asking for the flag and destroying the reader.
    record.SetData(Oxel::UTF8String(kPhantomText.c_str()));
    if (!PhantomObjectExtensionData2(record).IsPhantom()) state.SkipWithError("our reader did not read the flag");
    for (auto _ : state) {
        const PhantomObjectExtensionData2 reader(record);
        benchmark::DoNotOptimize(reader.IsPhantom());
    }
    ReportWork(state);
}

void PhantomReadFloor(benchmark::State& state) {
    // The text holds true, so a false result here means the flag was misread.
    if (!ReadPhantomWithJsonAlone(kPhantomText)) state.SkipWithError("the JSON library did not read the flag");
    for (auto _ : state) benchmark::DoNotOptimize(ReadPhantomWithJsonAlone(kPhantomText));
    ReportWork(state);
}

// SummaryReporter splits these names at the slash: the first part pairs the sides into one row,
// the second names the column. A job needs both Ours and Floor to get a row.
BENCHMARK(PhantomWriteOurs)->Name("PhantomWrite/Ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(PhantomWriteFloor)->Name("PhantomWrite/Floor")->Unit(benchmark::kMicrosecond);
BENCHMARK(PhantomReadOurs)->Name("PhantomRead/Ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(PhantomReadFloor)->Name("PhantomRead/Floor")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace oxel_bench
