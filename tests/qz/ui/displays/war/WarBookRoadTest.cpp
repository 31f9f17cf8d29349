// The collection book over the interface root, the real data managers and the stand-in's game
// modules: "0106" from the home page asks for the heroes' history, the stand-in's 3/8 fills the hero
// grid (kind 0: 1001 and 1002 owned, 1003 met), and the equipment and skill tabs ask for theirs,
// answered here by scripts, since a stored history is never asked for again.
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/TouchFixture.h"

#include "base/Json.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/GameClient.h"
#include "qz/net/client/QzClient.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/displays/warbook/WarBookItemRender.h"
#include "qz/ui/displays/warbook/WarBookPage.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"
#include "tools/standin/Message.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ui_test {
namespace {

namespace fs = std::filesystem;
using qz::ui::displays::warbook::WarBookItemRender;
using qz::ui::displays::warbook::WarBookPage;
using ::testing::ElementsAre;

class WarBookRoadTest : public TouchTest {
protected:
    void SetUp() override
    {
        TouchTest::SetUp();
        // The tables are written to storage here, ahead of the test's own `start()`.
        for (const char* name : {"ZhuangBei", "Skill", "Face"}) putContentTable(tmp / "storage", name);
        qz::ui::data::DataManagers::install();
    }

    // The stand-in's answer to 3/8 (or the one scripted), handed to the client as it would arrive.
    void answerHistory()
    {
        // Without a script this yields the stored fixture for 3/8. The body is a JSON list of
        // messages, and each is passed to the client's dispatcher in turn, so the real handlers do
        // the decoding.
        const auto reply = modules.answerHttp(3, 8, "127.0.0.1", 1);
        ASSERT_TRUE(reply.error.empty()) << reply.error;
        base::Json::parse(reply.body).forEachElement([](const base::Value& message) {
            qz::game::GameClient::inst().client()->dispatchMessage(message);
        });
        run();
    }
    // Searches the pages on the board and gives nullptr when the book is not among them.
    std::shared_ptr<WarBookPage> shown() const
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto page = std::dynamic_pointer_cast<WarBookPage>(pages.pageAt(i))) return page;
        }
        return nullptr;
    }
    // The bodies of the 3/8 requests sent so far, spaces dropped.
    std::vector<std::string> historyRequests() const
    {
        std::vector<std::string> bodies;
        for (const auto& line : traces) {
            if (line.rfind("sendRequest_3_8:", 0) != 0) continue;
            // The prefix "sendRequest_3_8:" is 16 characters long, so the rest of the line is the
            // request's body.
            std::string body = line.substr(16);
            // Blanks and line breaks go, so the comparison does not depend on how the JSON was
            // laid out: { "action": 0 } becomes {"action":0}.
            std::erase_if(body, [](char c) { return c == ' ' || c == '\n'; });
            bodies.push_back(body);
        }
        return bodies;
    }
    // Gives the state of the entry with this id, or -1 when the container is null or has no such
    // entry. That keeps a missing entry apart from a hidden one, whose state is 0.
    static std::int32_t showOf(const WarBookPage::Container& grid, std::int32_t id)
    {
        for (std::int32_t i = 0; grid && i < grid->numElements(); ++i) {
            const auto entry = std::dynamic_pointer_cast<WarBookItemRender>(grid->getElementAt(i));
            if (entry && entry->id() == id) return entry->show();
        }
        return -1;
    }

    const tools::standin::Fixtures fixtures{
        {fs::path(QZ_CONTENT_DIR) / "standin", fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"}};
    // Built from `fixtures`, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    tools::standin::GameModules modules{fixtures};
};

TEST_F(WarBookRoadTest, EachTabAsksOnceAndShowsWhatItsHistoryLists)
{
    start();
    makeTouches();
    qz::game::GameClient::inst().init("127.0.0.1", 1);
    playerAt(40);
    finishGuide();
    // Drops the lines traced during the start, so the requests counted below begin with the
    // opening of the page.
    traces.clear();
    root().swapPage("0106");
    run();
    const auto page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_THAT(historyRequests(), ElementsAre(R"({"action":0})"));
    // The container is there before the answer, but it stays empty until the history has come.
    EXPECT_EQ(page->lscRole()->numElements(), 0);

    answerHistory();
    EXPECT_EQ(showOf(page->lscRole(), 1001), 2);
    EXPECT_EQ(showOf(page->lscRole(), 1002), 2);
    EXPECT_EQ(showOf(page->lscRole(), 1003), 1);
    // This id is not listed in the answer, yet it has an entry: 0 means drawn as hidden, where -1
    // would mean absent.
    EXPECT_EQ(showOf(page->lscRole(), 10000001), 0);

    using tools::standin::Message;
    // The scripted reply takes the place of the fixture. An id in self must end at 2 and one in
    // others alone at 1, the same rule as for the heroes.
    modules.script(3, 8, {Message{3, 8, base::Json::parse(R"({"id": 1, "self": [22010001], "others": [22010002]})")}});
    tap(*page->tabPanel()->btns().at(1));
    EXPECT_THAT(historyRequests(), ElementsAre(R"({"action":0})", R"({"action":1})"));
    answerHistory();
    EXPECT_EQ(showOf(page->lscEquip(), 22010001), 2);
    EXPECT_EQ(showOf(page->lscEquip(), 22010002), 1);

    const std::int32_t skill = qz::common::dat::DatTool::getAllSkillId(true).front();
    // This reply has no "others" field at all, so the test also shows that a history with self
    // alone is taken.
    modules.script(3, 8, {Message{3, 8, base::Json::parse(R"({"id": 2, "self": [)" + std::to_string(skill) + "]}")}});
    tap(*page->tabPanel()->btns().at(2));
    EXPECT_THAT(historyRequests(), ElementsAre(R"({"action":0})", R"({"action":1})", R"({"action":2})"));
    answerHistory();
    EXPECT_EQ(showOf(page->lscSkill(), skill), 2);

    // By now the three histories are stored, so going back over two tabs must leave the count of
    // requests at three.
    tap(*page->tabPanel()->btns().at(1));
    tap(*page->tabPanel()->btns().at(0));
    EXPECT_EQ(historyRequests().size(), 3u) << "a stored history is not asked for again";
}

} // namespace
} // namespace ui_test
