#pragma once
// The recharge confirmation: a small modal pop-up over "ui_chongzhi_sure" (508 x 716 u) that
// confirms buying ingots with the platform currency for one recharge tier (its price and bonus,
// made by name with [count, bonus]). The recharge offers open it when the balance covers the
// price. Its four lines: the signed-in account, the balance as it was when the pop-up was built,
// the game's name (the setting `productName`) and the price.
//
//   QZPopUpManager::addPopUp(base::make<ChongZhiPage>(100, 10), true);
//
// Confirm hands the price and the bonus to VipDataManager::requestChongZhi, which tells the
// outcome itself; confirm and cancel both close the pop-up at once and show the next delayed
// pop-up. It does not join the back-key queue.
//
// Ownership: owns what it draws.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <string_view>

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
}

namespace qz::ui::displays::chongzhi {

class ChongZhiPage : public UIWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_chongzhi_sure";
    static constexpr double WIDTH = 508;
    static constexpr double HEIGHT = 716;

    explicit ChongZhiPage(std::int32_t count = 0, std::int32_t zengsong = 0);
    ~ChongZhiPage() override;

    // Made by name: [count, bonus]; what is no number counts 0.
    void construct(const base::Value& args) override;

    double width() const override;
    double height() const override;

    std::int32_t count() const { return _count; }
    std::int32_t zengsong() const { return _zengsong; }
    const std::shared_ptr<engine::text::TextField>& accountText() const { return accountTxt_; }
    const std::shared_ptr<engine::text::TextField>& balanceText() const { return balanceTxt_; }
    const std::shared_ptr<engine::text::TextField>& gameNameText() const { return gameNameTxt_; }
    const std::shared_ptr<engine::text::TextField>& priceText() const { return priceTxt_; }
    const std::shared_ptr<components::QZButton>& confirmButton() const { return okBtn_; }
    const std::shared_ptr<components::QZButton>& cancelButton() const { return cancelBtn_; }

    void okHandler(engine::events::Event* event);
    void cancelHandler(engine::events::Event* event);

protected:
    void initialize() override;
    void initUI() override;

private:
    std::shared_ptr<engine::text::TextField> getTextField(std::string_view text, double width, bool centred) const;
    std::shared_ptr<engine::display::Image> image(const char* name);

    std::int32_t _count = 0;
    std::int32_t _zengsong = 0;
    std::shared_ptr<engine::text::TextField> accountTxt_;
    std::shared_ptr<engine::text::TextField> balanceTxt_;
    std::shared_ptr<engine::text::TextField> gameNameTxt_;
    std::shared_ptr<engine::text::TextField> priceTxt_;
    std::shared_ptr<components::QZButton> okBtn_;
    std::shared_ptr<components::QZButton> cancelBtn_;
    bool closed_ = false;
};

} // namespace qz::ui::displays::chongzhi
