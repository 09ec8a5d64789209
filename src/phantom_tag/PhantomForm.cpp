#include "phantom_tag/PhantomForm.h"

namespace Oxel {
namespace PhantomTagExtensionData {
namespace {

// The member name is spelled once; the writer's texts must agree with it.
constexpr bool SpellsFlag(const char* text, const char* value) {
    const char* name = kPhantomMember;
    if (*text++ != '{' || *text++ != '"') return false;
    while (*name != '\0') {
        if (*text++ != *name++) return false;
    }
    if (*text++ != '"' || *text++ != ':') return false;
    while (*value != '\0') {
        if (*text++ != *value++) return false;
    }
    return text[0] == '}' && text[1] == '\0';
}
static_assert(SpellsFlag(kPhantomTrueText, "true") && SpellsFlag(kPhantomFalseText, "false"),
              "the writer's texts must name the payload's member");

}  // namespace

const Oxel::UTF8String kPhantomTrueData(kPhantomTrueText);
const Oxel::UTF8String kPhantomFalseData(kPhantomFalseText);

}  // namespace PhantomTagExtensionData
}  // namespace Oxel
