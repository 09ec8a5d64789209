// Face deltas shaped like the ones real models produce, made from a fixed
// seed so that every run, on every machine, measures the same data.
#pragma once

#include <oxel_test/HostValues.h>

#include <cstddef>

namespace oxel_bench {

// The plain values the tests state maps in, to and from the host's map
// with oxel_test::ToHost and FromHost.
using IdSet = oxel_test::Set;
using oxel_test::Entries;
using oxel_test::SetList;

// `count` entries with distinct identifiers of 22 to 26 characters (24 on
// average), one to four sets an entry and one to eight persistent
// identifiers a set. The same count always gives the same entries.
Entries MakeFaceDelta(std::size_t count);

}  // namespace oxel_bench
