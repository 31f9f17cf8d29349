#pragma once
// One recruit offer of the store's first tab: background, title and figure of the kind, the first
// refresh flag (kinds 2 and 3), the aptitude grades it may yield under "lb_maybe", the recruit
// button, the status text and the gold price.
//
//   kind  grades   first icon offset  flag
//   3     1, 2     40                 "qz_ui_store_firstrefresh2"
//   2     1, 2, 3  20                 "qz_ui_store_firstrefresh1"
//   1     2, 3, 4  20                 none
//   any other kind shows as kind 3 without its flag picture changing (kind 3's table row)
//
// An offer (RecruitInfo), first matching case:
//   used up   free_count 0 and free_limit 5: "今日免费次数已用完", the price shown;
//   cooling   cooldown_sec > 0: the price, the flag while first_cash is non-zero, and a countdown
//             "HH:MM:SS后免费" on the shared timer (at once, then every 10 ticks); at its last second
//             the free-now or used-up text, and the registration removed;
//   free now  "今日N/M次免费机会" in 0x5E0101, one size larger, no price, no flag.
// Decided: a used-up or free-now offer stops a countdown still running; a tap before the first
// offer is ignored.
//
// The button's touch that ends recruits: a paid draw (cooldown_sec not 0) first passes the data
// centre's gold check (its own prompt on false); then the busy indicator, the hero manager's
// _isRequestSoulByStore, and 17/1 {type}. Guide step 4 rings the button (showGuide); its tap sends
// 17/1 {type} with no check, no indicator and no flag.
//
// Ownership: owns its parts; the countdown goes with stopTimer and dispose.
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::cashshop {
class RecruitInfo;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::store {

class GetPartnerCell : public components::QZKitControl {
public:
    using RecruitInfoPtr = std::shared_ptr<net::data::cashshop::RecruitInfo>;

    static constexpr const char* USED_UP = "今日免费次数已用完";
    static constexpr std::uint32_t COLOUR = 0x5C442A;
    static constexpr std::uint32_t FREE_COLOUR = 0x5E0101;

    // The kind's row of the table above.
    struct Kind {
        std::int32_t lowestGrade;
        std::int32_t grades;
        double firstOffset;
        const char* flag; // null: no flag
    };
    static Kind kindOf(std::int32_t type);
    // "今日N/M次免费机会" and the countdown text of a number of seconds.
    static std::string freeText(std::int32_t count, std::int32_t limit);
    static std::string countdownText(std::int32_t seconds);

    GetPartnerCell(std::int32_t type, std::shared_ptr<engine::textures::TextureAtlas> atlas);
    ~GetPartnerCell() override;

    // The background's size times the card's own scale.
    double width() const override;
    double height() const override;

    // An offer (a RecruitInfo or its plain object); the key is not read, a null changes nothing.
    void setData(std::string_view key, const base::Value& data) override;
    void show(const RecruitInfoPtr& info);
    void stopTimer();
    // The countdown's tick.
    void run();
    // Guide step 4 on the button, when the guide needs it.
    void showGuide();
    void onFinishGuide();
    // "touch" of the button.
    void touchEventHandle(engine::events::Event* event);

    std::int32_t type() const { return _type; }
    bool counting() const;
    std::int32_t seconds() const { return _seconds; }
    const RecruitInfoPtr& info() const { return _data; }
    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::display::Image>& flagImage() const { return flag; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    const std::shared_ptr<components::QZIconLabel>& priceLabel() const { return price; }
    const std::shared_ptr<engine::text::TextField>& descText() const { return desc; }
    const std::vector<std::shared_ptr<engine::display::Image>>& aptitudes() const { return _apts; }

    void dispose() override;

private:
    void build();
    void setStatus(const std::string& text, std::uint32_t colour, std::int32_t size);
    void showFreeOrUsedUp();
    void setFlagVisible(bool visible);

    std::int32_t _type;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<engine::display::Image> _role;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<components::QZIconLabel> price;
    std::shared_ptr<engine::display::Image> flag;
    std::shared_ptr<engine::text::TextField> desc;
    std::int32_t _seconds = 0;
    RecruitInfoPtr _data;
    std::shared_ptr<engine::display::Image> title_;
    std::vector<std::shared_ptr<engine::display::Image>> _apts;
};

} // namespace qz::ui::displays::store
