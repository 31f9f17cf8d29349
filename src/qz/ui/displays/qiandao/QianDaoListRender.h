#pragma once
// A row of the sign-in window: the background "itemcell_bg", the day's prizes as prize icons
// (ItemIcon, an id -1 shown as yuanbao, a badge for an amount above 0) and the day button by state:
// "btn_" + (day + 1) + "_day_disable" (0) or "btn_" + (day + 1) + "_day" (1) at background width
// - 135 units, "lingqu" (2) at background x + width - 125 units. A state outside 0-2 has no
// button (traced). Any touch of a claimable day's button sends its claim once through
// QianDaoManager::requestQianDao and tells the window (QianDaoPopWindow::claimSent).
//
// The claim guard `sended` belongs to the day shown: the row keeps the day it claimed, so a row
// the list gives another day can claim that one. The same record again changes nothing.
#include "qz/ui/components/QzListRender.h"
#include "qz/ui/displays/qiandao/QianDayData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}

namespace qz::ui::displays::qiandao {

class ItemIcon;

class QianDaoListRender : public components::QzListRender {
public:
    QianDaoListRender();

    // Replaces the prize icons by those of `items` ([{itemid, count}]).
    void setItems(const base::Value& items);
    // The button picture for the shown state; none for a state outside 0-2.
    std::optional<std::string> getbtnImg() const;
    void onLingQu(engine::events::Event* event);
    void removeItemIcon();

    // Whether the claim of the day shown went out.
    bool sended() const { return sendedDay_ && *sendedDay_ == _tdata.day; }

    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::display::Image>& btnImg() const { return _btnImg; }
    const std::vector<std::shared_ptr<ItemIcon>>& items() const { return _items; }
    const QianDayData& tdata() const { return _tdata; }

    double width() const override;
    double height() const override;

    void dispose() override;

protected:
    void applyData() override;

private:
    std::optional<std::int32_t> sendedDay_;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::display::Image> _btnImg;
    std::shared_ptr<engine::display::Image> _bg;
    std::vector<std::shared_ptr<ItemIcon>> _items;
    QianDayData _tdata;
    base::Value shown_ = nullptr;
};

} // namespace qz::ui::displays::qiandao
