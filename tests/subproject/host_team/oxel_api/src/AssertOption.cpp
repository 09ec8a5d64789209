/*
 * Answers yes to every query whether assertions are enabled.
 */
#include <oxel_api/AssertOption.h>

namespace Oxel {

bool AssertOption::IsAssertEnabled() { return true; }

}  // namespace Oxel
