#pragma once
// The upgrade notice of a title ("恭喜队长成就升级"): the title's badge before and after the change
// with an arrow between them, its name and new level, and the momentum it now gives. OK closes it;
// "view" closes it and opens the title's information window (ChengHaoInfoWindow, modal). Both act
// on an ended touch.
//
//   QZPopUpManager::addPopUp(base::make<ChengHaoUpGrade>(info));   // ChengHaoManager does
//
// The badges are copies of the record holding only its id, name and icon, held and in force at the
// old and the new level; without a type, a rank title shows level badges here too. A newly
// obtained title (old level 0) shows the level-1 badge with the number 0. The notice fills the
// record's addRate from the table's rate at the new level. Made without a record it shows its
// title and the two buttons only.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <memory>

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
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::chenghao {

class ChengHaoCell;
class ChengHaoInfo;

class ChengHaoUpGrade : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui2_chenghao_upgrade";

    explicit ChengHaoUpGrade(std::shared_ptr<ChengHaoInfo> info = nullptr);
    ~ChengHaoUpGrade() override;

    // [a ChengHaoInfo record].
    void construct(const base::Value& args) override;
    void dispose() override;

    // For inspection.
    const std::shared_ptr<ChengHaoInfo>& data() const { return _data; }
    const std::shared_ptr<ChengHaoCell>& before() const { return _cell; }
    const std::shared_ptr<ChengHaoCell>& after() const { return _cell2; }
    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<components::QZIconLabel>& shiqiLabel() const { return _shiqiLabel; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _clsBtn; }
    const std::shared_ptr<components::QZButton>& viewButton() const { return _chaKanBtn; }

protected:
    void initialize() override;
    void configUI() override;

private:
    void onTouchHandler(engine::events::Event* event);
    std::shared_ptr<ChengHaoCell> badge(std::int32_t level) const;

    std::shared_ptr<ChengHaoInfo> _data;
    std::shared_ptr<ChengHaoCell> _cell;
    std::shared_ptr<ChengHaoCell> _cell2;
    std::shared_ptr<engine::display::Image> _jiantou;
    std::shared_ptr<engine::display::Image> _bgImg;
    std::shared_ptr<components::QZButton> _clsBtn;
    std::shared_ptr<components::QZButton> _chaKanBtn;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<components::QZIconLabel> _shiqiLabel;
};

} // namespace qz::ui::displays::chenghao
