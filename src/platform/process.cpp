/*
 * Turns the argument list into name and value pairs, and wraps environment lookups and console
 * output. Parsing keeps the pairs in the order given, repeats included, and the lookups scan that
 * list, so an option's kind matters only while parsing. Console lines are flushed as they are
 * written.
 */
#include "platform/process.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/text.hpp"

namespace vesk {
namespace {

constexpr std::string_view kOptionMark = "--";

void write_line(std::FILE* stream, const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

}  // namespace

Result<CommandLine> CommandLine::parse(std::span<const std::string> arguments, std::span<const Option> known) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!arguments[i].starts_with(kOptionMark)) continue;
        const std::string_view written = substr(arguments[i], kOptionMark.size());
        const std::string_view name = written.substr(0, written.find('='));
        const auto option = std::ranges::find(known, name, &Option::name);
        // Only the unknown option itself is skipped here; a value after it is passed over in the
        // next round, as it lacks the mark.
        if (option == known.end()) continue;

        const bool is_flag = option->kind == OptionKind::Flag;
        const bool is_last = i + 1 == arguments.size();
        if (name != written) {
            if (!is_flag) line.given_.emplace_back(name, written.substr(name.size() + 1));
        } else if (!is_flag && !is_last && !arguments[i + 1].starts_with(kOptionMark)) {
            // Consumes the next argument, so the loop doesn't look at it again. A value that
            // itself begins with `--` must be written as `--name=value`.
            line.given_.emplace_back(name, arguments[++i]);
        } else if (is_flag || option->kind == OptionKind::Switch) {
            line.given_.emplace_back(name, "1");
        } else {
            return bad(concat(kOptionMark, name, " needs a value"));
        }
    }
    return ok(std::move(line));
}

std::string CommandLine::cli_arg(std::string_view name, std::string_view fallback) const {
    const std::vector<std::string> values = arg_values(name);
    // The last value wins: `--name=a --name=b` gives "b". The fallback serves only when the option
    // was not given, not when its value is empty.
    return values.empty() ? std::string(fallback) : values.back();
}

std::vector<std::string> CommandLine::arg_values(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [option, value] : given_) {
        if (option == name) values.push_back(value);
    }
    return values;
}

std::string env_get(const char* name, std::string_view fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return std::string(value == nullptr || *value == '\0' ? fallback : value);
}

void print_line(std::string_view text) {
    write_line(stdout, concat(text, "\n"));
}

void print_error(std::string_view text) {
    write_line(stderr, concat("vesk-wallet: ", text, "\n"));
}

}  // namespace vesk
