#pragma once
// The card deal that ends a won fight while the card flip is on (860s high): both fighters' names,
// what a robbery took ("抢到：" and "NAME残卷之D", or "没有抢到残卷"), and three face-down cards
// (QZLootChipCell) on "ui3_lootchip". A completed tap on a card deals: the tapped card shows the
// fight's reward (silver 20000 for a reward without item), the other two the report's unchosen
// prizes in report order (silver, captioned "银币 X30000", where a prize is missing), for robbery
// and arena reports only; other reports leave them face down. Every completed tap deals again. The
// deal is recorded in the fight manager's lottery, three {id, name, isselect}, from which a
// replayed fight's pop-up shows it again at once.
//
// Replay and confirm stay disabled until the first deal, or enabled at once while replay is set.
// Any button first puts the battle skip delay back to 4. Replay sets the fight manager's replay,
// the skip delay 0, hands the report to the fight page and closes; confirm closes, then goes to
// the events hub's merge ("09" with the separate events hub, else "04") when the fragment can be
// merged, and to "05" for an arena fight.
//
// Made by name with [robRes, report, won, typePage, typeReport]: the robbery's reply (a
// CanjuanRobRes or its fields; all zero for an arena fight), the fight's report (a FightReport or
// its fields; null or round-less: the left name is empty and the reward silver), whether the fight
// was won, whether it was a robbery (else the arena) and whether the fragment can now be merged.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include "base/Point.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::display {
class Sprite;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::canjuan {
class CanjuanRobRes;
}
namespace qz::net::data::fight {
class FightReport;
}
namespace qz::ui::components {
class QZLootChipCell;
}

namespace qz::ui::displays::pop {

class CanJuanSuccessPopWindow2 : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* LOOT_ATLAS = "ui3_lootchip";
    static constexpr const char* PANEL_ATLAS = "ui_popupwindow2";
    // The item ids of the two currencies on a card.
    static constexpr std::int32_t SILVER = -2;
    static constexpr std::int32_t GOLD = -1;

    CanJuanSuccessPopWindow2();
    CanJuanSuccessPopWindow2(std::shared_ptr<net::data::canjuan::CanjuanRobRes> robRes,
                             std::shared_ptr<net::data::fight::FightReport> report, bool won = true,
                             bool typePage = true, bool typeReport = true);
    ~CanJuanSuccessPopWindow2() override;

    // Made by name: [robRes, report, won, typePage, typeReport]; written in the ordered log as
    // "CanJuanSuccessPopWindow2.new ARGS".
    void construct(const base::Value& args) override;

    // The caption of a card: "银币 X" or "元宝 X" and the count for the currencies, else the item's
    // name (with "残卷", "碎片" or "魂魄" after it for fragments and souls), " X" and the count.
    static std::string cardCaption(std::int32_t itemId, std::int32_t count);
    // The name of an item as a card shows it; "" without its record.
    static std::string itemName(std::int32_t itemId);

    const std::vector<std::shared_ptr<components::QZLootChipCell>>& cells() const { return _cells; }
    const std::shared_ptr<components::QZButton>& replayButton() const { return _replayBtn; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _okBtn; }
    const std::shared_ptr<engine::text::TextField>& nameLeft() const { return _name_leftTf; }
    const std::shared_ptr<engine::text::TextField>& nameRight() const { return _name_rightTf; }
    // The loot row: the label, the fragment caption and the no-fragment note; null where not shown.
    const std::shared_ptr<engine::text::TextField>& lootLabel() const { return _lootLabel; }
    const std::shared_ptr<engine::text::TextField>& lootCaption() const { return _lootCaption; }
    const std::shared_ptr<engine::text::TextField>& noLoot() const { return _noLoot; }
    std::int32_t poolid() const { return _poolid; }
    // The fight was won; both openers say so, and the window has only the won layout.
    bool won() const { return _type; }

    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    struct CardFace {
        std::shared_ptr<engine::display::Sprite> icon;
        std::string text;
    };

    void onTrigger(engine::events::Event* event);
    void touchEventHandle(engine::events::Event* event);
    void seticonFun(const components::QZLootChipCell* chosen);
    void getRandomItems();
    CardFace getitmeIcon(std::int32_t itemId, bool selected, std::int32_t count) const;
    void resetData();
    void setEnabledBtn(bool enable = false);
    void poolokHandler() {}

    std::shared_ptr<net::data::fight::FightReport> _dataFight;
    std::shared_ptr<net::data::canjuan::CanjuanRobRes> _data;
    std::shared_ptr<components::QZButton> _replayBtn;
    std::shared_ptr<components::QZButton> _okBtn;
    std::shared_ptr<engine::text::TextField> _name_leftTf;
    std::shared_ptr<engine::text::TextField> _name_rightTf;
    std::shared_ptr<engine::text::TextField> _lootLabel;
    std::shared_ptr<engine::text::TextField> _lootCaption;
    std::shared_ptr<engine::text::TextField> _noLoot;
    std::vector<std::shared_ptr<components::QZLootChipCell>> _cells;
    std::int32_t _poolid = -1;
    bool _type = true;
    bool _typePage = true;
    bool _typeReport = true;
    std::shared_ptr<engine::textures::TextureAtlas> _atlasLootChip;
    std::vector<std::int32_t> _randomItemId;
    std::vector<std::int32_t> _randomItemCount;
    std::int32_t _itemID = 0;
    std::int32_t touchPointID = -1;
    std::optional<base::Point> _touchBeginPoint;
};

} // namespace qz::ui::displays::pop
