#pragma once
// The skill bag page "0103" (cached between visits; the top bar TitleInfoUI2 above it): one list
// under a tab bar, the tabs decided when the page is built (TABS, tabCount):
//
//   tab  label          rows                                        margin  filters  shop, exchange
//   0    "txt_skill"    getSkillBagListData, SkillListRender         45 u    -        -
//   1    "txt_keying"   getTaBenBagListData, TaBenListRender         145 u   shown    shown
//   2    "txt_suipian"  getTaBenSuiPianBagListData, TaBenSuiPianListRender 45 u shown -
//   3    "txt_xiuxi"    nothing: only the index is kept and the title hidden
//
// Below level 20 or without the seal switch (openGuidao) only tab 0; with it three, and four with
// the study switch (openSkillXL), which also asks for the member and equipment bags when the store
// lacks them. The title shows on tab 0 only.
//
// Grade filters (GRADES, flag true): "全部" -1, "S级" 0 (grade "A"), "A级" 1 ("B"), "B级" 2 ("C");
// the grade stays between tabs 1 and 2. Seal marks live in SkillDataManager::tanbenToBeSoldIds;
// every build of the seal rows makes unmarked rows, so the page empties the marks with it (and on
// entering tab 1, and when shown again from the cache). Exchange without marks tells
// "请选择一个技能封印"; with marks it sends 6/14 {tuids} and empties them at once, no question asked.
// The secret-shop button switches to "0902" and asks for its offers.
//
// Data: "SkillBagData" from the store at the build and from the cache, else 6/1. A delivery on
// stage refills the rows of the tab shown (none on tab 3) without touching heights or buttons; it
// always hides the busy indicator.
//
// Atlas: "ui_disciple" as ScreenAtlases "SkillPage" (the three row kinds draw from it), set before
// any rows and forgotten on dispose while still its own.
//
// Ownership: owns its controls (the list owns the rows); its pictures load in a texture pool of
// its own, released by dispose.
#include "base/Value.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cstdint>
#include <memory>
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
namespace qz::ui::components {
class QZButton;
class QZTitlePanel1;
class QzList;
} // namespace qz::ui::components
namespace qz::ui::data {
class SkillDataManager;
}
namespace qz::ui::displays::chongzhu {
class BtnSelect;
}

namespace qz::ui::displays::skill {

class SkillPage : public UIWindow, public data::SkillPageCalls {
public:
    static constexpr const char* ATLAS = "ui_disciple";
    static constexpr const char* TITLE = "参悟技能，提高战斗力";
    static constexpr const char* NOTHING_MARKED = "请选择一个技能封印";

    enum class Rows { Skills, Seals, Fragments, None };
    struct Tab {
        const char* label;
        Rows rows;
        double margin; // design units left below the list
        bool filters;
        bool shopAndExchange;
    };
    static constexpr std::array<Tab, 4> TABS = {{
        {"txt_skill", Rows::Skills, 45, false, false},
        {"txt_keying", Rows::Seals, 145, true, true},
        {"txt_suipian", Rows::Fragments, 45, true, false},
        {"txt_xiuxi", Rows::None, 0, false, false},
    }};
    struct Grade {
        const char* label;
        std::int32_t value;
    };
    static constexpr std::array<Grade, 4> GRADES = {{{"全部", -1}, {"S级", 0}, {"A级", 1}, {"B级", 2}}};

    // How many tabs a player of `level` gets with the two switches.
    static std::size_t tabCount(std::int32_t level, bool openGuidao, bool openSkillXL);

    explicit SkillPage(std::int32_t type = SPECIAL);
    ~SkillPage() override;

    void createFromCache() override;
    void dispose() override;

    // The filters' selected handler and the member-fusion hooks: nothing.
    void fenLeihandler(std::string name);
    void refreshRongHeUI() override {}
    void selectTargetRongHeRole(std::int32_t) {}

    void tabBar_changeHandler();
    // "touch" of the filters: the touched one selected, its grade applied.
    void onTouchHandler(engine::events::Event* event);
    // "triggered" of the exchange button and of the secret-shop button.
    void onTriggered(engine::events::Event* event);
    void gogogo(engine::events::Event* event);
    // Sends the marked seals and empties the marks.
    void exchange();
    void faceLoadComplete();

    const std::shared_ptr<components::QZTitlePanel1>& tabPanel() const { return _tabPanel; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<chongzhu::BtnSelect>& filter(std::size_t i) const { return _filters[i]; }
    const std::shared_ptr<components::QZButton>& shopButton() const { return _goToDarTorqIsland; }
    const std::shared_ptr<components::QZButton>& exchangeButton() const { return _exchange; }
    const std::shared_ptr<engine::display::Image>& titleSkin() const { return _titleSkin; }
    const std::shared_ptr<engine::text::TextField>& title() const { return _title; }
    std::int32_t selectAptType() const { return _selectAptType; }
    std::int32_t poolid() const { return _poolid; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onBag(const base::Value& bag);
    void showStoredOrAsk();
    // Fills the list with the rows of `tab` (dataProvider first); seal rows empty the marks.
    void fill(std::int32_t tab);
    std::int32_t selectedTab() const;

    std::int32_t _poolid = 0;
    std::int32_t _selectAptType = -1;
    std::shared_ptr<engine::text::TextField> _title;
    std::shared_ptr<engine::display::Image> _titleSkin;
    std::shared_ptr<components::QzList> _list;
    base::Value _data = nullptr;
    std::shared_ptr<components::QZTitlePanel1> _tabPanel;
    std::shared_ptr<components::QZButton> _goToDarTorqIsland;
    std::shared_ptr<components::QZButton> _exchange;
    // "全部", "S级", "A级", "B级" (_allBtn, _levelSBtn, _levelABtn, _levelBBtn).
    std::array<std::shared_ptr<chongzhu::BtnSelect>, 4> _filters;
};

} // namespace qz::ui::displays::skill
