// Phantom tag extension data: whether a model object is a phantom, as an
// extension-data record.
//
// PhantomObjectExtensionData2 owns one heap cell holding the flag, fixed at
// construction. Build one from a flag and call AsExtensionDataContent() to
// get a record, or build one from a record and ask IsPhantom(). The record's
// data text is the compact JSON object {"m_bPhantom":true} or
// {"m_bPhantom":false}.
//
// Objects share no mutable state: different objects may be used on different
// threads at once, and the const IsPhantom() and AsExtensionDataContent(),
// which only reads, may run concurrently on one object.
#pragma once

#include <oxel/ProcessorExtensionDataExport.h>

#include <oxel_api/ExtensionDataContent.h>

namespace Oxel {
namespace PhantomTagExtensionData {

class OXEL_PROCESSOR_EXTENSION_DATA_EXPORT PhantomObjectExtensionData2 {
public:
    // Holds `bPhantom`. Throws std::bad_alloc.
    explicit PhantomObjectExtensionData2(bool bPhantom);

    // Reads the flag from `content`'s data text, whatever its type
    // identifier. Never fails on the text: only a top-level object whose
    // member "m_bPhantom" is a JSON boolean is read; anything else leaves the
    // flag false and is reported to Oxel::AssertOption::IsAssertEnabled()
    // once. Throws std::bad_alloc and whatever the host's Data() throws.
    explicit PhantomObjectExtensionData2(const Oxel::ExtensionDataContent& content);

    ~PhantomObjectExtensionData2();

    PhantomObjectExtensionData2(const PhantomObjectExtensionData2&) = delete;
    PhantomObjectExtensionData2(PhantomObjectExtensionData2&&) = delete;
    PhantomObjectExtensionData2& operator=(const PhantomObjectExtensionData2&) = delete;
    PhantomObjectExtensionData2& operator=(PhantomObjectExtensionData2&&) = delete;

    // A new record stamped with the phantom type identifier
    // "26C45EC8-C6DA-4836-90A9-C50421B25686" and holding the flag. Leaves the
    // object unchanged; throws std::bad_alloc and what the host's record and
    // string operations throw.
    Oxel::ExtensionDataContent AsExtensionDataContent();

    // The flag: the one constructed with, the one read, or false after a
    // read that found no flag.
    bool IsPhantom() const;

private:
    bool* m_pbPhantom;
};

}  // namespace PhantomTagExtensionData
}  // namespace Oxel
