#pragma once
// The waterfall training's result ("队长！有惊喜！"), opened by the training cell when a member has
// come out (the 3/22 reply, a RoleBiguanRes): the member's head, the member's talent skill with the
// mark of the seclusion level L ("icon_right_down_" + min(L, 9) + "_" + the skill's aptitude of
// "ui_icon_jinglian"; none at L 0) over the panel "xiulian_bg", and two panels "xiulian_bg1" with the
// arrow "xiulian_jiantou" between them: level L − 1 on the left, L on the right. A panel of a level
// above 0 has the attribute line (the icon of the member's seclusion attribute, the whole part of
// base + (level − 1) × inc); every panel the skill line (base + (skill level − 1) × add, fraction
// kept: an "ADD_ATTR" skill with the icon of its attribute and " %", any other with "qiang" and
// " 单体攻击" or, for "ATTACK_ALL", " 群体攻击"; "ADD_ALL" prefixed by "(全体)"). It only displays: OK
// (a touch ended on it) and the close button close it, nothing is sent.
//
// A member whose table record has no "biguan" gets no attribute line, a skill without a "Skill"
// record no skill line; both are traced.
//
// Made by name with [res] (the record or its plain object). Its texture pool, taken at
// construction for the two icons, is given back once, at dispose, however the window goes.
//
// Ownership: owns its icons, panels, arrow, mark and button.
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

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
namespace qz::net::data::player {
class RoleBiguanRes;
}

namespace qz::ui::displays::qiyu::xiulian {

class XiuLianResultPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui2_xiulian_result";
    static constexpr const char* TITLE = "队长！有惊喜！";

    XiuLianResultPopWindow();
    explicit XiuLianResultPopWindow(std::shared_ptr<net::data::player::RoleBiguanRes> res);
    ~XiuLianResultPopWindow() override;

    // Made by name: [res]; written in the ordered log as "XiuLianResultPopWindow.new ARGS".
    void construct(const base::Value& args) override;

    // The icon of a seclusion attribute ("REDUCE" → "gedang" … any other → "hp").
    static std::string attributeIcon(std::string_view attrType);
    // The icon of an "ADD_ATTR" skill's attribute ("ATK" → "attack+" …); "" for any other.
    static std::string skillAttributeIcon(std::string_view type);

    void closeWindow() override;
    void dispose() override;
    // The pool's pictures have loaded: the two icons are flattened.
    void onfun();
    void onTrigger(engine::events::Event* event);

    const base::Value& biguanInfo() const { return _biguanInfo; }
    const std::shared_ptr<engine::display::Sprite>& skillIcon1() const { return _skillIcon1; }
    const std::shared_ptr<engine::display::Sprite>& skillIcon2() const { return _skillIcon2; }
    const std::shared_ptr<engine::display::Sprite>& infoBg() const { return _infoBg; }
    const std::shared_ptr<engine::display::Sprite>& infoBg1() const { return _infoBg1; }
    const std::shared_ptr<engine::display::Image>& xiulianImg() const { return _xiulianImg; }
    const std::shared_ptr<components::QZButton>& btnOk() const { return _btnOk; }
    std::int32_t poolid() const { return _poolid; }

protected:
    void initialize() override;
    void configUI() override;

private:
    void setXiuLian(std::int32_t level, std::int32_t aptitude);
    std::shared_ptr<engine::display::Sprite> getAttSp(std::int32_t n) const;
    std::shared_ptr<engine::display::Sprite> getSkillIcon(std::int32_t id, bool isMember) const;
    // The member's seclusion info, read from the member manager for the record's roleId.
    void readInfo();
    void releaseParts();

    std::int32_t _poolid = 0;
    base::Value _biguanInfo;
    std::shared_ptr<net::data::player::RoleBiguanRes> _data;
    std::shared_ptr<engine::display::Sprite> _skillIcon1;
    std::shared_ptr<engine::display::Sprite> _skillIcon2;
    std::shared_ptr<engine::display::Image> _skillBg;
    std::shared_ptr<engine::display::Sprite> _infoBg;
    std::shared_ptr<engine::display::Sprite> _infoBg1;
    std::shared_ptr<engine::display::Image> _jiantou;
    std::shared_ptr<engine::display::Image> _xiulianImg;
    std::shared_ptr<components::QZButton> _btnOk;
};

} // namespace qz::ui::displays::qiyu::xiulian
