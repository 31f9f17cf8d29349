#pragma once
// The growth fund's page of the events hub "04" (atlas "ui2_playgrow_page"): the offer (the fund's
// title, three lines with the fund's name, the total it returns, the sum of "Huodong"/"GrowPrize"
// `gains`, and "VIP3或以上玩家可购买(需消耗N元宝)" with the price `info.reqYuanbao`), the recharge and
// purchase buttons while the fund is not bought, and a list of one PlayerGrowElementRender per
// return level in numeric order.
//
// Purchase: below VIP 3 the notice "VIP3或以上玩家才可以购买(需消耗1000元宝)！" (fixed wording); with
// at least the price in 元宝 the notice "购买成功！" at once and 19/6; else "队长，您的元宝不足，通过
// 充值可获得元宝。". Recharge opens ChongZhiPopWindow. Actions 6 and 7 have no reply: the page
// changes only with the next growth fund record ("playergrowOpen"); one whose `canFetch` is
// non-zero removes both buttons and the list moves up to their top.
//
// The cell asks for the record (19/5) when it is made and the store holds none, and when its view
// is built without one (with the busy indicator). A record that arrives while the view is not built
// is only held; the next build shows it.
//
// Opened alone (not a page of a list), the cell builds at once in the stage width and 700 units.
//
// Ownership: owns its display; its texture pool (the rows' icons) lives from its construction to
// its dispose, so a rebuilt view hands the same pool to its rows.
#include "qz/ui/displays/qiyu/HubCell.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::huodong {
class GrowHuodongQueryRes;
}
namespace qz::ui::components {
class QZButton;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu::playergrow {

class PlayerGrowCell : public HubCell {
public:
    static constexpr const char* ATLAS = "ui2_playgrow_page";
    // The VIP picture's atlas.
    static constexpr const char* TITLE_ATLAS = "ui_title";

    PlayerGrowCell();
    ~PlayerGrowCell() override;

    // The sum of every return amount of "Huodong"/"GrowPrize".
    static std::int64_t totalGains();

    void setData(std::string_view key, const base::Value& data) override;
    void createUIWidthData() override;
    void removeDisExceptData() override;
    void dispose() override;
    void updateView();
    void onBuyHand(engine::events::Event* event);

    double width() const override;
    double height() const override;

    const std::shared_ptr<components::QzList>& list() const { return _layerScrollContainer; }
    const std::shared_ptr<components::QZButton>& btnReChange() const { return _btnReChange; }
    const std::shared_ptr<components::QZButton>& btnBuy() const { return _btnBuy; }
    const std::shared_ptr<engine::text::TextField>& total() const { return total_; }
    std::int32_t listY() const { return _listY; }
    std::int32_t listY2() const { return _listY2; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void initBaseView();
    void updateBtnStatus();
    void createCells();
    void clearLayer();
    void dropButtons();
    void faceLoadComplete();

    std::shared_ptr<net::data::huodong::GrowHuodongQueryRes> _data;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<components::QzList> _layerScrollContainer;
    std::shared_ptr<components::QZButton> _btnReChange;
    std::shared_ptr<components::QZButton> _btnBuy;
    std::shared_ptr<engine::text::TextField> total_;
    std::int32_t _poolId = -1;
    std::int32_t _listY = 0;
    std::int32_t _listY2 = 0;
    bool baseBuilt_ = false;
};

} // namespace qz::ui::displays::qiyu::playergrow
