#pragma once
// One member of the guild member list (FamilyMemberPage): the row background, five columns (the
// name's first four characters, the post in orange, level, arena rank, contribution), the clouds at
// the bottom corners and, for a trainee, the red note "24小时后成为普通成员". The page opens the
// row's strip (showbtn) on a tap: the actions FamilyMemberStrip.h gives for the viewer's post
// (FamilyDataManager::myRank) and the member's, in their slots.
//
// Actions: message opens the leave-message window (GameUI::showLeaveMSGWindow) for the member;
// line-up asks for the member's team (9/5), or for a member of server 0 shows "该队伍无法查看阵容";
// appoint opens FamilyRenMingPopWindow for the member; disband, leave, hand over and expel ask
// first ("提示", NoticePopWindow type 0). Confirmed: disband 34/9 and leave 34/10, each then "0506"
// at once; hand over 34/13 with post 1 (the row changes when the reply comes); expel 34/8, then
// the list asked for again (34/4). Cancelled: nothing.
//
// The row keeps the member record it was made with (the received list's, by reference): a post
// change (updateRank) writes `rank` in place. A confirmation still open when the row is disposed
// (the list delivered again, the page left) is closed with it, so its confirm never reaches a
// disposed row.
//
// Ownership: owns its pictures, texts and strip; the parts of a closed strip wait in strip() until
// the page's next frame or the row's dispose (FamilyRowTap.h).
#include "engine/display/Sprite.h"
#include "qz/ui/data/KeptPopUp.h"
#include "qz/ui/displays/family/FamilyMemberStrip.h"
#include "qz/ui/displays/family/FamilyRowTap.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::display {
class Image;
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
namespace qz::net::data::banghui {
class BanghuiMember;
class ChangeRankRes;
} // namespace qz::net::data::banghui
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::family {

class FamilyMemberCell : public engine::display::Sprite {
public:
    using Atlas = std::shared_ptr<engine::textures::TextureAtlas>;
    using Member = std::shared_ptr<net::data::banghui::BanghuiMember>;

    static constexpr const char* NO_LINE_UP = "该队伍无法查看阵容";
    static constexpr const char* TRAINEE_NOTE = "24小时后成为普通成员";
    static constexpr const char* CONFIRM_TITLE = "提示";
    // Characters of the name shown.
    static constexpr std::int32_t NAME_CHARS = 4;
    // The action awaiting confirmation.
    static constexpr std::int32_t CLICK_NONE = -1;
    static constexpr std::int32_t CLICK_DISBAND = 0;
    static constexpr std::int32_t CLICK_LEAVE = 1;
    static constexpr std::int32_t CLICK_HAND_OVER = 2;
    static constexpr std::int32_t CLICK_EXPEL = 3;

    FamilyMemberCell(Atlas atlas, Member data);

    const Member& cellData() const { return _data; }
    // The reply's post for this member: the viewer's own (server and player id) also changes
    // FamilyDataManager::myRank; the post column follows, and an open strip is built anew.
    void updateRank(const net::data::banghui::ChangeRankRes& res);
    // Closes the strip (its parts wait in strip()).
    void hidebtn();
    // Opens the strip anew below the row.
    void showbtn();
    // Asks for the confirmation of `_clickType`; nothing for any other value.
    void clickBtn();
    // The confirmation's confirm: what `_clickType` names.
    void onConfirmExit();
    void onclickHanlder(engine::events::Event* event);

    // Whether the row is the viewer's (DataCenter's server and player id).
    bool isOwn() const;
    bool stripOpen() const { return _cellbg1 != nullptr; }
    std::int32_t clickType() const { return _clickType; }
    // The strip shown (empty while it is closed).
    const FamilyMemberStrip& shownStrip() const { return _strip; }
    // The strip's button of the action; null while it is not shown.
    std::shared_ptr<components::QZButton> button(FamilyMemberAction action) const;
    const std::shared_ptr<engine::display::Image>& cellbg() const { return _cellbg; }
    const std::shared_ptr<engine::display::Image>& stripBg() const { return _cellbg1; }
    const std::vector<std::shared_ptr<engine::text::TextField>>& infoArr() const { return _infoArr; }
    const std::shared_ptr<engine::text::TextField>& zhiwuTf() const { return _zhiwuTf; }
    const std::shared_ptr<engine::text::TextField>& shenQingStatsTf() const { return _shenQingStatsTf; }
    // The confirmation this row opened, while it is open.
    std::shared_ptr<engine::display::DisplayObject> confirmation() const { return exitPopUpPnl_.open(); }
    FamilyStripParts& strip() { return _closedStrip; }

    void dispose() override;

private:
    void initViewUI();
    void removeAllDis();
    // The field of the action's button (const or not, as the row).
    template <class Self>
    static auto& slotOf(Self& self, FamilyMemberAction action);

    Atlas _atlas;
    Member _data;
    std::shared_ptr<engine::display::Image> _cellbg;
    std::shared_ptr<engine::display::Image> _cellbg1;
    std::shared_ptr<engine::display::Image> _yun1;
    std::shared_ptr<engine::display::Image> _yun2;
    std::vector<std::shared_ptr<engine::text::TextField>> _infoArr;
    std::shared_ptr<components::QZButton> _chumingBtn;
    std::shared_ptr<components::QZButton> _chuanweiBtn;
    std::shared_ptr<components::QZButton> _renmingBtn;
    std::shared_ptr<components::QZButton> _zhenrongBtn;
    std::shared_ptr<components::QZButton> _liuyanBtn;
    std::shared_ptr<components::QZButton> _tuichuBtn;
    std::shared_ptr<components::QZButton> _jiesanBtn;
    std::shared_ptr<engine::text::TextField> _zhiwuTf;
    std::shared_ptr<engine::text::TextField> _shenQingStatsTf;
    std::int32_t _clickType = CLICK_NONE;
    data::KeptPopUp<engine::display::DisplayObject> exitPopUpPnl_;
    FamilyMemberStrip _strip;
    FamilyStripParts _closedStrip;
};

} // namespace qz::ui::displays::family
