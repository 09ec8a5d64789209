// The face delta reader's own work alone, without the host: the writer's
// text of the benchmarks' face deltas read by the fast path into the
// buffer, which is then destroyed. Beside FaceDeltaRead/Host of the same
// size (oxel_bench), it is the least a read of this design adds to the
// host's own operations, however cheap the filling of the map. Built from
// the library's objects, as the internal tests are, so it runs apart from
// oxel_bench, which loads the shared library.
#include "FaceDeltaSample.h"

#include "persistent_id/FaceDeltaBuffer.h"
#include "persistent_id/FaceDeltaTextFastPath.h"

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_test/HostValues.h>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace oxel_bench {
namespace {

std::string WrittenText(std::size_t count) {
    Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData delta(
        oxel_test::ToHost(MakeFaceDelta(count)));
    return delta.AsExtensionDataContent().Data().Value();
}

void FaceDeltaReadRecognise(benchmark::State& state) {
    const std::string text = WrittenText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Oxel::PersistentIdExtensionData::FaceDeltaBuffer buffer;
        const bool read =
            Oxel::PersistentIdExtensionData::ReadWritersFaceDeltaText(text.data(), text.data() + text.size(), buffer);
        if (!read) state.SkipWithError("the fast path refused the writer's own text");
        benchmark::DoNotOptimize(buffer);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

BENCHMARK(FaceDeltaReadRecognise)
    ->Name("FaceDeltaRead/Recognise")
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Arg(64)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace oxel_bench
