#pragma once
// The ninja-way page's essence tab: the banner "desc_jingqi", the essence balance beside
// "icon_jingqi" (empty until 32/3 answers) and the list of exchangeable items, one
// JingQiListRender a row, each carrying the panel's atlas. Built, it asks for the balance (32/3).
//
// Keys (handed over by the page): "requestJingQiRenDaoPage" shows the balance; "duihuanJingQiSuccess"
// shows "成功兑换忍道" and the new balance and appends the item gained to the stored
// "openRenDaoPage", so that every list built afterwards shows it (the exchange list stays).
//
// Ownership: owns its texture pool (released on dispose), its children.
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace qz::net::data::player {
class SpiritExchangeRes;
class SpiritSoulRes;
} // namespace qz::net::data::player
namespace qz::ui::components {
class QzList;
}

namespace qz::ui::displays::rendao {

class JingQiPanel : public components::QZKitControl {
public:
    static constexpr const char* ATLAS = "ui2_rendao_jingqi";

    JingQiPanel();
    ~JingQiPanel() override;

    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<engine::text::TextField>& balance() const { return _jingqiTf; }
    const std::shared_ptr<engine::display::Image>& balanceIcon() const { return _jingQiIcon; }
    std::int32_t poolId() const { return _poolid; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void okfun() {}
    void onSoul(const net::data::player::SpiritSoulRes& res);
    void onExchange(const net::data::player::SpiritExchangeRes& res);

    std::int32_t _poolid = 0;
    std::shared_ptr<engine::display::Image> _desc;
    std::shared_ptr<engine::display::Image> _jingQiIcon;
    std::shared_ptr<engine::text::TextField> _jingqiTf;
    std::shared_ptr<components::QzList> _list;
};

} // namespace qz::ui::displays::rendao
