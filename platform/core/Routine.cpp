#include "platform/core/Routine.h"

#include <new>
#include <vector>

namespace hs {

namespace {
// Frames are recycled by size, rounded up to 64 bytes; all on the main thread.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are recycled

struct FreeNode {
    FreeNode* next;
};
FreeNode* g_free[kClasses] = {};

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    std::size_t c = ClassOf(size);
    if (c < kClasses && g_free[c]) {
        FreeNode* n = g_free[c];
        g_free[c] = n->next;
        return n;
    }
    return ::operator new(c < kClasses ? c * kGranule : size);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(p);
        return;
    }
    auto* n = static_cast<FreeNode*>(p);
    n->next = g_free[c];
    g_free[c] = n;
}

}  // namespace hs
