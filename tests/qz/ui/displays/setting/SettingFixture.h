#pragma once
// The system page and the announcement board on the interface root (TouchFixture.h): the built data
// managers, the shell's values of a chosen channel flag with an account session, a recording
// channel adapter (without adapter unless a test says so), a recording music player, the network
// client made (its requests traced).
#include "qz/ui/TouchFixture.h"
#include "qz/ui/displays/login/RecordingChannel.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/MusicLink.h"
#include "qz/common/ShellSettings.h"
#include "qz/game/GameClient.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/displays/setting/SettingItemRender.h"
#include "qz/ui/displays/setting/SettingPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ui_test {

// The music player as the game settings reach it: "play" and "stop" in order.
class RecordingMusic final : public qz::common::MusicLink {
public:
    std::vector<std::string> calls;
    void play() override { calls.emplace_back("play"); }
    void stop() override { calls.emplace_back("stop"); }
    void setVolume(double) override {}
};

class SettingTest : public TouchTest {
protected:
    using SettingPage = qz::ui::displays::setting::SettingPage;
    using SettingItemRender = qz::ui::displays::setting::SettingItemRender;

    static constexpr const char* SESSION = "s/1 +x&y";

    void SetUp() override
    {
        TouchTest::SetUp();
        qz::ui::data::DataManagers::install();
        shell = std::make_shared<qz::common::ShellSettings>();
        shell->session = SESSION;
        qz::common::ShellLink::install(shell);
        channel = std::make_shared<login_test::RecordingChannel>();
        channel->adapter = false;
        qz::common::ChannelLink::install(channel);
        start();
        music = std::make_shared<RecordingMusic>(); // over the game's music player
        qz::common::MusicLink::install(music);
        qz::game::GameClient::inst().init("127.0.0.1", 1);
        playerAt(20);
        makeTouches();
    }
    // The system page, opened by its code.
    std::shared_ptr<SettingPage> open()
    {
        go("0108");
        return page();
    }
    static std::shared_ptr<SettingPage> page()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<SettingPage>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    // The page of that class on the page board, held weakly.
    static std::weak_ptr<QZKitControl> onBoardOf(const std::string& name)
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (pages.pageAt(i)->className() == name) return pages.pageAt(i);
        }
        return {};
    }
    // The settings list's rows.
    static std::vector<std::shared_ptr<SettingItemRender>> rows(const SettingPage& shown)
    {
        std::vector<std::shared_ptr<SettingItemRender>> out;
        const auto list =
            std::dynamic_pointer_cast<qz::ui::common::layerScrollController::LayerScrollContainer>(shown.content());
        for (int i = 0; list && i < list->numElements(); ++i)
            out.push_back(std::dynamic_pointer_cast<SettingItemRender>(list->getElementAt(i)));
        return out;
    }
    static std::vector<std::string> labels(const SettingPage& shown)
    {
        std::vector<std::string> out;
        for (const auto& row : rows(shown)) out.push_back(row->label()->text());
        return out;
    }
    // The row of that label.
    static std::shared_ptr<SettingItemRender> row(const SettingPage& shown, const std::string& label)
    {
        for (const auto& r : rows(shown)) {
            if (r->label()->text() == label) return r;
        }
        ADD_FAILURE() << "no row " << label;
        return nullptr;
    }

    void tapRow(const std::string& label)
    {
        const auto shown = page();
        ASSERT_TRUE(shown);
        const auto found = row(*shown, label);
        ASSERT_TRUE(found);
        tap(*found->background());
    }
    // Whether a trace line holds `text`.
    bool traced(const std::string& text) const
    {
        for (const auto& t : traces) {
            if (t.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::shared_ptr<qz::common::ShellSettings> shell;
    std::shared_ptr<login_test::RecordingChannel> channel;
    std::shared_ptr<RecordingMusic> music;
};

} // namespace ui_test
