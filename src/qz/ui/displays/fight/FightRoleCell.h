#pragma once
// One row of a battle column: the left team's fighter and the right team's fighter of one
// position in one round, each with face icon, name and HP. The fight pages make one card per
// position and round and drive it after each skill animation; the battle playback animates over
// the cards' face icons.
//
//   auto card = base::make<FightRoleCell>(atlas, true);          // "ui_fight", icons fly in
//   card->setData(cardData);                                    // a side without fighter stays empty
//   card->startMoveAni(100 * i, i, FightRoleCell::MoveEnd(this, &Page::arrived));
//   card->addDamage(2, 300, report->type);  card->relife(2);  card->setXuanyun(1, true, res);
//
// Fly-in: after the delay (a one-shot timeout on the loop clock; a second start before it runs
// replaces the first) a 0.6 s "easeInOut" tween on the kit's juggler drives `movePro` from 0 to
// 1000 and the icons from off screen to their places; the arrival callback gets the id.
//
// HP: damage lowers the entry's `curhp` (not below 0); at 0 the side shows its defeat marker
// (one per side), above 0 the marker goes; revival shows 1. In a world-boss report (type 5) the
// right side's HP stays "?" and never gets a marker. A side without fighter takes nothing (traced).
//
// Stun: one looping "xuanyun" clip per card, over the side stunned first, on the kit's juggler;
// ending either side's stun removes it. A card disposed while stunned takes the clip off the
// juggler and disposes it too.
#include "qz/ui/components/QZKitControl.h"

#include "base/Callback.h"

#include <cstdint>
#include <memory>
#include <string>

namespace base {
class PropertyTable;
}
namespace engine::animation {
class Tween;
}
namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::skills::battle {
class BattleRes;
}
namespace tarvix {
class ConvertedMovieClip;
}
namespace qz::ui::components {
class QZIconLabel;
}

namespace qz::ui::displays::fight {

// A fighter as a card shows it; the page makes it from the report's member and the card updates
// `curhp`. The head is the fighter's face icon, which the battle animates too.
struct FightRoleEntry {
    std::string name;
    std::int32_t hp = 0;
    double curhp = 0;
    // "?" is shown in place of the HP (the world boss's side).
    bool hpHidden = false;
    std::shared_ptr<engine::display::DisplayObject> head;

    std::string hpText() const;
};

// A card's data: the round's morale of both teams (read by the page) and the two fighters, null
// where that team has nobody at the position.
struct FightRoleData {
    std::int32_t qishi1 = 0;
    std::int32_t qishi2 = 0;
    std::shared_ptr<FightRoleEntry> role1;
    std::shared_ptr<FightRoleEntry> role2;
};

class FightRoleCell : public components::QZKitControl {
public:
    using MoveEnd = base::Callback<void(std::int32_t)>;
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

    static constexpr const char* buffResKey = "xuanyun";
    // The fly-in's length, seconds.
    static constexpr double MOVE_SECONDS = 0.6;
    static std::string XMLResUrl();
    static std::string PNGResUrl();

    FightRoleCell(AtlasPtr atlas, bool tomove);
    ~FightRoleCell() override;

    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

    // The background's height.
    double height() const override;

    using QZKitControl::setData;
    const std::shared_ptr<FightRoleData>& data() const { return _data; }
    // Builds the fighters' parts; the data held already changes nothing.
    void setData(std::shared_ptr<FightRoleData> value);

    // Nothing on a card that does not move (`onEnd` is then never called).
    virtual void startMoveAni(std::int32_t delay, std::int32_t id, MoveEnd onEnd);
    virtual void startMoveAniNow();
    virtual void onCompleteTweenMove();
    std::int32_t movePro() const { return _movePro; }
    virtual void setMovePro(std::int32_t value);
    virtual void clearTimeoutMove();
    virtual void clearTween();

    // Team 1 is the left fighter, any other team the right one.
    virtual void addDamage(std::int32_t team, std::int32_t damage, std::int32_t reportType);
    virtual void relife(std::int32_t team);
    virtual void setXuanyun(std::int32_t team, bool on, const std::shared_ptr<qz::skills::battle::BattleRes>& res);
    virtual void createEffect(std::int32_t team, const std::shared_ptr<qz::skills::battle::BattleRes>& res);

    void dispose() override;

    // What the tests look at.
    const std::shared_ptr<engine::display::Image>& background() const { return _bg; }
    const std::shared_ptr<engine::display::DisplayObject>& roleIcon(std::int32_t team) const
    {
        return team == 1 ? _roleIcon1 : _roleIcon2;
    }
    const std::shared_ptr<engine::text::TextField>& roleName(std::int32_t team) const
    {
        return team == 1 ? _role1Name : _role2Name;
    }
    const std::shared_ptr<components::QZIconLabel>& roleHp(std::int32_t team) const
    {
        return team == 1 ? _role1Hp : _role2Hp;
    }
    const std::shared_ptr<engine::display::Image>& fightFail(std::int32_t team) const
    {
        return team == 1 ? _fightFail1 : _fightFail2;
    }
    const std::shared_ptr<tarvix::ConvertedMovieClip>& xuanyunEffect() const { return _xuanyunEffect; }
    const std::shared_ptr<engine::animation::Tween>& tween() const { return _tween; }
    bool moveWaiting() const { return _timeoutMove != -1; }

protected:
    void showFail(std::int32_t team);
    // Removes and disposes the background, names, HP labels, markers and the right icon, and the
    // left icon too unless `keepLeftIcon`.
    void removeParts(bool keepLeftIcon);
    // Whether the left icon moves with `movePro` (a card whose left fighter stays where an earlier
    // card put it has none to move).
    bool leftMoves_ = true;

private:
    void buildSide(std::int32_t team, const FightRoleEntry& entry);
    void removeFail(std::int32_t team);
    void removeXuanyun();

    bool _tomove;
    std::int32_t _delay_ms = 0;
    std::int32_t _moveid = 0;
    std::int64_t _timeoutMove = -1;
    std::int32_t _movePro = 0;
    AtlasPtr _atlas;
    std::shared_ptr<FightRoleData> _data;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::display::DisplayObject> _roleIcon1, _roleIcon2;
    std::shared_ptr<engine::text::TextField> _role1Name, _role2Name;
    std::shared_ptr<components::QZIconLabel> _role1Hp, _role2Hp;
    std::shared_ptr<engine::display::Image> _fightFail1, _fightFail2;
    std::shared_ptr<tarvix::ConvertedMovieClip> _xuanyunEffect;
    MoveEnd _funcMoveEnd;
    std::shared_ptr<engine::animation::Tween> _tween;
    double toX1, toX2, fromX1, fromX2;
};

} // namespace qz::ui::displays::fight
