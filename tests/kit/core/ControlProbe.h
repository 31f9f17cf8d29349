#pragma once
// A control for tests: it logs its initialization and draws, and runs hooks inside them.
#include "kit/core/KitControl.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_kit {

using Log = std::vector<std::string>;

class Probe : public kit::core::KitControl {
public:
    explicit Probe(std::string tag = "probe", Log* log = nullptr) : tag(std::move(tag)), log(log) {}

    using KitControl::setSizeInternal;

    std::string tag;
    Log* log;
    int inits = 0;
    int draws = 0;
    // What each draw saw: "all", or the invalid flags among the common ones, joined by commas.
    std::vector<std::string> seen;
    std::function<void(Probe&)> onDraw;
    std::function<void(Probe&)> onInitialize;

protected:
    void initialize() override
    {
        ++inits;
        if (log) log->push_back("init " + tag);
        if (onInitialize) onInitialize(*this);
    }
    void draw() override
    {
        ++draws;
        std::string flags;
        if (isInvalid(INVALIDATION_FLAG_ALL)) {
            flags = "all";
        } else {
            for (const char* f : {INVALIDATION_FLAG_STATE, INVALIDATION_FLAG_SIZE, INVALIDATION_FLAG_STYLES,
                                  INVALIDATION_FLAG_DATA, INVALIDATION_FLAG_LAYOUT, "custom"}) {
                if (isInvalid(f)) flags += (flags.empty() ? "" : ",") + std::string(f);
            }
        }
        seen.push_back(flags);
        if (log) log->push_back(tag);
        if (onDraw) onDraw(*this);
    }
};

inline std::shared_ptr<Probe> probe(const std::string& tag, Log* log = nullptr)
{
    return base::make<Probe>(tag, log);
}

} // namespace testing_kit
