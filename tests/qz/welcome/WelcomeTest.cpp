// The root container, the welcome screen, its background and the content packs, on a recording
// stage against the stand-in.
#include "PageFixture.h"

#include "base/Error.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "platform/IOErrorEvent.h"
#include "platform/Timers.h"
#include "platform/gpu/Texture3D.h"
#include "qz/API.h"
#include "qz/Game.h"
#include "qz/GameContainer.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/welcome/ContentPack.h"
#include "qz/welcome/LocalParams_Welcome.h"
#include "qz/welcome/Welcome.h"
#include "qz/welcome/WelcomeBG.h"
#include "tools/pakwriter/PackageWriter.h"
#include "tools/zipwriter/ArchiveBuilder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

using qz::welcome::ContentPack;
using tools::pakwriter::PackageWriter;

namespace {

// Builds the smallest manifest these tests load successfully: a pack name and a content version.
// The name goes into the JSON unescaped, so it must hold no quote or backslash.
std::string manifest(const std::string& name)
{
    return R"({"pack": ")" + name + R"(", "contentVersion": "1.0.0"})";
}

// A package written without the content tool's checks, which refuse unclean names.
std::string rawPackage(const std::vector<std::pair<std::string, std::string>>& records)
{
    // The records go in as a list rather than a map, so their order is kept and a name may occur
    // twice. Nothing here looks at a name, which is what lets "../x" through to the loader.
    std::vector<base::Value> list;
    for (const auto& [name, data] : records)
        list.push_back(base::Value::object(
            {{"fileName", base::Value(name)}, {"data", base::Value(std::make_shared<base::ByteArray>(data))}}));
    base::ByteArray out;
    out.writeObject(base::Value::array(std::move(list)));
    // Compression works in place on what has been written so far, so it has to follow writeObject.
    // The view points into `out`, which ends with this function, hence the copy into a string.
    out.compress("zlib");
    return std::string(out.view());
}

} // namespace

// Adds one helper to the page fixture: it writes bytes to storage, loads them as a pack and turns
// whichever event comes back into a string the tests can compare.
class WelcomeTest : public PageTest {
protected:
    // The outcome of loading `bytes` as the pack `name`: "complete" or the error's text.
    std::string loadPack(const std::string& bytes, const std::string& name = "QZMainContent")
    {
        // Successive calls overwrite the same stored file, so a test can run many packs through
        // one name. The bytes have to be on disk before load is given the path.
        putStorage("p.pak", bytes);
        auto pack = base::make<ContentPack>(name);
        std::string outcome;
        // Both listeners write to a local by reference. That holds because the loop turn below
        // runs inside this function, while `outcome` and `pack` are still alive. The error
        // listener's downcast is unchecked and relies on IO_ERROR arriving as an IOErrorEvent.
        pack->addEventListener(ContentPack::COMPLETE, [&] { outcome = "complete"; });
        pack->addEventListener(ContentPack::IO_ERROR,
                               [&](platform::Event& e) { outcome = static_cast<platform::IOErrorEvent&>(e).text(); });
        pack->load(stored("p.pak"));
        EXPECT_EQ(outcome, "") << "the outcome comes on a later turn";
        // This single turn delivers the event. If none came, the function would return an empty
        // string, which matches neither "complete" nor an expected error text, so the caller's
        // check fails.
        loop->runOnce(0);
        return outcome;
    }
};

TEST_F(WelcomeTest, APackIsDataCheckedInMemory)
{
    // The accepted pack comes first and carries a second file beside its manifest. It shows that
    // the helper and the package format work, so the refusals below can be put down to what
    // differs in their bytes.
    EXPECT_EQ(loadPack(PackageWriter::build({{"pack.json", manifest("QZMainContent")}, {"dat/x.dat", "x"}})),
              "complete");
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    // `says` is a fragment of the expected error, so a pack refused for the wrong reason fails
    // too. A wrong pack name must give "is not QZMainContent", for example, not just any error.
    // The last case is one byte over the cap: 16777216 + 1 = 16777217 bytes.
    const Case cases[] = {
        {"not a package", "not a pack", "cannot be loaded"},
        {"no manifest", PackageWriter::build({{"a.txt", "a"}}), "has no manifest"},
        {"another pack's manifest", PackageWriter::build({{"pack.json", manifest("QZMainWelcome")}}),
         "is not QZMainContent"},
        {"two manifests",
         PackageWriter::build({{"pack.json", manifest("QZMainContent")}, {"pack.json", manifest("QZMainContent")}}),
         "two manifests"},
        {"a name leading out", rawPackage({{"pack.json", manifest("QZMainContent")}, {"../x", "x"}}),
         "clean file name"},
        {"no content version", PackageWriter::build({{"pack.json", R"({"pack": "QZMainContent"})"}}),
         "no content version"},
        {"a manifest that is not JSON", PackageWriter::build({{"pack.json", "{"}}), "cannot be loaded"},
        // Refused by its size alone: none of it is read.
        {"a file past the cap", std::string(ContentPack::MAX_PACK_BYTES + 1, 'x'), "larger than 16777216 bytes"},
    };
    for (const Case& c : cases) {
        const std::string outcome = loadPack(c.bytes);
        EXPECT_NE(outcome, "complete") << c.what;
        EXPECT_NE(outcome.find(c.says), std::string::npos) << c.what << ": " << outcome;
    }
    // A missing file is reported the same way, on the next turn.
    auto pack = base::make<ContentPack>("QZMainContent");
    std::string outcome;
    pack->addEventListener(ContentPack::IO_ERROR, [&] { outcome = "ioError"; });
    // An empty path stands for a file that was not found. The listener must be attached before the
    // turn runs, and the empty outcome just below shows that load itself does not dispatch the
    // error.
    pack->load(std::nullopt);
    EXPECT_EQ(outcome, "");
    loop->runOnce(0);
    EXPECT_EQ(outcome, "ioError");
}

TEST_F(WelcomeTest, TheBackgroundCoversATallerStageCentred)
{
    std::string why;
    ASSERT_TRUE(beginSession(false, why));
    // The size is set and the ratios refreshed before the background is built, so its layout
    // starts from the tall stage.
    engine::core::Constants_Welcome::StageWidth = 640;
    engine::core::Constants_Welcome::StageHeight = 1136;
    engine::core::Constants_Welcome::refreshRatioScreen();
    auto bg = base::make<qz::welcome::WelcomeBG>(atlas);
    stage->addChild(bg);
    ASSERT_TRUE(bg->background());
    const auto& image = bg->background();
    // The height decides the scale: 1136 / 960 is about 1.183, applied to the width as well. A
    // picture 640 wide would become about 757.3 wide and sit at x = (640 - 757.3) / 2, about
    // -58.7.
    EXPECT_DOUBLE_EQ(image->scaleX(), 1136.0 / 960);
    EXPECT_DOUBLE_EQ(image->height(), 1136);
    EXPECT_DOUBLE_EQ(image->x(), (640 - image->width()) / 2);
    EXPECT_LT(image->x(), 0) << "it overhangs left and right equally";
    EXPECT_DOUBLE_EQ(image->y(), 0);
    ASSERT_TRUE(bg->front());
    // The front picture is tied to the bottom edge of the stage, so its own height decides where
    // its top lies.
    EXPECT_DOUBLE_EQ(bg->front()->y() + bg->front()->height(), 1136);
    EXPECT_FALSE(qz::welcome::WelcomeBG::getImage("no such region", atlas, false));
    bg->removeFromParent(true);
    measure();
}

TEST_F(WelcomeTest, TheContainerShowsTheWelcomeThenTheGameAndDropsTheWelcomeOnce)
{
    qz::API::showGame(&qz::Game::make); // no container on stage yet: nothing happens
    EXPECT_FALSE(qz::API::main());

    std::string why;
    ASSERT_TRUE(beginSession(false, why));
    // The pack has to be in the application directory before the container goes on the stage,
    // because that is when loading starts. The config file's cid comes back further down as the
    // game's CID.
    std::filesystem::copy_file(std::filesystem::path(QZ_CONTENT_DIR) / "app" / "QZMainWelcome.pak",
                               appPath() / "QZMainWelcome.pak");
    putApp("QZCONFIG.json", R"({"cid": "1005001"})");
    auto container = base::make<qz::GameContainer>();
    // Constructing a container does not register it with the API; adding it to the stage does.
    EXPECT_FALSE(qz::API::main());
    stage->addChild(container);
    EXPECT_EQ(qz::API::main(), container);
    EXPECT_FALSE(container->welcomeSprite()) << "the welcome pack reports on the next turn";
    loop->runOnce(0);
    const auto welcome = std::dynamic_pointer_cast<qz::welcome::Welcome>(container->welcomeSprite());
    ASSERT_TRUE(welcome) << container->failure();
    ASSERT_TRUE(welcome->atlas() && welcome->versionPage() && welcome->background());
    // The texture is fetched while the atlas still stands. The local `welcome` keeps the screen
    // object alive after the container lets go of it, so the later check shows the texture was
    // disposed of explicitly, not freed by the last reference going away.
    const auto gpuTexture = welcome->atlas()->getTexture("bg")->base();
    ASSERT_TRUE(gpuTexture);

    // Showing the game does not remove the welcome screen. The two stand together, game on top,
    // until the game reports its login.
    qz::API::showGame(&qz::Game::make);
    const auto game = std::dynamic_pointer_cast<qz::Game>(container->gameSprite());
    ASSERT_TRUE(game);
    EXPECT_EQ(game->mode(), 0);
    EXPECT_EQ(qz::Game::values().CID, "1005001");
    EXPECT_EQ(container->getChildIndex(game.get()), container->numChildren() - 1) << "on top of the welcome";
    EXPECT_DOUBLE_EQ(game->alpha(), 0.999);
    // On the stage it handed itself to the game handle, whose interface root lies under it.
    const auto& handle = qz::game::handlers::GameHandle::getInstance();
    EXPECT_EQ(handle.game(), game);
    ASSERT_TRUE(handle.ui());
    EXPECT_EQ(handle.ui()->displayObject().parent(), game.get());

    int welcomes = 0;
    // The login event is what drops the welcome screen. It is sent a second time below to show
    // that a repeat, with no welcome left to remove, disturbs neither the children nor the game.
    game->dispatchEventWith(qz::GameContainer::EVENT_GAME_LOGINED);
    EXPECT_FALSE(container->welcomeSprite());
    EXPECT_FALSE(welcome->parent());
    EXPECT_TRUE(gpuTexture->disposed()) << "the welcome atlas's texture is freed";
    game->dispatchEventWith(qz::GameContainer::EVENT_GAME_LOGINED);
    for (int i = 0; i < container->numChildren(); ++i)
        welcomes += bool(std::dynamic_pointer_cast<qz::welcome::Welcome>(container->getChildAt(i)));
    EXPECT_EQ(welcomes, 0);
    EXPECT_EQ(container->gameSprite(), game);
    container->removeFromParent(true);
}

TEST_F(WelcomeTest, ContentThatDoesNotReadAtTheStartIsToldAndTheNextStartUnpacksItAgain)
{
    using qz::welcome::LocalParams_Welcome;
    std::string why;
    ASSERT_TRUE(beginSession(false, why));
    std::filesystem::copy_file(std::filesystem::path(QZ_CONTENT_DIR) / "app" / "QZMainWelcome.pak",
                               appPath() / "QZMainWelcome.pak");
    // The flag is set to 1 so that the 0 read at the end proves it was cleared. Without this
    // write, a value that had never been stored could look the same.
    LocalParams_Welcome::getInstance().writeInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP, 1, true);
    auto container = base::make<qz::GameContainer>();
    stage->addChild(container);
    loop->runOnce(0);
    ASSERT_TRUE(container->welcomeSprite()) << container->failure();
    EXPECT_EQ(container->failure(), "");

    // A member table cut short, read as the start reads it.
    putStorage("quillframe/dat/Role.dat", std::string("\x0A\x0B\x01", 3));
    // One failed read has two effects: the error reaches the caller, and the container puts up its
    // notice and clears the unpack flag.
    EXPECT_THROW(qz::common::dat::DatTool::getDatObj("Role", "Role"), base::Error);
    EXPECT_EQ(container->failure(), qz::GameContainer::TEXT_WELCOME_FAILED);
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::text::TextField>(container->getChildAt(container->numChildren() - 1)))
        << "the notice shows on top";
    EXPECT_EQ(LocalParams_Welcome::getInstance().readInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP), 0);
    container->removeFromParent(true);
}

TEST_F(WelcomeTest, ADamagedTableAtTheStartEndsTheStartWithItsNoticeAlone)
{
    // The interface root reads the member table as the game root starts; the notice says it all.
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    // The damage is kept as a function because it must run after the storage has been wiped and
    // the welcome screen is up. Done earlier, it would be deleted with the rest.
    const Case cases[] = {
        {"a table cut short", [&] { putStorage("quillframe/dat/Role.dat", std::string("\x0A\x0B\x01", 3)); }},
        {"a pipe in place of the table",
         [&] {
             // mkfifo does not create parent directories, so they are made first. A plain blocking
             // open for reading on a pipe without a writer would wait, so this case also shows
             // that the read fails rather than hangs.
             std::filesystem::create_directories(storagePath() / "quillframe" / "dat");
             ASSERT_EQ(::mkfifo((storagePath() / "quillframe" / "dat" / "Role.dat").c_str(), 0600), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's session is closed and its services reset before the storage is
        // emptied, so neither its damaged table nor its state carries over.
        endSession();
        resetServices();
        std::filesystem::remove_all(storagePath());
        std::filesystem::create_directories(storagePath());
        std::string why;
        ASSERT_TRUE(beginSession(false, why));
        // The application directory is not cleared between cases. On the second pass the pack is
        // already there, and copy_file without the overwrite option would fail.
        std::filesystem::copy_file(std::filesystem::path(QZ_CONTENT_DIR) / "app" / "QZMainWelcome.pak",
                                   appPath() / "QZMainWelcome.pak", std::filesystem::copy_options::overwrite_existing);
        auto container = base::make<qz::GameContainer>();
        stage->addChild(container);
        loop->runOnce(0);
        ASSERT_TRUE(container->welcomeSprite()) << container->failure();
        c.damage();
        // Lines from the start-up are dropped so that the checks below see only what the damaged
        // read leaves behind.
        traces.clear();

        // As the interface root reads it when the game root starts: from a loop callback.
        platform::setTimeout(base::Callback<void()>([] { qz::common::dat::DatTool::getDatObj("Role", "Role"); }), 0);
        // The read throws inside the timer callback. The loop must recognise a failure already
        // shown to the player and log that the timer stopped, rather than report an uncaught
        // error.
        loop->step(1);
        EXPECT_TRUE(traced("[content] dat/Role.dat does not read: "));
        EXPECT_EQ(container->failure(), qz::GameContainer::TEXT_WELCOME_FAILED);
        for (const auto& t : traces) EXPECT_EQ(t.find("uncaught"), std::string::npos) << t;
        EXPECT_TRUE(traced("[platform] a timer stopped on a failure the player was told of"));
        container->removeFromParent(true);
    }
}

TEST_F(WelcomeTest, ADamagedMainPackIsToldOnThePageAndUnpackedAgainAtTheNextStart)
{
    using qz::welcome::LocalParams_Welcome;
    std::filesystem::copy_file(std::filesystem::path(QZ_CONTENT_DIR) / "app" / "QZMainWelcome.pak",
                               appPath() / "QZMainWelcome.pak");
    // Packaged content of the main pack alone, and nothing to update.
    const std::string mainPack = PackageWriter::build({{"pack.json", manifest("QZMainContent")}});
    zipwriter::Entry version{.name = "version.json", .data = "{\"version\": []}"};
    zipwriter::Entry pack{.name = "quillframe/QZMainContent.pak", .data = mainPack};
    putApp("quillframe.zip", zipwriter::build({version, pack}).bytes);
    server->setResponse("/static/version.json", "{\"version\": []}");
    // A start that finds the content unpacked, and a garbage main pack among it.
    const auto start = [&](std::shared_ptr<qz::GameContainer>& container) {
        std::string why;
        ASSERT_TRUE(beginSession(false, why));
        // Must come before the wait. The second start leaves the main pack's failure line in the
        // traces, and the third start's wait would otherwise end on it at once.
        traces.clear();
        container = base::make<qz::GameContainer>();
        stage->addChild(container);
        // The wait ends on any of three outcomes: the game shown, a failure on the container, or
        // the page's own failure line. The lambda does not say which, so the callers check.
        ASSERT_TRUE(runUntil([&] {
            return container->gameSprite() || !container->failure().empty() ||
                   traced("[VersionPage] " + std::string(qz::welcome::Welcome::TEXT_MAIN_FAILED));
        }));
    };
    std::shared_ptr<qz::GameContainer> container;
    start(container);
    ASSERT_TRUE(container->gameSprite()) << "the first start unpacks the content and shows the game";
    endSession();
    resetServices();
    pointSettingsAtServer();
    measure();
    // Written after the first start has unpacked the content. The second start takes that content
    // as already in place, so it reads this garbage instead of replacing it.
    putStorage("quillframe/QZMainContent.pak", "not a pack");

    start(container);
    const auto welcome = std::dynamic_pointer_cast<qz::welcome::Welcome>(container->welcomeSprite());
    ASSERT_TRUE(welcome && welcome->versionPage());
    EXPECT_EQ(welcome->versionPage()->stateText(), qz::welcome::Welcome::TEXT_MAIN_FAILED);
    EXPECT_FALSE(container->gameSprite());
    EXPECT_EQ(container->failure(), "") << "the page tells it; the container adds no second notice";
    EXPECT_TRUE(traced("[content] QZMainContent.pak does not read: "));
    // The cleared flag is what makes the third start unpack again.
    EXPECT_EQ(LocalParams_Welcome::getInstance().readInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP), 0);
    endSession();
    resetServices();
    pointSettingsAtServer();
    measure();

    // The next start unpacks the packaged content again, the pack with it, and goes on to the game.
    start(container);
    EXPECT_TRUE(container->gameSprite()) << container->failure();
    // An exact match shows that the unpacking replaced the damaged file rather than skipping it
    // because it existed.
    EXPECT_EQ(storageText("quillframe/QZMainContent.pak"), mainPack);
}

TEST_F(WelcomeTest, AMissingWelcomePackShowsTheTextOnTheContainer)
{
    std::string why;
    ASSERT_TRUE(beginSession(false, why));
    auto container = base::make<qz::GameContainer>();
    stage->addChild(container);
    // No pack was copied into the application directory, so this turn brings the load error and
    // the container shows the failure itself, there being no welcome page to carry it.
    loop->runOnce(0);
    EXPECT_FALSE(container->welcomeSprite());
    EXPECT_EQ(container->failure(), qz::GameContainer::TEXT_WELCOME_FAILED);
    container->removeFromParent(true);
}
