/*
 * Dumps a document and sets the text as the record's data.
 */
#include "payload/PayloadWriter.h"

#include <string>

namespace Oxel {
namespace Payload {

void StoreCompactText(const PayloadDocument& document, Oxel::ExtensionDataContent& record) {
    const std::string text = document.CompactText();
    record.SetData(Oxel::UTF8String(text.c_str()));
}

}  // namespace Payload
}  // namespace Oxel
