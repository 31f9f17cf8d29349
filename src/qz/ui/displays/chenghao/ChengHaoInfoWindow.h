#pragma once
// The information window of one title ("成就信息"): on the left its name image, icon, level plate,
// whether the team holds it and the momentum it gives now; on the right its validity (or the time
// it was obtained), the condition of its next level (or of obtaining it), the momentum after that
// step and its description. A time-limited title that still runs counts its validity down live.
//
//   Screens::popUp("ChengHaoInfoWindow", base::Value::array({base::Value(info)}));   // a ChengHaoInfo
//
// The step shown is idx = min(level + 1, N) of the N entries of the row's levelNeed (0 without
// any): a title not held shows the step to level 1, a held one its next step, one at its highest
// level its own last. A chapter id outside 5-22 reads "通关" + the id; a requirement the row lacks
// reads empty. The countdown runs on the shared 100 ms timer, a step a second, each taking off the
// whole seconds elapsed on the loop's millisecond clock (the rest of a second is dropped), never
// below 0, and writes the remainder back to the record's `left` so that the next window on the same
// record starts from it. It ends at 0, with the close and with the disposal. Made without a record
// the window shows its title and OK only.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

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

class ChengHaoInfo;

class ChengHaoInfoWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui2_chenghao_desc";

    explicit ChengHaoInfoWindow(std::shared_ptr<ChengHaoInfo> info = nullptr);
    ~ChengHaoInfoWindow() override;

    // [a ChengHaoInfo record].
    void construct(const base::Value& args) override;
    void dispose() override;

    // One countdown step.
    void updateTime();

    // The condition text of a title of `type` whose requirement is `need` ("成就已达到最高等级" is
    // the caller's).
    static std::string conditionText(const std::string& type, const std::string& need);
    // The momentum a title gives after `step` steps of the table rate `rate`.
    static std::string stepMomentum(const std::string& type, double rate, double step);

    // For inspection.
    const std::shared_ptr<ChengHaoInfo>& data() const { return _data; }
    const std::shared_ptr<engine::text::TextField>& content1() const { return _content1; }
    const std::shared_ptr<engine::text::TextField>& headingA() const { return _headingA; }
    const std::shared_ptr<engine::text::TextField>& headingB() const { return _headingB; }
    const std::shared_ptr<engine::text::TextField>& conditionField() const { return _condition; }
    const std::shared_ptr<engine::text::TextField>& headingD() const { return _headingD; }
    const std::shared_ptr<components::QZIconLabel>& stepLabel() const { return _stepLabel; }
    const std::shared_ptr<engine::text::TextField>& description() const { return _description; }
    const std::shared_ptr<engine::text::TextField>& holdField() const { return _holdField; }
    const std::shared_ptr<engine::text::TextField>& plateText() const { return _plateText; }
    const std::shared_ptr<components::QZIconLabel>& shiqiLabel() const { return _shiqiLabel; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _okBtn; }
    bool counting() const;

protected:
    void initialize() override;
    void configUI() override;

private:
    std::shared_ptr<engine::text::TextField> getTextField(double height, std::uint32_t colour);
    void onTouchRightBtnHandler(engine::events::Event* event);
    void stopCounting();

    std::shared_ptr<ChengHaoInfo> _data;
    std::shared_ptr<engine::display::Image> _itemBgSkin;
    std::shared_ptr<engine::display::Image> _chengHaoName;
    std::shared_ptr<engine::display::Image> _itemBgSkin2;
    std::shared_ptr<engine::display::Image> _chengHaoIcon;
    std::shared_ptr<engine::display::Image> _textSkin;
    std::shared_ptr<engine::display::Image> _levelBg;
    std::shared_ptr<components::QZIconLabel> _shiqiLabel;
    std::shared_ptr<engine::display::Image> _cloud1;
    std::shared_ptr<engine::display::Image> _cloud2;
    std::shared_ptr<components::QZButton> _okBtn;
    std::shared_ptr<engine::text::TextField> _content1;
    std::shared_ptr<engine::text::TextField> _plateText;
    std::shared_ptr<engine::text::TextField> _holdField;
    std::shared_ptr<engine::text::TextField> _headingA;
    std::shared_ptr<engine::text::TextField> _headingB;
    std::shared_ptr<engine::text::TextField> _condition;
    std::shared_ptr<engine::text::TextField> _headingD;
    std::shared_ptr<components::QZIconLabel> _stepLabel;
    std::shared_ptr<engine::text::TextField> _headingE;
    std::shared_ptr<engine::text::TextField> _description;
    double _startTime;
    double _lastTime;
    double _totalTime;
};

} // namespace qz::ui::displays::chenghao
