#pragma once
// The merge pop-up "升级宝石" for one stack of gems ({itemid, quantity}, a stone-bag row): the gem's
// picture, name, level, "数量：" + the held quantity and description; the count put in, changed only
// by the minus and plus buttons in steps of N ("Stone"/"info" mergeReqNum, 3 until the content is
// built), never below 0 nor above the held quantity (count + left over is always the held
// quantity); and the preview "升级预览(每N个低级宝石合成一个高级宝石)" of four groups, each a title
// over "from → to": the level (10 stays 10), the strengthen level an inlay needs ("强化等级 " +
// "Stone"/"level"[level] → that of the next level; 30 on both sides without the section), the count
// and the merged count, the attribute (the next gem's value, the current one without its record).
//
// Confirm with a count of at least N merges (5/12 {itemid, quantity: the count}) and stays open;
// each press that passes sends (no price and no currency is checked); below N it shows
// "输入的宝石数量不足". The merge reply (updateView, through GemStoneDataManger) puts the count
// back to 0, asks for the stone bag (5/11), shows "恭喜你，合成宝石成功" and closes. A gem without
// record shows the frame, its title and its close button only.
//
// Made by name with [itemData] and held by GemStoneDataManger while open. Ownership: holds what
// its build made and a texture pool of its own, released when it closes; the frame's atlas goes
// with the window's atlases through the loader, so other open windows keep their frames.
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/GemStoneDataManger.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::baoshi {

class GemStoneCell;

class GemstoneLevelUpPopWindow : public components::QZPopupWindow,
                                 public data::MadeWithArguments,
                                 public data::GemstoneLevelUpPopWindowCalls {
public:
    static constexpr const char* ATLAS = "ui2_baoshi_levelup_pop";
    // The strengthen level shown on both sides without the table's "level" section.
    static constexpr std::int32_t NO_LEVEL_SECTION = 30;

    explicit GemstoneLevelUpPopWindow(base::Value itemData = base::Value());
    ~GemstoneLevelUpPopWindow() override;

    // Made by name: [itemData].
    void construct(const base::Value& args) override;

    // The minus and plus buttons' handler, told apart by the event's current target.
    void onTlistener(engine::events::Event* event);
    // The confirm button's handler.
    void onTrigger(engine::events::Event* event = nullptr);
    // The merge reply.
    void updateView(const base::Value& res) override;
    void closeWindow() override;
    void dispose() override;

    // The attribute values of the gem and of the gem of the next level.
    std::int32_t getCurAttrValue() const;
    std::int32_t getNextAttrValue() const;

    std::int32_t count() const { return _count; }
    std::int32_t leftOver() const { return _shengyuNum; }
    std::int32_t mergeReqNum() const { return _mergeReqNum; }
    const std::shared_ptr<engine::text::TextField>& countText() const { return _numTf; }
    const std::shared_ptr<engine::text::TextField>& heldText() const { return _baoshiNum; }
    const std::shared_ptr<engine::text::TextField>& caption() const { return _tf2; }
    const std::shared_ptr<components::QZButton>& minusButton() const { return _jianBtn; }
    const std::shared_ptr<components::QZButton>& plusButton() const { return _jiaBtn; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _btnOk; }
    // The preview groups: level, count, attribute, inlay requirement.
    const std::shared_ptr<engine::display::Sprite>& levelGroup() const { return _sp1; }
    const std::shared_ptr<engine::display::Sprite>& countGroup() const { return _sp2; }
    const std::shared_ptr<engine::display::Sprite>& attrGroup() const { return _sp3; }
    const std::shared_ptr<engine::display::Sprite>& needGroup() const { return _sp4; }

protected:
    void initialize() override;
    void configUI() override;

private:
    std::int32_t itemid() const;
    void faceLoadComplete();
    void releasePool();
    void updateLevelSp(std::int32_t cur, std::int32_t next);
    void updateNumSp(std::int32_t count, std::int32_t results);
    void updateXuQiuSp(std::int32_t cur, std::int32_t next);
    void updateAttrSp();
    // A preview group: `title` centred over "from → to"; getInfo2 shows the icon `iconName` of
    // the icon atlas beside `from`.
    std::shared_ptr<engine::display::Sprite> getInfo1(const std::string& title, const std::string& from,
                                                      const std::string& to) const;
    std::shared_ptr<engine::display::Sprite> getInfo2(const std::string& from, const std::string& to,
                                                      const std::string& iconName, const std::string& title) const;
    std::shared_ptr<engine::display::Sprite> previewGroup(const std::string& title,
                                                          std::shared_ptr<engine::display::DisplayObject> from,
                                                          const std::string& to) const;
    // Replaces a group and places it on the preview box: its left or right edge at `x`, its top or
    // bottom edge at `y`.
    void placeGroup(std::shared_ptr<engine::display::Sprite>& field, std::shared_ptr<engine::display::Sprite> group,
                    bool alignRight, bool alignBottom);

    std::int32_t _poolid = 0;
    std::int32_t _count = 0;
    std::int32_t _mergeReqNum = 3;
    std::int32_t _shengyuNum = 0;
    std::shared_ptr<GemStoneCell> _itemIcon;
    base::Value _itemData;
    std::shared_ptr<engine::text::TextField> _nameTf;
    std::shared_ptr<engine::text::TextField> _descTf;
    std::shared_ptr<engine::text::TextField> _tf1;
    std::shared_ptr<engine::text::TextField> _tf2;
    std::shared_ptr<engine::text::TextField> _baoshiNum;
    std::shared_ptr<components::QZIconLabel> _levelIcon;
    std::shared_ptr<engine::display::Image> _numbg;
    std::shared_ptr<engine::text::TextField> _numTf;
    std::shared_ptr<components::QZButton> _jianBtn;
    std::shared_ptr<components::QZButton> _jiaBtn;
    std::shared_ptr<engine::display::Image> _yulanBg;
    std::shared_ptr<engine::display::Sprite> _sp1;
    std::shared_ptr<engine::display::Sprite> _sp2;
    std::shared_ptr<engine::display::Sprite> _sp3;
    std::shared_ptr<engine::display::Sprite> _sp4;
    std::shared_ptr<components::QZButton> _btnOk;
    base::Value _iteminfo;
    std::shared_ptr<engine::textures::TextureAtlas> _popAtlas;
    bool poolReleased_ = false;
};

} // namespace qz::ui::displays::baoshi
