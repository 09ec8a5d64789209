// How every reader turns a record's data text into its object's value.
//
// Readers never fail on bad data: whatever is malformed is reported to the
// host's assertion switch (whose answer changes nothing) and the object keeps
// what it already holds. Errors that are not about the data (memory, the
// host's own exceptions) pass to the caller.
#pragma once

#include "payload/PayloadDocument.h"

#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/UTF8String.h>

#include <nlohmann/json.hpp>

namespace Oxel {
namespace Payload {

// Tells the host's assertion switch that a payload was malformed.
void ReportMalformedPayload();

// Parses the record's data text and hands the document's root to
// `read(const nlohmann::json&)`. A text that does not parse, or any error of
// the JSON library raised while reading, is reported once and swallowed; a
// reader that meets a value of the wrong kind calls ReportMalformedPayload
// itself. The record's type identifier is not looked at.
template <class Read>
void ReadPayload(const Oxel::ExtensionDataContent& record, Read&& read) {
    const Oxel::UTF8String dataText = record.Data();
    try {
        PayloadDocument document;
        if (document.Parse(dataText.Value())) {
            read(static_cast<const nlohmann::json&>(document.Root()));
            return;
        }
    } catch (const nlohmann::json::exception&) {
    }
    ReportMalformedPayload();
}

}  // namespace Payload
}  // namespace Oxel
