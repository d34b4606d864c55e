/*
 * Keeps the text of each field in the store and lends the host's edit buffer to one field at a
 * time, named by text_owner. tb_last holds the buffer's content as last known, which lets tf_poll
 * tell typing from a load. Loads therefore go through load_buffer, which sets both together.
 */
#include "ui/text_store.hpp"

#include "platform/input.hpp"
#include "platform/store.hpp"

namespace vesk {
namespace key {
constexpr KeyFamily<std::string> tf{"tf:"};
constexpr Key<std::string> text_owner{"text_owner"};
constexpr Key<std::string> tf_all{"tf_all"};
/// The edit buffer as it was last seen.
constexpr Key<std::string> tb_last{"tb_last"};
}  // namespace key

namespace {

/// The copy goes with the buffer, or a password would live on in it.
void load_buffer(std::string_view text) {
    st_set(key::tb_last, std::string(text));
    text_set(st_get(key::tb_last));
}

}  // namespace

const std::string& tf_get(std::string_view id) {
    return st_get(key::tf[id]);
}

void tf_set(std::string_view id, std::string_view text) {
    st_set(key::tf[id], std::string(text));
    // Without this the buffer would go on holding the old text of the field being edited.
    if (st_get(key::text_owner) == id) load_buffer(tf_get(id));
}

void tf_clear(std::string_view id) {
    tf_set(id, "");
}

void tf_clear_all() {
    st_erase_all(key::tf);
    // The owner keeps the buffer, now as empty as its stored text.
    load_buffer("");
}

void tf_select_all(std::string_view id) {
    st_set(key::tf_all, std::string(id));
}

bool tf_selected(std::string_view id) {
    return st_get(key::tf_all) == id;
}

void tf_deselect() {
    st_reset(key::tf_all);
}

void tf_take_buffer(std::string_view id) {
    // Loading again for the same owner would overwrite what has been typed with the stored text.
    if (st_get(key::text_owner) == id) return;
    st_set(key::text_owner, std::string(id));
    load_buffer(tf_get(id));
    tf_deselect();
}

void tf_release_buffer() {
    st_reset(key::text_owner);
    load_buffer("");
}

bool tf_poll() {
    // Without an owner the buffer is not even polled. A change updates tb_last alone, not the
    // field's stored text.
    if (st_get(key::text_owner).empty() || text_poll() == st_get(key::tb_last)) return false;
    st_set(key::tb_last, text_get());
    return true;
}

}  // namespace vesk
