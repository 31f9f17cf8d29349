/*
 * Each record makes the slot's button anew and starts a timer that flattens the slot once it has
 * run out. The timer's id is the state that applyData, dispose and the destructor share, with 0
 * meaning that none is pending. A finished tap leads from the button through onTouch to the page
 * swap.
 */
#include "qz/ui/components/listRender/SkillThinkHeadListRender.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/components/listRender/RowParts.h"

namespace qz::ui::components::listRender {

using qz::common::Constants;

SkillThinkHeadListRender::SkillThinkHeadListRender() : QzListRender(false) {}

// Covers a slot destroyed without dispose; after dispose the id is 0 and this does nothing.
SkillThinkHeadListRender::~SkillThinkHeadListRender()
{
    cancelFlatten();
}

double SkillThinkHeadListRender::width() const
{
    return 100 * Constants::uiScale();
}

double SkillThinkHeadListRender::height() const
{
    return 150 * Constants::uiScale();
}

void SkillThinkHeadListRender::applyData()
{
    createUI();
    // One id can track one timer only, so the old one is cleared before it is overwritten. Records
    // at 0 and 50 ms thus lead to a single flatten, at 250 ms.
    cancelFlatten();
    _flattenTimer = platform::setTimeout(base::Callback<void()>(this,
                                                                [this] {
                                                                    _flattenTimer = 0;
                                                                    flatten();
                                                                }),
                                         200);
}

void SkillThinkHeadListRender::createUI()
{
    remvoeDis();
    _btn = base::make<QZButton>();
    if (auto skin = cellPictures::fromAtlas(qz::ui::common::ScreenAtlases::of("SkillThinkPage"), "btn_add", false))
        _btn->setDefaultSkin(skin);
    // The add marker is the page's own button; any other record is a chosen skill's row.
    if (!_data.asObject<QZButton>()) _btn->setIcon(base::make<SkillIcon>(integer(_data, "skill_id"), kPagePool, 1));
    _btn->setIsEnabled(true);
    _btn->addEventListener(engine::events::TouchEvent::TOUCH,
                           Listener(this, &SkillThinkHeadListRender::touchEventHandle));
    addChildAt(_btn, 0);
}

void SkillThinkHeadListRender::remvoeDis()
{
    cellPictures::release(_btn);
}

// Counts only a lone touch that has ended, so a tap with two fingers is ignored, as is a slot that
// is off the stage. The record is not consulted: add marker and chosen skill lead to the same
// page.
void SkillThinkHeadListRender::onTouch(engine::events::TouchEvent* event)
{
    if (!event) return;
    const auto* onStage = stage();
    if (!onStage || event->getTouches(onStage).size() != 1) return;
    if (!event->getTouch(onStage, engine::events::TouchPhase::ENDED)) return;
    swapPage("02010302");
}

void SkillThinkHeadListRender::cancelFlatten()
{
    if (_flattenTimer) platform::clearTimeout(_flattenTimer);
    _flattenTimer = 0;
}

void SkillThinkHeadListRender::dispose()
{
    // The timer goes first, so that no flatten can run on a disposed slot.
    cancelFlatten();
    remvoeDis();
    QzListRender::dispose();
}

} // namespace qz::ui::components::listRender
