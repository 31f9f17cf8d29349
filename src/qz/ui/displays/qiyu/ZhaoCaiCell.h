#pragma once
// The lucky cat's page in the events hub "04" (atlases "ui_zhaocai" and "ui_number"): a timed gold
// gamble. The headline ("招财猫显灵" + days + "天，稳赚不赔！你还有" + chances + "次机会！"; "天，只赚不赔！你还有"
// after a reply), the countdown ("1天0小时59分钟58秒"), five digit reels (ZhaoCaiNumber), the price row
// ("需", gold, `cost`, shown while chances are left), the ticker of the server's last ten messages
// on the notice board, the player's gold and the try button.
//
// - It holds the stored "zhaocaiQuery" record itself (the data store's object) and changes it in
//   place on every reply and message, so the hub's list and a later build see the same state.
// - The countdown and the ticker step once a second on the cell's CellCountdown (the first step at
//   once counts one second); the ticker moves one line up every third second with a 1 s linear
//   tween when the messages overflow the board, aligns the bottom within 5 units and starts over.
// - A try checks the time ("报告队长，本次活动已经结束！"), the chances ("报告队长，您的次数已经用完！") and
//   the gold (DataCenter::checkYuanBaoEnough, which opens the recharge confirmation), then sends
//   26/2 and hides the price row. The button stays enabled until the reply starts the roll.
// - "zhaocaiResult" rolls the reels to the last five digits of `ybCount` (the leftmost with five
//   turns, the rightmost with one); when the fifth has stopped the gold text changes and the gold
//   drop (effect 17) plays over the interface root; its end opens ZhaoCaiResultWindow modal,
//   enables the button, shows the price row with the new price while chances remain and sets the
//   reels to 0. A teardown mid-roll drops that try's gold drop and result window.
// - Results and messages before a query record are ignored.
//
// Ownership: owns its display (dropped with removeDisExceptData) and the effect while it plays; the
// record, the last result and the time left outlive the display.
#include "base/Value.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/qiyu/HubCell.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::animation {
class Tween;
}
namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::net::data::huodong {
class ZhaoCaiRes;
class ZhaoCaiResult;
} // namespace qz::net::data::huodong
namespace qz::skills::effects {
class EffectSet;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu {

class ZhaoCaiNumber;

class ZhaoCaiCell : public HubCell, public data::CellPlayerCalls {
public:
    static constexpr const char* ATLAS = "ui_zhaocai";
    static constexpr const char* NUMBER_ATLAS = "ui_number";
    static constexpr std::size_t kMessages = 10;

    ZhaoCaiCell();
    ~ZhaoCaiCell() override;

    void setData(std::string_view key, const base::Value& data) override;
    void createUIWidthData() override;
    void resetCacheView() override;
    void addToCache() override;
    void removeDisExceptData() override;
    void dispose() override;
    void onPlayerDataChanged() override;

    void onTrigger(engine::events::Event* event);
    // The countdown's text for `_leftTime`.
    std::string getTimeString() const;
    // The messages joined with "\r".
    std::string getMsgString() const;

    bool built() const { return _bg != nullptr; }
    std::int32_t leftTime() const { return _leftTime; }
    std::int32_t callBackCount() const { return _callBackCount; }
    const std::shared_ptr<net::data::huodong::ZhaoCaiRes>& record() const { return _zhaoCaiData; }
    const std::shared_ptr<net::data::huodong::ZhaoCaiResult>& result() const { return _zhaoCaiResult; }
    const std::shared_ptr<components::QZButton>& button() const { return _btn; }
    const std::shared_ptr<engine::text::TextField>& label() const { return _label; }
    const std::shared_ptr<engine::text::TextField>& timeField() const { return _timeFiled; }
    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<engine::text::TextField>& priceField() const { return _reqireField; }
    const std::shared_ptr<engine::text::TextField>& goldField() const { return _yuanBaoField; }
    const std::shared_ptr<engine::display::Image>& pricePlate() const { return _zhaoCai; }
    const std::vector<std::shared_ptr<ZhaoCaiNumber>>& reels() const { return _numberCells; }
    const std::shared_ptr<skills::effects::EffectSet>& effectSet() const { return _effectSet; }
    // The clip height of the ticker (0 before the build).
    double tickerClipHeight() const { return _clipHeight; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void drawView();
    void updateView();
    void startMoveMSG();
    void updateText(std::int32_t left);
    void tickerStep();
    void startEffect();
    void numberEffectEnd();
    void effectloadok();
    void oneEffectStopHandler(std::int32_t index);
    void showPriceRow(bool shown);
    std::string headline(const char* wording) const;
    std::int32_t playerGold() const;
    std::int32_t leftFromRecord() const;

    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::display::Image> _topLeftImg;
    std::shared_ptr<engine::display::Image> _topMidImg;
    std::shared_ptr<engine::display::Image> _topRightImg;
    std::shared_ptr<engine::display::Image> _titleBg;
    std::shared_ptr<engine::display::Image> _midBg;
    std::shared_ptr<engine::text::TextField> _timeFiled;
    std::shared_ptr<components::QZKitControl> _descPanel;
    std::shared_ptr<engine::display::Image> _zhaoCai;
    std::shared_ptr<engine::text::TextField> _reqireField;
    std::shared_ptr<engine::text::TextField> _xueField;
    std::shared_ptr<engine::display::Image> _yuanBao;
    std::vector<std::shared_ptr<ZhaoCaiNumber>> _numberCells;
    std::shared_ptr<engine::text::TextField> _label;
    std::shared_ptr<engine::text::TextField> _yuanBaoField;
    std::int32_t _leftTime = 0;
    std::shared_ptr<net::data::huodong::ZhaoCaiRes> _zhaoCaiData;
    std::shared_ptr<net::data::huodong::ZhaoCaiResult> _zhaoCaiResult;
    std::int32_t _callBackCount = 0;
    std::shared_ptr<skills::effects::EffectSet> _effectSet;
    std::int32_t _timeGap = 0;
    // Every other display object of the build (pictures without a field), dropped with it.
    std::vector<std::shared_ptr<engine::display::DisplayObject>> _parts;
    std::shared_ptr<engine::animation::Tween> _tween;
    double _clipHeight = 0;
};

} // namespace qz::ui::displays::qiyu
