#pragma once
// A fresh loop on a manual clock for each test, and the trace lines written meanwhile.
#include "base/Trace.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

struct ManualLoop : ::testing::Test {
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    platform::Loop* loop = nullptr;
    std::vector<std::string> traces;
    base::TraceSink previousSink;

    // A new clock at 0 and a new loop on it; for tables of cases.
    void restart()
    {
        clock = std::make_shared<platform::ManualClock>();
        loop = &platform::Loop::reset(clock);
    }
    void SetUp() override
    {
        restart();
        previousSink = base::setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    void TearDown() override
    {
        platform::Loop::reset();
        base::setTraceSink(std::move(previousSink));
    }
    bool traced(const std::string& part) const
    {
        for (const auto& t : traces) {
            if (t.find(part) != std::string::npos) return true;
        }
        return false;
    }
};
