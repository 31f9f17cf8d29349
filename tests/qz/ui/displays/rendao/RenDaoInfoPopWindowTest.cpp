// The ninja-way item pop-up: what each opening type's buttons do (the level-up page, the change
// page, the exchange request, the notice at the highest level), its layout by type and by the
// item's attributes, and an opening without an item.
#include "qz/ui/displays/rendao/RenDaoFixture.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/rendao/RenDaoCell.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::rendao::RenDaoInfoPopWindow;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class RenDaoInfoPopWindowTest : public RenDaoTest {
protected:
    std::shared_ptr<RenDaoInfoPopWindow> open(std::shared_ptr<qz::common::RenDaoItem> shown, const std::string& type,
                                              base::Value extra = nullptr)
    {
        auto window = base::make<RenDaoInfoPopWindow>(std::move(shown), type, std::move(extra));
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        settle();
        step();
        return window;
    }
    // The log's switches and notices from `from` on.
    std::vector<std::string> said(std::size_t from) const
    {
        std::vector<std::string> out;
        for (const auto& line : logFrom(from)) {
            if (line.rfind("swapPage", 0) == 0 || line.rfind("showSystemNotice", 0) == 0) out.push_back(line);
        }
        return out;
    }
};

TEST_F(RenDaoInfoPopWindowTest, TheButtonsOfEachType)
{
    startNetworkClient();
    const struct {
        const char* type;
        std::int32_t level;
        bool left;
        std::vector<std::string> said;
        std::vector<std::string> sent;
        const char* enterType; // "-" when left alone
        bool levelled;         // the item chosen for the level-up page
    } cases[] = {
        {"", 19, true, {"swapPage 0504"}, {}, "0503", true},
        {"", 20, true, {"showSystemNotice 已达最高等级!"}, {}, "0503", false},
        {"", 19, false, {}, {}, "-", false},
        {"team", 20, false, {"showSystemNotice 已达最高等级!"}, {}, "02", false},
        {"team", 19, false, {"swapPage 0504"}, {}, "02", true},
        {"team", 19, true, {"swapPage 0505"}, {}, "-", false},
        {"duihuan", 1, true, {}, {R"(sendRequest_32_4:{"itemid":26000003})"}, "-", false},
        {"duihuan", 1, false, {}, {}, "-", false},
        {"weihuode", 1, false, {}, {}, "-", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.level) + (c.left ? " left" : " right"));
        rendao->enterType = "-";
        rendao->shengji_item = nullptr;
        rendao->shengji_item_arr.reset();
        rendao->shengji_apt_arr.reset();
        const auto shown = item(c.level);
        const auto window = open(shown, c.type);
        ASSERT_TRUE(window->btnClose());
        const std::size_t from = ui->lines().size();
        const std::size_t sentFrom = requests().size();
        tap(c.left ? *window->btnShengJi() : *window->btnClose());
        EXPECT_EQ(said(from), c.said);
        const auto all = requests();
        EXPECT_EQ(std::vector<std::string>(all.begin() + std::ptrdiff_t(sentFrom), all.end()), c.sent);
        EXPECT_EQ(rendao->enterType, c.enterType);
        if (c.levelled) {
            EXPECT_EQ(rendao->shengji_item, shown);
            ASSERT_TRUE(rendao->shengji_item_arr && rendao->shengji_apt_arr);
            EXPECT_THAT(*rendao->shengji_item_arr, IsEmpty());
            EXPECT_THAT(*rendao->shengji_apt_arr, IsEmpty());
        } else {
            EXPECT_FALSE(rendao->shengji_item);
            EXPECT_FALSE(rendao->shengji_item_arr);
        }
        EXPECT_THAT(infoPopUps(), IsEmpty()) << "every button closes";
    }
}

TEST_F(RenDaoInfoPopWindowTest, ATouchBegunOnAButtonCountsWhereverItEnds)
{
    const auto window = open(item(5), "");
    const std::size_t from = ui->lines().size();
    drag(*window->btnShengJi(), 0, 400);
    EXPECT_THAT(said(from), ElementsAre("swapPage 0504"));
    EXPECT_THAT(infoPopUps(), IsEmpty());

    // A touch that has not ended does nothing.
    const auto again = open(item(5), "");
    const auto bounds = again->btnClose()->getBounds(stage.get());
    processor->enqueue(0, "began", bounds.x + 5, bounds.y + 5);
    step();
    EXPECT_THAT(infoPopUps(), ElementsAre(again));
    processor->enqueue(0, "ended", bounds.x + 5, bounds.y + 5);
    step();
    EXPECT_THAT(infoPopUps(), IsEmpty());
}

TEST_F(RenDaoInfoPopWindowTest, TheLayoutByTypeAndAttributes)
{
    const double s = qz::common::Constants::uiScale();
    const double W = qz::common::Constants::StageWidth;

    // One attribute at level 1: its base, brown; the cell shows no count.
    const auto one = open(item(1), "");
    ASSERT_TRUE(one->actIcon());
    EXPECT_EQ(one->actIcon()->text(), "+30");
    EXPECT_EQ(one->actIcon()->textField()->color(), 0x5C442Au);
    EXPECT_EQ(partName(one->actIcon()->icon().get()), "icon_attack");
    EXPECT_FALSE(one->actIcon2());
    EXPECT_EQ(one->nameTf()->text(), "磐石");
    EXPECT_EQ(one->aptIcon()->text(), "1级");
    EXPECT_EQ(partName(one->aptIcon()->icon().get()), "icon_apt_2");
    EXPECT_EQ(one->descTf()->text(), "增加队员");
    EXPECT_FALSE(one->rendaoCell()->countBg()->visible());
    EXPECT_EQ(one->rendaoCell()->countTf()->text(), "1");
    EXPECT_EQ(one->rendaoCell()->data(), one->item());
    EXPECT_FALSE(one->priceIcon());
    one->closeWindow();

    // Two attributes: two black lines 40 u apart, each at the level's value.
    const auto two = open(pair(3), "");
    ASSERT_TRUE(two->actIcon2());
    EXPECT_EQ(two->actIcon()->text(), "+540");
    EXPECT_EQ(two->actIcon2()->text(), "+360");
    EXPECT_EQ(two->actIcon()->textField()->color(), 0x000000u);
    EXPECT_EQ(two->actIcon2()->textField()->color(), 0x000000u);
    EXPECT_DOUBLE_EQ(two->actIcon2()->x(), two->actIcon()->x());
    EXPECT_DOUBLE_EQ(two->actIcon2()->y() - two->actIcon()->y(), 40 * s);
    EXPECT_EQ(partName(two->actIcon2()->icon().get()), "icon_hp_white");
    two->closeWindow();

    // "weihuode": one close button, centred.
    const auto prize = open(item(1), "weihuode");
    EXPECT_FALSE(prize->btnShengJi()->visible());
    EXPECT_DOUBLE_EQ(prize->btnClose()->x(), double(std::int32_t(W - prize->btnClose()->width()) >> 1));
    prize->closeWindow();

    // "duihuan": the price above the exchange button only with an atlas.
    const auto atlas = holder->getAtlas("ui2_rendao_jingqi");
    ASSERT_TRUE(atlas);
    const auto priced = open(item(1), "duihuan", base::Value::object({{"atlas", base::Value(atlas)}, {"jingqi", 300}}));
    ASSERT_TRUE(priced->priceIcon() && priced->priceTf());
    EXPECT_DOUBLE_EQ(priced->priceIcon()->x(), priced->btnShengJi()->x());
    EXPECT_DOUBLE_EQ(priced->priceIcon()->y() + priced->priceIcon()->height(), priced->btnShengJi()->y());
    EXPECT_EQ(priced->priceTf()->text(), "300");
    EXPECT_DOUBLE_EQ(priced->priceTf()->x(), priced->priceIcon()->x() + priced->priceIcon()->width());
    priced->closeWindow();
    for (const auto& [type, extra] : std::vector<std::pair<std::string, base::Value>>{
             {"duihuan", base::Value::object({{"jingqi", 300}})},
             {"", base::Value::object({{"atlas", base::Value(atlas)}, {"jingqi", 300}})}}) {
        const auto plain = open(item(1), type, extra);
        EXPECT_FALSE(plain->priceIcon()) << type;
        plain->closeWindow();
    }
    EXPECT_THAT(traces, Not(Contains(::testing::HasSubstr("no region"))));
}

TEST_F(RenDaoInfoPopWindowTest, MadeByNameFromAPlainItemOrOpeningNothingWithoutOne)
{
    const auto made = qz::ui::data::Screens::popUp(
        "RenDaoInfoPopWindow",
        base::Value::array({base::Json::parse(R"({"itemid": 26000013, "name": "风火", "apt": 2, "level": 3,
            "spiritType": 1, "attType": "attack_white;hp_white", "bases": [300, 200], "addAttributes": [120, 80]})"),
                            "team", nullptr}));
    settle();
    step();
    const auto window = std::dynamic_pointer_cast<RenDaoInfoPopWindow>(made);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->type(), "team");
    EXPECT_EQ(window->actIcon()->text(), "+540");
    window->closeWindow();

    for (const base::Value& shown : {base::Value(nullptr), base::Value("26000013")}) {
        qz::ui::data::Screens::popUp("RenDaoInfoPopWindow", base::Value::array({shown, "team", nullptr}));
        settle();
        step();
        step();
        EXPECT_THAT(infoPopUps(), IsEmpty());
    }
    EXPECT_THAT(traces, Contains("RenDaoInfoPopWindow: no item to show; closed"));
    EXPECT_FALSE(qz::ui::common::Loading::isLoading()) << "the busy indicator goes with it";
}

TEST_F(RenDaoInfoPopWindowTest, ItsTexturePoolGoesOnceWhicheverRoadClosesIt)
{
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    const std::size_t before = pools.pools().size();
    const auto closed = open(item(1), "");
    EXPECT_EQ(pools.pools().size(), before + 1);
    EXPECT_EQ(closed->rendaoCell()->icon() ? partName(closed->rendaoCell()->icon().get()) : "", "SpiritIcon:26000003");
    const qz::ui::displays::rendao::RenDaoCell* cell = closed->rendaoCell().get();
    closed->closeWindow();
    EXPECT_EQ(pools.pools().size(), before);
    EXPECT_FALSE(juggler->contains(cell)) << "its cell is off the clock";
    const auto removed = open(item(1), "");
    kit::core::PopUpManager::removePopUp(removed, true);
    EXPECT_EQ(pools.pools().size(), before);
}

} // namespace
} // namespace ui_test
