#pragma once
// The reforging page "0600" (not cached): the three stages of one piece, 炼形 (0), 锻意 (1) and
// 淬精 (2), each with its picture, its bar of the stage's bonus and its value labels; the piece's
// cell with the selected stage's bonus under it; the selected stage's price in stones and the
// stones held (items 24000071, 24000072, 24000073).
//
//   ScreenHandOvers::apply("selectEquip.chongZhu", row);   // as the equipment row's reforge button
//   root.swapPage("0600");
//
// The piece is EquipDataManager::equipChongZhuData (its equipid, pinJi, teamMember, memberPos and
// uid); its stages are the `recasts` of the stored "EquipBagData" entry of that uid (none without
// one), read again at every refresh and never from an answer. The page opens on the highest open
// stage (entries above index 2 do not count).
//
// Buttons: the usable stage buttons by the highest open stage (炼形 alone, centred; 炼形 and 锻意
// 80 s in from each side; all three packed from the left; all three spread). A stage button selects
// its stage (price, bar maximum) and the forge button takes its place; forging a stage below the
// highest open one asks first, since it clears the stages above ("提示", OK sends), else it sends
// 5/16 {teamMember, memberPos, uid, type} at once; nothing checks the stones or the price. A stage
// picture shows its stage's text ("提示"-style notice of type 1, closed by its OK). Back returns to
// EquipDataManager::equipOperateFromPage.
//
// Price: "ZhuangBei_recast" "type"[stage + 1][prefix + suffix], the prefix "s" for pinJi 1, "a" for
// 2, none otherwise, the suffix "Equip", "Armor" or "Accessories" by kind; a missing column shows
// "0". The stage's `maxBase` + `maxRandom` is its bar's maximum. Without a "type" record, or
// without the stage's record in it, price and maximum stay as they were.
//
// Answers ("chongZhuRes"): the forging effect (29) plays over the cell and everything is shown
// again from the stored bag; the answer itself is not read. The marker effect (30) plays on the
// selected stage's picture from the moment it has loaded.
//
// A selected stage without an entry leaves the line under the cell at "0"; missing entries show no
// values. An effect whose resources arrive once the page is disposed starts nothing.
//
// Ownership: owns its parts and its two effect sets (cleared by dispose); the cell's picture loads
// in a texture pool of its own, released by dispose.
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
namespace qz::net::data::player {
class RecastData;
}
namespace qz::skills::effects {
class EffectSet;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::chongzhu {

class Icon;
class ProgressBar;

class ChongZhuPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui3_chongzhu";
    static constexpr std::int32_t STAGES = 3;
    // The held stones: 珊瑚 "shitou1", 珍珠 "shitou3", 水晶 "shitou2".
    static constexpr std::array<std::int32_t, 3> STONE_IDS{24000071, 24000072, 24000073};
    static constexpr const char* ASK_LIANXING = "重新炼形将清空锻意、淬精属性，是否进行炼形？";
    static constexpr const char* ASK_DUANYI = "重新锻意将清空淬精属性，是否进行锻意？";

    // A stage's parts and texts, by stage number.
    struct Stage {
        const char* name;  // "炼形"
        const char* btnUp; // its button's skins
        const char* btnDown;
        const char* picture;  // its picture
        const char* infoText; // the text its picture shows
        const char* fill;     // its bar's fill
        double firstMaximum;  // its bar's maximum until the table gives one
        const char* stone;    // the stone of its price
    };
    static const std::array<Stage, 3>& stages();
    // A kind of equipment: its base attribute's icon and its price column's suffix.
    struct Kind {
        const char* baseKey; // "ATK"
        const char* icon;    // "attack_white"
        const char* suffix;  // "Equip"
    };
    // 0 weapon, 1 armour, any other accessory.
    static const Kind& kindOf(std::int32_t kind);
    // The icon texture of an attribute key; "" for an unknown one.
    static std::string getAttrStr(std::string_view key);
    // The price column of a grade and kind: "s"/"a"/"" + the kind's suffix.
    static std::string priceColumn(std::int32_t pinJi, std::int32_t kind);

    ChongZhuPage();
    ~ChongZhuPage() override;

    // Shows everything that depends on the piece's stages, the stones held and the selected stage.
    void updateView();
    // The highest open stage among entries 0-2; 0 when none.
    std::int32_t getEquipOpenMaxLevel() const;
    // "triggered" of back and the three stage buttons, told apart by the event's current target.
    void onclick(engine::events::Event* event);
    // "triggered" of the forge button.
    void onclickHandler(engine::events::Event* event);
    // Sends the recast of the selected stage.
    void requestChouZhu();
    // "touch" of the three stage pictures.
    void touchListener(engine::events::Event* event);
    // The page's pool has loaded the cell's picture.
    void imgListFlatten();
    // The effect sets' resources are ready: the forging effect waits for an answer; the marker starts.
    void lefteffectLoadOk() {}
    void lefteffectLoadOk1();
    void effectstop(std::int32_t) {}

    std::int32_t type() const { return _type; }
    std::int32_t poolid() const { return _poolid; }
    // Stage parts by stage number (0 炼形, 1 锻意, 2 淬精).
    const std::shared_ptr<components::QZButton>& stageBtn(std::size_t stage) const { return _stageBtns[stage]; }
    const std::shared_ptr<engine::display::Image>& stagePicture(std::size_t stage) const { return _pictures[stage]; }
    const std::shared_ptr<ProgressBar>& stageBar(std::size_t stage) const { return _bars[stage]; }
    const std::shared_ptr<engine::display::Image>& stageRing(std::size_t stage) const { return _rings[stage]; }
    // The stage's first label (its bonus) and second (its extra attribute; null for stage 0).
    const std::shared_ptr<components::QZIconLabel>& attrLabel(std::size_t stage) const { return _labels[stage]; }
    const std::shared_ptr<components::QZIconLabel>& attrLabel2(std::size_t stage) const { return _labels2[stage]; }
    const std::shared_ptr<components::QZButton>& backBtn() const { return _backBtn; }
    const std::shared_ptr<components::QZButton>& duanZaoBtn() const { return _duanZaoBtn; }
    const std::shared_ptr<Icon>& tongYongIcon() const { return _tongYongIcon; }
    // The held stones, in STONE_IDS order.
    const std::shared_ptr<Icon>& stoneIcon(std::size_t i) const { return _stoneIcons[i]; }
    const std::shared_ptr<engine::display::Image>& sanSeBg() const { return _sanSeBg; }
    const std::shared_ptr<engine::display::Sprite>& equipCell() const { return _equipCell; }
    const std::shared_ptr<components::QZIconLabel>& baseAttr() const { return _baseAttr; }
    const std::shared_ptr<engine::display::Sprite>& effectSp() const { return _effectSp; }
    const std::shared_ptr<engine::display::Sprite>& effectSp1() const { return _effectSp1; }
    const std::shared_ptr<skills::effects::EffectSet>& chongzhuEffect() const { return _chongzhuEffect; }
    const std::shared_ptr<skills::effects::EffectSet>& chongzhuEffect1() const { return _chongzhuEffect1; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    using Recasts = std::vector<std::shared_ptr<net::data::player::RecastData>>;

    void onRecast(const base::Value& data);
    // The stored bag's entries of the chosen piece (none without the piece or its entry).
    Recasts recasts() const;
    std::shared_ptr<engine::display::Sprite> getEquipIcon(const std::shared_ptr<engine::textures::TextureAtlas>& atlas);
    void layoutButtons(const Recasts& recasts, std::int32_t maxLevel);
    void showPrice();
    void showLabels(const Recasts& recasts);

    std::int32_t _poolid = 0;
    std::int32_t _type = 0;
    std::int32_t _equipid = 0;
    std::shared_ptr<engine::display::Image> _tab, _tabTxt, _sanSeBg, _sanSeBg1, _sanSeBg2;
    std::array<std::shared_ptr<engine::display::Image>, 3> _pictures; // _zhu, _zhi, _lian
    std::array<std::shared_ptr<engine::display::Image>, 3> _rings;
    std::array<std::shared_ptr<ProgressBar>, 3> _bars; // _lianXingPro, _duanYiPro, _cuiJingPro
    std::shared_ptr<components::QZButton> _backBtn, _duanZaoBtn;
    std::array<std::shared_ptr<components::QZButton>, 3> _stageBtns; // _zhuBtn, _zhiBtn, _lianBtn
    // _lianXingAttrIcon, _duanYiAttrIcon, _cuiJingAttrIcon; null, _duanYiAttrIcon2, _cuiJingAttrIcon2.
    std::array<std::shared_ptr<components::QZIconLabel>, 3> _labels, _labels2;
    std::shared_ptr<engine::display::Sprite> _equipCell, _effectSp, _effectSp1;
    std::shared_ptr<components::QZIconLabel> _baseAttr;
    std::shared_ptr<skills::effects::EffectSet> _chongzhuEffect, _chongzhuEffect1;
    std::shared_ptr<engine::text::TextField> _xuImg, _caption;
    std::shared_ptr<Icon> _tongYongIcon;
    std::array<std::shared_ptr<Icon>, 3> _stoneIcons; // _shanHuIcon, _zhenZhuIcon, _shuiJingIcon
};

} // namespace qz::ui::displays::chongzhu
