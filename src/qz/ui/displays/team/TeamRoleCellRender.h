#pragma once
// One page of a line-up's paged list: the member standing on one team position, on the team screen
// (isMe) or in another player's line-up pop-up. The page shows the member's body view
// (TeamRoleView), three skill slots and a fourth one that opens with practice in the left column,
// three equipment slots in the right one, the four total attributes on the attribute strip and
// the member's bonds of table "Combine" (grey while not in force); an open, empty position shows
// "bg_no_role" instead. Its ninja-way view shows eight ninja-way cells around the body (opening at
// member levels 50 to 155, row by row, left first) and the summed bonus of their items; the view
// buttons move the team screen's view (team → ninja way → awakening → team, or team ↔ ninja way
// without the awakening switch), which the team page applies to every page through switchViewNow.
//
//   auto page = Screens::make("TeamRoleCellRender", base::Value::array({entry, atlas, poolId, true}));
//   list->addCell(page);                          // built when the list shows it
//   calls->switchViewNow(TeamDataManager::VIEW_TYPE_RENDAO);
//
// Entry: {role_id, content: TeamMember (or its fields), exp}, or {content: {type: "open"}}. A tap
// writes the team position to RoleDataManger::selectRolePos first, then opens by the tapped control:
// a ninja-way cell the choice page "0505" or RenDaoInfoPopWindow (or tells its opening level), a
// skill slot SkillInfoPanel or "0205" (the locked fourth slot of the own team offers the practice,
// "04"), an equipment slot its pop-up or "0207", the strip the bonds (YuanPopWindow), the body the
// member's RoleInfoPanel (and the list stops scrolling), the open position "0203". Another
// player's page answers only on the strip unless the gem switch is on. The guide's steps 6, 14 and
// 17 show on the frame after the build.
//
// The page draws its textures from the owner's atlas ("ui_team") and its background from
// "ui3_team_bg", which it declares; its pictures load through the owner's texture pool. Dropped by
// the list (removeDisExceptData) it hides and stops the ninja-way cells turning; shown again it
// shows the same display. A page made while the view is 1 shows it after its first data.
#include "qz/ui/components/QzLayerPageListRender.h"
#include "qz/ui/data/ScreenCalls.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class Image;
class Sprite;
} // namespace engine::display
namespace engine::textures {
class TextureAtlas;
}
namespace qz::common {
class NinjaWayCell;
}
namespace qz::net::data::player {
class RoleData;
class TeamMember;
} // namespace qz::net::data::player
namespace qz::ui::components {
class EquipCell;
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::team {

class TeamRoleView;

class TeamRoleCellRender : public components::QzLayerPageListRender,
                           public data::MadeWithArguments,
                           public data::TeamRoleCellRenderCalls {
public:
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;
    using ImagePtr = std::shared_ptr<engine::display::Image>;
    using CellPtr = std::shared_ptr<components::EquipCell>;
    using NinjaCellPtr = std::shared_ptr<qz::common::NinjaWayCell>;
    using LabelPtr = std::shared_ptr<components::QZIconLabel>;

    static constexpr std::int32_t SKILL4_TEAM_LEVEL_LIMITED = 15;
    static constexpr std::int32_t SKILL4_MEMBER_LEVEL_LIMITED = 40;
    // The position of the cell drawn at place i (places 0-3 down the left, 4-7 down the right).
    static constexpr std::array<std::int32_t, 8> kRendaoPos = {0, 2, 4, 6, 1, 3, 5, 7};
    // The member level at which position p opens.
    static constexpr std::array<std::int32_t, 8> kOpenLevel = {50, 65, 80, 95, 110, 125, 140, 155};

    explicit TeamRoleCellRender(base::Value data = nullptr, AtlasPtr atlas = nullptr, std::int32_t poolid = -1,
                                bool isMe = true);
    ~TeamRoleCellRender() override;

    void construct(const base::Value& args) override;
    // Shows a new entry (the key is not read); null only flattens the page.
    void setData(std::string_view key, const base::Value& data) override;
    // Keeps non-null data; with `refresh` shows it.
    void updateData(const base::Value& data, bool refresh) override;
    void switchViewNow(std::int32_t type) override;
    // Flattens every slot cell, then the page.
    void flatten();
    void removeDisExceptData() override;
    void dispose() override;

    double width() const override;
    double height() const override { return 700; }

    // Whether ninja-way position `pos` is open for the member; tells the opening level when not.
    bool open(std::int32_t pos);
    void showGuideView();
    void onFinishSelecteMemberGuide();
    void onFinishSelecteWuQIGuide();
    void onFinishFragmentWuQIGuide();
    void resetRendaoCells();
    void updateRenDaoCell();
    void updateAtts();
    void removeAtt();
    // The view buttons' "triggered".
    void onSwitchViewHandler(engine::events::Event* event);

    // For inspection.
    const base::Value& data() const { return _data; }
    // The view last shown (switchViewNow).
    std::int32_t view() const { return view_; }
    bool isMe() const { return _isMe; }
    const ImagePtr& bgImage() const { return _bgImage; }
    const ImagePtr& noBody() const { return _noBody; }
    const std::shared_ptr<TeamRoleView>& body() const { return _body; }
    const std::vector<CellPtr>& cells() const { return _cells; }
    const CellPtr& cellSkill4() const { return _cellSkill4; }
    const ImagePtr& attBg() const { return _attBg; }
    const std::shared_ptr<engine::display::Sprite>& yuanSprite() const { return _yuanSprite; }
    const std::vector<LabelPtr>& yuanCells() const { return _yuanCells; }
    const std::array<LabelPtr, 4>& attributes() const { return _attributes; }
    const std::vector<NinjaCellPtr>& rendaoCells() const { return _rendaoCells; }
    const std::shared_ptr<components::QZButton>& rendaoBtn() const { return _rendaoBtn; }
    const std::shared_ptr<components::QZButton>& teamBtn() const { return _teamBtn; }
    const std::shared_ptr<components::QZButton>& juexingBtn() const { return _juexingBtn; }
    const std::shared_ptr<engine::display::Sprite>& attSprite() const { return _attSprite; }
    const std::vector<LabelPtr>& attsVec() const { return _attsVec; }
    // The row spacing of a bond list of `count` entries.
    static double bondSpacing(std::size_t count);

protected:
    void initialize() override;
    void initUI() override;
    // The background atlas is in: builds when the list asked for it meanwhile.
    void loadAtlasComplete() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    void keep(const base::Value& data);
    static void finishFragmentGuide(bool isMe);
    std::shared_ptr<net::data::player::TeamMember> member() const;
    std::shared_ptr<net::data::player::RoleData> role() const;
    std::int32_t roleId() const;
    void makeBackground();
    void initRendao();
    void showMember(const std::shared_ptr<net::data::player::TeamMember>& content);
    void showBonds(std::int32_t roleId, const std::shared_ptr<net::data::player::TeamMember>& content);
    void showSkill(const components::EquipCell& cell, std::int32_t slot);
    static void showEquip(const components::EquipCell& cell, bool isMe);
    void listen(engine::display::DisplayObject& control);
    // The guide point of a control: its centre on the stage, the page at the stage's left edge.
    std::pair<double, double> guidePoint(const engine::display::DisplayObject& target) const;

    base::Value _data;
    std::shared_ptr<net::data::player::TeamMember> content_; // read from _data.content
    AtlasPtr _atlas;
    std::int32_t _poolid;
    bool _isMe;
    std::shared_ptr<TeamRoleView> _body;
    ImagePtr _noBody;
    ImagePtr _bgImage;
    std::vector<CellPtr> _cells;
    CellPtr _cellSkill4;
    std::shared_ptr<engine::display::Sprite> _yuanSprite;
    std::vector<LabelPtr> _yuanCells;
    ImagePtr _yuan;
    ImagePtr _attBg;
    std::array<LabelPtr, 4> _attributes; // hp, attack, define, mp
    std::vector<ImagePtr> _cornerImgs;
    ImagePtr _cloud1;
    ImagePtr _cloud2;
    std::vector<NinjaCellPtr> _rendaoCells;
    std::shared_ptr<components::QZButton> _rendaoBtn;
    std::shared_ptr<components::QZButton> _teamBtn;
    std::shared_ptr<components::QZButton> _juexingBtn;
    std::shared_ptr<engine::display::Sprite> _attSprite;
    std::vector<LabelPtr> _attsVec;
    bool _attBgListened = false;
    std::int32_t view_ = 0;
    bool atlasReady_ = false;
    bool buildWanted_ = false;
};

} // namespace qz::ui::displays::team
