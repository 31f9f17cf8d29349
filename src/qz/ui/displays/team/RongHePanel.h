#pragma once
// The fusion tab of the member list: a strip of heads, one per recipe of table "Fuse" whose target
// is enabled (the game configuration's fuseMembers, then the built-in list), over a paged list of
// one RongHeCellRender per recipe, in ascending recipe id, and the steps' picture and line.
//
// - Tapping a head turns the pages to its recipe (through the page's selectTargetRongHeRole); a page
//   turned scrolls the strip at once to its head.
// - The head rows read copies of the recipes with rank (the recipe id) and poolid added: the
//   table's cached records stay as read.
// - The help window (RongHeHelpWindow) opens through showHelpWindow; no button on the panel calls it.
//
// Sizes in design units (times uiScale); the panel's origin is its background's top left.
//
// Ownership: holds its controls and a texture pool for every head of the strip and the cells,
// given back at dispose; the bag and the managers are the page's.
#include "qz/ui/components/QZKitControl.h"

#include "base/Value.h"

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
namespace kit::data {
class ListCollection;
}
namespace qz::game::dataCenter::managers {
class ISkillDataManager;
class IEquipDataManager;
} // namespace qz::game::dataCenter::managers
namespace qz::net::data::player {
class RoleBagData;
}
namespace qz::ui::components {
class QzLayerPageList;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::team {

class RongHePanel : public components::QZKitControl {
public:
    static constexpr const char* ATLAS = "ui2_ronghe";
    static constexpr const char* STEPS = "选择需要进阶的队员→点击进阶按钮→选择被传承的队员→点击进阶并确认";
    // The targets offered whatever the configuration says.
    static const std::vector<std::int32_t>& defaultFuseMembers();

    RongHePanel(std::shared_ptr<net::data::player::RoleBagData> roleBag,
                std::shared_ptr<game::dataCenter::managers::ISkillDataManager> skillHandler,
                std::shared_ptr<game::dataCenter::managers::IEquipDataManager> equipHandler, double borderWidth,
                double borderHeight);
    ~RongHePanel() override;

    // The kept recipes (copies), by ascending recipe id.
    std::shared_ptr<kit::data::ListCollection> getHeadListData() const;
    void selectTargetRongHeRole(std::int32_t index);
    void list_scrollHandler(std::int32_t pageIndex);
    void faceLoadComplete();
    void showHelpWindow(engine::events::Event* event = nullptr);
    void dispose() override;

    std::int32_t poolId() const { return _poolId; }
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas() const { return _rongHeAtlas; }
    double cellHeight() const { return _tempH; }
    const std::shared_ptr<components::QzList>& headList() const { return _headList; }
    const std::shared_ptr<components::QzLayerPageList>& pages() const { return _rongHeListLayer; }
    const std::shared_ptr<engine::text::TextField>& steps() const { return _steps; }

protected:
    void initialize() override;
    void initUI() override;
    void initData();

private:
    std::int32_t _poolId = -1;
    std::shared_ptr<components::QzList> _headList;
    std::shared_ptr<components::QzLayerPageList> _rongHeListLayer;
    std::shared_ptr<engine::textures::TextureAtlas> _rongHeAtlas;
    std::shared_ptr<net::data::player::RoleBagData> _roleBagData;
    std::shared_ptr<game::dataCenter::managers::ISkillDataManager> _skillHandler;
    std::shared_ptr<game::dataCenter::managers::IEquipDataManager> _equipHandler;
    std::shared_ptr<engine::display::Image> _bgImg;
    std::shared_ptr<engine::display::Image> _headListBg;
    std::shared_ptr<engine::text::TextField> _steps;
    double _tempH = 0;
    double _borderWidth;
    double _borderHeight;
};

} // namespace qz::ui::displays::team
