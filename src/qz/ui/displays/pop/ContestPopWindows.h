#pragma once
// The pop-ups that the gate-climbing contest's and the finger-guessing event's data managers open
// or close by name, in their least form (ArgumentPopWindow) until each is built.
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

#include <string_view>

namespace qz::ui::displays::pop {

// The contest's ranking; writes each ranking it is given. Its close goes through the contest's
// manager, which takes the window down.
class XueZhanRankWindow : public ArgumentPopWindow {
public:
    XueZhanRankWindow() : ArgumentPopWindow("XueZhanRankWindow") {}
    void setData(std::string_view, const base::Value& data) override { recordCall("setData", data); }
    void closeWindow() override;
};

// The result of a lost contest fight.
class XueZhanResultCell : public ArgumentPopWindow {
public:
    XueZhanResultCell() : ArgumentPopWindow("XueZhanResultCell") {}
};

// The finger-guessing event's hand choice.
class CaiQuanPopWindow : public ArgumentPopWindow {
public:
    CaiQuanPopWindow() : ArgumentPopWindow("CaiQuanPopWindow") {}
};

} // namespace qz::ui::displays::pop
