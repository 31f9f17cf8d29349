#pragma once
// The noodle meals' page in the events hub "04" (atlas "ui_lamian"), the hub's first page: the
// two meals, noon 12-14 and evening 18-20 at the server's hour (UTC+8, from the reply's `nowTime`
// alone, never the device's clock), each on its panel with its status:
//
//   0 before        "\r没到时间"    "lamian_cellSkin2"   0x033647
//   1 open, uneaten "\r可以开吃啦"  "lamian_cellSkin2"   0x033647
//   2 open, eaten   "\r吃过了"      "lamian_cellSkin2"   0x033647
//   3 over, uneaten "\r时间过了"    "lamian_cellSkin1"   0x5C442A
//   4 over, eaten   "\r吃过了"      "lamian_cellSkin1"   0x5C442A
//
// With a meal open (status 1) the bowl and the eat button (18/2 on a tap or an ended touch on the
// bowl), else the tea cup. The animation (effect key 18 "cha" over the cup, 19 "lamian" over the
// bowl) plays while the hub shows the page (`showEffect`); one set at a time, started only if the
// page is still shown when its resources have loaded. The statuses are read when a reply arrives
// or the display is built; they do not move on with the clock. Without a reply the display asks
// for one (18/1) behind the busy indicator. Both replies come as "laMian".
//
// Ownership: owns its display and the effect set.
#include "base/Value.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/qiyu/HubCell.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::huodong {
class ChiJiRes;
}
namespace qz::skills::effects {
class EffectSet;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu {

class LaMianCell : public HubCell, public data::CellEffectCalls {
public:
    static constexpr const char* ATLAS = "ui_lamian";

    LaMianCell();
    ~LaMianCell() override;

    double width() const override;
    double height() const override;

    void setData(std::string_view key, const base::Value& data) override;
    void createUIWidthData() override;
    void removeDisExceptData() override;
    void dispose() override;
    void setShowEffect(bool value) override;

    // The status of a meal from `start` to `end` o'clock at `hour` (table above).
    static std::int32_t getTimeStatus(std::int32_t hour, std::int32_t start, std::int32_t end, bool eaten);
    // The hour of the day at UTC+8 of a server time in seconds.
    static std::int32_t serverHour(double nowTime);
    // The text after a meal's label for a status.
    static std::string statusText(std::int32_t status);

    bool showEffect() const { return _showEffect; }
    const std::shared_ptr<net::data::huodong::ChiJiRes>& reply() const { return _data; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    const std::shared_ptr<engine::display::Image>& laMian() const { return _laMian; }
    // The tea cup while shown; null otherwise.
    std::shared_ptr<engine::display::Image> cup() const;
    // The two meals' texts and panels' names (noon first), as shown.
    const std::vector<std::string>& mealTexts() const { return mealTexts_; }
    const std::vector<std::string>& mealPanels() const { return mealPanels_; }
    const std::shared_ptr<skills::effects::EffectSet>& effectSet() const { return _effectSet; }
    const base::Value& effectData() const { return _effectData; }

    void onTouchHandler(engine::events::Event* event);

protected:
    void initialize() override;
    void initUI() override;

private:
    void drawUI();
    void updateView();
    void createTimeDescField(std::int32_t status, const std::string& label, bool first);
    void startEffect();
    void effectloadok();
    void clearEffect();
    void onTouchLamianHandler(engine::events::Event* event);
    void clearViews();

    bool _showEffect = false;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<engine::display::Image> _laMian;
    std::shared_ptr<net::data::huodong::ChiJiRes> _data;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> _clearViews;
    std::shared_ptr<skills::effects::EffectSet> _effectSet;
    base::Value _effectData;
    std::shared_ptr<engine::display::Image> bg_;
    std::shared_ptr<engine::display::Image> cup_;
    std::vector<std::string> mealTexts_;
    std::vector<std::string> mealPanels_;
};

} // namespace qz::ui::displays::qiyu
