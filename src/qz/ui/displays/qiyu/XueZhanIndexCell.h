#pragma once
// The gate-climbing war's front page, the war cell's view of "xueZhanIndex" (a BattleOpenInfo, the
// answer to 24/1): the runs started today and left of the three a day ("已闯关 N 场  剩 M 场机会"),
// today's best run and the predicted place ("20开外" past 20), the ranking button (the war's
// ranking window, XueZhanDataManager::showRankWindow) and the fight button, which asks for the
// run's gate (24/2) under the busy indicator, or with the three runs used only tells
// "报告队长，挑战次数已用完". Its own atlas "ui_xuezhan_index"; see XueZhanView.
#include "qz/ui/displays/qiyu/XueZhanView.h"

#include <memory>

namespace engine::events {
class Event;
}
namespace qz::net::data::battle {
class BattleOpenInfo;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu {

class XueZhanIndexCell : public XueZhanView {
public:
    static constexpr const char* ATLAS = "ui_xuezhan_index";
    // Runs a day.
    static constexpr std::int32_t kRuns = 3;

    XueZhanIndexCell();
    XueZhanIndexCell(XueZhanAtlas parentAtlas, std::shared_ptr<net::data::battle::BattleOpenInfo> data);
    ~XueZhanIndexCell() override;

    void showRankViewHandler(engine::events::Event* event);
    void onPkHandler(engine::events::Event* event);
    void dispose() override;

    const std::shared_ptr<engine::text::TextField>& titleField() const { return _titleField; }
    const std::shared_ptr<engine::text::TextField>& descField() const { return _descField; }
    const std::shared_ptr<components::QZButton>& rankBtn() const { return _rankBtn; }
    const std::shared_ptr<components::QZButton>& pkBtn() const { return _pkBtn; }

protected:
    void takeRecord(const base::Value& record) override;
    void build() override;

private:
    std::shared_ptr<engine::text::TextField> _titleField;
    std::shared_ptr<engine::text::TextField> _descField;
    std::shared_ptr<components::QZButton> _rankBtn;
    std::shared_ptr<components::QZButton> _pkBtn;
    std::shared_ptr<net::data::battle::BattleOpenInfo> _data;
};

} // namespace qz::ui::displays::qiyu
