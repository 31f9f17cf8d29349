#pragma once
// A screen's class name as a template argument: `Placeholder<"MailPage">` is a class of its own
// for each name, so that the instance test of one placeholder never takes another's instances.
#include <cstddef>
#include <string_view>

namespace qz::game::handlers {

template <std::size_t N>
struct ScreenName {
    char text[N]{};

    constexpr ScreenName(const char (&name)[N])
    {
        for (std::size_t i = 0; i < N; ++i) text[i] = name[i];
    }

    constexpr std::string_view view() const { return {text, N - 1}; }
};

} // namespace qz::game::handlers
