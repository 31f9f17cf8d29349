#pragma once
// The end of a gate-climbing war's run ("忍战结束", with a close button), which the war's manager
// opens modal when the server answers a fight with the run's result (XueZhanDataManager::
// onBattleFail): the gates passed, the stars gathered, the tip that tomorrow's head start follows
// today's best run, and OK. OK and the close button both close it the same way: the hub that holds
// the war ("09" with the contest split, SwitchConfig::openQiYuFenli, else "04"), the war's front
// page asked for (24/1) under the busy indicator, then the window removed; once, whichever comes
// first.
//
// Made by name with [result] (a BattleResult, or its fields as an object; anything else reads as 0
// gates and 0 stars), written in the ordered log as "XueZhanResultCell.new ARGS".
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <memory>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::net::data::battle {
class BattleResult;
}

namespace qz::ui::displays::qiyu {

class XueZhanResultCell : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    XueZhanResultCell();
    explicit XueZhanResultCell(std::shared_ptr<net::data::battle::BattleResult> result);
    ~XueZhanResultCell() override;

    void construct(const base::Value& args) override;

    void updateDisplayList() override;
    void onTouchOkHandler(engine::events::Event* event);
    void closeWindow() override;
    void dispose() override;

    const std::shared_ptr<components::QZButton>& okBtn() const { return _okBtn; }
    const std::shared_ptr<engine::text::TextField>& resultLine() const { return resultLine_; }
    const std::shared_ptr<engine::text::TextField>& starCount() const { return starCount_; }

protected:
    void configUI() override;

private:
    std::shared_ptr<net::data::battle::BattleResult> _data;
    std::shared_ptr<components::QZButton> _okBtn;
    std::shared_ptr<engine::text::TextField> resultLine_;
    std::shared_ptr<engine::text::TextField> starCount_;
    bool closing_ = false;
};

} // namespace qz::ui::displays::qiyu
