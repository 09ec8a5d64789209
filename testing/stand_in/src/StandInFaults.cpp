/*
 * Builds a fault's message from a fixed prefix and the name of the host call the operation stands
 * for.
 */
#include <oxel_test/StandInFaults.h>

namespace oxel_test {

std::string StandInFaultText(Oxel::StandIn::Operation operation) {
    using Oxel::StandIn::Operation;
    const std::string prefix = "stand-in host fault in ";
    switch (operation) {
        case Operation::kData: return prefix + "ExtensionDataContent::Data";
        case Operation::kSetData: return prefix + "ExtensionDataContent::SetData";
        case Operation::kSetTypeId: return prefix + "ExtensionDataContent::SetTypeId";
        case Operation::kMapGet: return prefix + "EditableDataIdToPersistentIdMap::Get";
        case Operation::kMapKeyAt: return prefix + "EditableDataIdToPersistentIdMap::KeyAt";
        case Operation::kMapSet: return prefix + "EditableDataIdToPersistentIdMap::Set";
        case Operation::kSetAdd: return prefix + "PersistentIdSet::Add";
        case Operation::kSetListAdd: return prefix + "PersistentIdSetSet::Add";
        // Leaves the switch for the general text below, as a value outside the enumerators does.
        // With no default label, a compiler that warns of unhandled enumerators can point out a
        // new operation.
        case Operation::kCount: break;
    }
    return "stand-in host fault";
}

}  // namespace oxel_test
