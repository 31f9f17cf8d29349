#pragma once
// The effect slot's sets in tests: made by the slot's factory, ending when the test says, writing
// what happens to them into a log.
#include "base/Value.h"
#include "qz/ui/data/EffectSlot.h"

#include <memory>
#include <string>
#include <vector>

namespace data_test {

// An effect set that ends when the test says, and writes what happens to it.
class FakeEffects : public qz::skills::effects::EffectSet {
public:
    // Every later set of the effect slot is a FakeEffects writing into `log`, kept in `made`.
    static void install(std::vector<std::string>& log, std::vector<std::shared_ptr<FakeEffects>>& made)
    {
        qz::ui::data::EffectSlot::setFactory([&log, &made](const base::Value& keys, const auto&) {
            auto set = base::make<FakeEffects>(log, keys);
            made.push_back(set);
            return std::shared_ptr<qz::skills::effects::EffectSet>(set);
        });
    }

    explicit FakeEffects(std::vector<std::string>& log, base::Value keys) : log_(log), keys(std::move(keys)) {}
    void setFuncOneEffectStop(StopFunction function) override { stop_ = std::move(function); }
    void loadRes(ReadyFunction onReady) override { ready_ = std::move(onReady); }
    void startByIndex(std::int32_t index) override { log_.push_back("start " + std::to_string(index)); }
    void stopAll() override
    {
        log_.push_back("stopAll");
        end(0);
    }
    void clear() override
    {
        log_.push_back("clear");
        end(0);
    }
    void loaded() { ready_(); }
    void end(std::int32_t index)
    {
        if (stop_) stop_(index);
    }

    std::vector<std::string>& log_;
    base::Value keys;
    StopFunction stop_;
    ReadyFunction ready_;
};

} // namespace data_test
