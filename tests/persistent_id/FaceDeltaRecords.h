// Helpers shared by the face delta tests: writing entries out as a data
// text, and reading a data text back together with the number of times the
// reader consulted the host's assertion switch, where the host counts them;
// each also done by the document-based oracle, which must agree.
#pragma once

#include <oxel_test/AssertCallCount.h>
#include <oxel_test/DocumentOracle.h>
#include <oxel_test/HostValues.h>
#include <oxel_test/TypeIdTexts.h>

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

namespace oxel_test {

using FaceDelta = Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;

// The writer's text, which must be the document writer's as well.
inline std::string WrittenText(const Entries& entries) {
    FaceDelta delta(ToHost(entries));
    const std::string text = delta.AsExtensionDataContent().Data().Value();
    EXPECT_EQ(text, OracleWriteFaceDelta(delta.FaceDataIdToPersistentIdMap())) << "the document writer differs";
    return text;
}

struct ReadOutcome {
    Entries entries;
    // Calls of Oxel::AssertOption::IsAssertEnabled() made by the reader,
    // where the host counts them.
    std::optional<std::size_t> assertCalls;
};

inline ReadOutcome ReadCounted(const Oxel::ExtensionDataContent& record) {
    std::optional<FaceDelta> delta;
    const std::optional<std::size_t> calls = AssertCallsDuring([&] { delta.emplace(record); });
    return ReadOutcome{FromHost(delta->FaceDataIdToPersistentIdMap()), calls};
}

inline ReadOutcome ReadCounted(const std::string& data) { return ReadCounted(Record(data, kFaceDeltaTypeId)); }

// What the document reader made of the same text.
inline ReadOutcome OracleReadCounted(const std::string& data) {
    Oxel::EditableDataIdToPersistentIdMap map;
    const std::optional<std::size_t> calls = AssertCallsDuring([&] { OracleReadFaceDelta(data.c_str(), map); });
    return ReadOutcome{FromHost(map), calls};
}

inline bool operator==(const ReadOutcome& a, const ReadOutcome& b) {
    return a.entries == b.entries && a.assertCalls == b.assertCalls;
}

inline std::ostream& operator<<(std::ostream& out, const ReadOutcome& outcome) {
    out << testing::PrintToString(outcome.entries);
    if (!outcome.assertCalls) return out << ", the assertion switch's calls not counted";
    return out << " with " << *outcome.assertCalls << " assert calls";
}

}  // namespace oxel_test
