#pragma once
// The ranking prize of the last ninja war ("忍战排行奖励"), without a close button: the rank, the
// yuanbao and the silver won, each by its icon cell (0 still shown as "0"), and the collect button,
// the only way out, which asks for the prize (24/9) and closes without waiting for the reply. Made
// by name with [prize] (a BattlePaihangPrize, or its fields as an object) by the contest's data
// manager, at most once for each prize it holds.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <memory>
#include <vector>

namespace engine::events {
class Event;
}
namespace engine::display {
class DisplayObject;
}
namespace engine::text {
class TextField;
}
namespace qz::net::data::battle {
class BattlePaihangPrize;
}

namespace qz::ui::displays::pop {

class XueZhanRankPrizeWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    XueZhanRankPrizeWindow();
    explicit XueZhanRankPrizeWindow(std::shared_ptr<net::data::battle::BattlePaihangPrize> prize);
    ~XueZhanRankPrizeWindow() override;

    // Made by name: [prize]; written in the ordered log as "XueZhanRankPrizeWindow.new ARGS".
    void construct(const base::Value& args) override;

    // The rank line, then the yuanbao label and amount, then the silver label and amount.
    const std::vector<std::shared_ptr<engine::text::TextField>>& texts() const { return _texts; }
    const std::shared_ptr<components::QZButton>& lingQuButton() const { return _lingQu; }

    void dispose() override;

protected:
    void configUI() override;

private:
    void lingQuHandler(engine::events::Event* event);

    std::shared_ptr<net::data::battle::BattlePaihangPrize> _prize;
    std::vector<std::shared_ptr<engine::text::TextField>> _texts;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> _icons;
    std::shared_ptr<components::QZButton> _lingQu;
};

} // namespace qz::ui::displays::pop
