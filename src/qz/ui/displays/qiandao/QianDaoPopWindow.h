#pragma once
// The daily sign-in window ("每日签到", atlas "ui_qiandao"): the banner "text" over a list of the
// calendar's days (QianDaoListRender rows of QianDaoManager::getQianDaoData), 650 units high. The
// sign-in manager opens it when a day is claimable and calls updateListData after every claim
// result: the rows are rebuilt at the same scroll and the close button appears.
//
// It opens without close button. A claim that has no result 12 s after it went out (the busy
// indicator's time-out) shows the close button too, so an unanswered claim never leaves the player
// in a modal window without a way out.
//
// The window registers a texture pool for its prize pictures (the rows are flattened again when it
// has loaded) and releases it once, when it closes or is disposed; closing also forgets it in the
// sign-in manager.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QzList;
}

namespace qz::ui::displays::qiandao {

class QianDaoPopWindow : public components::QZPopupWindow, public data::QianDaoPopWindowCalls {
public:
    static constexpr const char* ATLAS = "ui_qiandao";
    // How long a claim may go unanswered before the close button shows (ms).
    static constexpr double CLAIM_SILENCE_MS = 12000;

    QianDaoPopWindow();
    ~QianDaoPopWindow() override;

    void updateListData() override;
    void faceLoadComplete();
    // A row sent a claim: unless a result comes first, the close button shows after
    // CLAIM_SILENCE_MS.
    void claimSent();

    std::int32_t poolId() const { return _poolid; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<engine::display::Image>& banner() const { return _imgTxt; }

    void closeWindow() override;
    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    void releasePool();
    // The banner, the list, the claim clock and the pool, each once.
    void releaseParts();
    void stopSilenceTimer();
    void onClaimSilence();

    std::int32_t _poolid = 0;
    bool poolHeld_ = true;
    std::uint32_t silenceTimer_ = 0;
    std::shared_ptr<engine::display::Image> _imgTxt;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<engine::textures::TextureAtlas> _thisAtlas;
};

} // namespace qz::ui::displays::qiandao
