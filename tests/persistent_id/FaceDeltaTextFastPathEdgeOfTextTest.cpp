// The fast path reads words and marks ahead of where it stands, but never
// past the text's terminating NUL: a text handed over by the host may end
// right where its memory does. Each text here is put against a page that
// may not be read, its NUL the last byte before it, so that a read past
// the NUL faults in any build, with or without a sanitizer. The texts end
// in names and in identifiers of every width at every length, and every
// cut of them too, so that the last word and the last marks of each kind
// are read at every distance from the end.
#include "FilledBuffer.h"

#include "persistent_id/FaceDeltaTextFastPath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaBuffer;
using oxel_test::Filled;
using oxel_test::FillOf;

// One page that may be read and written, followed by one that may not.
class GuardedPage {
public:
    GuardedPage() {
#if defined(_WIN32)
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        m_size = info.dwPageSize;
        void* pages = VirtualAlloc(nullptr, 2 * m_size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        DWORD old = 0;
        if (pages != nullptr && VirtualProtect(static_cast<char*>(pages) + m_size, m_size, PAGE_NOACCESS, &old)) {
            m_pages = static_cast<char*>(pages);
        }
#else
        m_size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        void* pages = mmap(nullptr, 2 * m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages != MAP_FAILED && mprotect(static_cast<char*>(pages) + m_size, m_size, PROT_NONE) == 0) {
            m_pages = static_cast<char*>(pages);
        }
#endif
    }
    GuardedPage(const GuardedPage&) = delete;
    GuardedPage& operator=(const GuardedPage&) = delete;
    ~GuardedPage() {
        if (m_pages == nullptr) return;
#if defined(_WIN32)
        VirtualFree(m_pages, 0, MEM_RELEASE);
#else
        munmap(m_pages, 2 * m_size);
#endif
    }

    bool Usable() const noexcept { return m_pages != nullptr; }
    std::size_t Size() const noexcept { return m_size; }

    // `text` and its NUL, the NUL in the page's last byte; the text's start.
    const char* PutAtTheEnd(const std::string& text) {
        char* begin = m_pages + m_size - (text.size() + 1);
        std::memcpy(begin, text.c_str(), text.size() + 1);
        return begin;
    }

private:
    char* m_pages = nullptr;
    std::size_t m_size = 0;
};

struct Read {
    bool recognised;
    Filled filled;
};

Read ReadAt(const char* begin, std::size_t size) {
    FaceDeltaBuffer buffer;
    Read read{Oxel::PersistentIdExtensionData::ReadFaceDeltaTextInWriterForm(begin, begin + size, buffer), {}};
    if (read.recognised) read.filled = FillOf(buffer);
    return read;
}

// The text and every cut of it, against the guard page, read as they are
// read from the heap.
void ExpectEveryCutReadAgainstTheGuard(GuardedPage& page, const std::string& text) {
    ASSERT_LT(text.size(), page.Size());
    for (std::size_t size = 0; size <= text.size(); ++size) {
        const std::string cut = text.substr(0, size);
        const Read guarded = ReadAt(page.PutAtTheEnd(cut), cut.size());
        const Read apart = ReadAt(cut.c_str(), cut.size());
        ASSERT_EQ(guarded.recognised, apart.recognised) << testing::PrintToString(cut);
        ASSERT_EQ(guarded.filled, apart.filled) << testing::PrintToString(cut);
    }
}

class FaceDeltaTextFastPathAtTheEnd : public testing::Test {
protected:
    void SetUp() override {
        if (!m_page.Usable()) GTEST_SKIP() << "no page that may not be read could be set up here";
    }
    GuardedPage m_page;
};

// Identifiers of every width, with and without a sign, as the last of a
// text of every length. Before them, either a name that grows a byte at a
// time across the marks' reach and a word, or identifiers of one, two or
// three digits that grow in number, so that the marks are taken afresh at
// every distance from the text's end, and the last identifier is read at
// every place of the marks.
TEST_F(FaceDeltaTextFastPathAtTheEnd, ReadsNoFurtherThanTheNulAfterIdentifiers) {
    const std::vector<std::string> lasts{
        "0",          "7",          "-7",          "42",
        "12345678",   "-12345678",  "123456789",   "1234567890",
        "-123456789", "2147483647", "-2147483648", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"};
    for (const std::string& last : lasts) {
        for (std::size_t nameLength = 0; nameLength <= 200; ++nameLength) {
            const std::string text = "[{\"" + std::string(nameLength, 'n') + "\":[[" + last + "]]}]";
            ASSERT_TRUE(ReadAt(m_page.PutAtTheEnd(text), text.size()).recognised) << text;
        }
        for (const char* before : {"1,", "22,", "333,"}) {
            std::string ids;
            for (std::size_t count = 0; count <= 120; ++count, ids += before) {
                const std::string text = "[{\"n\":[[" + ids + last + "]]}]";
                ASSERT_TRUE(ReadAt(m_page.PutAtTheEnd(text), text.size()).recognised) << text;
                const std::string twoSets = "[{\"n\":[[" + ids + last + "],[" + last + "]]}]";
                ASSERT_TRUE(ReadAt(m_page.PutAtTheEnd(twoSets), twoSets.size()).recognised) << twoSets;
            }
        }
    }
}

// Every cut of texts ending in long names, in identifiers of the widest
// kind and in long sets, so that the text's end falls inside a name's
// word, an identifier's words and the marks at every place.
TEST_F(FaceDeltaTextFastPathAtTheEnd, ReadsNoFurtherThanTheNulInAnyCutOfAText) {
    std::string ids;
    for (int i = 0; i < 30; ++i) ids += (i == 0 ? "" : ",") + std::to_string(INT_MIN + i * 7919);
    const std::vector<std::string> texts{
        "[{\"" + std::string(150, 'a') + "\":[[1]]}]",
        "[{\"a\":[[" + ids + "]]},{\"" + std::string(90, 'b') + "\":[]}]",
        "[{\"x\":[[1,22,333,4444,55555,666666,7777777,88888888,999999999,1234567890]]},{\"y\":[[" + ids + "]]}]",
        "[{\"" + std::string(70, 'c') + "\":[[],[0],[2147483647,-1]]},{\"d\":[[-2147483648]]}]",
    };
    for (const std::string& text : texts) {
        ExpectEveryCutReadAgainstTheGuard(m_page, text);
        // The same text after one more entry, so that its end lies at
        // every distance from where the copy of the text's end starts.
        for (std::size_t shift = 1; shift < 24; ++shift) {
            const std::string shifted = "[{\"" + std::string(shift, 's') + "\":[[5]]}," + text.substr(1);
            const Read read = ReadAt(m_page.PutAtTheEnd(shifted), shifted.size());
            ASSERT_TRUE(read.recognised) << shifted;
        }
    }
}

}  // namespace
