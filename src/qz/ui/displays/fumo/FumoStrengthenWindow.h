#pragma once
// The enchantment strengthening page "02011101" (not cached; "ui3_fumo", "ui_icon", "ui_tab"):
// the piece of FumoDataManager::selectFumo at its level beside the next level, read from "Fumo"
// (level L, record R):
//
//   "级别:" + L → L + 1; R.base + (L − 1) × R.add → R.base + L × R.add (the first with the kind's
//   "+" mark); prefix + (R.rate + (L − 1) × R.rate_add) + "%" → (R.rate + L × R.rate_add) + "%"
//
// the numbers unrounded, in their shortest form; the kinds (mark, prefix) one table (kinds()), and
// another kind shows neither mark nor rates. The auto button looks in the enchantment bag stored
// under "fumo_bag_data" when the page was made for pieces of the same item id and strength (the
// piece itself counts): one fills the first consumption cell and tells "您还缺少一个相同的附魔散件！",
// two or more fill both cells, none tells "您没有任何一个相同的附魔散件！".
//
//   ScreenHandOvers::apply("selectFumo", row);   // as the enchantment row's strengthen button
//   root.swapPage("02011101");
//
// The OK button strengthens the piece: the enchantment manager's strengthening (module 39 action 2,
// {teamMember, memberPos, uid} of the piece, with the busy indicator). When the answer raises the
// piece, the manager calls refreshData, which shows the piece at its new level, empties the
// consumption cells and takes the bag as stored now for the next search; a refusal is the
// manager's notice (FumoDataManager.h). Without a piece or its "Fumo" record the page shows frame,
// tip and title only (traced); without a bag stored it shows the piece's values and the auto button
// finds nothing.
//
// Drawing: flattened 1000 ms after the build (the wait dies with the page) and after every search.
// Ownership: owns its parts; its pictures load in a texture pool of its own, released by dispose.
#include "base/Value.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <span>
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
namespace qz::net::data::player {
class FumoBagData;
}
namespace qz::ui::components {
class FumoIcon;
class QZButton;
class QZIconLabel;
class QZTitlePanel;
} // namespace qz::ui::components

namespace qz::ui::displays::fumo {

class FumoStrengthenWindow : public UIWindow, public data::FumoStrengthenWindowCalls {
public:
    static constexpr const char* ATLAS = "ui3_fumo";
    static constexpr const char* TIP = "附魔强化只能消耗相同的附魔散件";
    static constexpr const char* ONE_MISSING = "您还缺少一个相同的附魔散件！";
    static constexpr const char* NONE_FOUND = "您没有任何一个相同的附魔散件！";
    static constexpr double FLATTEN_DELAY = 1000;

    struct Kind {
        std::string_view attrType, icon, prefix;
    };
    static std::span<const Kind> kinds();

    FumoStrengthenWindow();
    ~FumoStrengthenWindow() override;

    // The auto button's search; the fids found, in bag order.
    std::vector<std::string> getThesameFumo();
    // "triggered" of the two buttons and the two cells.
    void onclick(engine::events::Event* event);
    void flatten();
    // The piece of selectFumo shown again (after its strengthening was answered).
    void refreshData() override;

    const std::shared_ptr<components::QZButton>& okBtn() const { return _okBtn; }
    const std::shared_ptr<components::QZButton>& autoBtn() const { return _autoBtn; }
    const std::shared_ptr<components::QZButton>& cell() const { return _Cell; }
    const std::shared_ptr<components::QZButton>& cell2() const { return _Cell2; }
    const std::shared_ptr<components::FumoIcon>& curFumo() const { return _curFumo; }
    const std::shared_ptr<engine::text::TextField>& tipTxt() const { return _tipTxt; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& lvTxt1() const { return _lvTxt1; }
    const std::shared_ptr<engine::text::TextField>& lvTxt2() const { return _lvTxt2; }
    const std::shared_ptr<components::QZIconLabel>& addIcon() const { return _addIcon; }
    const std::shared_ptr<components::QZIconLabel>& addIcon3() const { return _addIcon3; }
    const std::shared_ptr<engine::text::TextField>& addIcon2() const { return _addIcon2; }
    const std::shared_ptr<engine::text::TextField>& addIcon4() const { return _addIcon4; }
    bool flattenWaiting() const { return flattenTimer_ != 0; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    std::shared_ptr<components::FumoIcon> pieceIcon() const;
    void showValues(const base::Value& piece, const base::Value& record);
    // OK: the piece's strengthening asked of the enchantment manager.
    void strengthen();
    void fill(const std::shared_ptr<components::QZButton>& cell);

    std::shared_ptr<components::QZTitlePanel> _title;
    std::shared_ptr<components::QZButton> _okBtn, _autoBtn, _curCell, _Cell, _Cell2;
    std::shared_ptr<net::data::player::FumoBagData> _fumoData;
    std::shared_ptr<components::FumoIcon> _curFumo;
    std::shared_ptr<engine::text::TextField> _tipTxt, _nameTxt, _lvTxt1, _lvTxt2, _addIcon2, _addIcon4;
    std::shared_ptr<components::QZIconLabel> _addIcon, _addIcon3;
    std::shared_ptr<engine::display::Image> _point, _bgImg, _zhenImg;
    std::int32_t _poolid = 0;
    std::uint32_t flattenTimer_ = 0;
};

} // namespace qz::ui::displays::fumo
