#pragma once
// The secret shop page "0902" (under the top bar, not cached): inside the framed panel a top bar
// with the head picture, the seal scrolls held ("封印卷轴N"), the countdown to the next automatic
// refresh and the rules button; the list of offers (DarTorqDaoRender); a bottom bar with the
// refresh button, its price on the left and the player's means on the right.
//
// Every record comes from the data manager (setData, whatever the key): the page keeps its
// `nextFreeTime` and, built and on the stage, shows it; else the end of the build shows the
// manager's last record. The countdown is one registration on the shared timer (at once, then every
// 10 ticks) measured against the manager's `arenTime`: "下次刷新时间：HH:MM:SS"; it stops at zero
// (a record already older than its refresh time shows "00:00:00"), and a new record registers it
// again in its place, counting from its own arrival.
//
// Refresh labels: with a refresh token, its picture, "需1个" and "当前有N令牌"; without, "需N元宝"
// (the record's `constYuanbao`) and "剩余元宝\n刷新N次" (`yuanBaoNum`). The refresh sends 17/6
// unless the player holds no token and less gold than the price ("您的元宝不足，通过充值可获得元宝。").
// The rules open the help window "规则介绍".
//
// Ownership: owns what it built; the rows' icons load in its own texture pool, released by
// dispose, which also removes the countdown.
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>
#include <string>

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
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::mystery {
class MysteryData;
}
namespace qz::ui::components {
class QZButton;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::secretshop {

class DarTorqDaoPage : public components::QZKitControl {
public:
    static constexpr const char* ATLAS = "ui3_dartorqdao_page";

    DarTorqDaoPage();
    ~DarTorqDaoPage() override;

    // The frame's height, 0 before the build.
    double height() const override;
    // A shop record (the record or its plain object); the key is ignored.
    void setData(std::string_view key, const base::Value& data) override;
    // The pool's pictures have loaded: the rows are flattened.
    void imgLoaded();
    void setRefreshBtnLabel();
    // "triggered" of the refresh and rules buttons.
    void onTriggered(engine::events::Event* event);
    // The countdown's tick.
    void run();
    void stopTimer();
    // Whether the countdown is registered.
    bool counting() const;

    // The rules text and the countdown text of a number of seconds.
    static std::string rulesText();
    static std::string countdownText(std::int32_t seconds);

    const std::shared_ptr<components::QzList>& list() const { return _layerScrollContainer; }
    const std::shared_ptr<components::QZButton>& refresh() const { return _refresh; }
    const std::shared_ptr<components::QZButton>& helpBtn() const { return _helpBtn; }
    const std::shared_ptr<engine::text::TextField>& jifenTf() const { return _jifenTf; }
    const std::shared_ptr<engine::text::TextField>& refreshTime() const { return _refreshTime; }
    const std::shared_ptr<engine::text::TextField>& leftTf() const { return _leftTf; }
    const std::shared_ptr<engine::text::TextField>& rightTf() const { return _rightTf; }
    const std::shared_ptr<engine::display::Image>& lingpai() const { return _lingpai; }
    std::int32_t seconds() const { return _seconds; }
    std::int32_t poolid() const { return _poolid; }
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas() const { return _atlas; }
    const std::shared_ptr<net::data::mystery::MysteryData>& record() const { return _record; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    std::shared_ptr<engine::display::DisplayObject> _mainFrame;
    std::shared_ptr<engine::display::Image> _topBg;
    std::shared_ptr<engine::display::Image> _bottomBg;
    std::shared_ptr<engine::display::Image> _leftChain;
    std::shared_ptr<engine::display::Image> _rightChain;
    std::shared_ptr<engine::display::Image> _headIcon;
    std::shared_ptr<engine::display::Image> _lingpai;
    std::shared_ptr<components::QzList> _layerScrollContainer;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<components::QZButton> _refresh;
    std::shared_ptr<components::QZButton> _helpBtn;
    std::shared_ptr<engine::text::TextField> _jifenTf;
    std::shared_ptr<engine::text::TextField> _refreshTime;
    std::shared_ptr<engine::text::TextField> _leftTf;
    std::shared_ptr<engine::text::TextField> _rightTf;
    std::int32_t _seconds = 0;
    // The record shown last (its prices label the refresh); null before the first.
    std::shared_ptr<net::data::mystery::MysteryData> _record;
    std::int32_t _poolid = 0;
};

} // namespace qz::ui::displays::secretshop
