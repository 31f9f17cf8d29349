#pragma once
// The arena ring's page of the contest hub "09": the contest's phase, the countdown to the day's
// fights at 20:00, today's top three, and five buttons: help ("擂台战说明"), join (sign up or change
// the team on page "0903", or watch), the top ranking (40/6), the fight reports (40/5) and the shop
// (40/3). The server decides every phase: each "leitaiZhanIndex" record (WorldLeitaiOpenInfo)
// selects the view by its status and refreshes the top three and the countdown.
//
//   status  view                       phase line           join button   report button
//   0       1 sign-up                  hidden ("time")      sign up       "btn_sczk"
//   1       4 signed up                "报名成功" red        change        "btn_sczk"
//   2       6 preparing                "时间截止，准备战斗"  removed       as it was
//   3       2 watch                    empty, red           watch         "btn_sczk"
//   4       7 peak watch               "巅峰战斗" red        watch         "btn_dfzk"
//   other   unchanged
//
// The top three show once a record has three events: "今日擂台战的前三名是：A,B,C." on the lower bar.
// A record with `time` of 1 or more starts the countdown on the shared 100 ms timer (every 10
// ticks, a step at once), which drops each step's fraction of a second and shows "已开战" past
// zero, the bar behind it hidden; `time` below 1 starts none (a running one goes on).
//
// Decided: a record selecting a view with a join button after the preparing view removed it makes
// the button again as the build does; in the peak watch the join button asks for the replay
// (40/4 {"reportId": null}) as in the watch view.
//
// The hub calls requestOpen() each time the page is shown: the open request (40/1) leaves 500 ms
// later, each call its own; the build asks at once when no record waits. Records that come while
// the display is not built are ignored; stripped (removeDisExceptData), the display and the
// countdown go. The pending open requests end with the cell's dispose.
//
// The ring's rows draw from the cell's atlases, published while the cell holds them
// (_atlas() "ui4_leitai_page2" and _numAtlas() "ui3_recruit_extra_window", set by the build, kept
// when stripped, cleared at dispose).
//
// Opened alone (not a page of a list), the cell takes the stage width and the hub's page height and
// builds when it reaches the stage.
//
// Ownership: owns its display, its timer registration and its pending requests.
#include "base/Value.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/qiyu/HubCell.h"

#include <cstdint>
#include <memory>
#include <string>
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
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::worldboss {
class WorldLeitaiOpenInfo;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu::leitai {

class LeitaiCell : public HubCell, public data::FireCellCalls {
public:
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

    static constexpr std::int32_t TYPE_BAOMING = 1;
    static constexpr std::int32_t TYPE_GUANZHAN = 2;
    static constexpr std::int32_t TYPE_LINGJIAG = 3;
    static constexpr std::int32_t TYPE_BUZHEN_VIEW = 4;
    static constexpr std::int32_t TYPE_ZHUNBEIFIGHT_VIEW = 6;
    static constexpr std::int32_t TYPE_DIANFENG_GUANZHAN = 7;

    static constexpr const char* PAGE1 = "ui4_leitai_page1";
    static constexpr const char* PAGE2 = "ui4_leitai_page2";
    static constexpr const char* JOIN_ATLAS = "ui2_family_chuangguan_page";
    static constexpr const char* NUMBER_ATLAS = "ui3_recruit_extra_window";

    // The atlases the ring's rows draw from, while a ring cell has them; null otherwise.
    static AtlasPtr _atlas();
    static AtlasPtr _numAtlas();

    LeitaiCell();
    ~LeitaiCell() override;

    // "leitaiZhanIndex" only, and only while the display is built.
    void setData(std::string_view key, const base::Value& data) override;
    // The open request, 500 ms from now.
    void requestOpen() override;
    // The hub's row carries nothing for the ring.
    void updateData(const base::Value&) override {}
    // The open request, at once.
    void requestOpenwd();

    void showBaoMingView(std::int32_t type);
    void updateBtn(std::int32_t type);
    void showAddShuXingView(std::int32_t type);
    void hideBaoMingView();
    void drawUI();
    void updateTime();
    void updateView(const std::shared_ptr<net::data::worldboss::WorldLeitaiOpenInfo>& info);

    void createUIWidthData() override;
    void removeDisExceptData() override;
    void dispose() override;

    std::int32_t baomingType() const { return _baomingType; }
    double totalTime() const { return _totalTime; }
    const std::shared_ptr<engine::display::Image>& bgImg() const { return _bgImg; }
    const std::shared_ptr<engine::display::Image>& timeFightImg() const { return _timeFightImg; }
    const std::shared_ptr<engine::display::Image>& rankBgImg() const { return _rankBgImg; }
    const std::shared_ptr<engine::display::Image>& rankBgImg2() const { return _rankBgImg2; }
    const std::shared_ptr<engine::text::TextField>& timeTf() const { return _timeTf; }
    const std::shared_ptr<engine::text::TextField>& timeFight() const { return _timeFight; }
    const std::shared_ptr<engine::text::TextField>& zhanKuangInfo() const { return _zhanKuangInfo; }
    const std::shared_ptr<components::QZButton>& helpBtn() const { return _helpBtn; }
    const std::shared_ptr<components::QZButton>& canZhanBtn() const { return _canZhanBtn; }
    const std::shared_ptr<components::QZButton>& bangDanBtn() const { return _bangDanBtn; }
    const std::shared_ptr<components::QZButton>& zhanKuangBtn() const { return _zhanKuangBtn; }
    const std::shared_ptr<components::QZButton>& shopBtn() const { return _shopBtn; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onButtonTouch(engine::events::Event* event);
    void makeCanZhanButton();
    std::shared_ptr<components::QZButton> pageButton(std::string_view up, std::string_view down,
                                                     std::string_view disabled = {});
    void dropButton(std::shared_ptr<components::QZButton>& button);
    void dropImage(std::shared_ptr<engine::display::Image>& image);
    void stopTime();
    double pageHeight() const;

    std::int32_t _baomingType = TYPE_BAOMING;
    AtlasPtr page1_;
    std::shared_ptr<engine::display::Image> _bgImg;
    std::shared_ptr<engine::display::Image> _titleImg;
    std::shared_ptr<engine::display::Image> _descImg;
    std::shared_ptr<engine::text::TextField> _timeTf;
    std::shared_ptr<components::QZButton> _helpBtn;
    std::shared_ptr<components::QZButton> _zhanKuangBtn;
    std::shared_ptr<engine::text::TextField> _zhanKuangInfo;
    std::shared_ptr<components::QZButton> _canZhanBtn;
    std::shared_ptr<components::QZButton> _bangDanBtn;
    std::shared_ptr<components::QZButton> _shopBtn;
    std::shared_ptr<engine::display::Image> _rankBgImg;
    std::shared_ptr<engine::display::Image> _rankBgImg2;
    std::shared_ptr<engine::text::TextField> _timeFight;
    std::shared_ptr<engine::display::Image> _timeFightImg;
    std::shared_ptr<net::data::worldboss::WorldLeitaiOpenInfo> _worldLeitaiOpenInfo;
    double _startTime = 0;
    double _lastTime = 0;
    double _totalTime;
    // The owner of the pending open requests: dropped at dispose, which drops them.
    std::shared_ptr<base::Object> opens_;
};

} // namespace qz::ui::displays::qiyu::leitai
