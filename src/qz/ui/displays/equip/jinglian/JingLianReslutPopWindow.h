#pragma once
// The refining result "精炼结果" that EquipDataManager::onReslutJingLIian opens, modal, when a reply
// raised the piece's grade: the piece at its new grade, its name (the candidate record's), the
// grade mark, the bonus per ten strengthen levels ("每十级额外增加" and getAddValue) and the
// attribute before → after, exactly as the reply gives them (`orgArr`, `chgArr`).
//
//   QZPopUpManager::addPopUp(Screens::make("JingLianReslutPopWindow", [reply]), true);
//
// Made typed with the reply, or by name with [reply] (a reply that is no object shows the frame
// with empty texts and grade 0). It declares "ui_jinglian" itself, so a reply that arrives after
// the refining page was left still draws its marks. OK and the frame's close button close it; its
// texture pool is released once, by dispose, whichever road took it off.
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::displays::equip::jinglian {

class EquipJingLianCell;

class JingLianReslutPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* TITLE = "精炼结果";
    static constexpr const char* BONUS = "每十级额外增加         ";

    explicit JingLianReslutPopWindow(base::Value data = base::Value());
    ~JingLianReslutPopWindow() override;

    // Made by name: [reply].
    void construct(const base::Value& args) override;

    // The bonus of the reply's piece per refining grade and ten strengthen levels, as text: the
    // `jingLianAdd` entry of its `subType` ("atk" wuQi, "def" fangJu, "hp" shiPin, else the section
    // itself), column A for base quality 1, B for 2; 0 for another quality or an item that is no
    // equipment.
    static std::string getAddValue(const base::Value& reply);
    // "icon_attack", "icon_define" or (for anything else) "icon_hp".
    static std::string attributeIcon(const base::Value& subType);

    void onTrigger(engine::events::Event* event);
    void faceLoadComplete();
    void closeWindow() override;
    void dispose() override;

    const std::shared_ptr<EquipJingLianCell>& itemIcon() const { return _itemIcon; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _btnOk; }
    const std::shared_ptr<engine::display::Image>& gradeMark() const { return _gradeMark; }
    const std::shared_ptr<engine::display::Image>& arrow() const { return _arrow; }
    // The name, effect, bonus, total, old and new value lines, in that order.
    const std::vector<std::shared_ptr<engine::text::TextField>>& texts() const { return _texts; }
    // The three attribute icons.
    const std::vector<std::shared_ptr<engine::display::Image>>& icons() const { return _icons; }
    std::int32_t poolid() const { return _poolid; }

protected:
    void initialize() override;
    void configUI() override;

private:
    void dropParts();

    std::int32_t _poolid = 0;
    base::Value _itemData;
    std::shared_ptr<components::QZButton> _btnOk;
    std::shared_ptr<EquipJingLianCell> _itemIcon;
    std::shared_ptr<engine::display::Image> _gradeMark;
    std::shared_ptr<engine::display::Image> _arrow;
    std::vector<std::shared_ptr<engine::text::TextField>> _texts;
    std::vector<std::shared_ptr<engine::display::Image>> _icons;
    bool poolReleased_ = false;
};

} // namespace qz::ui::displays::equip::jinglian
