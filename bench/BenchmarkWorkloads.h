// The inputs every benchmark of one size works on, built once per process
// and checked before anything is timed: the floor must write the very text
// our writer writes, and both readers must give back the entries it came
// from, from the foreign text as well. A timing of a wrong result would mean
// nothing.
#pragma once

#include "FaceDeltaSample.h"

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>

namespace oxel_bench {

struct FaceDeltaWorkload {
    Entries entries;
    std::string text;
    std::unique_ptr<Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData> writer;
    Oxel::ExtensionDataContent record;
    // The same map in a form the writer never makes (ForeignFaceDeltaText).
    std::string foreignText;
    Oxel::ExtensionDataContent foreignRecord;
    // Empty when the checks passed; otherwise what differed.
    std::string problem;
};

// The workload of `count` entries; the first call for a count builds it.
const FaceDeltaWorkload& FaceDeltaWorkloadOf(std::size_t count);

// The workload of the benchmark's size (its first argument); a workload
// whose checks failed marks the benchmark as failed instead of timing it.
const FaceDeltaWorkload& WorkloadFor(benchmark::State& state);

}  // namespace oxel_bench
