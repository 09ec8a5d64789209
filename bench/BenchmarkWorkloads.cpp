/*
 * Builds and caches one set of inputs per entry count: plain entries, the text the JSON library
 * alone writes for them, our writer and its record, and a foreign text of the same map. The checks
 * run once, at the end of building, and leave their finding in the workload, where WorkloadFor
 * turns it into a skipped benchmark.
 */
#include "BenchmarkWorkloads.h"

#include "JsonFloor.h"

#include <oxel_test/HostValues.h>

#include <map>

namespace oxel_bench {
namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;

// Stops at the first difference, so a later check can count on the earlier ones: by the time our
// reader is tried, the record's text is known to equal the floor's.
std::string ProblemsOf(const FaceDeltaWorkload& workload) {
    const Oxel::UTF8String written = workload.record.Data();
    if (workload.text != written.Value()) return "our writer and the JSON library alone wrote different texts";
    if (ReadFaceDeltaWithJsonAlone(workload.text) != workload.entries) {
        return "the JSON library alone read back other entries";
    }
    const FaceDeltaDataIdToPersistentIdMapExtensionData reader(workload.record);
    if (oxel_test::FromHost(reader.FaceDataIdToPersistentIdMap()) != workload.entries) {
        return "our reader read back other entries";
    }
    const FaceDeltaDataIdToPersistentIdMapExtensionData foreignReader(workload.foreignRecord);
    if (oxel_test::FromHost(foreignReader.FaceDataIdToPersistentIdMap()) != workload.entries) {
        return "our reader read other entries from the foreign text";
    }
    if (!SaxParseWithEmptyHandler(workload.foreignText)) return "the foreign text is no JSON";
    if (ReadForeignFaceDeltaWithJsonAlone(workload.foreignText) != workload.entries) {
        return "the JSON library alone read other entries from the foreign text";
    }
    return {};
}

std::unique_ptr<FaceDeltaWorkload> MakeWorkload(std::size_t count) {
    auto workload = std::make_unique<FaceDeltaWorkload>();
    workload->entries = MakeFaceDelta(count);
    workload->text = WriteFaceDeltaWithJsonAlone(workload->entries);
    // The writer is kept in the workload because the write benchmarks call it again and borrow its
    // map.
    workload->writer =
        std::make_unique<FaceDeltaDataIdToPersistentIdMapExtensionData>(oxel_test::ToHost(workload->entries));
    workload->record = workload->writer->AsExtensionDataContent();
    workload->foreignText = ForeignFaceDeltaText(workload->entries);
    workload->foreignRecord.SetData(Oxel::UTF8String(workload->foreignText.c_str()));
    workload->problem = ProblemsOf(*workload);
    return workload;
}

}  // namespace

const FaceDeltaWorkload& FaceDeltaWorkloadOf(std::size_t count) {
    // Benchmarks run one after another on one thread; no lock is needed.
    static std::map<std::size_t, std::unique_ptr<FaceDeltaWorkload>> workloads;
    // A new count gets a null pointer here, which the next line fills. The workload lives on the
    // heap, so references handed out earlier stay valid as the map grows.
    auto& slot = workloads[count];
    if (!slot) slot = MakeWorkload(count);
    return *slot;
}

const FaceDeltaWorkload& WorkloadFor(benchmark::State& state) {
    const FaceDeltaWorkload& workload = FaceDeltaWorkloadOf(static_cast<std::size_t>(state.range(0)));
    // After SkipWithError the caller's timing loop runs no iterations, yet the returned reference
    // is still valid for the code around it.
    if (!workload.problem.empty()) state.SkipWithError(workload.problem.c_str());
    return workload;
}

}  // namespace oxel_bench
