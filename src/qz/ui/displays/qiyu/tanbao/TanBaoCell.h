#pragma once
// The dice treasure hunt's page of the events hub "04" (atlas "ui_tanbao"): the page picture, the
// title, the free dice ("shaizi" and the count followed by "个") and the button to the board.
//
//   hub shows the page -> requestOpen -> 500 ms -> 30/1; "tanBaoOpen" {free} -> "3个"
//   the button -> busy indicator, page "0501" at once, 500 ms -> 30/2 (its reply reaches the board)
//
// The display exists from createUIWidthData to removeDisExceptData; a count that comes while it is
// dropped is not kept. Opened alone (not a page of a list), the cell builds at once.
//
// Ownership: owns its display; the open query's delay ends with the cell, the board query's does
// not (the board page waits for its reply).
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/qiyu/HubCell.h"

#include <memory>
#include <string_view>

namespace base {
class Object;
}
namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu::tanbao {

class TanBaoCell : public HubCell, public data::CellOpenCalls {
public:
    static constexpr const char* ATLAS = "ui_tanbao";
    static constexpr double OPEN_DELAY_MS = 500;

    TanBaoCell();
    ~TanBaoCell() override;

    void dispose() override;
    void setData(std::string_view key, const base::Value& data) override;
    void removeDisExceptData() override;
    void createUIWidthData() override;
    void requestOpen() override;
    void requetOpen();
    void requetTb();

    const std::shared_ptr<engine::display::Image>& bgImg() const { return _bgImg; }
    const std::shared_ptr<engine::display::Image>& titleImg() const { return _titleImg; }
    const std::shared_ptr<components::QZButton>& tanbaoBtn() const { return _tanbaoBtn; }
    const std::shared_ptr<engine::display::Image>& shaizi() const { return _shaizi; }
    const std::shared_ptr<engine::text::TextField>& shaiziTf() const { return _shaiziTf; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void drawUI();
    void onTouchHandler(engine::events::Event* event);

    std::shared_ptr<engine::display::Image> _bgImg;
    std::shared_ptr<engine::display::Image> _titleImg;
    std::shared_ptr<components::QZButton> _tanbaoBtn;
    std::shared_ptr<engine::display::Image> _shaizi;
    std::shared_ptr<engine::text::TextField> _shaiziTf;
    // The open query's delay: dropped at dispose.
    std::shared_ptr<base::Object> timers_;
};

} // namespace qz::ui::displays::qiyu::tanbao
