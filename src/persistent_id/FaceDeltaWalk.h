// The general path of the face delta reader: any JSON text, walked by the
// reader's rules with the JSON library's SAX parser, into the buffer.
//
// Every value is walked the way the JSON library iterates it: array
// elements in order, object member values in ascending order of their
// names (a repeated name keeping its last value), null as nothing, any other
// scalar as itself once. Level by level:
//   root      its items are the elements;
//   element   an object gives one entry, keyed by its first name, whose sets
//             are those of all its member values; an array is skipped; null,
//             a string, a number or a boolean ends the reading;
//   set list  each of its items is a set;
//   set       each of its items is an identifier candidate;
//   candidate a number is an identifier (PersistentIdConversion.h), anything
//             else is skipped.
// Every skip and the end of the reading are departures; so is an element
// that is an empty object, which has no name to be stored under and is
// skipped. Nothing below a candidate is looked at.
//
// Objects whose members come in another order than their names', or that
// repeat a name, are put into name order when they end; their members'
// values are never kept beyond what the buffer holds of them. The walk needs
// no memory per level of nesting: skipped values are only counted through.
//
// A streaming observer is told each note as soon as its order is certain:
// a first pass over the text finds the objects whose members come in name
// order already, each name once; notes inside them, and outside every
// object, are told at once; those inside any other object are kept until
// the outermost such object ends and is put in name order. Nothing is told
// of a text that is no JSON.
#pragma once

#include "persistent_id/FaceDeltaBuffer.h"
#include "persistent_id/FaceDeltaNotes.h"

namespace Oxel {
namespace PersistentIdExtensionData {

// Walks the JSON text [begin, end) into `buffer`, which must be empty, and
// returns true; returns false when the text is no JSON (not one value with
// whitespace around it, a comment, invalid UTF-8, a number beyond double),
// with `buffer` holding a part of it. With `notes`, every departure from the
// writer's form is noted there too, and the buffer's departures name their
// notes (FaceDeltaNotes.h); without, the buffer keeps only the departures
// that consult the assertion switch. Throws std::bad_alloc.
bool WalkFaceDeltaText(const char* begin, const char* end, FaceDeltaBuffer& buffer, FaceDeltaNotes* notes = nullptr);

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
