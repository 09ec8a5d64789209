// How much heap reading (and writing) the largest face delta record needs
// at its peak, as a multiple of the record's text size, for our reader and
// writer and for the JSON library alone; then the transient heap of one
// read (its peak beyond the map it leaves) at every size from one entry up
// to that record's. Run apart from the timed benchmarks, because counting
// every allocation slows them down.
//   oxel_read_peak_memory [entries]   (default 1000000)
#include "FaceDeltaSample.h"
#include "JsonFloor.h"

#include <oxel_test/CountingAllocator.h>
#include <oxel_test/HostValues.h>

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/UTF8String.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;

struct HeapUse {
    std::size_t peak = 0;      // above what was live before the job
    std::size_t retained = 0;  // the job's result, while it still lives
};

template <class Job>
HeapUse Measure(Job&& job) {
    const std::size_t before = oxel_test::LiveBytes();
    oxel_test::ResetPeakLiveBytes();
    HeapUse use;
    job(use, before);
    use.peak = oxel_test::PeakLiveBytes() - before;
    return use;
}

void Print(const char* what, const HeapUse& use, double textBytes) {
    std::printf("%-28s peak %12zu bytes = %5.2f x text   result %12zu bytes = %5.2f x text\n", what, use.peak,
                static_cast<double>(use.peak) / textBytes, use.retained, static_cast<double>(use.retained) / textBytes);
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    const oxel_bench::Entries entries = oxel_bench::MakeFaceDelta(count);
    FaceDeltaDataIdToPersistentIdMapExtensionData writer(oxel_test::ToHost(entries));
    const Oxel::ExtensionDataContent record = writer.AsExtensionDataContent();
    const std::string text = record.Data().Value();
    const auto textBytes = static_cast<double>(text.size());
    std::printf("face delta of %zu entries, text of %zu bytes; heap counted as requested bytes\n", count, text.size());

    Print("read, ours", Measure([&](HeapUse& use, std::size_t before) {
              const FaceDeltaDataIdToPersistentIdMapExtensionData reader(record);
              use.retained = oxel_test::LiveBytes() - before;
          }),
          textBytes);
    Print("read, JSON library alone", Measure([&](HeapUse& use, std::size_t before) {
              const oxel_bench::Entries read = oxel_bench::ReadFaceDeltaWithJsonAlone(text);
              use.retained = oxel_test::LiveBytes() - before;
          }),
          textBytes);
    Print("write, ours", Measure([&](HeapUse& use, std::size_t before) {
              const Oxel::ExtensionDataContent written = writer.AsExtensionDataContent();
              use.retained = oxel_test::LiveBytes() - before;
          }),
          textBytes);
    Print("write, JSON library alone", Measure([&](HeapUse& use, std::size_t before) {
              const std::string written = oxel_bench::WriteFaceDeltaWithJsonAlone(entries);
              use.retained = oxel_test::LiveBytes() - before;
          }),
          textBytes);

    std::printf("\ntransient heap of one read (peak beyond the map it leaves); target 1.2 x text + 4 KiB\n");
    std::printf("%10s %12s %12s %10s %8s\n", "entries", "text bytes", "transient", "x text", "target");
    for (const std::size_t size : {1, 4, 16, 64, 100, 256, 1000, 4096, 10000, 100000, 1000000}) {
        if (size > count) break;
        FaceDeltaDataIdToPersistentIdMapExtensionData sized(oxel_test::ToHost(oxel_bench::MakeFaceDelta(size)));
        const Oxel::ExtensionDataContent sizedRecord = sized.AsExtensionDataContent();
        const double sizedText = static_cast<double>(std::strlen(sizedRecord.Data().Value()));
        const HeapUse use = Measure([&](HeapUse& measured, std::size_t before) {
            const FaceDeltaDataIdToPersistentIdMapExtensionData reader(sizedRecord);
            measured.retained = oxel_test::LiveBytes() - before;
        });
        const double transient = static_cast<double>(use.peak - use.retained);
        std::printf("%10zu %12.0f %12.0f %10.2f %8s\n", size, sizedText, transient, transient / sizedText,
                    transient <= 1.2 * sizedText + 4096 ? "met" : "missed");
    }
    return 0;
}
