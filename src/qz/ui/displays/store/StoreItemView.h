#pragma once
// An item list of the store: kind "daoju" lists the items on sale (CashShopDataManager::
// getCashItems("daoju")), kind "libao" the VIP gift packs still to buy (getLiBaoItems), one
// StoreItemElement a row in a layered scroll list, row i at i x (its height + 5 units), in the
// manager's order. The gift-pack list is built from the stored "LevelPrizeQueryRes", else once the
// reply to its query (19/3) comes, and again at every "LevelPrizeQueryRes" while the view is shown.
//
// Ownership: owns its list (the list owns the rows); the rows' icons load in the store page's pool.
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::common::layerScrollController {
class LayerScrollContainer;
}

namespace qz::ui::displays::store {

class StoreItemView : public components::QZKitControl {
public:
    static constexpr const char* ATLAS = "ui_bag";
    static constexpr const char* DAOJU = "daoju";
    static constexpr const char* LIBAO = "libao";
    static constexpr const char* KEY = "LevelPrizeQueryRes";

    StoreItemView(std::string itemType, std::int32_t poolid);
    ~StoreItemView() override;

    // Rebuilds the list for "LevelPrizeQueryRes" that is not null, while the view is shown and
    // built; anything else: nothing.
    void setData(std::string_view key, const base::Value& data) override;
    // Flattens the list's layers (the pool's pictures are in).
    void imgFlatten();
    void createStoreList();

    const std::string& itemType() const { return _itemType; }
    const std::shared_ptr<common::layerScrollController::LayerScrollContainer>& list() const
    {
        return _layerScrollContainer;
    }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    std::string _itemType;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    std::int32_t _poolid;
};

} // namespace qz::ui::displays::store
