#pragma once
// The transfer scroll picker "选择传承卷轴" (as wide as the stage), which the transfer page's
// scroll icon opens modally into RoleDataManger::chuangongPop: one ChuanGongBagRender row per
// transfer scroll of BagDataManager::getChuanGongJuans (at most three; a scroll without its "TeShu"
// record gives no row), in a LayerScrollContainer of atlas "ui_bag".
//
//   auto pop = data::Screens::popUp("ChuanGongPopWindow");   // made, opened modal
//   roles->setChuangongPop(pop);
//
// - A row shows the scroll's small picture, name, description and "数量：N" with a use button
//   when the item bag holds it, else "数量：0" with a buy button; 25050003 not held has none.
// - Use (count ≥ 1): BagDataManager::selectJuanZhou, the transfer page's setSelectJuanZhou, and
//   the window closes; without the page on the stage nothing happens.
// - Buy (count < 1, so also an entry of quantity 0 under use skins): the "daoju" offer of the
//   scroll with sn > 0 sends 17/3 {sn, count: 1} when the ingots cover its list price (else the
//   recharge confirmation, nothing sent); the window stays open.
// - The item bag: asked for (7/1) when none is stored; BagDataManager hands "BagData" to the
//   window on the stage, and each held scroll's row takes its count and the use skins (a row
//   never gains a button it was built without).
//
// Ownership: owns its rows (in the container's layers) and a texture pool for the scroll
// pictures, released at dispose; dispose clears chuangongPop.
#include "qz/ui/common/layerScrollController/LayerElementBase.h"
#include "qz/ui/components/QZPopupWindow.h"

#include "base/Value.h"

#include <cstdint>
#include <functional>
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
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::common::image {
class ResTextureImageBase;
}
namespace qz::ui::common::layerScrollController {
class LayerScrollContainer;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::team {

class ChuanGongBagRender : public ui::common::layerScrollController::LayerElementBase {
public:
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

    static constexpr const char* LAYER_BG = "layerBg";
    static constexpr const char* LAYER_BTN = "layerBtn";
    static constexpr const char* LAYER_TEXT = "layerText";
    static constexpr const char* LAYER_ITEM = "layerItem";

    // `data`: {poolid, itemData: a scroll entry of getChuanGongJuans}; `closeFun` closes the
    // window (called once, by a use).
    ChuanGongBagRender(AtlasPtr atlas, base::Value data, std::function<void()> closeFun);
    ~ChuanGongBagRender() override;

    // The count shown and the use skins; nothing without the count field.
    void setCount(std::int32_t n);
    // "triggered" of the button.
    void onTouchHandler(engine::events::Event* event);
    void dispose() override;

    std::int32_t itemId() const;
    std::int32_t count() const { return _count; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    const std::shared_ptr<engine::text::TextField>& tfName() const { return _tfName; }
    const std::shared_ptr<engine::text::TextField>& tfDesc() const { return _tfDesc; }
    const std::shared_ptr<engine::text::TextField>& tfNum() const { return _tfNum; }
    // The button's skins ("" without a button).
    const std::string& upSkin() const { return upSkin_; }

protected:
    std::vector<std::string> makeLayerNames() const override;

private:
    void build();
    void skin(const char* up, const char* down);

    std::int32_t _count = 0;
    AtlasPtr _atlasUiBag;
    std::shared_ptr<engine::display::Image> _bg, _itemBgRed, _itemBgLong;
    std::shared_ptr<qz::common::image::ResTextureImageBase> _itemIcon;
    std::shared_ptr<engine::text::TextField> _tfName, _tfDesc, _tfNum;
    std::shared_ptr<components::QZButton> _btn;
    base::Value _data;
    std::function<void()> closeFun_;
    std::string upSkin_;
};

class ChuanGongPopWindow : public components::QZPopupWindow {
public:
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;
    static constexpr const char* ATLAS = "ui_bag";
    static constexpr const char* TITLE = "选择传承卷轴";

    ChuanGongPopWindow();
    ~ChuanGongPopWindow() override;

    // "BagData" from BagDataManager (the bag it hands): the held scrolls' counts, on the stage and
    // once built.
    void setData(std::string_view key, const base::Value& data) override;
    void imgFlatten() {}
    void dispose() override;

    const std::vector<std::shared_ptr<ChuanGongBagRender>>& cells() const { return _cells; }

protected:
    void initialize() override;
    void configUI() override;

private:
    void createBagList();

    std::int32_t _poolid = -1;
    AtlasPtr _atlasBag;
    std::shared_ptr<ui::common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    std::vector<std::shared_ptr<ChuanGongBagRender>> _cells;
};

} // namespace qz::ui::displays::team
