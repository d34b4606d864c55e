/*
 * Holds the state in one map from names to type-erased owners; the header's templates cast the
 * pointers back to each key's type. The values live outside the map's nodes, so growth of the map
 * moves none of them.
 */
#include "platform/store.hpp"

#include <unordered_map>

namespace vesk {
namespace {

struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

std::unordered_map<std::string, store_detail::Slot, NameHash, std::equal_to<>> slots;

}  // namespace

void* store_detail::find(std::string_view name) {
    const auto found = slots.find(name);
    return found == slots.end() ? nullptr : found->second.get();
}

void* store_detail::insert(std::string_view name, Slot value) {
    // A name already present keeps its old value, and that one is returned.
    return slots.emplace(name, std::move(value)).first->second.get();
}

void store_detail::erase(std::string_view name) {
    if (const auto found = slots.find(name); found != slots.end()) slots.erase(found);
}

void store_detail::erase_prefixed(std::string_view prefix) {
    std::erase_if(slots, [prefix](const auto& slot) { return slot.first.starts_with(prefix); });
}

void st_erase_all() {
    slots.clear();
}

}  // namespace vesk
