#pragma once
// One guild of the join-guild page (FamilyJoinPage): the row background, five columns (rank, the
// guild's name whole in orange, the leader's first four characters, level, member count), the red
// note "已申请" under the name while the player's application is pending, and two cloud ornaments
// at the bottom corners. The page opens the row's strip (showbtn) on a tap: line-up, details and
// join (cancel while `applied` is 1), each sending its request; the row itself changes only by
// updateStatsTf (an apply result).
//
// The row keeps the guild record it was made with (the received list's, by reference): an apply
// result writes its `applied` in place, so the state survives the strip's closing.
//
// Ownership: owns its pictures, texts and strip; the parts of a closed strip wait in strip() until
// the page's next frame or the row's dispose (FamilyRowTap.h).
#include "engine/display/Sprite.h"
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
class Banghui;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::family {

class FamilyJoinCell : public engine::display::Sprite {
public:
    using Atlas = std::shared_ptr<engine::textures::TextureAtlas>;
    using Guild = std::shared_ptr<net::data::banghui::Banghui>;

    static constexpr const char* NO_LINE_UP = "该队伍无法查看阵容";
    static constexpr const char* APPLIED = "已申请";
    // Characters of the leader's name shown.
    static constexpr std::int32_t NAME_CHARS = 4;

    FamilyJoinCell(Atlas atlas, Guild data);

    const Guild& dataCell() const { return _data; }
    // Writes `applied` into the record; the note and, with the strip open, the join button's icons
    // follow it (1: "已申请" and cancel; else no note and join).
    void updateStatsTf(std::int32_t applied);
    // Closes the strip (its parts wait in strip()).
    void hidebtn();
    // Opens the strip anew below the row.
    void showbtn();
    void onTriggeredlistener(engine::events::Event* event);

    bool stripOpen() const { return _cellbg1 != nullptr; }
    const std::shared_ptr<engine::display::Image>& cellbg() const { return _cellbg; }
    const std::shared_ptr<engine::display::Image>& stripBg() const { return _cellbg1; }
    const std::vector<std::shared_ptr<engine::text::TextField>>& infoArr() const { return _infoArr; }
    const std::shared_ptr<engine::text::TextField>& shenQingStatsTf() const { return _shenQingStatsTf; }
    const std::shared_ptr<components::QZButton>& duixingBtn() const { return _duixingBtn; }
    const std::shared_ptr<components::QZButton>& detailBtn() const { return _detailBtn; }
    const std::shared_ptr<components::QZButton>& joinBtn() const { return _joinBtn; }
    FamilyStripParts& strip() { return _closedStrip; }

    void dispose() override;

private:
    void initViewUI();
    void removeAllDis();
    std::shared_ptr<components::QZButton> stripButton(const char* upIcon, const char* downIcon);
    void setJoinIcons(bool cancel);

    Atlas _atlas;
    Guild _data;
    std::shared_ptr<engine::display::Image> _cellbg;
    std::shared_ptr<engine::display::Image> _cellbg1;
    std::shared_ptr<engine::display::Image> _yun1;
    std::shared_ptr<engine::display::Image> _yun2;
    std::vector<std::shared_ptr<engine::text::TextField>> _infoArr;
    std::shared_ptr<components::QZButton> _duixingBtn;
    std::shared_ptr<components::QZButton> _detailBtn;
    std::shared_ptr<components::QZButton> _joinBtn;
    std::shared_ptr<engine::text::TextField> _shenQingStatsTf;
    FamilyStripParts _closedStrip;
};

} // namespace qz::ui::displays::family
