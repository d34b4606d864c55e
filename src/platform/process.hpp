// The process's surroundings: its command line, its environment and its console.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.hpp"

namespace vesk {

/// How an option is written. One with a value is `--name value` or `--name=value`.
enum class OptionKind {
    Flag,      ///< `--name` alone
    Switch,    ///< with a value, or alone, which counts as "1"
    Value,     ///< with a value
    Repeated,  ///< with a value, any number of times
};

struct Option {
    std::string_view name;
    OptionKind kind = OptionKind::Value;
};

class CommandLine {
public:
    /// Fails when a known option lacks its value. Arguments that are no known option are passed over.
    static Result<CommandLine> parse(std::span<const std::string> arguments, std::span<const Option> known);

    bool has(std::string_view name) const { return !arg_values(name).empty(); }
    /// The value given last.
    std::string cli_arg(std::string_view name, std::string_view fallback = "") const;
    /// Every value given, in order.
    std::vector<std::string> arg_values(std::string_view name) const;

private:
    std::vector<std::pair<std::string, std::string>> given_;
};

std::string env_get(const char* name, std::string_view fallback = "");

/// One line on standard output, at once.
void print_line(std::string_view text);
/// One line on standard error, after the program's name.
void print_error(std::string_view text);

}  // namespace vesk
