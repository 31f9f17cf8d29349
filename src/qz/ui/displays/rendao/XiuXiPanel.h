#pragma once
// The ninja-way page's practice tab. The upper half lists the player's items four to a row
// (RenDaoListRender over RenDaoManager::getRenDaoItemListData); the lower half shows the five
// masters' faces on a carousel (the current master large in slot 4 of nine) with the current
// master's name plate, and three practice buttons: devoted practice (gold, "Spirit"/"common"
// info.yuanbao; only at masters 0 to 2), practice (free while info.freeCount lasts, else the
// master's silver, npc[pos].yinbi) and ten practices.
//
//   auto panel = base::make<XiuXiPanel>(h);    // h: the height of each half
//   page->addChild(panel);                     // builds, then asks for 32/1
//   panel->setData("xiuXiRenDaoSuccess", res); // the page hands over the three practice keys
//
// A tap is refused with a notice, and nothing sent, while a practice is in flight ("报告队长，正在
// 修行中"), with 100 or more items in the bag ("报告队长，忍道背包已满"; worn items not counted),
// without the gold ("元宝不足" + the price) or, with no free practice left, without the silver of
// one practice at the current master ("银币不足"; ten practices are checked against one). Else it
// sends 32/5 {type}: 1 devoted, 0 practice, 10 ten practices, and the panel is busy until the
// result has been shown. There is no time-out: without a reply the panel stays busy until it is
// made again.
//
// Replies: every one sets the master (clamped to 0..4) and the free count, turns the carousel to
// the master (0.5 s tweens on the current juggler) and, 500 ms later (a loop timer; a newer reply
// cancels the older one's), shows its result. A single practice that drew an item (itemid 1 or
// more) appends it to the stored "openRenDaoPage" first; its result flies the item's picture from
// the practice button to its place in the grid (0.3 s), and an item of one attribute without gain
// is sold at once: removed from the store while a silver coin flies to the top right (0.3 s).
// Ten practices append the entries they keep (not 26000029 and 26000030) and tell how many were
// kept, gained and sold. Essence gained plays the effect KEY_RENDAO2 over the panel, after which
// its icon flies to the top (0.5 s). Every result ends with the grid refreshed (built the first
// time) and scrolled to its newest rows, which clears the busy mark. A drawn record the table does
// not know has no picture to fly: the grid is refreshed at once.
//
// Ownership: owns its texture pool (faces, item pictures; released on dispose), its children, the
// pending result (cancelled on dispose), every tween it put on the juggler (taken off on dispose)
// and the essence effect.
#include "qz/ui/components/QZKitControl.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::animation {
class Tween;
}
namespace engine::display {
class DisplayObject;
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace kit::display {
class Scale9Image;
}
namespace qz::common {
class RenDaoItem;
}
namespace qz::common::image {
class ResTextureImageBase;
}
namespace qz::net::data::player {
class SpiritData;
class SpiritLearnRes;
class SpiritMultiLearnRes;
class SpiritPanelData;
} // namespace qz::net::data::player
namespace qz::skills::effects {
class EffectSet;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::rendao {

class XiuXiPanel : public components::QZKitControl {
public:
    using Spirit = std::shared_ptr<net::data::player::SpiritData>;
    using TweenPtr = std::shared_ptr<engine::animation::Tween>;
    using Face = std::shared_ptr<qz::common::image::ResTextureImageBase>;

    static constexpr const char* ATLAS = "ui2_rendao_xiuxi";
    // The masters' faces, by master position.
    static constexpr std::array<std::int32_t, 5> _initFace = {52040001, 52040012, 52010024, 52010014, 52010004};
    // Items in the bag from which no practice is sent.
    static constexpr std::int32_t BAG_LIMIT = 100;
    // Practice types.
    static constexpr std::int32_t TYPE_PRACTICE = 0, TYPE_DEVOTED = 1, TYPE_TEN = 10;
    // What ten practices sell at once instead of keeping.
    static constexpr std::array<std::int32_t, 2> SOLD_AT_ONCE = {26000029, 26000030};
    // The slot of the current master.
    static constexpr std::size_t CURRENT_SLOT = 4;

    // One carousel slot: its place, scale and child index.
    struct Slot {
        double x = 0;
        double y = 0;
        double scale = 1;
        std::int32_t index = 0;
    };

    explicit XiuXiPanel(double realHeight);
    ~XiuXiPanel() override;

    void onTriggered(engine::events::Event* event);
    void requestXiuXi(std::int32_t type);
    void requestOpenPanel();
    // The silver of one practice at master `pos` ("" when the table has none).
    static std::string getYinBiByPos(std::int32_t pos);

    // The grid: its rows (less an empty last one) and the items in its last row (4 when empty).
    std::int32_t getVNum();
    std::int32_t getHNum();
    void showlist();
    // Clears the busy mark; builds the grid, or gives it fresh rows, and scrolls to the newest.
    void refreshList();

    // The carousel and the results (see above).
    void initPos();
    void setFaceIndex();
    void setFacePos(std::int32_t pos, const std::string& key, const Spirit& spirit);
    void animiOver(const std::string& key, const Spirit& spirit);
    void showGetJingQi();
    void removeTween();

    bool moving() const { return _moving; }
    std::int32_t pos() const { return _pos; }
    std::int32_t freeUsed() const { return _freeUsed; }
    std::int32_t poolId() const { return _poolid; }
    const std::vector<Face>& faces() const { return _faceVec; }
    const std::vector<Slot>& slots() const { return _posArr; }
    const std::vector<TweenPtr>& carouselTweens() const { return _tweens; }
    // The flights under way: items, silver, the essence icon.
    const std::vector<TweenPtr>& flights() const { return _flights; }
    std::uint32_t pendingResult() const { return _timeid; }
    double realHeight() const { return _realHeight; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<engine::display::Image>& itemBackground() const { return _rendaoItemBg; }
    const std::shared_ptr<kit::display::Scale9Image>& practiceBackground() const { return _xiuxiBg; }
    const std::shared_ptr<components::QZButton>& devotedButton() const { return _qianXiuBtn; }
    const std::shared_ptr<components::QZButton>& practiceButton() const { return _xiuXiBtn; }
    const std::shared_ptr<components::QZButton>& tenButton() const { return _xiuShiCiBtn; }
    const std::shared_ptr<components::QZIconLabel>& goldLabel() const { return _yuanBao; }
    const std::shared_ptr<components::QZIconLabel>& silverLabel() const { return _yinbi; }
    const std::shared_ptr<engine::text::TextField>& freeCount() const { return _freeCount; }
    const std::shared_ptr<engine::display::Image>& namePlate() const { return _targetName; }
    const std::shared_ptr<engine::display::Image>& essenceIcon() const { return _jingqiIcon; }
    const std::shared_ptr<skills::effects::EffectSet>& essenceEffect() const { return _effectGuangHuan; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onOpen(const net::data::player::SpiritPanelData& panel);
    void onLearn(const net::data::player::SpiritLearnRes& res);
    void onTen(const net::data::player::SpiritMultiLearnRes& res);
    // What every reply does last: the master clamped, the carousel turned, the buttons and labels.
    void afterReply(const std::string& key, const Spirit& result);
    // The child index just above both backgrounds, where the grid goes and the faces begin.
    std::int32_t aboveBackgrounds() const;
    void okFun();
    void completeTween(const std::shared_ptr<engine::display::DisplayObject>& icon,
                       const std::shared_ptr<qz::common::RenDaoItem>& item, const Spirit& spirit);
    void yinBicompleteTween(const std::shared_ptr<engine::display::Image>& image);
    void guangHuanOk();
    void effectStop(std::int32_t index);
    void jingQiIconTween(const std::shared_ptr<engine::display::Image>& image);
    // A tween of `target` on the current juggler, kept among the flights until it ends.
    TweenPtr fly(const std::shared_ptr<engine::display::DisplayObject>& target, double time, double x, double y,
                 double scale, std::function<void()> done);
    void scrollToNewest();

    std::int32_t _poolid = 0;
    bool _moving = false;
    std::uint32_t _timeid = 0;
    std::int32_t _freeUsed = 0;
    std::int32_t _pos = 0;
    std::shared_ptr<engine::display::Image> _rendaoItemBg;
    std::shared_ptr<kit::display::Scale9Image> _xiuxiBg;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<components::QZButton> _qianXiuBtn;
    std::shared_ptr<components::QZButton> _xiuXiBtn;
    std::shared_ptr<components::QZButton> _xiuShiCiBtn;
    std::vector<TweenPtr> _tweens;
    std::vector<TweenPtr> _flights;
    std::shared_ptr<components::QZIconLabel> _yuanBao;
    std::shared_ptr<components::QZIconLabel> _yinbi;
    std::shared_ptr<engine::text::TextField> _freeCount;
    std::shared_ptr<engine::display::Image> _targetName;
    std::shared_ptr<skills::effects::EffectSet> _effectGuangHuan;
    std::shared_ptr<engine::display::Sprite> _guanhuanContainer;
    std::vector<Face> _faceVec;
    std::vector<Slot> _posArr;
    std::shared_ptr<engine::display::Image> _jingqiIcon;
    double _realHeight;
};

} // namespace qz::ui::displays::rendao
