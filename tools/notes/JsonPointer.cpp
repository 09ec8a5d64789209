#include "notes/JsonPointer.h"

namespace Oxel {
namespace Notes {

std::string PointerStep(const std::string& name) {
    std::string step;
    step.reserve(name.size());
    for (const char character : name) {
        if (character == '~') {
            step += "~0";
        } else if (character == '/') {
            step += "~1";
        } else {
            step += character;
        }
    }
    return step;
}

}  // namespace Notes
}  // namespace Oxel
