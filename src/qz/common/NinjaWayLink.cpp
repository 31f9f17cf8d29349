#include "qz/common/NinjaWayLink.h"

#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "qz/common/NinjaWayCell.h"
#include "qz/common/Services.h"
#include "qz/common/image/RIPicture.h"

namespace qz::common {

namespace {

// Stands in for the ninja-way screens' cell: the picture of the item it holds; once it is told a
// seal state (the team member page's positions), a box beneath it too, "封" on it while sealed.
class StandInCell final : public NinjaWayCell {
public:
    // The box is as large as the item pictures.
    static constexpr double kBox = 96;

    explicit StandInCell(std::int32_t poolId) : poolId_(poolId) {}

    void setItemid(std::int32_t value) override
    {
        if (value == itemid() && picture_) return;
        NinjaWayCell::setItemid(value);
        if (picture_) picture_->removeFromParent(true);
        picture_ = value > 0 ? image::RISpiritIcon::create(value, poolId_) : nullptr;
        if (picture_) addChild(picture_);
    }

    void setFengYin(bool value) override
    {
        NinjaWayCell::setFengYin(value);
        if (!box_) {
            box_ = base::make<engine::display::Quad>(kBox, kBox, 0x2A2A34);
            box_->setAlpha(0.8);
            addChildAt(box_, 0);
            seal_ = base::make<engine::text::TextField>(std::int32_t(kBox), std::int32_t(kBox), "封", "Verdana", 40,
                                                        0xB0B0B8, true);
            seal_->setTouchable(false);
            addChildAt(seal_, 1);
        }
        seal_->setVisible(value);
    }

private:
    std::int32_t poolId_;
    std::shared_ptr<engine::display::DisplayObject> picture_;
    std::shared_ptr<engine::display::Quad> box_;
    std::shared_ptr<engine::text::TextField> seal_;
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
