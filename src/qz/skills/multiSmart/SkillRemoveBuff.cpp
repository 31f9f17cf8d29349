/*
 * Implements a skill that is only a one-shot timer: start arms it, over passes its end to the
 * ordinary stop, and stop, dispose and the destructor cancel it.
 */
#include "qz/skills/multiSmart/SkillRemoveBuff.h"

#include "platform/Timers.h"
#include "qz/skills/base/SkillType.h"

namespace qz::skills::multiSmart {

SkillRemoveBuff::SkillRemoveBuff() = default;

SkillRemoveBuff::~SkillRemoveBuff()
{
    cancel();
}

std::int32_t SkillRemoveBuff::skillType() const
{
    return qz::skills::base::SkillType::TYPE_REMOVE_BUFF;
}

void SkillRemoveBuff::start()
{
    if (_running) return;
    _running = true;
    timer_ = platform::setTimeout(::base::Callback<void()>(this, &SkillRemoveBuff::over), WAIT_MS);
}

void SkillRemoveBuff::over()
{
    // Cleared first, so that the cancel inside stop finds no wait to clear.
    timer_ = 0;
    stop();
}

void SkillRemoveBuff::cancel()
{
    if (timer_ == 0) return;
    platform::clearTimeout(timer_);
    timer_ = 0;
}

void SkillRemoveBuff::stop()
{
    cancel();
    SkillBase::stop();
}

void SkillRemoveBuff::dispose()
{
    cancel();
    SkillBase::dispose();
}

} // namespace qz::skills::multiSmart
