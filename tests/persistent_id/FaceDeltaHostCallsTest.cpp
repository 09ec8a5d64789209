// The host's calls of one read and one write: how often each operation is
// called, where among them the reader consults the assertion switch, and
// the order of all of them.
// (What a failing host call does to the caller is the reliability
// programs' host-fault sweep.)
#include "FaceDeltaRecords.h"

#include <oxel_test/HostCallTrace.h>
#include <oxel_test/StandInFaults.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/StandIn.h>
#include <oxel_api/UTF8String.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

namespace {

using Oxel::StandIn::HostFault;
using Oxel::StandIn::Operation;
using oxel_test::Entries;
using oxel_test::FaceDelta;
using oxel_test::FromHost;

const Entries kEntries{{"f1", {{5, -7}, {}}}, {"f2", {}}, {"f3", {{1}, {2, 3}}}};
const std::string kText = R"([{"f1":[[5,-7],[]]},{"f2":[]},{"f3":[[1],[2,3]]}])";

// How often one write or one read calls each host operation on kEntries
// and kText: the record's text is taken once, and each entry costs one
// KeyAt and one Get, or one Set. Arming the call after the last expected
// one shows the count exactly: a call too many fails inside, one too few
// leaves the fault for the probe call that follows.
struct CallCountCase {
    const char* name;
    Operation operation;
    std::size_t calls;
    bool reading;
};

std::ostream& operator<<(std::ostream& out, const CallCountCase& row) { return out << row.name; }

// Calls the operation once, directly.
void Probe(Operation operation, const FaceDelta& delta, const Oxel::ExtensionDataContent& record) {
    Oxel::ExtensionDataContent scratch;
    Oxel::EditableDataIdToPersistentIdMap map;
    Oxel::PersistentIdSet set;
    switch (operation) {
        case Operation::kData: record.Data(); return;
        case Operation::kSetData: scratch.SetData(Oxel::UTF8String("x")); return;
        case Operation::kSetTypeId: scratch.SetTypeId(Oxel::UTF8String("x")); return;
        case Operation::kMapGet: delta.FaceDataIdToPersistentIdMap().Get(Oxel::UTF8String("f1")); return;
        case Operation::kMapKeyAt: delta.FaceDataIdToPersistentIdMap().KeyAt(0); return;
        case Operation::kMapSet: map.Set(Oxel::UTF8String("x"), Oxel::PersistentIdSetSet()); return;
        case Operation::kSetAdd: set.Add(1); return;
        case Operation::kSetListAdd: Oxel::PersistentIdSetSet().Add(set); return;
        case Operation::kCount: break;
    }
    FAIL() << "no probe for this operation";
}

class FaceDeltaHostCalls : public testing::TestWithParam<CallCountCase> {
protected:
    void SetUp() override { Oxel::StandIn::DisarmAll(); }
    void TearDown() override { Oxel::StandIn::DisarmAll(); }
};

TEST_P(FaceDeltaHostCalls, CallsEachOperationAsOftenAsDocumented) {
    const CallCountCase& row = GetParam();
    const Oxel::ExtensionDataContent record = oxel_test::Record(kText);
    FaceDelta written(oxel_test::ToHost(kEntries));

    Oxel::StandIn::FailOnCall(row.operation, row.calls + 1);
    if (row.reading) {
        const FaceDelta read(record);
        EXPECT_EQ(FromHost(read.FaceDataIdToPersistentIdMap()), kEntries);
    } else {
        EXPECT_STREQ(written.AsExtensionDataContent().Data().Value(), kText.c_str());
    }
    EXPECT_THROW(Probe(row.operation, written, record), HostFault);
}

INSTANTIATE_TEST_SUITE_P(Operations, FaceDeltaHostCalls,
                         testing::Values(CallCountCase{"ReaderData", Operation::kData, 1, true},
                                         CallCountCase{"ReaderSet", Operation::kMapSet, 3, true},
                                         CallCountCase{"ReaderAdd", Operation::kSetAdd, 5, true},
                                         CallCountCase{"ReaderSetListAdd", Operation::kSetListAdd, 4, true},
                                         CallCountCase{"WriterKeyAt", Operation::kMapKeyAt, 3, false},
                                         CallCountCase{"WriterGet", Operation::kMapGet, 3, false},
                                         CallCountCase{"WriterSetTypeId", Operation::kSetTypeId, 1, false},
                                         CallCountCase{"WriterSetData", Operation::kSetData, 1, false}),
                         [](const testing::TestParamInfo<CallCountCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

// The reader parses the whole text before it calls the host, yet each of
// its departures must come at its place among the host's calls, as in a
// reader that walked a whole document: with the n-th Add of an identifier
// or of a set, or the n-th Set, failing,
// it has consulted the assertion switch exactly as often as the document
// reader had when its own n-th call failed, for every n.
struct DepartureOrderCase {
    const char* name;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const DepartureOrderCase& row) { return out << row.name; }

// The assertion switch's calls until the armed fault, or until the end when
// nothing failed; and whether something did.
struct CallsUntilFault {
    std::size_t assertCalls;
    bool failed;
};

template <class Read>
CallsUntilFault ReadWithFault(Operation operation, std::size_t nth, Read&& read) {
    const std::size_t before = Oxel::StandIn::AssertCallCount();
    Oxel::StandIn::FailOnCall(operation, nth);
    bool failed = false;
    try {
        read();
    } catch (const HostFault&) {
        failed = true;
    }
    Oxel::StandIn::DisarmAll();
    return CallsUntilFault{Oxel::StandIn::AssertCallCount() - before, failed};
}

class FaceDeltaDepartureOrder : public testing::TestWithParam<DepartureOrderCase> {
protected:
    void SetUp() override { Oxel::StandIn::DisarmAll(); }
    void TearDown() override { Oxel::StandIn::DisarmAll(); }
};

TEST_P(FaceDeltaDepartureOrder, MatchesTheDocumentReaderAtEveryFault) {
    const std::string& text = GetParam().text;
    const Oxel::ExtensionDataContent record = oxel_test::Record(text);
    for (const Operation operation : {Operation::kSetAdd, Operation::kSetListAdd, Operation::kMapSet}) {
        for (std::size_t nth = 1;; ++nth) {
            SCOPED_TRACE(oxel_test::StandInFaultText(operation) + ", call " + std::to_string(nth));
            const CallsUntilFault ours = ReadWithFault(operation, nth, [&] { const FaceDelta delta(record); });
            const CallsUntilFault oracle = ReadWithFault(operation, nth, [&] {
                Oxel::EditableDataIdToPersistentIdMap map;
                oxel_test::OracleReadFaceDelta(text.c_str(), map);
            });
            EXPECT_EQ(ours.failed, oracle.failed);
            EXPECT_EQ(ours.assertCalls, oracle.assertCalls);
            if (!ours.failed || !oracle.failed) break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FaceDeltaDepartureOrder,
    testing::Values(
        DepartureOrderCase{"SkipsAndEndBetweenEntries",
                           R"([[1],{"a":[[1,"x",2],["y",3]]},[2],{},{"b":[[true,4],[5]]},"end",{"c":[[6]]}])"},
        DepartureOrderCase{"MembersPutInNameOrder",
                           R"({"b":{"k":[["s",1]],"j":[[null,2]]},"a":[7,"t"],"c":{"m":{"y":[false],"x":[8]}}})"},
        DepartureOrderCase{"EndComesFirstByName", R"({"b":{"k":[["s",1]]},"a":5,"c":{"m":[[9]]}})"},
        DepartureOrderCase{"RepeatedNamesKeepTheLast",
                           R"([{"k":[["dropped",1]],"k":[[2,"kept"]]},{"m":{"x":["dropped"],"x":[3,"kept"]}}])"}),
    [](const testing::TestParamInfo<DepartureOrderCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Which host operations one write and one read call, and in which order,
// call by call. The writer walks the map by index while the index is below
// the map's Size(), asked again after every entry (the two calls before
// the walk size the text); it takes each set list's Size() once and walks
// it by At(), and asks each set IsEmpty() before it asks its Size(). It
// makes the data text (String=) once the walk is over, then stamps the
// record with the type identifier before the data text. The reader takes the
// record's text once, then, per entry, assigns the key, adds each
// identifier to one set, adds the set to one set list and clears it, and
// stores the set list with Set() and clears it. The assertion switch comes
// at each departure's place among those calls.
struct WriterTraceCase {
    const char* name;
    Entries entries;
    const char* calls;
};

std::ostream& operator<<(std::ostream& out, const WriterTraceCase& row) { return out << row.name; }

class FaceDeltaWriterTrace : public testing::TestWithParam<WriterTraceCase> {};

TEST_P(FaceDeltaWriterTrace, CallsTheHostInTheWritersOrder) {
    const WriterTraceCase& row = GetParam();
    FaceDelta delta(oxel_test::ToHost(row.entries));
    EXPECT_EQ(oxel_test::HostCallsOf([&delta] { static_cast<void>(delta.AsExtensionDataContent()); }),
              oxel_test::HostCalls(row.calls));
}

INSTANTIATE_TEST_SUITE_P(
    Maps, FaceDeltaWriterTrace,
    testing::Values(
        WriterTraceCase{
            "EmptyMap", {}, "Record() Map.Size Map.Size  Map.Size  String= Record.SetTypeId Record.SetData"},
        WriterTraceCase{"EntryWithoutSets",
                        {{"a", {}}},
                        "Record() Map.Size Map.Size "
                        "Map.Size Map.KeyAt Map.Get List.Size "
                        "Map.Size String= Record.SetTypeId Record.SetData"},
        WriterTraceCase{"EntryWithAnEmptySet",
                        {{"a", {{}}}},
                        "Record() Map.Size Map.Size "
                        "Map.Size Map.KeyAt Map.Get List.Size List.At Set.IsEmpty "
                        "Map.Size String= Record.SetTypeId Record.SetData"},
        WriterTraceCase{"TwoEntries",
                        {{"a", {{1, 2}}}, {"b", {{}, {3}}}},
                        "Record() Map.Size Map.Size "
                        "Map.Size Map.KeyAt Map.Get List.Size List.At Set.IsEmpty Set.Size Set.At Set.At "
                        "Map.Size Map.KeyAt Map.Get List.Size List.At Set.IsEmpty List.At Set.IsEmpty Set.Size Set.At "
                        "Map.Size String= Record.SetTypeId Record.SetData"}),
    [](const testing::TestParamInfo<WriterTraceCase>& info) { return std::string(info.param.name); });

struct ReaderTraceCase {
    const char* name;
    std::string text;
    const char* calls;
};

std::ostream& operator<<(std::ostream& out, const ReaderTraceCase& row) { return out << row.name; }

class FaceDeltaReaderTrace : public testing::TestWithParam<ReaderTraceCase> {};

TEST_P(FaceDeltaReaderTrace, CallsTheHostInTheReadersOrder) {
    const ReaderTraceCase& row = GetParam();
    const Oxel::ExtensionDataContent record = oxel_test::Record(row.text);
    EXPECT_EQ(oxel_test::HostCallsOf([&record] { const FaceDelta delta(record); }), oxel_test::HostCalls(row.calls));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FaceDeltaReaderTrace,
    testing::Values(
        // The writer's texts of the writer's maps above.
        ReaderTraceCase{"EmptyMap", "null", "Map() Record.Data"},
        ReaderTraceCase{"EntryWithoutSets", R"([{"a":[]}])", "Map() Record.Data  String= Map.Set List.Clear"},
        ReaderTraceCase{"EntryWithAnEmptySet", R"([{"a":[[]]}])",
                        "Map() Record.Data  String= List.Add Set.Clear Map.Set List.Clear"},
        ReaderTraceCase{"TwoEntries", R"([{"a":[[1,2]]},{"b":[[],[3]]}])",
                        "Map() Record.Data "
                        "String= Set.Add Set.Add List.Add Set.Clear Map.Set List.Clear "
                        "String= List.Add Set.Clear Set.Add List.Add Set.Clear Map.Set List.Clear"},
        // Departures: a text that is no JSON; a skipped element, a skipped
        // identifier, and an element that ends the reading.
        ReaderTraceCase{"NoJson", "[{", "Map() Record.Data Assert"},
        ReaderTraceCase{"Departures", R"([[1],{"a":[[1,"x"]]},7,{"b":[[2]]}])",
                        "Map() Record.Data Assert "
                        "String= Set.Add Assert List.Add Set.Clear Map.Set List.Clear "
                        "Assert"}),
    [](const testing::TestParamInfo<ReaderTraceCase>& info) { return std::string(info.param.name); });

}  // namespace
