#pragma once
// The waterfall training's page of the events hub "04": the background "xiulianbg" covering the
// page, the title, the description, the help button ("瀑布修炼说明") and one pane of the seclusion
// state the server last reported (a RoleBiguanRes {roleId, delay}):
// - nobody in training (roleId 0, delay 0): the start pane (XiuLianStartPane), rebuilt at every
//   view so that its water count is fresh;
// - a member in training (roleId ≥ 1, delay > 0) or finished (roleId ≥ 1, delay 0): the progress
//   pane (XiuLianPane), updated in place while it is shown;
// - a member come out ("xiulianResult"): the result pop-up (XiuLianResultPopWindow) over a rebuilt
//   start pane.
// Any other combination leaves the view as it was; null or false data is ignored. The picker's
// choice ("xiulianSelectRole" {roleId, delay 1}, handed to the hub directly) shows the progress
// pane at once and sends the start request 3/21 once, with the pane it made.
//
// The cell keeps its last record and state, so a display stripped by the list and built again, or
// a record that arrived meanwhile, shows the latest state. Opened alone (not a page of a list), the
// cell builds when its atlas is in. When no member bag is stored at construction, the cell asks for
// it (the panes and the pop-up look the member up in it).
//
// Ownership: owns its background, title, description, help button and pane, dropped with the
// display.
#include "qz/ui/displays/qiyu/HubCell.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::player {
class RoleBiguanRes;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu::xiulian {

class XiuLianCell : public HubCell {
public:
    static constexpr std::int32_t XIULIAN_START = 0;
    static constexpr std::int32_t XIULIAN_ZHONG = 1;
    static constexpr std::int32_t XIULIAN_COMPLETE = 2;
    static constexpr std::int32_t XIULIAN_RESULT = 3;
    static constexpr const char* ATLAS = "ui2_xiulian";
    static constexpr const char* HELP_TITLE = "瀑布修炼说明";

    XiuLianCell();
    ~XiuLianCell() override;

    // The help window's text.
    static std::string helpText();

    void dispose() override;
    double width() const override;
    double height() const override;
    void setData(std::string_view key, const base::Value& data) override;
    void removeDisExceptData() override;
    void createUIWidthData() override;
    // The fixed part: background, title, description and help button, each once.
    void initBaseView();
    // Shows the pane of the state held.
    void updateView();
    void showHelpWindow(engine::events::Event* event);

    std::int32_t type() const { return _type; }
    const std::shared_ptr<net::data::player::RoleBiguanRes>& data() const { return _data; }
    const std::shared_ptr<engine::display::Sprite>& currentPage() const { return _currentPage; }
    const std::shared_ptr<engine::display::Image>& xiulianBg() const { return _xiulianBg; }
    const std::shared_ptr<engine::display::Image>& xiulianTitle() const { return _xiulianTitle; }
    const std::shared_ptr<engine::display::Image>& xiulianDesc() const { return _xiulianDesc; }
    const std::shared_ptr<components::QZButton>& helpBtn() const { return _helpBtn; }

protected:
    void initialize() override;
    void initUI() override;

private:
    bool canShow() const;
    void showPane(std::shared_ptr<engine::display::Sprite> pane, double above);
    void dropPane();

    std::shared_ptr<net::data::player::RoleBiguanRes> _data;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::int32_t _type = XIULIAN_START;
    std::shared_ptr<engine::display::Sprite> _currentPage;
    std::shared_ptr<engine::display::Image> _xiulianBg;
    std::shared_ptr<engine::display::Image> _xiulianTitle;
    std::shared_ptr<engine::display::Image> _xiulianDesc;
    std::shared_ptr<components::QZButton> _helpBtn;
    std::string _clientType;
    // A start request the picker's choice still owes (sent with the pane it makes, once).
    bool startOwed_ = false;
};

} // namespace qz::ui::displays::qiyu::xiulian
