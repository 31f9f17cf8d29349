#pragma once
// The movie-clip tests' fixture: the effect clip data of fixtures/effect-clipData.xml, its atlas
// image drawn here and encoded as the content tool encodes atlases (DXT5 with its mip levels),
// and a recording GPU context for the textures the import makes.
#include "base/ByteArray.h"
#include "support/RenderFixtures.h"
#include "tarvix/TimelineClipImporter.h"
#include "tarvix/XmlElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testing_clips {

// The atlas picture: 64 x 64, each region of the fixture's atlas a solid colour inside a 1-pixel
// magenta border.
platform::BitmapData atlasPicture();
// The picture as CTF bytes, made by the content tool's encoder.
std::shared_ptr<base::ByteArray> atlasCtf();
// The text of a file under tests/tarvix/fixtures/.
std::string fixtureText(const std::string& name);
// The effect's clip data, parsed.
std::shared_ptr<tarvix::XmlElement> effectXml();

class ClipTest : public ::testing::Test {
protected:
    void SetUp() override { gpu = testing_render::GpuSession::recording(); }

    tarvix::TimelineClipImporter::Textures textures() const { return {atlasCtf()}; }

    std::unique_ptr<testing_render::GpuSession> gpu;
};

} // namespace testing_clips
