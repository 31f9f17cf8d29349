#pragma once
// The gate-climbing war's node bonus, the war cell's view of "xueZhanNodeBuffer" (a
// BattleNodeBuff): the run's progress ("已闯过 N 关     累计得勾玉S    剩R", a star after it), three
// cards (PropCell) and the bonuses bought so far. The cards cost 3, 15 and 30 stars by place and are
// enabled while the stars left reach their cost; a card raises the attribute that table "Battle",
// record "Buffs" names for the offer (`buff`) at its place, and its button sends 24/4 {select:
// place} under the busy indicator. The row is centred, 30 units apart, halfway down the room
// between the prompt and the bonus line (at its top when the room is short). Its own atlas
// "ui_xuezhan_prop2"; see XueZhanView.
//
// Mended: an offer the table lacks, or a name there that is none of "hp", "atk", "def" and "mp",
// gives a card without its picture (traced) that still sends its place.
#include "qz/ui/displays/qiyu/XueZhanView.h"

#include "engine/display/Sprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine::events {
class Event;
}
namespace qz::net::data::battle {
class BattleNodeBuff;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu {

// One card of the node bonus: its background, the attribute's picture, the cost as a number, a star
// and "消耗    COST", and the choose button (disabled below its cost).
class PropCell : public engine::display::Sprite {
public:
    PropCell(std::int32_t buff, const XueZhanAtlas& parentAtlas, std::int32_t index, const XueZhanAtlas& atlas,
             bool enabled);
    ~PropCell() override;

    // The star cost of a place: 3, 15, 30.
    static std::int32_t costOf(std::int32_t index);
    // The picture of an attribute, empty for a name outside the four.
    static std::string pictureOf(const std::string& type);

    double width() const override;
    void onTouchHandler(engine::events::Event* event);
    void dispose() override;

    const std::string& type() const { return _type; }
    std::int32_t index() const { return _index; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    // The attribute's picture; null when the offer names none of the four.
    const std::shared_ptr<engine::display::Image>& picture() const { return picture_; }

private:
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<engine::display::Image> _bg;
    std::string _type;
    std::int32_t _index;
    std::shared_ptr<engine::display::Image> picture_;
};

class XueZhanSelectedPropCell2_IOS : public XueZhanView {
public:
    static constexpr const char* ATLAS = "ui_xuezhan_prop2";

    XueZhanSelectedPropCell2_IOS();
    XueZhanSelectedPropCell2_IOS(XueZhanAtlas atlas, std::shared_ptr<net::data::battle::BattleNodeBuff> data);
    ~XueZhanSelectedPropCell2_IOS() override;

    void dispose() override;

    const std::shared_ptr<engine::text::TextField>& titleField() const { return _titleField; }
    const std::array<std::shared_ptr<PropCell>, 3>& cells() const { return cells_; }
    const std::shared_ptr<engine::text::TextField>& bonusLabel() const { return bonusLabel_; }
    const std::shared_ptr<engine::display::Image>& progressStar() const { return star_; }

protected:
    void takeRecord(const base::Value& record) override;
    void build() override;

private:
    std::shared_ptr<engine::text::TextField> _titleField;
    std::shared_ptr<net::data::battle::BattleNodeBuff> _data;
    std::array<std::shared_ptr<PropCell>, 3> cells_;
    std::shared_ptr<engine::text::TextField> bonusLabel_;
    std::shared_ptr<engine::display::Image> star_;
};

} // namespace qz::ui::displays::qiyu
