#pragma once
// Fills the numbered placeholders {0}, {1}, ... of a format with the text of the arguments.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine::utils {

// The text of one argument: strings as they are, booleans as "true"/"false", numbers as the
// runtime prints them.
class FormatArg {
public:
    FormatArg(std::string_view text) : text_(text) {}
    FormatArg(const char* text) : text_(text ? text : "null") {}
    FormatArg(const std::string& text) : text_(text) {}
    FormatArg(bool value) : text_(value ? "true" : "false") {}
    template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>) FormatArg(I value) : text_(std::to_string(value)) {}
    FormatArg(double value);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Every "{i}" whose i has an argument is replaced by that argument's text; other placeholders stay.
// The format is read once, so argument texts are taken literally: neither "$" sequences nor
// placeholders inside an argument are expanded.
std::string formatString(std::string_view format, std::span<const FormatArg> args);
inline std::string formatString(std::string_view format, std::initializer_list<FormatArg> args)
{
    return formatString(format, std::span<const FormatArg>(args.begin(), args.size()));
}

template <class... A>
std::string formatString(std::string_view format, const A&... args)
{
    return formatString(format, {FormatArg(args)...});
}

} // namespace engine::utils
