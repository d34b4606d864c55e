// Memory is wiped when it is released. That is the program's one mechanism against secrets that outlive their use:
// passwords and words travel in ordinary strings, and no code that handles one has to remember anything.
//
// Memory is released in three ways, and the host wipes it in each:
//  - a heap block is freed, by us or by a library: linking this file puts a wiping `free` before the C library's;
//  - a long-lived value is replaced: the state store and the edit buffer go through `replace_wiped`;
//  - a function returns: a thread wipes its dead stack and its registers whenever it waits for a frame or a message.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace vesk {

/// Sanitizers bring an allocator of their own, which ours must not stand in front of.
#ifdef VESK_SANITIZED
inline constexpr bool kHeapIsWiped = false;
#else
inline constexpr bool kHeapIsWiped = true;
#endif

void wipe(void* memory, std::size_t bytes);

/// Wipes what returned calls left below the caller's frame, and the vector registers that copying goes through.
void wipe_thread();

/// Plain assignment would keep the old bytes in a string's inline buffer or in its spare capacity.
template <class T>
void replace_wiped(T& place, T value) {
    std::destroy_at(&place);
    wipe(static_cast<void*>(&place), sizeof(T));
    std::construct_at(&place, std::move(value));
}

}  // namespace vesk
