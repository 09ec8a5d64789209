// How a record and its data text meet, for every reader and writer.
//
// Readers take the record's data text once, read it up to its first NUL,
// and never fail on what it holds: whatever is malformed is reported to the
// host's assertion switch, whose answer changes nothing, and the object
// keeps what it holds. Errors that are not about the data (memory, the
// host's own exceptions) pass to the caller. The record's type identifier
// is never looked at.
//
// Writers make a new record stamped with their class's type identifier and
// catch nothing: on any exception the record under construction is dropped
// and nothing else has changed.
#pragma once

#include <oxel_api/AssertOption.h>
#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/UTF8String.h>

#include <cstring>
#include <type_traits>

namespace Oxel {
namespace Payload {

// Tells the host's assertion switch that a payload departs from what its
// reader can take.
inline void ReportMalformedPayload() { static_cast<void>(Oxel::AssertOption::IsAssertEnabled()); }

// The characters of a record's data text, up to its first NUL, held for as
// long as this object lives. Free() frees them early, so that a reader
// that has done with the text does not hold it while it fills host values.
// The host is asked for the characters once.
class DataText {
public:
    explicit DataText(const Oxel::ExtensionDataContent& record)
        : m_text(record.Data()), m_begin(m_text.Value()), m_end(m_begin + std::strlen(m_begin)) {}

    const char* Begin() const noexcept { return m_begin; }
    const char* End() const noexcept { return m_end; }
    void Free() noexcept { m_text = Oxel::UTF8String(); }

private:
    Oxel::UTF8String m_text;
    const char* m_begin;
    const char* m_end;
};

// Makes a new record in the host's order of calls: the record is made
// first, then its data text, then the record is stamped with `typeId` and
// given the text. The text is `text`, a UTF8String that outlives the call,
// or what `text(Oxel::UTF8String& data)` assigns to a new one.
template <class Text>
Oxel::ExtensionDataContent WriteRecord(const Oxel::UTF8String& typeId, const Text& text) {
    Oxel::ExtensionDataContent record;
    if constexpr (std::is_same_v<Text, Oxel::UTF8String>) {
        record.SetTypeId(typeId);
        record.SetData(text);
    } else {
        Oxel::UTF8String data;
        text(data);
        record.SetTypeId(typeId);
        record.SetData(data);
    }
    return record;
}

}  // namespace Payload
}  // namespace Oxel
