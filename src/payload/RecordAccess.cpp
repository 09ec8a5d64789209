/*
 * Reports by asking the host's assertion switch and discarding its answer.
 */
#include "payload/RecordAccess.h"

#include <oxel_api/AssertOption.h>

namespace Oxel {
namespace Payload {

void ReportMalformedPayload() { static_cast<void>(Oxel::AssertOption::IsAssertEnabled()); }

}  // namespace Payload
}  // namespace Oxel
