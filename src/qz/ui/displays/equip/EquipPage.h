#pragma once
// The equipment bag page "0102" (cached between visits; the top bar TitleInfoUI2 above it): a tab
// bar of actions over one list of the pieces owned, four category toggles ("全部", "武器", "防具",
// "饰品") above it.
//
//   tab   recast switch on        recast switch off
//   0     strengthen              strengthen          EquipListRender rows (their buttons lead on)
//   1     refine                  refine              EquipListRender rows
//   2     reforge                 fragments           EquipListRender rows / the fragment view
//   3     smelt                   -                   FenJieListRender rows, quick select, confirm
//   4     fragments               -                   EquipFragmentListRender rows, no toggles
//
// The layout is read from the recast switch at the build and at every tab change (TABS). A tab
// change stores tab − 1 as EquipDataManager::selectType and selects the toggle of the category
// shown, which builds that category's list; the smelt tab leaves 145 u below the list for its two
// buttons (10 u below it), the other list tabs 45 u, the fragment tab keeps the list as high as
// it was (five tabs) or 45 u (three). Every delivery but the smelt reply runs the tab change again;
// before the first one the page waits on tab 0 with an empty list, the bag asked for once.
//
// Smelting: the rows tick pieces into EquipDataManager::equipFenJieIds (emptied whenever the smelt
// list is rebuilt). Quick select lists the category with the first ten rows of grade 3 or lower
// (not accessories) pre-marked, and selects the first ten rows of shown grade 3 or lower (not
// accessories), scrolling to |n − 2| × 165 u for n selected. Confirm with nothing ticked tells
// "请选择一件装备"; a ticked accessory, a piece of grade 2 or better, a uid no longer in the bag or
// a piece without its "ZhuangBei" record asks first ("提示"); else it sends 5/15 {equips} at once.
// The reply opens FenJieResultPopWindow and asks for the bag again (5/1).
//
// Data: the stored "EquipBagData" at the build, else 5/1; the fragment view the stored
// "FragmentBagData", else 5/7. From the page cache: below tab 4 the stored bag (or 5/1), else the
// fragment bag (or 5/7); tab and category are kept.
//
// Atlases: "ui_disciple" (ScreenAtlases "EquipPage", which the equipment rows read) and
// "ui_selectlist" (FenJieListRender::SELECT_ATLAS); both entries are forgotten on dispose.
//
// Ownership: owns its controls (the list owns the rows); its pictures load in a texture pool of
// its own, released by dispose.
#include "base/Value.h"
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace qz::ui::components {
class QZButton;
class QZTitlePanel;
class QzList;
} // namespace qz::ui::components
namespace qz::ui::displays::chongzhu {
class BtnSelect;
}

namespace qz::ui::displays::equip {

class EquipPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_disciple";
    static constexpr const char* SELECT_ATLAS = "ui_selectlist";
    static constexpr std::array<const char*, 4> CATEGORIES = {"全部", "武器", "防具", "饰品"};
    static constexpr const char* CONFIRM_TITLE = "提示";
    static constexpr const char* CONFIRM_TEXT = "是否确定分解A级以上装备或者饰品？";
    static constexpr const char* NOTHING_SELECTED = "请选择一件装备";
    // Quick select looks at this many rows at most.
    static constexpr std::size_t QUICK_ROWS = 10;

    // The tab bar's entries: the texture of each tab, and whether a tab is the fragment view.
    struct Tabs {
        std::vector<const char*> icons;
        std::int32_t fragmentTab;
        std::int32_t smeltTab; // -1: none
    };
    static Tabs tabs(bool recast);

    // The category code of a toggle's name: -1 all (and any other name), 0 weapons, 1 armour,
    // 2 accessories.
    static std::int32_t categoryOf(const std::string& name);

    explicit EquipPage(std::int32_t type = NORMAL);
    ~EquipPage() override;

    void createFromCache() override;
    void dispose() override;

    // The toggles' selected handler: the list of that category for the tab shown.
    void fenLeihandler(std::string name);
    // The tab bar's change: see the header.
    void tabBar_changeHandler();
    // "touch" of the toggles: the touched one selected, the others not.
    void onTouchHandler(engine::events::Event* event);
    // "triggered" of quick select and confirm.
    void onTrigger(engine::events::Event* event);
    // The smelt request for the selection (also the confirmation's OK).
    void sendSmeltEquip();
    // The texture pool's completion: the rows drawn again with their icons.
    void faceLoadComplete();

    const std::shared_ptr<components::QZTitlePanel>& tabPanel() const { return _tabPanel; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<chongzhu::BtnSelect>& toggle(std::size_t i) const { return _toggles[i]; }
    const std::shared_ptr<components::QZButton>& xuanShiJianBtn() const { return _xuanShiJianBtn; }
    const std::shared_ptr<components::QZButton>& queDingBtn() const { return _queDingBtn; }
    const std::shared_ptr<components::QZButton>& sellBtn() const { return _sellBtn; }
    const std::shared_ptr<engine::display::Image>& title() const { return _title; }
    std::int32_t typeIndex() const { return _typeIndex; }
    std::int32_t poolid() const { return _poolid; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void deliver(std::string_view key, const base::Value& data);
    void onBag(const base::Value& data);
    void onFragments(const base::Value& data);
    void onSmelt(const base::Value& data);
    void quickSelect();
    void confirm();
    void onSell(engine::events::Event* event);
    std::int32_t selectedTab() const;

    std::shared_ptr<components::QZTitlePanel> _tabPanel;
    std::shared_ptr<components::QZButton> _sellBtn;
    base::Value _data = nullptr;
    std::int32_t _poolid = 0;
    std::shared_ptr<components::QzList> _list;
    std::array<std::shared_ptr<chongzhu::BtnSelect>, 4> _toggles;
    std::shared_ptr<components::QZButton> _xuanShiJianBtn;
    std::shared_ptr<components::QZButton> _queDingBtn;
    std::shared_ptr<engine::display::Image> _title;
    std::int32_t _typeIndex = -1;
    // A bag, a fragment bag or a stored bag has reached the page: until then the bar's build shows
    // tab 0 over an empty list (the bag asked for once).
    bool delivered_ = false;
};

} // namespace qz::ui::displays::equip
