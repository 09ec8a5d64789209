// Controls that only the stand-in host offers, for tests.
//
// Counters and armed faults are per thread, so that tests running readers
// on several threads do not see each other's calls.
#pragma once

#include <oxel_api/OxelApiExport.h>

#include <cstddef>
#include <stdexcept>

namespace Oxel {
namespace StandIn {

// Calls of AssertOption::IsAssertEnabled() made on this thread so far.
OXEL_API_EXPORT std::size_t AssertCallCount() noexcept;

// Host operations that can be made to fail.
enum class Operation {
    kData,        // ExtensionDataContent::Data
    kSetData,     // ExtensionDataContent::SetData
    kSetTypeId,   // ExtensionDataContent::SetTypeId
    kMapGet,      // EditableDataIdToPersistentIdMap::Get
    kMapKeyAt,    // EditableDataIdToPersistentIdMap::KeyAt
    kMapSet,      // EditableDataIdToPersistentIdMap::Set
    kSetAdd,      // PersistentIdSet::Add
    kSetListAdd,  // PersistentIdSetSet::Add
    kCount
};

// The exception an armed operation throws.
class OXEL_API_EXPORT HostFault : public std::runtime_error {
public:
    explicit HostFault(Operation operation);
    ~HostFault() override;
    HostFault(const HostFault& other) noexcept;
    HostFault& operator=(const HostFault& other) noexcept;
    Operation Which() const noexcept;

private:
    Operation m_operation;
};

// Makes the `nth` next call (1 = the very next) of `operation` on this
// thread throw HostFault. Arming again replaces the previous count.
OXEL_API_EXPORT void FailOnCall(Operation operation, std::size_t nth) noexcept;
// Disarms every operation on this thread.
OXEL_API_EXPORT void DisarmAll() noexcept;

}  // namespace StandIn
}  // namespace Oxel
