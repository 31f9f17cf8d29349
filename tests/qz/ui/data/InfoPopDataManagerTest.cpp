// The stamina recovery query: each ask goes out, an answer opens the one player state pop-up with
// the bar's atlas, answers while it is open are dropped, and a pop-up closed by any road is out of
// the way of the next answer.
#include "qz/ui/data/ManagerFixture.h"

#include "engine/textures/TextureAtlas.h"
#include "kit/core/PopUpManager.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/InfoPopDataManager.h"
#include "qz/ui/displays/pop/DisconnectPop.h"
#include "qz/ui/displays/pop/InfoPopWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::common::QZPopUpManager;
using qz::ui::displays::pop::InfoPopWindow;
using ::testing::ElementsAre;

// The arguments follow the order in which the pop-up's log line prints the fields, so a call can
// be compared with the expected text from left to right.
std::shared_ptr<player::TiliRecoverRes> answer(std::int32_t nextTili, std::int32_t tiliFull, std::int32_t nextYizhi,
                                               std::int32_t yizhiFull)
{
    auto res = base::make<player::TiliRecoverRes>();
    res->nextTiliInc = nextTili;
    res->tiliFullSec = tiliFull;
    res->nextYizhiInc = nextYizhi;
    res->YizhiFullSec = yizhiFull;
    return res;
}

class InfoPopDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        start();
    }

    static qz::ui::data::InfoPopDataManager& infoPop()
    {
        return dynamic_cast<qz::ui::data::InfoPopDataManager&>(*data()->infoPopData);
    }
    // Log lines since the last mark() that record a pop-up being built. rfind with position 0 can
    // match only at the start of the line, which makes it a prefix test.
    std::vector<std::string> windows() const
    {
        std::vector<std::string> made;
        for (const auto& line : log()) {
            if (line.rfind("InfoPopWindow.new", 0) == 0) made.push_back(line);
        }
        return made;
    }
};

TEST_F(InfoPopDataManagerTest, TwoAsksTwoQueriesTheFirstAnswerOpensTheOnePopUp)
{
    // The atlas has no texture, since just its identity is compared. It is set before the answer
    // arrives, because the pop-up is built from the answer and takes whatever atlas is held then.
    const auto atlas = base::make<engine::textures::TextureAtlas>(nullptr);
    infoPop()._atlas = atlas;
    infoPop().requestTiliRecoverQuery();
    infoPop().requestTiliRecoverQuery();
    // The asks are not merged: two calls send two queries, each with an empty body.
    EXPECT_THAT(sentWithBodies(), ElementsAre("3/14 {}", "3/14 {}"));

    data()->infoPopData->onTiliRecoverRes(answer(120, 3600, 300, 900));
    // Its numbers differ from the first answer's, so the single log line with 120, 3600, 300 and
    // 900 shows that the open pop-up was neither rebuilt nor joined by a second one.
    data()->infoPopData->onTiliRecoverRes(answer(60, 60, 60, 60));
    EXPECT_THAT(windows(), ElementsAre(R"(InfoPopWindow.new ["atlas",{"nextTiliInc":120,"tiliFullSec":3600,)"
                                       R"("nextYizhiInc":300,"YizhiFullSec":900}])"));
    // The cast gives null for a pop-up of another class, and the ASSERT then stops the test before
    // `open` is used.
    const auto open = std::dynamic_pointer_cast<InfoPopWindow>(infoPop().pop());
    ASSERT_TRUE(open);
    EXPECT_EQ(open->atlas(), atlas) << "built with the bar's atlas";
    EXPECT_NE(kit::core::PopUpManager::overlayOf(open.get()), nullptr) << "modal";
    EXPECT_EQ(kit::core::PopUpManager::popUps().size(), 1u);
}

TEST_F(InfoPopDataManagerTest, APopUpClosedByAnyRoadLetsTheNextAnswerOpenAnother)
{
    data()->infoPopData->onTiliRecoverRes(answer(0, 0, 0, 0));
    ASSERT_EQ(windows().size(), 1u) << "four zeros still open it";
    EXPECT_NE(windows()[0].find(R"([null,{)"), std::string::npos) << "no bar has asked: no atlas";

    // Closed by its own road.
    qz::ui::data::Screens::close(infoPop().pop());
    // pop() must be empty once the pop-up is closed, as an answer is dropped while one is open.
    EXPECT_EQ(infoPop().pop(), nullptr);
    // windows() counts from this mark, so the 1 below is a newly built pop-up and not the one
    // opened at the start.
    mark();
    data()->infoPopData->onTiliRecoverRes(answer(1, 2, 3, 4));
    EXPECT_EQ(windows().size(), 1u);

    // Closed with every other pop-up by the connection-lost pop-up.
    QZPopUpManager::removePopUpExceptClassName(QZPopUpManager::PopUpClass::of<qz::ui::displays::pop::DisconnectPop>());
    EXPECT_EQ(infoPop().pop(), nullptr);
    mark();
    data()->infoPopData->onTiliRecoverRes(answer(1, 2, 3, 4));
    EXPECT_EQ(windows().size(), 1u);
    // A null answer arriving while the pop-up is open builds nothing, so the count stays at 1.
    data()->infoPopData->onTiliRecoverRes(nullptr);
    EXPECT_EQ(windows().size(), 1u);
}

} // namespace
} // namespace ui_test
