#pragma once
// Filters written for the tests: a colour inverter of one or more passes and a tint that multiplies
// each pass by its own colour. Both note what the base asks of them.
#include "engine/filters/FragmentFilter.h"
#include "engine/textures/Texture.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/Program3D.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testing_filters {

// Counts what the base calls, for every filter below.
class NotedFilter : public engine::filters::FragmentFilter {
public:
    using FragmentFilter::FragmentFilter;

    int programsMade = 0;
    // "activate 0", "deactivate 0", ... in call order.
    std::vector<std::string> calls;

    void dispose() override
    {
        if (mProgram) mProgram->dispose();
        mProgram.reset();
        FragmentFilter::dispose();
    }

    using FragmentFilter::assembleShader;
    using FragmentFilter::getPassTexture;

protected:
    void makeProgram(std::string_view fragmentShader)
    {
        ++programsMade;
        mProgram = assembleShader(fragmentShader);
    }
    void deactivate(std::int32_t pass, platform::Context3D&, const std::shared_ptr<engine::textures::Texture>&) override
    {
        calls.push_back("deactivate " + std::to_string(pass));
    }

    std::shared_ptr<platform::Program3D> mProgram;
};

// Premultiplied colour inversion: rgb becomes alpha - rgb, alpha stays. Every pass inverts, so an
// even number of passes gives the picture back.
class InvertFilter : public NotedFilter {
public:
    explicit InvertFilter(std::int32_t numPasses = 1, double resolution = 1.0) : NotedFilter(numPasses, resolution) {}

protected:
    void createPrograms() override
    {
        makeProgram("tex ft0, v0, fs0 <2d, clamp, linear, mipnone>\n"
                    "sub ft0.xyz, ft0.www, ft0.xyz\n"
                    "mov oc, ft0\n");
    }
    void activate(std::int32_t pass, platform::Context3D& context,
                  const std::shared_ptr<engine::textures::Texture>&) override
    {
        calls.push_back("activate " + std::to_string(pass));
        context.setProgram(mProgram);
    }
};

// Multiplies pass i's input by tints[i % tints.size()] (red, green, blue, alpha factors).
class TintFilter : public NotedFilter {
public:
    explicit TintFilter(std::vector<std::array<double, 4>> passTints, double resolution = 1.0)
        : NotedFilter(std::int32_t(passTints.size()), resolution), tints(std::move(passTints))
    {
    }

    std::vector<std::array<double, 4>> tints;

protected:
    void createPrograms() override
    {
        makeProgram("tex ft0, v0, fs0 <2d, clamp, linear, mipnone>\n"
                    "mul oc, ft0, fc0\n");
    }
    void activate(std::int32_t pass, platform::Context3D& context,
                  const std::shared_ptr<engine::textures::Texture>&) override
    {
        calls.push_back("activate " + std::to_string(pass));
        context.setProgram(mProgram);
        context.setProgramConstantsFromVector("fragment", 0, tints[std::size_t(pass) % tints.size()], 1);
    }
};

// Supplies nothing: drawing reaches the base's refusal.
class EmptyFilter : public engine::filters::FragmentFilter {
public:
    explicit EmptyFilter(std::int32_t numPasses = 1, double resolution = 1.0) : FragmentFilter(numPasses, resolution) {}
};

} // namespace testing_filters
