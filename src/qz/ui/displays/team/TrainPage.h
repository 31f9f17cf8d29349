#pragma once
// The awakening page of one team member: the eight gates (八门). One page of the team page's
// awakening layer per line-up slot; it shows the member's body and name, the gates opened, the
// progress within the current gate ("开启进度：N%", N = floor(level / 2.4)), the ten attribute
// totals gained, the gain and cost of the next practice, the training points owned (the bag count
// of item 24000067) and one talent icon per opened gate.
//
//   page = base::make<TrainPage>();            // a page of the awakening layer
//   page->setData("", member);                 // a TeamMember; null or {value} is the empty marker
//   page->setSelected(true);                   // the page in view binds its member again
//
// Buttons: practice (38/3 for the member when the points cover the cost, else "修炼点不足"), open
// gate at level 240 (TelantPopWindow), the eight-gates training ("timeroom_query_train" on the
// events hub "04") and back to the line-up view of "02". The practice button stays disabled and the
// three balls invisible until the moving-ball effect (34) has played once; the flashing ball (33)
// restarts at every end for the life of the page.
//
// The page keeps nothing of the server's: every change comes as a new member record. A member
// handed over before the layout exists is kept and bound at the end of initUI; a record that is no
// member (the practice reply) is ignored, traced, and the member shown stays. A type missing from
// the member's `incAttr` (a list in type order, or an object keyed by type) shows "0".
//
// All pages share the data centre's BaMenManager: binding sets its practiceData; once any page has
// shown a full gate, the next refresh of any page below 240 gives "恭喜队长，开启成功！" once.
//
// The body picture loads into the texture pool the page is given (the team page hands over its
// own, so that the bodies go with it; the base pool 0 otherwise, which keeps them for the run).
//
// Another player's member is shown by the same view without the practice, the open and the
// training buttons and the points (OtherTrainPage below): its layout hangs from the line picture,
// it sends nothing, an unpractised member shows gate 0 at level 0 (progress 0%, the cost and gain
// of the first node), and it opens a texture pool of its own for the body.
//
// The body's fade leaves the juggler when the figure is replaced or the page disposed; the flashing
// ball's end handler is taken off before its set is cleared.
//
// Ownership: owns its children, its two effect sets (cleared in dispose) and its tween; the pool is
// its giver's (OtherTrainPage's own, released in dispose).
#include "qz/ui/components/QzLayerPageListRender.h"

#include <array>
#include <cstdint>
#include <memory>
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
class TouchEvent;
} // namespace engine::events
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::player {
class TeamMember;
}
namespace qz::skills::effects {
class EffectSet;
}
namespace qz::ui::components {
class EquipCell;
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components
namespace qz::ui::displays::qiyu::bamen {
class BaMenManager;
}

namespace qz::ui::displays::team {

class TrainPage : public components::QzLayerPageListRender {
public:
    using MemberPtr = std::shared_ptr<net::data::player::TeamMember>;
    // The training points: the bag count of this item.
    static constexpr std::int32_t FORCE_ITEM = 24000067;
    // The eight gates, gate 1 to gate 8.
    static constexpr std::array<const char*, 8> _juexingName = {"开门", "休门", "生门", "伤门",
                                                                "杜门", "景门", "惊门", "死门"};
    static constexpr std::array<const char*, 8> _skillIconName = {"1_floor_img", "2_floor_img", "3_floor_img",
                                                                  "4_floor_img", "5_floor_img", "6_floor_img",
                                                                  "7_floor_img", "8_floor_img"};

    TrainPage();
    ~TrainPage() override;

    // `data`: the member record (a TeamMember, or an object of its fields), or the empty marker
    // (null, or an object with its own "value"). The key is not looked at.
    void setData(std::string_view key, const base::Value& data) override;
    // Marks the page in view; true binds the member again.
    void setSelected(bool value);
    bool selected() const { return _selected; }
    // The texture pool of the body pictures bound from now on.
    void setPoolId(std::int32_t poolId) { _poolid = poolId; }
    std::int32_t poolId() const { return _poolid; }

    double width() const override;
    double height() const override;
    // Nothing: the page is built once by initUI, never on demand by the list.
    void createUIWidthData() override {}

    void dispose() override;

    // What the page shows, for its callers' checks.
    const MemberPtr& member() const { return _data; }
    bool ballMoving() const { return _ballMoving; }
    const std::shared_ptr<components::QZButton>& practiceButton() const { return _tishengBtn; }
    const std::shared_ptr<components::QZButton>& openButton() const { return _xiulianBtn; }
    const std::shared_ptr<components::QZButton>& trainingButton() const { return _timeRoomBtn; }
    const std::shared_ptr<components::QZButton>& backButton() const { return _teamBtn; }
    const std::shared_ptr<engine::text::TextField>& progressText() const { return _needNum; }
    const std::shared_ptr<engine::text::TextField>& nameText() const { return _nameText; }
    const std::shared_ptr<engine::text::TextField>& costLabel() const { return need; }
    const std::shared_ptr<components::QZIconLabel>& pointsLabel() const { return _hasNumAttr; }
    const std::shared_ptr<components::QZIconLabel>& costText() const { return _needNumAttr; }
    const std::shared_ptr<components::QZIconLabel>& gainLabel() const { return _addAttr; }
    const std::vector<std::shared_ptr<engine::text::TextField>>& attrList() const { return _attrList; }
    const std::vector<std::shared_ptr<components::EquipCell>>& talentIcons() const { return _cells; }
    const std::shared_ptr<engine::display::DisplayObject>& body() const { return _body; }
    // The three balls: colour, grey (the middle one) and small grey.
    std::array<std::shared_ptr<engine::display::Image>, 3> balls() const
    {
        return {_smallColorBallImg, _grayBallBtn, _smallGrayBallImg};
    }
    const std::shared_ptr<engine::display::Sprite>& flashContainer() const { return _ballShanEffectCon; }
    const std::shared_ptr<engine::display::Sprite>& moveContainer() const { return _ballMoveEffectCon; }

protected:
    // Which member the view shows: one of the player's own, or another player's (no practice).
    enum class Variant { Own, Other };
    explicit TrainPage(Variant variant);

    void initialize() override;
    void initUI() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    void bind();
    void showSkillMsg(engine::events::Event* event);
    void updateView();
    void startBodyAni();
    void showAttr();
    void revertBodyAni();
    void createMidEffect(bool visible);
    void createMoveEffect();
    void ballMoveEffectLoaded();
    void ballMoveEffectstop(std::int32_t index);
    void initBody();
    void initAttrList();
    void ballShanEffectLoaded();
    void ballShanEffectstop(std::int32_t index);
    void setBallsAlpha(double alpha);
    void sendPractice();
    void dropTween();
    bool built() const { return _attrBg != nullptr; }

    const bool own_;
    bool ownsPool_ = false;

    std::int32_t _poolid = 0; // the body pictures' pool, the page's own
    bool _isFirst = true;
    bool _selected = false;
    bool _ballMoving = false;
    // The member whose full gate this page showed, until its opening is announced: the shared
    // flag alone would let another member's page announce an opening that never happened.
    std::int32_t openingFor_ = 0;
    MemberPtr _data;
    std::shared_ptr<qiyu::bamen::BaMenManager> _dataHandle;
    std::shared_ptr<components::QZButton> _teamBtn;
    std::shared_ptr<engine::display::Sprite> bg;
    std::shared_ptr<components::QZButton> _timeRoomBtn;
    std::shared_ptr<engine::display::Image> _attrBg;
    std::shared_ptr<engine::text::TextField> _nameText;
    std::shared_ptr<engine::text::TextField> _needNum;
    std::shared_ptr<components::QZButton> _xiulianBtn;
    std::shared_ptr<components::QZButton> _tishengBtn;
    std::shared_ptr<engine::display::DisplayObject> _body;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::textures::TextureAtlas> _xiulianAtlas;
    std::shared_ptr<skills::effects::EffectSet> _xiulianEffect;
    std::shared_ptr<skills::effects::EffectSet> _xiulianBallEffect;
    std::shared_ptr<engine::display::Sprite> _ballShanEffectCon;
    std::shared_ptr<engine::display::Sprite> _ballMoveEffectCon;
    std::shared_ptr<engine::display::Image> _lineImg;
    std::shared_ptr<engine::display::Image> _biji;
    std::shared_ptr<engine::display::Image> _smallColorBallImg;
    std::shared_ptr<engine::display::Image> _smallGrayBallImg;
    std::shared_ptr<engine::display::Image> _grayBallBtn;
    std::shared_ptr<components::QZIconLabel> _addAttr;
    std::shared_ptr<components::QZIconLabel> _hasNumAttr;
    std::shared_ptr<components::QZIconLabel> _needNumAttr;
    std::vector<std::shared_ptr<engine::text::TextField>> _attrList;
    std::vector<std::shared_ptr<components::EquipCell>> _cells;
    std::shared_ptr<engine::animation::Tween> _tween;
    std::shared_ptr<engine::text::TextField> need;
    base::Value _roleDat;
    // A member handed over before initUI, bound at its end.
    bool pending_ = false;
    bool disposing_ = false;
};

} // namespace qz::ui::displays::team
