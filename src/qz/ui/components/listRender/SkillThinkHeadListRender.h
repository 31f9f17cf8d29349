#pragma once
// One slot of the consumed-skill strip at the top of the skill comprehension page
// ("SkillThinkPage"): a button of the page's "btn_add" skin, bearing the skill's icon when the slot
// holds a chosen skill's row (its `skill_id`) and none when it holds the page's add marker (a
// QZButton, handed over as a native value). Every record rebuilds the button, disposing the last,
// and the slot flattens 200 ms later; that pending flatten is dropped by the next record and by
// dispose. A tap opens the comprehension picker ("02010302").
#include "qz/ui/components/QzListRender.h"

#include <cstdint>
#include <memory>

namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::components::listRender {

class SkillThinkHeadListRender : public QzListRender {
public:
    // The comprehension page's icon pool (its class-wide `_poolid`, which keeps its first value).
    static constexpr std::int32_t kPagePool = 0;

    SkillThinkHeadListRender();
    ~SkillThinkHeadListRender() override;

    double width() const override;
    double height() const override;
    void createUI();
    void remvoeDis();
    void dispose() override;

    const std::shared_ptr<QZButton>& btn() const { return _btn; }

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    void cancelFlatten();

    std::shared_ptr<QZButton> _btn;
    std::uint32_t _flattenTimer = 0;
};

} // namespace qz::ui::components::listRender
