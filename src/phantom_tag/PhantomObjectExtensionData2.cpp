#include <oxel/PhantomTagExtensionData.h>

#include "payload/RecordText.h"
#include "phantom_tag/PhantomFlagText.h"
#include "phantom_tag/PhantomObjectTypeId.h"
#include "phantom_tag/PhantomRecordTexts.h"

#include <memory>
#include <optional>

namespace Oxel {
namespace PhantomTagExtensionData {

PhantomObjectExtensionData2::PhantomObjectExtensionData2(bool bPhantom) : m_pbPhantom(new bool(bPhantom)) {}

PhantomObjectExtensionData2::PhantomObjectExtensionData2(const Oxel::ExtensionDataContent& content)
    : m_pbPhantom(nullptr) {
    // The cell is owned locally until the read is over: if the read throws,
    // no destructor would run to free it.
    auto cell = std::make_unique<bool>(false);
    const Payload::DataText text(content);
    const std::optional<bool> flag = ReadPhantomFlagText(text.Begin(), text.End());
    if (flag) {
        *cell = *flag;
    } else {
        Payload::ReportMalformedPayload();
    }
    m_pbPhantom = cell.release();
}

PhantomObjectExtensionData2::~PhantomObjectExtensionData2() { delete m_pbPhantom; }

Oxel::ExtensionDataContent PhantomObjectExtensionData2::AsExtensionDataContent() {
    return Payload::StampRecord(kExtensionData_PhantomObject2, *m_pbPhantom ? kPhantomTrueData : kPhantomFalseData);
}

bool PhantomObjectExtensionData2::IsPhantom() const { return *m_pbPhantom; }

}  // namespace PhantomTagExtensionData
}  // namespace Oxel
