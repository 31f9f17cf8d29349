#pragma once
// The member body view (TeamRoleView) until it is built, under its real name: a labelled panel of
// the body's size, made by name with [role, atlas], that writes "TeamRoleView.new ROLE_ID" into
// the ordered log. It builds when it reaches the stage (it loads no atlas).
//
// Ownership: owns its panel.
#include "base/Class.h"
#include "engine/display/DisplayObject.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <string>

namespace qz::ui::displays::kuafu {

class TeamRoleViewPlaceholder final : public components::QZKitControl, public data::MadeWithArguments {
public:
    static constexpr double kWidth = 300;
    static constexpr double kHeight = 420;

    static const base::Class<engine::display::DisplayObject>& screenClass();

    void construct(const base::Value& args) override;
    std::string className() const override { return "TeamRoleView"; }
    std::int32_t roleId() const { return roleId_; }

protected:
    void initialize() override;

private:
    std::int32_t roleId_ = 0;
};

} // namespace qz::ui::displays::kuafu
