#include <oxel_test/CountingAllocator.h>

#include <oxel/PhantomTagExtensionData.h>

#include <oxel_api/UTF8String.h>

namespace oxel_test {

// Each shared library is made to allocate once, the host by a text too long
// for any small-string buffer, ours by an object, which owns its value on
// the heap.
bool LibraryAllocationsAreCounted() {
    const std::size_t before = AllocationsMade();
    const Oxel::UTF8String hostText("a text too long for any small-string buffer");
    const std::size_t afterHost = AllocationsMade();
    const Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2 phantom(true);
    const std::size_t afterLibrary = AllocationsMade();
    return afterHost > before && afterLibrary > afterHost;
}

}  // namespace oxel_test
