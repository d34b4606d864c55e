#include "platform/value.hpp"

namespace vesk {

bool Record::operator==(const Record& other) const = default;

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

bool Value::operator==(const Value& other) const = default;

const Value& Value::operator[](std::size_t index) const {
    static const Value nil;
    const List* list = as<List>();
    return list != nullptr && index < list->size() ? (*list)[index] : nil;
}

}  // namespace vesk
