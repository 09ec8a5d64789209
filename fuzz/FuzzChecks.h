// The properties the fuzz targets check, one function per target. Each takes
// the raw input and returns what went wrong, or the empty text when the
// property holds; an exception leaving a constructor is a failure too. The
// libFuzzer targets abort on a failure; the corpus replay test reports it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace oxel_fuzz {

using FuzzCheck = std::string (*)(const std::uint8_t* data, std::size_t size);

// The phantom reader, given the input as a data text, constructs normally and
// answers true exactly when the text (up to its first NUL) is JSON whose
// top-level object's last m_bPhantom member is the boolean true, however
// deep its other members nest; it consults the assertion switch once when
// the text states no boolean and never otherwise, as the document reader
// did; and it writes the canonical record of its flag.
std::string CheckPhantomReader(const std::uint8_t* data, std::size_t size);

// The face delta reader, given the input as a data text, constructs normally;
// it gives the same map and consults the assertion switch as often as the
// document reader (which parsed a whole document and walked it); a text that
// is no JSON gives an empty map; a text in the writer's own form gives
// exactly the map it spells; where the writer's-layout recogniser accepts the
// text, the general walk reads it into the same map without departures; the
// walk's notes for an observer that consult the assertion switch are the
// reader's calls of it; and
// the map it gives, written and read again, gives the same map and the same
// text (the writer's output is a fixed point of the reader), unless an
// identifier is not valid UTF-8, where the writer throws type error 316.
std::string CheckFaceDeltaReader(const std::uint8_t* data, std::size_t size);

// The constructor from a map, given a map decoded from the input (which may
// hold identifiers that are not UTF-8), copies it; the writer leaves it
// unchanged, and either throws type error 316 with the library's exact
// message for the first identifier that is not UTF-8, or writes a record that
// reads back as the same map and writes the same text again; and the text or
// the error is exactly the document writer's (which built a whole document
// and dumped it).
std::string CheckFaceDeltaWriter(const std::uint8_t* data, std::size_t size);

}  // namespace oxel_fuzz
