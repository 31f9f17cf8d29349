#include "platform/native/Mouse.h"

#include "base/Error.h"

namespace platform {

namespace {

struct State {
    bool supportsCursor = false;
    std::string cursor = Mouse::AUTO;
    std::function<void(const std::string&)> hook;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

bool Mouse::supportsCursor() { return state().supportsCursor; }
void Mouse::setSupportsCursor(bool supported) { state().supportsCursor = supported; }
const std::string& Mouse::cursor() { return state().cursor; }

void Mouse::setCursor(std::string_view cursor)
{
    if (cursor != AUTO && cursor != ARROW && cursor != BUTTON && cursor != HAND && cursor != IBEAM)
        throw base::ArgumentError("Error #2008: Parameter cursor must be one of the accepted values.", 2008);
    State& s = state();
    if (s.cursor == cursor) return;
    s.cursor = std::string(cursor);
    if (s.hook) s.hook(s.cursor);
}

void Mouse::setCursorHook(std::function<void(const std::string&)> hook) { state().hook = std::move(hook); }

void Mouse::reset()
{
    state() = State{};
}

} // namespace platform
