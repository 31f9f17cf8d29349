#pragma once
// The eight-gates training's page of the events hub "04" (atlases "ui3_juexing_xiulian" and
// "ui3_juexing"): the points of the current run over the title, the train button (38/1) while no
// run is in progress; during a run the rest (38/2 {type 0}), continue (type 1, with its yuanbao
// price) and certain-double (type 2, yuanbao and items 24000068) buttons spread over the width;
// the runs left today, the stocks (training points 24000067, items 24000068 when held, yuanbao),
// the team button (the team's awakening view) and the help button (BaMenHelpPopWindow "修行说明").
//
// Records: the hub hands every "timeroom_" reply (query, train, continue, add times) as a
// TrainData; the cell keeps the last, also while the display is dropped, and shows it when a reply
// arrives while the display is built. A reply to the cell's own query (requestOpen, 200 ms after
// the page is shown, one query per call) shows the state at once; a reply after a button first
// plays the practice animation (clip 36, a run in progress) or the run-ended one (clip 37). A
// multiplier that rose above 10 or fell to 0 since the previous record raises a notice; the first
// record after the cell was made never does. The rest button stays disabled from its tap until
// 500 ms after the next record.
//
// Opened alone (not a page of a list), the cell builds at once in the stage width and 860 units.
//
// Ownership: owns its display and the two effect sets, dropped with the display (their end calls
// detached first); the query delays and the re-enable end with the cell.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/qiyu/HubCell.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace base {
class Object;
}
namespace engine::display {
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::train {
class TrainData;
}
namespace qz::skills::effects {
class EffectSet;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu::bamen {

class BaMenCell : public HubCell, public data::CellOpenCalls {
public:
    static constexpr const char* ATLAS = "ui3_juexing_xiulian";
    static constexpr const char* ATLAS2 = "ui3_juexing";
    static constexpr std::int32_t GONGLI_ITEM = 24000067;
    static constexpr std::int32_t XINNIAN_ITEM = 24000068;
    static constexpr double QUERY_DELAY_MS = 200;
    static constexpr double STOP_ENABLE_MS = 500;

    BaMenCell();
    ~BaMenCell() override;

    void dispose() override;
    void setData(std::string_view key, const base::Value& data) override;
    void removeDisExceptData() override;
    void createUIWidthData() override;
    // The hub shows the page: the query goes 200 ms later.
    void requestOpen() override;
    void requestOpenwd();

    const std::shared_ptr<net::data::train::TrainData>& data() const { return _data; }
    std::int32_t oldTimes() const { return _oldTimes; }
    bool isQuery() const { return _isQuery; }
    const std::shared_ptr<engine::display::Image>& bgImg() const { return _bgImg; }
    const std::shared_ptr<engine::text::TextField>& gain() const { return _gain; }
    const std::shared_ptr<engine::text::TextField>& leftTime() const { return _leftTime; }
    const std::shared_ptr<engine::text::TextField>& multiplesTxt() const { return _multiplesTxt; }
    const std::shared_ptr<engine::text::TextField>& doubleTxt() const { return _doubleTxt; }
    const std::shared_ptr<components::QZIconLabel>& gongli() const { return _gongli; }
    const std::shared_ptr<components::QZIconLabel>& xinnian() const { return _xinnian; }
    const std::shared_ptr<components::QZIconLabel>& yuan() const { return _yuan; }
    const std::shared_ptr<components::QZIconLabel>& probYuan() const { return _probYuan; }
    const std::shared_ptr<components::QZIconLabel>& mustYuan() const { return _mustYuan; }
    const std::shared_ptr<components::QZIconLabel>& mustItem() const { return _mustItem; }
    const std::shared_ptr<components::QZButton>& trainBtn() const { return _trainBtn; }
    const std::shared_ptr<components::QZButton>& mayTrainBtn() const { return _mayTrainBtn; }
    const std::shared_ptr<components::QZButton>& stopTrainBtn() const { return _stopTrainBtn; }
    const std::shared_ptr<components::QZButton>& mustTrainBtn() const { return _mustTrainBtn; }
    const std::shared_ptr<components::QZButton>& btnHelp() const { return _btnHelp; }
    const std::shared_ptr<components::QZButton>& teamBtn() const { return _teamBtn; }
    const std::shared_ptr<skills::effects::EffectSet>& liangongEffect() const { return _liangongEffect; }
    const std::shared_ptr<skills::effects::EffectSet>& shougongEffect() const { return _shougongEffect; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void drawUI();
    void createItem();
    void updateNum();
    void updateView();
    void updateCommon();
    void enableStopBtn();
    void playLiangong();
    void playShougong();
    // The running view and the idle view, also the ends of the practice and run-ended animations.
    void effectLiangongStop(std::int32_t index);
    void effectShougongStop(std::int32_t index);
    void onButtonTouch(engine::events::Event* event);
    std::shared_ptr<components::QZButton> button(std::string_view up, std::string_view down);
    std::shared_ptr<skills::effects::EffectSet> effectIn(std::int32_t key,
                                                         const std::shared_ptr<engine::display::Sprite>& sprite,
                                                         void (BaMenCell::*ended)(std::int32_t));
    void dropEffects();

    std::shared_ptr<net::data::train::TrainData> _data;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas2;
    std::shared_ptr<engine::display::Image> _bgImg;
    std::shared_ptr<engine::display::Image> _xiulianTitle;
    std::shared_ptr<engine::display::Image> _xiulianDesc;
    std::shared_ptr<components::QZIconLabel> _gongli;
    std::shared_ptr<components::QZIconLabel> _xinnian;
    std::shared_ptr<components::QZIconLabel> _yuan;
    std::int32_t _allTimes = 0;
    std::int32_t _gainNum = 0;
    std::shared_ptr<components::QZIconLabel> _probYuan;
    std::shared_ptr<components::QZIconLabel> _mustYuan;
    std::shared_ptr<components::QZIconLabel> _mustItem;
    std::shared_ptr<engine::display::Image> _bijiImg;
    std::shared_ptr<components::QZButton> _trainBtn;
    std::shared_ptr<components::QZButton> _mayTrainBtn;
    std::shared_ptr<components::QZButton> _stopTrainBtn;
    std::shared_ptr<components::QZButton> _mustTrainBtn;
    std::shared_ptr<components::QZButton> _btnHelp;
    std::shared_ptr<components::QZButton> _teamBtn;
    std::int32_t _oldTimes = -1;
    std::shared_ptr<engine::text::TextField> _gain;
    std::shared_ptr<engine::text::TextField> _multiplesTxt;
    std::shared_ptr<engine::text::TextField> _txtNow;
    std::shared_ptr<engine::text::TextField> _doubleTxt;
    std::shared_ptr<engine::text::TextField> _leftTime;
    std::shared_ptr<skills::effects::EffectSet> _liangongEffect;
    std::shared_ptr<engine::display::Sprite> _liangongSP;
    std::shared_ptr<skills::effects::EffectSet> _shougongEffect;
    std::shared_ptr<engine::display::Sprite> _shougongSP;
    bool _isQuery = false;
    // The delays' token: dropped first at dispose, so that a query or re-enable due later does
    // nothing.
    std::shared_ptr<base::Object> timers_;
};

} // namespace qz::ui::displays::qiyu::bamen
