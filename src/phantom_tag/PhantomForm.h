// The payload's member and the writer's two data texts, spelled once and
// shared by the reader and the writer.
#pragma once

#include <oxel_api/UTF8String.h>

namespace Oxel {
namespace PhantomTagExtensionData {

// The one member of the payload, named after the data member it holds.
inline constexpr char kPhantomMember[] = "m_bPhantom";

inline constexpr char kPhantomTrueText[] = "{\"m_bPhantom\":true}";
inline constexpr char kPhantomFalseText[] = "{\"m_bPhantom\":false}";

// The same two texts as host strings, built once at load, as the type
// identifier is, so that writing a record copies a text the library holds
// rather than making one per record.
extern const Oxel::UTF8String kPhantomTrueData;
extern const Oxel::UTF8String kPhantomFalseData;

}  // namespace PhantomTagExtensionData
}  // namespace Oxel
