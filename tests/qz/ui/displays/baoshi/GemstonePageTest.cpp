// The gem page "0517" on the interface root with the content's gem table ("level" 1 to 10 at
// 0, 10, ... 90; "equip" {0: 0, 1: 10, 2: 30}): the stone-bag query, the replies on either tab, the
// way back; the inlay rows by socket state and their buttons; the picker's level check, selection
// (a tap on the selected row clears it) and request.
#include "qz/ui/GameUIFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "engine/core/TouchProcessor.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "kit/data/ListCollection.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/GameClient.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/baoshi/GemLevelUpPanel.h"
#include "qz/ui/displays/baoshi/GemStoneCell.h"
#include "qz/ui/displays/baoshi/GemstonePage.h"
#include "qz/ui/displays/baoshi/GemstoneSelectPopWindow.h"
#include "qz/ui/displays/baoshi/GemstoneXiangQianPanel.h"
#include "qz/ui/displays/baoshi/GemstoneXiangQianRender.h"
#include "qz/ui/displays/title/SystemNoticeView.h"
#include "tools/dattool/DatTableWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace ui_test;
using qz::ui::displays::baoshi::GemLevelUpPanel;
using qz::ui::displays::baoshi::GemstonePage;
using qz::ui::displays::baoshi::GemstoneSelectPopWindow;
using qz::ui::displays::baoshi::GemstoneSelectRender;
using qz::ui::displays::baoshi::GemstoneXiangQianPanel;
using qz::ui::displays::baoshi::GemstoneXiangQianRender;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace player = qz::net::data::player;

class GemstonePageTest : public GameUITest {
protected:
    void SetUp() override
    {
        GameUITest::SetUp();
        qz::ui::data::DataManagers::install();
        start();
        qz::game::GameClient::inst().init("127.0.0.1", 1);
        playerAt(20);
    }

    static qz::ui::data::EquipDataManager& equip() { return *qz::ui::data::manager<qz::ui::data::EquipDataManager>(); }

    static std::shared_ptr<player::EquipData> piece(const std::string& uid, std::vector<int> stones, int strength = 12)
    {
        auto p = base::make<player::EquipData>();
        p->uid = uid;
        p->itemid = 22000012;
        p->strength = strength;
        p->teamMember = -1;
        for (int s : stones) p->stones.array.push_back(base::Value(s));
        return p;
    }
    // The piece chosen as an opener chooses it, with a stored equipment bag holding it and "e2".
    static void choose(std::vector<int> stones, int strength = 12)
    {
        auto bag = base::make<player::EquipBagData>();
        bag->equips.array.push_back(piece("e1", stones, strength));
        bag->equips.array.push_back(piece("e2", {0, 0}, strength));
        qz::ui::data::ManagerSupport::save("EquipBagData", base::Value(bag));
        base::Value stonesValue = base::Value::array();
        for (int s : stones) stonesValue.push(s);
        equip().setSelectEquip(base::Value::object({{"equip_id", 22000012},
                                                    {"name", "青锋剑"},
                                                    {"apt", 2},
                                                    {"uid", "e1"},
                                                    {"level", strength},
                                                    {"attr", 120},
                                                    {"attrType", "attack+"},
                                                    {"teamMember", -1},
                                                    {"stones", stonesValue}}));
        equip().getEquipXiangQianInfo();
    }
    std::shared_ptr<GemstonePage> go()
    {
        root().swapPage("0517");
        run();
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<GemstonePage>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    static std::shared_ptr<GemstoneXiangQianPanel> inlay(const GemstonePage& page)
    {
        return std::dynamic_pointer_cast<GemstoneXiangQianPanel>(page.currentView());
    }
    // The rows the list made, by index.
    static std::vector<std::shared_ptr<GemstoneXiangQianRender>> rows(const GemstoneXiangQianPanel& panel)
    {
        std::vector<std::shared_ptr<GemstoneXiangQianRender>> out;
        collect(*panel.list(), out);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        return out;
    }
    template <class Row>
    static void collect(const engine::display::DisplayObjectContainer& in, std::vector<std::shared_ptr<Row>>& out)
    {
        for (int i = 0; i < in.numChildren(); ++i) {
            const auto child = in.getChildAt(i);
            if (auto row = std::dynamic_pointer_cast<Row>(child)) {
                out.push_back(row);
            } else if (auto inner = std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(child)) {
                collect(*inner, out);
            }
        }
    }
    // The requests since trace `from` with their bodies: "MODULE/ACTION BODY".
    std::vector<std::string> bodies(std::size_t from) const
    {
        std::vector<std::string> out;
        for (std::size_t i = from; i < traces.size(); ++i) {
            const std::string& t = traces[i];
            if (t.rfind("sendRequest_", 0) != 0) continue;
            const auto colon = t.find(':');
            std::string code = t.substr(12, colon - 12);
            std::replace(code.begin(), code.end(), '_', '/');
            const std::string body = colon == std::string::npos ? "null" : t.substr(colon + 1);
            out.push_back(code + " " + base::Json::stringify(base::Json::parse(body)).value_or(""));
        }
        return out;
    }
    std::size_t tracesWith(const std::string& part, std::size_t from = 0) const
    {
        return std::size_t(std::count_if(traces.begin() + std::ptrdiff_t(from), traces.end(),
                                         [&](const std::string& t) { return t.find(part) != std::string::npos; }));
    }
    bool noticeShown(const std::string& text) const
    {
        for (int i = 0; i < stage->numChildren(); ++i) {
            const auto box = std::dynamic_pointer_cast<qz::ui::displays::title::SystemNoticeView>(stage->getChildAt(i));
            if (box && box->msg() == text) return true;
        }
        return false;
    }
    static std::shared_ptr<GemstoneSelectPopWindow> picker()
    {
        for (const auto& shown : kit::core::PopUpManager::popUps()) {
            if (auto window = std::dynamic_pointer_cast<GemstoneSelectPopWindow>(shown)) return window;
        }
        return nullptr;
    }
    static void trigger(qz::ui::components::QZButton& button)
    {
        button.dispatchEventWith(engine::events::Event::TRIGGERED);
    }
    // The picker opened by the button of socket row `socket` on the inlay tab.
    std::shared_ptr<GemstoneSelectPopWindow> openPicker(const GemstonePage& page, std::size_t socket)
    {
        const auto panel = inlay(page);
        if (!panel) return nullptr;
        trigger(*rows(*panel).at(socket)->button());
        run();
        return picker();
    }
    // The picker's rows, by index.
    static std::vector<std::shared_ptr<GemstoneSelectRender>> pickerRows(const GemstoneSelectPopWindow& window)
    {
        std::vector<std::shared_ptr<GemstoneSelectRender>> out;
        collect(*window.list(), out);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        return out;
    }
    static void bag(std::vector<std::pair<int, int>> stacks)
    {
        auto b = base::make<player::StoneBagData>();
        for (const auto& [id, count] : stacks) {
            auto item = base::make<player::SimpleItemData>();
            item->itemid = id;
            item->quantity = count;
            b->items.array.push_back(item);
        }
        qz::ui::data::ManagerSupport::save("baoshiOpenRes", base::Value(b));
    }
    void reply(const char* key, const std::shared_ptr<player::EquipData>& equip)
    {
        handle().sendDataToUI(key, base::Value(equip));
        run();
    }
};

TEST_F(GemstonePageTest, OpensWithOneStoneBagQueryAndRoutesTheReplies)
{
    choose({27010001, 0, 0});
    std::size_t from = traces.size();
    auto page = go();
    ASSERT_TRUE(page);
    EXPECT_THAT(bodies(from), ElementsAre("5/11 {}"));
    ASSERT_TRUE(inlay(*page)) << "opens on the inlay tab";

    from = traces.size();
    handle().sendDataToUI("baoshiOpenRes", base::Value(base::make<player::StoneBagData>()));
    run();
    EXPECT_EQ(tracesWith("GemLevelUpPanel.showList", from), 0u) << "the inlay tab takes no bag";

    page->titlePanel()->setSelectIndex(1);
    run();
    ASSERT_TRUE(std::dynamic_pointer_cast<GemLevelUpPanel>(page->currentView()));
    handle().sendDataToUI("baoshiOpenRes", base::Value(base::make<player::StoneBagData>()));
    run();
    EXPECT_EQ(tracesWith("GemLevelUpPanel.showList", from), 1u);

    // An inlay reply on the merge tab still reaches the stored bag and the page's record.
    from = traces.size();
    reply("baoshiXiangQianRes", piece("e1", {27010001, 27020001, 0}));
    EXPECT_THAT(bodies(from), ElementsAre("5/11 {}"));
    const auto stored = qz::ui::data::ManagerSupport::stored<player::EquipBagData>("EquipBagData");
    EXPECT_EQ(stored->equips[0]->stones.size(), 3u);
    EXPECT_EQ(stored->equips[0]->stones[1].toInt(), 27020001);
    EXPECT_EQ(equip().equipXiangQianData.get("stones").get(std::size_t(1)).toInt(), 27020001);

    page->titlePanel()->setSelectIndex(0);
    run();
    ASSERT_TRUE(inlay(*page));
    const auto shown = rows(*inlay(*page));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1]->data().get("itemid").toInt(), 27020001) << "rebuilt from equipXiangQianData";
    EXPECT_EQ(inlay(*page)->getBaoshiStr(), "生命宝石    攻击宝石    ");
}

TEST_F(GemstonePageTest, ARemovalReplyUpdatesTheShownPieceAndAsksForTheBag)
{
    choose({27010001, 27020001, 27030001, 27040001});
    auto page = go();
    ASSERT_TRUE(page && inlay(*page));
    EXPECT_EQ(inlay(*page)->summary()->text(), "生命宝石    攻击宝石    防御宝石    \n气力宝石    ")
        << "a break after socket 2";

    std::size_t from = traces.size();
    reply("baoshiChaiChuRes", piece("e2", {27010001, 0}));
    EXPECT_THAT(bodies(from), ElementsAre("5/11 {}"));
    EXPECT_EQ(inlay(*page)->summary()->text(), "生命宝石    攻击宝石    防御宝石    \n气力宝石    ")
        << "another piece: only the list";

    from = traces.size();
    reply("baoshiChaiChuRes", piece("e1", {27010001, 0, 27030001, 27040001}));
    EXPECT_THAT(bodies(from), ElementsAre("5/11 {}"));
    EXPECT_EQ(inlay(*page)->summary()->text(), "生命宝石    防御宝石    \n气力宝石    ");
    EXPECT_EQ(equip().selectEquip().get("stones").get(std::size_t(1)).toInt(), 0);
    EXPECT_EQ(rows(*inlay(*page))[1]->data().get("itemid").toInt(), 0);
}

TEST_F(GemstonePageTest, BackReturnsToThePageTheOpenerLeft)
{
    choose({0});
    auto page = go();
    ASSERT_TRUE(page && page->backBtn());
    trigger(*page->backBtn());
    run();
    EXPECT_EQ(root().nowPageIndex(), "0102");
}

TEST_F(GemstonePageTest, SocketRowsByState)
{
    choose({27010001, 0, 0}, 12);
    auto page = go();
    ASSERT_TRUE(page && inlay(*page));
    const auto shown = rows(*inlay(*page));
    ASSERT_EQ(shown.size(), 3u);

    EXPECT_EQ(shown[0]->levelIcon()->text(), "1");
    EXPECT_EQ(shown[0]->attrIcon()->text(), "50");
    ASSERT_TRUE(shown[0]->button());
    EXPECT_TRUE(shown[0]->gemCell()->picture());

    ASSERT_TRUE(shown[1]->button());
    ASSERT_TRUE(shown[1]->hintText());
    EXPECT_EQ(shown[1]->hintText()->text(), "每种宝石最多镶嵌2颗\n最高可镶嵌2级宝石");

    EXPECT_EQ(shown[2]->button(), nullptr);
    ASSERT_TRUE(shown[2]->openingText());
    EXPECT_EQ(shown[2]->openingText()->text(), "装备强化达到30级开启");
    std::size_t from = traces.size();
    shown[2]->listener();
    EXPECT_THAT(bodies(from), IsEmpty());

    trigger(*shown[0]->button());
    run();
    EXPECT_THAT(bodies(from), ElementsAre(R"(5/14 {"uid":"e1","pos":0})"));

    trigger(*shown[1]->button());
    run();
    ASSERT_TRUE(picker());
    picker()->closeWindow();
    run();
}

TEST_F(GemstonePageTest, AGemWithoutRecordShowsItsLevelAndTheDefaultIcon)
{
    choose({27990004, 0}, 12);
    auto page = go();
    ASSERT_TRUE(page && inlay(*page));
    const auto row = rows(*inlay(*page)).at(0);
    EXPECT_EQ(row->levelIcon()->text(), "4");
    EXPECT_EQ(row->attrIcon()->text(), "");
    EXPECT_TRUE(row->gemCell()->frame());
    EXPECT_EQ(row->gemCell()->picture(), nullptr);
}

TEST_F(GemstonePageTest, PickerChecksTheLevelAndSendsTheInlay)
{
    choose({0, 0}, 15);
    bag({{27010003, 1}, {27010002, 4}, {27990001, 2}});
    auto page = go();
    ASSERT_TRUE(page && inlay(*page));
    auto window = openPicker(*page, 1);
    ASSERT_TRUE(window && window->list());
    ASSERT_EQ(window->list()->dataProvider()->length(), 3);
    const auto shown = pickerRows(*window);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1]->countText()->text(), "数量：4");
    EXPECT_EQ(shown[1]->nameText()->text(), "二级生命宝石");
    EXPECT_EQ(shown[2]->nameText(), nullptr) << "no record: the plate only";

    std::size_t from = traces.size();
    window->list()->setSelectedIndex(0); // level 3 needs 20
    run();
    EXPECT_TRUE(shown[0]->isSelected());
    trigger(*window->okButton());
    run();
    EXPECT_TRUE(noticeShown("强化等级过低，不能镶嵌高级宝石"));
    EXPECT_THAT(bodies(from), IsEmpty());
    ASSERT_EQ(picker(), window) << "still open";
    EXPECT_EQ(window->list()->selectedIndex(), 0);

    window->list()->setSelectedIndex(1);
    run();
    trigger(*window->okButton());
    run();
    EXPECT_THAT(bodies(from), ElementsAre(R"(5/13 {"stoneid":27010002,"uid":"e1","pos":1})"));
    EXPECT_EQ(picker(), nullptr);
}

TEST_F(GemstonePageTest, TappingTheSelectedPickerRowClearsItAndConfirmOnlyCloses)
{
    choose({0, 0}, 15);
    bag({{27010002, 4}, {27010001, 1}});
    auto page = go();
    ASSERT_TRUE(page && inlay(*page));
    auto window = openPicker(*page, 1);
    ASSERT_TRUE(window && window->list());
    const auto shown = pickerRows(*window);
    ASSERT_EQ(shown.size(), 2u);

    // A still tap on the row's plate, clear of its labels (they are not the plate's).
    engine::core::TouchProcessor touches(stage);
    const auto tap = [&](const GemstoneSelectRender& row) {
        const auto b = row.getBounds(stage.get());
        for (const char* phase : {"began", "ended"}) {
            touches.enqueue(0, phase, b.x + 10, b.y + b.height - 10);
            touches.advanceTime(1.0 / 60);
            run(1);
        }
    };
    tap(*shown[1]);
    EXPECT_EQ(window->list()->selectedIndex(), 1);
    EXPECT_TRUE(shown[1]->isSelected());
    EXPECT_TRUE(shown[1]->check()->selected());
    tap(*shown[1]);
    EXPECT_EQ(window->list()->selectedIndex(), -1) << "the selected row tapped again clears it";
    EXPECT_FALSE(shown[1]->isSelected());
    EXPECT_FALSE(shown[1]->check()->selected());
    EXPECT_FALSE(shown[0]->isSelected());

    const std::size_t from = traces.size();
    trigger(*window->okButton());
    run();
    EXPECT_EQ(picker(), nullptr) << "confirm without a choice only closes";
    EXPECT_THAT(bodies(from), IsEmpty());
}

TEST_F(GemstonePageTest, PickerWithoutBagOrChoiceOnlyCloses)
{
    choose({0}, 0);
    auto page = go();
    ASSERT_TRUE(page && inlay(*page));
    trigger(*rows(*inlay(*page)).at(0)->button());
    run();
    ASSERT_TRUE(picker());
    EXPECT_EQ(picker()->list()->dataProvider()->length(), 0);
    std::size_t from = traces.size();
    trigger(*picker()->okButton());
    run();
    EXPECT_EQ(picker(), nullptr);
    EXPECT_THAT(bodies(from), IsEmpty());
}

TEST_F(GemstonePageTest, PickerTakesALevelWithoutEntry)
{
    putStorage("quillframe/dat/Stone.dat", tools::dattool::DatTableWriter::buildFromJson(R"({"entries": {
        "items": {"27010001": {"name": "一级生命宝石", "attrType": "HP", "attrValue": 50},
                  "27010009": {"name": "九级生命宝石", "attrType": "HP", "attrValue": 2100}},
        "level": {"1": 0, "2": 10, "3": 20}, "equip": {"0": 0}}})"));
    qz::common::dat::DatTool::clearCaches();
    choose({0}, 0);
    bag({{27010009, 1}});
    auto page = go();
    ASSERT_TRUE(page && inlay(*page));
    auto window = openPicker(*page, 0);
    ASSERT_TRUE(window);
    ASSERT_EQ(pickerRows(*window).size(), 1u);
    window->list()->setSelectedIndex(0);
    std::size_t from = traces.size();
    trigger(*window->okButton());
    run();
    EXPECT_THAT(bodies(from), ElementsAre(R"(5/13 {"stoneid":27010009,"uid":"e1","pos":0})"));
}

} // namespace
