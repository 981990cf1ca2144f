#include "engine/core/BlockPool.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 512;  // larger objects go to the global allocator
constexpr std::size_t kClasses = kLargest / kStep;
constexpr std::size_t kChunkBytes = 64 * 1024;
// Chunks are cut from regions of one huge page: a frame's passes touch a
// line or two of thousands of blocks, and with small pages each of them
// would also cost a page-table entry that the TLB cannot keep.
constexpr std::size_t kRegionBytes = 2 * 1024 * 1024;
static_assert(kRegionBytes % kChunkBytes == 0, "a region holds whole chunks");

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* next = nullptr;  // the unused rest of the newest chunk
    char* end = nullptr;
};

// Chunks are kept for the life of the process (blocks return to their free
// lists, never to the system), and the pool itself is never destroyed, so
// an object freed during static destruction still finds it.
struct Pool {
    SizeClass classes[kClasses];
    char* regionNext = nullptr;  // the uncut rest of the newest region
    char* regionEnd = nullptr;

    char* NewChunk() {
        if (regionNext == regionEnd) {
            void* region = std::aligned_alloc(kRegionBytes, kRegionBytes);
            if (!region) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
            // Only a hint: where huge pages are off the region stays in small ones.
            madvise(region, kRegionBytes, MADV_HUGEPAGE);
#endif
            regionNext = static_cast<char*>(region);
            regionEnd = regionNext + kRegionBytes;
        }
        char* chunk = regionNext;
        regionNext += kChunkBytes;
        return chunk;
    }
};

Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

std::size_t ClassOf(std::size_t bytes) { return (bytes + kStep - 1) / kStep - 1; }

}  // namespace

void* BlockPool::Allocate(std::size_t bytes) {
    if (!kPooled || bytes == 0 || bytes > kLargest) return ::operator new(bytes);
    SizeClass& c = ThePool().classes[ClassOf(bytes)];
    if (FreeBlock* block = c.free) {
        c.free = block->next;
        return block;
    }
    const std::size_t size = (ClassOf(bytes) + 1) * kStep;
    if (static_cast<std::size_t>(c.end - c.next) < size) {
        // Chunks start on a cache line, so blocks of 64 bytes each fill one.
        c.next = ThePool().NewChunk();
        c.end = c.next + kChunkBytes;
    }
    void* block = c.next;
    c.next += size;
    return block;
}

void BlockPool::Free(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (!kPooled || bytes == 0 || bytes > kLargest) {
        ::operator delete(block);
        return;
    }
    SizeClass& c = ThePool().classes[ClassOf(bytes)];
    c.free = new (block) FreeBlock{c.free};
}

}  // namespace engine
