#pragma once
// The arena ring's list windows (the shop LeitaiShopWindow, the fight reports LeitaiPaiHangWindow
// and the top ranking LeitaiTopPaiHangWindow): the extra pop-up frame with a close button, a title
// picture of the ring's atlas "ui4_leitai_page2", the server's line under it and a vertical list of
// ring rows from 182 units down, all read from the ring's manager while the window builds, once.
//
// Each declares the ring's atlas itself beside "ui_number" and "ui_ruvath_rank", which costs nothing
// when the ring's cell has loaded it already and keeps the atlas while the window lives, and hands
// its copies to the rows (RingAtlases) for when the cell has given its own back.
//
// It opens a texture pool on construction, whose completion flattens every row; the close gives it
// back and disposes the list (the fight reports and the ranking also close the recharge-rebate
// pop-up when one is shown).
//
// Ownership: holds its texture pool (given back once, at the close or at dispose) and its parts.
#include "qz/ui/components/QZPopupExtraWindow.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/qiyu/leitai/RingRow.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace kit::data {
class ListCollection;
}

namespace qz::ui::displays::qiyu::leitai {

class RingListWindow : public components::QZPopupExtraWindow, public data::MadeWithArguments, public RingAtlases {
public:
    static constexpr const char* PAGE_ATLAS = "ui4_leitai_page2";

    ~RingListWindow() override;

    // Made by name: an optional text, kept and not read.
    void construct(const base::Value& args) override;

    void closeWindow() override;
    void dispose() override;

    AtlasPtr ringAtlas() const override;
    AtlasPtr ringNumberAtlas() const override;

    std::int32_t poolId() const { return _poolid; }
    const std::shared_ptr<engine::display::Image>& title() const { return _title; }
    const std::shared_ptr<engine::text::TextField>& info() const { return _info; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }

protected:
    // Where the window's title and line go.
    struct Look {
        const char* title;
        double infoWidthLess; // design units off the stage width
        double infoHeight;    // design units
        double infoY;         // design units
        bool closesRebatePopUp;
    };
    explicit RingListWindow(const Look& look);

    void initialize() override;
    void configUI() override;

    // The window's line and rows, from the ring's manager.
    virtual std::string infoText() const = 0;
    virtual std::shared_ptr<kit::data::ListCollection> rows(const AtlasPtr& page, const AtlasPtr& numbers) const = 0;
    virtual components::QzList::RendererClass rowClass() const = 0;

    // The list's rows and the line again (the shop's refresh).
    void refill();

private:
    void faceLoadComplete();
    void releasePool();
    void dropList();

    Look look_;
    std::string _type;
    std::int32_t _poolid = -1;
    bool poolHeld_ = false;
    std::shared_ptr<engine::display::Image> _title;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<engine::text::TextField> _info;
};

} // namespace qz::ui::displays::qiyu::leitai
