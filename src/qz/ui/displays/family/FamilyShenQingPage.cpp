/*
 * Builds the page of applications and its rows, and turns their buttons into guild requests. A
 * delivery is kept in _memberlist and passes through show, which has the data manager make a
 * sorted list for the row renderer; the sort buttons run show again on the same kept data. The
 * rows take their atlas and ids from their own record, so they need no link back to the page. Both
 * classes drop their button listeners before disposing the buttons.
 */
#include "qz/ui/displays/family/FamilyShenQingPage.h"

#include "base/Utf16.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/family/FamilyDataManager.h"

namespace qz::ui::displays::family {

using engine::events::EventDispatcher;
using Key = game::dataCenter::ClientDataType;
using qz::common::Constants;
using qz::common::QZUtil;

namespace {

// Whether the viewer's post manages applications (the leader, a deputy).
bool manages()
{
    // Without a data manager nobody manages. The post is read anew on each call: the page asks at
    // the click, a row asks while it builds its buttons.
    const auto* family = data::manager<FamilyDataManager>();
    return family && (family->myRank == FamilyDataManager::MEMBER_POST_ZUZHANG ||
                      family->myRank == FamilyDataManager::MEMBER_POST_FUZUZHANG);
}

} // namespace

// --- FamilyShenQingPage -----------------------------------------------------------------------

FamilyShenQingPage::FamilyShenQingPage() : UIWindow(NORMAL)
{
    // Subscribed before the list exists; a delivery that came that early would be kept in
    // _memberlist, but show would have no list to fill.
    onData(Key::FAMILY_SHENGQING, &FamilyShenQingPage::onApplicants);
}

void FamilyShenQingPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void FamilyShenQingPage::initUI()
{
    UIWindow::initUI();
    const double W = Constants::StageWidth;
    const auto atlas = getAtlas(ATLAS);
    // The columns adjoin: with a stage 640 wide they start at 0, 220 and 360 and are 220, 140 and
    // 140 wide. The rows compute their own columns in applyData, so a change here does not move
    // their texts.
    const FamilyTableHead head = addTableHead(*this, atlas, "txt_familyshenqing", 0x43281C,
                                              {{"申请队伍", columnAt(0, W / 4 + 60)},
                                               {"等级", columnAt(W / 4 + 60, W / 4 - 20)},
                                               {"竞技排名", columnAt(W / 2 + 40, W / 4 - 20)}});
    _tabPanel = head.title;
    const auto& yun = head.cloud;

    // The buttons share skins, the line below the clouds and one listener; onclick tells them
    // apart by pointer. The x is left to the caller, because it depends on the finished width.
    const auto button = [&](const char* upIcon, const char* downIcon) {
        auto btn = iconButton(atlas, "upskin", "downskin", upIcon, downIcon);
        btn->setY(yun->y() + yun->height() + QZUtil::uiscaleNum(20));
        btn->addEventListener(engine::events::Event::TRIGGERED,
                              EventDispatcher::Listener(this, &FamilyShenQingPage::onclick));
        addChild(btn);
        return btn;
    };
    _levelBtn = button("txt_level_up", "txt_level_down");
    // Placed first, as the other two take their x from it. The difference is cut to a whole number
    // before halving: 640 - 151 = 489 gives 244.
    _levelBtn->setX(static_cast<std::int32_t>(W - _levelBtn->width()) >> 1);
    _jujueBtn = button("txt_all_jujue_up", "txt_all_jujue_down");
    _jujueBtn->setX(_levelBtn->x() - _jujueBtn->width() - QZUtil::uiscaleNum(30));
    _jingjiBtn = button("txt_jingji_up", "txt_jingji_down");
    _jingjiBtn->setX(_levelBtn->x() + _levelBtn->width() + QZUtil::uiscaleNum(30));

    _memberList = addRowList(*this, _levelBtn->y() + _levelBtn->height() + QZUtil::uiscaleNum(20));
    _memberList->setItemRendererType(components::QzList::RendererClass::of<FamilyShenQingRender>());

    _backBtn = addBackButton(*this, atlas, _tabPanel->y());
    _backBtn->addEventListener(engine::events::Event::TRIGGERED,
                               EventDispatcher::Listener(this, &FamilyShenQingPage::onclick));

    // Asked last, when the list that onApplicants fills through show is in place. Without a client
    // nothing is sent and the list stays empty.
    if (auto* client = data::ManagerSupport::client("requestApplyList")) client->modBanghui()->requestApplyList();
}

// Keeps _memberlist an array whatever arrives, so show and the sort buttons need no check of their
// own. A new delivery goes back to the level order, even if the viewer had chosen rank.
void FamilyShenQingPage::onApplicants(const base::Value& value)
{
    const base::Value members = data::ManagerSupport::property(value, "members");
    _memberlist = members.kind() == base::Value::Kind::Array ? members : base::Value::array();
    show("level");
}

// Makes a new data provider from the kept applicants and leaves _memberlist as it is. The atlas
// goes along because each row looks for one in its record. Does nothing before initUI or after
// dispose, when there is no list.
void FamilyShenQingPage::show(const char* sortKey)
{
    auto* family = data::manager<FamilyDataManager>();
    if (_memberList && family)
        _memberList->setDataProvider(family->getFamilyShenQingList(getAtlas(ATLAS), _memberlist, sortKey));
}

void FamilyShenQingPage::onclick(engine::events::Event* event)
{
    if (!event) return;
    const auto* target = event->currentTarget();
    // A button not built or already cleared matches nothing, not even a null target.
    const auto is = [target](const std::shared_ptr<components::QZButton>& btn) { return btn && target == btn.get(); };
    if (is(_backBtn)) {
        data::ManagerSupport::swapPage(BACK_PAGE);
    } else if (is(_jujueBtn)) {
        if (!manages()) {
            game::handlers::GameHandle::getInstance().addSystemNotice(NO_RIGHT);
            return;
        }
        // The kept applicants go as well as the visible rows; otherwise the next sort would bring
        // the rejected ones back through show. This happens whether or not a client is there to
        // send the request.
        _memberlist = base::Value::array();
        if (_memberList) _memberList->setDataProvider(data::ManagerSupport::collection(base::Value::array()));
        if (auto* client = data::ManagerSupport::client("requestRejectAll")) client->modBanghui()->requestRejectAll();
    } else if (is(_jingjiBtn)) {
        show("rank");
    } else if (is(_levelBtn)) {
        show("level");
    }
}

void FamilyShenQingPage::dispose()
{
    // The loop runs over the addresses of the members, so that disposeAndClear empties the members
    // themselves and not copies. The null check covers a page disposed before initUI built its
    // buttons.
    for (auto* btn : {&_jujueBtn, &_levelBtn, &_jingjiBtn, &_backBtn}) {
        if (*btn) {
            (*btn)->removeEventListener(engine::events::Event::TRIGGERED,
                                        EventDispatcher::Listener(this, &FamilyShenQingPage::onclick));
        }
        disposeAndClear(*btn);
    }
    disposeAndClear(_tabPanel);
    disposeAndClear(_memberList);
    _memberlist = base::Value::array();
    UIWindow::dispose();
}

// --- FamilyShenQingRender ---------------------------------------------------------------------

FamilyShenQingRender::FamilyShenQingRender() : FamilyRowRender(false) {}

// Until a background exists the row reports a stand-by height of 118 scaled pixels, 59 at a scale
// of 0.5, in place of the 111 of the base class.
double FamilyShenQingRender::height() const
{
    return _cellbg ? _cellbg->height() : 118 * Constants::uiScale();
}

// Builds the row from nothing for each record: the old parts go first, or texts and buttons would
// pile up when a row gets new data. Background, texts and buttons are added in that order, so the
// background lies beneath.
void FamilyShenQingRender::applyData()
{
    removeAllDis();
    const double W = Constants::StageWidth;
    const auto atlas = _data.get("atlas").asObject<engine::textures::TextureAtlas>();
    _cellbg = atlas ? QZUtil::getImage("cellbg", atlas, true) : nullptr;
    if (!_cellbg) return; // a row made without the page's atlas shows nothing
    _cellbg->setScale(Constants::uiScale());
    // Set after the uniform scale, which would otherwise replace it: the height keeps the
    // interface scale while the width spans the stage.
    _cellbg->setWidth(W);
    addChild(_cellbg);

    // A missing or null field gives an empty text instead of the printed form of null.
    const auto textOf = [&](const char* name) {
        const base::Value v = _data.get(name);
        return v.isNullish() ? std::string() : v.toString();
    };
    const FamilyTableColumn columns[] = {columnAt(0, W / 5 + 80), columnAt(W / 5 + 80, W / 5 - 20),
                                         columnAt(2 * W / 5 + 60, W / 5 - 20)};
    const std::string texts[] = {base::utf16::substr(textOf("sname"), 0, NAME_CHARS), textOf("level"), textOf("rank")};
    // Centres the texts on the background. The 45 is the field height columnText uses, so the two
    // must change together: at scale 1, with a background 118 high at y 0, 118 - 45 = 73 gives 36.
    const double y = static_cast<std::int32_t>(_cellbg->y() + _cellbg->height() - QZUtil::uiscaleNum(45)) >> 1;
    for (std::int32_t i = 0; i < 3; ++i) {
        auto tf = columnText(columns[i], texts[i], i == 0 ? 0xE87400 : 0xFFFFFE, true);
        tf->setY(y);
        addChild(tf);
        // Kept so that removeParts can dispose it; moved only here, after the last use of tf.
        _infoArr.push_back(std::move(tf));
    }

    const auto button = [&](const char* up, const char* down) {
        auto btn = components::listRender::pageButton(atlas, up, down);
        // Sizes the button now, since its height is needed on the next line and its width for the
        // x below.
        btn->validateSize();
        btn->setY(static_cast<std::int32_t>(_cellbg->y() + _cellbg->height() - btn->height()) >> 1);
        btn->addEventListener(engine::events::Event::TRIGGERED,
                              EventDispatcher::Listener(this, &FamilyShenQingRender::onTriggeredlistener));
        // Hidden, not left out: the positions below need both buttons. The post is read once per
        // build, so a change of post shows only when the row is built again.
        btn->setVisible(manages());
        addChild(btn);
        return btn;
    };
    _pizhunBtn = button("btn_pizhun_click", "btn_pizhun_clicked");
    // Laid out from the right edge inwards, approve before reject. At scale 1, with a row 640 wide
    // and buttons of 90, approve stands at 530 and reject at 430.
    _pizhunBtn->setX(_cellbg->width() - _pizhunBtn->width() - QZUtil::uiscaleNum(20));
    _jujueBtn = button("btn_jujue_click", "btn_jujue_clicked");
    _jujueBtn->setX(_pizhunBtn->x() - _jujueBtn->width() - QZUtil::uiscaleNum(10));
}

void FamilyShenQingRender::onTriggeredlistener(engine::events::Event* event)
{
    if (!event || _data.isNullish()) return;
    const auto* target = event->currentTarget();
    // Read from the record at the click, so the request names the applicant the row holds at that
    // moment.
    const std::int32_t serverId = components::listRender::integer(_data, "server_id");
    const std::int32_t playerId = components::listRender::integer(_data, "player_id");
    if (_pizhunBtn && target == _pizhunBtn.get()) {
        if (auto* client = data::ManagerSupport::client("requestAcceptApply"))
            client->modBanghui()->requestAcceptApply(serverId, playerId);
    } else if (_jujueBtn && target == _jujueBtn.get()) {
        if (auto* client = data::ManagerSupport::client("requestRejectApply"))
            client->modBanghui()->requestRejectApply(serverId, playerId);
    }
}

// Shared by applyData and dispose. The buttons belong to this class and go here; background and
// texts belong to the base and go in removeParts. A row with no parts yet passes through
// unchanged.
void FamilyShenQingRender::removeAllDis()
{
    for (auto* btn : {&_jujueBtn, &_pizhunBtn}) {
        if (*btn) {
            (*btn)->removeEventListener(engine::events::Event::TRIGGERED,
                                        EventDispatcher::Listener(this, &FamilyShenQingRender::onTriggeredlistener));
        }
        disposeAndClear(*btn);
    }
    removeParts();
}

void FamilyShenQingRender::dispose()
{
    // Run before the base's dispose, which calls removeParts again and then finds nothing left.
    removeAllDis();
    FamilyRowRender::dispose();
}

} // namespace qz::ui::displays::family
