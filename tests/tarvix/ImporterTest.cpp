// The importer: the effect fixture becomes the expected tree of clips, sprites and images, with
// the placement quirks the shipped clip data relies on; substitutes; independent imports; and
// clip data that must be refused before anything is made.
#include "ClipFixture.h"

#include "base/Error.h"
#include "base/Value.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/gpu/Texture3D.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tarvix/FrameData.h"

#include <gmock/gmock.h>

using engine::display::DisplayObject;
using engine::display::Image;
using engine::display::Sprite;
using tarvix::ConvertedMovieClip;
using tarvix::TimelineClipImporter;
using tarvix::XmlElement;
using testing_clips::ClipTest;

namespace {

// Casts without stopping the test: a child of another type records a failure and a null pointer
// comes back. The index has to exist, so the callers assert the child count first.
template <class T>
std::shared_ptr<T> childAs(const engine::display::DisplayObjectContainer& c, int i)
{
    auto child = std::dynamic_pointer_cast<T>(c.getChildAt(i));
    EXPECT_TRUE(child) << "child " << i;
    return child;
}

// A sprite that counts its disposals.
class CountingSprite : public Sprite {
public:
    // Counts first and then hands on to Sprite, so the usual release still happens and a second
    // call would show as 2.
    void dispose() override
    {
        ++disposals;
        Sprite::dispose();
    }
    // Stays 0 while the sprite still belongs to the test, and becomes 1 when a clip that took it
    // over is disposed.
    int disposals = 0;
};

} // namespace

TEST_F(ClipTest, TheEffectImportsIntoItsFirstFrame)
{
    // The expectations below hold straight after the import: no time is advanced and no frame is
    // chosen, so the import itself must have set up scene, label and children.
    const auto clip = TimelineClipImporter::importFromXML(*testing_clips::effectXml(), textures());

    EXPECT_EQ(clip->name(), "effect");
    EXPECT_EQ(clip->x(), 5);
    EXPECT_EQ(clip->y(), 7);
    EXPECT_EQ(clip->frameRate, 24);
    EXPECT_EQ(clip->totalFrames(), 10u);
    // Frames count from 1, so a fresh clip of ten frames stands on 1 and not on 0.
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->currentScene()->name, "intro");
    EXPECT_EQ(clip->currentFrameLabel(), "start");
    ASSERT_EQ(clip->textureAtlases().size(), 1u);

    // An assertion and not an expectation, because the children are fetched by index next and a
    // missing one would make those calls meaningless.
    ASSERT_EQ(clip->numChildren(), 2);
    const auto glow = childAs<Image>(*clip, 0);
    const auto holder = childAs<Sprite>(*clip, 1);
    EXPECT_EQ(glow->name(), "glow");
    EXPECT_EQ(holder->name(), "holder");

    // A 34 x 18 region less its border: a 32 x 16 picture showing the inner pixels.
    const base::Rectangle size = glow->getBounds(glow.get());
    EXPECT_EQ(size.width, 32);
    EXPECT_EQ(size.height, 16);
    // Corners run top left, top right, bottom left, bottom right. The border is one pixel on each
    // side, so the inner picture spans 1 to 33 of 34 across and 1 to 17 of 18 down, given as
    // fractions of the whole region.
    EXPECT_EQ(glow->getTexCoords(0), base::Point(1.0 / 34, 1.0 / 18));
    EXPECT_EQ(glow->getTexCoords(1), base::Point(33.0 / 34, 1.0 / 18));
    EXPECT_EQ(glow->getTexCoords(2), base::Point(1.0 / 34, 17.0 / 18));
    EXPECT_EQ(glow->getTexCoords(3), base::Point(33.0 / 34, 17.0 / 18));

    // Inside a clip the frame's matrix is what counts, not the object's own transform.
    EXPECT_EQ(holder->transformationMatrix(), base::Matrix(1, 0, 0, 1, 20, 30));
    // The sprite's own children are in place as soon as the clip shows it, in the order the
    // document lists them.
    ASSERT_EQ(holder->numChildren(), 2);
    const auto ring = childAs<Image>(*holder, 0);
    const auto blade = childAs<Image>(*holder, 1);
    // The ring's transform (scale 2, at 10, 0) is followed by its position: only the
    // translation stays. Its position element is ignored beside the transform.
    EXPECT_EQ(ring->transformationMatrix(), base::Matrix(1, 0, 0, 1, 10, 0));
    // Measured in the clip, which adds up both levels: 20 + 10 across and 30 + 0 down give (30,
    // 30). The size is the ring's plain 48 x 28; had the scale of 2 been kept, it would be 96 x
    // 56.
    EXPECT_EQ(ring->getBounds(clip.get()), base::Rectangle(30, 30, 48, 28));
    // The blade's transform has no translation, so its scale stays; its own alpha applies.
    EXPECT_EQ(blade->transformationMatrix(), base::Matrix(2, 0, 0, 2, 0, 0));
    // The holder's offset (20, 30) is the whole position, since the blade adds none. The kept
    // scale of 2 doubles an 8 x 8 picture to 16 x 16.
    EXPECT_EQ(blade->getBounds(clip.get()), base::Rectangle(20, 30, 16, 16));
    // This alpha comes from the object table. It counts here because the blade sits in a sprite,
    // where no frame entry sets another one.
    EXPECT_EQ(blade->alpha(), 0.5);
}

TEST_F(ClipTest, LaterFramesShowNestedClipsAndSpritesWithTheirFrameOpacity)
{
    const auto clip = TimelineClipImporter::importFromXML(*testing_clips::effectXml(), textures());
    // The number is local to the named scene. The first scene holds four frames, so frame 1 of
    // "main" is 4 + 1 = 5 on the whole timeline.
    clip->gotoAndStop(base::Value(1), std::string("main")); // global frame 5
    // Jumping swaps the child list at once: frame 1 had two children, this one has three, with no
    // call to advance time in between.
    ASSERT_EQ(clip->numChildren(), 3);
    const auto sparks = childAs<ConvertedMovieClip>(*clip, 1);
    const auto weapon = childAs<Sprite>(*clip, 2);
    EXPECT_EQ(sparks->name(), "sparks");
    // A nested clip arrives with the children of its own first frame, so it is not blank before it
    // is first advanced.
    EXPECT_EQ(sparks->numChildren(), 1);
    EXPECT_EQ(sparks->getChildAt(0)->getBounds(nullptr).width, 10);
    // The opacity belongs to the frame entry and is written onto the shared sprite when the frame
    // is shown.
    EXPECT_EQ(weapon->alpha(), 0.5);
    ASSERT_EQ(weapon->numChildren(), 1);
    EXPECT_EQ(weapon->getChildAt(0)->name(), "blade");
    // A frame entry without alpha is opaque even when the object's own alpha said otherwise.
    clip->gotoAndStop(base::Value(2));
    // The pointer was taken in the earlier frame, so this also shows that the same sprite is
    // reused and its alpha is set back, not left at 0.5.
    EXPECT_EQ(weapon->alpha(), 1);
}

TEST_F(ClipTest, ASpriteOfASubstitutedNameIsReplacedButImagesAndClipsAreNot)
{
    auto picture = base::make<CountingSprite>();
    // A child of its own makes mixing visible. The document gives "weapon" one child, the blade,
    // so adding the document's children to the substitute would make the count below 2 instead of
    // 1.
    picture->addChild(base::make<Sprite>());
    // Substitutes are looked up by the name an object has in the document; the value is the
    // display object to use in its place.
    const base::Value replace = base::Value::object();
    replace.set("weapon", picture);
    replace.set("glow", base::make<Sprite>()); // an image of that name is built as usual
    // The last argument is the list of adjustment records, and null means there are none.
    const auto clip = TimelineClipImporter::importFromXMLReplace(*testing_clips::effectXml(), textures(), true, replace,
                                                                 nullptr);
    // Child 0 of the first frame is "glow". It is still an Image although a Sprite was offered
    // under that name, so the object's type counts as well as its name.
    EXPECT_TRUE(std::dynamic_pointer_cast<Image>(clip->getChildAt(0)));
    clip->gotoAndStop(base::Value(1), std::string("main"));
    // Compares pointers: the clip shows the very object passed in, not a copy of it.
    EXPECT_EQ(clip->getChildAt(2), picture);
    // The test gave the picture no name and no alpha. Both come from the import, which treats the
    // substitute like the sprite it stands for, frame opacity included.
    EXPECT_EQ(picture->name(), "weapon");
    EXPECT_EQ(picture->alpha(), 0.5);
    EXPECT_EQ(picture->numChildren(), 1); // its own child, none from the document

    // A successful import hands the substitute over to the clip, so disposing the clip disposes it
    // as well. Owning it once per frame entry would count 3 here.
    clip->dispose();
    EXPECT_EQ(picture->disposals, 1); // listed in three frames, disposed once
}

TEST_F(ClipTest, OneSubstituteIsNotTakenByTwoSprites)
{
    // Two sprites of one name would both take the substitute: one object in two places.
    const auto xml = XmlElement::parse("<c><atlases/><objects><object type='movie clip'><frames><frame>"
                                       "<child object='1'/><child object='2'/></frame></frames><scenes>"
                                       "<scene numFrames='1'/></scenes></object><object type='sprite' name='P'/>"
                                       "<object type='sprite' name='P'/></objects></c>");
    // Kept in a variable of its own so that its parent can be looked at after the import has
    // thrown.
    auto picture = base::make<CountingSprite>();
    const base::Value replace = base::Value::object({{"P", picture}});
    // The clash is an error and not settled by letting the first or last sprite win, because a
    // display object can have one parent at a time.
    EXPECT_THROW(TimelineClipImporter::importFromXMLReplace(*xml, {}, true, replace, nullptr), base::ArgumentError);
    // The refused import leaves the substitute without a parent, so the caller can still use it
    // elsewhere.
    EXPECT_EQ(picture->parent(), nullptr);
    // A substitute that is no display object is refused too.
    const base::Value wrong = base::Value::object({{"P", base::Value(3)}});
    // A wrong kind of value is reported as a type error, unlike the argument error for a good
    // substitute that is wanted twice.
    EXPECT_THROW(TimelineClipImporter::importFromXMLReplace(*xml, {}, true, wrong, nullptr), base::TypeError);
}

TEST_F(ClipTest, TwoImportsOfOneDocumentAreIndependent)
{
    const auto xml = testing_clips::effectXml();
    // Both imports get the same byte array and the same parsed document, so anything one of them
    // consumed or changed would show in the other.
    const auto bytes = testing_clips::atlasCtf();
    const auto first = TimelineClipImporter::importFromXML(*xml, {bytes});
    const auto second = TimelineClipImporter::importFromXML(*xml, {bytes});
    const auto firstGlow = std::dynamic_pointer_cast<Image>(first->getChildAt(0));
    const auto secondGlow = std::dynamic_pointer_cast<Image>(second->getChildAt(0));
    EXPECT_NE(firstGlow, secondGlow);
    // The images show regions of an atlas, so the textures underneath are compared. Different ones
    // mean that each import uploaded its own, which the disposal below relies on.
    EXPECT_NE(firstGlow->texture()->base(), secondGlow->texture()->base());

    // A clip owns the textures made for it and releases them when disposed. If the two shared one,
    // this would leave the second clip without its picture.
    first->dispose();
    EXPECT_TRUE(firstGlow->texture()->base()->disposed());
    EXPECT_FALSE(secondGlow->texture()->base()->disposed());
    EXPECT_GT(bytes->length(), 0u); // the caller's bytes stay for the next import
    // The second clip must still play after the first is gone. Leaving frame 1 is enough to show
    // that; the exact frame is not what this test is about.
    second->advanceTime(1);
    EXPECT_NE(second->currentFrame(), 1);
}

TEST_F(ClipTest, AFailedImportReleasesWhatItMadeAndGivesBackTheSubstitute)
{
    // Counted as a difference, since the device may hold resources that have nothing to do with
    // the import.
    const auto resourcesBefore = gpu->device()->liveResources();
    auto picture = base::make<CountingSprite>();
    const base::Value replace = base::Value::object();
    // The substitute is needed by the clip, so the failed import has already had the chance to
    // take it when the error comes.
    replace.set("weapon", picture);
    // A null adjustment record is met while the frames are read, after everything else is made.
    const base::Value scale = base::Value::array();
    // The list itself is present and holds one null entry. That differs from passing null for the
    // whole list, which the other tests do without an error.
    scale.push(nullptr);
    EXPECT_THROW(TimelineClipImporter::importFromXMLReplace(*testing_clips::effectXml(), textures(), true, replace, scale),
                 base::TypeError);
    // There is no clip to dispose after a throw, so the import has to release its textures itself.
    EXPECT_EQ(gpu->device()->liveResources(), resourcesBefore);
    // Ownership moves with success alone. After a failure the substitute still belongs to the
    // caller, so it must be neither disposed nor left inside a half-built parent.
    EXPECT_EQ(picture->disposals, 0);
    EXPECT_EQ(picture->parent(), nullptr);
}

TEST_F(ClipTest, AnEmptyClipImportsWithoutAtlases)
{
    const auto xml = XmlElement::parse("<c frameRate='12'><atlases/><objects><object type='movie clip' name='m'>"
                                       "<frames><frame/></frames><scenes><scene name='s' numFrames='1'/></scenes>"
                                       "</object></objects></c>");
    // No atlas and no image is a matching pair of counts, so an empty list is accepted.
    const auto clip = TimelineClipImporter::importFromXML(*xml, {});
    EXPECT_EQ(clip->numChildren(), 0);
    // A frame without children still counts as a frame; an empty picture and an empty timeline are
    // different things.
    EXPECT_EQ(clip->totalFrames(), 1u);
    EXPECT_TRUE(clip->textureAtlases().empty());
    clip->advanceTime(10); // a one-frame clip stays where it is
    EXPECT_EQ(clip->currentFrame(), 1);
}

namespace {

// One refused document: the object table and atlases to import, and the message that tells which
// rule caught it.
struct Hostile {
    // Goes into the trace of a failure, as the cases share one loop and could not be told apart
    // otherwise.
    const char* what;
    std::string objects;
    // A part of the message is enough, so the wording around it may change.
    const char* error;
    // Used by each case that gives no fourth value: one atlas with a usable 10 x 10 region, so
    // that the fault lies in the object table alone.
    std::string atlases = "<atlases><TextureAtlas><SubTexture name='r' x='0' y='0' width='10' height='10'/>"
                          "</TextureAtlas></atlases>";
};

// Builds a clip object from raw XML text. The default scene fits exactly one frame; a clip with
// two frames needs its own scenes, or it is refused for the wrong reason.
std::string clipObject(const std::string& frames, const std::string& scenes = "<scene numFrames='1'/>")
{
    return "<object type='movie clip'><frames>" + frames + "</frames><scenes>" + scenes + "</scenes></object>";
}

// Has no index of its own: an object's number is its place in the table, so straight after one
// clip this image is object 1.
const std::string kImage = "<object type='image'><texture atlas='0' region='r'/></object>";

} // namespace

TEST_F(ClipTest, HostileClipDataIsRefusedBeforeAnythingIsMade)
{
    // Object 0 is the root clip and the others count on from it, so after a clip and one image,
    // index 2 is the first past the table. 4294967296 is 2^32 and would become a valid 0 if cut to
    // 32 bits. The scenes 1, -1 and 1 add up to the one frame there is, so a check of the sum
    // alone would let the negative one pass. A region 1 wide has -1 left once a border pixel is
    // taken from each side.
    const Hostile cases[] = {
        {"a sprite listing itself", clipObject("<frame><child object='1'/></frame>") +
                                        "<object type='sprite'><children><child object='1'/></children></object>",
         "contains itself"},
        {"two sprites listing each other",
         clipObject("<frame><child object='1'/></frame>") +
             "<object type='sprite'><children><child object='2'/></children></object>"
             "<object type='sprite'><children><child object='1'/></children></object>",
         "contains itself"},
        {"a clip shown inside a sprite it shows",
         clipObject("<frame><child object='1'/></frame>") +
             "<object type='sprite'><children><child object='2'/></children></object>" +
             clipObject("<frame/><frame><child object='1'/></frame>", "<scene numFrames='2'/>"),
         "contains itself"},
        {"the root shown by a sprite", clipObject("<frame/>") +
                                           "<object type='sprite'><children><child object='0'/></children></object>",
         "Object 0"},
        {"a frame index past the table", clipObject("<frame><child object='2'/></frame>") + kImage,
         "not in the object table"},
        {"a negative frame index", clipObject("<frame><child object='-1'/></frame>") + kImage, "not in the object table"},
        {"a huge frame index", clipObject("<frame><child object='4294967296'/></frame>") + kImage,
         "not in the object table"},
        {"a sprite child past the table",
         clipObject("<frame/>") + "<object type='sprite'><children><child object='7'/></children></object>",
         "not in the object table"},
        {"an object listed twice in a frame", clipObject("<frame><child object='1'/><child object='1'/></frame>") + kImage,
         "twice"},
        {"an object shown by a clip and held by a sprite",
         clipObject("<frame><child object='1'/><child object='2'/></frame>") + kImage +
             "<object type='sprite'><children><child object='1'/></children></object>",
         "placed elsewhere"},
        {"a huge scene", clipObject("<frame/>", "<scene numFrames='1000000000'/>"), "scene of 1000000000 frames"},
        {"scenes short of the frames", clipObject("<frame/><frame/>", "<scene numFrames='1'/>"),
         "scenes of 1 frames for 2 frames"},
        {"a negative scene", clipObject("<frame/>", "<scene numFrames='1'/><scene numFrames='-1'/><scene numFrames='1'/>"), "scene of -1"},
        {"a clip without frames", clipObject("", "<scene numFrames='0'/>"), "has no frame"},
        {"a label past its scene", clipObject("<frame/>", "<scene numFrames='1'><label name='x' frame='2'/></scene>"),
         "label 'x' on frame 2"},
        {"an unknown type", clipObject("<frame/>") + "<object type='movieclip'/>", "Unhandled object type: movieclip"},
        {"object 0 a sprite", "<object type='sprite'><children/></object>", "Object 0 is not a movie clip"},
        {"no objects", "", "no objects"},
        {"a clip without scenes", "<object type='movie clip'><frames><frame/></frames></object>", "no 'scenes'"},
        {"a sprite without children", clipObject("<frame/>") + "<object type='sprite'/>", "no 'children'"},
        {"an image without texture", clipObject("<frame/>") + "<object type='image'/>", "no 'texture'"},
        {"an atlas index past the list", clipObject("<frame/>") + "<object type='image'><texture atlas='1' region='r'/></object>",
         "uses atlas 1 of 1"},
        {"a missing region", clipObject("<frame/>") + "<object type='image'><texture atlas='0' region='q'/></object>",
         "no region 'q'"},
        {"a region outside its image", clipObject("<frame/>") + kImage, "does not fit",
         "<atlases><TextureAtlas><SubTexture name='r' x='60' y='0' width='10' height='10'/></TextureAtlas></atlases>"},
        {"a region without room for its border", clipObject("<frame/>") + kImage, "does not fit",
         "<atlases><TextureAtlas><SubTexture name='r' x='0' y='0' width='1' height='10'/></TextureAtlas></atlases>"},
        {"a region of unreadable size", clipObject("<frame/>") + kImage, "does not fit",
         "<atlases><TextureAtlas><SubTexture name='r' x='0' y='0' height='10'/></TextureAtlas></atlases>"},
        {"more atlases than images", clipObject("<frame/>"), "2 atlases and 1 atlas images",
         "<atlases><TextureAtlas/><TextureAtlas/></atlases>"},
        {"no atlases element", clipObject("<frame/>"), "no 'atlases'", ""},
    };
    // Taken once for all cases; textures left behind by a single one would upset the comparison
    // after the loop.
    const auto resourcesBefore = gpu->device()->liveResources();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed outside the try block, so text that is not well formed fails the test instead of
        // passing for a refusal by the importer. An empty atlases string leaves the element out
        // altogether.
        const auto xml = XmlElement::parse("<clip>" + c.atlases + "<objects>" + c.objects + "</objects></clip>");
        try {
            TimelineClipImporter::importFromXML(*xml, textures());
            // Reached when the import returns normally, which no case may do.
            ADD_FAILURE() << "accepted";
        } catch (const base::Error& e) {
            // Matching the message makes sure that the intended rule refused the document and not
            // some other one that happened to come first.
            EXPECT_THAT(e.what(), testing::HasSubstr(c.error));
        }
    }
    EXPECT_EQ(gpu->device()->liveResources(), resourcesBefore);
}

TEST(ClipDataText, MalformedOrTooDeepTextIsRefused)
{
    // The inner element is left open when its parent closes.
    EXPECT_THROW(XmlElement::parse("<clip><objects></clip>"), base::ArgumentError);
    EXPECT_THROW(XmlElement::parse(""), base::ArgumentError);
    std::string deep;
    // A hundred nested elements, each properly closed below, so the depth is the one thing wrong
    // with this text.
    for (int i = 0; i < 100; ++i) deep += "<a>";
    for (int i = 0; i < 100; ++i) deep += "</a>";
    EXPECT_THROW(XmlElement::parse(deep), base::ArgumentError);
}

TEST(ClipDataText, AnAtlasImageThatIsNoCtfDataIsRefused)
{
    // The clip is valid and one atlas meets one image in both calls, which leaves the image data
    // as the reason for the refusal.
    const auto xml = XmlElement::parse("<c><atlases><TextureAtlas/></atlases><objects>" +
                                       clipObject("<frame/>") + "</objects></c>");
    EXPECT_THROW(TimelineClipImporter::importFromXML(*xml, {std::make_shared<base::ByteArray>(std::string_view("PNG!"))}),
                 base::ArgumentError);
    // A null entry counts as an image in the list, and is refused with the same error as
    // unreadable bytes.
    EXPECT_THROW(TimelineClipImporter::importFromXML(*xml, {nullptr}), base::ArgumentError);
}
