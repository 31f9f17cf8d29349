// The system page through the shared picture fixture: the settings list without the messenger,
// the music on and the click sound off; with the messenger and every optional row, the music off
// and the click sound on; and the help view, built whole, at its top and at its longest texts.
#include "support/ScreenPictures.h"

#include "qz/common/ClientSettings.h"
#include "qz/common/QZGameSetting.h"
#include "qz/common/SwitchConfig.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/displays/setting/HelpPage.h"
#include "qz/ui/displays/setting/SettingPage.h"

#include <gtest/gtest.h>

namespace {

using qz::common::QZGameSetting;
using qz::common::SwitchConfig;

class SettingPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // The help view of the page on the board, built whole and scrolled to its entry `first`.
    void showHelp(int first)
    {
        const auto& board = *root().pageBoard();
        for (int i = 0; i < board.numChildren(); ++i) {
            const auto page = std::dynamic_pointer_cast<qz::ui::displays::setting::SettingPage>(board.pageAt(i));
            if (!page) continue;
            page->showHelpPage();
            run(30); // one entry a frame
            if (const auto view = std::dynamic_pointer_cast<qz::ui::displays::setting::HelpPage>(page->content()))
                view->setVerticalScrollPosition(view->getElementAt(first)->y());
            run();
        }
    }
};

TEST_F(SettingPicturesTest, TheListWithoutTheMessenger)
{
    beforeStart = [] {
        QZGameSetting::getInstance().set_bgm_mute(false);
        QZGameSetting::getInstance().set_clickSoundOpen(false);
    };
    expectScreen("0108", {}, "tests/qz/ui/displays/setting/golden/setting");
}

TEST_F(SettingPicturesTest, TheListWithTheMessengerAndEveryRow)
{
    beforeStart = [] {
        auto& switches = SwitchConfig::values();
        switches.openWeiXin = switches.openFeedback = switches.openInvPrizeKeyShow = true;
        qz::common::ClientSettings::values().weiXinId = "qzninja";
        QZGameSetting::getInstance().set_bgm_mute(true);
        QZGameSetting::getInstance().set_clickSoundOpen(true);
    };
    expectScreen("0108", {}, "tests/qz/ui/displays/setting/golden/setting_weixin");
}

TEST_F(SettingPicturesTest, TheHelpView)
{
    expectScreen("0108", {}, "tests/qz/ui/displays/setting/golden/help", {}, [this] { showHelp(0); });
}

// The entries 19 to 22, whose texts run past their rows and are cut there.
TEST_F(SettingPicturesTest, TheHelpViewAtItsLongestTexts)
{
    expectScreen("0108", {}, "tests/qz/ui/displays/setting/golden/help_long_texts", {}, [this] { showHelp(18); });
}

} // namespace
