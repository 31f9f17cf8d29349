#pragma once
// One square of the dice board (TanBaoPage), atlas "ui_tanbao_second": the grade frame "apt_" + L
// and background "bg_" + L (L the entry's level clamped to 1-5), on the front face the prize's
// picture in the item holder (what flies to the gains button on a landing), and the sparkle
// (effect 25) above level 4. A touch on a full square flips it (0.5 s on its scaleX, the faces
// switching past 0.25 s) to the back face "fanmian" with the prize's name and amount, and back
// 1.5 s after the touch.
//
//   auto square = base::make<TanBaoItemIcon>(k, atlas);
//   square->setItemInfo(entry);     // rebuilds the whole square; null changes nothing
//   square->itemInfo = nullptr; square->removeCell();   // emptied after a landing
//
// Ownership: owns its pictures, its texture pool (released at dispose) and its sparkle set; the
// flip's tweens and the flip back end with the square.
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace base {
class Object;
}
namespace engine::animation {
class Tween;
}
namespace engine::display {
class DisplayObject;
class Image;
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
namespace qz::skills::effects {
class EffectSet;
}

namespace qz::ui::displays::qiyu::tanbao {

class TanBaoItemInfo;

class TanBaoItemIcon : public engine::display::Sprite {
public:
    static constexpr std::int32_t TYPE_YUANBAO = -1;
    static constexpr std::int32_t TYPE_YINBI = -2;
    static constexpr std::int32_t TYPE_SKILL = -3;
    static constexpr std::int32_t TYPE_CAILIAO = -4;
    static constexpr std::int32_t TYPE_SANBEI = -5;
    static constexpr std::int32_t TYPE_SHAIZI = -6;
    static constexpr double FLIP_BACK_MS = 1500;

    TanBaoItemIcon(std::int32_t id, std::shared_ptr<engine::textures::TextureAtlas> atlas);
    ~TanBaoItemIcon() override;

    // Plain access: setting builds nothing.
    std::shared_ptr<TanBaoItemInfo> itemInfo;
    std::int32_t id() const { return _id; }
    void setId(std::int32_t value) { _id = value; }

    void setItemInfo(const std::shared_ptr<TanBaoItemInfo>& info);
    // The square's text without its line breaks.
    std::string itemName() const;
    // The item holder; null after removeCell.
    const std::shared_ptr<engine::display::Sprite>& getCell() const { return _curItemIcon; }
    void resetView(bool front);
    void startTween();
    void removeCell();
    void removeItemIcon();
    void dispose() override;

    // The prize's name (the square's text without its amount line), by item id and count.
    static std::string prizeName(const TanBaoItemInfo& info);
    // The picture name of a silver or gold prize of `count`.
    static std::string yinbiPicture(std::int32_t count);
    static std::string yuanbaoPicture(std::int32_t count);

    bool stats() const { return _stats; }
    std::int32_t poolid() const { return _poolid; }
    const std::shared_ptr<engine::display::Image>& pinJieImg() const { return _pinJieImg; }
    const std::shared_ptr<engine::display::Image>& itemBg() const { return _itemBg; }
    const std::shared_ptr<engine::display::Image>& beiMian() const { return _beiMian; }
    const std::shared_ptr<engine::display::Sprite>& zhengMian() const { return _zhengMian; }
    const std::shared_ptr<engine::display::Sprite>& flipHolder() const { return _cell; }
    const std::shared_ptr<engine::text::TextField>& text() const { return _text; }
    // The prize's picture (silver, gold, or the board atlas's skill, material, triple or die one).
    std::shared_ptr<engine::display::DisplayObject> prizePicture() const;
    const std::shared_ptr<skills::effects::EffectSet>& effectGaoDengji() const { return _effectGaoDengji; }

private:
    void initUI();
    void onTouchHandler(engine::events::Event* event);
    void onUpdate(const std::shared_ptr<engine::animation::Tween>& tween);
    void onComplete();
    void gaodengjiOk();
    void faceLoadComplete() {}
    void buildPicture(const TanBaoItemInfo& info, double u);
    void stopFlip();

    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    bool _stats = true;
    std::int32_t _poolid = -1;
    std::int32_t _id = 0;
    std::shared_ptr<engine::display::Image> _beiMian;
    std::shared_ptr<engine::display::Sprite> _zhengMian;
    std::shared_ptr<engine::text::TextField> _text;
    std::shared_ptr<engine::display::Image> _pinJieImg;
    std::shared_ptr<engine::display::Image> _itemBg;
    std::shared_ptr<engine::display::Image> _yinbiCell;
    std::shared_ptr<engine::display::Image> _yuanbaoCell;
    std::shared_ptr<engine::display::Image> _skillCell;
    std::shared_ptr<engine::display::DisplayObject> _itemIcon;
    std::shared_ptr<engine::display::DisplayObject> _soulIcon;
    std::shared_ptr<engine::display::DisplayObject> _suiPinIcon;
    std::shared_ptr<engine::display::Image> _mask;
    std::shared_ptr<engine::display::Sprite> _cell;
    std::shared_ptr<skills::effects::EffectSet> _effectGaoDengji;
    std::shared_ptr<engine::display::Sprite> _curItemIcon;
    bool _isFanZhuan = false;
    // The flip back's token: dropped with the square, so that a flip back due later does nothing.
    std::shared_ptr<base::Object> timers_;
};

} // namespace qz::ui::displays::qiyu::tanbao
