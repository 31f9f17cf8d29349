#pragma once
// One recipe's page of the fusion panel: the target's head on the centre plate inside the ring,
// eight material slots on the ring (clockwise from the top: the recipe's members, then its skills,
// then its equipment pieces, then locks; materials past the eighth are ignored), the target's name
// under the ring and the advance button at the left.
//
// - A material the player lacks carries "head_mask" of the icon atlas and turns the button's icon
//   to "btn_ronghe3" (else "btn_ronghe1"); the button stays enabled. An unowned target is masked
//   but counts for nothing. A slot without a descriptor or of another type shows the lock.
// - Taps: the target and member slots open RoleInfoPanel (information only), a skill slot
//   SkillInfoPanel, an equipment slot EquipInfoPanel; the button opens RonghePopWindow with the
//   recipe's popData when every shown material is owned, else only shows "进阶材料不足！".
//   Locks take no taps; taps go through the paged list's tap rule.
//
// Sizes in design units; H is the cell height, offsetX shifts the content left.
//
// Ownership: holds its parts; pictures load through the panel's pool (poolId of the item).
#include "qz/ui/components/QzLayerPageListRender.h"

#include "base/Point.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZButton;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::displays::team {

class RongHeCellRender : public components::QzLayerPageListRender {
public:
    static constexpr const char* NOT_ENOUGH = "进阶材料不足！";
    static constexpr std::size_t SLOTS = 8;

    RongHeCellRender(std::shared_ptr<engine::textures::TextureAtlas> atlas, double height, double offsetX);
    ~RongHeCellRender() override;

    // The key is ignored.
    void setData(std::string_view key, const base::Value& data) override;
    void dispose() override;

    double width() const override;
    double height() const override;

    bool hasEnoughCaiLiao() const { return _hasEnoughCaiLiao; }
    const std::vector<std::shared_ptr<engine::display::DisplayObject>>& slots() const { return _rongHeCells; }
    const std::vector<base::Point>& positions() const { return _posVec; }
    const std::shared_ptr<components::RoleHeadCell>& targetCell() const { return _targetCell; }
    const std::shared_ptr<engine::display::Image>& targetMask() const { return _targetMask; }
    const std::shared_ptr<components::QZButton>& button() const { return _rongHeBtn; }
    const std::shared_ptr<engine::display::Image>& centerSkin() const { return _centerSkin; }
    const std::shared_ptr<engine::text::TextField>& targetName() const { return _targetName; }
    // The name of the button's default icon ("btn_ronghe1" or "btn_ronghe3").
    const char* buttonIcon() const { return _buttonIcon; }

protected:
    void onTouch(engine::events::TouchEvent* event) override;

private:
    void creatUI();
    void initPos();
    void creatHeadCell(const base::Value& materials);
    void listen(engine::display::DisplayObject& part);
    void dropSlots();
    void dropTarget();

    std::int32_t _poolId = -1;
    bool _hasEnoughCaiLiao = true;
    std::shared_ptr<components::RoleHeadCell> _targetCell;
    std::shared_ptr<engine::display::Image> _targetMask;
    std::shared_ptr<engine::display::Image> _targetNameSkin;
    std::shared_ptr<engine::text::TextField> _targetName;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    base::Value _data = nullptr;
    base::Value _popData = nullptr;
    base::Value _materials = nullptr;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> _rongHeCells;
    std::shared_ptr<components::QZButton> _rongHeBtn;
    std::shared_ptr<engine::display::Image> _centerSkin;
    std::vector<base::Point> _posVec;
    double _offsetX;
    const char* _buttonIcon = "btn_ronghe1";
};

} // namespace qz::ui::displays::team
