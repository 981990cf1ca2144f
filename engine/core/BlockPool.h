#pragma once

#include <cstddef>

namespace engine {

// Memory for the many small objects a frame walks: components and routine
// frames. Blocks come in sizes of 16-byte steps, carved in order from large
// chunks, so objects made one after another lie next to each other and a
// pass over them reads memory nearly in order instead of all over the heap.
// A freed block is reused by the next object of its size.
//
// Everything that makes or frees these objects runs on the frame loop's
// thread. Under the address sanitizer the pool hands every request to the
// global allocator, so that the sanitizer still sees each object on its own.
class BlockPool {
public:
    static void* Allocate(std::size_t bytes);
    static void Free(void* block, std::size_t bytes) noexcept;
};

}  // namespace engine
