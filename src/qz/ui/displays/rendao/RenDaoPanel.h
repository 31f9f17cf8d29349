#pragma once
// The ninja-way page's items tab: the description "desc_rendao" centred at the top and below it the
// list of every item of the player, worn or not, grade A first (RenDaoManager::getOwenRenDaoItems),
// one RenDaoOwenListRender a row. It reads the stored "openRenDaoPage" once, when it is built; a
// player without items (or without the record) sees the description over an empty list.
//
// Ownership: owns its texture pool (opened when made, released on dispose), the description and
// the list.
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}

namespace qz::ui::components {
class QzList;
}

namespace qz::ui::displays::rendao {

class RenDaoPanel : public components::QZKitControl {
public:
    static constexpr const char* ATLAS = "ui2_rendao_rendao";

    RenDaoPanel();
    ~RenDaoPanel() override;

    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<engine::display::Image>& desc() const { return _desc; }
    std::int32_t poolId() const { return _poolid; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void okFun() {}

    std::int32_t _poolid = 0;
    std::shared_ptr<engine::display::Image> _desc;
    std::shared_ptr<components::QzList> _list;
};

} // namespace qz::ui::displays::rendao
