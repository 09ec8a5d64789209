// Helpers shared by the face delta tests: writing entries out as a data
// text, and reading a data text back together with the number of times the
// reader consulted the host's assertion switch.
#pragma once

#include "HostValues.h"

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/StandIn.h>

#include <cstddef>
#include <string>

namespace oxel_test {

using FaceDelta = Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;

inline constexpr const char* kFaceDeltaTypeId = "DF592103-ECD0-4312-A2CC-2E527358641E";

inline std::string WrittenText(const Entries& entries) {
    FaceDelta delta(ToHost(entries));
    return delta.AsExtensionDataContent().Data().Value();
}

struct ReadOutcome {
    Entries entries;
    // Calls of Oxel::AssertOption::IsAssertEnabled() made by the reader.
    std::size_t assertCalls;
};

inline ReadOutcome ReadCounted(const Oxel::ExtensionDataContent& record) {
    const std::size_t before = Oxel::StandIn::AssertCallCount();
    const FaceDelta delta(record);
    const std::size_t calls = Oxel::StandIn::AssertCallCount() - before;
    return ReadOutcome{FromHost(delta.FaceDataIdToPersistentIdMap()), calls};
}

inline ReadOutcome ReadCounted(const std::string& data) { return ReadCounted(Record(data, kFaceDeltaTypeId)); }

}  // namespace oxel_test
