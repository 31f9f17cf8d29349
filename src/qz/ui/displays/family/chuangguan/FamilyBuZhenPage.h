#pragma once
// The line-up order page ("0514", reached from the challenge page by the leader; back to "0513").
// Once its atlas "ui2_family_buzhen" is in it lays out the background "win_bg", the OK button and a
// scrolling column, then asks for the joined members (34/39). Each "familyBuZhenOpen" fills one
// FamilyBuZhenCell per member, top to bottom, reusing the rows it has; a shorter list removes the
// rows beyond it (and a pick among them), so the order never names a member no longer listed.
//
// Swapping: a tap on a row picks it and shows the change button of every other row; a tap on the
// picked row unpicks it; a tap on a row offering its button does nothing. A change button swaps
// the members of its row and the picked one (the rows stay), and every pick and button goes.
//
// OK sends the order, one "server_id:player_id" per row from the top (34/40 {guid_list}), when it
// differs at some position from the one this page sent last (none at first, so the first OK always
// sends unless there are no rows), and always returns to "0513".
//
// FamilyBuZhenCell: the member's head (role 10000000 + face mod 1000000), name, "排名：" rank,
// "级别：" level and tokens on "list_common" ("list_commoned" while picked). Its own tap rule: a
// touch ending with the id it began with that never went more than 10 pixels sideways (vertical
// moves are not measured) calls selectFun; its change button calls changeFun.
//
// Ownership: the page owns its rows; the heads load through the page's texture pool, taken when
// the page is made and released on dispose.
#include "base/Callback.h"
#include "base/Point.h"
#include "base/Value.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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
namespace kit::controls {
class ScrollContainer;
}
namespace kit::display {
class Scale9Image;
}
namespace qz::net::data::banghui {
class BangWarMember;
class BangWarMemberList;
} // namespace qz::net::data::banghui
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::displays::family::chuangguan {

class FamilyBuZhenCell : public components::QZKitControl {
public:
    using RowFun = base::Callback<void(FamilyBuZhenCell&)>;

    FamilyBuZhenCell(std::shared_ptr<engine::textures::TextureAtlas> atlas, std::int32_t poolid);

    bool select() const { return _isSelected; }
    void setSelect(bool value);
    bool btnVisible() const;
    void setBtnVisible(bool value);
    const std::shared_ptr<net::data::banghui::BangWarMember>& data() const { return _data; }
    // The same member again changes nothing.
    void setData(std::shared_ptr<net::data::banghui::BangWarMember> value);
    using QZKitControl::setData;

    // The head's role id for a portrait id: 10000000 + face mod 1000000.
    static std::int32_t headRoleId(std::int32_t face);

    void selectFunHandler(engine::events::Event* event);
    void touchEventHandle(engine::events::Event* event);
    void dispose() override;

    RowFun selectFun;
    RowFun changeFun;
    std::int32_t touchPointID = -1;

    const std::shared_ptr<kit::display::Scale9Image>& bg() const { return _bg; }
    const std::shared_ptr<components::RoleHeadCell>& cell() const { return _cell; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& jingJiTxt() const { return _jingJiTxt; }
    const std::shared_ptr<engine::text::TextField>& levelLabel() const { return _levelLabel; }
    const std::shared_ptr<components::QZIconLabel>& lingLable() const { return _lingLable; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    std::int32_t headRole() const { return headRole_; }

private:
    void makeBackground(const char* texture);

    bool _isSelected = false;
    std::int32_t _poolid = 0;
    std::int32_t headRole_ = 0;
    std::shared_ptr<kit::display::Scale9Image> _bg;
    std::shared_ptr<components::RoleHeadCell> _cell;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _jingJiTxt;
    std::shared_ptr<engine::text::TextField> _levelLabel;
    std::shared_ptr<components::QZIconLabel> _lingLable;
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<net::data::banghui::BangWarMember> _data;
    std::optional<base::Point> _touchBeginPoint;
};

class FamilyBuZhenPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui2_family_buzhen";
    static constexpr const char* BACK_PAGE = "0513";

    explicit FamilyBuZhenPage(std::int32_t type = NORMAL);
    ~FamilyBuZhenPage() override;

    void cellSelectHandler(FamilyBuZhenCell& cell);
    void cellPosChangeHandle(FamilyBuZhenCell& cell);
    void touchEventHandle(engine::events::Event* event);
    // Whether `list` differs from the order sent last at some position of `list`.
    bool isChange(const std::vector<std::string>& list) const;
    // The order the rows show, top to bottom.
    std::vector<std::string> order() const;
    void imgListFlatten();
    void dispose() override;

    const std::vector<std::shared_ptr<FamilyBuZhenCell>>& cells() const { return _cells; }
    FamilyBuZhenCell* selectCell() const { return _selectCell; }
    const std::shared_ptr<components::QZButton>& okBtn() const { return _okBtn; }
    const std::shared_ptr<kit::controls::ScrollContainer>& memberList() const { return _memberList; }
    std::int32_t poolid() const { return _poolid; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onMembers(const base::Value& value);
    void removeRowsFrom(std::size_t count);

    std::int32_t _poolid = 0;
    std::shared_ptr<engine::display::Image> _winBg;
    std::shared_ptr<components::QZButton> _okBtn;
    std::vector<std::shared_ptr<FamilyBuZhenCell>> _cells;
    std::shared_ptr<net::data::banghui::BangWarMemberList> _data;
    std::shared_ptr<kit::controls::ScrollContainer> _memberList;
    FamilyBuZhenCell* _selectCell = nullptr;
    std::vector<std::string> _tmpGuiList;
};

} // namespace qz::ui::displays::family::chuangguan
