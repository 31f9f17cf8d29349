// The dice treasure hunt on the interface root, over the real data managers, the content build's
// "ui_tanbao" and "ui_tanbao_second" and its prize table (square k of the stand-in's board shows
// entry k, square 7 entry 8, the triple prize, and square 8 entry 7, silver 5000), with effect
// sets that end when the test says and the tweens on the engine's juggler:
// - the squares: silver and gold pictures by amount, texts, grades and the sparkle, the flip;
// - the board page: a roll's chain (path, die face, notice, the square emptied), a lap end, the
//   buttons held during a roll, quit, the gold check, ten rolls, gains, replies outside the board,
//   and the page disposed mid-chain;
// - the hub cell: the open query, the free dice, the switch to the board and its query;
// - the road on the stand-in: the cell, the board, one roll to its landing notice.
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/displays/pk/PkFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/data/ListCollection.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoCell.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoItemIcon.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoManager.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoPage.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace ui_test {
namespace {

using qz::skills::effects::EffectFactory;
using qz::ui::displays::qiyu::tanbao::TanBaoCell;
using qz::ui::displays::qiyu::tanbao::TanBaoGainRender;
using qz::ui::displays::qiyu::tanbao::TanBaoGainwidow;
using qz::ui::displays::qiyu::tanbao::TanBaoItemIcon;
using qz::ui::displays::qiyu::tanbao::TanBaoItemInfo;
using qz::ui::displays::qiyu::tanbao::TanBaoManager;
using qz::ui::displays::qiyu::tanbao::TanBaoPage;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The code goes into both `itemid` and `type`, as in the entries that getTanBaoItems() builds.
// `index` is left alone, so these entries suit a single square and not checks by board place.
std::shared_ptr<TanBaoItemInfo> entry(std::int32_t code, std::int32_t count, std::int32_t level = 1)
{
    auto info = base::make<TanBaoItemInfo>();
    info->itemid = code;
    info->type = code;
    info->count = count;
    info->level = level;
    return info;
}

// Builds a roll reply: the free rolls left, the square reached, the square left and the prize's
// text. The default text matches the prize on square 8, silver 5000.
std::string roll(int oldPos, int pos, int free = 2, const char* msg = "银币x5000")
{
    return R"({"free": )" + std::to_string(free) + R"(, "pos": )" + std::to_string(pos) + R"(, "oldPos": )" +
           std::to_string(oldPos) + R"(, "msg": ")" + msg + R"("})";
}

// Two kinds of time are driven apart here: frames() moves tweens, while delayed calls wait for
// clock->advance() followed by settle(). Effects end only when a test calls loaded() and end() on
// them, so a chain stops at each effect until the test lets it go on.
class TanBaoTest : public PkFixture {
protected:
    void SetUp() override
    {
        PkFixture::SetUp();
        // The atlases and the prize table are copied into storage before any test opens a screen
        // that reads them.
        for (const char* atlas : {"ui_tanbao", "ui_tanbao_second", "ui_qiyu_header"})
            putContentAtlas(tmp / "storage", atlas);
        putContentTable(tmp / "storage", "Huodong");
        // From here on each effect set the client asks for is recorded in `made` and its calls are
        // logged in `effects`.
        data_test::FakeEffects::install(effects, made);
        data().player->yuanbao = 100;
        data().player->yinbi = 2500;
        qz::common::Constants::MainBoardHeight = 860;
        qz::ui::data::QiYuDataManager::pageHeight = 800;
    }
    void TearDown() override
    {
        // Windows close first and the lone square or cell is disposed while the stage still
        // stands; the base fixture is torn down last.
        closeAll();
        qz::ui::common::Loading::hideLoading();
        if (alone) alone->removeFromParent(true);
        alone.reset();
        qz::ui::data::EffectSlot::setFactory({});
        // Static values outlive a test, so the page height is put back to NaN, and the factory
        // above is emptied, to keep them from reaching the next one.
        qz::ui::data::QiYuDataManager::pageHeight = std::numeric_limits<double>::quiet_NaN();
        PkFixture::TearDown();
    }

    // The board page "0501" with the stand-in's board (the token on square 3, three free rolls).
    std::shared_ptr<TanBaoPage> board()
    {
        go("0501");
        answer(30, 2);
        run();
        frames(40); // the token's first move
        auto page = shown<TanBaoPage>();
        EXPECT_TRUE(page && page->xunBaoBtn());
        return page;
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) frame();
    }
    std::shared_ptr<data_test::FakeEffects> effectOf(std::int32_t key) const
    {
        // Searches from the newest effect back, so when a key was played several times the latest
        // one is returned. Null means it has not been asked for since `made` was last cleared,
        // which the tests use to wait for a stage of the chain.
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            if ((*it)->keys.at(0).get("effectKey").toInt() == key) return *it;
        return nullptr;
    }
    // The square the token stands on exactly; -1 between squares.
    static int tokenSquare(const TanBaoPage& page)
    {
        // At rest after the board opens, the token stands 3 scaled pixels to the right of its
        // square, so this gives -1 there. It matches a square only once a roll has put the token
        // on its path, which is why a walk from 3 records 3 first.
        for (std::size_t k = 0; k < page.icons().size(); ++k) {
            const auto& sq = *page.icons()[k];
            if (std::abs(sq.x() - page.tolvanIcon()->x()) < 1e-6 && std::abs(sq.y() - page.tolvanIcon()->y()) < 1e-6)
                return int(k);
        }
        return -1;
    }
    // The chain of the roll replied with `reply`, run to the prize's flight; the squares the token
    // stepped on, in order.
    std::vector<int> play(TanBaoPage& page, const std::string& reply, bool land = true)
    {
        // Clearing first makes sure that effectOf() finds this roll's die, halo and laugh and not
        // those of an earlier roll.
        made.clear();
        page.setData("tanBaoDie", base::Json::parse(reply));
        std::vector<int> walked;
        const auto die = effectOf(EffectFactory::KEY_SHAIZI);
        EXPECT_TRUE(die) << "the die plays first";
        // EXPECT_TRUE does not stop the function, so a missing effect returns early here, before
        // the null pointer would be used.
        if (!die) return walked;
        EXPECT_FALSE(page.shaiziBtn()->visible());
        die->loaded();
        // The end of the die effect is what sends the halo's picture on its flight; without this
        // call the chain would wait for good.
        die->end(0);
        frames(40); // the halo's flight
        const auto halo = effectOf(EffectFactory::KEY_GUANGHUAN);
        EXPECT_TRUE(halo) << "the halo effect after its picture's flight";
        if (!halo) return walked;
        halo->loaded();
        // Steps one frame at a time until the laugh effect appears, which marks the end of the
        // walk. The bound of 720 frames, 12 s, keeps a broken chain from hanging the test.
        for (int i = 0; i < 60 * 12 && !effectOf(EffectFactory::KEY_TOLVANXIAO); ++i) {
            frame();
            const int at = tokenSquare(page);
            // A square is noted once however many frames the token spends on it, and frames
            // between squares are passed over.
            if (at >= 0 && (walked.empty() || walked.back() != at)) walked.push_back(at);
        }
        const auto laugh = effectOf(EffectFactory::KEY_TOLVANXIAO);
        EXPECT_TRUE(laugh) << "the token laughs at the end of its path";
        // With `land` false the laugh is left unloaded, so the prize has not started to fly and
        // the caller can check the state before the landing. That caller has to load the laugh
        // itself.
        if (laugh && land) {
            laugh->loaded();
            frames(40); // the prize's flight
        }
        return walked;
    }
    bool rollEnabled(const TanBaoPage& page) const
    {
        return page.xunBaoBtn()->isEnabled() && page.xunShiCiBtn()->isEnabled() && page.shaiziBtn()->isEnabled();
    }
    bool rollDisabled(const TanBaoPage& page) const
    {
        // Not the plain opposite of rollEnabled(): both demand that the three buttons agree, so a
        // mixed state fails either check.
        return !page.xunBaoBtn()->isEnabled() && !page.xunShiCiBtn()->isEnabled() && !page.shaiziBtn()->isEnabled();
    }
    std::vector<std::string> sentDie(std::size_t from) const
    {
        std::vector<std::string> out;
        // Keeps only messages of group 30, in the order sent: 30/1 asks for the cell's data, 30/2
        // for the board, 30/3 for a roll and 30/4 for the gains. Traffic of other screens cannot
        // disturb the exact lists the tests compare.
        for (const auto& line : bodies(from))
            if (line.rfind("30/", 0) == 0) out.push_back(line);
        return out;
    }
    // A square alone on the stage.
    std::shared_ptr<TanBaoItemIcon> square()
    {
        // The board page is opened only to lend its atlas to the square. No board reply is given,
        // so the page's own squares play no part.
        go("0501");
        const auto page = shown<TanBaoPage>();
        EXPECT_TRUE(page);
        board_ = page ? page->getAtlas(TanBaoPage::ATLAS) : nullptr;
        auto sq = base::make<TanBaoItemIcon>(1, board_);
        // Remembered in `alone` so that TearDown() disposes it even when an assertion ends the
        // test early.
        alone = sq;
        stage->addChild(sq);
        return sq;
    }
    // Needs `board_`, so it is of use only after square() has run.
    std::string region(const engine::display::DisplayObject* part) const { return regionOf(part, board_); }

    std::shared_ptr<engine::display::DisplayObject> alone;
    std::shared_ptr<engine::textures::TextureAtlas> board_;
    std::vector<std::string> effects;
    std::vector<std::shared_ptr<data_test::FakeEffects>> made;
};

TEST_F(TanBaoTest, SilverAndGoldPicturesGoByAmount)
{
    // Each bound belongs to the smaller picture: 300000 is still "yinbi_s" and one more is
    // "yinbi"; 1000000 is still "yinbi" and one more is "yinbi_b".
    EXPECT_EQ(TanBaoItemIcon::yinbiPicture(300000), "yinbi_s");
    EXPECT_EQ(TanBaoItemIcon::yinbiPicture(300001), "yinbi");
    EXPECT_EQ(TanBaoItemIcon::yinbiPicture(1000000), "yinbi");
    EXPECT_EQ(TanBaoItemIcon::yinbiPicture(1000001), "yinbi_b");
    // Gold has four pictures, with changes seen at 101, by 301 and by 1001.
    EXPECT_EQ(TanBaoItemIcon::yuanbaoPicture(100), "yuanbao_l");
    EXPECT_EQ(TanBaoItemIcon::yuanbaoPicture(101), "yuanbao");
    EXPECT_EQ(TanBaoItemIcon::yuanbaoPicture(301), "yuanbao_b");
    EXPECT_EQ(TanBaoItemIcon::yuanbaoPicture(1001), "yuanbao_la");
}

TEST_F(TanBaoTest, ASquaresTextGradeAndSparkle)
{
    auto sq = square();
    ASSERT_TRUE(sq->pinJieImg());
    // The square's text splits its parts with a carriage return, while itemName() joins the same
    // parts on one line for use in a notice.
    sq->setItemInfo(entry(TanBaoItemIcon::TYPE_SKILL, 1, 2));
    EXPECT_EQ(sq->text()->text(), "忍术\r等级：2") << "no amount line";
    EXPECT_EQ(sq->itemName(), "忍术等级：2");
    sq->setItemInfo(entry(TanBaoItemIcon::TYPE_YINBI, 5000));
    EXPECT_EQ(sq->text()->text(), "银币\rx5000");
    EXPECT_EQ(sq->itemName(), "银币x5000");
    // The prize's picture comes from the shared icon atlas, unlike the frame and background below,
    // which are looked up in the board's atlas.
    EXPECT_EQ(regionOf(sq->prizePicture().get(), qz::ui::GameUI::atlas_icon()), "yinbi_s");
    EXPECT_TRUE(sq->stats()) << "the front face shows";
    EXPECT_FALSE(sq->text()->visible());

    made.clear();
    // Pictures exist for 1 to 5, so the grade is clamped: grade 0 draws "apt_1" and "bg_1", and
    // grade 6 draws "apt_5" and "bg_5".
    sq->setItemInfo(entry(TanBaoItemIcon::TYPE_YUANBAO, 10, 0));
    EXPECT_EQ(region(sq->pinJieImg().get()), "apt_1");
    EXPECT_EQ(region(sq->itemBg().get()), "bg_1");
    EXPECT_EQ(sq->effectGaoDengji(), nullptr) << "no sparkle up to level 4";
    EXPECT_TRUE(made.empty());
    sq->setItemInfo(entry(TanBaoItemIcon::TYPE_CAILIAO, 1, 6));
    EXPECT_EQ(region(sq->pinJieImg().get()), "apt_5");
    EXPECT_EQ(region(sq->itemBg().get()), "bg_5");
    ASSERT_EQ(made.size(), 1u) << "the sparkle above level 4";
    EXPECT_EQ(made[0]->keys.at(0).get("effectKey").toInt(), EffectFactory::KEY_GAODENGJI);
    // The sparkle starts only once its effect has loaded; until then the log holds no "start 0".
    made[0]->loaded();
    EXPECT_THAT(effects, Contains("start 0"));

    const auto shown = sq->pinJieImg();
    // The frame is compared by pointer, so redrawing an equal one would fail as well: null has to
    // leave the square untouched.
    sq->setItemInfo(nullptr);
    EXPECT_EQ(sq->pinJieImg(), shown) << "null changes nothing";
}

TEST_F(TanBaoTest, ATouchFlipsTheSquareAndItFlipsBackAfterOneAndAHalfSeconds)
{
    auto sq = square();
    sq->setItemInfo(entry(TanBaoItemIcon::TYPE_YINBI, 5000));
    run();
    // The touch goes to the flip holder, which carries both faces; tap() itself uses up three
    // frames of the turn.
    tap(*sq->flipHolder());
    EXPECT_FALSE(sq->flipHolder()->touchable()) << "no touch while it turns";
    frames(10); // 13 frames since the touch ended (the tap runs three): 0.22 s
    EXPECT_TRUE(sq->stats()) << "the faces switch past 0.25 s";
    // Three more frames make 16, about 0.27 s, just past the switch at 0.25 s.
    frames(3);
    EXPECT_FALSE(sq->stats());
    EXPECT_TRUE(sq->text()->visible());
    EXPECT_TRUE(sq->beiMian()->visible());
    // By 36 frames, 0.6 s, the turn is over: the holder is mirrored at scale -1 and takes touches
    // again.
    frames(20);
    EXPECT_DOUBLE_EQ(sq->flipHolder()->scaleX(), -1);
    EXPECT_TRUE(sq->flipHolder()->touchable());

    // The wait for the turn back runs on the clock and not on frames. At 1400 ms the 40 frames
    // show no movement; 200 ms more pass the limit, and the next 40 frames complete the turn.
    clock->advance(1400);
    settle();
    frames(40);
    EXPECT_FALSE(sq->stats()) << "not yet 1.5 s";
    clock->advance(200);
    settle();
    frames(40);
    EXPECT_TRUE(sq->stats()) << "flipped back";
    EXPECT_DOUBLE_EQ(sq->flipHolder()->scaleX(), 1);

    // Emptied after a landing: touches do nothing.
    sq->itemInfo = nullptr;
    // Entry and prize picture are both cleared, the state in which a landing leaves a square.
    sq->removeCell();
    EXPECT_EQ(sq->getCell(), nullptr);
    tap(*sq->flipHolder());
    frames(40);
    EXPECT_DOUBLE_EQ(sq->flipHolder()->scaleX(), 1);
    EXPECT_TRUE(sq->itemBg() && sq->pinJieImg()) << "frame and background stay";
}

TEST_F(TanBaoTest, ASquareDisposedMidFlipLeavesNoFlipBack)
{
    auto sq = square();
    sq->setItemInfo(entry(TanBaoItemIcon::TYPE_YINBI, 5000));
    run();
    // Taken once the square is at rest, so anything above this number belongs to the turn and has
    // to be gone after the disposal.
    const auto before = juggler->size();
    tap(*sq->flipHolder());
    // With the tap's three frames that makes eight, about 0.13 s, so the scale lies strictly
    // between 1 and -1.
    frames(5);
    // A reference of the test's own keeps the holder alive after the square is gone, so its scale
    // can still be read at the end.
    const auto holder = sq->flipHolder();
    ASSERT_GT(juggler->size(), before) << "turning";
    const double turned = holder->scaleX();
    ASSERT_GT(turned, -1);
    ASSERT_LT(turned, 1);
    sq->removeFromParent(true);
    // Both references, the fixture's and the test's, have to be dropped, or the square would live
    // on and prove nothing about its end.
    alone.reset();
    sq.reset();
    EXPECT_EQ(juggler->size(), before) << "the turn ends with the square";
    frames(40);
    // 2000 ms is past the 1.5 s wait, so a delayed turn back that had survived would run in the
    // frames after it.
    clock->advance(2000);
    settle();
    frames(40);
    EXPECT_EQ(juggler->size(), before) << "no turn back either";
    EXPECT_DOUBLE_EQ(holder->scaleX(), turned) << "nothing moves the faces of the square gone";
}

TEST_F(TanBaoTest, TheBoardShowsTheStandInsPrizesAndTheToken)
{
    auto page = board();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->freeShaiZiNumLabel()->text(), "3");
    EXPECT_EQ(page->goldLabel()->text(), "100");
    EXPECT_EQ(page->silverLabel()->text(), "2500");
    const auto& icons = page->icons();
    ASSERT_EQ(icons.size(), 20u);
    EXPECT_EQ(icons[0]->itemInfo->index, 19) << "square 0 always shows entry 19";
    // Squares 7 and 8 carry each other's entry numbers, so this fails if the page uses the
    // square's number in place of the reply's `choices`.
    EXPECT_EQ(icons[7]->itemInfo->index, 8);
    EXPECT_EQ(icons[8]->itemInfo->index, 7);
    // The resting place includes a small shift to the right that grows with the interface scale.
    EXPECT_DOUBLE_EQ(page->tolvanIcon()->x(), icons[3]->x() + 3 * qz::common::Constants::uiScale());
    EXPECT_DOUBLE_EQ(page->tolvanIcon()->y(), icons[3]->y());
    // The ring: square 4 at the top right, square 9 below it, square 14 at the bottom left.
    EXPECT_DOUBLE_EQ(icons[9]->x(), icons[5]->x());
    EXPECT_DOUBLE_EQ(icons[14]->x(), 0);
    EXPECT_GT(icons[14]->y(), icons[9]->y());
}

TEST_F(TanBaoTest, ARollFromThreeToEightWalksSixSquaresAndNamesThePrize)
{
    auto page = board();
    ASSERT_TRUE(page);
    // Marks the end of the log before the tap, so that sentDie(from) lists only what the roll
    // itself sends.
    const std::size_t from = traces.size();
    tap(*page->xunBaoBtn());
    EXPECT_THAT(sentDie(from), ElementsAre(R"(30/3 {"count":1})"));
    // The buttons are held from the moment the query goes out, not from the reply, so a second
    // roll cannot be sent in between.
    EXPECT_TRUE(rollDisabled(*page));

    // The path includes the square the token starts from: six squares for 8 - 3 = 5 steps, and the
    // die shows the steps. The walk stops short of the landing so that the held buttons can be
    // checked.
    EXPECT_THAT(play(*page, roll(3, 8), false), ElementsAre(3, 4, 5, 6, 7, 8));
    EXPECT_EQ(page->dieFace(), "shaizi_5");
    EXPECT_TRUE(page->shaiziBtn()->visible());
    EXPECT_TRUE(rollDisabled(*page)) << "until the prize has flown";
    // Loading the laugh starts the prize's flight. After 20 frames, 0.33 s, it is still in the
    // air; 20 more bring it down and free the buttons.
    effectOf(EffectFactory::KEY_TOLVANXIAO)->loaded();
    frames(20);
    EXPECT_TRUE(rollDisabled(*page));
    frames(20);
    EXPECT_TRUE(rollEnabled(*page));
    EXPECT_TRUE(noticeShown("恭喜你获得银币x5000"));
    // The square is emptied on the client when the prize lands; no new board is asked for.
    EXPECT_EQ(page->icons()[8]->itemInfo, nullptr) << "square 8 emptied";
    EXPECT_EQ(page->icons()[8]->getCell(), nullptr);
    EXPECT_THAT(sentDie(from), ElementsAre(R"(30/3 {"count":1})")) << "no board query";
}

TEST_F(TanBaoTest, ALapEndWalksToSquareZeroAndAsksForANewBoard)
{
    auto page = board();
    ASSERT_TRUE(page);
    tap(*page->xunBaoBtn());
    // Marked after the tap, so the roll's own 30/3 is left out and only what the lap end sends is
    // compared.
    std::size_t from = traces.size();
    // Position 0 after a higher one means a finished lap of 20 squares: 20 - 17 = 3 steps, through
    // 18 and 19 to 0.
    EXPECT_THAT(play(*page, roll(17, 0)), ElementsAre(17, 18, 19, 0));
    EXPECT_EQ(page->dieFace(), "shaizi_3");
    EXPECT_THAT(sentDie(from), ElementsAre("30/2 {}"));
    // Reaching square 0 asks for a new board in place of a prize, so the reply's text is not
    // announced.
    EXPECT_FALSE(noticeShown("恭喜你获得银币x5000"));
    EXPECT_TRUE(page->tolvanIcon()->visible());
    EXPECT_TRUE(rollEnabled(*page));

    tap(*page->xunBaoBtn());
    // 20 - 12 = 8 steps are more than a die has, so the face is capped while the token still walks
    // to 0.
    play(*page, roll(12, 0));
    EXPECT_EQ(page->dieFace(), "shaizi_6") << "eight steps, the die shows at most 6";
}

TEST_F(TanBaoTest, TheTriplePrizesNoticeIsItsSquaresText)
{
    auto page = board();
    ASSERT_TRUE(page);
    tap(*page->xunBaoBtn());
    // Square 7 holds entry 8, the triple prize. For it the notice is built from the square's own
    // text, so the reply's "ignored" must not show up.
    play(*page, roll(3, 7, 2, "ignored"));
    EXPECT_TRUE(noticeShown("恭喜你获得下次三倍奖励"));
}

TEST_F(TanBaoTest, QuitDuringARollOnlyTellsAndWhenIdleGoesToTheHub)
{
    auto page = board();
    ASSERT_TRUE(page);
    // The roll is sent but not answered, which already counts as a roll under way for the quit
    // button.
    tap(*page->xunBaoBtn());
    tap(*page->quitBtn());
    EXPECT_TRUE(noticeShown("探宝中..."));
    EXPECT_EQ(shown<TanBaoPage>(), page);
    // Once the chain has run to its landing, the same button leaves the page.
    play(*page, roll(3, 4));
    tap(*page->quitBtn());
    run(10);
    EXPECT_NE(shown<qz::ui::displays::qiyu::QiYuPage>(), nullptr) << "the events hub";
}

TEST_F(TanBaoTest, NoFreeRollAndTooLittleGoldOpensTheRechargeConfirmation)
{
    auto page = board();
    ASSERT_TRUE(page);
    // A reply without `choices` updates the free rolls and leaves the prizes as they are.
    page->setData("tanBaoRequest", base::Json::parse(R"({"free": 0, "pos": 3})"));
    // With no free roll left a roll has to be paid for, and 19 gold is too little.
    data().player->yuanbao = 19;
    const std::size_t from = traces.size();
    tap(*page->xunBaoBtn());
    run();
    // The check comes before the query: nothing is sent, and the buttons stay usable because no
    // roll began.
    EXPECT_THAT(sentDie(from), IsEmpty());
    EXPECT_EQ(open<qz::ui::displays::pop::ChongZhiConfirmWindow>().size(), 1u);
    EXPECT_TRUE(rollEnabled(*page));
}

TEST_F(TanBaoTest, TenRollsGoWhileFreeRollsLastThenStopAtTheGoldCheck)
{
    auto page = board();
    ASSERT_TRUE(page);
    // Too little for a paid roll from the start, so the series can go on only as long as the
    // replies leave free rolls.
    data().player->yuanbao = 19;
    const std::size_t from = traces.size();
    tap(*page->xunShiCiBtn());
    EXPECT_TRUE(page->isAuto());
    // The third number is the free rolls left: 2, 1, 0. The tap sends the first query and the ends
    // of the first two chains send the next ones. After the third chain nothing is free and the
    // gold check stops the series.
    play(*page, roll(3, 4, 2));
    play(*page, roll(4, 5, 1));
    play(*page, roll(5, 6, 0));
    run();
    EXPECT_THAT(sentDie(from), ElementsAre(R"(30/3 {"count":1})", R"(30/3 {"count":1})", R"(30/3 {"count":1})"));
    EXPECT_EQ(open<qz::ui::displays::pop::ChongZhiConfirmWindow>().size(), 1u);
    EXPECT_FALSE(page->isAuto());
    // A stopped series puts the counter back to ten, ready for the next press.
    EXPECT_EQ(page->autoNum(), 10);
    EXPECT_TRUE(rollEnabled(*page));
}

TEST_F(TanBaoTest, TenRollsGoOnAcrossALapEnd)
{
    auto page = board();
    ASSERT_TRUE(page);
    tap(*page->xunShiCiBtn());
    // Taken after the tap, so the series' first query is not in the list below.
    const std::size_t from = traces.size();
    play(*page, roll(17, 0, 5));
    // The next roll follows the board query at once, without waiting for the new board to arrive.
    EXPECT_THAT(sentDie(from), ElementsAre("30/2 {}", R"(30/3 {"count":1})"));
    EXPECT_TRUE(page->isAuto());
    // Two rolls have been sent, one by the tap and one after the lap: 10 - 2 = 8.
    EXPECT_EQ(page->autoNum(), 8);
}

TEST_F(TanBaoTest, GainsAsksAndItsReplyOpensTheWindow)
{
    auto page = board();
    ASSERT_TRUE(page);
    const std::size_t from = traces.size();
    // The button only sends the query; the window opens when the reply comes.
    tap(*page->deBaoBtn());
    EXPECT_THAT(sentDie(from), ElementsAre("30/4 {}"));
    answer(30, 4);
    run(10);
    const auto windows = open<TanBaoGainwidow>();
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_TRUE(windows[0]->list());
    const base::Value rows = windows[0]->list()->dataProvider()->data();
    // Row 0 is gold and row 1 silver, so at least two rows are needed before silver is read.
    ASSERT_GE(rows.length(), 2u);
    // The stand-in: silver 30000 x 1 (entry 0), 1000 x 3 (2), 10000 x 0 (5), 5000 x 2 (7).
    EXPECT_EQ(rows.get(std::size_t(1)).get("count").toNumber(), 30000 + 3000 + 10000);
    // The window holds a pool number above 0 while open. The list of windows keeps it alive after
    // closing, so the number can be seen going back to -1.
    const std::int32_t pool = windows[0]->poolid();
    EXPECT_GT(pool, 0);
    windows[0]->closeWindow();
    run();
    EXPECT_TRUE(open<TanBaoGainwidow>().empty());
    EXPECT_EQ(windows[0]->poolid(), -1) << "the pool released";
}

TEST_F(TanBaoTest, RepliesOutsideTheBoardAreTracedAndMoveNothing)
{
    auto page = board();
    ASSERT_TRUE(page);
    // The tap holds the buttons, so the check below shows that a refused reply frees them again
    // instead of leaving the page stuck.
    tap(*page->xunBaoBtn());
    made.clear();
    // Squares run from 0 to 19, so 25 is turned down before any effect is made, and a line in the
    // trace tells of it.
    page->setData("tanBaoDie", base::Json::parse(roll(3, 25)));
    EXPECT_TRUE(made.empty()) << "no die";
    EXPECT_TRUE(rollEnabled(*page));
    EXPECT_THAT(traces, Contains(::testing::HasSubstr("leaves the board")));

    const auto shown = page->icons()[4]->itemInfo;
    // Five choices reach squares 0 to 4 only. The last one, 99, has no entry, so square 4 keeps
    // its prize; position 40 is traced separately.
    page->setData("tanBaoRequest", base::Json::parse(R"({"free": 1, "pos": 40, "choices": [0, 1, 2, 3, 99]})"));
    EXPECT_EQ(page->icons()[4]->itemInfo, shown) << "entry 99 names no prize";
    EXPECT_THAT(traces, Contains(::testing::HasSubstr("names no prize")));
    EXPECT_THAT(traces, Contains(::testing::HasSubstr("is no square")));

    // A pos not after oldPos walks to pos alone; a square without a prize ends without a flight.
    EXPECT_THAT(play(*page, roll(6, 2)), ElementsAre(2));
    EXPECT_TRUE(rollEnabled(*page));
    // Only the picture is removed here. With nothing to fly, the chain ends after the walk and
    // still frees the buttons.
    page->icons()[5]->removeCell();
    EXPECT_THAT(play(*page, roll(2, 5)), ElementsAre(2, 3, 4, 5));
    EXPECT_TRUE(rollEnabled(*page));
}

TEST_F(TanBaoTest, ARollWithoutEffectsStillEnds)
{
    auto page = board();
    ASSERT_TRUE(page);
    // Each request for an effect now gives null, so no loaded or ended call will ever come and the
    // chain has to move on by itself.
    qz::ui::data::EffectSlot::setFactory([](const base::Value&, const auto&) { return nullptr; });
    tap(*page->xunBaoBtn());
    page->setData("tanBaoDie", base::Json::parse(roll(3, 5)));
    // Three seconds of frames are enough for the short walk from 3 to 5 and the landing.
    frames(60 * 3);
    EXPECT_TRUE(rollEnabled(*page));
    EXPECT_TRUE(noticeShown("恭喜你获得银币x5000"));
    EXPECT_EQ(page->icons()[5]->itemInfo, nullptr);
}

TEST_F(TanBaoTest, ThePageDisposedMidChainTakesItsStepsWithIt)
{
    auto page = board();
    ASSERT_TRUE(page);
    tap(*page->xunBaoBtn());
    made.clear();
    page->setData("tanBaoDie", base::Json::parse(roll(3, 8)));
    const auto die = effectOf(EffectFactory::KEY_SHAIZI);
    ASSERT_TRUE(die);
    die->loaded();
    die->end(0);
    frames(40);
    const auto halo = effectOf(EffectFactory::KEY_GUANGHUAN);
    ASSERT_TRUE(halo);
    halo->loaded();
    // The halo has loaded, so the walk has begun and its tweens are running when the page is left.
    frames(20); // the token on its way
    const auto token = page->tolvanIcon();
    go("04");
    run(10);
    // The test's own reference would keep the page alive after the switch, so it is dropped before
    // the late calls below.
    page.reset();
    EXPECT_EQ(shown<TanBaoPage>(), nullptr);
    EXPECT_THAT(effects, Contains("clear"));
    // Effects may report back after their page is gone. The test still holds both through `made`,
    // and these calls have to do nothing.
    die->end(0);
    halo->loaded();
    frames(200); // no tween of the page is left to complete
}

TEST_F(TanBaoTest, TheCellAsksOnOpenShowsTheFreeDiceAndOpensTheBoard)
{
    auto cell = base::make<TanBaoCell>();
    alone = cell;
    stage->addChild(cell);
    run();
    ASSERT_TRUE(cell->shaiziTf());
    // Before a reply the label shows only the unit, with no number in front.
    EXPECT_EQ(cell->shaiziTf()->text(), "个");
    std::size_t from = traces.size();
    cell->requestOpen();
    // Opening does not send the query at once: nothing has gone out after 400 ms, and it is there
    // by 500 ms.
    clock->advance(400);
    settle();
    EXPECT_THAT(sentDie(from), IsEmpty());
    clock->advance(100);
    settle();
    EXPECT_THAT(sentDie(from), ElementsAre("30/1 {}"));
    cell->setData("tanBaoOpen", base::Json::parse(R"({"free": 3})"));
    EXPECT_EQ(cell->shaiziTf()->text(), "3个");
    // Data under another key is passed over, even though it has a `free` field too.
    cell->setData("other", base::Json::parse(R"({"free": 5})"));
    EXPECT_EQ(cell->shaiziTf()->text(), "3个");

    // Dropped and wanted again: drawn anew, without a count.
    cell->removeDisExceptData();
    EXPECT_EQ(cell->shaiziTf(), nullptr);
    // Given while nothing is drawn, the count is not kept for later: the label made next starts
    // again without a number.
    cell->setData("tanBaoOpen", base::Json::parse(R"({"free": 4})"));
    cell->createUIWidthData();
    ASSERT_TRUE(cell->shaiziTf());
    EXPECT_EQ(cell->shaiziTf()->text(), "个");

    from = traces.size();
    // The tap's own steps, so that the busy indicator is seen before the board's frames.
    frame();
    touch(*cell->tanbaoBtn(), "began");
    touch(*cell->tanbaoBtn(), "ended");
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    run();
    // The page switches straight away, while its query waits for the clock; the send is checked
    // further down.
    EXPECT_NE(shown<TanBaoPage>(), nullptr) << "the board at once";
    EXPECT_THAT(sentDie(from), IsEmpty());
    // The cell may go with the switch; the board's query still goes.
    cell->removeFromParent(true);
    alone.reset();
    // All references to the cell are gone before the clock moves, so the delayed query cannot
    // depend on the cell being alive.
    cell.reset();
    clock->advance(500);
    settle();
    EXPECT_THAT(sentDie(from), ElementsAre("30/2 {}"));
}

TEST_F(TanBaoTest, TheCellsOpenQueryEndsWithIt)
{
    auto cell = base::make<TanBaoCell>();
    stage->addChild(cell);
    run();
    const std::size_t from = traces.size();
    cell->requestOpen();
    // The cell goes before its delay has passed. Unlike the board's query after the switch, its
    // own open query is dropped with it.
    cell->removeFromParent(true);
    cell.reset();
    clock->advance(1000);
    settle();
    EXPECT_THAT(sentDie(from), IsEmpty());
}

TEST_F(TanBaoTest, OnTheStandInTheCellTheBoardAndOneRollToItsNotice)
{
    // The level is set before the hub opens, since the hunt is listed only for a player who has
    // reached it.
    playerAt(20);
    std::size_t from = traces.size();
    go("04");
    answerAll(from);
    auto hub = shown<qz::ui::displays::qiyu::QiYuPage>();
    ASSERT_TRUE(hub);
    std::shared_ptr<TanBaoCell> cell;
    const auto& cells = hub->scroll()->cells();
    for (std::size_t i = 0; i < cells.size() && !cell; ++i) {
        cell = std::dynamic_pointer_cast<TanBaoCell>(cells[i]);
        // Turning to the cell's page is what makes it ask for its data, after the same delay as in
        // the cell's own test.
        if (cell) hub->onPageChanged(std::int32_t(i));
    }
    ASSERT_TRUE(cell) << "the treasure hunt is listed at level 20";
    run(10);
    from = traces.size();
    clock->advance(500);
    settle();
    EXPECT_THAT(sentDie(from), Contains("30/1 {}"));
    answer(30, 1);
    run();
    ASSERT_TRUE(cell->shaiziTf());
    EXPECT_EQ(cell->shaiziTf()->text(), "3个");

    from = traces.size();
    tap(*cell->tanbaoBtn());
    run(10);
    clock->advance(500);
    settle();
    EXPECT_THAT(sentDie(from), Contains("30/2 {}"));
    answer(30, 2);
    run();
    frames(40);
    auto page = shown<TanBaoPage>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->freeShaiZiNumLabel()->text(), "3");

    from = traces.size();
    tap(*page->xunBaoBtn());
    EXPECT_THAT(sentDie(from), ElementsAre(R"(30/3 {"count":1})"));
    made.clear();
    answer(30, 3);
    const auto die = effectOf(EffectFactory::KEY_SHAIZI);
    ASSERT_TRUE(die);
    die->loaded();
    die->end(0);
    frames(40);
    ASSERT_TRUE(effectOf(EffectFactory::KEY_GUANGHUAN));
    effectOf(EffectFactory::KEY_GUANGHUAN)->loaded();
    // Waits for the laugh for at most 300 frames, 5 s, and the assertion after it tells a timeout
    // from an arrival.
    for (int i = 0; i < 60 * 5 && !effectOf(EffectFactory::KEY_TOLVANXIAO); ++i) frame();
    ASSERT_TRUE(effectOf(EffectFactory::KEY_TOLVANXIAO));
    effectOf(EffectFactory::KEY_TOLVANXIAO)->loaded();
    frames(40);
    EXPECT_TRUE(noticeShown("恭喜你获得银币x5000"));
    // The free rolls go from 3 to 2 by the roll's reply alone; no further board query is answered
    // in between.
    EXPECT_EQ(page->freeShaiZiNumLabel()->text(), "2");
}

} // namespace
} // namespace ui_test
