// The notice data manager: its two documents' readers and the notices' filters, and the manager
// against the stand-in server: the addresses, the announcements of today, the notice schedule and
// the walk through the notices, failed and unreadable downloads.
#include "qz/ui/data/ManagerFixture.h"

#include "base/Date.h"
#include "qz/common/ClientSettings.h"
#include "qz/common/DateUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/net/data/message/MessageRecords.h"
#include "qz/ui/data/NoticeDataManager.h"
#include "qz/ui/data/NoticeDocuments.h"
#include "tools/standin/Server.h"

#include <gmock/gmock.h>

#include <chrono>

namespace ui_test {
namespace {

namespace notices = qz::ui::data::notices;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Reads a document that must hold exactly one notice. If it holds none or several, the failure is
// recorded with the document's text, and the first notice or an empty one is still returned, so
// the caller's loop can go on to its next case.
notices::ClientNotice only(const std::string& document)
{
    const auto read = notices::readNotices(document);
    EXPECT_TRUE(read && read->size() == 1) << document;
    return read && !read->empty() ? read->front() : notices::ClientNotice();
}

// The channel is fixed at "3", which is why the table below shows a notice for channel "3" and
// hides one for 5. `vip` and `level` are optional so that a case can leave them unknown.
notices::Audience at(double hours, double minutes, std::optional<double> vip = 0, std::optional<double> level = 1)
{
    notices::Audience audience;
    audience.vip = vip;
    audience.level = level;
    audience.hours = hours;
    audience.minutes = minutes;
    audience.channel = "3";
    return audience;
}

TEST(NoticeDocuments, FiltersOfANotice)
{
    struct Case {
        const char* entry;
        notices::Audience audience;
        bool shown;
    };
    // Ranges include both ends: "3-5" shows at 3, 4 and 5 but not at 2 or 6, and "12:00-14:30"
    // still shows at 14:30. A single number must be met exactly, so 4 hides the notice at vip 3.
    // Zero and false set no filter, and "3-4-5" is no range that vip 4 falls into. Content that is
    // a number hides the notice even with no filter set.
    const Case cases[] = {
        {R"({"content": "a", "vip": "3-5"})", at(10, 0, 2), false},
        {R"({"content": "a", "vip": "3-5"})", at(10, 0, 3), true},
        {R"({"content": "a", "vip": "3-5"})", at(10, 0, 4), true},
        {R"({"content": "a", "vip": "3-5"})", at(10, 0, 5), true},
        {R"({"content": "a", "vip": "3-5"})", at(10, 0, 6), false},
        {R"({"content": "a", "vip": "4"})", at(10, 0, 4), true},
        {R"({"content": "a", "vip": 4})", at(10, 0, 3), false},
        {R"({"content": "a", "vip": "3-4-5"})", at(10, 0, 4), false},
        {R"({"content": "a", "vip": 0})", at(10, 0, 7), true},
        {R"({"content": "a", "vip": "3-5"})", at(10, 0, std::nullopt), true}, // no player record
        {R"({"content": "a", "level": "10-20"})", at(10, 0, 0, 9), false},
        {R"({"content": "a", "level": "10-20"})", at(10, 0, 0, 20), true},
        {R"({"content": "a", "time": "12:00-14:30"})", at(11, 59), false},
        {R"({"content": "a", "time": "12:00-14:30"})", at(12, 0), true},
        {R"({"content": "a", "time": "12:00-14:30"})", at(14, 30), true},
        {R"({"content": "a", "time": "12:00-14:30"})", at(14, 31), false},
        {R"({"content": "a", "time": "12:00"})", at(3, 0), true}, // one time of day: no filter
        {R"({"content": "a", "channel": "3"})", at(10, 0), true},
        {R"({"content": "a", "channel": 5})", at(10, 0), false},
        {R"({"content": "a", "channel": false, "level": ""})", at(10, 0), true},
        {R"({"content": 7})", at(10, 0), false},
        {R"({"vip": "1"})", at(10, 0), false},
        {R"(null)", at(10, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Each entry gets a document of its own, because the first entry of a list decides how the
        // others are read. Even null comes back as an entry, which then does not pass.
        const auto notice = only(std::string(R"({"notice": [)") + c.entry + "]}");
        EXPECT_EQ(notices::passes(notice, c.audience), c.shown);
    }
    // The first entry decides the kind.
    const auto mixed = notices::readNotices(R"({"notice": ["one", {"content": "two"}, 3]})");
    ASSERT_TRUE(mixed);
    ASSERT_EQ(mixed->size(), 3u);
    // The text comes first, so this is a list of texts. The object and the number stay in it as
    // unreadable entries instead of being dropped, which keeps the size at 3 and the positions
    // those of the document.
    EXPECT_TRUE((*mixed)[0].readable);
    EXPECT_FALSE((*mixed)[1].readable);
    EXPECT_FALSE((*mixed)[2].readable);
    // Having no list differs from having a list with bad entries: when `notice` is an object or
    // the document does not parse, the reader gives no value at all.
    EXPECT_FALSE(notices::readNotices("{\"notice\": {}}"));
    EXPECT_FALSE(notices::readNotices("not json"));
}

// Turns each notice the manager publishes into one line of the fixture's log. published() finds
// these lines by their prefix, so the wording must change in both places together.
class NoticeUi final : public RecordedUi {
public:
    void showPubNotice(const std::shared_ptr<qz::net::data::message::MessageChat>& msg) override
    {
        note("showPubNotice " + msg->message.value_or("?"));
    }
};

// Runs the manager against a local HTTP server. A test sets what a path answers, starts the
// download and pumps the loop until loading() is false; what was published is then read back from
// the log. The clock, the shell's channel and the player's vip are what the filters compare with,
// so a test changes these to change which notices pass.
class NoticeDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        ui = std::make_shared<NoticeUi>();
        qz::game::handlers::UiLink::install(ui);
        tools::standin::Options options;
        options.maxLifetime = std::chrono::seconds(30);
        // Goes in at the front, ahead of the fixture directories the options already hold.
        options.fixtures.insert(options.fixtures.begin(), std::filesystem::path(QZ_CONTENT_DIR) / "standin");
        server = std::make_unique<tools::standin::Server>(options);
        server->start();
        shell = std::make_shared<qz::common::ShellSettings>();
        shell->flag = 3;
        // The announcements are asked for below this address and the notices below
        // `generalContentBase`, which gives the paths /account/gonggao.php and /static/notice.json
        // that the helpers serve.
        shell->api = server->baseUrl() + "account/";
        shell->channelId = "3";
        qz::common::ShellLink::install(shell);
        qz::common::ClientSettings::values().generalContentBase = server->baseUrl() + "static/";
        setClock(2014, 6, 15, 10, 0);
        start();
        data()->player = base::make<player::PlayerData>();
        data()->player->vip = 4;
    }

    void TearDown() override
    {
        resetServices();
        platform::Loop::reset(); // the transfers go before the server
        server.reset();
        ManagerTest::TearDown();
    }

    static qz::ui::data::NoticeDataManager& notice()
    {
        return dynamic_cast<qz::ui::data::NoticeDataManager&>(*data()->noticeData);
    }

    // Month from 0, local time.
    static void setClock(double year, double month, double day, double hours, double minutes)
    {
        // Computed once and captured by value, so the clock stands still until the next call,
        // however long the loop is pumped.
        const double time = base::Date::fromLocal(year, month, day, hours, minutes).getTime();
        qz::common::DateUtil::setClock([time] { return time; });
    }

    // Serves `body` (or a 404 when null) as the notices and loads them.
    void loadNotices(const char* body)
    {
        if (body) {
            server->setResponse("/static/notice.json", body, "text/plain");
        } else {
            // The fault belongs to the path, not to one request: a test that loads another body
            // after a 404 calls clearFaults() first.
            server->setFault("/static/notice.json", tools::standin::Fault{.status = 404});
        }
        notice().loadNotice();
        EXPECT_TRUE(pumpUntil([] { return !notice().loading(); }));
    }
    void loadAnnouncements(const char* body)
    {
        server->setResponse("/account/gonggao.php", body, "text/plain");
        notice().loadGongGao();
        EXPECT_TRUE(pumpUntil([] { return !notice().loading(); }));
    }

    // The notices published since the mark.
    std::vector<std::string> published() const
    {
        std::vector<std::string> texts;
        for (const auto& line : log()) {
            // 14 is the length of the prefix with its space, so the text of the notice is left.
            if (line.rfind("showPubNotice ", 0) == 0) texts.push_back(line.substr(14));
        }
        return texts;
    }
    // What the notice bar does when it has nothing left to scroll, through the manager's interface
    // (the manager's own removal, by its class, must meet it).
    void registerSchedule()
    {
        qz::common::TimerManager::getInstance().add(data()->noticeData->autoMsgSchedule(), true, 10);
    }
    static bool scheduled()
    {
        // The key is built here from the object and the member function, while registerSchedule()
        // passes the one the interface hands out. The lookup succeeds only if the two compare
        // equal, so a true result also proves that they match.
        return qz::common::TimerManager::getInstance().isExist(qz::common::TimerManager::Function(
                   &notice(), &qz::ui::data::NoticeDataManager::checkAutoMsgByTime)) != nullptr;
    }

    std::unique_ptr<tools::standin::Server> server;
    std::shared_ptr<qz::common::ShellSettings> shell;
};

TEST_F(NoticeDataManagerTest, BothDocumentsComeFromTheirServersWithACacheBreaker)
{
    notice().loadNotice();
    notice().loadGongGao();
    // One wait is enough for both downloads, because loading() stays true while either of them
    // runs.
    ASSERT_TRUE(pumpUntil([] { return !notice().loading(); }));
    const auto asked = server->requestsTo("/static/notice.json");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method, "GET");
    // The digits after the point differ from run to run, so just the start of the query is
    // compared.
    EXPECT_EQ(asked[0].query.rfind("rnd=0.", 0), 0u) << asked[0].query;
    const auto announcements = server->requestsTo("/account/gonggao.php");
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_EQ(announcements[0].query.rfind("cid=3&rnd=0.", 0), 0u) << announcements[0].query;

    // The content build's documents: the first notice is published on loading.
    EXPECT_THAT(published(), ElementsAre("欢迎来到测试服务器，祝游戏愉快！"));
    EXPECT_TRUE(notice().getShowGongGao());
    EXPECT_TRUE(notice().gonggao().isArray());
}

TEST_F(NoticeDataManagerTest, AnAnnouncementIsShownFromItsFirstToItsLastDay)
{
    const char* july = R"({"gonggao": [{"time": 20140701, "endtime": 20140731, "title": "七月"},
                                       {"time": "20140601", "endtime": 20140630, "title": "六月"}, 5]})";
    struct Case {
        double month, day;
        std::vector<std::string> titles;
    };
    // Months count from 0: {5, 30} is 30 June, the last day of the second record, and {6, 1} and
    // {6, 31} are the two ends of July. On 1 August neither record fits, and the July list left by
    // the case before must give way to an empty one. The bare 5 in the document is dropped in all
    // four cases.
    const Case cases[] = {{5, 30, {"六月"}}, {6, 1, {"七月"}}, {6, 31, {"七月"}}, {7, 1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month * 100 + c.day);
        // One minute before midnight, so the cases on 30 June and 31 July show that the last day
        // counts to its end.
        setClock(2014, c.month, c.day, 23, 59);
        loadAnnouncements(july);
        std::vector<std::string> titles;
        for (const auto& record : notice().gonggao().elements()) titles.push_back(record.get("title").toString());
        EXPECT_EQ(titles, c.titles);
    }
}

TEST_F(NoticeDataManagerTest, AnnouncementsThatDoNotReadChangeNothingButAreCountedAsHandled)
{
    EXPECT_FALSE(notice().getShowGongGao());
    loadAnnouncements("<html>");
    EXPECT_FALSE(notice().getShowGongGao());
    EXPECT_TRUE(traced("NoticeDataManager: the announcements are not JSON"));
    // None of these bodies holds a list, yet unlike "<html>" they raise the flag. gonggao() is
    // null here because no list has been loaded so far, so this loop has to come before the load
    // below it.
    for (const char* body : {"", R"({"gonggao": {"time": 1}})", "[1]", R"({"gonggao": null})"}) {
        SCOPED_TRACE(body);
        loadAnnouncements(body);
        EXPECT_TRUE(notice().getShowGongGao());
        EXPECT_TRUE(notice().gonggao().isNull());
    }
    // The range covers all of 2014 and with it the fixture's clock, so the manager now has a list
    // to keep when the next document brings a text in its place.
    loadAnnouncements(R"({"gonggao": [{"time": 20140101, "endtime": 20141231}]})");
    loadAnnouncements(R"({"gonggao": "later"})");
    EXPECT_EQ(notice().gonggao().elements().size(), 1u) << "the last list stays";
}

TEST_F(NoticeDataManagerTest, TheSchedulePublishesOnLoadingAndEveryThirdTick)
{
    loadNotices(R"({"notice": ["一", "二", "三"]})");
    registerSchedule();
    // The count starts at 2 because loading was the first tick and published the first text. The
    // next ones follow at ticks 4 and 7, and after the third text the index wraps to 0. The ticks
    // are called directly, so they go on although the first publication has removed the timer
    // entry.
    for (int tick = 2; tick <= 7; ++tick) notice().checkAutoMsgByTime();
    EXPECT_THAT(published(), ElementsAre("一", "二", "三"));
    EXPECT_EQ(notice().msgIndex(), 0);
    EXPECT_FALSE(scheduled()) << "a publication takes the schedule off the timer";

    // With the index at the third text, the third is published and the index goes back to 0.
    notice().setMsgIndex(2);
    mark();
    notice().pubAClientNotice();
    EXPECT_THAT(published(), ElementsAre("三"));
    EXPECT_EQ(notice().msgIndex(), 0);
}

TEST_F(NoticeDataManagerTest, TheWalkSkipsWhatDoesNotPassAndKeepsTheScheduleWhenNothingDoes)
{
    setClock(2014, 6, 15, 13, 0);
    loadNotices(R"({"notice": [{"content": "VIP 1", "vip": "1"}, {"content": "午间", "time": "12:00-14:30"},
                               "text", {"vip": "4"}, {"content": "渠道", "channel": "3"}]})");
    // At 13:00 with vip 4 the entry for vip 1 is skipped and the midday one is published. The
    // index then stands on the entry after it, 2.
    EXPECT_THAT(published(), ElementsAre("午间"));
    EXPECT_EQ(notice().msgIndex(), 2);
    mark();
    notice().pubAClientNotice();
    // From index 2 the walk passes "text", unreadable in a list of objects, and the entry at 3,
    // whose vip fits but which has no content. It publishes the entry at 4 and wraps to 0.
    EXPECT_THAT(published(), ElementsAre("渠道"));
    EXPECT_EQ(notice().msgIndex(), 0);

    setClock(2014, 6, 15, 15, 0);
    shell->channelId = "";
    data()->player->vip = 2;
    registerSchedule();
    mark();
    notice().setMsgIndex(3);
    // With vip 2, no channel and the midday hours over, no entry passes. The walk visits 3, 4, 0,
    // 1 and 2, then stops where it began. As nothing is published, the schedule stays on the timer
    // for a later try.
    notice().pubAClientNotice();
    EXPECT_THAT(published(), IsEmpty());
    EXPECT_EQ(notice().msgIndex(), 3) << "each entry visited once";
    EXPECT_TRUE(scheduled());
}

TEST_F(NoticeDataManagerTest, AFailedOrUnreadableDownloadLeavesNoNoticesAndTheNextTickUnregisters)
{
    // The cast gives the braced list one element type; a bare nullptr next to string literals
    // would not compile here. The last body is valid JSON, but its `notice` is a text where a list
    // is needed.
    for (const char* body : {static_cast<const char*>(nullptr), "{", R"({"notice": "一"})"}) {
        SCOPED_TRACE(body ? body : "404");
        server->clearFaults();
        loadNotices(body);
        EXPECT_FALSE(notice().clientNotices());
        registerSchedule();
        mark();
        // Ticks in between do nothing, so up to three are needed to reach the one that tries to
        // publish, finds no notices and takes the schedule off.
        for (int tick = 0; tick < 3 && scheduled(); ++tick) notice().checkAutoMsgByTime(); // the publishing one
        EXPECT_THAT(published(), IsEmpty());
        EXPECT_FALSE(scheduled());
    }
    EXPECT_TRUE(traced("NoticeDataManager: notice.json holds no notice list"));
}

TEST_F(NoticeDataManagerTest, ADownloadStillRunningWhenTheManagerGoesIsFreed)
{
    // The delay keeps the notice download open when the test body ends. The real check is
    // TearDown(), which drops the services, then the loop with its transfers, then the server,
    // while the request is still unanswered.
    server->setFault("/static/notice.json", tools::standin::Fault{.delay = std::chrono::milliseconds(2000)});
    notice().loadNotice();
    notice().loadGongGao();
    EXPECT_TRUE(notice().loading());
}

} // namespace
} // namespace ui_test
