#pragma once
// A fresh loop on a manual clock, the trace lines written meanwhile, and a way to turn the loop
// in real time until something happened (network peers live in real time; the loop's clock moves
// only when a test steps it, which is how time-outs are reached).
#include "platform/ManualLoop.h"
#include "platform/net/HttpTransfers.h"

#include <chrono>
#include <functional>

struct NetFixture : ManualLoop {
    double savedConnect = platform::HttpTransfers::connectTimeout();
    double savedStall = platform::HttpTransfers::stallTimeout();
    double savedDeadline = platform::HttpTransfers::deadline();
    std::size_t savedMaxBody = platform::HttpTransfers::maxBodyBytes();

    void TearDown() override
    {
        platform::HttpTransfers::setTimeouts(savedConnect, savedStall);
        platform::HttpTransfers::setDeadline(savedDeadline);
        platform::HttpTransfers::setMaxBodyBytes(savedMaxBody);
        ManualLoop::TearDown();
    }

    // Turns the loop until `done` holds or `realMs` of real time passed; false on time-out.
    bool pumpUntil(const std::function<bool()>& done, int realMs = 5000)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            loop->runOnce(5);
        }
        return true;
    }

    // Turns the loop for `realMs` of real time.
    void pumpFor(int realMs)
    {
        pumpUntil([] { return false; }, realMs);
    }
};
