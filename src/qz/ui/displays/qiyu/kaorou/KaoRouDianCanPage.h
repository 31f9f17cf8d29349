#pragma once
// The feast's ordering page for the chosen member: the food on the grill as a row of nine slots
// (the food of the server's `pos` in the centre slot, lower gains to its left, higher to its
// right), the member's head with the gain of the food on the grill above it and the member's feast
// potential below, the steak order (100 gold), the ordinary order (free four times a day, then at
// the server's price), the coupons gained today, the feasts left and the open-feast button.
//
// Built, it asks for the feast state (33/1). Replies come through the cell: "kaorouDianCanRes"
// (the query and every order) and "kaorouKaiChiRes" (the feast opened, which reports the gain in
// the result pop-up). With no feast left and the events hub on the stage it hands the coupon
// counts to the hub as "kaorouDuiHuan", which replaces it, and touches nothing afterwards.
//
// A `pos` outside 0-4 shows and counts the nearest food (bacon below, steak above), traced.
// A carousel move started while the last one runs ends that one's tweens first.
//
// Ownership: holds a texture pool of its own and the carousel's tweens, both ended when disposed.
#include "base/Value.h"
#include "qz/ui/components/QZKitControl.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::animation {
class Tween;
}
namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu::kaorou {

class KaoRouDianCanPage : public components::QZKitControl {
public:
    static constexpr std::int32_t kSlots = 9;
    struct Slot {
        double x, y, alpha, scale;
    };

    explicit KaoRouDianCanPage(const base::Value& member = base::Value());
    ~KaoRouDianCanPage() override;

    void setData(std::string_view key, const base::Value& data) override;
    // Another member was chosen.
    void updateRoleCell(const base::Value& member);
    void setFoodPos(std::int32_t pos);

    void onniupailistener(engine::events::Event* event);
    void ondianCanlistener(engine::events::Event* event);
    void onkaiChilistener(engine::events::Event* event);
    void onHeadListener(engine::events::Event* event);

    std::int32_t roleId() const { return _roleid; }
    std::int32_t freeCount() const { return _freeCount; }
    std::int32_t curPos() const { return _curPos; }
    std::int32_t preAddQianli() const { return _preAddQianli; }
    const std::array<std::shared_ptr<engine::display::Image>, kSlots>& foods() const { return _foodVec; }
    const std::array<Slot, kSlots>& slots() const { return _foodPos; }
    const std::shared_ptr<engine::display::Image>& foodName() const { return _foodNameImg; }
    const std::vector<std::shared_ptr<engine::animation::Tween>>& tweens() const { return _tweens; }
    const std::shared_ptr<components::QZButton>& niupaiButton() const { return _niupaiBtn; }
    const std::shared_ptr<components::QZButton>& diancanButton() const { return _diancanBtn; }
    const std::shared_ptr<components::QZButton>& kaichiButton() const { return _kaichiBtn; }
    const std::shared_ptr<components::QZIconLabel>& priceLabel() const { return _yinbiTf; }
    const std::shared_ptr<engine::text::TextField>& gainText() const { return _qianliTf; }
    const std::shared_ptr<engine::text::TextField>& potentialText() const { return _qianliBiTf; }
    const std::shared_ptr<engine::text::TextField>& freeText() const { return _freeCountTf; }
    const std::shared_ptr<engine::text::TextField>& couponText() const { return _todayJuanTf; }
    const std::shared_ptr<engine::text::TextField>& leftText() const { return _todayCount; }
    const std::shared_ptr<components::RoleHeadCell>& head() const { return _targetHeader; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void initFood();
    void faceLoadComplete();
    void addHead();
    void showGain(std::int32_t pos);
    void feastsLeft(const base::Value& record);
    void refreshPotential();
    void stopTweens();
    // The food of a `pos` (0-4), clamped and traced when outside.
    static std::int32_t food(std::int32_t pos);

    std::int32_t _poolid = -1;
    std::int32_t _roleid = 0;
    std::int32_t _potentialOfTea = 0;
    std::int32_t _totalPotentialOfTea = 0;
    std::shared_ptr<engine::display::Image> _bgimg, _bgimg1;
    std::shared_ptr<components::RoleHeadCell> _targetHeader;
    std::shared_ptr<components::QZButton> _niupaiBtn, _diancanBtn;
    std::shared_ptr<components::QZIconLabel> _yuanbaoTf, _yinbiTf;
    std::shared_ptr<components::QZButton> _kaichiBtn;
    std::shared_ptr<engine::text::TextField> _qianliTf, _qianliBiTf, _freeCountTf, _todayJuanTf, _todayCount;
    std::array<std::shared_ptr<engine::display::Image>, kSlots> _foodVec{};
    std::array<std::shared_ptr<engine::display::Image>, kSlots> _foodNameVec{};
    std::array<Slot, kSlots> _foodPos{};
    std::shared_ptr<engine::display::Image> _foodNameImg;
    // Every picture of the carousel, to dispose each once.
    std::vector<std::shared_ptr<engine::display::Image>> foodPictures_;
    const std::int32_t TOTAL_FREE_COUNT = 4;
    const std::int32_t NIUPAI_PRICE = 100;
    std::int32_t _freeCount = 4;
    std::int32_t _dianCanPrize = 0;
    std::vector<std::shared_ptr<engine::animation::Tween>> _tweens;
    std::int32_t _curPos = 4;
    std::int32_t _preAddQianli = 0;
    double boardY_ = 0;
};

} // namespace qz::ui::displays::qiyu::kaorou
