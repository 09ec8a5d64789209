// Storage for the face delta buffer that grows by whole blocks.
//
// Appending never moves what is stored: growing copies nothing and never
// needs room for the contents twice. The first block lies inside the array
// itself, so that a small text is read without an allocation; each later
// block is twice the one before up to a largest size, so that the room
// left unused is at most what is stored, and less than one largest block,
// and every block is small enough for the allocator's ordinary heap.
// Keys, stored in blocks of their own, keep their address for good.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace Oxel {
namespace PersistentIdExtensionData {

// An array of trivially copyable values: a first block of 2^kFirstBits
// inside it, then blocks that double up to 2^kLargestBits. Neither copyable
// nor movable: the first block is where the array is.
template <class T, std::size_t kLargestBits, std::size_t kFirstBits = std::min<std::size_t>(kLargestBits, 2)>
class BlockArray {
    static_assert(std::is_trivially_copyable<T>::value, "values are copied as bytes");
    static_assert(kFirstBits <= kLargestBits, "the first block is the smallest");

public:
    static constexpr std::size_t kFirst = std::size_t{1} << kFirstBits;
    static constexpr std::size_t kLargest = std::size_t{1} << kLargestBits;

    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): a value is read only after it is stored.
    BlockArray() noexcept : m_begin(m_first), m_next(m_first), m_blockEnd(m_first + kFirst) {}
    BlockArray(const BlockArray&) = delete;
    BlockArray& operator=(const BlockArray&) = delete;

    // Throws std::bad_alloc, leaving the array as it was.
    void PushBack(const T& value) {
        if (m_next == m_blockEnd) AddBlock();
        *m_next++ = value;
    }

    std::size_t Size() const noexcept { return m_start + static_cast<std::size_t>(m_next - m_begin); }

    // Keeps the first `size` values; the blocks after them are freed.
    // Precondition: size <= Size().
    void Truncate(std::size_t size) noexcept {
        if (size == 0) {
            SetBlock(0, 0);
        } else {
            const Place last = PlaceOf(size - 1);
            SetBlock(last.block, last.offset + 1);
        }
        m_blocks.resize(m_block);
    }

    // Appends values [begin, end) of a copy taken with CopyOut, block by block.
    void Append(const std::vector<T>& values, std::size_t begin, std::size_t end) {
        while (begin != end) {
            if (m_next == m_blockEnd) AddBlock();
            const std::size_t count = std::min(end - begin, static_cast<std::size_t>(m_blockEnd - m_next));
            std::memcpy(m_next, values.data() + begin, count * sizeof(T));
            m_next += count;
            begin += count;
        }
    }

    // Values [from, Size()) into `values`, in order, block by block.
    void CopyOut(std::size_t from, std::vector<T>& values) const {
        values.clear();
        const std::size_t size = Size();
        if (size == from) return;
        values.reserve(size - from);
        Place place = PlaceOf(from);
        for (;;) {
            const T* block = Block(place.block);
            const T* end = place.block == m_block ? static_cast<const T*>(m_next) : block + BlockSize(place.block);
            values.insert(values.end(), block + place.offset, end);
            if (place.block == m_block) return;
            place = Place{place.block + 1, 0};
        }
    }

    // Drops every value and gives back the memory they took.
    void Clear() noexcept {
        Truncate(0);
        std::vector<std::unique_ptr<T[]>>().swap(m_blocks);
    }

    // Appends values in a loop that stores many: the place to write stays
    // in the writer, which the compiler keeps in registers, instead of in
    // the array, which each store would otherwise have to load and store
    // again. The array holds the values only once they are committed.
    // Precondition: nothing else appends to the array while the writer
    // lives.
    class Writer {
    public:
        explicit Writer(BlockArray& array) noexcept : m_array(array), m_next(array.m_next), m_end(array.m_blockEnd) {}
        // Throws std::bad_alloc, leaving the values written before.
        void Write(const T& value) {
            if (m_next == m_end) NextBlock();
            *m_next++ = value;
        }
        void Commit() noexcept { m_array.m_next = m_next; }

    private:
        void NextBlock() {
            Commit();
            m_array.AddBlock();
            m_next = m_array.m_next;
            m_end = m_array.m_blockEnd;
        }

        BlockArray& m_array;
        T* m_next;
        T* m_end;
    };

    // Reads the values in order, block by block.
    class Reader {
    public:
        explicit Reader(const BlockArray& array) noexcept
            : m_array(array), m_next(array.m_first), m_end(array.m_first + BlockEnd(array, 0)) {}
        // Precondition: fewer values were read than the array holds.
        const T& Next() noexcept {
            if (m_next == m_end) NextBlock();
            return *m_next++;
        }

        // Calls `each` on the next `count` values, in order, testing for
        // a block's end per block, not per value. Precondition: count
        // values are left to read.
        template <class Each>
        void ForNext(std::size_t count, Each&& each) {
            for (;;) {
                const auto inBlock = static_cast<std::size_t>(m_end - m_next);
                if (count <= inBlock) {
                    for (const T* const stop = m_next + count; m_next != stop; ++m_next) each(*m_next);
                    return;
                }
                for (; m_next != m_end; ++m_next) each(*m_next);
                count -= inBlock;
                NextBlock();
            }
        }

    private:
        static std::size_t BlockEnd(const BlockArray& array, std::size_t block) noexcept {
            return block == array.m_block ? static_cast<std::size_t>(array.m_next - array.m_begin) : BlockSize(block);
        }
        void NextBlock() noexcept {
            ++m_block;
            m_next = m_array.Block(m_block);
            m_end = m_next + BlockEnd(m_array, m_block);
        }

        const BlockArray& m_array;
        std::size_t m_block = 0;
        const T* m_next;
        const T* m_end;
    };

private:
    // Blocks 0 to kDoublings double in size; the ones after are all of the
    // largest size.
    static constexpr std::size_t kDoublings = kLargestBits - kFirstBits;

    struct Place {
        std::size_t block;
        std::size_t offset;
    };

    static constexpr std::size_t BlockSize(std::size_t block) noexcept {
        return block < kDoublings ? kFirst << block : kLargest;
    }
    // How many values the blocks before `block` hold.
    static constexpr std::size_t Start(std::size_t block) noexcept {
        return block <= kDoublings ? kFirst * ((std::size_t{1} << block) - 1)
                                   : (kLargest - kFirst) + (block - kDoublings) * kLargest;
    }
    // With kFirst added to an index, block b (b <= kDoublings) begins at
    // kFirst << b, and the blocks after it at whole multiples of kLargest.
    static Place PlaceOf(std::size_t index) noexcept {
        const std::size_t shifted = index + kFirst;
        if (shifted >= kLargest) return Place{kDoublings + shifted / kLargest - 1, shifted % kLargest};
        std::size_t block = 0;
        while ((kFirst << (block + 1)) <= shifted) ++block;
        return Place{block, shifted - (kFirst << block)};
    }

    const T* Block(std::size_t block) const noexcept { return block == 0 ? m_first : m_blocks[block - 1].get(); }

    void SetBlock(std::size_t block, std::size_t used) noexcept {
        m_block = block;
        m_start = Start(block);
        m_begin = block == 0 ? m_first : m_blocks[block - 1].get();
        m_next = m_begin + used;
        m_blockEnd = m_begin + BlockSize(block);
    }

    void AddBlock() {
        const std::size_t block = m_block + 1;
        // Not value-initialised: a value is read only after it is stored.
        // Should the list of blocks fail to grow, the new block is freed.
        m_blocks.push_back(std::unique_ptr<T[]>(new T[BlockSize(block)]));
        SetBlock(block, 0);
    }

    // Not value-initialised, as the other blocks are not.
    T m_first[kFirst];
    std::vector<std::unique_ptr<T[]>> m_blocks;  // the blocks after the first
    std::size_t m_block = 0;                     // the block being written
    std::size_t m_start = 0;                     // the values before it, as Size() is asked per set
    T* m_begin;
    T* m_next;
    T* m_blockEnd;
};

// NUL-terminated texts, copied into blocks and never moved: a first block
// inside the store, then blocks that double up to a largest size, and a
// block of its own for a text longer than that.
class KeyStore {
public:
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): a byte is read only after it is stored.
    KeyStore() noexcept : m_next(m_first), m_blockEnd(m_first + kFirstBytes) {}
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;

    // A copy of `length` bytes at `text`, NUL-terminated. Throws
    // std::bad_alloc, leaving the store as it was.
    const char* Add(const char* text, std::size_t length) {
        if (static_cast<std::size_t>(m_blockEnd - m_next) < length + 1) AddBlock(length + 1);
        char* copy = m_next;
        std::memcpy(copy, text, length);
        copy[length] = '\0';
        m_next += length + 1;
        return copy;
    }

    // Drops every text and gives back the memory they took.
    void Clear() noexcept {
        std::vector<std::unique_ptr<char[]>>().swap(m_blocks);
        m_next = m_first;
        m_blockEnd = m_first + kFirstBytes;
    }

private:
    static constexpr std::size_t kFirstBits = 10;
    static constexpr std::size_t kLargestBits = 16;
    static constexpr std::size_t kFirstBytes = std::size_t{1} << kFirstBits;

    void AddBlock(std::size_t atLeast) {
        // Twice the block before, the first inside the store among them.
        const std::size_t doublings = std::min(m_blocks.size() + 1, kLargestBits - kFirstBits);
        const std::size_t bytes = std::max(atLeast, kFirstBytes << doublings);
        m_blocks.push_back(std::unique_ptr<char[]>(new char[bytes]));
        m_next = m_blocks.back().get();
        m_blockEnd = m_next + bytes;
    }

    char m_first[kFirstBytes];
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_next;
    char* m_blockEnd;
};

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
