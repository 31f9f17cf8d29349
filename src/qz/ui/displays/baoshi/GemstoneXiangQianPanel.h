#pragma once
// The inlay tab of the gem page: the piece on the page (EquipDataManager::equipXiangQianData) with
// its icon, name, strengthen level, main attribute and the summary of its gems (the last four
// characters of each gem's name, a line break after socket 2), over the list of its sockets
// (GemstoneXiangQianRender rows). A panel without a piece shows nothing.
//
// updateView takes an inlay or removal reply: the stored equipment bag's piece of that uid and
// item id takes the reply's sockets; for the piece on show selectEquip and the record do too and
// the summary changes; the list is rebuilt at the scroll position it had.
//
// Ownership: owns its parts and a texture pool of its own, released with dispose.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class EquipIcon;
class QZIconLabel;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::baoshi {

class GemstoneXiangQianPanel : public engine::display::Sprite {
public:
    explicit GemstoneXiangQianPanel(std::shared_ptr<engine::textures::TextureAtlas> atlas);
    ~GemstoneXiangQianPanel() override;

    // The gem summary of the piece on show; "" without one.
    std::string getBaoshiStr() const;
    // Takes an inlay or removal reply.
    void updateView(const game::dataCenter::managers::Rec<net::data::player::EquipData>& equip);
    // The reply's sockets into the stored equipment bag's piece and, for the piece on the page,
    // into selectEquip and equipXiangQianData; true for the piece on the page. Nothing without a
    // stored bag.
    static bool takeReply(const game::dataCenter::managers::Rec<net::data::player::EquipData>& equip);
    // Rebuilds the socket list at _listpos.
    void showlist();

    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<engine::text::TextField>& summary() const { return _xiangQianInfo; }
    std::int32_t poolid() const { return _poolid; }

    void dispose() override;

private:
    void initView();
    void imgListFlatten();

    std::int32_t _poolid = 0;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::text::TextField> _itemName;
    std::shared_ptr<engine::text::TextField> _xiangQianInfo;
    std::shared_ptr<components::QZIconLabel> _levelIcon;
    std::shared_ptr<components::QZIconLabel> _attrIcon;
    std::shared_ptr<components::EquipIcon> _itemIcon;
    std::shared_ptr<components::QzList> _list;
    double _listpos = 0;
};

} // namespace qz::ui::displays::baoshi
