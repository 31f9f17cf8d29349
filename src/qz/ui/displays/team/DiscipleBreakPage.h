#pragma once
// The breakthrough page: "01010106" with the top bar TitleInfoUI2, "01010107" alone. Two tabs over
// the member the realm row left in RoleDataManger::selectRole (a RoleData: role_id, level, cengci,
// potential, realm_Num, realm_Lv and the records cur_realm, next_realm, grow_realm, limit_realm),
// opening on RoleDataManger::realmpage:
//
// - soul breakthrough (0): the member's own souls owned and needed, the break level now and next,
//   the potential now and after the next breakthrough (+ RoleBreak(cengci − 1, grade_potential)),
//   the realm attributes now and next; break sends 8/8 {role_id};
// - realm breakthrough (1): the realm bonus against its limit per attribute, the realm bar
//   (count / the next multiple of ten above the level), the souls of grade A and B, one of which
//   the rows keep picked (DiscipleBreakPageCalls); practise and quick practise send 8/20
//   {role_id, soul_id (0 with none picked), is_all 0 or 1}; help opens RealmHelpPopWindow.
//
// The name and grade come from the hero's table record, the souls needed and potential gains from
// table "Role" section "RoleBreak", the souls from the stored "RoleBagData". With
// SwitchConfig::openRealm off, counts, potentials, realm bar and attribute texts keep the build's.
// A member without a row in the soul list owns 0 of the souls its own grade needs.
//
// Replies: "SoulBreakData" (and "SoulRealmBreakData", which first turns to the realm tab whatever
// it holds) on the stage show the reply's break level, add its potential gain to the member record
// held in selectRole, rebuild the soul list (a list of another length drops the pick) and, with
// openRealm, the counts, the bar and the attribute texts. Off the stage a reply is only kept.
//
// Without a member (selectRole empty) the frame and the buttons show, the page traces it, and its
// requests send nothing. The page sets ScreenAtlases' "XinFaUpWindow" to its "ui_xinfa", from
// which the soul rows draw, and forgets it on dispose while it is still its own.
//
// Ownership: owns its controls; releases its texture pool on dispose.
#include "qz/game/dataCenter/managers/ManagerRecords.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace kit::data {
class ListCollection;
}
namespace qz::net::data::player {
class RoleAttr;
class RoleData;
class SoulBreakRes;
} // namespace qz::net::data::player
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
class QZProgressBar;
class QZTitlePanel2;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::team {

class MemberBlock;

class DiscipleBreakPage : public UIWindow, public data::DiscipleBreakPageCalls {
public:
    static constexpr const char* ATLAS = "ui_disciple_break";
    static constexpr const char* SOUL_ATLAS = "ui_xinfa";
    static constexpr const char* HELP_TITLE = "境界突破说明";

    DiscipleBreakPage();
    ~DiscipleBreakPage() override;

    // DiscipleBreakPageCalls.
    const std::optional<std::string>& usedSoul() const override { return _usedSoul; }
    void setUsedSoul(std::optional<std::string> soulId) override { _usedSoul = std::move(soulId); }
    void setCellSelected(bool isSoul, std::int32_t index, const base::Value& record) override;

    void tabBar_changeHandler();
    void touchEventHandle(engine::events::Event* event);
    // The realm bar and level: count n against the cap of level L.
    void setExp(std::uint32_t n, std::uint32_t level);
    void imgFlatten();
    void dispose() override;

    const std::shared_ptr<components::QZTitlePanel2>& tabPanel() const { return _tabPanel; }
    const std::shared_ptr<MemberBlock>& member() const { return _member; }
    const std::shared_ptr<components::QZButton>& breakBtn() const { return _breakBtn; }
    const std::shared_ptr<components::QZButton>& closeBtn() const { return _closeBtn; }
    const std::shared_ptr<components::QZButton>& practiceBtn() const { return _practiceBtn; }
    const std::shared_ptr<components::QZButton>& quickpracticeBtn() const { return _quickpracticeBtn; }
    const std::shared_ptr<components::QZButton>& helpBtn() const { return _helpBtn; }
    const std::shared_ptr<engine::text::TextField>& hasSoulTxt() const { return _hasSoulTxt; }
    const std::shared_ptr<engine::text::TextField>& needSoulTxt() const { return _needSoulTxt; }
    const std::shared_ptr<engine::text::TextField>& cengciTxt() const { return _cengciTxt; }
    const std::shared_ptr<engine::text::TextField>& cengciTxt2() const { return _cengciTxt2; }
    const std::shared_ptr<engine::text::TextField>& txtQianli() const { return _txt_qianli; }
    const std::shared_ptr<engine::text::TextField>& attrAddTxt() const { return _attrAddTxt; }
    const std::shared_ptr<engine::text::TextField>& levelTxt() const { return _levelTxt; }
    const std::shared_ptr<components::QZProgressBar>& expBar() const { return _expBar; }
    const std::shared_ptr<components::QzList>& listSoul() const { return _listSoul; }
    const std::shared_ptr<engine::display::Image>& attrBg() const { return _attr_bg; }
    // The comparison labels, attack, defence, hp, mp: now (0-3) and next (4-7); the realm labels.
    const std::shared_ptr<components::QZIconLabel>& addLabel(std::size_t i) const { return _adds[i]; }
    const std::shared_ptr<components::QZIconLabel>& realmLabel(std::size_t i) const { return _realms[i]; }
    const game::dataCenter::managers::Rec<net::data::player::SoulBreakRes>& reply() const { return _data; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onSoulBreak(const base::Value& data);
    void onSoulRealmBreak(const base::Value& data);
    void onReply(const base::Value& data);
    // The member record: the one selectRole holds, or one read from its fields; null without.
    std::shared_ptr<net::data::player::RoleData> role() const;
    // The hero's table record; undefined without.
    base::Value hero() const;
    // The soul rows of the stored bag (every grade, and those of grade A and B).
    struct Souls {
        std::shared_ptr<kit::data::ListCollection> all, high;
    };
    Souls souls();
    void showSoulCounts(std::int32_t cengci, const std::shared_ptr<kit::data::ListCollection>& all);
    // The realm bar and the twelve attribute texts (now, next, bonus/limit).
    void showRealm(std::int32_t num, std::int32_t lv, const std::shared_ptr<net::data::player::RoleAttr>& cur,
                   const std::shared_ptr<net::data::player::RoleAttr>& next,
                   const std::shared_ptr<net::data::player::RoleAttr>& grow,
                   const std::shared_ptr<net::data::player::RoleAttr>& limit);
    void request(std::int32_t isAll);

    std::shared_ptr<components::QZButton> _breakBtn, _closeBtn, _practiceBtn, _quickpracticeBtn, _helpBtn;
    std::shared_ptr<MemberBlock> _member;
    std::int32_t _poolid = -1;
    game::dataCenter::managers::Rec<net::data::player::SoulBreakRes> _data;
    std::shared_ptr<engine::text::TextField> _cengciTxt, _attrAddTxt, _txt_qianli, _cengciTxt2;
    std::shared_ptr<engine::display::Image> _curLvImg, _nextLvImg, _cengci, _cengci2, _qianli, _qianli2;
    std::shared_ptr<engine::textures::TextureAtlas> atlas;
    std::shared_ptr<components::QZTitlePanel2> _tabPanel;
    std::shared_ptr<engine::display::Image> _attr_bg;
    // _attackAdd1, _defineAdd1, _hpAdd1, _mpAdd1, then _attackAdd2 ... _mpAdd2.
    std::shared_ptr<components::QZIconLabel> _adds[8];
    // _attackIcon, _defineIcon, _hpIcon, _mpIcon.
    std::shared_ptr<components::QZIconLabel> _realms[4];
    std::shared_ptr<components::QzList> _listSoul;
    std::shared_ptr<components::QZProgressBar> _expBar;
    std::shared_ptr<engine::display::Image> _level_bg;
    std::shared_ptr<engine::text::TextField> _levelTxt;
    std::shared_ptr<engine::display::Image> _hasSoul, _needSoul;
    std::shared_ptr<engine::text::TextField> _hasSoulTxt, _needSoulTxt;
    std::optional<std::string> _usedSoul;
};

} // namespace qz::ui::displays::team
