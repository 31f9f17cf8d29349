#pragma once
// The guild finger-guessing page ("0512", from the guild home; built anew on every entry, beside
// the top bar). Once "ui_title" and its atlas are in it builds the background, the portrait with
// its speech bubble, the time plate, the throw button with the tries text under it, the defender's
// and the attacker's name plates, the result panel with its two lines, the record and back
// buttons; clears both slots, shows the tries "0/" + the daily limit ("Banghui"/"caiquan"
// `info.caiquanCount`, 2 without it) and asks for the status (34/18).
//
// "familyCaiQuanOpen" (held until the next one or a win): `delay` below 1 stops the countdown,
// empties the time text and the names, clears both slots and enables the throw button; else the
// countdown restarts from `delay`, the slots show both parties (VIP icon and level plate only for a
// VIP of 1 or more and a level other than 0) and the button is enabled only for a defender with a
// `player_id` of 1 or more who is not the player. Then the tries "count/limit"; at the limit the
// button is disabled, the countdown stopped and the time text "次数已用完". One event fills the
// first result line, two or more the first two.
// Throw button: a held status with a defender's name opens the throw pop-up as attacker, else 34/19;
// "familyStartCaiQuan" `value` 1 opens it as defender, else the notice "你不能够出拳".
// "familyCaiQuanPrize": `win` 0 reopens it in draw mode; 1 drops the held status and shows the
// result pop-up with the prize row (`prizeType` clamped to 0..4) as two items (the prize item,
// then silver -2; an empty list without the table's record, traced); -1 the result pop-up without
// items; after either 34/18 again. "familyCaiQuanZhanJi" opens the record pop-up. Record: 34/27
// {"eventType": 7}; back: "0506".
//
// Countdown: the shared timer every 10 ticks, measured with the millisecond clock; each tick shows
// the seconds left before subtracting the time elapsed, and at 0 empties the text, enables the
// button and stops. Removed on every road that ends the page.
//
// Ownership: owns its pictures, buttons and texts; the pop-ups it opens belong to the pop-up layer.
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::net::data::banghui {
class BangCaiquanStatus;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::family {

class FamilyCaiQuanPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui2_family_caiquan_page";
    static constexpr const char* TITLE_ATLAS = "ui_title";
    static constexpr const char* BACK_PAGE = "0506";
    static constexpr const char* REFUSED = "你不能够出拳";
    static constexpr const char* USED_UP = "次数已用完";
    static constexpr std::int32_t DEFAULT_LIMIT = 2;

    FamilyCaiQuanPage();

    // "石头", "剪刀", "布" for 1 to 3; any other code as its number.
    static std::string throwName(std::int32_t code);
    // One result line of a BangEvent (a record or its fields): the draw and the win sentences with
    // the names cut to 4 and 5 characters and the age; "" for a loss.
    static std::string getTextInfo(const base::Value& event);
    // The prize list of a won duel of `prizeType` (clamped to 0..4): [{itemid: prize item,
    // quantity: itemCount}, {itemid: -2, quantity: yinbi}]; empty without the table's record.
    static base::Value prizeList(std::int32_t prizeType);

    void onTriggeredListener(engine::events::Event* event);
    void updateTime();
    void setshouInfo(std::int32_t vip, std::int32_t level);
    void setgongInfo(std::int32_t vip, std::int32_t level);

    std::int32_t limit() const { return _caiquan_count; }
    bool counting() const;
    const std::shared_ptr<net::data::banghui::BangCaiquanStatus>& status() const { return _caiquanStatus; }
    const std::shared_ptr<components::QZButton>& caiquanBtn() const { return _caiquanBtn; }
    const std::shared_ptr<components::QZButton>& zhanjiBtn() const { return _zhanjiBtn; }
    const std::shared_ptr<components::QZButton>& backBtn() const { return _backBtn; }
    const std::shared_ptr<engine::text::TextField>& timeTf() const { return _timeTf; }
    const std::shared_ptr<engine::text::TextField>& caiquanTf() const { return _caiquanTf; }
    const std::shared_ptr<engine::text::TextField>& shouNameTf() const { return _shouNameTf; }
    const std::shared_ptr<engine::text::TextField>& gongNameTf() const { return _gongNameTf; }
    const std::shared_ptr<engine::text::TextField>& firstInfoTf() const { return _firstInfoTf; }
    const std::shared_ptr<engine::text::TextField>& secondInfoTf() const { return _secondInfoTf; }
    const std::shared_ptr<engine::display::Image>& shouVip() const { return _shouvipimg; }
    const std::shared_ptr<engine::display::Image>& shouLevel() const { return _shoulevelimg; }
    const std::shared_ptr<engine::display::Image>& gongVip() const { return _gongvipimg; }
    const std::shared_ptr<engine::display::Image>& gongLevel() const { return _gonglevelimg; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    struct Slot {
        std::shared_ptr<engine::display::Image>* plate;
        std::shared_ptr<engine::display::Image>* vip;
        std::shared_ptr<engine::display::Image>* level;
        std::shared_ptr<engine::text::TextField>* levelTf;
    };
    void setSlot(const Slot& slot, std::int32_t vip, std::int32_t level);
    void onStatus(const base::Value& value);
    void onStart(const base::Value& value);
    void onPrize(const base::Value& value);
    void onZhanJi(const base::Value& value);
    void stopCountdown();
    void openThrow(bool attacker, bool pingshou);
    void requestStatus();

    std::int32_t _caiquan_count = DEFAULT_LIMIT;
    std::shared_ptr<engine::display::Image> _familybg;
    std::shared_ptr<engine::display::Image> _quendrelImg;
    std::shared_ptr<engine::display::Image> _talkbgimg;
    std::shared_ptr<engine::display::Image> _talkimg;
    std::shared_ptr<engine::display::Image> _timebg;
    std::shared_ptr<components::QZButton> _caiquanBtn;
    std::shared_ptr<engine::display::Image> _shoubgImg;
    std::shared_ptr<engine::display::Image> _gongbgimg;
    std::shared_ptr<engine::display::Image> _shouimg;
    std::shared_ptr<engine::display::Image> _gongimg;
    std::shared_ptr<engine::display::Image> _infobg;
    std::shared_ptr<engine::display::Image> _infobg1;
    std::shared_ptr<components::QZButton> _zhanjiBtn;
    std::shared_ptr<components::QZButton> _backBtn;
    std::shared_ptr<engine::display::Image> _shouvipimg;
    std::shared_ptr<engine::display::Image> _shoulevelimg;
    std::shared_ptr<engine::display::Image> _gongvipimg;
    std::shared_ptr<engine::display::Image> _gonglevelimg;
    std::shared_ptr<engine::text::TextField> _timeTf;
    std::shared_ptr<engine::text::TextField> _caiquanTf;
    std::shared_ptr<engine::text::TextField> _shouNameTf;
    std::shared_ptr<engine::text::TextField> _gongNameTf;
    std::shared_ptr<engine::text::TextField> _shouLevelTf;
    std::shared_ptr<engine::text::TextField> _gongLevelTf;
    std::shared_ptr<engine::text::TextField> _firstInfoTf;
    std::shared_ptr<engine::text::TextField> _secondInfoTf;
    std::shared_ptr<net::data::banghui::BangCaiquanStatus> _caiquanStatus;
    double _startTime = std::numeric_limits<double>::quiet_NaN();
    double _lastTime = std::numeric_limits<double>::quiet_NaN();
    double _totalTime = std::numeric_limits<double>::quiet_NaN();
};

} // namespace qz::ui::displays::family
