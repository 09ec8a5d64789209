// How every writer turns its object's value into a record.
#pragma once

#include "payload/PayloadDocument.h"

#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/UTF8String.h>

#include <nlohmann/json.hpp>

namespace Oxel {
namespace Payload {

// Serialises `document` compactly into the record's data text.
void StoreCompactText(const PayloadDocument& document, Oxel::ExtensionDataContent& record);

// Makes a new record: `build(nlohmann::json& root)` fills a document that
// starts as null, the record is stamped with `typeId`, and the document's
// compact text becomes its data. Catches nothing: on any exception the
// record under construction is dropped and nothing else has changed.
template <class Build>
Oxel::ExtensionDataContent WritePayload(const Oxel::UTF8String& typeId, Build&& build) {
    Oxel::ExtensionDataContent record;
    PayloadDocument document;
    build(document.Root());
    record.SetTypeId(typeId);
    StoreCompactText(document, record);
    return record;
}

}  // namespace Payload
}  // namespace Oxel
