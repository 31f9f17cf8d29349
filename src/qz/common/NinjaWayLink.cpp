#include "qz/common/NinjaWayLink.h"

#include "qz/common/NinjaWayCell.h"
#include "qz/common/Services.h"
#include "qz/common/image/RIPicture.h"

namespace qz::common {

namespace {

// Stands in for the ninja-way screens' cell: the item's picture, nothing else.
class StandInCell final : public NinjaWayCell {
public:
    void setFengYin(bool) override {}
    void setShowCount(bool) override {}
    void setStartRotation(bool) override {}
};

class DefaultNinjaWay final : public NinjaWayLink {
public:
    std::shared_ptr<NinjaWayCell> createCell(std::int32_t itemId, std::int32_t poolId, bool) override
    {
        auto cell = base::make<StandInCell>();
        cell->addChild(image::RISpiritIcon::create(itemId, poolId));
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
