#pragma once
// The arena ring's shop (a RingListWindow), opened by the ring's manager on the first shop reply
// and refreshed (refesh) by every later one while it is open: the title picture "title_ltsd", 70
// units down the shop's line, a line break, "当前积分:" and the player's points, a tab, "最新排名:"
// and the latest rank, and one LeitaiShopListRender a ware. Closed, the next reply opens a new one.
#include "qz/ui/displays/qiyu/leitai/LeitaiShopWindowCalls.h"
#include "qz/ui/displays/qiyu/leitai/RingListWindow.h"

namespace qz::ui::displays::qiyu::leitai {

class LeitaiShopWindow : public RingListWindow, public LeitaiShopWindowCalls {
public:
    LeitaiShopWindow();
    ~LeitaiShopWindow() override;

    // The rows and the line of the manager's latest shop reply, in this window.
    void refesh() override;

protected:
    std::string infoText() const override;
    std::shared_ptr<kit::data::ListCollection> rows(const AtlasPtr& page, const AtlasPtr& numbers) const override;
    components::QzList::RendererClass rowClass() const override;
};

} // namespace qz::ui::displays::qiyu::leitai
