// The image loader: measuring and fitting a texture source, styles, texture ownership, loads from
// a loopback server (switching, superseding, failing, disposal), and drawing at whole pixels.
#include "kit/controls/ImageLoader.h"

#include "ImageLoaderFixture.h"
#include "base/Error.h"
#include "base/PropertyTable.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "platform/IOErrorEvent.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::textures::Texture;
using kit::controls::ImageLoader;
using testsupport::LoopbackHttpServer;
using Strings = std::vector<std::string>;

namespace {

// In the case tables NaN means that no explicit size is given. Passing it to setWidth or setHeight
// leaves that side to be measured from the texture.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The tests alternate two kinds of turning. frame() lets the control take in changed properties,
// which is also when a new address starts to load; pumpUntil() turns the loop so that answers from
// the loopback server can arrive. A size that depends on a loaded picture is read only after one
// more frame().
struct ImageLoaderTest : testing_kit::ImageLoaderFixture {};

// Where the image lies inside the control.
base::Rectangle placement(const ImageLoader& loader)
{
    // Dereferenced without a check, so the loader must already show an image: call this after a
    // frame with a texture source, or after asserting that image() is not null.
    const auto& image = *loader.image();
    return base::Rectangle(image.x(), image.y(), image.width(), image.height());
}

void expectRect(const base::Rectangle& got, const base::Rectangle& want)
{
    // EXPECT_DOUBLE_EQ allows a few units of rounding in the last place, which suits values that
    // come from divisions. A failure is reported here in the helper, so callers with several cases
    // name the current one with SCOPED_TRACE.
    EXPECT_DOUBLE_EQ(got.x, want.x);
    EXPECT_DOUBLE_EQ(got.y, want.y);
    EXPECT_DOUBLE_EQ(got.width, want.width);
    EXPECT_DOUBLE_EQ(got.height, want.height);
}

LoopbackHttpServer::Reply reply(std::string body, int status = 200)
{
    LoopbackHttpServer::Reply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

} // namespace

TEST_F(ImageLoaderTest, MeasuresTheTextureTimesItsScaleUnlessASizeIsGiven)
{
    struct Case {
        const char* what;
        bool withTexture;
        double textureScale, explicitWidth, explicitHeight;
        double width, height;
    };
    // With only the width given, each side is decided on its own: the 64 x 32 texture at scale 2
    // measures 128 x 64, the explicit 50 replaces the 128, and the height stays 64.
    const Case cases[] = {
        {"texture size", true, 1, NaN, NaN, 64, 32},
        {"half scale", true, 0.5, NaN, NaN, 32, 16},
        {"no source", false, 1, NaN, NaN, 0, 0},
        {"explicit width only", true, 2, 50, NaN, 50, 64},
        {"both explicit", true, 1, 10, 20, 10, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Loaders of earlier cases stay on the stage until TearDown, and all of them write to the
        // same events list. That is why one check after the loop covers every case.
        auto loader = watchedLoader();
        if (c.withTexture) loader->setSource(solid(64, 32));
        loader->setTextureScale(c.textureScale);
        loader->setWidth(c.explicitWidth);
        loader->setHeight(c.explicitHeight);
        frame();
        EXPECT_EQ(loader->width(), c.width);
        EXPECT_EQ(loader->height(), c.height);
        EXPECT_EQ(loader->isLoaded(), c.withTexture);
        // The image is the loader's only child and exists only while there is a texture to show.
        EXPECT_EQ(loader->numChildren(), c.withTexture ? 1 : 0);
    }
    EXPECT_TRUE(events.empty()) << "a texture source sends no event";
}

TEST_F(ImageLoaderTest, FitsKeepingProportionsOrStretches)
{
    struct Case {
        const char* what;
        double texW, texH, w, h;
        bool keep;
        base::Rectangle image;
    };
    // Keeping proportions uses the smaller of the two scales and centres the rest. For 64 x 64 in
    // 100 x 50 that is 50/64, giving 50 x 50 with (100 - 50) / 2 = 25 at the left. For 40 x 20 in
    // 30 x 90 it is 30/40, giving 30 x 15 with (90 - 15) / 2 = 37.5 above.
    const Case cases[] = {
        {"square in a wide box", 64, 64, 100, 50, true, {25, 0, 50, 50}},
        {"square stretched", 64, 64, 100, 50, false, {0, 0, 100, 50}},
        {"wide in a tall box", 40, 20, 30, 90, true, {0, 37.5, 30, 15}},
        {"wide stretched", 40, 20, 30, 90, false, {0, 0, 30, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto loader = watchedLoader();
        loader->setSource(solid(int(c.texW), int(c.texH)));
        loader->setSize(c.w, c.h);
        loader->setMaintainAspectRatio(c.keep);
        frame();
        // Must be an ASSERT, since placement() dereferences the image on the next line.
        ASSERT_NE(loader->image(), nullptr);
        expectRect(placement(*loader), c.image);
    }

    // Turning the setting over later lays the picture out again.
    auto loader = watchedLoader();
    loader->setSource(solid(64, 64));
    loader->setSize(100, 50);
    frame();
    // The first frame has already laid the picture out with the default, which keeps proportions.
    // The stretched result below can therefore only appear if this setter makes the control lay
    // out again.
    loader->setMaintainAspectRatio(false);
    frame();
    expectRect(placement(*loader), {0, 0, 100, 50});
}

TEST_F(ImageLoaderTest, TheSameSourceAgainChangesNothing)
{
    auto loader = watchedLoader();
    auto texture = solid(8, 8);
    loader->setSource(texture);
    frame();
    ASSERT_TRUE(loader->isLoaded());
    // No frame() follows before the checks: setting the source it already has must neither turn
    // isLoaded off nor leave the control invalid, so no work is queued for the next frame.
    loader->setSource(texture);
    EXPECT_TRUE(loader->isLoaded());
    EXPECT_FALSE(loader->isInvalid());
    EXPECT_TRUE(events.empty());

    // A different value turns isLoaded off at once, before the next validation.
    loader->setSource(base::Value(nullptr));
    EXPECT_FALSE(loader->isLoaded());
    frame();
    // The flag drops as soon as the source is set, but the image and the measured size go only
    // with the frame() above. Code that runs between the two can still find the old image.
    EXPECT_EQ(loader->image(), nullptr);
    EXPECT_EQ(loader->numChildren(), 0);
    EXPECT_EQ(loader->width(), 0);
}

TEST_F(ImageLoaderTest, SourcesThatAreNeitherTexturesNorTextsAreEmpty)
{
    for (const base::Value& source : {base::Value(42), base::Value(true), base::Value(""), base::Value()}) {
        auto loader = watchedLoader();
        // Each case starts from a shown texture, so it proves that the odd value removes an
        // existing picture, not just that it fails to create one.
        loader->setSource(solid(8, 8));
        frame();
        loader->setSource(source);
        frame();
        EXPECT_EQ(loader->numChildren(), 0) << source.toString();
        EXPECT_FALSE(loader->isLoaded());
    }
    // Such values count as no source at all: they send no "error" event either.
    EXPECT_TRUE(events.empty());
}

TEST_F(ImageLoaderTest, OwnsTheTextureItShows)
{
    auto loader = watchedLoader();
    auto first = solid(8, 8);
    auto second = solid(16, 4);
    loader->setSource(first);
    frame();
    // Kept to compare identity later: changing from one texture to another must reuse the image
    // object, so references to it stay valid.
    const auto image = loader->image();
    loader->setSource(second);
    frame();
    EXPECT_EQ(loader->image(), image) << "one image, given the new texture";
    EXPECT_EQ(image->texture(), second);
    // The test still holds `first`, so the texture object is alive. What released() sees is the
    // disposal of its GPU side, which the loader does however many references remain. A texture
    // shared with other users needs setKeepAlways(true), as shown further down.
    EXPECT_TRUE(released(*first)) << "the replaced texture is disposed";
    EXPECT_FALSE(released(*second));
    EXPECT_EQ(loader->width(), 16);
    EXPECT_EQ(image->width(), 16) << "the image takes the new texture's size";

    // An empty source removes the image, and its disposal lets the texture go.
    loader->setSource(base::Value(nullptr));
    frame();
    EXPECT_TRUE(released(*second));

    // A kept texture survives the image.
    auto kept = solid(8, 8);
    // Opts the texture out of the loader's ownership. It has to be set before the image goes,
    // because it is then that an ordinary texture is disposed.
    kept->setKeepAlways(true);
    loader->setSource(kept);
    frame();
    loader->setSource(base::Value(nullptr));
    frame();
    EXPECT_FALSE(released(*kept));
}

TEST_F(ImageLoaderTest, StylesReachTheImage)
{
    auto loader = watchedLoader();
    // Both styles are set while there is no image yet, so the loader has to remember them and
    // apply them when it makes one. The second half of the test changes them on an image that
    // already exists.
    loader->setColor(0x336699);
    loader->setSmoothing("none");
    loader->setSource(solid(8, 8));
    frame();
    EXPECT_EQ(loader->image()->color(), 0x336699u);
    EXPECT_EQ(loader->image()->smoothing(), "none");

    loader->setColor(0xFF0000);
    loader->setSmoothing("trilinear");
    frame();
    EXPECT_EQ(loader->image()->color(), 0xFF0000u);
    EXPECT_EQ(loader->image()->smoothing(), "trilinear");

    // The bad value is refused in the setter itself, before anything is stored. The frame
    // afterwards confirms that it did not reach the image by way of validation either.
    EXPECT_THROW(loader->setSmoothing("blurry"), base::ArgumentError);
    EXPECT_EQ(loader->smoothing(), "trilinear");
    frame();
    EXPECT_EQ(loader->image()->smoothing(), "trilinear");
}

TEST_F(ImageLoaderTest, PropertiesCanBeSetByName)
{
    auto loader = watchedLoader();
    const auto& table = ImageLoader::properties();
    auto texture = solid(20, 10);
    // Writes by name must have the same effects as the setters, including the validation they ask
    // for: the width below is 20 * 2 = 40 only if the source and the scale were both taken in.
    table.find("source")->write(*loader, base::Value(texture));
    table.find("textureScale")->write(*loader, base::Value(2));
    table.find("color")->write(*loader, base::Value(0x00FF00));
    frame();
    EXPECT_EQ(loader->width(), 40);
    EXPECT_EQ(loader->image()->color(), 0x00FF00u);
    EXPECT_TRUE(table.find("isLoaded")->read(*loader).toBool());
    EXPECT_FALSE(table.find("isLoaded")->writable());
}

TEST_F(ImageLoaderTest, LoadsAnAddressAndSwitchesToAnother)
{
    LoopbackHttpServer server([](const LoopbackHttpServer::Request& r) {
        if (r.target == "/a.png") return reply(png(30, 20, 0xFFFF0000));
        if (r.target == "/b.png") return reply(png(12, 24, 0xFF0000FF));
        return reply("", 404);
    });
    auto loader = watchedLoader();
    loader->setColor(0x808080); // set before the picture arrives, it tints it once shown
    loader->setSource(server.url("/a.png"));
    frame();
    EXPECT_EQ(loader->numChildren(), 0);
    ASSERT_TRUE(pumpUntil([&] { return eventCount(1); }));
    EXPECT_EQ(events, Strings{"complete"});
    // Checked right after the event and before any frame(): by the time "complete" is sent, the
    // image is in place, tinted and marked as loaded. Only the control's own width and height wait
    // for the next frame.
    EXPECT_TRUE(loader->isLoaded());
    ASSERT_NE(loader->image(), nullptr);
    EXPECT_EQ(loader->image()->color(), 0x808080u);
    // Holding the texture here lets released() be asked about it after the loader has dropped it.
    const auto textureA = loader->image()->texture();
    EXPECT_EQ(textureA->width(), 30);
    frame();
    EXPECT_EQ(loader->width(), 30);
    EXPECT_EQ(loader->height(), 20);

    loader->setSource(server.url("/b.png"));
    frame();
    EXPECT_FALSE(loader->image()->visible()) << "A's picture is hidden while B loads";
    // The old texture is only hidden, not disposed, while the next address loads. It is given back
    // once the new picture takes its place.
    EXPECT_FALSE(released(*textureA));
    ASSERT_TRUE(pumpUntil([&] { return eventCount(2); }));
    // The extra parentheses keep the comma inside the braces from being read as a separator
    // between macro arguments.
    EXPECT_EQ(events, (Strings{"complete", "complete"}));
    EXPECT_TRUE(released(*textureA)) << "A's texture goes when B's is shown";
    EXPECT_TRUE(loader->image()->visible());
    EXPECT_EQ(loader->image()->texture()->height(), 24);
    frame();
    EXPECT_EQ(loader->width(), 12);
    EXPECT_EQ(loader->height(), 24);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(ImageLoaderTest, ANewAddressSupersedesARunningLoad)
{
    LoopbackHttpServer server([](const LoopbackHttpServer::Request& r) {
        if (r.target == "/slow.png") {
            // The picture arrives after a while.
            LoopbackHttpServer::Reply rep = reply(png(8, 8, 0xFFFF0000));
            // An empty first piece followed by a pause holds the picture back, so the load is
            // still running when the source changes.
            rep.pieces = {std::string(), rep.body};
            rep.pauseMs = 300;
            return rep;
        }
        return reply(png(4, 4, 0xFF00FF00));
    });
    auto loader = watchedLoader();
    loader->setSource(server.url("/slow.png"));
    frame();
    // Waits until the server has seen the request. Without this the new address could be set
    // before the slow load had really begun, and nothing would be superseded.
    ASSERT_TRUE(pumpUntil([&] { return server.requests().size() == 1; }));
    loader->setSource(server.url("/fast.png"));
    frame();
    ASSERT_TRUE(pumpUntil([&] { return eventCount(1); }));
    pumpFor(500); // long enough for the slow picture, had its load not been closed
    EXPECT_EQ(events, Strings{"complete"});
    // The two pictures differ in size so that the width tells them apart: 4 is the fast one, 8
    // would be the slow one.
    EXPECT_EQ(loader->image()->texture()->width(), 4);
}

TEST_F(ImageLoaderTest, AFailedLoadLeavesTheControlEmptyAndIsNotRetried)
{
    LoopbackHttpServer server([](const LoopbackHttpServer::Request& r) {
        if (r.target == "/good.png") return reply(png(8, 8, 0xFFFFFFFF));
        if (r.target == "/text") return reply("not a picture");
        return reply("gone", 404);
    });
    auto loader = watchedLoader();
    loader->setSource(server.url("/good.png"));
    frame();
    ASSERT_TRUE(pumpUntil([&] { return eventCount(1); }));
    const auto earlier = loader->image()->texture();

    loader->setSource(server.url("/missing.png"));
    frame();
    ASSERT_TRUE(pumpUntil([&] { return eventCount(2); }));
    EXPECT_EQ(events.back(), "error ioError 2035");
    EXPECT_FALSE(loader->isLoaded());
    // A failure takes the earlier picture away at once, without a frame; the measured width
    // follows at the next one.
    EXPECT_EQ(loader->numChildren(), 0);
    EXPECT_TRUE(released(*earlier)) << "the earlier picture goes away";
    frame();
    EXPECT_EQ(loader->width(), 0);

    // The same address again is no change; once the source changed in between, it is loaded again.
    loader->setSource(server.url("/missing.png"));
    frame();
    pumpFor(100);
    // Two requests so far: /good.png and the first try of /missing.png. Setting the failed address
    // again must not add a third.
    EXPECT_EQ(server.requests().size(), 2u);
    loader->setSource(base::Value(nullptr));
    // This frame lets the empty source take effect. An address that goes away and comes back
    // between two frames may look like no change at all, as the test of the address that came back
    // shows.
    frame();
    loader->setSource(server.url("/missing.png"));
    frame();
    ASSERT_TRUE(pumpUntil([&] { return eventCount(3); }));
    EXPECT_EQ(server.requests().size(), 3u);

    // Bytes that are no picture, and an address of a scheme the loader refuses.
    loader->setSource(server.url("/text"));
    frame();
    ASSERT_TRUE(pumpUntil([&] { return eventCount(4); }));
    // The server answered with status 200, so the transfer itself succeeded and the failure comes
    // from decoding. It carries another error number than the 404 above.
    EXPECT_EQ(events.back(), "error ioError 2124");
    loader->setSource("ftp://127.0.0.1/x.png");
    frame();
    // A refused address is reported through the "error" event like any other failure, not by an
    // exception from setSource. pumpUntil returns at once if the event has already been sent.
    ASSERT_TRUE(pumpUntil([&] { return eventCount(5); }));
    EXPECT_EQ(events.back(), "error securityError 2048");
    EXPECT_EQ(loader->numChildren(), 0);
}

TEST_F(ImageLoaderTest, AnAddressThatCameBackWithinAFrameStaysLoaded)
{
    LoopbackHttpServer server([](const LoopbackHttpServer::Request&) { return reply(png(8, 8, 0xFFFFFFFF)); });
    auto loader = watchedLoader();
    loader->setSource(server.url("/a.png"));
    frame();
    ASSERT_TRUE(pumpUntil([&] { return eventCount(1); }));
    loader->setSource(server.url("/b.png"));
    loader->setSource(server.url("/a.png"));
    // The first of the two changes turned the flag off, and putting the old address back does not
    // turn it on by itself. Only the next frame compares the address with that of the picture
    // shown and restores the flag, with no request for either address.
    EXPECT_FALSE(loader->isLoaded());
    frame();
    EXPECT_TRUE(loader->isLoaded()) << "the picture of that address is shown";
    EXPECT_TRUE(loader->image()->visible());
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(ImageLoaderTest, DisposalOrDestructionClosesARunningLoad)
{
    LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Reply rep = reply(png(8, 8, 0xFFFFFFFF));
        rep.pieces = {std::string(), rep.body};
        rep.pauseMs = 200;
        return rep;
    });
    {
        auto loader = watchedLoader();
        loader->setSource(server.url("/a.png"));
        frame();
        ASSERT_TRUE(pumpUntil([&] { return server.requests().size() == 1; }));
        // Disposes the control while the reply is held back. The local reference keeps the object
        // alive, so its children can still be counted after the wait, which is longer than the
        // server's pause.
        loader->removeFromParent(true);
        pumpFor(400);
        EXPECT_TRUE(events.empty()) << "a disposed control hears nothing of its load";
        EXPECT_EQ(loader->numChildren(), 0);
    }
    {
        auto loader = base::make<ImageLoader>();
        stage->addChild(loader);
        loader->setSource(server.url("/b.png"));
        frame();
        ASSERT_TRUE(pumpUntil([&] { return server.requests().size() == 2; }));
        // Removed without disposal, so that dropping the last reference is what closes the load.
        stage->removeChild(loader);
        const std::weak_ptr<ImageLoader> gone = loader;
        loader.reset();
        // Fails if the running load, or anything else, held a strong reference to the control: it
        // would then live on until the load ended.
        EXPECT_TRUE(gone.expired());
        pumpFor(400); // the closed load delivers nothing to a control that is gone
    }
}

TEST_F(ImageLoaderTest, SnapsToWholeStagePixels)
{
    // The stage position where the image's first corner is drawn.
    const auto drawnAt = [&](bool snap) {
        auto loader = watchedLoader();
        loader->setSource(solid(4, 4));
        // Fractions on either side of one half show that snapping rounds to the nearest pixel:
        // 10.4 goes down to 10 and 20.6 goes up to 21.
        loader->setX(10.4);
        loader->setY(20.6);
        loader->setSnapToPixels(snap);
        frame();
        engine::core::RenderSupport support;
        support.nextFrame();
        support.setOrthographicProjection(0, 0, 640, 960);
        // Cleared just before rendering, so that the last draw in the log belongs to this loader.
        gpu->device()->clearLog();
        stage->render(support, 1.0);
        // Quads are gathered in a batch and drawn when it is finished. Without this call the log
        // might hold no draw for the image yet.
        support.finishQuadBatch();
        const auto& draw = gpu->device()->draws().back();
        const auto* buffer = gpu->device()->resource(draw.state.vertexBuffers[0].buffer);
        EXPECT_NE(buffer, nullptr);
        // An ASSERT cannot be used in a lambda that returns a value, so the null case is reported
        // above and then answered with a default point.
        const base::Point corner = buffer ? base::Point{buffer->vertices[0], buffer->vertices[1]} : base::Point{};
        // Snapping shifts the model-view matrix only while the image is drawn. A shift left behind
        // would move whatever is rendered next.
        EXPECT_NEAR(support.modelViewMatrix().tx, 0, 1e-12) << "the matrix is moved back";
        // Takes the loader off the stage so that the second call draws its own loader alone.
        loader->removeFromParent(true);
        return corner;
    };
    const base::Point snapped = drawnAt(true);
    EXPECT_NEAR(snapped.x, 10, 1e-4);
    EXPECT_NEAR(snapped.y, 21, 1e-4);
    const base::Point free = drawnAt(false);
    EXPECT_NEAR(free.x, 10.4, 1e-4);
    EXPECT_NEAR(free.y, 20.6, 1e-4);
}

TEST_F(ImageLoaderTest, TouchesHitTheWholeRectangle)
{
    auto loader = watchedLoader();
    loader->setSource(solid(10, 10));
    loader->setSize(100, 50);
    frame();
    // The 10 x 10 picture is scaled by 5 to 50 x 50 and centred, so it covers x from 25 to 75. A
    // touch at x = 5 misses it but lies within the 100 x 50 control, and the loader itself is the
    // target.
    EXPECT_EQ(loader->hitTest({5, 45}, true), loader.get()) << "outside the centred picture, inside the control";
    EXPECT_EQ(loader->hitTest({101, 10}, true), nullptr);
}
