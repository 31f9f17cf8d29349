/*
 * Builds the spoils window and the standings window of the guild challenge, and the two kinds of
 * row the standings show. Each window takes a texture pool number in its constructor, passes it to
 * the icons it creates in configUI, and flattens the rows holding them when the pool calls onfun.
 * The data records come from the constructor or from construct and must be in place before
 * configUI, which reads them once to lay everything out. Closing disposes the parts and returns
 * the pool. The flag _closed is shared by closeWindow and the destructor, so the pool is returned
 * exactly once.
 */
#include "qz/ui/displays/family/chuangguan/FamilyChuangGuanPopWindows.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ScrollContainer.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/data/banghui/BangWarRecords.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/family/FamilyTable.h"
#include "qz/ui/displays/qiandao/ItemIcon.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::displays::family::chuangguan {

using engine::events::EventDispatcher;
using net::data::banghui::BangMemberLing;
using net::data::banghui::BangWarInfo;
using net::data::banghui::BangWarPrize;
using net::data::banghui::BangWarRankList;
using net::data::banghui::BangWarSimpleInfo;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

namespace {

// Turns a layout measure into screen units through uiscaleNum, so offsets follow the interface
// scale. Coordinates read back from a placed part are already scaled and must not go through it
// again.
double us(double n)
{
    return QZUtil::uiscaleNum(n);
}

// Text colour of the standings rows, as red, green and blue bytes. The windows' own headings pass
// black instead.
constexpr std::uint32_t BROWN = 0x43281C;

// The field comes back at its default position and without a parent; the caller places it and adds
// it.
std::shared_ptr<engine::text::TextField> field(double w, double h, std::int32_t size, std::uint32_t colour,
                                               const std::string& text)
{
    auto made = plainText(w, h, size, colour, false, text);
    made->setHAlign("left");
    return made;
}

// Makes an icon with a number beside it. The number is written in full, without shortening, and
// the label takes no touches of its own.
std::shared_ptr<components::QZIconLabel> iconLabel(double width, const char* icon, std::int32_t value)
{
    auto label =
        base::make<components::QZIconLabel>(width, fonts::FontSize::getFontSizeFromPC(5), 0, "Verdana", "left");
    label->setIcon(icon, std::string("ICON"));
    label->setText(std::to_string(value));
    label->setTouchable(false);
    return label;
}

// A missing name becomes an empty text, so firstChars can take the result without a test of its
// own.
std::string nameOf(const std::optional<std::string>& name)
{
    return name.value_or("");
}

} // namespace

// Walks the bytes and counts characters: each pass steps over one lead byte and then over the
// continuation bytes, those whose top two bits are 10. For "家族A" (3 + 3 + 1 bytes) and a count of
// 2, `at` goes 0, 3, 6 and the result is "家族". A text shorter than the count comes back whole, and
// a count of 0 gives an empty text.
std::string firstChars(const std::string& text, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t n = 0; n < count && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(0, at);
}

// --- FamilyGuanZhanAndLingJiangPopWindow ------------------------------------------------------

FamilyGuanZhanAndLingJiangPopWindow::FamilyGuanZhanAndLingJiangPopWindow(std::shared_ptr<BangWarPrize> data)
    : QZPopupWindow(true, 0), _dataObj(data ? std::move(data) : base::make<BangWarPrize>())
{
    // The pool is taken this early because getItemSp hands its number to every icon. The callback
    // is bound to this object, so the pool must be released before the window is gone.
    _poolid = ResTexturePool::getInstance().addOnePool(
        ResTexturePool::OkFunc(this, &FamilyGuanZhanAndLingJiangPopWindow::onfun));
}

FamilyGuanZhanAndLingJiangPopWindow::~FamilyGuanZhanAndLingJiangPopWindow()
{
    // Covers a window destroyed without closeWindow having run; after a close the pool has already
    // been returned.
    if (!_closed) ResTexturePool::getInstance().releaseOnePool(_poolid);
}

void FamilyGuanZhanAndLingJiangPopWindow::construct(const base::Value& args)
{
    // An argument that holds no prize leaves the record from the constructor in place. The
    // constructor replaces null with an empty record, so _dataObj is never null and configUI reads
    // it without a test.
    if (auto prize = components::listRender::recordOf<BangWarPrize>(args.at(0))) _dataObj = prize;
}

void FamilyGuanZhanAndLingJiangPopWindow::configUI()
{
    QZPopupWindow::configUI();
    setTitle(TITLE);
    const double bgX = _bg ? _bg->x() : 0; // the frame's background, at its left edge

    _fPrizeTf = field(us(400), us(45), fonts::FontSize::NORMAL(), 0x000000, DES2);
    _fPrizeTf->setX(bgX + us(15));
    _fPrizeTf->setY(us(80));
    addChild(_fPrizeTf);

    const base::Value war = warRecord();
    const base::Value info = war.isObject() ? war.get("info") : base::Value();
    // Reads an item id out of the record's "info". A missing "info", a missing field or a value
    // that is not a number gives 0, for which getItemSp looks up no item.
    const auto id = [&](const char* name) {
        const base::Value value = info.isObject() ? info.get(name) : base::Value();
        return value.isNumber() ? static_cast<std::int32_t>(value.toNumber()) : 0;
    };
    // The second heading is placed from this edge and not from the chest row, so it stays put when
    // that row is left out. If us returned its input and the heading were 45 high, this would be
    // 80 + 45 = 125, the second heading would start at 245 and its rows at 290.
    const double fBottom = _fPrizeTf->y() + _fPrizeTf->height();
    // The record is needed as well as a positive total, because the item id comes from it. The
    // silver row further down has a fixed id and depends on its amount alone.
    if (_dataObj->total > 0 && war.isObject()) {
        _baoxiangItemSp = getItemSp(id("rankPrizeItemId"), _dataObj->total);
        _baoxiangItemSp->setX(_fPrizeTf->x());
        _baoxiangItemSp->setY(fBottom);
        addChild(_baoxiangItemSp);
    }

    _tPrizeTf = field(us(400), us(45), fonts::FontSize::NORMAL(), 0x000000, DES3);
    _tPrizeTf->setX(bgX + us(15));
    _tPrizeTf->setY(fBottom + us(120));
    addChild(_tPrizeTf);
    const double tBottom = _tPrizeTf->y() + _tPrizeTf->height();
    if (_dataObj->yinbi > 0) {
        _yinbiItemSp = getItemSp(qiandao::ItemIcon::TYPE_YINBI, _dataObj->yinbi);
        _yinbiItemSp->setX(_tPrizeTf->x());
        _yinbiItemSp->setY(tBottom);
        addChild(_yinbiItemSp);
    }
    if (_dataObj->itemCount > 0 && war.isObject()) {
        _junzhouItemSp = getItemSp(id("gatePrizeItemId"), _dataObj->itemCount);
        _junzhouItemSp->setX(_tPrizeTf->x());
        // The offset is fixed, so the gate prize keeps its place, with a gap above it, when there
        // is no silver row.
        _junzhouItemSp->setY(tBottom + us(130));
        addChild(_junzhouItemSp);
    }

    _guanzhanBtn = frameButton(_atlas, "text_guanzhan", "text_guanzhan_down");
    // Centres a button taken to be 215 wide, drops any fraction, then shifts it 15 to the left.
    // For a window width of 640 and a scale of 1: (640 - 215) / 2 = 212.5, floored to 212, minus
    // 15 gives 197.
    _guanzhanBtn->setX(std::floor((_width - us(215)) / 2) - us(15));
    _guanzhanBtn->setY(_height - us(107));
    _guanzhanBtn->addEventListener(engine::events::Event::TRIGGERED,
                                   EventDispatcher::Listener(this, &FamilyGuanZhanAndLingJiangPopWindow::onTrigger));
    addChild(_guanzhanBtn);
}

// Builds one spoils row: the icon, with the name and the count stacked to its right. The icon gets
// the window's pool number, which ties it to the pool that calls onfun. The caller places the row
// and adds it to the window.
std::shared_ptr<engine::display::Sprite> FamilyGuanZhanAndLingJiangPopWindow::getItemSp(std::int32_t itemId,
                                                                                        std::int32_t count)
{
    auto sprite = base::make<engine::display::Sprite>();
    auto icon = base::make<components::ItemIcon>(itemId, _poolid);
    sprite->addChild(icon);
    std::string name;
    // Positive ids are looked up in the item table. The silver type is tested only for ids that
    // are not positive and gets its name from here. An id without a readable name still yields a
    // row with its icon and count, and an empty name.
    if (itemId > 0) {
        const base::Value item = qz::common::dat::DatTool::getItemObj(itemId);
        const base::Value info = item.isObject() ? item.get("info") : base::Value();
        if (info.isObject() && info.get("name").isString()) name = info.get("name").toString();
    } else if (itemId == qiandao::ItemIcon::TYPE_YINBI) {
        name = "银币";
    }
    auto nameTf = field(us(400), us(45), fonts::FontSize::H2(), 0x000000, name);
    nameTf->setX(icon->x() + us(110));
    nameTf->setY(icon->y() + us(10));
    sprite->addChild(nameTf);
    auto countTf = field(us(400), us(45), fonts::FontSize::NORMAL(), 0x000000, "数量：" + std::to_string(count));
    countTf->setX(nameTf->x());
    countTf->setY(nameTf->y() + nameTf->height());
    sprite->addChild(countTf);
    return sprite;
}

void FamilyGuanZhanAndLingJiangPopWindow::onfun()
{
    // The list holds the addresses of the three fields, and a row that configUI left out is still
    // null, hence the test. The call can therefore also arrive before configUI has built anything.
    for (auto* row : {&_junzhouItemSp, &_yinbiItemSp, &_baoxiangItemSp}) {
        if (*row) (*row)->flatten();
    }
}

void FamilyGuanZhanAndLingJiangPopWindow::onTrigger(engine::events::Event*)
{
    // A further trigger after closing must not send the request again. Without a client the
    // request is skipped, but the window still closes.
    if (_closed) return;
    if (auto* client = data::ManagerSupport::client("requestWatchWarReplay"))
        client->modBanghui()->requestWatchWarReplay();
    const auto self = sharedAs<FamilyGuanZhanAndLingJiangPopWindow>(); // closing disposes it
    closeWindow();
}

void FamilyGuanZhanAndLingJiangPopWindow::closeWindow()
{
    if (_closed) return;
    // Set before the teardown starts, so a call that comes in while the parts are being disposed
    // returns at once and the pool is not released a second time.
    _closed = true;
    disposeAndClear(_fPrizeTf);
    disposeAndClear(_tPrizeTf);
    disposeAndClear(_baoxiangItemSp);
    disposeAndClear(_yinbiItemSp);
    disposeAndClear(_junzhouItemSp);
    disposeAndClear(_guanzhanBtn);
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    QZPopupWindow::closeWindow();
}

// --- FamilyZhanKuangCell ------------------------------------------------------------------------

std::int32_t FamilyZhanKuangCell::prizeCount(std::int32_t rank)
{
    const base::Value war = warRecord();
    if (!war.isObject()) return 1;
    // The prizes may be a list or an object keyed by the rank as text. In a list the rank itself
    // is the index, with no shift by one: rank 3 reads element 3 and needs at least four elements.
    // In an object the same rank reads the key "3". Any other shape leaves the entry undefined,
    // which counts as 0.
    const base::Value prizes = war.get("rankPrize");
    base::Value entry;
    // The sign is tested before the cast, since a negative rank would turn into a huge unsigned
    // index.
    if (prizes.isArray() && rank >= 0 && static_cast<std::size_t>(rank) < prizes.length())
        entry = prizes.at(static_cast<std::size_t>(rank));
    if (prizes.isObject()) entry = prizes.get(std::to_string(rank));
    return entry.isNumber() ? entry.toInt() : 0;
}

FamilyZhanKuangCell::FamilyZhanKuangCell(std::shared_ptr<engine::textures::TextureAtlas> atlas, std::int32_t itemId,
                                         std::shared_ptr<BangWarSimpleInfo> info, std::int32_t poolId)
{
    // With an empty record in place of null, the rest of the constructor can read its fields
    // freely.
    if (!info) info = base::make<BangWarSimpleInfo>();
    const double u = Constants::uiScale();
    _cellBg = scaledImage(atlas, "zk_cellbg");
    addChild(_cellBg);
    // The layout is a chain: the name stands right of this badge, the gates line under the name,
    // the level label right of the name and the token label under the level. Moving or resizing
    // the badge shifts all of them.
    _numBg = getRank(atlas, *info);
    _numBg->setX(us(40));
    _numBg->setY(us(10));
    addChild(_numBg);

    _nameTf = field(us(200), us(45), fonts::FontSize::H2(), BROWN, firstChars(nameOf(info->bangName), 7));
    _nameTf->setAutoScale(true); // seven wide characters outgrow the field at this size: they shrink
    _nameTf->setX(_numBg->x() + _numBg->width());
    _nameTf->setY(_numBg->y() + us(20));
    addChild(_nameTf);
    _infoTf = field(us(200), us(45), fonts::FontSize::NORMAL(), BROWN, "闯过" + std::to_string(info->round) + "关");
    _infoTf->setX(_nameTf->x());
    _infoTf->setY(_nameTf->y() + _nameTf->height());
    addChild(_infoTf);

    _levelIcon = iconLabel(us(100), "level_white", info->level);
    _levelIcon->setX(_nameTf->x() + _nameTf->width());
    _levelIcon->setY(_nameTf->y());
    addChild(_levelIcon);
    _lingIcon = iconLabel(us(100), "ling", info->ling);
    _lingIcon->setX(_levelIcon->x());
    _lingIcon->setY(_levelIcon->y() + _levelIcon->height() + us(20));
    addChild(_lingIcon);

    _itemicon = base::make<qiandao::ItemIcon>(itemId, poolId, nullptr, nullptr, 0);
    // The icon is drawn at nine tenths of the interface scale; for a scale of 2 that is 1.8.
    _itemicon->setScale(0.9 * u);
    _itemicon->setX(_cellBg->x() + _cellBg->width() - us(150));
    _itemicon->setY(us(5));
    // The count depends on the rank alone, while itemId only chooses the icon. It is kept in
    // prize_ so that prize() reports the number that was drawn.
    prize_ = prizeCount(info->rank);
    _itemicon->drawNumbg(prize_);
    addChild(_itemicon);
}

// Returns the badge unparented and also stores the chosen background name in badgeBg_, so a later
// call changes what badgeBackground() reports. Rank 3 gives "zk_rankbg" with "zk_3", rank 4 gives
// "zk_rankbg1" with "zk_4".
std::shared_ptr<engine::display::Sprite> FamilyZhanKuangCell::getRank(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas, const BangWarSimpleInfo& info)
{
    auto badge = base::make<engine::display::Sprite>();
    badgeBg_ = info.rank <= 3 ? "zk_rankbg" : "zk_rankbg1";
    auto bg = scaledImage(atlas, badgeBg_.c_str());
    badge->addChild(bg);
    const std::string numberName = "zk_" + std::to_string(info.rank);
    auto number = scaledImage(atlas, numberName.c_str());
    // The cast comes before the division, so the number lands on whole units. A background 80 wide
    // at 0 and a number 31 wide give 49 / 2 = 24.
    number->setX(static_cast<std::int32_t>(bg->x() + bg->width() - number->width()) / 2);
    number->setY(static_cast<std::int32_t>(bg->y() + bg->height() - number->height()) / 2);
    badge->addChild(number);
    badge->setTouchable(false);
    return badge;
}

// Disposes the cell's own parts and then the Sprite base. The pool is not released here, because
// the cell only borrows its number from the window.
void FamilyZhanKuangCell::dispose()
{
    disposeAndClear(_cellBg);
    disposeAndClear(_numBg);
    disposeAndClear(_nameTf);
    disposeAndClear(_infoTf);
    disposeAndClear(_levelIcon);
    disposeAndClear(_lingIcon);
    disposeAndClear(_itemicon);
    Sprite::dispose();
}

// --- FamilyZhanKuangCell2 -----------------------------------------------------------------------

FamilyZhanKuangCell2::FamilyZhanKuangCell2(std::shared_ptr<BangWarInfo> info, std::int32_t myround, std::int32_t type)
{
    if (!info) info = base::make<BangWarInfo>();
    // Adds each text line to this row as soon as it is made, so the callers only have to set its
    // y.
    const auto line = [&](const std::string& text) {
        auto made = field(us(400), us(35), fonts::FontSize::LITTLE_SMALL(), BROWN, text);
        addChild(made);
        return made;
    };
    _cgTf = line(std::string(type == 1 ? "家族昨日闯过：" : "家族今日闯过：") + std::to_string(myround) + "关");
    _cgMaxTf = line("家族历史最高记录：" + std::to_string(info->historyRound) + "关");
    _cgMaxTf->setY(_cgTf->y() + _cgTf->height());
    _cgLingUsedTf = line("家族闯关令使用情况：");
    _cgLingUsedTf->setY(_cgMaxTf->y() + _cgMaxTf->height());

    const double labelsY = _cgLingUsedTf->y() + _cgLingUsedTf->height();
    // The four labels are laid out outwards from this point, in the order hp, attack, defence, mp,
    // with a gap of 30 between neighbours; the middle gap is made of 15 on either side. The attack
    // and defence labels must be placed first, because the outer two are measured from them.
    const double c = Constants::StageWidth / 2 - us(70);
    _hpLabel = iconLabel(us(120), "hp", info->hp);
    _gongLabel = iconLabel(us(120), "attack", info->atk);
    _defLabel = iconLabel(us(120), "define", info->def);
    _mpLabel = iconLabel(us(120), "mp", info->mp);
    _gongLabel->setX(c - us(15) - _gongLabel->width());
    _hpLabel->setX(_gongLabel->x() - us(30) - _hpLabel->width());
    _defLabel->setX(c + us(15));
    _mpLabel->setX(_defLabel->x() + _defLabel->width() + us(30));
    for (const auto& label : {_hpLabel, _gongLabel, _defLabel, _mpLabel}) {
        label->setY(labelsY);
        addChild(label);
    }

    _memberTf = line("参与成员：");
    _memberTf->setY(_gongLabel->y() + _gongLabel->height() + us(8));
    // Grows by the height of each row added. Null members are skipped before that, so they leave
    // no gap.
    double y = _memberTf->y() + _memberTf->height();
    for (const auto& member : info->joiners.array) {
        if (!member) continue;
        auto row = getMemberInfo(*member);
        row->setX(us(70));
        row->setY(y);
        y += row->height();
        addChild(row);
        _memberArr.push_back(row);
    }
}

// Besides building the line, this appends the shortened name to memberNames_, so each call adds
// one entry. The constructor calls it once per member shown, which keeps names and rows in the
// same order. The caller places the row and keeps it in _memberArr.
std::shared_ptr<engine::display::Sprite> FamilyZhanKuangCell2::getMemberInfo(const BangMemberLing& member)
{
    auto row = base::make<engine::display::Sprite>();
    const std::string name = firstChars(nameOf(member.name), 8);
    memberNames_.push_back(name);
    auto nameTf = field(us(200), us(35), fonts::FontSize::LITTLE_SMALL(), BROWN, name);
    row->addChild(nameTf);
    auto level = iconLabel(us(120), "level_white", member.level);
    level->setX(nameTf->x() + nameTf->width());
    row->addChild(level);
    auto used = field(us(50), us(35), fonts::FontSize::LITTLE_SMALL(), BROWN, "使用");
    used->setX(level->x() + level->width() + us(15));
    row->addChild(used);
    auto ling = iconLabel(us(120), "ling", member.ling);
    ling->setX(used->x() + used->width());
    row->addChild(ling);
    row->setTouchable(false);
    return row;
}

void FamilyZhanKuangCell2::dispose()
{
    for (auto& row : _memberArr) disposeAndClear(row);
    _memberArr.clear();
    disposeAndClear(_cgTf);
    disposeAndClear(_cgMaxTf);
    disposeAndClear(_cgLingUsedTf);
    disposeAndClear(_gongLabel);
    disposeAndClear(_defLabel);
    disposeAndClear(_hpLabel);
    disposeAndClear(_mpLabel);
    disposeAndClear(_memberTf);
    Sprite::dispose();
}

// --- FamilyZhanKuangPopWindow -------------------------------------------------------------------

FamilyZhanKuangPopWindow::FamilyZhanKuangPopWindow(std::int32_t type, std::shared_ptr<BangWarRankList> list)
    : QZPopupWindow(true, 0), _type(type), _zkdata(list ? std::move(list) : base::make<BangWarRankList>())
{
    // The number goes to each ranked cell for its prize icon. The own guild's row has no such icon
    // and gets none.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &FamilyZhanKuangPopWindow::onfun));
}

FamilyZhanKuangPopWindow::~FamilyZhanKuangPopWindow()
{
    if (!_closed) ResTexturePool::getInstance().releaseOnePool(_poolid);
}

void FamilyZhanKuangPopWindow::construct(const base::Value& args)
{
    // The type is always overwritten, the list only when the argument holds one. _zkdata therefore
    // stays non-null, as the constructor left it.
    _type = args.at(0).toInt();
    if (auto list = components::listRender::recordOf<BangWarRankList>(args.at(1))) _zkdata = list;
}

void FamilyZhanKuangPopWindow::initialize()
{
    // The atlas must be registered before configUI runs, since the list background and the ranked
    // cells fetch it with getAtlas.
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void FamilyZhanKuangPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const bool yesterday = _type == 1;
    setTitle(yesterday ? "昨日战况" : "今日战况");
    const double bgX = _bg ? _bg->x() : 0; // the frame's background, at its left edge

    _infoTf = plainText(us(300), us(35), fonts::FontSize::LITTLE_SMALL(), 0x000000, false,
                        std::string(yesterday ? "本家族昨日闯过：" : "本家族今日闯过：") +
                            std::to_string(_zkdata->myround) + "关");
    _infoTf->setHAlign("center");
    _infoTf->setX(bgX + us(20));
    _infoTf->setY(us(70));
    addChild(_infoTf);
    _infoTf1 =
        field(us(200), us(35), fonts::FontSize::LITTLE_SMALL(), 0x000000, "排名：" + std::to_string(_zkdata->myrank));
    // Set against the right edge of the stage, not of the frame, using the field's own width.
    _infoTf1->setX(Constants::StageWidth - _infoTf1->width());
    _infoTf1->setY(_infoTf->y());
    addChild(_infoTf1);

    _cellBg = scaledImage(getAtlas(ATLAS), "zk_bg");
    // The background is sized and placed before the column is made, because the column takes over
    // its rectangle.
    _cellBg->setWidth(_width - us(40));
    _cellBg->setX(bgX + us(20));
    _cellBg->setY(_infoTf->y() + _infoTf->height());
    addChild(_cellBg);

    _cellList = rowColumn(_cellBg->x(), _cellBg->y(), _cellBg->width(), _cellBg->height());
    addChild(_cellList);

    _btnOk = frameButton(_atlas, "text_ok");
    _btnOk->setX(std::floor((_width - us(215)) / 2) - us(15));
    _btnOk->setY(_height - us(107));
    _btnOk->addEventListener(engine::events::Event::TRIGGERED,
                             EventDispatcher::Listener(this, &FamilyZhanKuangPopWindow::onTrigger));
    addChild(_btnOk);

    // The ranked cells go into the column before the own guild's row, which puts that row at the
    // end.
    addMemberCell(_zkdata->top.array);
    ownRow_ = base::make<FamilyZhanKuangCell2>(_zkdata->mybang, _zkdata->myround, _type);
    _cellList->addChild(ownRow_);
}

// Replaces the ranked cells: the old ones are disposed first, even when there is no column to
// fill. The own guild's row is not touched.
void FamilyZhanKuangPopWindow::addMemberCell(const std::vector<std::shared_ptr<BangWarSimpleInfo>>& list)
{
    for (auto& cell : _cells) disposeAndClear(cell);
    _cells.clear();
    if (!_cellList) return;
    for (const auto& entry : list) {
        // Guilds without a rank or without a passed gate get no cell. Of rank 1 with round 5 and
        // rank 2 with round 0 only the first is shown, so an index into _cells need not match one
        // into the list.
        if (!entry || entry->rank == 0 || entry->round == 0) continue;
        auto cell = base::make<FamilyZhanKuangCell>(getAtlas(ATLAS), FamilyZhanKuangCell::PRIZE_ITEM, entry, _poolid);
        _cellList->addChild(cell);
        _cells.push_back(cell);
    }
}

void FamilyZhanKuangPopWindow::onfun()
{
    for (const auto& cell : _cells) {
        if (cell) cell->flatten();
    }
}

void FamilyZhanKuangPopWindow::onTrigger(engine::events::Event*)
{
    const auto self = sharedAs<FamilyZhanKuangPopWindow>(); // closing disposes it
    closeWindow();
}

void FamilyZhanKuangPopWindow::closeWindow()
{
    if (_closed) return;
    _closed = true;
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    // The rows are disposed before the column that contains them.
    for (auto& cell : _cells) disposeAndClear(cell);
    _cells.clear();
    disposeAndClear(ownRow_);
    disposeAndClear(_infoTf);
    disposeAndClear(_infoTf1);
    disposeAndClear(_cellBg);
    disposeAndClear(_cellList);
    disposeAndClear(_btnOk);
    QZPopupWindow::closeWindow();
}

} // namespace qz::ui::displays::family::chuangguan
