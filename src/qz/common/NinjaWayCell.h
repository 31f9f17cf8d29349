#pragma once
// What the item icon factory and the team member page use of a ninja-way item cell: a display
// object whose picture loads through a texture pool, the position it stands for, the item it
// holds (its id and record), and the looks it switches (the sealed look, the name, the count and
// the level shown, the turning animation). The ninja-way screens derive their cell from this and
// make it through the NinjaWayLink; a derived cell redraws in its setters and calls these.
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>

namespace qz::common {

class RenDaoItem;

class NinjaWayCell : public engine::display::Sprite {
public:
    // The ninja-way position (0-7) the cell stands for; -1 when none.
    std::int32_t pos = -1;

    std::int32_t itemid() const { return itemid_; }
    virtual void setItemid(std::int32_t value) { itemid_ = value; }
    const std::shared_ptr<RenDaoItem>& data() const { return data_; }
    virtual void setData(std::shared_ptr<RenDaoItem> value) { data_ = std::move(value); }
    bool fengYin() const { return fengYin_; }
    virtual void setFengYin(bool value) { fengYin_ = value; }
    bool showName() const { return showName_; }
    virtual void setShowName(bool value) { showName_ = value; }
    bool showCount() const { return showCount_; }
    virtual void setShowCount(bool value) { showCount_ = value; }
    // The level shown.
    std::int32_t count() const { return count_; }
    virtual void setCount(std::int32_t value) { count_ = value; }
    bool startRotation() const { return rotating_; }
    virtual void setStartRotation(bool value) { rotating_ = value; }

protected:
    NinjaWayCell() = default;

private:
    std::int32_t itemid_ = 0;
    std::shared_ptr<RenDaoItem> data_;
    bool fengYin_ = false;
    bool showName_ = false;
    bool showCount_ = false;
    std::int32_t count_ = 0;
    bool rotating_ = false;
};

} // namespace qz::common
