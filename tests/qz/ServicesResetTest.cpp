// One call puts every service of the game layer back: the singletons, the links to higher packages,
// the kept caches and the shell's live values.
#include "engine/core/Constants_Welcome.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/AppConfig.h"
#include "qz/channel/PlatformConfig.h"
#include "qz/common/CredentialLink.h"
#include "qz/common/DateUtil.h"
#include "qz/common/Eventer.h"
#include "qz/common/GameLink.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/InterfaceLink.h"
#include "qz/common/LocalParams.h"
#include "qz/common/MusicLink.h"
#include "qz/common/NinjaWayLink.h"
#include "qz/common/QZAppConfig_Game.h"
#include "qz/common/QZGameSetting.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/Services.h"
#include "qz/common/ShellLink.h"
#include "qz/common/ShellSettings.h"
#include "qz/common/TimerManager.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/common/sound/SoundPlayer.h"
#include "qz/welcome/FontSize_Welcome.h"
#include "qz/welcome/LocalParams_Welcome.h"
#include "qz/welcome/QZAppConfig.h"
#include "support/CommonServicesFixture.h"

#include <memory>
#include <vector>

namespace {

using namespace qz::common;
using engine::core::Constants_Welcome;

// Watches a service without owning it, so that after the reset expired() tells whether the object
// is really gone; a shared_ptr here would keep it alive. Erasing the type to void lets services of
// unrelated classes share one vector.
template <class T>
std::weak_ptr<void> held()
{
    return Services::find<T>();
}

class Notices final : public GameLink {
public:
    void addSystemNotice(const std::string&) override {}
};
class Silent final : public MusicLink {
public:
    void play() override {}
    void stop() override {}
    void setVolume(double) override {}
};
// Holds one role, so the empty data read after the reset can only come from another link.
class Roles final : public RoleDataLink {
public:
    base::Value roleDats() override { return base::Value::object({{"1", 1}}); }
};

class ServicesResetTest : public CommonServicesTest {
protected:
    // RationScreenMin is a static that the test itself overwrites, so it is set back to NaN here,
    // which also happens when an assertion has ended the test early.
    void TearDown() override
    {
        Constants_Welcome::RationScreenMin = base::NaN;
        CommonServicesTest::TearDown();
    }
};

} // namespace

// Runs in three stages: make or install the services and give several of them values unlike their
// defaults, reset once, then read those values back. Reading after the reset makes services anew,
// so a default found there shows that the old value was not carried over.
TEST_F(ServicesResetTest, OneCallResetsEveryService)
{
    TimerManager::getInstance();
    LocalParams::getInstance().writeInt("bgmMute", 1);
    QZGameSetting::getInstance().set_bgm_volumn(0.25);
    QZAppConfig_Game::getInstance();
    Eventer::getInstance();
    image::ResTexturePool::getInstance().addOnePool();
    mp3::MP3Player::getInstance();
    sound::SoundPlayer::getInstance();
    qz::welcome::QZAppConfig::getInstance();
    qz::welcome::LocalParams_Welcome::getInstance();
    DateUtil::instance();
    const std::vector<std::weak_ptr<void>> singletons = {
        held<TimerManager>(),
        held<LocalParams>(),
        held<QZGameSetting>(),
        held<QZAppConfig_Game>(),
        held<Eventer>(),
        held<image::ResTexturePool>(),
        held<mp3::MP3Player>(),
        held<sound::SoundPlayer>(),
        held<qz::welcome::QZAppConfig>(),
        held<qz::welcome::LocalParams_Welcome>(),
        held<DateUtil>(),
    };

    auto shell = std::make_shared<ShellSettings>();
    shell->token = "t";
    ShellLink::install(std::move(shell));
    GameLink::install(std::make_shared<Notices>());
    MusicLink::install(std::make_shared<Silent>());
    RoleDataLink::install(std::make_shared<Roles>());
    // The interface, credential and NinjaWay links are not installed here; using current() is
    // enough for Services to hold one of each.
    InterfaceLink::current().showLoading();
    CredentialLink::current().setItem("password", "secret");
    NinjaWayLink::current();
    const std::vector<std::weak_ptr<void>> links = {held<ShellLink>(),    held<GameLink>(),      held<MusicLink>(),
                                                    held<RoleDataLink>(), held<InterfaceLink>(), held<CredentialLink>(),
                                                    held<NinjaWayLink>()};

    qz::AppConfig::values()._token = "game-token";
    qz::AppConfig::values().ApiURL = "https://elsewhere/";
    // SV is chosen because KY is the value expected after the reset, so KY here would prove
    // nothing.
    qz::PlatformConfig::values().platformFlag = qz::PlatformConfig::PLATFORM_SV;
    GameUIAtlases::inst().atlas_icon = base::make<engine::textures::TextureAtlas>(nullptr);
    Constants_Welcome::RationScreenMin = 2;
    EXPECT_EQ(qz::welcome::FontSize_Welcome::H1(), 90); // kept from now on
    Constants::RatioDPI = 2;
    EXPECT_EQ(QZUtil::numberDPITrans(10), 5);

    // Without this check a service that was never made would look expired after the reset and pass
    // unnoticed.
    for (const auto& w : singletons) ASSERT_FALSE(w.expired());
    for (const auto& w : links) ASSERT_FALSE(w.expired());

    Services::reset();

    // Has to come before the reads below, since current() and getInstance() make services again
    // and the count would no longer be 0.
    EXPECT_EQ(Services::count(), 0u);
    for (const auto& w : singletons) EXPECT_TRUE(w.expired());
    for (const auto& w : links) EXPECT_TRUE(w.expired());
    EXPECT_EQ(ShellLink::current().gameToken(), std::nullopt);
    EXPECT_EQ(RoleDataLink::current().roleDats().length(), 0u);
    EXPECT_FALSE(InterfaceLink::current().isLoading());
    EXPECT_EQ(CredentialLink::current().getItem("password"), std::nullopt);
    EXPECT_EQ(qz::AppConfig::values()._token, std::nullopt);
    EXPECT_EQ(qz::AppConfig::values().ApiURL, qz::AppConfig::builtInApiURL());
    EXPECT_EQ(qz::PlatformConfig::values().platformFlag, qz::PlatformConfig::PLATFORM_KY);
    EXPECT_EQ(GameUIAtlases::inst().atlas_icon, nullptr);
    EXPECT_EQ(QZGameSetting::getInstance().bgm_volumn(), 1);
    EXPECT_EQ(image::ResTexturePool::getInstance().getNextPoolIndex(), 1);
    // A new ratio is needed to tell a kept size from a fresh one: 45 times 1 is 45, while a size
    // kept from the ratio of 2 would still be 90.
    Constants_Welcome::RationScreenMin = 1;
    EXPECT_EQ(qz::welcome::FontSize_Welcome::H1(), 45) << "the kept size went";
    // The same check for the DPI factor: 10 / 4 is 2.5, while a factor kept from the ratio of 2
    // would still give 5.
    Constants::RatioDPI = 4;
    EXPECT_EQ(QZUtil::numberDPITrans(10), 2.5) << "the kept factor went";
}
