// oxel-extension-data's commands, options and errors, each row run through
// the tool's entry function: what it prints on standard output and
// standard error, and its exit status.
#include "InputOutput.h"
#include "ToolRun.h"
#include "version/LibraryVersionText.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <ostream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace {

using tool_test::Invoke;
using tool_test::Outcome;

// Follows the message of each command line error, which exits with 2. Errors of an input or of the
// output exit with 1 and go without it.
const std::string kUsageHint = "Run 'oxel-extension-data --help' for usage.\n";

// The system's own words for an error, as every message gives them.
std::string Reason(int error) { return std::strerror(error); }
// What read prints for the sample face-delta.json, shared by the tests that read that file. It
// covers an entry with an empty set, one without sets, an escaped quote, both ends of int, and a
// tab shown as \t. The literal is split after \xA4 so that the 'c' of "che" is not taken for
// another hex digit.
const std::string kSamplePrinted =
    "\"f1\" [5 -7] []\n\"f2\"\n\"top \\\"lid\\\"\" [1 2 3] [-2147483648 2147483647]\n\"Fl\xC3\xA4"
    "che\\tA\" [42]\n";

// Read in binary, so that the bytes compare as they are stored, with no line ends translated. A
// file that cannot be opened gives an empty string.
std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// One run of the tool: its arguments, the text on its standard input, and the status, output and
// error text that must come of it. Paths are written with @samples and @data, which stand for
// folders known only when the tests run.
struct ToolCase {
    const char* name;
    std::vector<std::string> args;
    std::string in;
    Outcome expected;
};

// GoogleTest prints a row through this when a test fails, so the report gives the row's name
// rather than the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ToolCase& row) { return out << row.name; }

// Serves the tables of rows below. The plain TEST(Tool, ...) cases share its name but do not use
// it as their fixture.
class Tool : public testing::TestWithParam<ToolCase> {};

TEST_P(Tool, PrintsAndExitsAsExpected) {
    const ToolCase& row = GetParam();
    // The folder marks are replaced in the expected texts as well, since headings and messages
    // repeat the path as the tool was given it.
    const Outcome expected{row.expected.status, tool_test::WithFolders(row.expected.out),
                           tool_test::WithFolders(row.expected.err)};
    // Status, output and error text are compared together, so a row with an empty error text also
    // asserts that nothing was reported.
    EXPECT_EQ(Invoke(row.args, row.in), expected);
}

// GoogleTest makes the test's name from this, so a row's name must be unique within its table and
// hold only letters, digits and underscores.
std::string RowName(const testing::TestParamInfo<ToolCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Read, Tool,
    testing::Values(
        ToolCase{"FaceDeltaSample", {"read", "face-delta", "@samples/face-delta.json"}, "", {0, kSamplePrinted, ""}},
        ToolCase{"EveryKindOfIdentifier",
                 {"read", "face-delta", "@data/identifiers.json"},
                 "",
                 {0,
                  "\"\" [0]\n\"a\\\"b\\\\c\"\n\"tab\\tnl\\ncr\\r\\x01\\x1F\\x7F\\x08\\x0C\" [1 -1]\n"
                  "\"space and Fl\xC3\xA4"
                  "che \xE2\x82\xAC \xF0\x9F\x98\x80\" []\n",
                  ""}},
        ToolCase{"StandardInputWithoutFile",
                 {"read", "face-delta"},
                 R"([{"f1":[[5,-7],[]]},{"f2":[]}])",
                 {0, "\"f1\" [5 -7] []\n\"f2\"\n", ""}},
        ToolCase{"StandardInputForDash", {"read", "face-delta", "-"}, R"({"b":{"f1":[[1]]}})", {0, "\"f1\" [1]\n", ""}},
        ToolCase{"EntriesKeptBeforeAMalformedElement",
                 {"read", "face-delta"},
                 R"([{"a":[[1]]},7,{"b":[]}])",
                 {0, "\"a\" [1]\n", ""}},
        // Told apart from a map without entries only on standard error.
        ToolCase{"NothingForTextThatIsNoJson",
                 {"read", "face-delta"},
                 "not json",
                 {0, "",
                  "oxel-extension-data: standard input: text is no JSON: [json.exception.parse_error.101] parse "
                  "error at line 1, column 2: syntax error while parsing value - invalid literal; last read: 'no' "
                  "(byte 2): nothing is read\n"}},
        ToolCase{"NullForTextThatIsNoJson",
                 {"read", "--json", "face-delta"},
                 "",
                 {0, "null\n",
                  "oxel-extension-data: standard input: text is no JSON: [json.exception.parse_error.101] parse "
                  "error at line 1, column 1: syntax error while parsing value - unexpected end of input; expected "
                  "'[', '{', or a literal (byte 1): nothing is read\n"}},
        ToolCase{"FalseForTextThatIsNoJson",
                 {"read", "phantom"},
                 "{",
                 {0, "false\n",
                  "oxel-extension-data: standard input: text is no JSON: [json.exception.parse_error.101] parse "
                  "error at line 1, column 2: syntax error while parsing object key - unexpected end of input; "
                  "expected string literal (byte 2): the flag reads false\n"}},
        // The NUL's line, then why what is left of the text is no JSON.
        ToolCase{"NoJsonBeforeANulByte",
                 {"read", "face-delta"},
                 std::string("[\0]", 3),
                 {0, "",
                  "oxel-extension-data: standard input: byte 2: the text ends at a NUL byte: the rest is not read\n"
                  "oxel-extension-data: standard input: text is no JSON: [json.exception.parse_error.101] parse "
                  "error at line 1, column 2: syntax error while parsing value - unexpected end of input; expected "
                  "'[', '{', or a literal (byte 2): nothing is read\n"}},
        ToolCase{"NoJsonNamesTheFile",
                 {"read", "phantom", "@samples/phantom.json", "@data/bad-printed-form.txt"},
                 "",
                 {0, "@samples/phantom.json:\ntrue\n@data/bad-printed-form.txt:\nfalse\n",
                  "oxel-extension-data: @data/bad-printed-form.txt: text is no JSON: "
                  "[json.exception.parse_error.101] parse error at line 1, column 6: syntax error while parsing "
                  "value - unexpected '['; expected end of input (byte 6): the flag reads false\n"}},
        ToolCase{"PhantomSample", {"read", "phantom", "@samples/phantom.json"}, "", {0, "true\n", ""}},
        ToolCase{"FalseForAFlagThatIsNoBoolean", {"read", "phantom"}, R"({"m_bPhantom":1})", {0, "false\n", ""}},
        ToolCase{"JsonGivesTheWritersForm",
                 {"read", "face-delta", "--json"},
                 " {\"x\": {\"b\":[ [1,2.5] ]}} \n",
                 {0, "[{\"b\":[[1,2]]}]\n", ""}},
        ToolCase{"JsonOfAnEmptyMapIsNull", {"--json", "read", "face-delta"}, "[]", {0, "null\n", ""}},
        ToolCase{"JsonOfAPhantomFlag",
                 {"read", "--json", "phantom"},
                 R"({ "m_bPhantom" : true })",
                 {0, "{\"m_bPhantom\":true}\n", ""}},
        ToolCase{"SeveralFilesEachHeadedByItsName",
                 {"read", "phantom", "@samples/phantom.json", "-", "@samples/face-delta.json"},
                 "false",
                 {0, "@samples/phantom.json:\ntrue\nstandard input:\nfalse\n@samples/face-delta.json:\nfalse\n", ""}},
        ToolCase{"ANulByteEndsTheText",
                 {"read", "phantom"},
                 std::string("{\"m_bPhantom\":true}\0x", 21),
                 {0, "true\n",
                  "oxel-extension-data: standard input: byte 20: the text ends at a NUL byte: the rest is not "
                  "read\n"}},
        ToolCase{"OneLineEndIsNoPartOfTheText", {"read", "--json", "face-delta"}, "null\r\n", {0, "null\n", ""}}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    Write, Tool,
    testing::Values(
        ToolCase{"FaceDeltaOfThePrintedMap",
                 {"write", "face-delta"},
                 "\"f1\" [5 -7] []\n\"f2\"\n",
                 {0, "[{\"f1\":[[5,-7],[]]},{\"f2\":[]}]\n", ""}},
        ToolCase{"NullForNoEntries", {"write", "face-delta"}, "", {0, "null\n", ""}},
        ToolCase{"PhantomTrue", {"write", "phantom", "true"}, "", {0, "{\"m_bPhantom\":true}\n", ""}},
        ToolCase{"PhantomFalse", {"write", "phantom", "false"}, "", {0, "{\"m_bPhantom\":false}\n", ""}},
        ToolCase{"BadPrintedFormNamesTheFileAndLine",
                 {"write", "face-delta", "@data/bad-printed-form.txt"},
                 "",
                 {1, "", "oxel-extension-data: @data/bad-printed-form.txt: line 2: a set is not closed by ']'\n"}},
        ToolCase{
            "BadPrintedFormOnStandardInput",
            {"write", "face-delta"},
            "f1 [1]\n",
            {1, "", "oxel-extension-data: standard input: line 1: expected '\"' to open the face data identifier\n"}},
        ToolCase{"WritersUtf8ErrorNamesTheIdentifiersLine",
                 {"write", "face-delta"},
                 "\"ok\" [1]\n\n\"\\xFF\" [2]\n",
                 {1, "",
                  "oxel-extension-data: standard input: line 3: the library's writer refused the map: "
                  "[json.exception.type_error.316] invalid UTF-8 byte at index 0: 0xFF\n"}}),
    RowName);

// The type-ids row fixes both the order of the lines and their wording. The version row is put
// together from the library's own text and the JSON header's macros, so it follows the versions
// that the tests are built with. After "--" an argument is no longer an option: "--json" is then a
// file name, and fails as a missing file with status 1 and no usage hint.
INSTANTIATE_TEST_SUITE_P(
    Commands, Tool,
    testing::Values(
        ToolCase{"TypeIds",
                 {"type-ids"},
                 "",
                 {0,
                  "26C45EC8-C6DA-4836-90A9-C50421B25686 stamped kExtensionData_PhantomObject2\n"
                  "DF592103-ECD0-4312-A2CC-2E527358641E stamped kExtensionData_FaceDeltaDataIdToPersistentIdMap\n"
                  "1B6368C8-95C0-488F-B2B9-F43D1AB212C2 published "
                  "Oxel::ProcessorExtensionDataTypeIds::kExtensionData_EnableZentDeepCopy\n"
                  "C5CF904D-D9EE-4B17-9FFD-189E196C0945 published "
                  "FaceSegmentBoundaryExtensionDataTypeIdDefinition::PlaneFaceSegmentBoundaryTypeId()\n",
                  ""}},
        ToolCase{
            "Version",
            {"--version"},
            "",
            {0,
             // The tool's line names the release; the library's text names the build (the release,
             // and the commit of a later one), which the tests of the binaries' version text check
             // against the build's own.
             std::string("oxel-extension-data " OXEL_TEST_RELEASE "\nlibrary: ") + Oxel::Version::LibraryVersionText() +
                 " (built into this program; an installed library may be another version)\nnlohmann json " +
                 std::to_string(NLOHMANN_JSON_VERSION_MAJOR) + "." + std::to_string(NLOHMANN_JSON_VERSION_MINOR) + "." +
                 std::to_string(NLOHMANN_JSON_VERSION_PATCH) + "\n",
             ""}},
        ToolCase{"OptionsEndAtDoubleDash",
                 {"read", "phantom", "--", "--json"},
                 "",
                 {1, "", "oxel-extension-data: cannot read '--json': " + Reason(ENOENT) + "\n"}}),
    RowName);

// Two kinds of failure: an input that cannot be read exits with 1 and the system's reason, a wrong
// command line exits with 2 and the usage hint. A wrong command line is found before any input is
// read, so "-" given twice prints nothing for the readable file between. With several files the
// unreadable one still gets its heading, and the next is read. A byte that is no UTF-8 is shown
// escaped in the message, as \xFF. After "--" a "-" still means standard input.
INSTANTIATE_TEST_SUITE_P(
    Errors, Tool,
    testing::Values(
        ToolCase{"NoSuchFile",
                 {"read", "phantom", "no-such-file.json"},
                 "",
                 {1, "", "oxel-extension-data: cannot read 'no-such-file.json': " + Reason(ENOENT) + "\n"}},
        ToolCase{"NoSuchFolder",
                 {"check", "phantom", "no-such-folder/a.json"},
                 "",
                 {1, "", "oxel-extension-data: cannot read 'no-such-folder/a.json': " + Reason(ENOENT) + "\n"}},
        ToolCase{"InputIsADirectory",
                 {"read", "face-delta", "@data/."},
                 "",
                 {1, "", "oxel-extension-data: cannot read '@data/.': " + Reason(EISDIR) + "\n"}},
        ToolCase{"AnUnreadableFileAmongOthers",
                 {"read", "phantom", "no-such-file.json", "@samples/phantom.json"},
                 "",
                 {1, "no-such-file.json:\n@samples/phantom.json:\ntrue\n",
                  "oxel-extension-data: cannot read 'no-such-file.json': " + Reason(ENOENT) + "\n"}},
        ToolCase{"ANameThatIsNoUtf8",
                 {"check", "phantom", "no-such-\xFF.json"},
                 "",
                 {1, "", "oxel-extension-data: cannot read 'no-such-\\xFF.json': " + Reason(ENOENT) + "\n"}},
        ToolCase{"StandardInputTwice",
                 {"check", "phantom", "-", "@samples/phantom.json", "-"},
                 "{}",
                 {2, "", "oxel-extension-data: '-' (standard input) is given more than once\n" + kUsageHint}},
        ToolCase{"StandardInputTwiceByDefaultAndByName",
                 {"read", "face-delta", "--", "-", "-"},
                 "null",
                 {2, "", "oxel-extension-data: '-' (standard input) is given more than once\n" + kUsageHint}},
        ToolCase{"NoCommand", {}, "", {2, "", "oxel-extension-data: no command given\n" + kUsageHint}},
        ToolCase{"UnknownCommand",
                 {"frobnicate"},
                 "",
                 {2, "", "oxel-extension-data: unknown command 'frobnicate'\n" + kUsageHint}},
        ToolCase{"UnknownOption",
                 {"read", "phantom", "--fast"},
                 "",
                 {2, "", "oxel-extension-data: unknown option '--fast'\n" + kUsageHint}},
        ToolCase{
            "UnknownKind",
            {"read", "flag"},
            "",
            {2, "", "oxel-extension-data: read: unknown kind 'flag' (expected phantom or face-delta)\n" + kUsageHint}},
        ToolCase{"MissingKind",
                 {"write"},
                 "",
                 {2, "", "oxel-extension-data: write: expected phantom or face-delta\n" + kUsageHint}},
        ToolCase{"PhantomFlagThatIsNeitherTrueNorFalse",
                 {"write", "phantom", "yes"},
                 "",
                 {2, "", "oxel-extension-data: write phantom: expected true or false, not 'yes'\n" + kUsageHint}},
        ToolCase{"ExtraArgument",
                 {"write", "face-delta", "a.txt", "b.txt"},
                 "",
                 {2, "", "oxel-extension-data: write face-delta: unexpected argument 'b.txt'\n" + kUsageHint}},
        ToolCase{"SummaryWithAnotherCommand",
                 {"read", "--summary", "face-delta"},
                 "",
                 {2, "", "oxel-extension-data: --summary goes with check only\n" + kUsageHint}},
        ToolCase{"MaxPlacesWithAnotherCommand",
                 {"write", "face-delta", "--max-places=1"},
                 "",
                 {2, "", "oxel-extension-data: --max-places goes with check only\n" + kUsageHint}},
        ToolCase{"MaxPlacesWithoutACount",
                 {"check", "face-delta", "--max-places"},
                 "",
                 {2, "", "oxel-extension-data: --max-places: expected a count of places\n" + kUsageHint}},
        ToolCase{
            "MaxPlacesOfANegativeCount",
            {"check", "--max-places", "-1", "face-delta"},
            "",
            {2, "",
             "oxel-extension-data: --max-places: expected a count of places (0 or more), not '-1'\n" + kUsageHint}},
        ToolCase{
            "MaxPlacesOfNoNumber",
            {"check", "--max-places=2x", "face-delta"},
            "",
            {2, "",
             "oxel-extension-data: --max-places: expected a count of places (0 or more), not '2x'\n" + kUsageHint}},
        ToolCase{"JsonWithAnotherCommand",
                 {"write", "--json", "phantom", "true"},
                 "",
                 {2, "", "oxel-extension-data: --json goes with read only\n" + kUsageHint}}),
    RowName);

// Standard input whose reading fails as the process's does: with the
// reader's error (no such thing as an empty text), or out of memory.
class FailingInput : public std::streambuf {
public:
    // With true, the first read throws std::bad_alloc; with false, it meets the end at once. An
    // end alone would look like an empty text, so the failure is told by the badbit that
    // InvokeWithInput sets on the stream.
    explicit FailingInput(bool outOfMemory) : m_outOfMemory(outOfMemory) {}

protected:
    // No get area is ever set, so the first read of the buffer comes here.
    int_type underflow() override {
        if (m_outOfMemory) throw std::bad_alloc();
        return traits_type::eof();
    }

private:
    bool m_outOfMemory;
};

// Does what a table row does, but with a buffer in place of a text as standard input. The
// arguments are taken by value because their folder marks are replaced in place; the buffer stays
// the caller's.
Outcome InvokeWithInput(std::vector<std::string> args, std::streambuf& input) {
    for (std::string& arg : args) arg = tool_test::WithFolders(arg);
    std::istream in(&input);
    // Set before the tool runs, as if a read had already failed. Extraction through the stream
    // itself stops at this bit without touching the buffer, so the std::bad_alloc of FailingInput
    // is met only by a reader that goes to the buffer directly.
    in.setstate(std::ios::badbit);
    std::ostringstream out;
    std::ostringstream err;
    const int status = oxel_tool::RunTool(args, in, out, err);
    return Outcome{status, out.str(), err.str()};
}

// The failed input keeps its heading, and the status stays 1 although the file after it is read
// without error.
TEST(Tool, StandardInputThatCannotBeReadIsAnErrorAndTheNextFileIsRead) {
    FailingInput unreadable(false);
    EXPECT_EQ(InvokeWithInput({"check", "phantom", "-", "@samples/phantom.json"}, unreadable),
              (Outcome{1,
                       tool_test::WithFolders("standard input:\n@samples/phantom.json:\nflag read: true, no "
                                              "departures: exactly the writer's own form\n"),
                       "oxel-extension-data: cannot read standard input: reading failed\n"}));
}

// The failure is caught for each input on its own: the heading is already out, the message names
// the input, and the sample is then printed whole. The message differs from that of a failed read,
// which says "cannot read".
TEST(Tool, RunningOutOfMemoryNamesTheInputAndTheNextFileIsRead) {
    FailingInput exhausting(true);
    EXPECT_EQ(InvokeWithInput({"read", "face-delta", "-", "@samples/face-delta.json"}, exhausting),
              (Outcome{1, tool_test::WithFolders("standard input:\n@samples/face-delta.json:\n") + kSamplePrinted,
                       "oxel-extension-data: standard input: out of memory\n"}));
}

// What the system says of a file it cannot give, in the message that names
// the file. (Files that the system refuses to read are skipped where the
// tests run with rights that read anything.)
TEST(Tool, EveryMessageNamesTheFileAndTheSystemsReason) {
    namespace fs = std::filesystem;
    // The name is fixed, so what an interrupted run left behind is found again and removed before
    // the folder is made.
    const fs::path folder = fs::temp_directory_path() / "oxel-extension-data-input-errors";
    // Rights given back, so that the folder can go (Windows keeps a file
    // without write rights).
    const auto removeFolder = [&folder] {
        // Takes the errors of all three calls, none of which may end the test: on the first call
        // the files are usually not there.
        std::error_code ignored;
        fs::permissions(folder / "unreadable.json", fs::perms::owner_all, ignored);
        // Without the right to search it, the folder's contents could not be deleted.
        fs::permissions(folder / "unsearchable", fs::perms::owner_all, ignored);
        fs::remove_all(folder, ignored);
    };
    removeFolder();
    fs::create_directories(folder / "unsearchable");
    std::ofstream(folder / "unsearchable" / "a.json") << "{}";
    std::ofstream(folder / "unreadable.json") << "{}";
    // Rights are taken away only after both files are written, as a.json could not be made in a
    // folder that may not be searched.
    fs::permissions(folder / "unreadable.json", fs::perms::none);
    // With the read right alone, the folder's names can be listed but nothing in it opened, so
    // a.json fails with EACCES although its own rights are untouched.
    fs::permissions(folder / "unsearchable", fs::perms::owner_read);
    std::error_code noLinks;
    // The target comes first, then the link: loop-a points to loop-b, which does not exist yet,
    // and the next call points loop-b back at loop-a. Opening either then fails with ELOOP. Where
    // links cannot be made, noLinks keeps the error and the case is left out.
    fs::create_symlink(folder / "loop-b", folder / "loop-a", noLinks);
    if (!noLinks) fs::create_symlink(folder / "loop-a", folder / "loop-b", noLinks);
    // Checks a single file, so no heading is expected and standard output must be empty.
    const auto expectRefused = [&](const fs::path& path, int error) {
        const std::string name = path.string();
        EXPECT_EQ(Invoke({"check", "phantom", name}),
                  (Outcome{1, "", "oxel-extension-data: cannot read '" + name + "': " + Reason(error) + "\n"}));
    };
    // Tries the rights out instead of asking who runs the test: if the file opens all the same,
    // neither case of missing rights can be shown.
    if (!std::ifstream(folder / "unreadable.json")) {
        expectRefused(folder / "unreadable.json", EACCES);
        expectRefused(folder / "unsearchable" / "a.json", EACCES);
    }
#ifndef _WIN32
    // Windows has its own rules for links and no such file as Linux's
    // memory of a process, which cannot be read from its start.
    if (!noLinks) expectRefused(folder / "loop-a", ELOOP);
    // This file opens, and it is the read from its start that fails. The case thus covers an error
    // met while reading, where the others fail on opening.
    if (fs::exists("/proc/self/mem")) expectRefused("/proc/self/mem", EIO);
#endif
    removeFolder();
}

// Output that cannot be written ends in the message that gives the
// system's reason, whatever command printed it, and however much it
// printed before the write that failed.
TEST(Tool, OutputThatCannotBeWrittenGivesTheSystemsReason) {
    // The device can be opened for writing, but each write to it fails with ENOSPC.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no device that is always full";
    // More lines than the C runtime's buffer holds.
    std::string manyPlaces = "[[]";
    // With the element already there this makes 5000 empty elements, a text of 15001 bytes.
    for (int place = 1; place < 5000; ++place) manyPlaces += ",[]";
    manyPlaces += "]";
    // Each pair holds the arguments and the text for standard input, which is empty where the
    // command reads a file or nothing.
    const std::vector<std::pair<std::vector<std::string>, std::string>> runs{
        {{"type-ids"}, ""},
        {{"--help"}, ""},
        {{"read", "face-delta", "@samples/face-delta.json"}, ""},
        {{"read", "--json", "face-delta"}, "[{\"a\":[[1]]}]"},
        {{"check", "face-delta"}, manyPlaces},
        {{"check", "--summary", "face-delta"}, manyPlaces},
        {{"write", "phantom", "true"}, ""}};
    for (const auto& [args, input] : runs) {
        SCOPED_TRACE(args[0]);
        std::vector<std::string> withFolders = args;
        for (std::string& arg : withFolders) arg = tool_test::WithFolders(arg);
        std::FILE* const full = std::fopen("/dev/full", "w");
        // Ends the test here, as the buffer below writes to this file.
        ASSERT_NE(full, nullptr);
        oxel_tool::OutputBuffer buffer(full);
        std::ostream out(&buffer);
        std::istringstream in(input);
        std::ostringstream err;
        // The file is still open when the status is compared, so the failure must have come out by
        // the time RunTool returns. That holds for a line or two as well, which could otherwise
        // wait in a buffer until the file is closed.
        EXPECT_EQ(oxel_tool::RunTool(withFolders, in, out, err), 1);
        EXPECT_EQ(err.str(), "oxel-extension-data: cannot write the output: " + Reason(ENOSPC) + "\n");
        std::fclose(full);
    }
}

// A stream that keeps no reason of its own fails as an input/output error.
TEST(Tool, OutputOfAnotherKindThatFailsIsAnInputOutputError) {
    std::ostringstream out;
    // The stream is bad before the tool prints anything. It has no system error to tell, so the
    // message falls back on the words for EIO.
    out.setstate(std::ios::badbit);
    std::istringstream in;
    std::ostringstream err;
    EXPECT_EQ(oxel_tool::RunTool({"type-ids"}, in, out, err), 1);
    EXPECT_EQ(err.str(), "oxel-extension-data: cannot write the output: " + Reason(EIO) + "\n");
}

TEST(Tool, HelpDescribesEveryCommandAndTheEmptyMap) {
    const Outcome help = Invoke({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    // rfind from position 0 can match only at the start, so this asks whether the help begins with
    // the usage line.
    EXPECT_EQ(help.out.rfind("Usage: oxel-extension-data [option...] <command>", 0), 0u);
    // Some of these phrases hold a line break, so wrapping the help text differently fails the
    // test even when its words stay the same.
    for (const char* mentioned :
         {"read phantom", "read face-delta", "check phantom|face-delta", "write phantom", "write face-delta",
          "type-ids", "--json", "--summary", "--max-places N", "--version", "its data\ntext is null", "no JSON at all",
          "A line that starts\nwith \"* \"", "Byte positions\ncount from 1", "\\xHH"}) {
        EXPECT_NE(help.out.find(mentioned), std::string::npos) << mentioned;
    }
    // -h among the arguments of a command prints the same help instead of running the command.
    EXPECT_EQ(Invoke({"read", "-h", "phantom"}).out, help.out);
}

// What read prints, write turns back into the same data text; what read
// --json prints, read reads as the same map.
TEST(Tool, RoundTripsThroughThePrintedFormAndTheDataText) {
    // Both files must be in the writer's own form and end in one newline, because they are
    // compared byte for byte with what the tool writes. A file added here has to keep to that.
    for (const std::string& file :
         {tool_test::SamplesDir() + "/face-delta.json", tool_test::DataDir() + "/identifiers.json"}) {
        SCOPED_TRACE(file);
        const Outcome printed = Invoke({"read", "face-delta", file});
        ASSERT_EQ(printed.status, 0);
        // From data text to map, to printed lines, and back to data text: a difference in order,
        // escaping or empty sets would show here.
        EXPECT_EQ(Invoke({"write", "face-delta"}, printed.out), (Outcome{0, FileText(file), ""}));
        const Outcome canonical = Invoke({"read", "face-delta", "--json", file});
        EXPECT_EQ(canonical.out, FileText(file));
        // The data text goes in by "-" this time; as a single input it gets no heading, so the
        // output can equal that of the file.
        EXPECT_EQ(Invoke({"read", "face-delta", "-"}, canonical.out).out, printed.out);
    }
    // The empty map passes through an empty text: "null" prints nothing, and write makes "null" of
    // no lines.
    EXPECT_EQ(Invoke({"write", "face-delta"}, Invoke({"read", "face-delta"}, "null").out).out, "null\n");
    // The flag goes the other way round: write gives {"m_bPhantom":true}, which read turns back
    // into "true".
    EXPECT_EQ(Invoke({"read", "phantom"}, Invoke({"write", "phantom", "true"}).out).out, "true\n");
}

}  // namespace
