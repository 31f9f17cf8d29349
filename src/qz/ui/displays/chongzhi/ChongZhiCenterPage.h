#pragma once
// The recharge centre: a full-screen modal pop-up over "ui_charge_center" for one recharge tier
// (its price and bonus, made by name with [count, bonus]), opened when the platform currency
// balance does not cover the price. It shows the signed-in account, the balance (the player
// record's `sorvelbi`), what is still to pay, a refresh button and the grid of the seven offered
// payment methods (PayMethods.h), four to a row. A method's icon opens the card recharge form
// ("ChongZhiKaPage" [code, price − the balance read at that moment]) when a touch on it ends.
//
//   Screens::popUp("ChongZhiCenterPage", base::Value::array({100, 10}));
//
// Refresh asks the balance (VipDataManager::requestQuery2Bi, answered through updateCount) on the
// test platform (999) only; on any other it starts the channel's payment for the price. The back
// button and the back key close it.
//
// Ownership: owns what it draws; its place in the back-key queue lasts from its construction to
// its dispose.
#include "qz/ui/common/IReturnable.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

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
namespace engine::text {
class TextField;
}
namespace kit::controls {
class ScrollContainer;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::chongzhi {

class ChongZhiCenterPage : public UIWindow, public common::IReturnable, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_charge_center";

    explicit ChongZhiCenterPage(std::int32_t count = 0, std::int32_t bonus = 0);
    ~ChongZhiCenterPage() override;

    // Made by name: [count, bonus]; what is no number counts 0.
    void construct(const base::Value& args) override;

    double width() const override;
    double height() const override;

    // The new balance: the balance line shows it, the to-pay line the price less it (0 below 1).
    void updateCount(std::int32_t balance);
    // Opens the card recharge form for the method `code`.
    void showKaPage(std::string_view code);
    void returnToLastPnl() override;
    void dispose() override;

    std::int32_t count() const { return _count; }
    std::int32_t bonus() const { return _yuanBaoCount; }
    const std::shared_ptr<engine::text::TextField>& remainingText() const { return remainingTxt; }
    const std::shared_ptr<engine::text::TextField>& toPayText() const { return toPayTxt; }
    const std::shared_ptr<engine::text::TextField>& accountText() const { return accountTxt; }
    const std::shared_ptr<components::QZButton>& backButton() const { return fanHuiBtn; }
    const std::shared_ptr<components::QZButton>& refreshButton() const { return refreshBtn_; }
    // The method icons in the centre's order.
    const std::vector<std::shared_ptr<engine::display::Image>>& icons() const { return icons_; }
    const std::shared_ptr<kit::controls::ScrollContainer>& methods() const { return scroll; }

protected:
    void initialize() override;
    void initUI() override;

private:
    std::shared_ptr<engine::text::TextField> getTextField(std::string_view text, double width, bool centred,
                                                          std::uint32_t colour) const;
    void refreshHandler(engine::events::Event* event);
    void zhifubaoHandler(engine::events::Event* event);
    void yiDongHandler(engine::events::Event* event);
    void lianTongHandler(engine::events::Event* event);
    void dianXinHandler(engine::events::Event* event);
    void qqHandler(engine::events::Event* event);
    void sndaHandler(engine::events::Event* event);
    void wangyiHandler(engine::events::Event* event);
    // Opens the form for `code` when the event's first touch has ended.
    void methodTouched(engine::events::Event* event, std::string_view code);
    void fanHuiHandler(engine::events::Event* event);
    // Places `field` at the right of `left`, on its line.
    static void chain(engine::text::TextField& field, const engine::text::TextField& left);

    std::int32_t _count = 0;
    std::int32_t _yuanBaoCount = 0;
    std::shared_ptr<engine::display::Image> bg;
    std::shared_ptr<engine::display::Image> bg_top;
    std::shared_ptr<engine::display::Image> titleImage;
    std::shared_ptr<components::QZButton> fanHuiBtn;
    std::shared_ptr<engine::display::Image> bg2_2;
    std::shared_ptr<engine::display::DisplayObject> bg2_0;
    std::shared_ptr<kit::controls::ScrollContainer> scroll;
    std::shared_ptr<engine::text::TextField> accountLabel, accountTxt;
    std::shared_ptr<engine::text::TextField> remainingLbl, remainingTxt, remainingLbl2;
    std::shared_ptr<engine::text::TextField> toPayLbl, toPayTxt, toPayLbl2;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> allControls;
    std::shared_ptr<components::QZButton> refreshBtn_;
    std::shared_ptr<engine::text::TextField> heading_;
    std::vector<std::shared_ptr<engine::display::Image>> icons_;
    bool disposed_ = false;
};

} // namespace qz::ui::displays::chongzhi
