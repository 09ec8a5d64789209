// Controls that only the stand-in host offers, for tests.
//
// Counters, armed faults and traces are per thread, so that tests running
// readers on several threads do not see each other's calls.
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

// Host operations as a trace names them: those whose order the library's
// readers and writers keep. No operation here calls another one, so a
// trace holds the caller's calls alone. Copies, moves and destructors are
// left out: where a compiler elides them is its own choice.
enum class Call : unsigned char {
    kRecordConstruct,  // ExtensionDataContent()
    kRecordSetTypeId,  // ExtensionDataContent::SetTypeId
    kRecordSetData,    // ExtensionDataContent::SetData
    kRecordData,       // ExtensionDataContent::Data
    kMapConstruct,     // EditableDataIdToPersistentIdMap()
    kMapSize,          // EditableDataIdToPersistentIdMap::Size
    kMapKeyAt,         // EditableDataIdToPersistentIdMap::KeyAt
    kMapGet,           // EditableDataIdToPersistentIdMap::Get
    kMapSet,           // EditableDataIdToPersistentIdMap::Set
    kStringAssign,     // UTF8String::operator=(const char*)
    kSetIsEmpty,       // PersistentIdSet::IsEmpty
    kSetSize,          // PersistentIdSet::Size
    kSetAt,            // PersistentIdSet::At
    kSetAdd,           // PersistentIdSet::Add
    kSetClear,         // PersistentIdSet::Clear
    kSetListSize,      // PersistentIdSetSet::Size
    kSetListAt,        // PersistentIdSetSet::At
    kSetListAdd,       // PersistentIdSetSet::Add
    kSetListClear,     // PersistentIdSetSet::Clear
    kAssert,           // AssertOption::IsAssertEnabled
    kCount
};

// The most calls a trace holds; TraceSize() counts the calls beyond too.
constexpr std::size_t kTraceCapacity = 4096;

// Starts recording this thread's calls, from an empty trace. While no
// thread records, an operation pays one check of a shared flag.
OXEL_API_EXPORT void StartTrace() noexcept;
// Stops recording; the trace stays readable until the next StartTrace().
OXEL_API_EXPORT void StopTrace() noexcept;
// The calls made since StartTrace(), held or not.
OXEL_API_EXPORT std::size_t TraceSize() noexcept;
// The `index`-th call recorded. Precondition: index < TraceSize() and
// index < kTraceCapacity.
OXEL_API_EXPORT Call TraceAt(std::size_t index) noexcept;

}  // namespace StandIn
}  // namespace Oxel
