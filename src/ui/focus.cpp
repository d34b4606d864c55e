/*
 * Keeps the focused id, the fields registered in this frame and two flags in the store, and
 * decides the focus once a frame. focus_begin_frame empties the list, fields then register and
 * claim while they are drawn, and u_end settles the outcome before it draws the overlays.
 */
#include "ui/focus.hpp"

#include <algorithm>
#include <vector>

#include "ui/input.hpp"
#include "ui/overlays.hpp"
#include "ui/text_store.hpp"

namespace vesk {
namespace key {
constexpr Key<std::string> focus{"focus"};
constexpr Key<bool> autofocus{"autofocus"};
constexpr Key<bool> focus_claimed{"focus_claimed"};
constexpr Key<std::vector<std::string>> order{"order"};
}  // namespace key

namespace {

// Steps one place with wrap-around, backwards under Shift: in a list of three, index 0 then goes
// to (0 + 2) % 3 = 2. The caller must rule out an empty list.
const std::string& tab_target(const std::vector<std::string>& order) {
    const auto current = std::find(order.rbegin(), order.rend(), focus_get());
    if (current == order.rend()) return order.front();
    const std::size_t position = order.rend() - current - 1;
    return order[(position + (u_shift() ? order.size() - 1 : 1)) % order.size()];
}

void settle_focus() {
    const auto& order = st_get(key::order);
    if (u_key(KeyName::Tab) && !order.empty()) focus_set(tab_target(order));

    const bool clicked_on_nothing = u_pressed() && !st_get(key::focus_claimed);
    // An id that was not registered in this frame is dropped too, so the focus goes when its field
    // is no longer drawn.
    if (clicked_on_nothing || std::ranges::find(order, focus_get()) == order.end()) focus_set("");

    // The request waits through frames that register no field.
    if (st_get(key::autofocus) && !order.empty()) {
        if (focus_get().empty()) focus_set(order.front());
        st_set(key::autofocus, false);
    }
    if (focus_get().empty()) tf_release_buffer();
}

}  // namespace

const std::string& focus_get() {
    return st_get(key::focus);
}

void focus_set(std::string_view id) {
    st_set(key::focus, std::string(id));
}

void focus_next_frame() {
    st_set(key::autofocus, true);
    focus_set("");
}

void focus_register(std::string_view id) {
    st_edit(key::order).emplace_back(id);
}

void focus_claim(std::string_view id) {
    focus_set(id);
    st_set(key::focus_claimed, true);
}

void focus_begin_frame() {
    st_edit(key::order).clear();
    st_set(key::focus_claimed, false);
}

void u_end() {
    settle_focus();
    // A clip left pushed would cut off the tooltip and the toast.
    clip_reset();
    draw_tip();
    draw_toast();
}

}  // namespace vesk
