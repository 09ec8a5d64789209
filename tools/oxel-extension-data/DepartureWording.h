// How check words what the library's readers tell of a data text: one line
// per note, "<place>: <what stands there>: <what the reader does>".
#pragma once

#include "notes/ReadWithNotes.h"

#include <cstddef>
#include <string>

namespace oxel_tool {

// A JSON Pointer as check prints it: "(root)" for the whole text, and the
// printed form's escapes for control characters and backslashes.
std::string PlaceText(const std::string& pointer);

std::string DescribeNote(const Oxel::Notes::FaceDeltaNote& note);
std::string DescribeNote(const Oxel::Notes::PhantomNote& note);

// The kind of departure a note is, in words that name no place and no
// value of the text, so that notes of one kind share them (check --summary
// counts by them).
std::string DescribeKind(const Oxel::Notes::FaceDeltaNote& note);
std::string DescribeKind(const Oxel::Notes::PhantomNote& note);

}  // namespace oxel_tool
