#pragma once
// The prize tier buttons of the spending rebate, invitation prize and recruit event cells, one
// family on GiftTierButton; what sets them apart is either data (the button's skins and place,
// the claimed mark, the look of each state: GiftTierButton::Form) or the few calls below.
// GiftsCell and GiftsCell3 hold the same tier record and share ConsumeTierButton.
// - GiftsCell (spending rebate): "itemBg", the touchable gift "itemIcon", the claim button
//   "get1"/"get3", the claimed mark "get4", the gold icon and the tier's amount. Made with the
//   player's spent total; the tier (ConsumeHuodongItem) is locked (-1) below its `amount`, else its
//   `fetched`. A claim sends 28/12 {amount}.
// - GiftsCell2 (invitation prizes): the touchable picture "itemBg_" + (position + 1), the button
//   and the mark, no gold icon nor text. Made with the tier's position; the tier (InvPrizeItem) is
//   locked while `complete` is below `tasknum`, else its `fetched`; while invitees are missing the
//   tip "img_tip" over the button carries the picture named by the missing count ("3"). A claim
//   sends 28/32 {index}. Its amount getter reads the tier's `complete`.
// - GiftsCell3 (recruit event): the chest only, a button of the skins "box" + (position + 1) +
//   "_1" and "_2" (disabled), no mark nor gift picture. Made with the tier's position; its amount
//   setter takes the player's recruit count; the tier (ConsumeHuodongItem) is -1 below its
//   `amount`, else its `fetched`. A tap on the chest while the count is below the tier shows the
//   prizes and sends nothing, else it claims (28/42 {amount}).
//
// States (setBtnState), as the form shows them: the marked form (GiftsCell, GiftsCell2) 1 claimed
// (button hidden, mark shown), 0 claimable (button enabled), -1 locked (button disabled); the chest
// (GiftsCell3) 1 disabled, 0 and -1 enabled. Others change nothing. The state is set by a new tier
// record only (the same record again is ignored) and by the parent's setBtnState(1) on a claim
// reply; the `amount` setter alone changes nothing shown. Showing the prizes means the busy
// indicator and LiBaoInfoWindow(prizes, "libao"); the gift picture does it also for a locked tier.
// A disabled or hidden button takes no tap. Taps follow the buttons' tap rule (TapRule::BUTTON) on
// the button's own touch id, scrolled mark and start point.
//
// Ownership: owns its pieces.
#include "qz/ui/components/QZKitControl.h"

#include "base/Point.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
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
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::huodong {
class ConsumeHuodongItem;
class InvPrizeItem;
} // namespace qz::net::data::huodong
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu {

// What the tier buttons share: the button, the claimed mark, the states and the tap rule.
class GiftTierButton : public components::QZKitControl {
public:
    // How one state shows: the button shown, the button enabled, the claimed mark shown.
    struct Look {
        bool shown;
        bool enabled;
        bool marked;
    };
    // The states -1, 0 and 1 of the marked form: locked disables, claimed hides the button behind
    // the mark; and of the chest: claimed disables, locked stays enabled.
    static constexpr std::array<Look, 3> MARKED{{{true, false, false}, {true, true, false}, {false, false, true}}};
    static constexpr std::array<Look, 3> CHEST{{{true, true, false}, {true, true, false}, {true, false, false}}};

    // A member's button: its skins, its place in units, the claimed mark "get4" at its place (or
    // none) and the looks of its states.
    struct Form {
        std::string defaultSkin;
        std::string disabledSkin;
        double x;
        double y;
        bool mark;
        std::array<Look, 3> looks;
    };

    ~GiftTierButton() override;

    // The key a claim reply is matched with; 0 without a tier.
    virtual std::int32_t amount() const = 0;
    virtual void setAmount(std::int32_t value) = 0;
    void setBtnState(std::int32_t state);
    // The last state shown (-1, 0, 1); -2 before any.
    std::int32_t state() const { return state_; }
    double width() const override;

    void touchEventHandle(engine::events::Event* event);

    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    const std::shared_ptr<engine::display::Image>& gettedImg() const { return _gettedImg; }
    const std::shared_ptr<engine::display::Image>& giftPicture() const { return gift_; }
    void dispose() override;

    std::int32_t touchPointID = -1;

protected:
    GiftTierButton() = default;
    // The button of the form and, when it has one, the mark.
    void makeButton(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, const Form& form);
    // The gift picture, touchable.
    void setGiftPicture(const std::shared_ptr<engine::display::Image>& picture);
    // A tap on the enabled, shown button; one on the gift picture.
    virtual void claim() = 0;
    virtual void showPrizes() = 0;

    bool _created = false;
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<engine::display::Image> _gettedImg;

private:
    void onTouch(engine::events::Event* event);

    std::shared_ptr<engine::display::Image> gift_;
    std::array<Look, 3> looks_ = MARKED;
    std::int32_t state_ = -2;
    bool hasScrolled_ = false;
    std::optional<base::Point> _touchBeginPoint;
};

// The tiers of a ConsumeHuodongItem (GiftsCell, GiftsCell3): the player's amount kept, the tier
// -1 below its `amount`, else its `fetched`; the amount getter reads the tier's `amount`.
class ConsumeTierButton : public GiftTierButton {
public:
    ~ConsumeTierButton() override;

    std::int32_t amount() const override;
    void setAmount(std::int32_t value) override { _amount = value; }
    const std::shared_ptr<net::data::huodong::ConsumeHuodongItem>& data() const { return _data; }
    using GiftTierButton::setData; // the keyed deliveries stay as the base takes them
    // False for the record held already (or none): nothing changes.
    bool setData(const std::shared_ptr<net::data::huodong::ConsumeHuodongItem>& tier);
    void dispose() override;

protected:
    explicit ConsumeTierButton(std::int32_t amount) : _amount(amount) {}
    void showPrizes() override;

    std::int32_t _amount;
    std::shared_ptr<net::data::huodong::ConsumeHuodongItem> _data;
};

class GiftsCell : public ConsumeTierButton {
public:
    GiftsCell(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t total);
    ~GiftsCell() override;

    using ConsumeTierButton::setData; // the keyed deliveries stay as the base takes them
    // The state, and the tier's amount as text.
    void setData(const std::shared_ptr<net::data::huodong::ConsumeHuodongItem>& tier);
    const std::shared_ptr<engine::text::TextField>& amountText() const { return _consumeAmountTf; }
    void dispose() override;

protected:
    void claim() override;

private:
    void creatUI(const std::shared_ptr<engine::textures::TextureAtlas>& atlas);

    std::shared_ptr<engine::display::Image> _goldIcon;
    std::shared_ptr<engine::text::TextField> _consumeAmountTf;
};

class GiftsCell2 : public GiftTierButton {
public:
    GiftsCell2(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t position);
    ~GiftsCell2() override;

    // The tier's `complete`.
    std::int32_t amount() const override;
    void setAmount(std::int32_t value) override { _complete = value; }
    const std::shared_ptr<net::data::huodong::InvPrizeItem>& data() const { return _data; }
    using GiftTierButton::setData; // the keyed deliveries stay as the base takes them
    void setData(const std::shared_ptr<net::data::huodong::InvPrizeItem>& tier);
    std::int32_t giftNum() const { return _giftNum; }
    // The tip and its missing-count picture; null while no invitee is missing.
    const std::shared_ptr<engine::display::Image>& tip() const { return tip_; }
    const std::shared_ptr<engine::display::Image>& tipCount() const { return tipCount_; }
    void dispose() override;

protected:
    void claim() override;
    void showPrizes() override;

private:
    void creatUI();
    void dropTip();

    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::int32_t _giftNum;
    std::int32_t _complete = 0;
    std::shared_ptr<net::data::huodong::InvPrizeItem> _data;
    std::shared_ptr<engine::display::Image> tip_;
    std::shared_ptr<engine::display::Image> tipCount_;
};

// Its amount is the player's recruit count.
class GiftsCell3 : public ConsumeTierButton {
public:
    GiftsCell3(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t position);
    ~GiftsCell3() override;

    std::int32_t giftNum() const { return _giftNum; }
    void dispose() override;

protected:
    void claim() override;

private:
    void creatUI();

    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::int32_t _giftNum;
};

} // namespace qz::ui::displays::qiyu
