#pragma once
// The gate-climbing war's gate, the war cell's view of "xueZhanGateInfo" (a BattleGateInfo, the
// answer to 24/2): the run so far (the day's best, gates passed, stars gathered and left, a star
// after the stars left), the ranking button, the three opponents as cards (TeamCell) and the
// team's bonuses ("当前加成：" and four icons with their percentages, 0 included).
//
// Skipping: with more than two opponents, the fight may be skipped when the gate about to be
// fought is not past the record star total divided by 9, currGates + 1 <= floor(historyStars / 9);
// then the red hint "本次闯关可以跳过" shows and every card sends its fight so (jumpRound 0, else
// 1). With two opponents or fewer no card and no hint is made; the rest shows. The hint stands
// over the first card, whose top is above it, and lets touches through to the card.
//
// Cards: h the first card's height, from the panel's bottom less 60 units down to the bonus line
// less 30 units; with room for three the spare room is halved above them and they stand h apart,
// else a third of the room apart but at least h less 30 units (they may overlap); centred.
//
// The view's texture pool loads the opponents' heads; once they are in, each card flattens its head.
// The pool's completion after the view is disposed, or when no card was made, does nothing. Its
// own atlas "ui_xuezhan_team"; see XueZhanView.
#include "qz/ui/displays/qiyu/XueZhanView.h"

#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::events {
class Event;
}
namespace qz::net::data::battle {
class BattleGateInfo;
class BattleNpcInfo;
} // namespace qz::net::data::battle
namespace qz::ui::components {
class QZButton;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu {

// One opponent: its card by place ("teamSkin1" to "teamSkin3"), the leader's head, "VS" and the two
// numbers, the star count and the fight button, which sends 24/5 {mobIndex: place} under the busy
// indicator (the skip decided by the view). The button stays enabled after a tap.
class TeamCell : public engine::display::Sprite {
public:
    TeamCell(std::int32_t index, std::shared_ptr<net::data::battle::BattleNpcInfo> npcInfo, const XueZhanAtlas& atlas,
             std::int32_t poolId, bool isSkip);
    ~TeamCell() override;

    void onTouchHandler(engine::events::Event* event);
    // The head flattened, its picture loaded.
    void imageLoadComplete();
    void dispose() override;

    std::int32_t index() const { return _index; }
    bool isSkip() const { return _isSkip; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    const std::shared_ptr<components::RoleHeadCell>& header() const { return _header; }

private:
    std::int32_t _index;
    bool _isSkip;
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<components::RoleHeadCell> _header;
    std::shared_ptr<net::data::battle::BattleNpcInfo> _data;
};

class XueZhanTeamCell_IOS : public XueZhanView {
public:
    static constexpr const char* ATLAS = "ui_xuezhan_team";

    XueZhanTeamCell_IOS();
    XueZhanTeamCell_IOS(XueZhanAtlas parentAtlas, std::shared_ptr<net::data::battle::BattleGateInfo> data);
    ~XueZhanTeamCell_IOS() override;

    // Whether the gate's fight may be skipped (the rule above, without the opponents' count).
    static bool canSkip(std::int32_t currGates, std::int32_t historyStars);

    // The pool's completion: each card flattens its head.
    void imageLoadComplete();
    void showRankViewHandler(engine::events::Event* event);
    void dispose() override;

    std::int32_t poolId() const { return _poolId; }
    const std::shared_ptr<engine::text::TextField>& titleField() const { return _titleField; }
    // The panel "text_bg" behind the summary, which the cards stand below.
    const std::shared_ptr<engine::display::Image>& panel() const { return panel_; }
    const std::shared_ptr<engine::text::TextField>& skipHint() const { return _skipHint; }
    const std::shared_ptr<components::QZButton>& rankBtn() const { return _rankBtn; }
    const std::shared_ptr<engine::text::TextField>& bonusLabel() const { return _bonusLabel; }
    const std::vector<std::shared_ptr<TeamCell>>& cells() const { return _cells; }

protected:
    void takeRecord(const base::Value& record) override;
    void build() override;

private:
    void placeCards(double top, double limit);

    std::int32_t _poolId;
    std::shared_ptr<engine::text::TextField> _titleField;
    std::shared_ptr<engine::text::TextField> _skipHint;
    std::shared_ptr<components::QZButton> _rankBtn;
    std::shared_ptr<engine::text::TextField> _bonusLabel;
    std::shared_ptr<engine::display::Image> panel_;
    std::shared_ptr<net::data::battle::BattleGateInfo> _data;
    std::vector<std::shared_ptr<TeamCell>> _cells;
    bool disposed_ = false;
};

} // namespace qz::ui::displays::qiyu
