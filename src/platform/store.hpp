// The state store: everything that outlives a frame, under string keys. Frame thread only.
//
// A key is declared once, with its type and default, in the module that owns it:
//
//     inline constexpr Key<double> activity_t{"activity_t"};
//     inline constexpr KeyFamily<std::string> tf{"tf:"};
//
// A reference from `st_get` or `st_edit` stays valid, and follows later writes, until its key is erased.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/text.hpp"
#include "platform/wipe.hpp"

namespace vesk {

template <class T>
struct Key {
    struct Empty {};
    /// Numbers, flags and texts may name a default; lists and records start empty.
    using Default = std::conditional_t<std::is_scalar_v<T>, T,
                                       std::conditional_t<std::is_same_v<T, std::string>, std::string_view, Empty>>;

    std::string_view name;
    Default fallback{};

    T initial() const {
        if constexpr (std::is_same_v<Default, Empty>) {
            return T{};
        } else {
            return T(fallback);
        }
    }
};

/// One key of a family. Its default is the empty value of its type.
template <class T>
struct FamilyKey {
    std::string name;

    static T initial() { return T{}; }
};

/// The keys made of one prefix and any text or number.
template <class T>
struct KeyFamily {
    std::string_view prefix;

    FamilyKey<T> operator[](std::string_view suffix) const { return {concat(prefix, suffix)}; }
    FamilyKey<T> operator[](std::integral auto id) const { return (*this)[num_str(id)]; }
};

namespace store_detail {

/// Owns a value of the type that its key declares.
using Slot = std::shared_ptr<void>;

void* find(std::string_view name);
void* insert(std::string_view name, Slot value);
void erase(std::string_view name);
void erase_prefixed(std::string_view prefix);

}  // namespace store_detail

/// The stored value, to change in place. For lists and counters; whatever may be secret is replaced with `st_set`.
template <template <class> class AnyKey, class T>
T& st_edit(const AnyKey<T>& key) {
    void* value = store_detail::find(key.name);
    if (value == nullptr) value = store_detail::insert(key.name, std::make_shared<T>(key.initial()));
    return *static_cast<T*>(value);
}

template <class T>
const T& st_get(const Key<T>& key) {
    return st_edit(key);
}

template <class T>
const T& st_get(const FamilyKey<T>& key) {
    static const T empty{};
    const void* value = store_detail::find(key.name);
    return value == nullptr ? empty : *static_cast<const T*>(value);
}

template <template <class> class AnyKey, class T>
void st_set(const AnyKey<T>& key, std::type_identity_t<T> value) {
    replace_wiped(st_edit(key), std::move(value));
}

/// Back to the key's default.
template <class T>
void st_reset(const Key<T>& key) {
    st_set(key, key.initial());
}

template <class T>
bool st_has(const FamilyKey<T>& key) {
    return store_detail::find(key.name) != nullptr;
}

template <class T>
void st_erase(const FamilyKey<T>& key) {
    store_detail::erase(key.name);
}

template <class T>
void st_erase_all(const KeyFamily<T>& family) {
    store_detail::erase_prefixed(family.prefix);
}

/// Forgets every key.
void st_erase_all();

}  // namespace vesk
