#pragma once
// The guild ranking page ("0509", from the guild home; built anew on every entry). Once its atlas
// is in it builds the title "txt_familyrank", the column headers, the own-guild band and the
// ranking list, then asks for the ranking (34/3).
//
// "familyRankList": entry 0 is the player's own guild, shown on the band's line (near-white, its
// name orange); the entries after it fill the list (FamilyRankRender rows) in the server's order.
// A reply without a usable first entry (no `banghuis`, an empty one, or an entry 0 that is no
// guild) shows no own line and lists the rest, traced. Each reply replaces the line and the list.
// "familyDetail": one guild information pop-up per delivery. Back switches to "0506".
//
// Ownership: owns its title, band, list and button.
#include "qz/ui/displays/UIWindow.h"
#include "qz/ui/displays/family/FamilyTable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
class TouchEvent;
} // namespace engine::events
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZButton;
class QZTitlePanel;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::family {

class FamilyRankPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui2_family_rank";
    static constexpr const char* BACK_PAGE = "0506";

    FamilyRankPage();

    // Draws the own-guild line (the leader's name cut to four characters), replacing any before.
    void showMyFamilyInfo(const std::string& rank, const std::string& name, const std::string& leaderName,
                          const std::string& level, const std::string& memberCount);
    void onTriggeredListener(engine::events::Event* event);

    const std::shared_ptr<components::QzList>& familyList() const { return _familyList; }
    const std::shared_ptr<components::QZButton>& backBtn() const { return _backBtn; }
    const std::shared_ptr<components::QZTitlePanel>& tabPanel() const { return _tabPanel; }
    // The own-guild line's five texts; empty without an own guild.
    const std::vector<std::shared_ptr<engine::text::TextField>>& myFamilyTexts() const { return _myFamily; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onRankList(const base::Value& value);
    void onDetail(const base::Value& value);
    void clearMyFamilyInfo();

    std::shared_ptr<components::QZTitlePanel> _tabPanel;
    std::shared_ptr<components::QzList> _familyList;
    std::shared_ptr<components::QZButton> _backBtn;
    std::shared_ptr<engine::display::Image> _infoBg;
    std::shared_ptr<engine::display::Image> _familyLevelBg;
    std::vector<std::shared_ptr<engine::text::TextField>> _myFamily;
};

// A row of the ranking: the five columns in black, the name orange, the leader's name cut to four
// characters, on "info_bg". A tap (the list rows' rule: a scroll is no tap) on a guild other than
// the player's own (DataCenter::familyId) asks for its details (34/16).
class FamilyRankRender : public FamilyRowRender {
public:
    FamilyRankRender();

    void removeAllDis();
    void dispose() override;

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;
};

} // namespace qz::ui::displays::family
