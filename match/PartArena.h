#pragma once
// Where one snake's segment records live: side by side in blocks of their
// own, so that laying out a body or testing a bite against it reads memory
// in order instead of hopping across the heap. A record that is let go goes
// back to its snake's free list for the next segment that snake grows. The
// arena lives as long as the snake or any of its records, whichever is later.

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace hs {

class PartArena {
public:
    // Room for one record of `bytes`; the first request fixes the slot size,
    // others of another size come from the heap.
    void* Allocate(size_t bytes) {
        if (m_slot == 0) m_slot = RoundUp(bytes);
        if (RoundUp(bytes) != m_slot) return ::operator new(bytes);
        if (m_free) {
            FreeSlot* s = m_free;
            m_free = s->next;
            return s;
        }
        if (m_blocks.empty() || m_used == kSlotsPerBlock) {
            m_blocks.push_back(std::make_unique<std::byte[]>(m_slot * kSlotsPerBlock));
            m_used = 0;
        }
        return m_blocks.back().get() + m_slot * m_used++;
    }
    void Release(void* p, size_t bytes) {
        if (RoundUp(bytes) != m_slot) {
            ::operator delete(p);
            return;
        }
        // Last let go, first reused: the slot is likely still in the cache.
        m_free = new (p) FreeSlot{m_free};
    }

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    static constexpr size_t kSlotsPerBlock = 16;
    static size_t RoundUp(size_t n) {
        constexpr size_t a = alignof(std::max_align_t);
        return (n + a - 1) / a * a;
    }
    size_t m_slot = 0;
    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    size_t m_used = 0;
    FreeSlot* m_free = nullptr;
};

// Hands records of a snake's arena to std::allocate_shared.
template <class T>
class PartAllocator {
public:
    using value_type = T;
    explicit PartAllocator(std::shared_ptr<PartArena> arena) : m_arena(std::move(arena)) {}
    template <class U>
    PartAllocator(const PartAllocator<U>& o) : m_arena(o.Arena()) {}

    T* allocate(size_t n) {
        return static_cast<T*>(n == 1 ? m_arena->Allocate(sizeof(T)) : ::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) {
        if (n == 1) m_arena->Release(p, sizeof(T));
        else ::operator delete(p);
    }
    const std::shared_ptr<PartArena>& Arena() const { return m_arena; }
    template <class U>
    bool operator==(const PartAllocator<U>& o) const {
        return m_arena == o.Arena();
    }

private:
    std::shared_ptr<PartArena> m_arena;
};

}  // namespace hs
