#pragma once
// The information pop-up of one ninja-way item ("忍道信息", the standard frame with its close
// button): the item's cell, name, grade with level ("N级"), and the bonus it gives the member wearing
// it ("增加队员" and one line per attribute: "+" + base + (level - 1) × gain; a two-attribute item
// two black lines 40 u apart, a one-attribute item one brown line). Two buttons act by the type
// its opener gives:
//
//   type        left button                        right button
//   "team"      change the item ("0505")           level it up, back to "02"
//   "duihuan"   exchange essence for it (32/4)     close
//   "weihuode"  (hidden)                           close, centred
//   any other   level it up, back to "0503"        close
//
// A button acts on the ended touch of a touch that began on it, wherever it ends, and closes the
// pop-up. Levelling up writes the ninja-way manager's enterType first, then, below level 20,
// shengji_item and empty feed lists and switches to "0504"; at 20 it says "已达最高等级!". For
// "duihuan" the extra object {atlas, jingqi} puts the essence price above the exchange button when
// it has an atlas ("icon_jingqi" of it).
//
// Made typed or by name with [item (a RenDaoItem, or a plain object of its fields), type, extra].
// Asked for without an item it opens nothing: it builds nothing and closes on the next frame
// (traced). The item's picture loads in the pop-up's own texture pool, released once, on close or
// dispose.
//
// Ownership: owns its parts; holds the item shared with its opener.
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class DisplayObject;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::common {
class RenDaoItem;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::rendao {

class RenDaoCell;

class RenDaoInfoPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    explicit RenDaoInfoPopWindow(std::shared_ptr<qz::common::RenDaoItem> item = nullptr, std::string type = "",
                                 base::Value extra = nullptr);
    ~RenDaoInfoPopWindow() override;

    // [item, type, extra]
    void construct(const base::Value& args) override;

    // The texture pool's completion: nothing.
    void okfunHandler() {}
    // The level-up page for the item: empty feed lists, the item as shengji_item, "0504".
    void switchRenDaoShengJiPage();
    // The "touch" of both buttons.
    void onTrigger(engine::events::Event* event);
    void closeWindow() override;
    void dispose() override;

    const std::shared_ptr<qz::common::RenDaoItem>& item() const { return _item; }
    const std::string& type() const { return _type; }
    std::int32_t poolid() const { return _poolid; }
    const std::shared_ptr<RenDaoCell>& rendaoCell() const { return _rendaoCell; }
    const std::shared_ptr<engine::text::TextField>& nameTf() const { return _nameTf; }
    const std::shared_ptr<components::QZIconLabel>& aptIcon() const { return _aptIcon; }
    const std::shared_ptr<components::QZIconLabel>& actIcon() const { return _actIcon; }
    const std::shared_ptr<components::QZIconLabel>& actIcon2() const { return _actIcon2; }
    const std::shared_ptr<engine::text::TextField>& descTf() const { return _descTf; }
    const std::shared_ptr<components::QZButton>& btnClose() const { return _btnClose; }
    const std::shared_ptr<components::QZButton>& btnShengJi() const { return _btnShengJi; }
    // The essence price's icon and text ("duihuan" with an atlas), else null.
    const std::shared_ptr<engine::display::DisplayObject>& priceIcon() const { return _priceIcon; }
    const std::shared_ptr<engine::text::TextField>& priceTf() const { return _priceTf; }

protected:
    void initialize() override;
    void configUI() override;

private:
    // enterType, then the level-up page below the highest level, else the notice.
    void levelUp(const char* enterType);
    void removeParts();
    void releasePool();

    std::int32_t _poolid = -1;
    std::shared_ptr<qz::common::RenDaoItem> _item;
    std::string _type;
    base::Value _otherData;
    std::shared_ptr<RenDaoCell> _rendaoCell;
    std::shared_ptr<engine::text::TextField> _nameTf;
    std::shared_ptr<components::QZIconLabel> _aptIcon;
    std::shared_ptr<components::QZIconLabel> _actIcon;
    std::shared_ptr<components::QZIconLabel> _actIcon2;
    std::shared_ptr<engine::text::TextField> _descTf;
    std::shared_ptr<components::QZButton> _btnClose;
    std::shared_ptr<components::QZButton> _btnShengJi;
    std::shared_ptr<engine::display::DisplayObject> _priceIcon;
    std::shared_ptr<engine::text::TextField> _priceTf;
};

} // namespace qz::ui::displays::rendao
