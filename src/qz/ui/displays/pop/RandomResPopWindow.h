#pragma once
// A campaign fight's random find (title "获得物品"): a hero's soul ("获得魂魄": the hero's head,
// "恭喜队长！获得" + name + "的魂魄1个", the hero's description, the hint to the soul list) or a
// master's guidance ("高人指点": the master's head from the guidance row of "Huodong"/"zhidian"
// and the experience every fighting member will get, exp + exp x (level - 1) x 0.1). Its one
// button closes it. Made by name with [event], a RandEventRes (or an object with its `type` and
// `id`). An item of no table that is no guidance closes the window right after its build; a
// guidance of no row shows no picture and empty texts, and still closes.
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZCell;
}

namespace qz::ui::displays::pop {

class RandomResPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    explicit RandomResPopWindow(base::Value event = base::Value());
    ~RandomResPopWindow() override;

    // Made by name: [event].
    void construct(const base::Value& args) override;

    // The experience a guidance of `exp` gives at player level `level`.
    static double guidanceExp(double exp, std::int32_t level);

    const std::shared_ptr<components::QZButton>& leftButton() const { return _leftBtn; }
    const std::shared_ptr<components::QZCell>& item() const { return _item; }
    const std::shared_ptr<engine::text::TextField>& titleDesc() const { return _titleDesc; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& itemDesc() const { return _itemDesc; }
    const std::shared_ptr<engine::text::TextField>& itemCount() const { return _itemCount; }
    const std::shared_ptr<engine::text::TextField>& bottomDesc() const { return _bottomDesc; }

    void dispose() override;

protected:
    void configUI() override;

private:
    void onTrigger(engine::events::Event* event);
    void imgFlatten();

    base::Value _res;
    std::shared_ptr<components::QZButton> _leftBtn;
    std::shared_ptr<components::QZCell> _item;
    std::shared_ptr<engine::text::TextField> _titleDesc;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _itemDesc;
    std::shared_ptr<engine::text::TextField> _itemCount;
    std::shared_ptr<engine::text::TextField> _bottomDesc;
    std::int32_t _poolid;
};

} // namespace qz::ui::displays::pop
