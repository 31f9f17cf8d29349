#pragma once
// The daily exploration's page in the events hub "04" (atlas "ui_canbai"): the background, the
// two text panels with the title and the run text, the run's number image (the digits of its
// length, "Huodong"/"canbai" `days` of the reply's `id`), the explore button and the count
// "已探险{days}/{run}次" under it, and a row of flags over the line "line" + run: flag i lit
// ("flag_light") once more than i days are done, else "flag_down", the last one with "_end" when
// the run is longer than a day. The button is enabled by the reply's `can`; a tap sends 22/2.
//
// The cell holds no record: the data store's "CanBaiQueryResult" is read at each build and every
// delivery the hub hands on is drawn while built. Made without one stored, it asks for it (22/1)
// once; until a reply the page shows "已探险0/0次" and the button in its enabled look.
//
// Ownership: owns its display.
#include "base/Value.h"
#include "qz/ui/displays/qiyu/HubCell.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu {

class CanBaiCell : public HubCell {
public:
    static constexpr const char* ATLAS = "ui_canbai";

    CanBaiCell();
    ~CanBaiCell() override;

    double width() const override;
    double height() const override;

    void setData(std::string_view key, const base::Value& data) override;
    void createUIWidthData() override;
    void removeDisExceptData() override;
    void dispose() override;
    void updateView();
    void onTrigger(engine::events::Event* event);

    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<engine::display::Image>& num() const { return _num; }
    const std::shared_ptr<engine::display::Sprite>& progress() const { return _progressSprite; }
    // The names of the line and the flags as shown, in the holder's order.
    const std::vector<std::string>& progressNames() const { return progressNames_; }
    const std::string& numName() const { return numName_; }

protected:
    void initialize() override;
    void initUI() override;

private:
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::display::Image> _contentBg;
    std::shared_ptr<engine::display::Image> _titleBg;
    std::shared_ptr<engine::display::Image> _title;
    std::shared_ptr<engine::display::Image> _content;
    std::shared_ptr<engine::display::Image> _num;
    std::shared_ptr<engine::display::Sprite> _progressSprite;
    std::vector<std::string> progressNames_;
    std::string numName_;
    base::Value pending_; // a reply handed over before the build
};

} // namespace qz::ui::displays::qiyu
