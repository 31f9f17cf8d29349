// The VIP and recharge data manager: the recharge list by first-recharge state and switch, the tiers
// and the VIP levels from the tables, the first-recharge replies; then the web API's requests
// against the stand-in server (the forms as recorded, the signature, the time text, the replies and
// transport errors), the charge result and what never reaches a trace.
#include "qz/ui/data/ManagerFixture.h"
#include "qz/ui/data/PayChannel.h"

#include "base/Ecma.h"
#include "crypto/MD5.h"
#include "kit/core/PopUpManager.h"
#include "platform/native/KY_ChannelSDK.h"
#include "platform/native/StageWebView.h"
#include "qz/channel/ChannelConfigLink.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/ClientSettings.h"
#include "qz/common/DateUtil.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/handlers/PlaceholderJournal.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/Alert.h"
#include "qz/ui/data/RechargeReplies.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/displays/chongzhi/ChongZhiZFBWebView.h"
#include "tools/standin/Server.h"

#include <gmock/gmock.h>

#include <chrono>
#include <optional>

namespace ui_test {
namespace {

using qz::ui::common::Loading;
using qz::ui::common::QZPopUpManager;
using qz::ui::components::Alert;
using qz::ui::data::Screens;
using qz::ui::data::VipDataManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
namespace recharge = qz::ui::data::recharge;

// Builds a first-recharge record from four numbers, in the order charge, currency fetched, gift
// fetched, reset. Arguments left out are zero, so state(5, 1) means a charge of 5 whose currency
// is fetched and whose gift is still waiting. The names and items keep the record's defaults. Each
// call makes a new record, which lets a test edit one in place or compare it by pointer.
std::shared_ptr<player::FirstChargeRes> state(std::int32_t charge, std::int32_t yuanbaoFetched = 0,
                                              std::int32_t libaoFetched = 0, std::int32_t reset = 0)
{
    auto res = base::make<player::FirstChargeRes>();
    res->charge = charge;
    res->yuanbaoFetched = yuanbaoFetched;
    res->libaoFetched = libaoFetched;
    res->firstChargeReset = reset;
    return res;
}

// A list as text: the first-recharge entry "TYPE: ID×N NAME, ...", then each tier "VALUE/YUANBAO+BONUS#INDEX".
std::vector<std::string> listed(const base::Value& list)
{
    std::vector<std::string> out;
    for (const auto& row : list.elements()) {
        const std::string type = row.get("type").toString();
        // Rows of type "chongzhi" are tiers and become one line of four fields. A row of another
        // type is taken as an entry with an item list, so its type is printed and the loop below
        // adds its items.
        if (type == "chongzhi") {
            out.push_back(row.get("value").toString() + "/" + row.get("yuanbao").toString() + "+" +
                          row.get("zengsong").toString() + "#" + row.get("index").toString());
            continue;
        }
        std::string line = type + ":";
        for (const auto& item : row.get("items").elements()) {
            // Each item writes its own leading space and a space before its name. An item with an
            // empty name therefore leaves two spaces in a row when another follows, as in
            // "25070001×100  22010001×1", and the expected texts must keep both.
            line += " " + item.get("itemid").toString() + "×" + item.get("quantity").toString() + " " +
                    item.get("name").toString();
        }
        out.push_back(line);
    }
    return out;
}

// Puts a small set of tables under the manager, so the lists expected below can be worked out from
// the texts in SetUp. The tests deliver a reply or rewrite a table and then read the list again;
// nothing has to be told that a table changed beyond going through retable().
class VipDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        // The first pack has a name and no items, while 23000059 lists 22010001 and then 25070001.
        // The reset test expects those two rows in the opposite order, so the order written here
        // matters to it.
        table("LiBao", R"({"entries": {"23000015": {"info": {"name": "首充礼包"}},
            "23000059": {"info": {"name": "重置礼包"},
                         "spec": {"params": {"items": [{"id": 22010001, "count": 1}, {"id": 25070001, "count": 100}]}}}}})");
        table("ZhuangBei", R"({"entries": {"22010001": {"name": "铁剑"}, "22030009": {"name": "火之符"}}})");
        table("TeShu", R"({"entries": {"25070001": {"info": {"name": "修炼卷轴"}}}})");
        // The keys are amounts and the values are bonuses. They are written smallest first, the
        // reverse of what the list must give, so the sorting is put to the test: 980 with 110
        // becomes "98/980+110#0".
        table("CzHuodong", R"({"entries": {"cz": {"60": 0, "300": 30, "980": 110}}})");
        vipLevels(12);
        start();
    }

    // Replaces the whole "Vip" table with levels 1 to count, where level n has the pack 23010000 +
    // n. So vipLevels(12) gives packs 23010001 to 23010012, and vipLevels(0) leaves a "vip" record
    // that is present but empty.
    void vipLevels(int count)
    {
        std::string levels;
        for (int level = 1; level <= count; ++level) {
            levels += (level > 1 ? ", " : "") + ("\"" + std::to_string(level) + "\": {\"libao\": ") +
                      std::to_string(23010000 + level) + "}";
        }
        retable("Vip", "{\"entries\": {\"vip\": {" + levels + "}}}");
    }
    // A table written again, read anew.
    void retable(const std::string& name, const std::string& source)
    {
        table(name, source);
        // Records read from the earlier text may still be cached. Dropping them after the write
        // makes the next read see the new text; dropped before it, a read in between could fill
        // the cache with the old one.
        qz::common::dat::DatTool::clearCaches();
    }

    // The cast is to a reference, so a manager of another class throws std::bad_cast here instead
    // of giving a null that fails later. The data record must already hold a manager, which
    // start() sees to in SetUp.
    static VipDataManager& vip() { return dynamic_cast<VipDataManager&>(*data()->vipData); }
    // Each call builds the list anew, and building it also settles libao_first and refills
    // chongzhiObjectArr. Checks on those two fields hold for the latest call, so they come after
    // it.
    static std::vector<std::string> list() { return listed(vip().getChonZhiList()); }
    std::vector<std::string> linesWith(std::string_view part) const
    {
        std::vector<std::string> out;
        for (const auto& line : log()) {
            if (line.find(part) != std::string::npos) out.push_back(line);
        }
        return out;
    }
};

// The tiers of the fixture table as listed() prints them: the value is a tenth of the amount, and
// the index counts from the largest. For 300 with a bonus of 30 that is 300 / 10 = 30, giving
// "30/300+30#1".
const char* const TIERS[] = {"98/980+110#0", "30/300+30#1", "6/60+0#2"};

TEST_F(VipDataManagerTest, TheListByFirstRechargeStateWithTheSwitchOff)
{
    // An entry of nullopt means that the list starts with the tiers. The stages follow from the
    // fields: charge 0 gives "first", a charge above zero with nothing fetched gives "getyuanbao",
    // and once the currency is fetched "getlibao". With both fetched, or a negative charge, the
    // entry is gone.
    struct Case {
        const char* what;
        std::shared_ptr<player::FirstChargeRes> res;
        std::optional<std::string> entry;
    };
    auto named = state(0);
    named->ybao_msg = "双倍元宝";
    named->yinb_msg = "百万银币";
    // An empty name counts as no name. The case with this record expects the built-in 元宝翻倍 again,
    // whereas "双倍元宝" above replaces it.
    auto blankNames = state(0);
    blankNames->ybao_msg = "";
    const Case cases[] = {
        {"no state yet", nullptr, std::nullopt},
        {"never recharged", state(0), "first: -1×1 元宝翻倍 -2×1 银币百万 22030009×1 火之符 25070001×100 100修炼卷轴"},
        {"currency to claim", state(5), "getyuanbao: -1×1 元宝翻倍"},
        {"gift to claim", state(5, 1), "getlibao: -2×1 银币百万 22030009×1 火之符 25070001×100 100修炼卷轴"},
        {"both claimed", state(5, 1, 1), std::nullopt},
        {"a negative charge", state(-1), std::nullopt},
        {"names from the server", named,
         "first: -1×1 双倍元宝 -2×1 百万银币 22030009×1 火之符 25070001×100 100修炼卷轴"},
        {"empty names", blankNames, "first: -1×1 元宝翻倍 -2×1 银币百万 22030009×1 火之符 25070001×100 100修炼卷轴"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vip().onFirstChargeResult(c.res);
        std::vector<std::string> expected;
        if (c.entry) expected.push_back(*c.entry);
        // The entry, where there is one, stands ahead of the tiers, and the tiers stay the same
        // whatever the recharge state.
        expected.insert(expected.end(), std::begin(TIERS), std::end(TIERS));
        EXPECT_EQ(list(), expected);
        EXPECT_EQ(vip().libao_first, VipDataManager::LIBAO_FIRST);
    }
}

TEST_F(VipDataManagerTest, WithTheSwitchOnTheGiftComesFromTheServerOrTheResetPack)
{
    // With the switch on, the gift rows are taken from the reply and come out in reverse: 22030009
    // and 25070001 arrive in that order and 25070001 is listed first. The two currency rows stay
    // in front of them.
    qz::common::SwitchConfig::values().openResetCharge = true;
    auto fromServer = state(0);
    fromServer->items = base::Json::parse(R"([{"id": 22030009, "count": 1}, {"id": 25070001, "count": 100}])");
    vip().onFirstChargeResult(fromServer);
    EXPECT_EQ(list().front(), "first: -1×1 元宝翻倍 -2×1 银币百万 25070001×100 100修炼卷轴 22030009×1 火之符");
    EXPECT_EQ(vip().libao_first, VipDataManager::LIBAO_RESET);

    // An array-like object of one element gives the one row it has.
    fromServer->items = base::Json::parse(R"({"0": {"id": 22030009, "count": 2}})");
    // The record was changed in place and not delivered again. The manager keeps the pointer it
    // was given and reads the items at each build, so the next list shows the change.
    EXPECT_EQ(list().front(), "first: -1×1 元宝翻倍 -2×1 银币百万 22030009×2 火之符");

    // No server items: the pack's items, each named from the equipment table whatever its kind.
    vip().onFirstChargeResult(state(5, 1));
    // The scroll 25070001 is absent from the equipment table, so its name is empty and two spaces
    // follow the count, while 22010001 is found there as 铁剑.
    EXPECT_EQ(list().front(), "getlibao: -2×1 银币百万 25070001×100  22010001×1 铁剑");

    // The switch back off keeps the reset pack.
    qz::common::SwitchConfig::values().openResetCharge = false;
    // The returned list is dropped. The call is made for its effect, since building the list is
    // what could change libao_first.
    vip().getChonZhiList();
    EXPECT_EQ(vip().libao_first, VipDataManager::LIBAO_RESET);
}

TEST_F(VipDataManagerTest, NoGiftRecordAndNoServerItemsGiveTheTiersOnly)
{
    retable("LiBao", R"({"entries": {}})");
    // state(0) would normally give the "first" entry. Without a gift record the whole entry goes,
    // its two currency rows included, and not just the gift items.
    vip().onFirstChargeResult(state(0));
    EXPECT_THAT(list(), ElementsAre(TIERS[0], TIERS[1], TIERS[2]));
}

TEST_F(VipDataManagerTest, TiersGoLargestFirstAtATenthOfTheirAmount)
{
    // Both claims are made, so no entry stands ahead of the tiers and row 0 of the list is the
    // largest tier.
    vip().onFirstChargeResult(state(5, 1, 1));
    const base::Value rows = vip().getChonZhiList();
    EXPECT_THAT(listed(vip().chongzhiObjectArr), ElementsAre(TIERS[0], TIERS[1], TIERS[2]));
    // The two numbers of a tier differ in type. The amount stays the text of the table's key,
    // "980", while the value is the computed number 98, so a comparison with the number 980 would
    // fail here.
    EXPECT_EQ(rows.at(0).get("yuanbao"), base::Value("980")) << "the amount as the table names it";
    EXPECT_EQ(rows.at(0).get("value"), base::Value(98));

    retable("CzHuodong", R"({"entries": {"cz": {"6": 1, "1000": 200}}})");
    // The keys must be compared as numbers. As text "6" would come ahead of "1000", but the list
    // starts with 1000. The small tier also shows that the tenth is not rounded: 6 / 10 = 0.6.
    EXPECT_THAT(list(), ElementsAre("100/1000+200#0", "0.6/6+1#1"));
    EXPECT_DOUBLE_EQ(vip().chongzhiObjectArr.at(1).get("value").toNumber(), 0.6);

    retable("CzHuodong", R"({"entries": {}})");
    EXPECT_THAT(list(), IsEmpty());
    // The tier array is emptied along with the list, so no tier of the earlier table is left
    // behind in it.
    EXPECT_EQ(vip().chongzhiObjectArr.length(), 0u);
}

TEST_F(VipDataManagerTest, VipLevelsAreReadUpToTheFirstMissingOneAndAtMostNineteen)
{
    struct Case {
        int levels;
        std::size_t records;
    };
    // 25 levels are cut to 19 and none gives an empty list. Each round rewrites the table and
    // clears the caches, so the counts do not depend on the order of the cases.
    for (const Case& c : {Case{12, 12}, Case{25, 19}, Case{0, 0}}) {
        SCOPED_TRACE(c.levels);
        vipLevels(c.levels);
        const base::Value records = vip().getVipContent();
        ASSERT_EQ(records.length(), c.records);
        if (c.records) {
            // Record 0 is level 1, so its pack is 23010000 + 1. The guard keeps the empty case
            // from reading a record that is not there.
            EXPECT_EQ(records.at(0).get("libao"), base::Value(23010001));
        }
    }
    // The last case left no levels, so twelve are written again. Level 12 has the pack 23010012,
    // and 23010013 would belong to a thirteenth level that this table lacks.
    vipLevels(12);
    EXPECT_TRUE(vip().isVipLiBao(23010012));
    EXPECT_FALSE(vip().isVipLiBao(23010013));
    // Here the "vip" record itself is missing, unlike vipLevels(0), which leaves an empty one.
    // Both must read as no levels.
    retable("Vip", R"({"entries": {}})");
    EXPECT_FALSE(vip().isVipLiBao(23010001));
    EXPECT_EQ(vip().getVipContent().length(), 0u);

    EXPECT_EQ(vip().vip(), 0) << "no player record";
    data()->player = base::make<player::PlayerData>();
    data()->player->vip = 7;
    EXPECT_EQ(vip().vip(), 7);
}

// The open recharge pop-up as the manager reaches it, writing its rebuilds in the ordered log.
class RecordingRechargePop final : public engine::display::Sprite, public qz::ui::data::ChongZhiPopWindowCalls {
public:
    void resetChongzhi() override { qz::ui::data::recordScreenCall("ChongZhiPopWindow", "resetChongzhi"); }
};

TEST_F(VipDataManagerTest, AFirstRechargeStateResetsTheOpenPopUpAndRefreshesAShownStore)
{
    auto pop = base::make<RecordingRechargePop>();
    vip().setChongzhiPop(pop);
    onBoard("StorePage");
    const auto refreshes = [] {
        std::size_t n = 0;
        for (const auto& entry : qz::game::handlers::PlaceholderJournal::entries())
            n += entry.call == "refreshFirstPay";
        return n;
    };
    struct Case {
        std::int32_t charge, reset;
        std::size_t storeRefreshes;
    };
    // The pop-up is reset in all three cases, but the store is refreshed just for a charge above
    // zero without the reset flag: 5 with flag 0 refreshes once, 5 with flag 1 and charge 0 do
    // not.
    for (const Case& c : {Case{5, 0, 1}, Case{5, 1, 0}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.charge * 10 + c.reset);
        mark();
        const std::size_t before = refreshes();
        const auto res = state(c.charge, 0, 0, c.reset);
        vip().onFirstChargeResult(res);
        EXPECT_EQ(vip().firstChargeRes, res);
        EXPECT_THAT(log(), ElementsAre("ChongZhiPopWindow.resetChongzhi"));
        EXPECT_EQ(refreshes() - before, c.storeRefreshes);
    }

    // Once the pop-up has cleared the field nothing is reset.
    vip().setChongzhiPop(nullptr);
    mark();
    vip().onFirstChargeResult(state(5));
    EXPECT_THAT(linesWith("resetChongzhi"), IsEmpty());
}

TEST_F(VipDataManagerTest, AClaimedCurrencyShowsItsAmountInTheGiftWindow)
{
    // Zero, a negative amount and, below, a null reply must open nothing, which the empty log
    // confirms for all three together.
    for (std::int32_t charge : {0, -3}) {
        auto none = base::make<player::FirstChargeYuanbaoRes>();
        none->charge = charge;
        vip().onFirstChargeYuanbao(none);
    }
    vip().onFirstChargeYuanbao(nullptr);
    EXPECT_THAT(log(), IsEmpty());

    auto res = base::make<player::FirstChargeYuanbaoRes>();
    res->charge = 60;
    vip().onFirstChargeYuanbao(res);
    const auto opened = itemLists();
    ASSERT_EQ(opened.size(), 1u);
    // The claimed currency is shown as an ordinary item row: id -1, the id the recharge list uses
    // for 元宝, with the charge of 60 as its quantity.
    EXPECT_THAT(opened[0], HasSubstr(R"("itemid":-1)"));
    EXPECT_THAT(opened[0], HasSubstr(R"("quantity":60)"));
    EXPECT_THAT(opened[0], HasSubstr(R"(],"bag"])"));
    // This looks up a pop-up that is already open and gives null when there is none. It does not
    // open one, which is why other tests use it to check that a page has closed.
    const auto window = Screens::openPopUp("LiBaoInfoWindow");
    ASSERT_TRUE(window);
    EXPECT_TRUE(QZPopUpManager::overlayOf(window.get())) << "modal";
}

constexpr const char* KEY = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
constexpr const char* SESSION = "sess-7f3a";
// The log checks look for these texts as plain substrings, so each has to be distinctive. A short
// value could turn up inside another field and be reported as leaked.
constexpr const char* CARD_NUMBER = "6222020200112233";
constexpr const char* CARD_PASSWORD = "pw-908172";

// Runs the manager against a local server. SetUp fixes the values that enter a request, namely the
// account, the channel number, the clock, the session and the signing key, so whole forms and
// signatures can be compared. Requests finish while the loop turns, so a test calls settle()
// before it looks at a reply's effects.
class VipRequestTest : public VipDataManagerTest {
protected:
    void SetUp() override
    {
        VipDataManagerTest::SetUp();
        tools::standin::Options options;
        options.maxLifetime = std::chrono::seconds(30);
        server = std::make_unique<tools::standin::Server>(options);
        server->start();
        shell = std::make_shared<qz::common::ShellSettings>();
        shell->flag = 1005;
        // The base address ends with a slash, so the requests arrive at paths such as
        // "/account/charge.php", the form in which the tests set replies and look requests up.
        shell->api = server->baseUrl() + "account/";
        shell->session = SESSION;
        qz::common::ShellLink::install(shell);
        channel = std::make_shared<PayChannel>();
        qz::common::ChannelLink::install(channel);
        qz::common::ClientSettings::values().rechargeSigningKey = KEY;
        qz::common::ClientSettings::values().zhiFuBaoUrl = server->baseUrl() + "alipay/alipayto.php";
        qz::common::LocalParams::getInstance().writeString(qz::common::LocalParamStore::PARAM_ACCOUNT, "abc", true);
        qz::common::Constants::Config_Channel = 12;
        data()->playerId = 10001;
        data()->player = base::make<player::PlayerData>();
        setClock(1400000000123);
        mark();
    }

    void TearDown() override
    {
        resetServices();
        platform::Loop::reset(); // the transfers go before the server
        server.reset();
        VipDataManagerTest::TearDown();
    }

    // Stops the clock at one moment instead of starting it there. Every reading gives the same
    // number, so the time in a form and the time in its signature can be predicted.
    static void setClock(double ms)
    {
        qz::common::DateUtil::setClock([ms] { return ms; });
    }
    // Turns the loop until every request has its reply.
    void settle()
    {
        // Waits on the fixture's own manager; a manager made inside a test is not counted. With
        // nothing under way it is satisfied at once, and a reply that does not come fails the test
        // here.
        EXPECT_TRUE(pumpUntil([] { return vip().requestsUnderWay() == 0; }));
    }

    // The fields of the last request to `path`, "name=value" in the order sent.
    std::vector<std::string> lastForm(const std::string& path) const
    {
        const auto asked = server->requestsTo(path);
        std::vector<std::string> fields;
        // With no request to the path the result is an empty list, so the caller's comparison
        // fails in plain sight and back() is not called on an empty list.
        if (asked.empty()) return fields;
        EXPECT_EQ(asked.back().method, "POST");
        for (const auto& [name, value] : asked.back().formFields) fields.push_back(name + "=" + value);
        return fields;
    }
    std::vector<std::string> notices() const
    {
        std::vector<std::string> out;
        for (const auto& line : log()) {
            // Takes the lines that start with the call's name and cuts the name off. The 17 is the
            // length of "showSystemNotice " with its space, so the two must change together.
            if (line.rfind("showSystemNotice ", 0) == 0) out.push_back(line.substr(17));
        }
        return out;
    }
    static std::string alert() { return Alert::shown() ? Alert::shown()->text() : std::string("(none)"); }
    // Whether any trace line, or the stand-in's log line of any request, holds `secret`.
    bool leaked(const std::string& secret) const
    {
        // Both sides are searched: what the client traced, and the log line of each request the
        // server has received in this test, not just the last one.
        if (traced(secret)) return true;
        for (const auto& request : server->requests()) {
            if (request.logLine().find(secret) != std::string::npos) return true;
        }
        return false;
    }

    std::unique_ptr<tools::standin::Server> server;
    // The link holds this same object, so a test can change the shell after SetUp. Setting flag to
    // -1 later takes the web address away without another install.
    std::shared_ptr<qz::common::ShellSettings> shell;
    std::shared_ptr<PayChannel> channel;
};

TEST(RechargeReplies, TheOrderTimeIsTheShortestDecimalOfAtMostThreePlaces)
{
    struct Case {
        double ms;
        const char* text;
    };
    // Trailing zeros go and leading ones stay: 100 ms gives ".1" and 10 ms gives ".01". A part of
    // a millisecond is cut and not rounded, so 123.9 ms stays ".123".
    const Case cases[] = {{1400000000000, "1400000000"},
                          {1400000000100, "1400000000.1"},
                          {1400000000120, "1400000000.12"},
                          {1400000000123, "1400000000.123"},
                          {1400000000010, "1400000000.01"},
                          {1400000000123.9, "1400000000.123"},
                          {999, "0.999"},
                          {0, "0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(recharge::timeText(c.ms), c.text) << c.ms;
        // Checks the text by a second route: whole milliseconds divided by 1000 and printed as a
        // number must read the same, for example 1400000000123 / 1000 as 1400000000.123.
        EXPECT_EQ(base::numberToString(c.ms >= 0 ? std::trunc(c.ms) / 1000 : 0), c.text) << "reads back the same";
    }
}

TEST_F(VipRequestTest, ARechargeOrderIsSignedOverItsFieldsAndTheKeyWhichNoTraceShows)
{
    vip().requestChongZhi(6, 0);
    settle();
    // The signed text is the account, server id, amount, time and key run together without
    // separators: "abc", "12", "6", "1400000000.123", then the key. A change in the order or in
    // the form of the time changes the hash.
    const std::string md5 = crypto::MD5::hash(std::string("abc1261400000000.123") + KEY);
    EXPECT_THAT(lastForm("/account/charge.php"),
                ElementsAre("account=abc", "server_id=12", "amount=6", "time=1400000000.123", "md5=" + md5));
    EXPECT_EQ(alert(), "成功充值60元宝");
    EXPECT_TRUE(Loading::isLoading()) << "the charge result hides the indicator";
    EXPECT_TRUE(traced("account = abc server_id = 12 amount = 6 time = 1400000000.123 sign = ***"));
    EXPECT_FALSE(leaked(md5));
    EXPECT_FALSE(leaked(KEY));

    struct Case {
        double ms;
        const char* reply;
        std::int32_t count, zengsong;
        const char* time;
        const char* alert;
    };
    // The reply must be exactly "OK"; other case or a trailing line break counts as a failed
    // order. The amount shown is ten times the count plus the bonus, so 30 and 30 give 30 × 10 +
    // 30 = 330. A null reply stands for a transport error.
    const Case cases[] = {
        {1400000000000, "OK", 30, 30, "1400000000", "成功充值330元宝"},
        {1400000000100, "ok", 6, 0, "1400000000.1", "充值异常"},
        {1400000000100, "OK\n", 6, 0, "1400000000.1", "充值异常"},
        {1400000000100, nullptr, 6, 0, "1400000000.1", "很抱歉，充值失败！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply ? c.reply : "transport error");
        server->clearFaults();
        if (c.reply) {
            server->setResponse("/account/charge.php", c.reply, "text/plain");
        } else {
            server->setFault("/account/charge.php", tools::standin::Fault{.status = 500});
        }
        setClock(c.ms);
        vip().requestChongZhi(c.count, c.zengsong);
        settle();
        const auto form = lastForm("/account/charge.php");
        // The checks below index the form by position, so its length is asserted first.
        ASSERT_EQ(form.size(), 5u);
        EXPECT_EQ(form[3], std::string("time=") + c.time);
        const std::string signedText = "abc12" + std::to_string(c.count) + c.time + KEY;
        EXPECT_EQ(form[4], "md5=" + crypto::MD5::hash(signedText));
        EXPECT_EQ(alert(), c.alert);
    }
}

TEST_F(VipRequestTest, ACardRechargeSendsItsFieldsAndKeepsTheCardOutOfEveryLog)
{
    for (const char* page : {"ChongZhiCenterPage", "ChongZhiKaPage", "ChongZhiSurePage"}) Screens::popUp(page);
    vip().requestYiBaoChongZhi(50, CARD_NUMBER, CARD_PASSWORD, "szx");
    vip().requestYiBaoChongZhi(100, CARD_NUMBER, CARD_PASSWORD, "szx");
    EXPECT_EQ(vip().requestsUnderWay(), 2u) << "each call holds its own loader";
    settle();
    // The two calls run side by side, so the server may take either first.
    std::vector<std::vector<std::string>> forms;
    // lastForm() would return one of the two requests, so all requests to the path are gathered
    // here and compared without regard to order.
    for (const auto& asked : server->requestsTo("/account/req.php")) {
        std::vector<std::string> fields;
        for (const auto& [name, value] : asked.formFields) fields.push_back(name + "=" + value);
        forms.push_back(fields);
    }
    const auto cardForm = [](const char* amount) {
        return std::vector<std::string>{"account=abc",
                                        "server_id=12",
                                        std::string("card_amount=") + amount,
                                        std::string("card_num=") + CARD_NUMBER,
                                        std::string("card_pass=") + CARD_PASSWORD,
                                        "method=szx"};
    };
    EXPECT_THAT(forms, UnorderedElementsAre(cardForm("50"), cardForm("100")));
    EXPECT_THAT(notices(), IsEmpty()) << "the outcome comes as the charge result";
    // A reply that arrives leaves the card page open and gives no notice. The pages close later,
    // in onUserChargeResult, or at once on a transport error as shown next.
    EXPECT_TRUE(Screens::openPopUp("ChongZhiKaPage"));

    server->setFault("/account/req.php", tools::standin::Fault{.status = 503});
    vip().requestYiBaoChongZhi(50, CARD_NUMBER, CARD_PASSWORD, "szx");
    settle();
    EXPECT_THAT(notices(), ElementsAre("充值失败"));
    EXPECT_FALSE(Screens::openPopUp("ChongZhiSurePage"));
    EXPECT_FALSE(Screens::openPopUp("ChongZhiKaPage"));
    EXPECT_TRUE(Screens::openPopUp("ChongZhiCenterPage")) << "the recharge centre stays";
    EXPECT_FALSE(leaked(CARD_NUMBER));
    EXPECT_FALSE(leaked(CARD_PASSWORD));
    // The screen log is kept apart from the traces that leaked() searches, so it is checked on its
    // own.
    for (const auto& line : log()) EXPECT_THAT(line, ::testing::Not(HasSubstr(CARD_PASSWORD)));
}

TEST_F(VipRequestTest, TheBalanceIsTheReplyAsAnInteger)
{
    struct Case {
        const char* reply;
        std::int32_t balance;
    };
    // The reply is converted as a whole and then cut to an integer: spaces around 42 are ignored
    // and 7.9 becomes 7, but "12abc" is no number and gives 0, not 12. An empty reply gives 0 as
    // well.
    for (const Case& c : {Case{"125", 125}, Case{"", 0}, Case{" 42 ", 42}, Case{"12abc", 0}, Case{"7.9", 7}}) {
        SCOPED_TRACE(c.reply);
        server->setResponse("/account/get_money.php", c.reply, "text/plain");
        std::vector<std::int32_t> heard;
        // Set to -1 beforehand so that a balance of 0 can be told from a field that was not
        // written.
        data()->player->sorvelbi = -1;
        // Collects the calls and so checks their number as well as the value. The lambda refers to
        // a local of this round, which is why the request has to settle before the round ends.
        vip().requestQuery2Bi([&heard](std::int32_t balance) { heard.push_back(balance); });
        EXPECT_TRUE(Loading::isLoading());
        settle();
        EXPECT_FALSE(Loading::isLoading());
        EXPECT_EQ(data()->player->sorvelbi, c.balance);
        EXPECT_THAT(heard, ElementsAre(c.balance));
        EXPECT_THAT(lastForm("/account/get_money.php"), ElementsAre("account=abc", "server_id=12"));
    }
    vip().requestQuery2Bi(nullptr);
    settle();

    server->setFault("/account/get_money.php", tools::standin::Fault{.status = 404});
    vip().requestQuery2Bi(nullptr);
    settle();
    EXPECT_EQ(alert(), "很抱歉，查询失败！");

    // On the socket platform there is no address: the getter tells the player, nothing is sent.
    shell->flag = -1;
    // The server keeps the earlier requests, so that nothing was sent is shown by a count that
    // stays the same.
    const std::size_t sent = server->requestsTo("/account/get_money.php").size();
    mark();
    vip().requestQuery2Bi(nullptr);
    vip().requestQuery91Bi(nullptr, 98);
    EXPECT_EQ(vip().requestsUnderWay(), 0u);
    EXPECT_EQ(server->requestsTo("/account/get_money.php").size(), sent);
    EXPECT_THAT(notices(), ElementsAre("支付请求错误", "支付请求错误"));
}

TEST_F(VipRequestTest, AChannelOrderGoesToTheChannelWithTheAmountAndTheSession)
{
    bool called = false;
    vip().requestQuery91Bi([&called](std::int32_t) { called = true; }, 98);
    settle();
    EXPECT_THAT(lastForm("/account/get_money.php"),
                ElementsAre(std::string("account=") + SESSION, "server_id=12", "value=98"));
    // The order is the server's reply with two fields added, the amount and the session as roleId.
    // The order from requestQuery360Bi below has the reply's three fields and no more.
    EXPECT_THAT(channel->orders,
                ElementsAre(std::string(R"({"CooOrderSerial":"standin-order-1","productPrice":98,"productCount":60,)") +
                            R"("amount":98,"roleId":")" + SESSION + R"("})"));
    EXPECT_FALSE(called) << "onBalance is never called";
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_FALSE(leaked(SESSION));

    vip().requestQuery360Bi(nullptr, 30);
    vip().requestQueryUCBi(nullptr, 30);
    settle();
    ASSERT_EQ(channel->orders.size(), 2u) << "the UC variant parses and stops";
    EXPECT_EQ(channel->orders[1], R"({"CooOrderSerial":"standin-order-2","productPrice":30,"productCount":60})")
        << "the stand-in's next order, for the amount asked";

    for (const char* bad : {"{", "[1]", "\"order\"", ""}) {
        SCOPED_TRACE(bad);
        server->setResponse("/account/get_money.php", bad, "text/plain");
        // The indicator is switched on first, so finding it off afterwards shows that a reply
        // which cannot be used still hides it.
        Loading::showLoading();
        vip().requestQuery91Bi(nullptr, 98);
        settle();
        EXPECT_FALSE(Loading::isLoading());
        EXPECT_EQ(channel->orders.size(), 2u);
    }
    server->setFault("/account/get_money.php", tools::standin::Fault{.status = 500});
    vip().requestQuery360Bi(nullptr, 6);
    settle();
    EXPECT_EQ(alert(), "很抱歉，查询失败！");
}

TEST_F(VipRequestTest, TheShellsChannelLinkOpensTheChannelsPaymentView)
{
    // Replaces the channel that SetUp installed, so the order travels through the real link to the
    // SDK object, whose recorded calls are cleared first because it is a shared instance.
    qz::ChannelConfigLink::install();
    const auto& sdk = platform::KY_ChannelSDK::instance();
    sdk->clearCalls();
    vip().requestQuery91Bi(nullptr, 98);
    settle();
    ASSERT_EQ(sdk->calls().size(), 1u);
    EXPECT_EQ(sdk->calls()[0].name, "ky_showPayView");
    EXPECT_THAT(sdk->calls()[0].toString(), HasSubstr("\"standin-order-1\", \"98\""));
}

TEST_F(VipRequestTest, GiftCodesAreRedeemedForThePlayer)
{
    struct Case {
        const char* reply;
        std::vector<std::string> notices;
    };
    // Replies 1 to 4 have notices of their own. Anything else that names no gift pack is repeated
    // as it came, even "22010001", which the equipment table does know, and "2300001x", which is
    // not cut down to its digits.
    const Case cases[] = {
        {"1", {"兑换码错误"}},
        {"2", {"兑换码已经被使用过"}},
        {"3", {"已经领取过此类型的礼包，第二次领取"}},
        {"4", {"系统错误，请稍后再兑换"}},
        {"5", {"领取物品未知:5"}},
        {"2300001", {"领取物品未知:2300001"}},
        {"22010001", {"领取物品未知:22010001"}},
        {"2300001x", {"领取物品未知:2300001x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        server->setResponse("/account/activate.php", c.reply, "text/plain");
        mark();
        vip().requestCDKey("CODE-1");
        settle();
        EXPECT_EQ(notices(), c.notices);
        EXPECT_TRUE(traced(std::string("兑换结果：") + c.reply));
    }
    // The account field carries the player id 10001 here, not the account name "abc" that the
    // payment requests send.
    EXPECT_THAT(lastForm("/account/activate.php"), ElementsAre("account=10001", "server_id=12", "code=CODE-1"));

    // The fixture's gift pack: the other pop-ups close and the success pop-up opens.
    server->clearResponses();
    Screens::popUp("ChongZhiKaPage");
    mark();
    vip().requestCDKey("CODE-2");
    settle();
    EXPECT_THAT(notices(), IsEmpty());
    EXPECT_FALSE(Screens::openPopUp("ChongZhiKaPage"));
    const auto result = Screens::openPopUp("CDKeyResult");
    ASSERT_TRUE(result);
    EXPECT_TRUE(QZPopUpManager::overlayOf(result.get()));
    EXPECT_EQ(QZPopUpManager::popUps().size(), 1u);

    server->setFault("/account/activate.php", tools::standin::Fault{.status = 500});
    mark();
    vip().requestCDKey("CODE-3");
    settle();
    EXPECT_THAT(notices(), ElementsAre("兑换失败"));
}

TEST_F(VipRequestTest, TheWebPaymentPageGetsItsValuesPercentEncoded)
{
    const auto payment = std::make_shared<qz::ui::displays::chongzhi::StageWebPayment>();
    qz::ui::displays::chongzhi::ChongZhiZFBWebView::install(payment);
    // The name holds a space, an ampersand and an equals sign. Unencoded, the ampersand would end
    // the account field early and the rest would read as another parameter; encoded they are %20,
    // %26 and %3D.
    qz::common::LocalParams::getInstance().writeString(qz::common::LocalParamStore::PARAM_ACCOUNT, "a b&c=d", true);
    vip().requestZhifubaoChongZhi(30);
    ASSERT_TRUE(payment->instance() && payment->instance()->view());
    EXPECT_THAT(payment->instance()->view()->loadedUrls(),
                ElementsAre(server->baseUrl() + "alipay/alipayto.php?account=a%20b%26c%3Dd&server_id=12&amount=30"));
    EXPECT_TRUE(traced("ChongZhiZFBWebView: loading " + server->baseUrl() + "alipay/alipayto.php"));
    EXPECT_FALSE(traced("a%20b")) << "the trace leaves the query out";
    EXPECT_EQ(vip().requestsUnderWay(), 0u);
    qz::ui::displays::chongzhi::ChongZhiZFBWebView::dispose();
}

TEST_F(VipRequestTest, TheChargeResultClosesTheCardPagesAndTellsWhy)
{
    struct Case {
        std::optional<std::int32_t> suc;
        std::vector<std::string> notices;
        bool centreOpen;
    };
    const Case cases[] = {
        {1, {"充值成功，若到账延迟，您多体谅噢~"}, false},
        {2, {"卡未激活或无效"}, true},
        {3, {"卡已经使用过"}, true},
        {4, {"卡已过期"}, true},
        {5, {"系统忙,稍后再试"}, true},
        {6, {"密码错误"}, true},
        {-1, {"签名错误"}, true},
        {0, {"充值失败"}, true},
        {7, {"充值失败"}, true},
        {std::nullopt, {}, true},
    };
    for (const Case& c : cases) {
        // The label 99 marks the case without a result, since no other case uses that number.
        SCOPED_TRACE(c.suc ? *c.suc : 99);
        for (const char* page : {"ChongZhiCenterPage", "ChongZhiKaPage", "ChongZhiSurePage"}) {
            // A page left open by the case before is closed first, so each case starts with one of
            // each.
            Screens::closePopUps(page);
            Screens::popUp(page);
        }
        Loading::showLoading();
        mark();
        std::shared_ptr<player::ChargeResult> res;
        if (c.suc) {
            res = base::make<player::ChargeResult>();
            res->suc = *c.suc;
        }
        vip().onUserChargeResult(res);
        EXPECT_EQ(notices(), c.notices);
        EXPECT_FALSE(Loading::isLoading());
        // The two card pages must be gone exactly when a result came, whatever its code. Without a
        // result they stay and just the indicator is hidden.
        EXPECT_EQ(Screens::openPopUp("ChongZhiSurePage") == nullptr, c.suc.has_value());
        EXPECT_EQ(Screens::openPopUp("ChongZhiKaPage") == nullptr, c.suc.has_value());
        EXPECT_EQ(Screens::openPopUp("ChongZhiCenterPage") != nullptr, c.centreOpen);
    }
}

TEST_F(VipRequestTest, AManagerGoneWithARequestUnderWayHearsNothing)
{
    server->setFault("/account/charge.php", tools::standin::Fault{.delay = std::chrono::milliseconds(300)});
    // A manager of its own is needed because it has to be destroyed while the request waits; the
    // fixture's lives on in the data record.
    auto manager = base::make<VipDataManager>();
    manager->requestChongZhi(6, 0);
    EXPECT_EQ(manager->requestsUnderWay(), 1u);
    manager.reset();
    // Here false is the wanted outcome. A delivered reply would raise an alert, and the pump runs
    // well past the 300 ms delay, so silence means that the reply no longer reaches the destroyed
    // manager.
    EXPECT_FALSE(pumpUntil([] { return Alert::shown() != nullptr; }, 800));
}

} // namespace
} // namespace ui_test
