#pragma once
// The recruit event's page of the events hub "04" (atlas "ui3_recruit"): the background and title,
// the time line, the progress bar of the player's amount (0 to 24000) under the fixed marks 160 to
// 800, the ten- and one-recruit buttons (28/44, 28/43), the prize preview and ranking buttons
// (28/45, 28/46), the icon of the record's `latestRole` (an ended touch opens its RoleInfoPanel at
// level 1) and one chest (GiftsCell3) a tier of the record.
//
// Records: "recruit_query" (ConsumeHuodongQueryRes) is kept, also while the display is dropped,
// and shown when the display exists; a display built without one asks for it (28/41).
// "recruit_gain" (ConsumeHuodongGainRes) disables the first chest of its amount, refreshes and
// gives the notice "领取成功，请到背包查看！"; an amount of no chest changes nothing. The time line
// follows `remain` as of the last record (no countdown): above 0 the time left, below 0 the claim
// time left, 0 "活动已结束" and no chests. The buttons stay enabled.
//
// Opened alone (not a page of a list), the cell builds at once in the stage width and 960 units.
//
// Ownership: owns its display and chests; the flatten a second after a refresh ends with the cell.
#include "qz/ui/displays/qiyu/HubCell.h"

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
namespace kit::controls {
class ProgressBar;
}
namespace qz::net::data::huodong {
class ConsumeHuodongQueryRes;
}
namespace qz::ui::components {
class ItemIcon2;
class QZButton;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu {
class GiftsCell3;
}

namespace qz::ui::displays::qiyu::recruit {

class RecruitCell : public HubCell {
public:
    static constexpr const char* ATLAS = "ui3_recruit";

    explicit RecruitCell(bool canTouch = false);
    ~RecruitCell() override;

    void setData(std::string_view key, const base::Value& data) override;
    void createUIWidthData() override;
    void removeDisExceptData() override;
    void dispose() override;

    // The duration text: days, hours and minutes that are above 0 ("1天1小时1分钟"); no seconds.
    static std::string timeSwitch(std::int32_t seconds);

    const std::shared_ptr<net::data::huodong::ConsumeHuodongQueryRes>& record() const { return _data; }
    const std::vector<std::shared_ptr<GiftsCell3>>& chests() const { return _list; }
    const std::shared_ptr<engine::text::TextField>& timeTf() const { return _timeTf; }
    const std::shared_ptr<kit::controls::ProgressBar>& progressBar() const { return _progressBar; }
    const std::vector<std::shared_ptr<engine::text::TextField>>& marks() const { return marks_; }
    const std::shared_ptr<components::ItemIcon2>& roleIcon() const { return _RoleIcon; }
    const std::shared_ptr<components::QZButton>& tenBtn() const { return _tenBtn; }
    const std::shared_ptr<components::QZButton>& oneBtn() const { return _oneBtn; }
    const std::shared_ptr<components::QZButton>& helpBtn() const { return _helpBtn; }
    const std::shared_ptr<components::QZButton>& rankBtn() const { return _rankBtn; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void updateView();
    void drawUI();
    void onclick(engine::events::Event* event);
    void onIconTouch(engine::events::Event* event);
    std::shared_ptr<components::QZButton> button(std::string_view skin);
    void dropChests();

    std::shared_ptr<engine::text::TextField> _timeTf;
    std::shared_ptr<engine::display::Image> _biji;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<net::data::huodong::ConsumeHuodongQueryRes> _data;
    std::vector<std::shared_ptr<GiftsCell3>> _list;
    std::shared_ptr<components::QZButton> _tenBtn;
    std::shared_ptr<components::QZButton> _oneBtn;
    std::shared_ptr<components::QZButton> _helpBtn;
    std::shared_ptr<components::QZButton> _rankBtn;
    std::shared_ptr<kit::controls::ProgressBar> _progressBar;
    std::vector<std::shared_ptr<engine::text::TextField>> marks_;
    std::shared_ptr<components::ItemIcon2> _RoleIcon;
    // The flatten's token: dropped at dispose, so that a flatten due after it does nothing.
    std::shared_ptr<base::Object> flattens_;
};

} // namespace qz::ui::displays::qiyu::recruit
