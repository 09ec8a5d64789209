// Face deltas shaped like the ones real models produce, made from a fixed
// seed so that every run, on every machine, measures the same data.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace oxel_bench {

using IdSet = std::vector<int>;
using SetList = std::vector<IdSet>;
// One (face data identifier, sets) pair per entry, in index order.
using Entries = std::vector<std::pair<std::string, SetList>>;

// `count` entries with distinct identifiers of 22 to 26 characters (24 on
// average), one to four sets an entry and one to eight persistent
// identifiers a set. The same count always gives the same entries.
Entries MakeFaceDelta(std::size_t count);

}  // namespace oxel_bench
