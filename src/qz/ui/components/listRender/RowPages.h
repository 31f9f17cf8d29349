#pragma once
// What the list rows call of the pages that hold their lists. Each page implements its interface;
// a row finds its page as its owner list's parent.
namespace qz::ui::components::listRender {

// The equipment picker page ("EquipSelectPage"): its next guide step.
class IEquipSelectPage {
public:
    virtual ~IEquipSelectPage() = default;
    virtual void showGuideView() = 0;
};

// The line-up picker page ("RoleSelectPage"): its next guide step.
class IRoleSelectPage {
public:
    virtual ~IRoleSelectPage() = default;
    virtual void showGuideView() = 0;
};

} // namespace qz::ui::components::listRender
