#pragma once
// The store page "06" (cached): a tab bar (recruit offers, items, gift packs) over a holder that
// shows the view of the tab chosen, and the recharge button at the top right.
//
//   tab  caption           view
//   0    "txt_getpartner"  GetPartnerView on "ui_store"
//   1    "txt_storeitem"   StoreItemView "daoju"
//   2    "txt_gift"        StoreItemView "libao"
//
// A view is made on the first visit of its tab and kept (the recruit countdowns run on while
// another tab is shown). "RecruitInfoRes" goes to the recruit view once the page is built,
// "LevelPrizeQueryRes" to the gift-pack view; every delivery that is not null hides the busy
// indicator, which shows from initialize on.
//
// Recharge button: "first_pay" until the player has recharged (yuanbao_charge), then
// "qz_ui_btn_store_payskin"; refreshFirstPay (StorePageCalls) switches it in place. Its tap opens
// ChongZhiPopWindow, or, with the game configuration's CZ at 0, the notice "暂未开放，敬请期待".
//
// Page cache: going in stops the recruit countdowns; back on the recruit tab the offers' state is
// asked again (17/4). Back on another tab nothing is sent then, and the state is asked once when
// the recruit tab is next shown, so that stopped countdowns never stay on stale times.
//
// Ownership: owns its tab bar, holder, button and views; the item rows' icons load in its pool,
// released by dispose.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::display {
class Sprite;
}
namespace engine::events {
class Event;
}
namespace qz::ui::components {
class QZButton;
class QZTitlePanel;
} // namespace qz::ui::components

namespace qz::ui::displays::store {

class GetPartnerView;
class StoreItemView;

class StorePage : public UIWindow, public data::StorePageCalls {
public:
    static constexpr const char* ATLAS = "ui_store";
    static constexpr std::array<std::string_view, 3> TAB_ICONS = {"txt_getpartner", "txt_storeitem", "txt_gift"};
    static constexpr const char* CLOSED = "暂未开放，敬请期待";

    StorePage();
    ~StorePage() override;

    void setData(std::string_view key, const base::Value& data) override;
    void refreshFirstPay() override;
    // The texture pool's pictures are in: both item lists are flattened.
    void flattenChildren();
    // The tab bar's change: the chosen tab's view in the holder.
    void tabBar_changeHandler();
    // "triggered" of the recharge button.
    void onTrigger(engine::events::Event* event);

    void addToCache() override;
    void createFromCache() override;

    const std::shared_ptr<components::QZButton>& payBtn() const { return _payBtn; }
    const std::shared_ptr<engine::display::Sprite>& container() const { return _container; }
    const std::shared_ptr<components::QZTitlePanel>& tabBg() const { return _tabBg; }
    const std::shared_ptr<GetPartnerView>& getPartnerPage() const { return _getPartnerPage; }
    const std::shared_ptr<StoreItemView>& daojuView() const { return _daojuView; }
    const std::shared_ptr<StoreItemView>& libaoView() const { return _libaoView; }
    std::int32_t poolid() const { return _poolid; }
    // The recharge button's default skin, by its region's name.
    const char* paySkin() const { return paySkin_; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    std::shared_ptr<components::QZButton> _payBtn;
    std::shared_ptr<engine::display::Sprite> _container;
    std::shared_ptr<GetPartnerView> _getPartnerPage;
    std::shared_ptr<components::QZTitlePanel> _tabBg;
    std::shared_ptr<StoreItemView> _daojuView;
    std::shared_ptr<StoreItemView> _libaoView;
    std::int32_t _poolid = 0;
    // Back from the cache on another tab: the recruit state is asked when the recruit tab shows.
    bool recruitStale_ = false;
    const char* paySkin_ = "";
};

} // namespace qz::ui::displays::store
