// Storage for the face delta buffer that grows by whole blocks.
//
// Appending never moves what is stored: growing copies nothing and never
// needs room for the contents twice, the room left unused is less than one
// block, and every block is small enough for the allocator's ordinary heap.
// Keys, stored in blocks of their own, keep their address for good.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

namespace Oxel {
namespace PersistentIdExtensionData {

// An array of trivially copyable values in blocks of 2^kBlockBits.
template <class T, std::size_t kBlockBits>
class BlockArray {
public:
    static constexpr std::size_t kBlockElements = std::size_t{1} << kBlockBits;

    // Throws std::bad_alloc, leaving the array as it was.
    void PushBack(const T& value) {
        if (m_next == m_blockEnd) AddBlock();
        *m_next++ = value;
    }

    std::size_t Size() const noexcept {
        return m_blocks.empty() ? 0 : (m_blocks.size() - 1) * kBlockElements + static_cast<std::size_t>(m_next - m_blocks.back().get());
    }

    const T& operator[](std::size_t index) const noexcept {
        return m_blocks[index >> kBlockBits][index & (kBlockElements - 1)];
    }

    // Keeps the first `size` values. Precondition: size <= Size().
    void Truncate(std::size_t size) noexcept {
        const std::size_t blocks = (size + kBlockElements - 1) >> kBlockBits;
        m_blocks.resize(blocks);
        if (blocks == 0) {
            m_next = m_blockEnd = nullptr;
            return;
        }
        T* last = m_blocks.back().get();
        m_next = last + (size - ((blocks - 1) << kBlockBits));
        m_blockEnd = last + kBlockElements;
    }

    // Appends values [begin, end) of a copy taken with CopyOut; at once
    // when they fit the last block, as they mostly do.
    void Append(const std::vector<T>& values, std::size_t begin, std::size_t end) {
        const std::size_t count = end - begin;
        if (count != 0 && static_cast<std::size_t>(m_blockEnd - m_next) >= count) {
            std::memcpy(m_next, values.data() + begin, count * sizeof(T));
            m_next += count;
            return;
        }
        for (std::size_t i = begin; i < end; ++i) PushBack(values[i]);
    }

    // Values [from, Size()) into `values`, in order; at once when they lie
    // in the last block.
    void CopyOut(std::size_t from, std::vector<T>& values) const {
        values.clear();
        const std::size_t size = Size();
        if (size == from) return;
        if (from >> kBlockBits == (size - 1) >> kBlockBits) {
            const T* first = m_blocks.back().get() + (from & (kBlockElements - 1));
            values.assign(first, static_cast<const T*>(m_next));
            return;
        }
        values.reserve(size - from);
        for (std::size_t i = from; i < size; ++i) values.push_back((*this)[i]);
    }

    void Clear() noexcept { Truncate(0); }

private:
    void AddBlock() {
        // Not value-initialised: a value is read only after it is stored.
        // Should the list of blocks fail to grow, the new block is freed.
        m_blocks.push_back(std::unique_ptr<T[]>(new T[kBlockElements]));
        m_next = m_blocks.back().get();
        m_blockEnd = m_next + kBlockElements;
    }

    std::vector<std::unique_ptr<T[]>> m_blocks;
    T* m_next = nullptr;
    T* m_blockEnd = nullptr;
};

// NUL-terminated texts, copied into blocks and never moved.
class KeyStore {
public:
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

    void Clear() noexcept {
        m_blocks.clear();
        m_next = m_blockEnd = nullptr;
    }

private:
    static constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

    void AddBlock(std::size_t atLeast) {
        const std::size_t bytes = atLeast > kBlockBytes ? atLeast : kBlockBytes;
        m_blocks.push_back(std::unique_ptr<char[]>(new char[bytes]));
        m_next = m_blocks.back().get();
        m_blockEnd = m_next + bytes;
    }

    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_next = nullptr;
    char* m_blockEnd = nullptr;
};

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
