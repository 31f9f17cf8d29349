#pragma once
// What every window does, whatever it is built on (the framed pop-ups, the alert): close itself,
// off the pop-up layer, disposed, the next queued pop-up shown. Whoever holds a window (a data
// manager, the window's own opener) closes it through this one interface, never by its class:
//
//   if (const auto window = std::dynamic_pointer_cast<ClosableWindow>(held)) window->closeWindow();
//
// (data::Screens::close does just that.)
namespace qz::ui::components {

class ClosableWindow {
public:
    virtual ~ClosableWindow() = default;
    virtual void closeWindow() = 0;
};

} // namespace qz::ui::components
