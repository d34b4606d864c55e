// What travels over a channel: nil, a flag, a number, a text, a list, a named record or a channel's end.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vesk {

class Channel;
class Value;

struct SendEnd {
    std::shared_ptr<Channel> channel;

    bool operator==(const SendEnd&) const = default;
};

struct RecvEnd {
    std::shared_ptr<Channel> channel;

    bool operator==(const RecvEnd&) const = default;
};

using List = std::vector<Value>;

/// A name and its fields in order, such as `ok` with its one value.
struct Record {
    std::string name;
    List fields;

    bool operator==(const Record& other) const;
};

class Value {
public:
    Value() = default;
    Value(bool flag) : held_(flag) {}
    Value(double number) : held_(number) {}
    Value(std::integral auto number) : held_(static_cast<double>(number)) {}
    Value(std::string text) : held_(std::move(text)) {}
    Value(std::string_view text) : held_(std::string(text)) {}
    Value(const char* text) : held_(std::string(text)) {}
    Value(List list) : held_(std::move(list)) {}
    Value(const std::vector<std::string>& texts) : held_(List(texts.begin(), texts.end())) {}
    Value(Record record) : held_(std::move(record)) {}
    Value(SendEnd end) : held_(std::move(end)) {}
    Value(RecvEnd end) : held_(std::move(end)) {}

    // Out of line: a value holds values, so these would be expanded at length in every file that uses one.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    bool is_nil() const { return std::holds_alternative<std::monostate>(held_); }

    /// The value as a `bool`, `double`, `std::string`, `List`, `Record` or channel end; null when it is not one.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&held_);
    }

    /// The same, with the empty value of the type in place of null.
    template <class T>
    T or_empty() const {
        const T* held = as<T>();
        return held == nullptr ? T{} : *held;
    }

    /// An element of a list; nil past its end, or when this is no list.
    const Value& operator[](std::size_t index) const;

    bool operator==(const Value& other) const;

private:
    /// The values that this one holds, as a list or a record; null when it is neither.
    List* elements();

    std::variant<std::monostate, bool, double, std::string, List, Record, SendEnd, RecvEnd> held_;
};

/// Whether lists and records lie no more than `levels` within each other in the value: a list of plain values is 1.
/// It looks no deeper than that, so it measures a value of any depth.
bool nests_within(const Value& value, std::size_t levels);

/// A list of the given elements. Unlike braces, it makes a list of one list when given one.
template <class... Elements>
Value list_of(Elements&&... elements) {
    List list;
    list.reserve(sizeof...(elements));
    (list.emplace_back(std::forward<Elements>(elements)), ...);
    return list;
}

}  // namespace vesk
