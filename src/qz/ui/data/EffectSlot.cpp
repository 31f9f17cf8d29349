/*
 * Plays one effect over the interface root and guarantees a fixed order of teardown. play empties
 * the slot, obtains a set, registers the Receiver's two methods and loads; ready then starts the
 * set, and stopped leads through ended back to clear. The set, the receiver and the end function
 * are replaced or dropped together.
 */
#include "qz/ui/data/EffectSlot.h"

#include "base/Object.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "qz/common/Services.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"

#include <utility>

namespace qz::ui::data {

namespace {

struct InstalledFactory {
    EffectSlot::Factory make;
};

std::shared_ptr<engine::display::DisplayObjectContainer> interfaceRoot()
{
    const auto& ui = game::handlers::GameHandle::getInstance().ui();
    if (!ui) return nullptr;
    if (auto container = std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(ui)) return container;
    return ui->stageView();
}

} // namespace

class EffectSlot::Receiver : public base::Object {
public:
    explicit Receiver(EffectSlot* slot) : slot_(slot) {}
    void ready()
    {
        // The key array built by play holds one entry, so index 0 is the whole set.
        if (slot_->set_) slot_->set_->startByIndex(0);
    }
    void stopped(std::int32_t index) { slot_->ended(index); }

private:
    EffectSlot* slot_;
};

void EffectSlot::setFactory(Factory factory)
{
    if (factory) {
        common::Services::install(std::make_shared<InstalledFactory>(InstalledFactory{std::move(factory)}));
    } else {
        common::Services::remove<InstalledFactory>();
    }
}

EffectSlot::EffectSlot() = default;

EffectSlot::~EffectSlot()
{
    clear();
}

std::shared_ptr<EffectSlot::EffectSet> EffectSlot::makeSet(
    const base::Value& keys, const std::shared_ptr<engine::display::DisplayObjectContainer>& container)
{
    const auto installed = common::Services::find<InstalledFactory>();
    return installed ? installed->make(keys, container) : EffectSet::make(keys, container);
}

void EffectSlot::play(std::int32_t effectKey, base::Value data, End end)
{
    clear();
    const base::Value keys =
        base::Value::array({base::Value::object({{"effectKey", effectKey}, {"data", std::move(data)}})});
    set_ = makeSet(keys, interfaceRoot());
    if (!set_) return;
    end_ = std::move(end);
    receiver_ = base::make<Receiver>(this);
    set_->setFuncOneEffectStop(EffectSet::StopFunction(receiver_, &Receiver::stopped));
    set_->loadRes(EffectSet::ReadyFunction(receiver_, &Receiver::ready));
}

void EffectSlot::clear()
{
    // The members are emptied before the old set is stopped, so current() is already null while
    // stopAll and clear run. Dropping end_ here is what keeps a replaced effect's end function
    // from running.
    auto set = std::move(set_);
    set_.reset();
    receiver_.reset();
    end_ = nullptr;
    if (!set) return;
    set->setFuncOneEffectStop(nullptr);
    set->stopAll();
    set->clear();
}

void EffectSlot::ended(std::int32_t index)
{
    // The end function is taken out first because clear() empties end_. It runs last, so it may
    // call play() again on an empty slot.
    End end = std::move(end_);
    clear();
    if (end) end(index);
}

} // namespace qz::ui::data
