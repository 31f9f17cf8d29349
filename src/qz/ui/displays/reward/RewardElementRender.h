#pragma once
// One row of a limited-time event's list (RewardCell), filed into the container's shared layers
// "layerBg" (the backgrounds), "layerAtlas" (captions, texts, prize icons and their signs) and
// "Layer_btn" (the claim button, the claims-left label and the countdown). Built once, in the
// constructor, from one entry of RewardDataManager::getRewardsWithData:
//
// - the header (index -1): "reward_list_bg", "txt_lefttime" with the countdown, "txt_intor" over
//   the event's description. A positive remainTime (ms) counts down on the shared timer, a step
//   at once and then every 10 ticks: each step takes the whole seconds passed since the previous
//   one (the fraction is dropped), writes the time left back to the entry (remainTime) and shows
//   it as "D天H小时M分钟S秒"; at 0 the step leaves the timer and shows "已到期", as does a
//   header without time left;
// - a prize entry: "reward_content_bg", the entry's text, the claim button (skins and state by
//   the tables in the source), "可领N次" / "可兑换N次" for more than one claim left, and the items:
//   "prize" 1 to 3 received items; "exchange" the given items, "icon_equals" and the received ones
//   (at most two a side, not two or more on both), "icon_add" between two of one side.
//
// Row heights are the backgrounds' own. The claim (a tap on an enabled button; an "exchange"
// first asks "您是否确定进行兑换？", its OK bound to this row, so a question outliving a rebuilt
// event only closes) shows the busy indicator, leaves the received items, the container's scroll
// position and the entry's index with the events data manager and sends 37/2 {huodongId, index}.
// A tap on an item icon shows what RewardPrizeInfo tells and stops the list's scrolling unless it
// told nothing.
//
// Ownership: the layers' objects belong to the container (disposed with it); the row keeps the
// ones it names, and its timer entry until it ends or the row is disposed.
#include "base/Value.h"
#include "qz/ui/components/QzLayerElementRender.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class ItemIcon2;
class QZButton;
} // namespace qz::ui::components

namespace qz::ui::displays::reward {

class RewardElementRender : public components::QzLayerElementRender {
public:
    static constexpr const char* LAYER_BTN = "Layer_btn";

    RewardElementRender(base::Value data, std::shared_ptr<engine::textures::TextureAtlas> atlas, std::int32_t poolId);
    ~RewardElementRender() override;

    std::int32_t id() const { return _id; }
    void setId(std::int32_t value) { _id = value; }
    std::int32_t index() const { return _index; }
    void setIndex(std::int32_t value) { _index = value; }

    // One countdown step (the shared timer's callback).
    void updateTime();
    // The claim itself, the question's OK.
    void onConfirmExitFun();

    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<components::QZButton>& getBtn() const { return _getBtn; }
    const std::shared_ptr<engine::text::TextField>& canGainCount() const { return _canGainCount; }
    const std::shared_ptr<engine::text::TextField>& leftTime() const { return _leftTime; }
    const std::shared_ptr<engine::text::TextField>& introContent() const { return _introContent; }
    const std::vector<std::shared_ptr<components::ItemIcon2>>& icons() const { return icons_; }
    // The separators' region names, left to right.
    const std::vector<std::string>& signs() const { return signs_; }
    // The region the button shows: its state's skin, "" without one.
    const std::string& buttonSkin() const { return buttonSkin_; }
    bool counting() const;

    void dispose() override;

protected:
    std::vector<std::string> makeLayerNames() const override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    void updateView();
    void buildHeader();
    void buildPrize();
    void placeIcons(const std::vector<base::Value>& left, const std::vector<base::Value>& right, const char* between);
    std::shared_ptr<components::ItemIcon2> makeIcon(const base::Value& item);
    void placeSign(const char* name, const components::ItemIcon2& a, const components::ItemIcon2& b);
    std::shared_ptr<engine::display::Image> image(const char* name) const;

    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::text::TextField> _intro;
    std::shared_ptr<components::QZButton> _getBtn;
    std::shared_ptr<engine::text::TextField> _canGainCount;
    std::shared_ptr<engine::display::Image> _introLeftTime;
    std::shared_ptr<engine::display::Image> _introContentBG;
    std::shared_ptr<engine::text::TextField> _leftTime;
    std::shared_ptr<engine::text::TextField> _introContent;
    std::int32_t _poolid;
    base::Value _prizeArr = base::Value::array();
    base::Value _costArr = base::Value::array();
    std::int32_t _id = 0;
    std::int32_t _index = 0;
    std::map<const components::ItemIcon2*, base::Value> _itemData;
    std::vector<std::shared_ptr<components::ItemIcon2>> icons_;
    std::vector<std::string> signs_;
    std::string buttonSkin_;
    std::string prizeType_;
    double _startTime;
    double _lastTime;
    double _totalTime;
    bool disposed_ = false;
};

} // namespace qz::ui::displays::reward
