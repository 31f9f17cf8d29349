#include "qz/common/NinjaWayLink.h"

#include "qz/common/NinjaWayCell.h"
#include "qz/common/Services.h"
#include "qz/common/image/RIPicture.h"

namespace qz::common {

namespace {

// Stands in for the ninja-way screens' cell: the picture of the item it holds, nothing else.
class StandInCell final : public NinjaWayCell {
public:
    explicit StandInCell(std::int32_t poolId) : poolId_(poolId) {}

    void setItemid(std::int32_t value) override
    {
        if (value == itemid() && picture_) return;
        NinjaWayCell::setItemid(value);
        if (picture_) picture_->removeFromParent(true);
        picture_ = value > 0 ? image::RISpiritIcon::create(value, poolId_) : nullptr;
        if (picture_) addChild(picture_);
    }

private:
    std::int32_t poolId_;
    std::shared_ptr<engine::display::DisplayObject> picture_;
};

class DefaultNinjaWay final : public NinjaWayLink {
public:
    std::shared_ptr<NinjaWayCell> createCell(std::int32_t itemId, std::int32_t poolId, bool) override
    {
        auto cell = base::make<StandInCell>(poolId);
        cell->setItemid(itemId);
        return cell;
    }
};

} // namespace

NinjaWayLink& NinjaWayLink::current()
{
    return Services::get<NinjaWayLink>([] { return std::make_shared<DefaultNinjaWay>(); });
}

void NinjaWayLink::install(std::shared_ptr<NinjaWayLink> link)
{
    Services::install(std::move(link));
}

} // namespace qz::common
