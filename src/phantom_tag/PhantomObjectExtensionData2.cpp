#include <oxel/PhantomTagExtensionData.h>

#include "payload/RecordAccess.h"
#include "phantom_tag/PhantomFlagWalk.h"
#include "phantom_tag/PhantomForm.h"

#include <oxel/ProcessorExtensionDataTypeIdTexts.h>

#include <memory>
#include <optional>

namespace Oxel {
namespace PhantomTagExtensionData {

// Stamped on every phantom flag record; built once at load.
const Oxel::UTF8String kExtensionData_PhantomObject2(ProcessorExtensionDataTypeIdTexts::kExtensionData_PhantomObject2);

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
