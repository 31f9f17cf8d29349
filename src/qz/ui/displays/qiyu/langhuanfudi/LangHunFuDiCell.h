#pragma once
// The prize dig's page of the events hub (atlas "ui_tonglingxunbao"): three grade tabs over the
// board of the chosen grade (four squares a row), the dig button, the digs left today, the days
// until the event ends, the price and the player's holdings in the grade's currency.
//
// Records (setData): "langhuanfudiQuery" (FudiQueryResult) is held and rebuilds the grade on show;
// its non-empty `fudis` replace the definitions of the data centre's FudiManager, an empty or
// missing list keeps them. It refreshes the display once the cell asked itself (a display built
// with no reply held sends 20/1 {"isRequestFudis": true}). "langhuanfudiResult" (FudiGainResult)
// updates the grade, rebuilds the board, plays the flash and keeps the held query current (a
// grade without a `gains` entry gets one).
//
// The dig: grade 1 checks the player's silver ("银币不足！"), grades 2 and 3 the data centre's gold
// check (its recharge confirmation); no digs left gives "寻宝次数已用完！". A dig sends 20/2
// {"fudiId"} under the busy indicator and disarms the dig button until the prize is shown or a
// tab is pressed. The flash runs on the shared 100 ms timer: a square a tick for 10, every second
// tick for 5, every third for 5, then at tick 37 the drawn square stays lit and 500 ms later the
// prize window (PrizePopWindow) opens with that square's quantity. Every button is ignored while
// it runs. Squares are picked by `randomSource` (Math.random unless a test sets it).
//
// Dropping the display mid-flash lands at once: the pop-up is shown from the held result. A result
// with no grade built updates the held query and shows the pop-up at once. A grade past the held
// definitions shows no board and refuses the dig; a result off the board shows its prize with
// amount 0 (both traced). The 500 ms prize call and the timer entry end with the cell.
//
// Taps on squares: equipment opens EquipInfoPanel, auxiliary and special items ItemInfoWindow, a
// fragment or a soul gives the notice of the number needed to combine; money and skills nothing.
//
// Ownership: owns its display, the held records and the texture pool (through HubCell).
#include "qz/ui/displays/qiyu/HubCell.h"
#include "qz/ui/displays/qiyu/langhuanfudi/FuDiData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
class TouchEvent;
} // namespace engine::events
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::huodong {
class FudiGainResult;
class FudiQueryResult;
} // namespace qz::net::data::huodong
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components
namespace qz::ui::displays::qiandao {
class ItemIcon;
}

namespace qz::ui::displays::qiyu::langhuanfudi {

class LangHunFuDiCell : public HubCell {
public:
    static constexpr std::int32_t ZHENPIN = 1;
    static constexpr std::int32_t JIPIN = 2;
    static constexpr std::int32_t JUEPIN = 3;
    static constexpr const char* ATLAS = "ui_tonglingxunbao";
    static constexpr double PRIZE_DELAY_MS = 500;

    // A number in [0, 1) for each square picked.
    static std::function<double()>& randomSource();

    LangHunFuDiCell();
    ~LangHunFuDiCell() override;

    void setData(std::string_view key, const base::Value& data) override;
    void createUIWidthData() override;
    void removeDisExceptData() override;
    void dispose() override;

    void selectBtn(const std::shared_ptr<components::QZButton>& btn);
    void startFlash();

    const std::optional<FuDiData>& viewData() const { return _data; }
    const std::vector<std::shared_ptr<qiandao::ItemIcon>>& items() const { return _items; }
    const std::vector<std::shared_ptr<engine::display::Image>>& flashes() const { return _flashArr; }
    const std::vector<std::shared_ptr<engine::display::Image>>& badges() const { return badges_; }
    const std::shared_ptr<engine::display::Image>& itemCellBg() const { return _itemCellBg; }
    const std::shared_ptr<components::QZButton>& gradeButton(std::int32_t grade) const;
    const std::shared_ptr<components::QZButton>& qubaoBtn() const { return _qubaoBtn; }
    const std::shared_ptr<engine::text::TextField>& todayText() const { return _todayTxtValue; }
    const std::shared_ptr<engine::text::TextField>& overText() const { return _hdOverTxtValue; }
    bool flashed() const { return _flashed; }
    bool armed() const { return canQuBao; }
    const std::shared_ptr<net::data::huodong::FudiQueryResult>& heldQuery() const { return _fudiInfo; }

protected:
    void initialize() override;
    void initUI() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    void getFudiDat(std::int32_t type, const std::shared_ptr<net::data::huodong::FudiQueryResult>& info);
    void updateFudiData(const net::data::huodong::FudiGainResult& gain);
    void faceLoadComplete();
    void drawView();
    void updateTxtInfo();
    std::shared_ptr<engine::display::Sprite> getBtnBg(const std::string& name, std::int32_t align,
                                                      std::shared_ptr<components::QZButton>& button);
    void showPrize(std::vector<base::Value> prizes);
    void setItems();
    void showAnimate();
    void hideFlash();
    void showRealPrize();
    void removeAllFlash();
    void removeAllItemIcon();
    void resetAllBtnStatus();
    void clickHandler(engine::events::Event* event);
    void updataView();
    void updateFudiQueryResult(std::int32_t grade, const net::data::huodong::FudiGainResult& gain);
    void dig();
    void stopPrizeCall();
    std::shared_ptr<engine::display::Image> picture(const std::string& name) const;

    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::display::Image> _bgImg;
    std::shared_ptr<engine::display::Image> _xzImage;
    std::shared_ptr<engine::display::Image> _itemCellBg;
    std::vector<std::shared_ptr<engine::display::Sprite>> tabs_;
    std::shared_ptr<components::QZButton> _zpBtn;
    std::shared_ptr<components::QZButton> _jpBtn;
    std::shared_ptr<components::QZButton> _juePin;
    std::shared_ptr<components::QZButton> _qubaoBtn;
    std::shared_ptr<engine::text::TextField> _todayTxtValue;
    std::shared_ptr<engine::text::TextField> _hdOverTxtValue;
    std::vector<std::shared_ptr<engine::text::TextField>> captions_;
    std::shared_ptr<components::QZIconLabel> _xuYBTxtValue;
    std::shared_ptr<components::QZIconLabel> _curYBTxtValue;
    std::optional<FuDiData> _data;
    std::vector<std::shared_ptr<qiandao::ItemIcon>> _items;
    std::vector<std::shared_ptr<engine::display::Image>> _flashArr;
    std::vector<std::shared_ptr<engine::display::Image>> badges_;
    std::int32_t _loop = 0;
    bool _flashed = false;
    std::int32_t _v1 = 0;
    std::int32_t _jieduan = 0;
    bool _canAnimate = false;
    std::int32_t _curBtnType = ZHENPIN;
    bool canQuBao = false;
    std::shared_ptr<net::data::huodong::FudiQueryResult> _fudiInfo;
    std::shared_ptr<net::data::huodong::FudiGainResult> _fudiGain;
    bool _updateData = false;
    // The board the last dig was sent from, for the prize's amount.
    std::vector<std::shared_ptr<net::data::huodong::FudiItemsInfo>> digItems_;
    std::int32_t digGrade_ = ZHENPIN;
    std::uint32_t prizeCall_ = 0;
};

} // namespace qz::ui::displays::qiyu::langhuanfudi
