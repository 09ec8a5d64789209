#include <oxel/PhantomTagExtensionData.h>

#include "payload/RecordAccess.h"
#include "phantom_tag/PhantomFlagWalk.h"
#include "phantom_tag/PhantomForm.h"

#include <oxel/ProcessorExtensionDataTypeIdTexts.h>

#include <cstring>
#include <memory>
#include <optional>

namespace Oxel {
namespace PhantomTagExtensionData {

// Stamped on every phantom flag record; built once at load.
const Oxel::UTF8String kExtensionData_PhantomObject2(ProcessorExtensionDataTypeIdTexts::kExtensionData_PhantomObject2);

namespace {

// The library's observer, of this file alone: the parser made for it is
// then this file's own, which GCC inlines the JSON library's lexer into
// where it would not for a parser other files may share (about a tenth of
// a foreign text's instructions).
struct LibraryReaderObserver : QuietPhantomObserver {};

bool Is(const char* begin, const char* end, const char* text, std::size_t length) {
    return static_cast<std::size_t>(end - begin) == length && std::memcmp(begin, text, length) == 0;
}

// What the walk says of the text, the writer's own two texts, which nearly
// every record holds, recognised without a parse.
std::optional<bool> ReadPhantomFlagText(const char* begin, const char* end) {
    if (Is(begin, end, kPhantomTrueText, sizeof kPhantomTrueText - 1)) return true;
    if (Is(begin, end, kPhantomFalseText, sizeof kPhantomFalseText - 1)) return false;
    LibraryReaderObserver quiet;
    return WalkPhantomFlagText(begin, end, quiet);
}

}  // namespace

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
    return Payload::WriteRecord(kExtensionData_PhantomObject2, *m_pbPhantom ? kPhantomTrueData : kPhantomFalseData);
}

bool PhantomObjectExtensionData2::IsPhantom() const { return *m_pbPhantom; }

}  // namespace PhantomTagExtensionData
}  // namespace Oxel
