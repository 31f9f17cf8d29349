#pragma once
// The member advancement's help ("进阶帮助"): its five rules on the content panel of
// "ui_popupwindow2". Made by name with [showCloseBtn, type], both optional.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>

namespace engine::text {
class TextField;
}

namespace qz::ui::displays::pop {

class RongHeHelpWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* HELP_TEXT =
        "\n\n1、进阶时，如果有多个队员，只能选择一名队员作为继承者。进阶的角色可以继承以上被进阶的队员全部经验值，并额"
        "外返还部分修炼卷轴。\n\n2、系统将会默认选择当前背包里面最低级别的装备、技能作为进修材料。\n\n3、进阶在材料齐"
        "全的情况下按钮会高亮显示，消耗掉集齐的材料后将会获得全新的队员。\n\n4、进阶之后的新队员初始属性和成长属性，"
        "均比消耗掉的队员高。\n\n5、进阶操作流程：选择需要进阶的队员→选择进阶者→点击进阶→确认进阶。";

    explicit RongHeHelpWindow(bool showCloseBtn = false, std::int32_t type = NORMAL);
    ~RongHeHelpWindow() override;

    // Made by name: [showCloseBtn, type].
    void construct(const base::Value& args) override;

    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void dropDesc();

    std::shared_ptr<engine::text::TextField> _desc;
};

} // namespace qz::ui::displays::pop
