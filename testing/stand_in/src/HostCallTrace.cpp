#include <oxel_test/HostCallTrace.h>

#include <cstddef>
#include <sstream>

namespace oxel_test {
namespace {

// No name may contain whitespace, since HostCalls splits its input there and could not reproduce
// such a name.
const char* NameOf(Oxel::StandIn::Call call) {
    using Oxel::StandIn::Call;
    // Without a default label, compilers that check switches over enumerations can warn when a new
    // Call has no name here.
    switch (call) {
        case Call::kRecordConstruct: return "Record()";
        case Call::kRecordSetTypeId: return "Record.SetTypeId";
        case Call::kRecordSetData: return "Record.SetData";
        case Call::kRecordData: return "Record.Data";
        case Call::kMapConstruct: return "Map()";
        case Call::kMapSize: return "Map.Size";
        case Call::kMapKeyAt: return "Map.KeyAt";
        case Call::kMapGet: return "Map.Get";
        case Call::kMapSet: return "Map.Set";
        case Call::kStringAssign: return "String=";
        case Call::kSetIsEmpty: return "Set.IsEmpty";
        case Call::kSetSize: return "Set.Size";
        case Call::kSetAt: return "Set.At";
        case Call::kSetAdd: return "Set.Add";
        case Call::kSetClear: return "Set.Clear";
        case Call::kSetListSize: return "List.Size";
        case Call::kSetListAt: return "List.At";
        case Call::kSetListAdd: return "List.Add";
        case Call::kSetListClear: return "List.Clear";
        case Call::kAssert: return "Assert";
        case Call::kCount: break;
    }
    return "?";
}

}  // namespace

std::string TracedHostCalls() {
    const std::size_t size = Oxel::StandIn::TraceSize();
    // TraceSize() may exceed the capacity, so the loop's indices are held below both.
    const std::size_t held = size < Oxel::StandIn::kTraceCapacity ? size : Oxel::StandIn::kTraceCapacity;
    std::string calls;
    for (std::size_t i = 0; i < held; ++i) calls.append(NameOf(Oxel::StandIn::TraceAt(i))).append("\n");
    // Three calls beyond the capacity end the text with "and 3 calls more". HostCalls puts no
    // spaces within a line, so a cut trace cannot equal its result.
    if (held < size) calls.append("and ").append(std::to_string(size - held)).append(" calls more\n");
    return calls;
}

std::string HostCalls(const std::string& names) {
    std::istringstream in(names);
    std::string calls;
    // Extraction skips runs of spaces and line breaks alike; an empty input gives an empty text,
    // as a trace without calls does.
    for (std::string name; in >> name;) calls.append(name).append("\n");
    return calls;
}

}  // namespace oxel_test
