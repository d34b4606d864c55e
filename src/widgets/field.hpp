// The single-line text field. Its text lives in the text store, under its id.
#pragma once

#include <string>
#include <string_view>

#include "core/colour.hpp"
#include "core/geometry.hpp"
#include "ui/text_store.hpp"

namespace vesk {

struct FieldOptions {
    FieldKind kind = FieldKind::Text;
    std::string_view placeholder;
    double reserve_right = 0;  ///< kept free inside the box, for the caller to draw in
};

/// What the user did in the field in this frame.
struct FieldResult {
    bool changed = false;
    bool enter = false;  ///< the press is left for a button drawn later
    bool space = false;  ///< typed into a word field, which does not keep it
    std::string pasted;  ///< a word field inserts nothing of a paste of several words
};

/// The text, reduced to the characters and the length that the kind keeps.
std::string tf_filter(FieldKind kind, std::string_view text);

/// Fields are visited by Tab in the order in which they are drawn.
FieldResult field(std::string_view id, Rect box, Colour accent, const FieldOptions& options);

/// A field with a caption above the box.
FieldResult labeled(std::string_view id, Rect box, std::string_view caption, Colour accent,
                    const FieldOptions& options);

}  // namespace vesk
