#pragma once
// The pop-ups that the team, hero and bag data managers open by name with arguments, in their
// least form (ArgumentPopWindow) until each is built.
#include "qz/ui/data/ListRank.h"
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

#include <cmath>
#include <string>

namespace qz::ui::displays::pop {

// Another player's team (the team record).
class ShowTeamPopWindow : public ArgumentPopWindow, public data::ShowTeamPopWindowCalls {
public:
    ShowTeamPopWindow() : ArgumentPopWindow("ShowTeamPopWindow") {}
    void updateTeamCell() override { recordCall("updateTeamCell"); }
};

// The offer to buy an item ({poolid, itemData}, the count needed).
class BuyItemPopWindow : public ArgumentPopWindow {
public:
    BuyItemPopWindow() : ArgumentPopWindow("BuyItemPopWindow") {}
};

// An opened gift pack's items (the items, the opening screen).
class LiBaoInfoWindow : public ArgumentPopWindow {
public:
    LiBaoInfoWindow() : ArgumentPopWindow("LiBaoInfoWindow") {}
};

// An opened chest's items (the result, whether it came from the chest screen).
class BaoXiangInfoWindow : public ArgumentPopWindow {
public:
    BaoXiangInfoWindow() : ArgumentPopWindow("BaoXiangInfoWindow") {}
};

// An experience card's result (the result record).
class TeamRoleAddExpResultPopWindow : public ArgumentPopWindow {
public:
    TeamRoleAddExpResultPopWindow() : ArgumentPopWindow("TeamRoleAddExpResultPopWindow") {}
};

// The fusion pop-up.
class RonghePopWindow : public ArgumentPopWindow {
public:
    RonghePopWindow() : ArgumentPopWindow("RonghePopWindow") {}
};

// The filter pop-up of one selection list, made with the list kind's index (0-4). Its OK writes
// the quality filter and the flip into that setting, has the open list rebuilt and closes.
class RankPopWindow : public ArgumentPopWindow {
public:
    RankPopWindow() : ArgumentPopWindow("RankPopWindow") {}
    void construct(const base::Value& args) override
    {
        ArgumentPopWindow::construct(args);
        const double index = args.at(0).toNumber();
        index_ = std::isfinite(index) && index >= 0 ? static_cast<std::size_t>(index) : SIZE_MAX;
    }
    // One character per grade ("1" ticked), and the second sort button chosen.
    void confirm(const std::string& apts, bool upDown)
    {
        data::ListRank::edit(index_, apts, upDown);
        closeWindow();
    }

private:
    std::size_t index_ = SIZE_MAX;
};

} // namespace qz::ui::displays::pop
