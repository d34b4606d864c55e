// The text of every field, by the field's id, and the host's one edit buffer, which the focused field borrows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vesk {

enum class FieldKind { Text, Password, Memo, Amount, Word, Address };

/// The longest text of a kind, in bytes.
constexpr std::size_t tf_max(FieldKind kind) {
    switch (kind) {
    case FieldKind::Amount: return 20;
    case FieldKind::Word: return 16;
    case FieldKind::Address: return 120;
    case FieldKind::Memo: return 64;
    default: return 128;
    }
}

const std::string& tf_get(std::string_view id);
/// Also replaces the edit buffer when the field has it.
void tf_set(std::string_view id, std::string_view text);
void tf_clear(std::string_view id);
/// Empties every field of every screen.
void tf_clear_all();

/// Selects the field's whole text, so that the next typing replaces it.
void tf_select_all(std::string_view id);
bool tf_selected(std::string_view id);
void tf_deselect();

/// Loads the field's text into the edit buffer, unless the field has the buffer already.
void tf_take_buffer(std::string_view id);
void tf_release_buffer();
/// Lets this frame's typing into the buffer, if a field has it. True when the buffer changed.
bool tf_poll();

}  // namespace vesk
