#pragma once
// The team, hero and bag data managers as the program runs them: the screen directory with the
// page placeholders and the pop-up catalogue, the real managers installed in place of their
// stubs, the game handle on a recording interface shell (one ordered log for the shell's calls,
// the other managers' stubs, the screens' calls and the pop-ups made by name), a stage for the pop-ups,
// fixture tables written by the content tool's table writer, and the game client's network client
// on the socket road, so that each request is traced ("sendRequest_M_A") and sent nowhere.
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/UiFixture.h"

#include "base/Json.h"
#include "base/Point.h"
#include "engine/core/TouchProcessor.h"
#include "kit/data/ListCollection.h"

#include "qz/common/ShellSettings.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/GameClient.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/game/handlers/DataScreen.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/bag/BagScreens.h"
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"
#include "qz/ui/displays/pop/PopWindows.h"
#include "qz/ui/displays/subTeam/BuyItemPopWindow.h"
#include "qz/ui/displays/subTeam/NoticePopWindow2.h"
#include "qz/ui/displays/team/RoleCard.h"
#include "qz/ui/pages/PagePlaceholders.h"
#include "tools/dattool/DatTableWriter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {

using qz::game::handlers::GameHandle;
using qz::game::handlers::RecordedUi;
namespace player = qz::net::data::player;

// A shown screen whose deliveries go into the ordered log: "setData KEY VALUE" (records as JSON).
class KeyScreen final : public engine::display::Sprite, public qz::game::handlers::DataScreen {
public:
    bool inStage() const override { return true; }
    void setData(std::string_view key, const base::Value& value) override
    {
        RecordedUi::note("setData " + std::string(key) + " " +
                         base::Json::stringify(qz::ui::data::ManagerSupport::plain(value)).value_or(""));
    }
};

class ManagerTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        measure(640, 960);
        putContentAtlas(tmp / "storage", "ui_popupwindow");
        putContentAtlas(tmp / "storage", "ui_title");
        putContentAtlas(tmp / "storage", "ui_item_info");
        putContentAtlas(tmp / "storage", "ui_bag");
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        qz::ui::pages::PagePlaceholders::addTo(directory);
        qz::ui::displays::pop::PopWindows::addTo(directory);
        qz::ui::displays::bag::BagScreens::addTo(directory);
        directory.addScreen<qz::ui::displays::team::RoleCard>();            // the card the fusion makes by name
        directory.addScreen<qz::ui::displays::subTeam::BuyItemPopWindow>(); // the substitutes' quick-buy
        directory.addScreen<qz::ui::displays::subTeam::NoticePopWindow2>(); // and their confirmation
        auto shell = std::make_shared<qz::common::ShellSettings>();
        shell->flag = qz::common::ShellLink::PLATFORM_SV;
        qz::common::ShellLink::install(shell);
        ui = std::make_shared<RecordedUi>();
        qz::game::handlers::UiLink::install(ui);
        qz::ui::data::DataManagers::install();
        game = base::make<engine::display::Sprite>();
        stage->addChild(game);
    }

    void TearDown() override
    {
        if (processor) processor->dispose();
        processor.reset();
        ui.reset();
        game.reset();
        keyScreen.reset();
        UiTest::TearDown();
    }

    // A fixture table in the content sources' form: "entries" and "sections" (which become entries
    // holding their rows).
    void table(const std::string& name, const std::string& source)
    {
        const base::Value parsed = base::Json::parse(source);
        const base::Value entries = parsed.has("entries") ? parsed.get("entries") : base::Value::object();
        if (parsed.has("sections")) {
            for (const auto& [section, rows] : parsed.get("sections").entries()) entries.set(section, rows);
        }
        const std::string whole = base::Json::stringify(base::Value::object({{"entries", entries}})).value_or("");
        putStorage("quillframe/dat/" + name + ".dat", tools::dattool::DatTableWriter::buildFromJson(whole));
    }

    // The game handle and the network client; the hero manager gets the "Role" section.
    void start()
    {
        GameHandle::getInstance().init(game, 0);
        qz::game::GameClient::inst().init("127.0.0.1", 1);
        data()->roleData->setRoleDats(qz::common::dat::DatTool::getDatObj("Role", "Role"));
        mark();
    }

    static qz::game::dataCenter::DataCenter* data() { return GameHandle::getInstance().data().get(); }
    static qz::ui::data::TeamDataManager& team()
    {
        return dynamic_cast<qz::ui::data::TeamDataManager&>(*data()->teamData);
    }
    static qz::ui::data::RoleDataManger& role()
    {
        return dynamic_cast<qz::ui::data::RoleDataManger&>(*data()->roleData);
    }
    static qz::ui::data::BagDataManager& bag() { return dynamic_cast<qz::ui::data::BagDataManager&>(*data()->bagData); }

    // The log and the requests from here on.
    void mark()
    {
        logFrom = ui->lines().size();
        traceFrom = traces.size();
    }
    std::vector<std::string> log() const
    {
        const auto lines = ui->lines();
        return std::vector<std::string>(lines.begin() + std::min(logFrom, lines.size()), lines.end());
    }
    // The requests sent since the mark, as "MODULE/ACTION".
    std::vector<std::string> sent() const { return sentRequests(false); }
    // The same with each body after a space, its spaces and line ends dropped: "MODULE/ACTION BODY".
    std::vector<std::string> sentWithBodies() const { return sentRequests(true); }
    std::vector<std::string> sentRequests(bool withBodies) const
    {
        std::vector<std::string> requests;
        for (std::size_t i = traceFrom; i < traces.size(); ++i) {
            const std::string& t = traces[i];
            if (t.rfind("sendRequest_", 0) != 0) continue;
            const auto colon = t.find(':');
            std::string code = t.substr(12, colon - 12);
            std::replace(code.begin(), code.end(), '_', '/');
            if (withBodies && colon != std::string::npos) {
                std::string body = t.substr(colon + 1);
                std::erase_if(body, [](char c) { return c == ' ' || c == '\n'; });
                code += " " + body;
            }
            requests.push_back(code);
        }
        return requests;
    }

    // Each open gift pack window, oldest first, as "LiBaoInfoWindow [ITEMS,TYPE]": its items (records
    // as their JSON objects) and its window type.
    static std::vector<std::string> itemLists()
    {
        std::vector<std::string> out;
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            if (const auto window = std::dynamic_pointer_cast<qz::ui::displays::bag::LiBaoInfoWindow>(popUp)) {
                const base::Value args =
                    base::Value::array({qz::ui::data::ManagerSupport::plain(window->items()), window->winType()});
                out.push_back("LiBaoInfoWindow " + base::Json::stringify(args).value_or(""));
            }
        }
        return out;
    }

    // One property of every row of a list, as text.
    static std::vector<std::string> column(const std::shared_ptr<kit::data::ListCollection>& list, const char* name)
    {
        std::vector<std::string> out;
        for (const auto& row : list->data().elements()) out.push_back(row.get(name).toString());
        return out;
    }

    // Has the deliveries of these keys written into the ordered log, through one shown KeyScreen.
    void watch(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys) {
            GameHandle::getInstance().registerUiWithData(key, GameHandle::ScreenClass::of<KeyScreen>());
        }
        if (!keyScreen) {
            keyScreen = base::make<KeyScreen>();
            GameHandle::getInstance().ui()->stageView()->addChild(keyScreen);
        }
    }
    // The keys delivered to the watched screen since the mark, in order.
    std::vector<std::string> delivered() const
    {
        std::vector<std::string> keys;
        for (const auto& line : log()) {
            if (line.rfind("setData ", 0) == 0) keys.push_back(line.substr(8, line.find(' ', 8) - 8));
        }
        return keys;
    }

    // A player's tap at a point of the stage, through a touch processor on it (made at the first
    // tap), after a frame has laid out what the player sees: hit testing, touchability and what
    // covers the point decide what takes it.
    void tapAt(const base::Point& at)
    {
        frame();
        stillTouchAt(at);
    }
    // A tap at the middle of `target` as it stands after that frame: a control made since the last
    // frame (a chest of a new record, a window's button) takes its size only when it validates.
    void tapOn(const engine::display::DisplayObject& target)
    {
        frame();
        stillTouchAt(middleOf(target));
    }
    // Whether the stage's hit test at the middle of `target` finds it or a part of it: what a tap
    // there reaches, for a target whose tap is meant to do nothing.
    bool takesTapAtItsMiddle(const engine::display::DisplayObject& target) const
    {
        for (const auto* hit = stage->hitTest(middleOf(target), true); hit; hit = hit->parent())
            if (hit == &target) return true;
        return false;
    }
    static base::Point middleOf(const engine::display::DisplayObject& target)
    {
        return target.localToGlobal(base::Point(target.width() / 2, target.height() / 2));
    }
    // One step of touch 0 at `at` through the stage, then a frame.
    void touchStep(const char* phase, const base::Point& at)
    {
        if (!processor) processor = base::make<engine::core::TouchProcessor>(stage);
        processor->enqueue(0, phase, at.x, at.y);
        processor->advanceTime(1.0 / 60);
        frame();
    }
    // The touch of a still tap at `at`.
    void stillTouchAt(const base::Point& at)
    {
        touchStep("began", at);
        touchStep("ended", at);
    }

    // A page of the class named so, on the page board.
    std::shared_ptr<engine::display::DisplayObject> onBoard(const std::string& name)
    {
        auto page = qz::ui::data::Screens::make(name);
        GameHandle::getInstance().ui()->stageView()->addChild(page);
        return page;
    }

    // A hero's souls, or an equipment fragment, held `count` times.
    static std::shared_ptr<player::SoulData> soul(std::int32_t id, std::int32_t count)
    {
        auto s = base::make<player::SoulData>();
        s->id = id;
        s->count = count;
        return s;
    }

    static std::shared_ptr<player::RoleData> hero(std::int32_t id, std::int32_t level = 1)
    {
        auto role = base::make<player::RoleData>();
        role->role_id = id;
        role->level = level;
        return role;
    }

    std::shared_ptr<RecordedUi> ui;
    std::shared_ptr<engine::display::Sprite> game;
    std::shared_ptr<KeyScreen> keyScreen;
    std::shared_ptr<engine::core::TouchProcessor> processor;
    std::size_t logFrom = 0;
    std::size_t traceFrom = 0;
};

} // namespace ui_test
