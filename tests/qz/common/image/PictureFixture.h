#pragma once
// Per-id pictures on disk for the picture, pool and icon tests: atlas descriptions and CTF images
// written under the content folder at test time, game data tables built with the table tool, and
// a GPU context (recording, unless a test asks for headless GL) for the textures.
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/bitmap/BitmapData.h"
#include "qz/common/Assets.h"
#include "support/CommonServicesFixture.h"
#include "support/RenderFixtures.h"
#include "tools/dattool/DatTableWriter.h"
#include "CtfWriter.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PictureTest : public CommonServicesTest {
protected:
    // One named region of a picture atlas: a solid block of `color` with a 1-pixel darker border.
    struct Region {
        std::string name;
        int x, y, w, h;
        std::uint32_t color;
    };

    void SetUp() override
    {
        CommonServicesTest::SetUp();
        gpu = testing_render::GpuSession::recording(64, 64);
        resetPictures();
    }

    void TearDown() override
    {
        resetPictures();
        gpu.reset();
        CommonServicesTest::TearDown();
    }

    static void resetPictures()
    {
        // The pools, the shared atlases and the links go before the GPU session.
        resetServices();
        qz::common::Assets::dispose();
    }

    static platform::BitmapData paint(int side, const std::vector<Region>& regions)
    {
        platform::BitmapData bitmap(side, side, true, 0);
        for (const auto& r : regions) {
            const std::uint32_t dark = 0xFF000000 | ((r.color >> 1) & 0x7F7F7F);
            bitmap.fillRect(base::Rectangle(r.x, r.y, r.w, r.h), dark);
            bitmap.fillRect(base::Rectangle(r.x + 1, r.y + 1, r.w - 2, r.h - 2), r.color);
        }
        return bitmap;
    }

    static std::string atlasXml(const std::vector<Region>& regions)
    {
        std::string xml = "<TextureAtlas imagePath=\"atlas\">";
        for (const auto& r : regions) {
            xml += "<SubTexture name=\"" + r.name + "\" x=\"" + std::to_string(r.x) + "\" y=\"" + std::to_string(r.y) +
                   "\" width=\"" + std::to_string(r.w) + "\" height=\"" + std::to_string(r.h) + "\"/>";
        }
        return xml + "</TextureAtlas>";
    }

    // Writes "texture/PATH.xml" and "texture/PATH.ctf" under the content folder.
    void putPicture(const std::string& path, const std::vector<Region>& regions, int side = 64) const
    {
        const auto ctf = png2ctf::CtfWriter::write(paint(side, regions), png2ctf::CtfWriter::Encoding::Bgra, false);
        putStorage("quillframe/texture/" + path + ".ctf", std::string(ctf.begin(), ctf.end()));
        putStorage("quillframe/texture/" + path + ".xml", atlasXml(regions));
    }

    // An atlas in memory, as the interface shell would have loaded it.
    static std::shared_ptr<engine::textures::TextureAtlas> memoryAtlas(const std::vector<Region>& regions, int side = 128)
    {
        auto texture = engine::textures::Texture::fromCtfData(testing_render::rawCtf(paint(side, regions)));
        return base::make<engine::textures::TextureAtlas>(texture, atlasXml(regions));
    }

    void putTable(const std::string& name, const std::string& json) const
    {
        putStorage("quillframe/dat/" + name + ".dat", tools::dattool::DatTableWriter::buildFromJson(json));
    }

    // Trace lines holding `part`.
    long countTraces(const std::string& part) const
    {
        return long(std::count_if(traces.begin(), traces.end(),
                                  [&](const std::string& t) { return t.find(part) != std::string::npos; }));
    }
    // Picture loads started (one per picture file of a pool).
    long loadsStarted() const { return countTraces("pool开始加载一个新图片"); }
    // Runs loop turns until nothing is due (file reads report on later turns).
    void settle()
    {
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
    }

    std::unique_ptr<testing_render::GpuSession> gpu;
};
