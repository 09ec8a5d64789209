// check: every departure of a data text from the writer's own form, at its
// JSON Pointer, with what the reader does there; exit 0 only for a text
// that is exactly what the writer makes of what was read.
#include "ToolRun.h"

#include <oxel_test/HostValues.h>

#include <oxel/PersistentIdExtensionData.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using tool_test::Invoke;
using tool_test::Outcome;

// A row holds no exit status, because both tests that use it expect 3. A text that is exactly the
// writer's own form gives 0 and so cannot be a row here; such texts are tried in the Check tests
// at the end.
struct CheckCase {
    // Becomes the last part of the test's name through RowName, so GoogleTest needs it to be
    // unique within its instantiation and made of letters, digits and underscores.
    const char* name;
    // A std::string built with an explicit length where the text holds a NUL, since a plain
    // literal would be cut there. In NulByte the 16 bytes are 13 of JSON, the NUL and two more,
    // which is why the report names byte 14.
    std::string text;
    // Standard output: the departures, then the summary.
    std::string printed;
};

// GoogleTest finds this by the row's own namespace and uses it to show the parameter when a test
// fails. The name alone is enough to find the row, and keeps NUL and ill-formed UTF-8 bytes out of
// the message.
std::ostream& operator<<(std::ostream& out, const CheckCase& row) { return out << row.name; }

// Both fixtures take the same row type and differ in the format their test passes to check. The
// class named in an INSTANTIATE_TEST_SUITE_P therefore decides whether a row is read as face-delta
// or as phantom.
class CheckFaceDelta : public testing::TestWithParam<CheckCase> {};
class CheckPhantom : public testing::TestWithParam<CheckCase> {};

// The row's text is the input and no file is named, so the report starts without a heading. The
// comparison covers the whole Outcome: an extra line, a changed order or anything in the third
// member fails the row. Status 3 is expected even where the form alone departs and no departure is
// counted.
TEST_P(CheckFaceDelta, NamesEachDepartureAndExitsThree) {
    EXPECT_EQ(Invoke({"check", "face-delta"}, GetParam().text), (Outcome{3, GetParam().printed, ""}));
}

// The same contract as for face-delta, over the phantom format: status 3 whether the flag could be
// read or fell back to false.
TEST_P(CheckPhantom, NamesEachDepartureAndExitsThree) {
    EXPECT_EQ(Invoke({"check", "phantom"}, GetParam().text), (Outcome{3, GetParam().printed, ""}));
}

// Without a name generator GoogleTest would number the rows, and adding one in the middle would
// rename those after it. With it a row is called, for example,
// Text/CheckFaceDelta.NamesEachDepartureAndExitsThree/Empty.
std::string RowName(const testing::TestParamInfo<CheckCase>& info) { return info.param.name; }

// The line of a text whose form alone departs, and the summary after it.
std::string FormOnly(const std::string& causes, const std::string& read) {
    // Both formats share this wording, so the caller passes the start of the summary as well as
    // the causes. FormOnly("whitespace", "1 entry read") expects a first line that names
    // whitespace, then "1 entry read, no departures but its form". Several causes go in as one
    // string, joined by ", " in the order check prints them.
    return "only the form departs from the writer's: " + causes + "; read --json prints the writer's own\n" + read +
           ", no departures but its form\n";
}

// Rows about the text as a whole. Text the JSON library rejects gives one marked line that quotes
// the library's message word for word, so a change of its wording changes these rows. Form is
// reported without being counted. In KeyGivenAgain the count of 3 is made of /1, /2 and /3; the
// line about merged entries is a remark after them and adds nothing. In the root object "a" is
// read before "b", so /b is the repeat although it stands first in the text.
INSTANTIATE_TEST_SUITE_P(
    Text, CheckFaceDelta,
    testing::Values(
        CheckCase{"Empty", "",
                  "* text is no JSON: [json.exception.parse_error.101] parse error at line 1, column 1: syntax error "
                  "while parsing value - unexpected end of input; expected '[', '{', or a literal (byte 1): nothing "
                  "is read\n0 entries read, 1 departure\n"},
        CheckCase{"TrailingCharacter", R"([{"a":[[1]]}]x)",
                  "* text is no JSON: [json.exception.parse_error.101] parse error at line 1, column 14: syntax error "
                  "while parsing value - invalid literal; last read: '1]]}]x'; expected end of input (byte "
                  "14): nothing is read\n0 entries read, 1 departure\n"},
        CheckCase{"NumberBeyondDouble", R"([{"a":[[1e400]]}])",
                  "* text is no JSON: [json.exception.out_of_range.406] number overflow parsing '1e400' (byte 13): "
                  "nothing is read\n0 entries read, 1 departure\n"},
        // One convention for bytes: the NUL line and the JSON library's
        // messages both count from 1.
        CheckCase{"NulByte", std::string("[{\"a\":[[1]]}]\0[]", 16),
                  "byte 14: the text ends at a NUL byte: the rest is not read\n1 entry read, 1 departure\n"},
        CheckCase{"NulByteFirst", std::string("\0abc", 4),
                  "byte 1: the text ends at a NUL byte: the rest is not read\n* text is no JSON: "
                  "[json.exception.parse_error.101] parse error at line 1, column 1: syntax error while parsing "
                  "value - unexpected end of input; expected '[', '{', or a literal (byte 1): nothing is read\n0 "
                  "entries read, 2 departures\n"},
        // The JSON library's message quotes the byte it stopped at.
        CheckCase{"InvalidUtf8ShownAsEscapes", "[{\"a\":[[\"\xFF\"]]}]",
                  "* text is no JSON: [json.exception.parse_error.101] parse error at line 1, column 10: syntax "
                  "error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\\xFF' (byte "
                  "10): nothing is read\n0 entries read, 1 departure\n"},
        CheckCase{"Whitespace", " [{\"a\" : [[1]]}]\n\n", FormOnly("whitespace", "1 entry read")},
        CheckCase{"EmptyArray", "[]",
                  FormOnly("[] for the empty map, which the writer writes as null", "0 entries read")},
        CheckCase{"ByteOrderMark", "\xEF\xBB\xBF[{\"a\":[[1]]}]", FormOnly("a UTF-8 byte order mark", "1 entry read")},
        CheckCase{"EscapesTheWriterDoesNotUse", R"([{"\u00e9\/":[]}])",
                  FormOnly("escapes in strings that the writer writes otherwise", "1 entry read")},
        CheckCase{"SpellingOfNumbers", R"([{"a":[[-0]]}])", FormOnly("the spelling of numbers", "1 entry read")},
        CheckCase{"SeveralCausesOfForm", "\xEF\xBB\xBF [ ]",
                  FormOnly("a UTF-8 byte order mark, whitespace, [] for the empty map, which the writer writes as "
                           "null",
                           "0 entries read")},
        CheckCase{"KeyGivenAgain", R"([{"a":[[1]]},[],{"a":[[2]]},{"a":[]}])",
                  "* /1: an array where an entry belongs: skipped\n"
                  "/2: the key \"a\" was given before, at /0: the map is given it twice\n"
                  "/3: the key \"a\" was given before, at /0: the map is given it twice\n"
                  "the host map keeps one entry per key: 2 entries given again are merged\n"
                  "1 entry read, 3 departures\n"},
        // The elements of a root object are read in name order: /a first.
        CheckCase{"KeyGivenAgainInARootObject", R"({"b":{"k":[]},"a":{"k":[]}})",
                  "(root): an object where the root array belongs: its member values are read as the elements, in "
                  "name order\n"
                  "/b: the key \"k\" was given before, at /a: the map is given it twice\n"
                  "the host map keeps one entry per key: 1 entry given again is merged\n"
                  "1 entry read, 2 departures\n"}),
    RowName);

// A root of another kind is still read where it can be. An object's members serve as elements,
// which by itself is an unmarked line, while the array found inside one is marked and skipped.
// ObjectOfArrays thus has 2 departures, one of each sort. A string root counts as a single element
// that ends the reading, so no entry comes of it.
INSTANTIATE_TEST_SUITE_P(
    Root, CheckFaceDelta,
    testing::Values(
        CheckCase{"ObjectOfEntries", R"({"y":{"b":[[2]]},"x":{"a":[[1]]}})",
                  "(root): an object where the root array belongs: its member values are read as the elements, in "
                  "name order\n2 entries read, 1 departure\n"},
        CheckCase{"ObjectOfArrays", R"({"x":[[1]]})",
                  "(root): an object where the root array belongs: its member values are read as the elements, in "
                  "name order\n* /x: an array where an entry belongs: skipped\n0 entries read, 2 departures\n"},
        CheckCase{"String", R"("f1")",
                  "* (root): a string where the root array belongs: read as its only element, which ends the "
                  "reading: nothing is read\n0 entries read, 1 departure\n"}),
    RowName);

// Two outcomes must stay apart here: an array or an empty object is skipped and reading goes on,
// whereas a number ends it. In NumberEndsReading "a" and "b" are kept and "c" is not, giving 2
// entries. The two ReadingEndsInARootObject rows hold the same members in opposite order and
// expect the same report, with no line for the string under "b", which is not reached. In
// RepeatedNameBeforeTheMembers the null of the first "b" has no line either, because the last "b"
// replaces it.
INSTANTIATE_TEST_SUITE_P(
    Element, CheckFaceDelta,
    testing::Values(
        CheckCase{"ArraySkipped", R"([[1],{"a":[[1]]}])",
                  "* /0: an array where an entry belongs: skipped\n1 entry read, 1 departure\n"},
        CheckCase{"EmptyObjectSkipped", R"([{"a":[[1]]},{}])",
                  "* /1: an empty object where an entry belongs: skipped\n1 entry read, 1 departure\n"},
        CheckCase{"NumberEndsReading", R"([{"a":[[1]]},{"b":[]},7,{"c":[[2]]}])",
                  "* /2: a number where an entry belongs: reading ends here, nothing after it is read\n2 entries "
                  "read, 1 departure\n"},
        // A root object's members are read in name order: "a" ends the
        // reading before "b" is read.
        CheckCase{"ReadingEndsInARootObject", R"({"b":{"x":[["s"]]},"a":7})",
                  "(root): an object where the root array belongs: its member values are read as the elements, in "
                  "name order\n* /a: a number where an entry belongs: reading ends here, nothing after it is "
                  "read\n0 entries read, 2 departures\n"},
        CheckCase{"ReadingEndsInARootObjectInNameOrder", R"({"a":7,"b":{"x":[["s"]]}})",
                  "(root): an object where the root array belongs: its member values are read as the elements, in "
                  "name order\n* /a: a number where an entry belongs: reading ends here, nothing after it is "
                  "read\n0 entries read, 2 departures\n"},
        CheckCase{"SecondMember", R"([{"b":[[2]],"a":[[1]]}])",
                  "/0/b: a second member of the element: its sets are read under \"a\"\n1 entry read, 1 "
                  "departure\n"},
        CheckCase{"RepeatedMember", R"([{"a":[[1]],"a":[[2]]}])",
                  "/0: \"a\" given twice: the last one is read\n1 entry read, 1 departure\n"},
        CheckCase{"EscapedNulCutsTheName", R"([{"a\u0000b":[[1]]}])",
                  "/0/a\\x00b: the name holds a NUL byte: the key is cut to \"a\"\n1 entry read, 1 departure\n"},
        // A member's line comes before the lines of what lies inside it.
        CheckCase{"SecondMemberBeforeItsSets", R"([{"a":[[1]],"b":[["s"]]}])",
                  "/0/b: a second member of the element: its sets are read under \"a\"\n"
                  "* /0/b/0/0: a string where an identifier belongs: skipped\n1 entry read, 2 departures\n"},
        CheckCase{"CutNameBeforeItsSets", R"([{"a\u0000b":[[true]]}])",
                  "/0/a\\x00b: the name holds a NUL byte: the key is cut to \"a\"\n"
                  "* /0/a\\x00b/0/0: a boolean where an identifier belongs: skipped\n1 entry read, 2 departures\n"},
        CheckCase{"RepeatedNameBeforeTheMembers", R"([{"b":[[null]],"a":[["s"]],"b":[[{}]]}])",
                  "/0: \"b\" given twice: the last one is read\n"
                  "* /0/a/0/0: a string where an identifier belongs: skipped\n"
                  "/0/b: a second member of the element: its sets are read under \"a\"\n"
                  "* /0/b/0/0: an object where an identifier belongs: skipped\n1 entry read, 4 departures\n"}),
    RowName);

// Each level has its own fallback. A number is wrapped, so [1,2] gives two sets of one identifier
// and 5 gives one set; null gives no sets as a set list but an empty set as a set. Integers too
// large for an int keep their low 32 bits: 4294967297 is 2^32 + 1 and reads as 1, and -2147483649
// wraps to 2147483647. Numbers with a fraction or exponent are truncated instead, 2.9 to 2, and
// 1e10 is expected as -2147483648. Writing 2.0 loses nothing yet still departs.
INSTANTIATE_TEST_SUITE_P(
    SetListSetAndIdentifier, CheckFaceDelta,
    testing::Values(
        CheckCase{"SetListOfNumbers", R"([{"a":[1,2]}])",
                  "/0/a/0: a number where a set belongs: read as a set of it alone\n/0/a/1: a number where a set "
                  "belongs: read as a set of it alone\n1 entry read, 2 departures\n"},
        CheckCase{"SetListNumberAlone", R"([{"a":5}])",
                  "/0/a: a number where a set list belongs: read as one set of it\n1 entry read, 1 departure\n"},
        CheckCase{"SetListObject", R"([{"a":{"y":[2],"x":[1]}}])",
                  "/0/a: an object where a set list belongs: its member values are read as the sets, in name "
                  "order\n1 entry read, 1 departure\n"},
        CheckCase{"SetListNull", R"([{"a":null}])",
                  "/0/a: null where a set list belongs: no sets\n1 entry read, 1 departure\n"},
        CheckCase{"SetListString", R"([{"a":"s"}])",
                  "* /0/a: a string where a set list belongs: read as one empty set\n1 entry read, 1 departure\n"},
        CheckCase{"SetNull", R"([{"a":[null,[1]]}])",
                  "/0/a/0: null where a set belongs: read as an empty set\n1 entry read, 1 departure\n"},
        CheckCase{"SetBoolean", R"([{"a":[false]}])",
                  "* /0/a/0: a boolean where a set belongs: read as an empty set\n1 entry read, 1 departure\n"},
        CheckCase{"IdentifierOfEveryWrongKind", R"([{"a":[[1,"s",true,null,[2],{}]]}])",
                  "* /0/a/0/1: a string where an identifier belongs: skipped\n"
                  "* /0/a/0/2: a boolean where an identifier belongs: skipped\n"
                  "* /0/a/0/3: null where an identifier belongs: skipped\n"
                  "* /0/a/0/4: an array where an identifier belongs: skipped\n"
                  "* /0/a/0/5: an object where an identifier belongs: skipped\n1 entry read, 5 departures\n"},
        CheckCase{"NumbersThatAreNoInt", R"([{"x":[[1,2.9]]},{"k":[[4294967297,1e10,2.0]]}])",
                  "/0/x/0/1: 2.9 is not an integer: read as 2\n"
                  "/1/k/0/0: 4294967297 does not fit an int: read as 1\n"
                  "/1/k/0/1: 1e10 does not fit an int: read as -2147483648\n"
                  "/1/k/0/2: 2.0 is not written as an integer: read as 2\n2 entries read, 4 departures\n"},
        // The least int, held as a floating-point number: it fits.
        CheckCase{"LeastIntWithAFraction", R"([{"a":[[-2147483648.0]]}])",
                  "/0/a/0/0: -2147483648.0 is not written as an integer: read as -2147483648\n1 entry read, 1 "
                  "departure\n"},
        CheckCase{"IntegersBeyondIntOfEitherSign", R"([{"k":[[18446744073709551615,-2147483649]]}])",
                  "/0/k/0/0: 18446744073709551615 does not fit an int: read as -1\n"
                  "/0/k/0/1: -2147483649 does not fit an int: read as 2147483647\n1 entry read, 2 departures\n"}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    Texts, CheckPhantom,
    testing::Values(
        CheckCase{"NoJson", "{",
                  "* text is no JSON: [json.exception.parse_error.101] parse error at line 1, column 2: syntax error "
                  "while parsing object key - unexpected end of input; expected string literal (byte 2): the flag "
                  "reads false\nflag read: false, 1 departure\n"},
        CheckCase{"RootNotObject", "[true]",
                  "* (root): an array where the object belongs: the flag reads false\nflag read: false, 1 departure\n"},
        CheckCase{"FlagMissing", "{}",
                  "* (root): no \"m_bPhantom\" member: the flag reads false\nflag read: false, 1 departure\n"},
        CheckCase{"FlagNotBoolean", R"({"m_bPhantom":"true"})",
                  "* /m_bPhantom: a string where the flag belongs: the flag reads false\nflag read: false, 1 "
                  "departure\n"},
        CheckCase{"OtherMembersAndARepeatedFlag", R"({"a":1,"m_bPhantom":false,"m_bPhantom":true})",
                  "/a: a member the reader does not read: passed over\n(root): \"m_bPhantom\" given twice: the last "
                  "one is read\nflag read: true, 2 departures\n"},
        CheckCase{"Whitespace", "{ \"m_bPhantom\": true }", FormOnly("whitespace", "flag read: true")},
        CheckCase{"EscapedName", R"({"m_b\u0050hantom":false})",
                  FormOnly("escapes in strings that the writer writes otherwise", "flag read: false")},
        CheckCase{"NestedMembersPassedOverWhole", R"({"a":{"b":1},"m_bPhantom":true})",
                  "/a: a member the reader does not read: passed over\nflag read: true, 1 departure\n"}),
    RowName);

// --summary and --max-places: what check prints of a text in short, and
// its exit status, which they do not change.
struct ShortCase {
    // Used by ShortRowName for the test's name, under the same GoogleTest rules as CheckCase's
    // name.
    const char* name;
    // The full argument list rather than a format, because where an option stands is itself
    // tested: --summary comes before the format in some rows and after it in another. A "-" among
    // the files stands for standard input.
    std::vector<std::string> args;
    // Given as standard input. With files named, it is read at the place of the "-", as
    // SummaryOfEachFile and PlacesCountedForEachFile show.
    std::string text;
    // The complete result, status included, since these rows do not all end in 3:
    // SummaryOfTheWritersOwnForm expects 0.
    Outcome expected;
};

// Shows a failing row by its name, as for CheckCase, instead of its arguments, text and long
// expected output.
std::ostream& operator<<(std::ostream& out, const ShortCase& row) { return out << row.name; }

// A fixture of its own, because a GoogleTest fixture has one parameter type and these rows carry
// arguments and a full Outcome.
class CheckInShort : public testing::TestWithParam<ShortCase> {};

// Nothing is added to the row's arguments here, so a new row needs the command "check" as its
// first argument and the format among the rest.
TEST_P(CheckInShort, PrintsWhatItIsAskedFor) {
    EXPECT_EQ(Invoke(GetParam().args, GetParam().text), GetParam().expected);
}

// Repeats RowName for the other row type: GoogleTest passes a TestParamInfo of the suite's own
// parameter type.
std::string ShortRowName(const testing::TestParamInfo<ShortCase>& info) { return info.param.name; }

// Places of four kinds, two of them twice, and a key given again.
const std::string kManyKinds = R"([{"a":[[1,"s",true,2.5,3.5]]},[],[],{"a":[]},7])";
// One line per departure, in reading order, eight in all. That number must agree with the count in
// kManyKindsEnd and with the row that passes --max-places 8, so a change to kManyKinds has to be
// followed in all of them. Every line ends in a newline, which lets a row cut the first one off
// and append the end directly.
const std::string kManyKindsLines =
    "* /0/a/0/1: a string where an identifier belongs: skipped\n"
    "* /0/a/0/2: a boolean where an identifier belongs: skipped\n"
    "/0/a/0/3: 2.5 is not an integer: read as 2\n"
    "/0/a/0/4: 3.5 is not an integer: read as 3\n"
    "* /1: an array where an entry belongs: skipped\n"
    "* /2: an array where an entry belongs: skipped\n"
    "/3: the key \"a\" was given before, at /0: the map is given it twice\n"
    "* /4: a number where an entry belongs: reading ends here, nothing after it is read\n";
// What follows the places whatever --max-places allows. The count stays at 8 when no place or one
// place is printed, because the limit shortens the output and not the check. The line on merged
// entries is no place, so a limit of 0 leaves it standing.
const std::string kManyKindsEnd =
    "the host map keeps one entry per key: 1 entry given again is merged\n1 entry read, 8 departures\n";

// With --summary, places of one kind fall together under a general wording: 2.5 and 3.5 become one
// line with 2. The counts of the first row, 1+1+2+2+1+1, add up to its 8 departures, and the line
// on merged entries is left out. A limit applies to each file afresh: in PlacesCountedForEachFile
// standard input prints /a alone but still counts 3, for "a", "b" and the missing flag. The form
// line is not a place, so --max-places 0 keeps it.
INSTANTIATE_TEST_SUITE_P(
    Options, CheckInShort,
    testing::Values(
        ShortCase{"SummaryCountsByKindInTheOrderTheyCome",
                  {"check", "--summary", "face-delta"},
                  kManyKinds,
                  {3,
                   "1: * a string where an identifier belongs: skipped\n"
                   "1: * a boolean where an identifier belongs: skipped\n"
                   "2: a number not written as an integer: read truncated toward zero, beyond an int as "
                   "-2147483648\n"
                   "2: * an array where an entry belongs: skipped\n"
                   "1: a key given before: the map is given it again\n"
                   "1: * a number where an entry belongs: reading ends here, nothing after it is read\n"
                   "1 entry read, 8 departures\n",
                   ""}},
        ShortCase{"SummaryOfTheWritersOwnForm",
                  {"check", "face-delta", "--summary"},
                  R"([{"a":[[1]]}])",
                  {0, "1 entry read, no departures: exactly the writer's own form\n", ""}},
        ShortCase{"SummaryOfAFormThatAloneDeparts",
                  {"check", "--summary", "face-delta"},
                  "[ ]",
                  {3, "0 entries read, no departures but its form\n", ""}},
        ShortCase{"SummaryOfTextThatIsNoJson",
                  {"check", "--summary", "face-delta"},
                  std::string("x\0", 2),
                  {3,
                   "1: the text ends at a NUL byte: the rest is not read\n"
                   "1: * text is no JSON: nothing is read\n0 entries read, 2 departures\n",
                   ""}},
        ShortCase{"SummaryOfAPhantomText",
                  {"check", "--summary", "phantom"},
                  R"({"a":1,"b":{"c":2},"m_bPhantom":1})",
                  {3,
                   "2: a member the reader does not read: passed over\n"
                   "1: * a number where the flag belongs: the flag reads false\nflag read: false, 3 departures\n",
                   ""}},
        ShortCase{"SummaryOfEachFile",
                  {"check", "--summary", "face-delta", "@samples/face-delta.json", "-"},
                  "[[]]",
                  {3,
                   tool_test::WithFolders("@samples/face-delta.json:\n") +
                       "4 entries read, no departures: exactly the writer's own form\nstandard input:\n"
                       "1: * an array where an entry belongs: skipped\n0 entries read, 1 departure\n",
                   ""}},
        ShortCase{"NoPlaces", {"check", "--max-places", "0", "face-delta"}, kManyKinds, {3, kManyKindsEnd, ""}},
        ShortCase{"TheFirstPlace",
                  {"check", "--max-places=1", "face-delta"},
                  kManyKinds,
                  {3, kManyKindsLines.substr(0, kManyKindsLines.find('\n') + 1) + kManyKindsEnd, ""}},
        ShortCase{"MorePlacesThanThereAre",
                  {"check", "face-delta", "--max-places", "9"},
                  kManyKinds,
                  {3, kManyKindsLines + kManyKindsEnd, ""}},
        ShortCase{"ExactlyThePlacesThereAre",
                  {"check", "face-delta", "--max-places", "8"},
                  kManyKinds,
                  {3, kManyKindsLines + kManyKindsEnd, ""}},
        ShortCase{"NoPlacesOfAFormThatAloneDeparts",
                  {"check", "--max-places", "0", "face-delta"},
                  "[ ]",
                  {3,
                   "only the form departs from the writer's: whitespace, [] for the empty map, which the writer "
                   "writes as null; read --json prints the writer's own\n0 entries read, no departures but its "
                   "form\n",
                   ""}},
        ShortCase{"PlacesCountedForEachFile",
                  {"check", "--max-places", "1", "phantom", "-", "@samples/phantom.json"},
                  R"({"a":1,"b":2})",
                  {3,
                   "standard input:\n/a: a member the reader does not read: passed over\n"
                   "flag read: false, 3 departures\n" +
                       tool_test::WithFolders("@samples/phantom.json:\n") +
                       "flag read: true, no departures: exactly the writer's own form\n",
                   ""}}),
    ShortRowName);

// The other half of the contract: status 0 is for the writer's own form alone. It is tried on
// files, on the short text for an empty map, and on output the library has just written.
TEST(Check, PassesTheSamplesAndTheWritersOutputWithNoDeparture) {
    // A single named file gets no heading line; headings appear once several inputs are given.
    EXPECT_EQ(Invoke({"check", "face-delta", "@samples/face-delta.json"}),
              (Outcome{0, "4 entries read, no departures: exactly the writer's own form\n", ""}));
    EXPECT_EQ(Invoke({"check", "phantom", "@samples/phantom.json"}),
              (Outcome{0, "flag read: true, no departures: exactly the writer's own form\n", ""}));
    // The writer writes an empty map as null, so this passes with 0 entries, while "[]" reads the
    // same and departs in form.
    EXPECT_EQ(Invoke({"check", "face-delta"}, "null"),
              (Outcome{0, "0 entries read, no departures: exactly the writer's own form\n", ""}));
    // Chosen to strain the writer: an empty set beside a full one, a key without sets, a key with
    // quotes, a backslash, a newline and a two-byte UTF-8 character, and the least int. That is
    // spelled -2147483647 - 1 because 2147483648 does not fit an int before the minus is applied.
    const oxel_test::Entries entries{{"f1", {{5, -7}, {}}}, {"f2", {}}, {"\"quoted\\\n\xC3\xA9", {{-2147483647 - 1}}}};
    // The text comes from the library's writer, not from a literal, so check is held to what the
    // writer really makes of these entries.
    Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData written(oxel_test::ToHost(entries));
    // The status is enough, since 0 is given just when the text is the writer's own form. The
    // chain stays in one expression because the record is a temporary and Value() points into a
    // string that ends with it.
    EXPECT_EQ(Invoke({"check", "face-delta"}, written.AsExtensionDataContent().Data().Value()).status, 0);
}

// Several inputs in one run: each gets its heading and its own summary, in the order of the
// arguments, and one status stands for them all.
TEST(Check, GivesEachFileABlockAndTheWorstStatus) {
    // The first file alone would give 0 and standard input gives 3, so 3 shows that a later
    // departure is not hidden by an earlier pass, nor the pass's report dropped.
    EXPECT_EQ(Invoke({"check", "phantom", "@samples/phantom.json", "-"}, "[]"),
              (Outcome{3,
                       tool_test::WithFolders("@samples/phantom.json:\n") +
                           "flag read: true, no departures: exactly the writer's own form\n"
                           "standard input:\n* (root): an array where the object belongs: the flag reads false\n"
                           "flag read: false, 1 departure\n",
                       ""}));
    // Worst does not mean the largest number: standard input departs, which is 3, but a file that
    // cannot be read outranks it with 1. The output is not compared here.
    EXPECT_EQ(Invoke({"check", "phantom", "-", "no-such-file.json"}, "[]").status, 1);
}

}  // namespace
