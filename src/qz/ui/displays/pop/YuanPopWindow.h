#pragma once
// The bonds of one member of the line-up (title NAME + "的羁绊", 830 design units high): the
// member's head between two border ornaments of atlas "ui_yuan", a speech bubble ("talk_bg") in
// which the member asks for the first two bonds not yet in force, and the list of every bond of
// its "Combine" record: NAME + "：" + DESC + "，" + attribute + "提高" + VALUE + "%". A bond is in
// force when its key is among the member's `combines`. One button closes it; it sends nothing.
//
//   Screens::popUp("YuanPopWindow", base::Value::array({entry}));   // the member page's entry:
//                                                                   // {role_id, content: TeamMember}
//
// The member asks by the bond's type: "Role" names every partner of table "Role" (joined by "、"),
// "Equip" the first piece of "ZhuangBei", "Skill" the first skill of "Skill"; any other type asks
// nothing. The bonds are walked in the record's own key order, which decides which two speak.
//
// A member whose records do not hold (no hero record, no "Combine" record, a partner its table
// lacks) gets no content: the pop-up traces why and closes itself on the frame after its build.
// The pop-up holds a texture-pool entry from its construction to its dispose.
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <optional>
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
class RoleHeadCell;
}

namespace qz::ui::displays::pop {

class YuanPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    explicit YuanPopWindow(base::Value memberEntry = base::Value());

    // Made by name: [memberEntry].
    void construct(const base::Value& args) override;

    const std::shared_ptr<components::RoleHeadCell>& head() const { return _head; }
    const std::shared_ptr<engine::text::TextField>& talkText() const { return _talkTxt; }
    const std::shared_ptr<engine::text::TextField>& bondsText() const { return yuanText; }
    const std::shared_ptr<engine::display::Image>& talkBubble() const { return _talkBg; }
    const std::shared_ptr<components::QZButton>& button() const { return _btn; }

    // The member's request for the bond under `key` of its record; empty for a key it lacks or a
    // type of no request. Empty optional when a partner is missing from its table.
    std::optional<std::string> getYuanStr(const std::string& key) const;

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;
    void configUI() override;

private:
    std::int32_t roleId() const;
    bool inForce(const std::string& key) const;
    void onTrigger(engine::events::Event* event);
    void imgFlatten();

    std::shared_ptr<engine::display::Image> _bodyLeft;
    std::shared_ptr<engine::display::Image> _bodyRight;
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<components::RoleHeadCell> _head;
    std::shared_ptr<engine::display::Image> _talkBg;
    std::shared_ptr<engine::text::TextField> _talkTxt;
    std::shared_ptr<engine::text::TextField> yuanText;
    std::int32_t _poolid = 0;
    base::Value _data;
    // Why the content could not be built; the pop-up closes at the end of its build when set.
    std::string failure_;
};

} // namespace qz::ui::displays::pop
