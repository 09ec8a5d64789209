// One row of the reader's tables: a data text, the entries the reader must
// make of it, and how often it must consult the host's assertion switch
// (checked where the host counts it); the document reader must agree with
// both.
#pragma once

#include "FaceDeltaRecords.h"

#include <oxel_test/AssertCallExpectation.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

namespace oxel_test {

struct ReaderCase {
    const char* name;
    std::string data;
    Entries entries;
    std::size_t assertCalls;
};

// The name alone: GoogleTest puts this into the names that test runners
// list, where raw bytes of the data text do not belong.
inline std::ostream& operator<<(std::ostream& out, const ReaderCase& row) { return out << row.name; }

inline std::string ReaderCaseName(const testing::TestParamInfo<ReaderCase>& info) { return info.param.name; }

// The row's entries and count, and the document reader's outcome as well.
inline void ExpectRead(const ReaderCase& row) {
    SCOPED_TRACE("data text " + testing::PrintToString(row.data));
    const ReadOutcome outcome = ReadCounted(row.data);
    EXPECT_EQ(outcome.entries, row.entries);
    EXPECT_TRUE(AssertCallsAre(outcome.assertCalls, row.assertCalls));
    EXPECT_EQ(outcome, OracleReadCounted(row.data)) << "the document reader differs";
}

}  // namespace oxel_test
