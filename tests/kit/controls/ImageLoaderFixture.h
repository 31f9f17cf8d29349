#pragma once
// What the image loader's tests stand on: the kit's stage and juggler, a recording GPU context
// for the textures, a fresh loop on a manual clock for the picture loader (turned in real time
// while a loopback server answers), the trace, and small pictures.
#include "base/Trace.h"
#include "base/Value.h"
#include "engine/events/Event.h"
#include "kit/controls/ImageLoader.h"
#include "platform/ErrorEvent.h"
#include "platform/HeldEvent.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/ImageCodec.h"
#include "platform/gpu/Texture3D.h"
#include "engine/textures/Texture.h"
#include "support/KitStage.h"
#include "support/RenderFixtures.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_kit {

class ImageLoaderFixture : public KitStage {
protected:
    void SetUp() override
    {
        loop = &platform::Loop::reset(std::make_shared<platform::ManualClock>());
        gpu = testing_render::GpuSession::recording();
        previousSink = base::setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    void TearDown() override
    {
        // The controls go before the loop and the context they used.
        stage->removeAllChildren(true);
        gpu.reset();
        platform::Loop::reset();
        base::setTraceSink(std::move(previousSink));
    }

    // A loader on the stage whose "complete" and "error" events are written to `events`
    // ("complete", "error ioError 2035").
    std::shared_ptr<kit::controls::ImageLoader> watchedLoader()
    {
        auto loader = base::make<kit::controls::ImageLoader>();
        loader->addEventListener("complete", [this](engine::events::Event*) { events.push_back("complete"); });
        loader->addEventListener("error", [this](engine::events::Event*, const base::Value& data) {
            const auto held = data.asObject<platform::HeldEvent>();
            const auto* error = held ? dynamic_cast<const platform::ErrorEvent*>(&held->event()) : nullptr;
            events.push_back(error ? "error " + error->type() + " " + std::to_string(error->errorID()) : "error ?");
        });
        stage->addChild(loader);
        return loader;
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
    void pumpFor(int realMs)
    {
        pumpUntil([] { return false; }, realMs);
    }
    bool eventCount(std::size_t n) const { return events.size() >= n; }

    // A texture of one opaque colour.
    static std::shared_ptr<engine::textures::Texture> solid(int w, int h, std::uint32_t argb = 0xFFFFFFFF)
    {
        return engine::textures::Texture::fromColor(w, h, argb, false, 1);
    }
    // PNG bytes of a picture of one colour.
    static std::string png(int w, int h, std::uint32_t argb)
    {
        platform::BitmapData b(w, h, true, argb);
        const auto bytes = platform::ImageCodec::encodePng(b);
        return std::string(bytes.begin(), bytes.end());
    }
    // Whether the texture's GPU memory was given back.
    static bool released(const engine::textures::Texture& texture)
    {
        return !texture.base() || texture.base()->disposed();
    }

    platform::Loop* loop = nullptr;
    std::unique_ptr<testing_render::GpuSession> gpu;
    std::vector<std::string> traces;
    std::vector<std::string> events;
    base::TraceSink previousSink;
};

} // namespace testing_kit
