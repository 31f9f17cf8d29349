#pragma once
// The one busy indicator of the game: an invisible sheet over the whole stage that takes every
// touch, a looping animation in the middle and a line of text below it, laid on top of the stage.
// Whatever the player has to wait for shows it and hides it when the wait is over:
//
//   Loading::showLoading();          // a request, a page switch, a pop-up loading its atlases
//   Loading::showLoading(20);        // a slower wait: the time-out comes after about 24 s
//   Loading::hideLoading();          // the reply, the page or the pop-up is there
//
// Shows and hides do not nest: one hide hides it however many shows came before, and a show while
// it is shown only changes the text (the time-out running keeps its deadline). The time-out is
// checked on the shared 100 ms timer every `seconds` ticks; the twelfth check (12 s for the
// default 10) hides it and tells the player "亲,响应超时，请稍后再试试！" as a system notice. The
// time-out cancels nothing else. A period of 0 or less never times out, and so does, in practice,
// the payment step's 10000000 (about 140 days), which keeps the back key locked while it lasts.
//
// The code below qz/ui reaches it through qz::common::InterfaceLink (InterfaceShellLink).
//
// One instance, made at the first show and kept, hidden, between uses; its look (sheet, label,
// animation) is built once, at its first addition to the stage. The animation loops for the life
// of the instance, also while it is hidden. disposeLoading() ends it (nothing in the game calls
// it); the count of time-out checks then stays, and the next show counts on from it. The instance
// and the count are a service (qz/common/Services.h).
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace qz::skills::effects {
class EffectSet;
}

namespace qz::ui::common {

class Loading : public components::QZKitControl {
public:
    static constexpr std::int32_t kChecksBeforeTimeOut = 12;
    static constexpr const char* TIME_OUT_NOTICE = "亲,响应超时，请稍后再试试！";

    explicit Loading(std::string text = {});
    ~Loading() override;

    // Shows the indicator on top of the kit's current stage with `text`; `seconds` paces the
    // time-out check in ticks of the shared timer. Without a stage only the text is kept.
    static void showLoading(std::int32_t seconds = 10, const std::string& text = {});
    // Hides it (without disposing it) and stops and resets the time-out; harmless when hidden.
    static void hideLoading();
    // True while the instance exists and has a parent.
    static bool isLoading();
    // The time-out check, called by the shared timer.
    static void loadingOutOfTime();
    // Stops the time-out, takes the instance off its parent, disposes it and forgets it.
    static void disposeLoading();
    // The instance, or null before the first show.
    static std::shared_ptr<Loading> instance();
    // Time-out checks since the last reset.
    static std::int32_t loadingTime();

    const std::string& text() const { return _text; }
    // Keeps the text and shows it in the label when the label exists.
    void setText(const std::string& value);

    // Stops and clears the animation, disposes the sheet, then the base's dispose.
    void dispose() override;

    virtual void playEffect();
    virtual void effectloadok();
    virtual void oneEffectStopHandler(std::int32_t index);

    const std::shared_ptr<skills::effects::EffectSet>& effectSet() const { return _effectSet; }
    const std::shared_ptr<engine::display::Image>& sheet() const { return bg; }
    const std::shared_ptr<engine::text::TextField>& label() const { return _label; }

protected:
    // Builds the look, once: the sheet, the label, the animation.
    void initialize() override;

private:
    std::shared_ptr<skills::effects::EffectSet> _effectSet;
    std::shared_ptr<engine::display::Image> bg;
    std::shared_ptr<engine::text::TextField> _label;
    std::string _text;
};

} // namespace qz::ui::common
