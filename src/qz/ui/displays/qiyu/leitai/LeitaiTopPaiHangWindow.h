#pragma once
// The arena ring's top ranking: the extra pop-up frame with a close button, the title picture
// "title_bd" of the ring's atlas "ui4_leitai_page2", the server's line under it and one row a
// ranked player (TopPaiHangListRender), all read from the ring manager's latest top-ranking reply
// while the window builds; the rows stay those of the reply that opened it (a newer reply opens
// another window over it). It sends nothing.
//
// It declares the ring's atlas itself beside "ui_number" and "ui_ruvath_rank", which costs nothing
// when the ring's cell has loaded it already and lets the window build when it has not.
//
// Closing gives back its texture pool, disposes the list and closes the recharge-rebate pop-up
// when one is shown.
//
// Ownership: holds its texture pool (given back once, at the close or at dispose) and its parts.
#include "qz/ui/components/QZPopupExtraWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::components {
class QzList;
}

namespace qz::ui::displays::qiyu::leitai {

class LeitaiTopPaiHangWindow : public components::QZPopupExtraWindow, public data::MadeWithArguments {
public:
    static constexpr const char* PAGE_ATLAS = "ui4_leitai_page2";

    LeitaiTopPaiHangWindow();
    ~LeitaiTopPaiHangWindow() override;

    // Made by name: an optional text, not used.
    void construct(const base::Value&) override {}

    void closeWindow() override;
    void dispose() override;

    std::int32_t poolId() const { return _poolid; }
    const std::shared_ptr<engine::display::Image>& title() const { return _title; }
    const std::shared_ptr<engine::text::TextField>& info() const { return _info; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }

protected:
    void initialize() override;
    void configUI() override;

private:
    void faceLoadComplete();
    void releasePool();
    void dropList();

    std::int32_t _poolid = -1;
    bool poolHeld_ = false;
    std::shared_ptr<engine::display::Image> _title;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<engine::text::TextField> _info;
};

} // namespace qz::ui::displays::qiyu::leitai
