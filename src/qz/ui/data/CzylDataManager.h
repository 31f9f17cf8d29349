#pragma once
// The recharge rebate's data manager (DataCenter::czylData): asks for the activity (module 28),
// decides whether it is open and whether the interface root shows its entry button, opens and
// closes the rebate window, turns the activity's description into the window's rows, sends claims
// and shows what a claim gained.
//
// `res` keeps the description from the first reply that carried one; later replies of the same
// activity refresh only its totals and claim state, and a reply of another activity asks once more,
// with the description, and that reply replaces `res`. The window counts only while it is open: one
// closed by any road is neither refreshed nor in the way of a new one.
#include "qz/game/dataCenter/managers/ICzylDataManager.h"
#include "qz/ui/data/KeptPopUp.h"
#include "qz/ui/data/ScreenCalls.h"

#include "base/Object.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::textures {
class TextureAtlas;
}
namespace kit::data {
class ListCollection;
}

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class CzylDataManager final : public base::Object, public managers::ICzylDataManager {
public:
    // The lowest player level at which the activity opens.
    static constexpr std::int32_t LV = 2;

    // The prizes of the tier whose claim is under way, {id, count, level, type} each (the row sets
    // them); null after a refused claim.
    base::Value currItems = nullptr;
    // A second query is under way; its reply replaces `res`.
    bool erciUpdate = false;

    bool czylOpen() const override { return czylOpen_; }
    void setCzylOpen(bool value) override { czylOpen_ = value; }
    bool gameUIClickbtn() const override { return gameUIClickbtn_; }
    void setGameUIClickbtn(bool value) override { gameUIClickbtn_ = value; }
    managers::Rec<managers::huodong::cz::CzHuodongQueryRes> res() const override { return res_; }
    void setRes(managers::Rec<managers::huodong::cz::CzHuodongQueryRes> value) override { res_ = std::move(value); }
    managers::Rec<managers::huodong::cz::CzHuodongQueryRes> newRes() const override { return newRes_; }
    void setNewRes(managers::Rec<managers::huodong::cz::CzHuodongQueryRes> value) override
    {
        newRes_ = std::move(value);
    }

    // Asks for the activity; with `isQueryResource` its description too.
    void requestOpenCZYLWindow(bool isQueryResource) override;
    void receiveCZYLResult(const managers::Rec<managers::huodong::cz::CzHuodongQueryRes>& r) override;
    // From level 2: opens the rebate window unless one is open, and clears `gameUIClickbtn`.
    void openCZYLWindow();
    // Closes the rebate window, if open.
    void removePop();
    void requestCZYLGains(std::int32_t index, const std::string& type, std::int32_t huoDongId);
    void receiveCZYLGainResult(const managers::Rec<managers::huodong::cz::CzHuodongGainRes>& g) override;
    // A granted claim of the prizes in `currItems` shows them; a refused one forgets them.
    void showGainWindow(const managers::Rec<managers::huodong::cz::CzHuodongGainRes>& g);
    // The rebate window's rows: the "total" title, the "time" row, the "total" tiers, the "every"
    // title, the "every" tiers (each group by index) and the "desc" row. Empty without a description.
    std::shared_ptr<kit::data::ListCollection> getCZYLRenderListData(
        const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t poolid);
    // The open claims of tier `index` of group `type` ("total", else "every"); 0 when unknown.
    std::int32_t isLingJiang(const std::string& type, std::int32_t index) const;

    // The rebate window while it is open.
    std::shared_ptr<engine::display::DisplayObject> pop() const { return pop_.open(); }

private:
    managers::Rec<managers::huodong::cz::CzHuodongQueryRes> res_;
    managers::Rec<managers::huodong::cz::CzHuodongQueryRes> newRes_;
    bool gameUIClickbtn_ = false;
    bool czylOpen_ = false;
    KeptPopUp<ChongZhiYouLiPopWindowCalls> pop_;
};

} // namespace qz::ui::data
