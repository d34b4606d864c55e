#include "platform/wipe.hpp"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace vesk {
namespace {

/// Deeper than a frame or a key derivation ever reaches.
constexpr std::size_t kStackInUse = std::size_t{64} << 10;

[[gnu::noinline]] void wipe_dead_stack() {
    std::array<std::byte, kStackInUse> below;
    wipe(below.data(), below.size());
}

/// A core dump holds the registers too, and the last text that was copied is still in them.
[[gnu::noinline]] void wipe_vector_registers() {
#ifdef __x86_64__
    // All of these are the caller's to save, so a function of its own may clear them.
    if (__builtin_cpu_supports("avx512f")) {
        asm volatile(
            ".irp n,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31\n vpxord %%zmm\\n, %%zmm\\n, %%zmm\\n\n .endr"
            :);
    }
    if (__builtin_cpu_supports("avx")) asm volatile("vzeroupper");
    asm volatile(".irp n,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\n pxor %%xmm\\n, %%xmm\\n\n .endr"
                 :
                 :
                 : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11",
                   "xmm12", "xmm13", "xmm14", "xmm15");
#endif
}

}  // namespace

void wipe(void* memory, std::size_t bytes) {
    explicit_bzero(memory, bytes);
}

void wipe_thread() {
    wipe_vector_registers();
    wipe_dead_stack();
}

}  // namespace vesk

#ifndef VESK_SANITIZED

// A program's own definitions come before the C library's for every library in the process. The blocks are still
// the C library's: only the two calls that give memory back are ours.
extern "C" {

void libc_free(void* ptr) __asm__("__libc_free");

void free(void* ptr) noexcept {
    if (ptr == nullptr) return;
    vesk::wipe(ptr, malloc_usable_size(ptr));
    libc_free(ptr);
}

void* realloc(void* ptr, std::size_t size) noexcept {
    if (ptr == nullptr) return malloc(size);
    const std::size_t held = malloc_usable_size(ptr);
    if (size <= held && size > held / 2) return ptr;

    void* moved = nullptr;
    if (size > 0) {
        moved = malloc(size);
        if (moved == nullptr) return nullptr;
        std::memcpy(moved, ptr, std::min(size, held));
    }
    free(ptr);
    return moved;
}
}

#endif
