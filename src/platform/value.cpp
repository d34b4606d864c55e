#include "platform/value.hpp"

#include <algorithm>

namespace vesk {

bool Record::operator==(const Record& other) const = default;

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;

Value::~Value() {
    // Letting go of the elements one inside the other would take a frame of the stack for each level, however many
    // there are. So the elements that hold others are taken out first, and each is let go of once it holds none.
    List* mine = elements();
    if (mine == nullptr) return;
    List holders;
    const auto take_holders = [&holders](List& from) {
        for (Value& element : from) {
            const List* inner = element.elements();
            if (inner != nullptr && !inner->empty()) holders.push_back(std::move(element));
        }
    };
    take_holders(*mine);
    while (!holders.empty()) {
        List inner = std::move(*holders.back().elements());
        holders.pop_back();
        take_holders(inner);
    }
}

bool Value::operator==(const Value& other) const = default;

List* Value::elements() {
    if (auto* record = std::get_if<Record>(&held_)) return &record->fields;
    return std::get_if<List>(&held_);
}

bool nests_within(const Value& value, std::size_t levels) {
    const auto* record = value.as<Record>();
    const List* elements = record != nullptr ? &record->fields : value.as<List>();
    if (elements == nullptr) return true;
    return levels > 0 &&
           std::ranges::all_of(*elements, [levels](const Value& element) { return nests_within(element, levels - 1); });
}

const Value& Value::operator[](std::size_t index) const {
    static const Value nil;
    const List* list = as<List>();
    return list != nullptr && index < list->size() ? (*list)[index] : nil;
}

}  // namespace vesk
