// The answer of an action that can fail: `ok(value)`, or `bad(message)` with a sentence for the user.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace vesk {

/// The value of an action that has none.
struct Done {};

struct Bad {
    std::string message;
};

template <class T = Done>
class [[nodiscard]] Result {
public:
    explicit Result(T value) : outcome_(std::move(value)) {}
    Result(Bad failure) : outcome_(std::move(failure)) {}

    explicit operator bool() const { return std::holds_alternative<T>(outcome_); }
    const T& operator*() const { return std::get<T>(outcome_); }
    const T* operator->() const { return &**this; }
    const std::string& message() const { return std::get<Bad>(outcome_).message; }

private:
    std::variant<T, Bad> outcome_;
};

template <class T = Done>
Result<T> ok(T value = {}) {
    return Result<T>(std::move(value));
}

inline Bad bad(std::string_view message) {
    return {std::string(message)};
}

}  // namespace vesk
