#pragma once
// The ninja-way data manager.
// Reached as DataCenter::rendaoData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

#include <cstdint>
#include <memory>

namespace engine::textures {
class TextureAtlas;
}
namespace qz::common {
class RenDaoItem;
}

namespace qz::game::dataCenter::managers {

class IRenDaoManager {
public:
    virtual ~IRenDaoManager() = default;

    // Replaces or removes the item in "openRenDaoPage" and, when worn, in "teamRes".
    virtual void onUpdateSpiritInfo(const Rec<player::SpiritData>& spirit) = 0;

    // The item record of a worn item (its keys and values from the table "Spirit"); null for none.
    virtual std::shared_ptr<common::RenDaoItem> getRenDaoItemBySpiritData(
        const Rec<player::SpiritData>& spirit, std::int32_t poolId,
        const std::shared_ptr<engine::textures::TextureAtlas>& atlas) = 0;
    // The ninja-way position (0-7) the member page worked on last, for the choice page.
    virtual std::int32_t pos() const = 0;
    virtual void setPos(std::int32_t value) = 0;
};

} // namespace qz::game::dataCenter::managers
