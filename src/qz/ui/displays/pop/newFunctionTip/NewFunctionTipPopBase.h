#pragma once
// The tip of a feature the player has just reached: the feature's title and picture, a one-line
// description and a go button. Go hides the button, shows the going caption, sets where the
// feature's page opens, switches the main board at once and closes the tip 1000 ms later, so that
// the tip stays over the new page for a second. The frame's close button only closes.
//
// The nine tips (NewFunctionTipPops.h) are made by name without arguments and queued at the front
// of the delayed pop-ups, only while Constants::ShowNewFunctionTip is set:
//
//   QZPopUpManager::addDelayPop(Screens::make("NewFunctionTipPop_XinFa"), true);
//
// The pending close is dropped when the tip is closed or disposed before it comes.
#include "qz/ui/components/QZPopupWindow.h"

#include <cstdint>
#include <initializer_list>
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

namespace qz::ui::displays::pop::newFunctionTip {

class NewFunctionTipPopBase : public components::QZPopupWindow {
public:
    // The levels whose reaching queues a tip.
    static constexpr std::int32_t FUNCTION_OPEN_LEVEL_DuiYuanTupo = 8;
    static constexpr std::int32_t FUNCTION_OPEN_LEVEL_DuiYuanChuanCheng = 10;
    static constexpr std::int32_t FUNCTION_OPEN_LEVEL_RenJieDaZhan = 11;
    static constexpr std::int32_t FUNCTION_OPEN_LEVEL_XinFa = 12;
    static constexpr std::int32_t FUNCTION_OPEN_LEVEL_DuiYuanPeiYang10 = 15;

    // Where go leads: the member list's tab (-1: left as it is), the events hub's entry (empty:
    // left as it is) and the page switched to.
    struct Destination {
        std::int32_t disciplePageSelectIndex = -1;
        std::string_view showPageType;
        std::string_view page;
    };

    ~NewFunctionTipPopBase() override;

    const std::string& atlasName() const { return atlasName_; }
    const std::string& functionDesc() const { return functionDesc_; }
    const Destination& destination() const { return destination_; }
    const std::shared_ptr<components::QZButton>& gotoBtn() const { return gotoBtn_; }
    const std::shared_ptr<engine::display::Image>& imgQianWangZhong() const { return imgQianWangZhong_; }
    const std::shared_ptr<engine::text::TextField>& descField() const { return descField_; }
    // Whether the close after go is still to come.
    bool closePending() const { return closeTimer_ != 0; }

    // Go: once only (the button is hidden by the first).
    virtual void onQianWang(engine::events::Event* event);
    // Off the pop-up layer with disposal; the next queued pop-up shows.
    void onClose();

    void closeWindow() override;
    void dispose() override;

protected:
    NewFunctionTipPopBase(std::string atlasName, std::string functionDesc, Destination destination);

    void initialize() override;
    void configUI() override;

    // Adds each object to the window, in order, and keeps it for disposal.
    void addChildToThis(std::initializer_list<std::shared_ptr<engine::display::DisplayObject>> objects);
    // A text field of the tips' font, integer(width) wide and integer(40 s) high.
    static std::shared_ptr<engine::text::TextField> getTextField(std::string_view text, double width,
                                                                 bool centred = false, std::uint32_t colour = 0);

private:
    void cancelClose();

    std::string atlasName_;
    std::string functionDesc_;
    Destination destination_;
    std::shared_ptr<components::QZButton> gotoBtn_;
    std::shared_ptr<engine::display::Image> imgQianWangZhong_;
    std::shared_ptr<engine::text::TextField> descField_;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> allComponets_;
    std::uint32_t closeTimer_ = 0;
};

} // namespace qz::ui::displays::pop::newFunctionTip
