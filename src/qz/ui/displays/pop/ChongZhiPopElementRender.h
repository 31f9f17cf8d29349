#pragma once
// One row of the recharge offers (ChongZhiPopWindow) and of the never-recharged form of the
// not-enough-ingots window: the row object of VipDataManager::getChonZhiList with the atlas
// "ui_chongzhi" and the window's texture pool.
//
// | type                     | row                                                              |
// |--------------------------|------------------------------------------------------------------|
// | "first"                  | head ("title_bg", 313 units): the gift's icons and names          |
// | "getyuanbao", "getlibao" | head: icons 40 units higher, and the claim button (3/12, 3/13)    |
// | any other ("chongzhi")   | tier ("list_bg", 145 units): price = ingots, bonus, pay button   |
//
// A tier's price reads `value` + "个91豆" on the 91 channels (flags 1, 1004, 1504). A tapped tier
// of a player who never recharged goes to the first-recharge upsell unless it is the largest of
// VipDataManager::chongzhiObjectArr (the same object, first there; a tier not found there is not the
// largest); otherwise it is paid (RechargePayment.h). The balance answer is heard only while the
// row lives and is not disposed.
#include "base/Value.h"
#include "qz/ui/components/QzLayerElementRender.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::pop {

class ChongZhiPopElementRender : public components::QzLayerElementRender {
public:
    ChongZhiPopElementRender(const base::Value& data, std::shared_ptr<engine::textures::TextureAtlas> atlas,
                             std::int32_t poolId);

    // A row, built.
    static std::shared_ptr<ChongZhiPopElementRender> create(const base::Value& data,
                                                            std::shared_ptr<engine::textures::TextureAtlas> atlas,
                                                            std::int32_t poolId);

    // Whether the row object is a head row ("first", "getyuanbao", "getlibao").
    static bool isHead(const base::Value& data);
    // A tier's price text on this build's channel.
    static std::string priceText(const base::Value& value);

    const std::shared_ptr<engine::display::Image>& background() const { return _bg; }
    // Null on a "first" head row.
    const std::shared_ptr<components::QZButton>& button() const { return _btn; }
    // The item names of a head row, the price, "=", the ingots and the bonus of a tier row.
    const std::vector<std::shared_ptr<engine::text::TextField>>& texts() const { return texts_; }

    void initUI() override;
    void dispose() override;

    // The row's tap, as its button's "triggered".
    void onTrigger(engine::events::Event* event);
    // The balance is in: the recharge centre or confirmation of this tier.
    void onUpdateSorvelbi();

protected:
    std::vector<std::string> makeLayerNames() const override;

private:
    void buildHead(const std::string& type);
    void buildTier();

    std::int32_t _poolId;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<components::QZButton> _btn;
    std::vector<std::shared_ptr<engine::text::TextField>> texts_;
    bool disposed_ = false;
};

} // namespace qz::ui::displays::pop
