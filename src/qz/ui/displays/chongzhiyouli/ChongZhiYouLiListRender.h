#pragma once
// A row of the recharge rebate window, drawn anew for every record (PrizeDataInfo) by kind:
//
// - "desc": the activity's description on the nine-slice "desc_tf_bg", W - 60 units wide;
// - "time": "txt_00_bg" with the labels "txt_0" and "txt_00", the period "begin-end" (300 units)
//   and "累充：" + total + "元宝" (20 units a character of the period);
// - a section header (isShowTitle): "sm_tf_bg" with "累计充值奖励，宝物多多哦！" (cumulative) or
//   "额度充值奖励，宝物多多哦！" (per amount);
// - a tier: "cell_bg" 200 units high, the amount line ("txt_1" or "txt_11", the amount in red,
//   "txt_2"), the claim button by state (below), for a per-amount tier "可领：" + claims + "次",
//   and the prizes as prize icons (ItemIcon, 0.9 scale, 107 units apart from background x + 20;
//   "yinBi" and "yuanBao" prizes shown as -2 and -3, the ids written into the prize records).
//
// Claim button: cumulative 0 → disabled "btn_lingqu_enable", 1 → enabled ("btn_lingqu_click" /
// "btn_lingqu_clicked"), else disabled "btn_lingqu_disabled"; per amount below the tier's amount →
// disabled "btn_lingqu_enable", else enabled while claims are open, disabled "btn_lingqu_disabled"
// when none are. A claim (claims open, none sent in the last second) shows the busy indicator,
// hands the tier's prizes to the rebate data manager (currItems) and sends requestCZYLGains; the
// guard clears 1000 ms later on the row's own timer (gone with the row).
//
// A tap on a prize opens what prizeTaps::openPrize gives for its id.
#include "qz/ui/components/QzListRender.h"
#include "qz/ui/displays/chongzhiyouli/PrizeDataInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
class TouchEvent;
} // namespace engine::events
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZButton;
}
namespace qz::ui::displays::qiandao {
class ItemIcon;
}

namespace qz::ui::displays::chongzhiyouli {

class ChongZhiYouLiListRender : public components::QzListRender {
public:
    ChongZhiYouLiListRender();

    void removeDisplay();
    void drawView();
    void onLingQu(engine::events::Event* event);
    void sendedTrue();
    // The amount line of a tier.
    std::shared_ptr<engine::display::Sprite> getCzDesc();

    bool sended() const { return sended_; }
    const PrizeDataInfo& czData() const { return _czData; }
    const std::vector<std::shared_ptr<qiandao::ItemIcon>>& items() const { return _items; }
    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    const std::shared_ptr<engine::display::Sprite>& descSp() const { return _descSp; }
    const std::shared_ptr<engine::text::TextField>& timesText() const { return _timeTxt3; }
    const std::shared_ptr<engine::text::TextField>& titleText() const { return _titleTfTxt; }
    const std::shared_ptr<engine::text::TextField>& periodText() const { return timeTxt; }
    const std::shared_ptr<engine::text::TextField>& totalText() const { return timeTxt22; }
    const std::shared_ptr<engine::text::TextField>& descText() const { return timeTxt2; }
    // The names of the claim button's skins: up, down, disabled ("" when not set).
    const std::vector<std::string>& buttonSkins() const { return buttonSkins_; }

    double width() const override;
    double height() const override;

    void dispose() override;

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    void drawDesc();
    void drawTime();
    void drawTitle();
    void drawTier();
    void setButtonState();
    void stopSendedTimer();

    bool sended_ = false;
    std::uint32_t sendedTimer_ = 0;
    std::vector<std::shared_ptr<qiandao::ItemIcon>> _items;
    std::shared_ptr<engine::display::DisplayObject> descTfBg2;
    std::shared_ptr<engine::text::TextField> timeTxt2;
    std::shared_ptr<engine::text::TextField> _titleTfTxt;
    std::shared_ptr<engine::display::DisplayObject> timeBg;
    std::shared_ptr<engine::display::Image> bt;
    std::shared_ptr<engine::text::TextField> timeTxt;
    std::shared_ptr<engine::display::Image> et;
    std::shared_ptr<engine::text::TextField> timeTxt22;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::display::Sprite> _descSp;
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<engine::display::Image> _descTfBgImg;
    std::shared_ptr<engine::text::TextField> _timeTxt3;
    PrizeDataInfo _czData;
    std::vector<std::string> buttonSkins_;
};

} // namespace qz::ui::displays::chongzhiyouli
