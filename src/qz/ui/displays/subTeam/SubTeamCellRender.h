#pragma once
// The substitute line-up: one page of a line-up's paged list, after the member pages, on the team
// screen (own) or in another player's line-up pop-up. Eight positions, each locked (state 0), open
// and empty (1) or holding a member (its hero id); a member placed in a position gives every
// fighting member a share of one of its own attributes (table "Formation", section
// "formationAdds": `value`, `attType`, `costItem`). The central panel shows the chain of the eight
// position marks (AddAttsIcon, lit while the position holds a member) and, at the bottom, the
// totals the substitutes add (`attr`); the eight cells flank it in two columns.
//
//   auto page = Screens::make("SubTeamCellRender", base::Value::array({teamAtlas, subAtlas, formation, true}));
//   list->addCell(page);                           // built when the list shows it
//   calls->updateView(newFormation);               // the cells and totals follow
//
// Taps (own line-up only): a mark explains its position (a one-button notice); the totals panel
// opens SubTeamPopWindow; a locked cell asks the team data manager to activate it (canJiHuo, then
// showSubTeamPop) when every earlier position is open, else tells "请先激活上一个位置"; an open cell
// picks a member ("0203") for it; a member's cell opens its RoleInfoPanel. Each writes
// RoleDataManger::selectRolePos = the page's index first. Another player's page answers nothing.
//
// Opened alone (no list) it builds when it reaches the stage; without atlases given it declares
// "ui_team" and "ui2_tibuduiyuan" itself.
//
// Ownership: owns its panel and cells, its texture-pool entry (released in dispose) and a weak hold
// on its explanation notice; the atlases are its giver's.
#include "qz/ui/components/QzLayerPageListRender.h"
#include "qz/ui/data/ScreenCalls.h"

#include "base/Value.h"
#include "engine/display/Sprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::events {
class TouchEvent;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZIconLabel;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::displays::subTeam {

// A position mark: the frame ("i3" or "i4") with the attribute picture centred on it, the key's
// own picture while lit, its "_h" form while not.
class AddAttsIcon : public engine::display::Sprite {
public:
    AddAttsIcon(std::shared_ptr<engine::textures::TextureAtlas> atlas, std::string type, const std::string& frame);

    void setDoLight(bool lit);
    bool lit() const { return lit_; }
    std::int32_t posIndex() const { return _posIndex; }
    void setPosIndex(std::int32_t value) { _posIndex = value; }
    const std::string& type() const { return _type; }
    const std::shared_ptr<engine::display::Image>& icon() const { return _icon; }

    void dispose() override;

private:
    std::int32_t _posIndex = 0;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::display::Image> _icon;
    std::string _type;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    bool lit_ = false;
};

class SubTeamCellRender : public components::QzLayerPageListRender,
                          public data::MadeWithArguments,
                          public data::SubTeamCellRenderCalls {
public:
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;
    using TextPtr = std::shared_ptr<engine::text::TextField>;
    using LabelPtr = std::shared_ptr<components::QZIconLabel>;
    using CellPtr = std::shared_ptr<components::RoleHeadCell>;
    using IconPtr = std::shared_ptr<AddAttsIcon>;

    static constexpr std::int32_t POSITIONS = 8;
    static constexpr const char* TEAM_ATLAS = "ui_team";
    static constexpr const char* SUB_ATLAS = "ui2_tibuduiyuan";

    explicit SubTeamCellRender(AtlasPtr teamAtlas = nullptr, AtlasPtr subTeamAtlas = nullptr,
                               base::Value formation = nullptr, bool isMe = true);
    ~SubTeamCellRender() override;

    // Made by name: [team atlas, substitute atlas, formation (a FormationData or its fields), own].
    void construct(const base::Value& args) override;
    // A new line-up: only kept before the first build; afterwards the open confirmation closes and
    // the cells and totals follow.
    void updateView(const base::Value& formation) override;
    // The first locked position below `count`; `count` when there is none.
    std::int32_t canDianLiang(std::int32_t count) const;
    // "第" + numeral + "位" of position `index`.
    static std::string positionLabel(std::int32_t index);

    void removeDisExceptData() override;
    void dispose() override;

    double width() const override;
    double height() const override;

    // For inspection.
    bool isMe() const { return _isMe; }
    const base::Value& formation() const { return _subTeamData; }
    const std::shared_ptr<engine::display::Sprite>& contentBg() const { return _contentBgSp; }
    const std::shared_ptr<engine::display::Image>& attBg() const { return _attBg; }
    const std::vector<IconPtr>& icons() const { return _iconVec; }
    const std::vector<CellPtr>& cells() const { return _cellVec; }
    const std::vector<TextPtr>& iconLabels() const { return _iconTfVec; }
    const std::vector<TextPtr>& cellLabels() const { return _cellTfVec; }
    std::array<LabelPtr, 4> totals() const { return {_xueLabel, _gongLabel, _fangLabel, _chaLabel}; }
    std::int32_t poolId() const { return _poolid; }
    const std::shared_ptr<engine::display::DisplayObject> explanation() const;

protected:
    void initialize() override;
    void initUI() override;
    // The page's own atlases are in: builds when the list asked for it meanwhile.
    void loadAtlasComplete() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    AtlasPtr teamAtlas() const;
    AtlasPtr subTeamAtlas() const;
    std::shared_ptr<engine::display::Sprite> getContentBgSprite();
    void createCell();
    void removeCell();
    LabelPtr getQzIconLabel(const std::string& icon, const std::string& text) const;
    void listen(engine::display::DisplayObject& control);
    void flattenFun();
    void touchMark(const AddAttsIcon& mark);
    void touchCell(const components::RoleHeadCell& cell);

    std::int32_t _poolid = -1;
    bool _isMe = true;
    AtlasPtr _subTeamAtlas;
    AtlasPtr _teamAtlas;
    base::Value _subTeamData;
    std::shared_ptr<engine::display::Sprite> _contentBgSp;
    LabelPtr _xueLabel;
    LabelPtr _gongLabel;
    LabelPtr _fangLabel;
    LabelPtr _chaLabel;
    std::shared_ptr<engine::display::Image> _attBg;
    std::vector<IconPtr> _iconVec;
    std::vector<CellPtr> _cellVec;
    std::vector<TextPtr> _iconTfVec;
    std::vector<TextPtr> _cellTfVec;
    std::weak_ptr<engine::display::DisplayObject> exitPopUpPnl_;
    std::array<std::string, POSITIONS> attrArrStr;
    bool atlasReady_ = false;
    bool buildWanted_ = false;
};

} // namespace qz::ui::displays::subTeam
