/*
 * Lays out the ranking table and fills it from the server's list. initUI stacks the fixed parts
 * from top to bottom, each placed from the one above, and sends the request last, so the band and
 * the list exist when onRankList runs. That handler splits the reply: the first entry becomes the
 * text line on the band, and the others pass through FamilyDataManager to become the data of
 * FamilyRankRender rows. A tapped row only sends a request; the details come back to the page,
 * which opens the pop-up.
 */
#include "qz/ui/displays/family/FamilyRankPage.h"

#include "base/Utf16.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyInfoPopWindow.h"
#include "qz/ui/displays/family/FamilyJoinCell.h"
#include "qz/ui/displays/family/FamilyTable.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::family {

using engine::events::EventDispatcher;
using Key = game::dataCenter::ClientDataType;
using qz::common::Constants;
using qz::common::QZUtil;

namespace {

// Cuts by UTF-16 units, not bytes, so a Chinese character, three bytes in UTF-8, is not split. A
// six-character Chinese name keeps its first four; a character outside the basic plane, such as an
// emoji, counts as two.
std::string leaderShown(const std::string& name)
{
    return base::utf16::substr(name, 0, FamilyJoinCell::NAME_CHARS);
}

} // namespace

// --- FamilyRankPage ---------------------------------------------------------------------------

FamilyRankPage::FamilyRankPage() : UIWindow(NORMAL)
{
    onData(Key::FAMILY_RANK_LIST, &FamilyRankPage::onRankList);
    onData(Key::FAMILY_DETAIL, &FamilyRankPage::onDetail);
}

void FamilyRankPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void FamilyRankPage::initUI()
{
    UIWindow::initUI();
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const auto atlas = getAtlas(ATLAS);
    const auto image = [&](const char* name) { return scaledImage(atlas, name); };
    // The shared table code returns two parts needed here: the title, whose y also places the back
    // button, and the cloud, under which the first rule goes.
    const FamilyTableHead head = addTableHead(*this, atlas, "txt_familyrank", 0x43281C, QZUtil::uiscaleNum(25));
    _tabPanel = head.title;
    const auto& yun = head.cloud;

    auto rule = image("hengxian");
    rule->setWidth(W);
    rule->setY(yun->y() + yun->height() + QZUtil::uiscaleNum(10));
    addChild(rule);

    _infoBg = image("bg");
    _infoBg->setWidth(W);
    _infoBg->setY(rule->y() + rule->height());
    addChild(_infoBg);
    auto bandYun = image("yun");
    bandYun->setY(_infoBg->y());
    addChild(bandYun);
    auto bandYunRight = image("yun");
    // A negative scale mirrors the image about its own x, so it extends to the left from there.
    // With x at W it ends at the right edge: a cloud 100 wide on a stage 640 wide covers 540 to
    // 640.
    bandYunRight->setScaleX(-u);
    bandYunRight->setX(W);
    bandYunRight->setY(_infoBg->y());
    addChild(bandYunRight);
    // Besides being drawn, this image anchors the own-guild line: showMyFamilyInfo takes its y
    // from it and draws nothing while it is null.
    _familyLevelBg = image("family_level_bg");
    _familyLevelBg->setX(_infoBg->x() + QZUtil::uiscaleNum(30));
    _familyLevelBg->setY(_infoBg->y() + QZUtil::uiscaleNum(10));
    addChild(_familyLevelBg);

    auto rule2 = image("hengxian");
    rule2->setWidth(W);
    rule2->setY(_infoBg->y() + _infoBg->height());
    addChild(rule2);

    _familyList = addRowList(*this, rule2->y() + rule2->height() + QZUtil::uiscaleNum(5));
    _familyList->setItemRendererType(components::QzList::RendererClass::of<FamilyRankRender>());

    _backBtn = addBackButton(*this, atlas, _tabPanel->y());
    _backBtn->addEventListener(engine::events::Event::TRIGGERED,
                               EventDispatcher::Listener(this, &FamilyRankPage::onTriggeredListener));

    // Sent last, since onRankList fills parts built above. Without a client the page keeps its
    // empty table.
    if (auto* client = data::ManagerSupport::client("requestBanghuiList")) client->modBanghui()->requestBanghuiList();
}

void FamilyRankPage::clearMyFamilyInfo()
{
    // The texts are children of the page, not of the band, so each has to be removed by itself.
    for (const auto& tf : _myFamily) tf->removeFromParent(true);
    _myFamily.clear();
}

void FamilyRankPage::showMyFamilyInfo(const std::string& rank, const std::string& name, const std::string& leaderName,
                                      const std::string& level, const std::string& memberCount)
{
    // Clearing comes before the band check, so the old line goes even when no new one can be
    // drawn.
    clearMyFamilyInfo();
    if (!_familyLevelBg) return;
    // The order is that of the table's columns, and index 1, the guild name, gets its own colour
    // below. The loop's count of 5 must match this array.
    const std::string texts[] = {rank, name, leaderShown(leaderName), level, memberCount};
    for (std::int32_t i = 0; i < 5; ++i) {
        auto tf = columnText(i, texts[i], i == 1 ? 0xE87400 : 0xFFFFFE, true, QZUtil::uiscaleNum(25));
        tf->setY(_familyLevelBg->y() + QZUtil::uiscaleNum(25));
        addChild(tf);
        _myFamily.push_back(std::move(tf));
    }
}

void FamilyRankPage::onRankList(const base::Value& value)
{
    const auto guilds = FamilyDataManager::guildsOf(value);
    // The first place can hold a null entry, so a filled list is not enough. The next guild is not
    // moved up, as it would then be shown as the player's own.
    if (!guilds.empty() && guilds.front()) {
        const auto& own = *guilds.front();
        showMyFamilyInfo(std::to_string(own.rank), own.name.value_or(""), own.leader_name.value_or(""),
                         std::to_string(own.level), std::to_string(own.memberCount));
    } else {
        clearMyFamilyInfo();
        ::qz::common::Debug::qzTrace("FamilyRankPage: the ranking has no own guild first; no own line");
    }
    // Starts at index 1 whether or not entry 0 was usable, and drops null entries: own, A, null, B
    // leaves A and B.
    base::Value rest = base::Value::array();
    for (std::size_t i = 1; i < guilds.size(); ++i) {
        if (guilds[i]) rest.push(base::Value(guilds[i]));
    }
    auto* family = data::manager<FamilyDataManager>();
    // The atlas goes along with the data because applyData reads it from the row. With no guilds
    // left the provider is still set, so the previous reply's rows do not stay.
    if (_familyList && family) _familyList->setDataProvider(family->getFamilyRankList(getAtlas(ATLAS), rest));
}

void FamilyRankPage::onDetail(const base::Value& value)
{
    FamilyInfoPopWindow::open(value);
}

void FamilyRankPage::onTriggeredListener(engine::events::Event* event)
{
    if (event && _backBtn && event->currentTarget() == _backBtn.get()) data::ManagerSupport::swapPage(BACK_PAGE);
}

void FamilyRankPage::dispose()
{
    clearMyFamilyInfo();
    disposeAndClear(_familyLevelBg);
    disposeAndClear(_infoBg);
    if (_backBtn) {
        // Removal builds a new listener, which matches the added one by object and method. It must
        // happen while _backBtn is still set.
        _backBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                      EventDispatcher::Listener(this, &FamilyRankPage::onTriggeredListener));
    }
    disposeAndClear(_backBtn);
    disposeAndClear(_familyList);
    disposeAndClear(_tabPanel);
    UIWindow::dispose();
}

// --- FamilyRankRender -------------------------------------------------------------------------

FamilyRankRender::FamilyRankRender() : FamilyRowRender(false) {}

void FamilyRankRender::applyData()
{
    // A row can be given new data more than once, so the earlier parts go first; otherwise the new
    // texts would be drawn over the old.
    removeAllDis();
    const auto atlas = _data.get("atlas").asObject<engine::textures::TextureAtlas>();
    _cellbg = atlas ? QZUtil::getImage("info_bg", atlas, true) : nullptr;
    if (!_cellbg) return; // a row made without the page's atlas shows nothing
    _cellbg->setScale(Constants::uiScale());
    _cellbg->setWidth(Constants::StageWidth);
    _cellbg->addEventListener(engine::events::TouchEvent::TOUCH,
                              EventDispatcher::Listener(this, &FamilyRankRender::touchEventHandle));
    addChild(_cellbg);

    // A missing or null field becomes an empty text, which leaves its column blank and keeps the
    // other columns in place.
    const auto textOf = [&](const char* name) {
        const base::Value v = _data.get(name);
        return v.isNullish() ? std::string() : v.toString();
    };
    const std::string texts[] = {textOf("rank"), textOf("familyname"), leaderShown(textOf("zuzhangname")),
                                 textOf("level"), textOf("renshu")};
    // Centres a 45 u line on the background. The cast drops the fraction and the shift halves to a
    // whole number: with y 0, height 100 and 45 u equal to 45, 55 becomes 27.
    const double y = static_cast<std::int32_t>(_cellbg->y() + _cellbg->height() - QZUtil::uiscaleNum(45)) >> 1;
    for (std::int32_t i = 0; i < 5; ++i) {
        auto tf = columnText(i, texts[i], i == 1 ? 0xE87400 : 0x000000, true, QZUtil::uiscaleNum(25));
        tf->setY(y);
        addChild(tf);
        _infoArr.push_back(std::move(tf));
    }
}

void FamilyRankRender::onTouch(engine::events::TouchEvent*)
{
    // The player's own guild is skipped by id. Without a data centre that check cannot be made,
    // and the request is sent for whichever guild was tapped.
    const std::int32_t id = components::listRender::integer(_data, "banghui_id");
    const auto* centre = data::ManagerSupport::dataCenter();
    if (centre && id == centre->familyId) return;
    if (auto* client = data::ManagerSupport::client("requestBanghuiDetail"))
        client->modBanghui()->requestBanghuiDetail(id);
}

void FamilyRankRender::removeAllDis()
{
    // The listener comes off before removeParts, while _cellbg still points to the image it was
    // added to. The check covers a row that never had a background.
    if (_cellbg) {
        _cellbg->removeEventListener(engine::events::TouchEvent::TOUCH,
                                     EventDispatcher::Listener(this, &FamilyRankRender::touchEventHandle));
    }
    removeParts();
}

void FamilyRankRender::dispose()
{
    removeAllDis();
    FamilyRowRender::dispose();
}

} // namespace qz::ui::displays::family
