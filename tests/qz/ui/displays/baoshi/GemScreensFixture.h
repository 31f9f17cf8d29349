/*
 * Brings up the interface with its data managers and a player, and gives the gem tests one way to
 * feed, drive and read the gem screens. A test usually calls choose() to store and select a piece,
 * go() to open the page, and a reply helper to deliver data; the lookups then find panels, rows
 * and pop-ups in the display tree. Requests are checked through the lines they leave in the trace
 * list, and answers are put in by hand, so no server takes part. Selection, stored bags and open
 * pop-ups are shared global state, and the screens are read after run() has let frames pass.
 */
#pragma once
// The gem screens on the interface root with the content's gem table ("level" 1 to 10 at 0, 10,
// ... 90; "equip" {0: 0, 1: 10, 2: 30}; "info" mergeReqNum 3): a piece handed over as an opener
// hands it, the page shown, its panels' rows, the open pop-ups, the stored bag, the requests sent.
#include "qz/ui/TouchFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PopUpManager.h"
#include "kit/data/ListCollection.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/GameClient.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameUI.h"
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

namespace gem_test {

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

// Lookups for a page, panel or pop-up return null when it is not there, so tests assert the result
// before using it. The static helpers pass no frames; those that change the screen by themselves
// end with run().
class GemScreensTest : public TouchTest {
protected:
    // Runs before each test body, so a test that wants another gem table replaces it afterwards
    // and clears the table caches before opening a screen.
    void SetUp() override
    {
        TouchTest::SetUp();
        qz::ui::data::DataManagers::install();
        start();
        makeTouches();
        qz::game::GameClient::inst().init("127.0.0.1", 1);
        playerAt(20);
    }

    static const std::shared_ptr<engine::textures::TextureAtlas>& icons() { return qz::ui::GameUI::atlas_icon(); }
    // Where an image's picture lies in its atlas: the same region, the same picture.
    static base::Rectangle regionOf(const engine::display::Image& image)
    {
        // An image whose texture is not part of an atlas gives an empty rectangle, and two such
        // images compare as equal; compare only images known to come from an atlas.
        const auto sub = std::dynamic_pointer_cast<engine::textures::SubTexture>(image.texture());
        return sub ? sub->rootClipping() : base::Rectangle();
    }
    // Dereferences the registered manager, so it can be used only once SetUp() has installed the
    // managers.
    static qz::ui::data::EquipDataManager& equip() { return *qz::ui::data::manager<qz::ui::data::EquipDataManager>(); }

    // One entry in `stones` makes one socket: a gem's item id, or 0 for no gem. Whether an empty
    // socket is open depends on `strength`: at the default 12 the first two (needing 0 and 10) are
    // open and the third (needing 30) is locked.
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
        // The piece exists twice, as a record in the stored bag and as the selected value set
        // below. Uid, sockets and strength have to agree in both, so they are filled from the same
        // arguments.
        auto bag = base::make<player::EquipBagData>();
        bag->equips.array.push_back(piece("e1", stones, strength));
        bag->equips.array.push_back(piece("e2", {0, 0}, strength));
        qz::ui::data::ManagerSupport::save("EquipBagData", base::Value(bag));
        // The selected piece carries its sockets as a plain value array, so the ids are copied
        // once more in this form.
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
    // The piece has to be chosen beforehand. The page is looked up among the board's children
    // after the swap has run, and null means that it was not created.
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
        // Null while another tab, such as the merge tab, is the current view.
        return std::dynamic_pointer_cast<GemstoneXiangQianPanel>(page.currentView());
    }
    // The rows the list made, by index.
    static std::vector<std::shared_ptr<GemstoneXiangQianRender>> rows(const GemstoneXiangQianPanel& panel)
    {
        // Sorted by index because the display tree need not hold the rows in list order; tests use
        // the position as the socket number.
        std::vector<std::shared_ptr<GemstoneXiangQianRender>> out;
        collect(*panel.list(), out);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        return out;
    }
    // Walks the tree depth first and appends to `out` without clearing it. A match is not searched
    // further, so a row nested inside another row of the same type is not reported.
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
            // Other trace lines are skipped; the prefix has to stand at the very start of the
            // line.
            if (t.rfind("sendRequest_", 0) != 0) continue;
            const auto colon = t.find(':');
            // The prefix is 12 characters long, so "sendRequest_5_12:{...}" gives "5_12", and the
            // replacement below turns it into "5/12". Without a colon the length is huge and
            // substr() simply stops at the end of the line.
            std::string code = t.substr(12, colon - 12);
            std::replace(code.begin(), code.end(), '_', '/');
            // A request traced without a body is reported as "null", which keeps it distinct from
            // one with an empty object, "{}".
            const std::string body = colon == std::string::npos ? "null" : t.substr(colon + 1);
            // Parsing and writing the body again gives it one spelling, so the expected strings do
            // not depend on the spacing in the trace.
            out.push_back(code + " " + base::Json::stringify(base::Json::parse(body)).value_or(""));
        }
        return out;
    }
    // Counts lines that contain `part` anywhere, not only requests. `from` may be at most
    // traces.size(), as it is when taken from an earlier size.
    std::size_t tracesWith(const std::string& part, std::size_t from = 0) const
    {
        return std::size_t(std::count_if(traces.begin() + std::ptrdiff_t(from), traces.end(),
                                         [&](const std::string& t) { return t.find(part) != std::string::npos; }));
    }
    bool noticeShown(const std::string& text) const
    {
        // Looks only at the direct children of the stage and compares the whole message, so part
        // of a notice's text does not match.
        for (int i = 0; i < stage->numChildren(); ++i) {
            const auto box = std::dynamic_pointer_cast<qz::ui::displays::title::SystemNoticeView>(stage->getChildAt(i));
            if (box && box->msg() == text) return true;
        }
        return false;
    }
    static std::shared_ptr<GemstoneSelectPopWindow> picker()
    {
        // The first open picker, or null once it has been closed and a frame has removed it.
        for (const auto& shown : kit::core::PopUpManager::popUps()) {
            if (auto window = std::dynamic_pointer_cast<GemstoneSelectPopWindow>(shown)) return window;
        }
        return nullptr;
    }
    // A player's tap on `button`: a frame passes first, so that a pop-up closed by the last tap has
    // taken its overlay off the stage.
    void press(const qz::ui::components::QZButton& button)
    {
        frame();
        tap(button);
    }
    // The picker opened by the button of socket row `socket` on the inlay tab.
    std::shared_ptr<GemstoneSelectPopWindow> openPicker(const GemstonePage& page, std::size_t socket)
    {
        const auto panel = inlay(page);
        if (!panel) return nullptr;
        // A socket number beyond the rows throws from at() and so fails the test at once, while a
        // page on another tab has already returned null above.
        press(*rows(*panel).at(socket)->button());
        run();
        return picker();
    }
    // The picker's rows, by index.
    static std::vector<std::shared_ptr<GemstoneSelectRender>> pickerRows(const GemstoneSelectPopWindow& window)
    {
        // The order matches the stacks as the picker lists them, whatever the order in the display
        // tree.
        std::vector<std::shared_ptr<GemstoneSelectRender>> out;
        collect(*window.list(), out);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        return out;
    }
    // Stores the bag without telling any screen, for tests that want it in place before one opens.
    // Each pair is an item id and its quantity, kept in the given order; an empty list stores an
    // empty bag, which is not the same as having none stored.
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
    // The stone bag as the server answers it: stored and handed to the page.
    void stoneBagReply(std::vector<std::pair<int, int>> stacks)
    {
        // The bag has to be stored first, because the value handed to the page is read back from
        // the store.
        bag(std::move(stacks));
        handle().sendDataToUI("baoshiOpenRes", qz::ui::data::ManagerSupport::storedValue("baoshiOpenRes"));
        run();
    }
    // Hands a piece to the page under `key` and lets it redraw. Unlike stoneBagReply() it stores
    // nothing, so the equipment bag saved by choose() keeps its old record.
    void reply(const char* key, const std::shared_ptr<player::EquipData>& equip)
    {
        handle().sendDataToUI(key, base::Value(equip));
        run();
    }
};

} // namespace gem_test
