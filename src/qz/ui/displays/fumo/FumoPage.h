#pragma once
// The enchantment bag page "0111" (cached between visits): two tabs under one bar.
//
// - Tab 0, the bag: four category buttons ("全部", "武器", "防具", "饰品"; CATEGORIES, label skins)
//   over the list of pieces (FumoListRender rows from FumoDataManager::getFumoBagDataList for the
//   category). The category chosen is remembered (-1 at first, so "全部"); coming back to the tab
//   selects it again, which rebuilds the list. Without a stored bag the list asks for it (39/1).
// - Tab 1, carving: the captions "现有图纸:" and "现有材料:", six counts of the designs and
//   materials held (CARVING: icon and item id, counted in the item bag), the carving board and
//   three rows of a slot cell and a carve button; a carve button sends 39/5 {type: 0, 1, 2} under
//   the busy indicator and clears the category buttons. The page shows no result of its own: the
//   next "fumo_bag_data" brings the counts and the list up to date.
//
// A tab change stores tab − 1 as FumoDataManager::selectType. Every non-null "fumo_bag_data"
// refreshes the counts and reapplies the tab shown; null only hides the busy indicator. Making the
// page sets FumoDataManager::fumoOperateFromPage to "0111".
//
// Atlases: "ui_disciple" (ScreenAtlases "FumoPage", which the rows read), "ui_selectlist" and
// "ui3_fumo"; all three are forgotten on dispose.
//
// Ownership: owns its controls (the list owns the rows); its pictures load in a texture pool of
// its own, released by dispose.
#include "base/Value.h"
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
class QZTitlePanel;
class QzList;
} // namespace qz::ui::components
namespace qz::ui::displays::chongzhu {
class BtnSelect;
}

namespace qz::ui::displays::fumo {

class FumoPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_disciple";
    static constexpr const char* SELECT_ATLAS = "ui_selectlist";
    static constexpr const char* FUMO_ATLAS = "ui3_fumo";
    static constexpr std::array<const char*, 4> CATEGORIES = {"全部", "武器", "防具", "饰品"};
    // The six counts of the carving tab: the three designs, then the three materials.
    struct Count {
        const char* icon;
        std::int32_t itemId;
    };
    static constexpr std::array<Count, 6> CARVING = {{{"fmwu", 24000104},
                                                      {"fmyi", 24000105},
                                                      {"fmshi", 24000106},
                                                      {"huoyu", 24000100},
                                                      {"leiyu", 24000101},
                                                      {"yingyu", 24000102}}};

    // The slot kind of a category label: "武器" 0, "防具" 1, "饰品" 2, any other -1.
    static std::int32_t kindOf(const std::string& label);

    explicit FumoPage(std::int32_t type = NORMAL);
    ~FumoPage() override;

    void createFromCache() override;
    void dispose() override;

    void tabBar_changeHandler();
    // The category buttons' selected handler: the list of that kind.
    void fenLeihandler(std::string label);
    // "touch" of the category and carve buttons.
    void onTouchHandler(engine::events::Event* event);
    void faceLoadComplete();

    const std::shared_ptr<components::QZTitlePanel>& tabPanel() const { return _tabPanel; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<chongzhu::BtnSelect>& category(std::size_t i) const { return _categories[i]; }
    const std::shared_ptr<components::QZIconLabel>& count(std::size_t i) const { return _counts[i]; }
    const std::shared_ptr<components::QZButton>& carveButton(std::size_t i) const { return _carve[i]; }
    const std::shared_ptr<engine::display::Image>& content() const { return _content; }
    // Every element of the carving tab.
    std::vector<std::shared_ptr<engine::display::DisplayObject>> carvingParts() const;
    std::int32_t typeIndex() const { return _typeIndex; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onBag(const base::Value& data);
    void showStoredOrAsk();

    std::shared_ptr<components::QZTitlePanel> _tabPanel;
    base::Value _data = nullptr;
    std::int32_t _poolid = 0;
    std::shared_ptr<components::QzList> _list;
    // _allBtn, _wuQiBtn, _fangJuBtn, _shiPinBtn.
    std::array<std::shared_ptr<chongzhu::BtnSelect>, 4> _categories;
    std::int32_t _typeIndex = -1;
    std::shared_ptr<engine::text::TextField> _title1;
    std::shared_ptr<engine::text::TextField> _title2;
    std::shared_ptr<engine::display::Image> _content;
    // _wuIcon, _yiIcon, _shiIcon, _hyIcon, _lyIcon, _yyIcon.
    std::array<std::shared_ptr<components::QZIconLabel>, 6> _counts;
    // _wuBtn, _yiBtn, _shiBtn (no action) and _dkBtn1, _dkBtn2, _dkBtn3.
    std::array<std::shared_ptr<components::QZButton>, 3> _cells;
    std::array<std::shared_ptr<components::QZButton>, 3> _carve;
};

} // namespace qz::ui::displays::fumo
