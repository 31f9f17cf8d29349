/*
 * Lets the player pick cards and souls to feed the selected mind art, and shows at once what level
 * they would bring. initUI builds the page from the art selected in the manager, and onBag fills
 * the two lists when the bag data is there. Each pick goes through setCellSelected, which records
 * it in _usedRoleOrSouls and works out the new level and vigour locally; nothing is sent until the
 * OK button leads to sendUpdate. The pending picks, the vigour counters and the levels gained are
 * shared by these methods and live as long as the page.
 */
#include "qz/ui/displays/xinfa/XinFaUpWindow.h"

#include "base/Error.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ProgressBar.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/TiledRowsLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/components/listRender/XinFaHeadListRender.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/XinFaDataManager.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::xinfa {

namespace {

using qz::common::Constants;
using qz::common::Debug;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using qz::ui::fonts::FontSize;

// Takes its own reference, so the part stays alive while it is being removed. The caller's member
// still points to it afterwards and needs its own reset. Null is accepted.
void release(std::shared_ptr<engine::display::DisplayObject> part)
{
    if (part) part->removeFromParent(true);
}

// Turns a missing value into an empty label.
std::string shown(const base::Value& value)
{
    return value.isNullish() ? "" : value.toString();
}

std::shared_ptr<engine::text::TextField> capText(double width, double height)
{
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), "",
                                                     fonts::FontManager::commonFont()->name(), FontSize::LITTLE_SMALL(),
                                                     0xFFFFFE);
    // The text lies over a cap image and must not take touches.
    field->setTouchable(false);
    return field;
}

} // namespace

XinFaUpWindow::XinFaUpWindow() : _data(nullptr), _usedRoleOrSouls(nullptr), xinFaDat(nullptr)
{
    onData(KEY, &XinFaUpWindow::onBag);
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &XinFaUpWindow::imgFlatten));
    _usedRoleOrSouls = base::Value::object();
    // A failure to read the table is caught here, so the page can still be created without it.
    try {
        xinFaDat = qz::common::dat::DatTool::getDatObj("Jue", "Jue");
    } catch (const base::Error& e) {
        // Without the table no level is known: the carry ends at once and the bonuses show empty.
        Debug::qzTrace(className() + ": no mind-art table (" + e.message() + ")");
        xinFaDat = nullptr;
    }
}

XinFaUpWindow::~XinFaUpWindow() = default;

void XinFaUpWindow::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

// Reads the manager's selection afresh on each call and keeps no copy. The result is either an
// object or null, so callers need no other check.
base::Value XinFaUpWindow::art() const
{
    const auto* xinFa = data::manager<data::XinFaDataManager>();
    const base::Value selected = xinFa ? xinFa->selectXinFa() : base::Value();
    return selected.isObject() ? selected : base::Value();
}

base::Value XinFaUpWindow::jue(std::int64_t level, const std::string& field) const
{
    // Levels are text keys in the table: level 5 with field "req_vig" is looked up as the path
    // "5", "req_vig". Callers treat a null result as a level the table does not have.
    return QZUtil::getFromObject(xinFaDat, base::Value::array({std::to_string(level), field}));
}

void XinFaUpWindow::initUI()
{
    UIWindow::initUI();
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const double H0 = Constants::MainBoardHeight;
    const auto atlas = getAtlas(ATLAS);
    // Published under the page's name; dispose withdraws it.
    common::ScreenAtlases::inst().set("XinFaUpWindow", atlas);
    const base::Value a = art();
    // The page is still built without an art: the level counts as 0 and the labels stay empty.
    if (a.isNullish()) Debug::qzTrace(className() + ": no mind art to upgrade (selectXinFa holds none)");
    const std::string type = a.isObject() ? shown(a.get("type")) : "";
    const std::int64_t level = a.isObject() ? a.get("level").toInt() : 0;
    const std::string attr = a.isObject() ? shown(a.get("attr")) : "";

    // 1-3: the tab bar and the buttons.
    _titlePanel = base::make<components::QZTitlePanel>("txt_xinfa");
    _titlePanel->setMy(120);
    // Put at index 0, beneath the parts added before or after it.
    addChildAt(_titlePanel, 0);
    const auto button = [&](const char* up, const char* down, double mx) {
        auto made = common::QZCommonUI::getButton(atlas, up, down);
        // Both buttons share one handler, which tells them apart by the event's current target.
        made->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &XinFaUpWindow::touchEventHandle));
        made->setMx(mx);
        made->setMy(120);
        addChild(made);
        return made;
    };
    _btnOK = button("btn_ok", "btn_ok_down", 484);
    _btnCancel = button("btn_cancel", "btn_cancel_down", 316);

    // 4: the band, mirrored about the middle.
    if (auto left = addStaticImageMXY(atlas, "wenli_tl", 0, 177)) {
        left->setX(0);
        left->setWidth(W / 2);
    }
    if (auto right = addStaticImageMXY(atlas, "wenli_tl", 0, 177)) {
        // The width is set first, then the sign of the scale is turned. The mirrored image extends
        // to the left of its x, which is why it is placed at the right edge W.
        right->setWidth(W / 2);
        right->setScaleX(-right->scaleX());
        right->setX(W);
    }

    // 5: the heading of the art.
    _qzTypeCell = base::make<components::QZCell>();
    auto layers = std::make_shared<components::QZCell::Layers>();
    if (auto bg = QZUtil::findImage("imagetype_bg", atlas)) layers->bg = bg;
    // Without a type there is no icon name to build, so the cell shows its background alone.
    if (!type.empty()) {
        if (auto icon = QZUtil::getImage("imagetype_" + type, atlas)) layers->icon = icon;
    }
    _qzTypeCell->setData(layers);
    _qzTypeCell->setMx(85);
    _qzTypeCell->setMy(195);
    addChild(_qzTypeCell);
    if (!type.empty()) addStaticImageMXY(atlas, "image_type_text_" + type, 217, 195, u, u);
    addStaticImageMXY(atlas, "image_text_level", 464, 200, u, u);
    addStaticImageMXY(atlas, "image_text_nextlevel", 420, 255, u, u);
    addStaticImageMXY(atlas, "image_text_cur", 223, 255, u, u);
    if (!type.empty()) {
        addStaticImageMXY(atlas, "icon_" + type, 289, 245, u, u);
        addStaticImageMXY(atlas, "icon_" + type, 502, 245, u, u);
    }

    // 6: level, bonus now and next.
    const auto headText = [&](const std::string& text, double mx, double my) {
        auto field = base::make<engine::text::TextField>(std::int32_t(150 * u), std::int32_t(100 * u), text,
                                                         fonts::FontManager::commonFont()->name(), FontSize::H2(),
                                                         0xFFFFFE, true);
        field->setHAlign("left");
        field->setVAlign("center");
        field->setTouchable(false);
        field->setMx(mx);
        field->setMy(my);
        // With u = 1 the field is 100 high and its text is centred, so moving it up by 50 puts the
        // middle of the text at my.
        field->setY(field->y() - 50);
        addChild(field);
        return field;
    };
    _tfLevel = headText(a.isObject() ? shown(a.get("level")) : "", 531, 200);
    _tfCurrent = headText(a.isObject() ? shown(a.get("value")) : "", 329, 255);
    // The bonus now comes from the art's own record, the next one from the table: an art at level
    // 4 shows the table's value for level 5.
    _tfNext = headText(a.isObject() ? shown(jue(level + 1, attr)) : "", 539, 255);

    // 7: the lists' backgrounds.
    listbgleft = QZUtil::getImage("list_bg_left", atlas);
    listbgleft->setMy(280);
    listbgleft->setWidth(W / 2);
    listbgRight = QZUtil::getImage("list_bg_left", atlas);
    listbgRight->setMy(280);
    // Reads y() after setMy has placed the background; at least 1, so that the heights set from it
    // stay positive on a very low board.
    const double H = std::max(1.0, H0 - listbgRight->y());
    listbgleft->setHeight(H);
    listbgRight->setWidth(W / 2);
    listbgRight->setHeight(H);
    listbgRight->setScaleX(-listbgRight->scaleX());
    listbgRight->setX(W);
    addChild(listbgleft);
    addChild(listbgRight);

    // 8: the vigour bar, growing upward from the bottom.
    progressBar = base::make<kit::controls::ProgressBar>();
    auto barBg = QZUtil::getImage("progressbar_bg", atlas);
    // Read before the skin is handed to the bar, and used below to centre the bar on the stage.
    const double barBgWidth = barBg->width();
    barBg->setHeight(H);
    progressBar->setBackgroundSkin(barBg);
    auto fill = QZUtil::getImage("progressbar_bar", atlas);
    fill->setHeight(1);
    progressBar->setFillSkin(fill);
    progressBar->setDirection(kit::controls::ProgressBar::DIRECTION_VERTICAL);
    progressBar->setX((W - barBgWidth) / 2);
    // The bar's origin is at the bottom edge of the list backgrounds. With scaleY at -1 it extends
    // upward from there, so a growing value rises.
    progressBar->setY(listbgleft->y() + H);
    progressBar->setHeight(std::max(1.0, H - 70 * u));
    progressBar->setScaleY(-1);
    progressBar->setMinimum(0);
    progressBar->setMaximum(100);
    progressBar->setTouchable(false);
    addChild(progressBar);

    // 9, 10: the caps with the level ahead and the vigour.
    _vigerCount = a.isObject() ? a.get("soul").toInt() : 0;
    const base::Value soulMax = a.isObject() ? a.get("soulMax") : base::Value();
    // A maximum of 0 stands for no further level: the bar shows full and setCellSelected carries
    // nothing over.
    _vigerMax = soulMax.isNullish() ? 0 : soulMax.toInt();
    // A percentage, as the bar runs from 0 to 100: 30 of 120 gives 25. The test for a positive
    // maximum also avoids dividing by zero.
    progressBar->setValue(_vigerMax > 0 ? double(_vigerCount) * 100 / double(_vigerMax) : 100);
    auto upper = QZUtil::getImage("progressbar_upper", atlas);
    upper->setScale(u);
    // Cut to a whole pixel: on a stage 640 wide, a cap of 101 would sit at 269.5 and is placed at
    // 269.
    upper->setX(double(std::int32_t((W - upper->width()) / 2)));
    upper->setMy(305);
    addChild(upper);
    _upText = capText(upper->width(), upper->height());
    _upText->setX(upper->x());
    _upText->setY(upper->y());
    _upText->setText(a.isObject() ? std::to_string(level + 1) : "");
    addChild(_upText);
    auto bottom = QZUtil::getImage("progressbar_bottom", atlas);
    bottom->setScale(u);
    bottom->setX(double(std::int32_t((W - bottom->width()) / 2)));
    bottom->setY(listbgleft->y() + listbgleft->height() - bottom->height() + 8 * u);
    addChild(bottom);
    _downText = capText(bottom->width(), bottom->height());
    _downText->setX(bottom->x());
    _downText->setY(bottom->y());
    _downText->setText(a.isObject() ? shown(a.get("soul")) + "/" + shown(soulMax) : "");
    addChild(_downText);

    // 11: the members and the souls.
    const auto list = [&](double x) {
        // Shared by both lists. The height is computed from y(), so setMy has to come before it.
        auto made = base::make<components::QzList>();
        auto layout = base::make<kit::layout::TiledRowsLayout>();
        layout->setHorizontalAlign(kit::layout::TiledRowsLayout::HORIZONTAL_ALIGN_CENTER);
        layout->setGap(5 * u);
        made->setLayout(layout);
        made->scrollerProperties()->set("horizontalScrollPolicy", "off");
        made->setMy(350);
        made->setX(x);
        made->setWidth(std::max(1.0, listbgleft->width() - 10 * u));
        made->setHeight(std::max(1.0, H0 - made->y() - 15 * u));
        made->setItemRendererType(components::QzList::RendererClass::of<components::listRender::XinFaHeadListRender>());
        addChild(made);
        return made;
    };
    listLeft = list(0);
    listRight = list(W / 2);

    // 12: the bag, stored or asked for.
    common::Loading::showLoading(10, "");
    // This has to come after the lists are made, because onBag returns early while listLeft is
    // null. The loading sign shown just before is taken away by onBag.
    const auto* centre = data::ManagerSupport::dataCenter();
    const base::Value bag = centre ? centre->getDataByType(KEY) : base::Value();
    if (!bag.isNullish()) {
        setData(KEY, bag);
    } else if (auto* roles = data::manager<data::RoleDataManger>()) {
        roles->requestOpenBag();
    }
}

void XinFaUpWindow::onBag(const base::Value& data)
{
    if (data.isNullish()) return;
    // Stored even when the page cannot show it yet. If the atlas is still loading, initUI fetches
    // the bag from the data centre itself.
    _data = data;
    if (!atlasLoadComplete() || !inStage() || !listLeft) return;
    auto* roles = data::manager<data::RoleDataManger>();
    if (roles) {
        const auto bag = components::listRender::recordOf<net::data::player::RoleBagData>(data);
        const base::Value atlas(getAtlas(ATLAS));
        listLeft->setDataProvider(roles->getRoleNotInTeamData(false, bag, atlas, _poolid, true, true, 0, false));
        listRight->setDataProvider(roles->getSoulListData(bag, atlas, _poolid, true, false));
    }
    // Reached even without a role manager, so the loading sign does not stay up over empty lists.
    common::Loading::hideLoading();
}

void XinFaUpWindow::setCellSelected(bool isSoul, std::int32_t, const base::Value& record)
{
    // _upText is null until initUI has run, and dispose clears _usedRoleOrSouls; a pick at either
    // time changes nothing.
    if (!record.isObject() || !_upText || !_usedRoleOrSouls.isObject()) return;
    auto* xinFa = data::manager<data::XinFaDataManager>();
    const std::int32_t quality = record.get("quality").toInt();
    // An index into the five vigour values per quality; a quality outside 0 to 4 uses entry 0.
    const std::size_t grade = quality >= 0 && quality <= 4 ? std::size_t(quality) : 0;
    // 1: the item and its vigour.
    std::int64_t v = 0;
    if (isSoul) {
        const std::string id = shown(record.get("soul_id"));
        const base::Value before = _usedRoleOrSouls.get(id);
        // Souls are counted by id, so picking soul 12 twice stores 2. A card is a single item and
        // is stored as 1.
        _usedRoleOrSouls.set(id, (before.isNullish() ? 0 : before.toInt()) + 1);
        if (xinFa) v = xinFa->SoulToVigArr[grade];
    } else {
        _usedRoleOrSouls.set(shown(record.get("role_id")), 1);
        if (xinFa) v = xinFa->RoleToVigArr[grade];
    }
    // 2: grade A or B.
    if (quality < 3) _hasSA = true;

    // The art's own record is not changed by a pick. Its level stays the starting point, and
    // _addLevel counts the levels gained on this page.
    const base::Value a = art();
    const std::int64_t level = a.isObject() ? a.get("level").toInt() : 0;
    const std::string attr = a.isObject() ? shown(a.get("attr")) : "";
    // 3: the carry, level by level; a level the table lacks needs nothing and ends it.
    while (_vigerMax > 0 && v + _vigerCount >= _vigerMax) {
        // Example with 80 of 100 vigour and a pick worth 150: the first round leaves v = 150 + 80
        // - 100 = 130 and gains a level. If that level needs 120, the second round leaves 10 and
        // gains another. If the next needs 200, the loop ends, and the page shows 10/200 with the
        // bar at 5.
        v = v + _vigerCount - _vigerMax;
        _vigerCount = 0;
        _addLevel += 1;
        // Looked up after _addLevel has grown, so this is the need of the level just reached. A
        // negative need becomes 0, which ends the loop as a missing one does.
        const base::Value need = jue(level + _addLevel, "req_vig");
        _vigerMax = need.isNullish() ? 0 : std::max<std::int64_t>(0, need.toInt());
    }
    // What the carry left over, or the whole pick when no level was gained.
    _vigerCount += v;
    // 4: the bar; at a level without a record it stays full.
    _upText->setText(std::to_string(level + _addLevel + 1));
    // From level 4 with two levels gained, the upper cap reads 7, the level ahead.
    _downText->setText(std::to_string(_vigerCount) + "/" + std::to_string(_vigerMax));
    progressBar->setValue(_vigerMax > 0 ? double(_vigerCount) * 100 / double(_vigerMax) : 100);
    // 5: the level reached.
    if (_addLevel >= 1) {
        // Until a level is gained, the heading keeps the values initUI took from the art.
        // Afterwards both bonuses come from the table: for level 6 reached, those of levels 6 and
        // 7.
        _tfLevel->setText(std::to_string(level + _addLevel));
        _tfCurrent->setText(shown(jue(level + _addLevel, attr)));
        _tfNext->setText(shown(jue(level + _addLevel + 1, attr)));
    }
    imgFlatten();
}

void XinFaUpWindow::touchEventHandle(engine::events::Event* event)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    // Acts when a touch ends; its beginning and its moves are ignored.
    if (!touch || !stage() || !touch->getTouch(stage(), engine::events::TouchPhase::ENDED)) return;
    event->stopPropagation();
    // The current target is the object the listener was added to, so a touch on an image inside
    // the button still matches the button.
    const auto* target = event->currentTarget();
    if (_btnOK && target == _btnOK.get()) {
        // _hasSA is set by a pick of quality below 3; such picks go out after the player has
        // confirmed.
        if (!_hasSA) {
            sendUpdate();
            return;
        }
        // Held weakly: a page gone by the confirmation sends nothing.
        std::weak_ptr<base::Object> page = weak_from_this();
        game::handlers::GameHandle::getInstance().addPopNoticeWindow(
            WARN_TITLE, WARN_TEXT, game::handlers::UiLink::OkAction([page] {
                // The weak pointer notices a destroyed page. A page that is disposed but still
                // held elsewhere can be locked, so disposed() is asked as well.
                auto held = std::dynamic_pointer_cast<XinFaUpWindow>(page.lock());
                if (held && !held->disposed()) held->sendUpdate();
            }),
            0);
    } else if (_btnCancel && target == _btnCancel.get()) {
        // Leaves without sending; the picks made on this page are dropped with it.
        data::ManagerSupport::swapPage("0104");
    }
}

void XinFaUpWindow::sendUpdate()
{
    // The art is read again at this moment, because the confirmation may come well after the tap.
    const base::Value a = art();
    if (a.isNullish()) {
        Debug::qzTrace(className() + ": no mind art to upgrade; nothing sent");
        return;
    }
    if (auto* xinFa = data::manager<data::XinFaDataManager>())
        xinFa->requestUpgradeJue(shown(a.get("attr")), _usedRoleOrSouls);
}

void XinFaUpWindow::imgFlatten()
{
    // Also called by the texture pool, possibly before initUI has made the lists, hence the null
    // checks.
    if (listLeft) listLeft->childrenFlatten();
    if (listRight) listRight->childrenFlatten();
}

void XinFaUpWindow::dispose()
{
    // These parts are made in initUI, which needs the atlas; without it there is nothing here to
    // take down.
    if (atlasLoadComplete()) {
        for (auto* button : {&_btnOK, &_btnCancel}) {
            if (*button)
                (*button)->removeEventListener(engine::events::TouchEvent::TOUCH,
                                               Listener(this, &XinFaUpWindow::touchEventHandle));
        }
        release(_titlePanel);
        release(_qzTypeCell);
        for (auto* field : {&_tfLevel, &_tfCurrent, &_tfNext, &_upText, &_downText}) {
            release(*field);
            field->reset();
        }
        release(_btnCancel);
        release(_btnOK);
        release(progressBar);
        _titlePanel.reset();
        _qzTypeCell.reset();
        _btnCancel.reset();
        _btnOK.reset();
        progressBar.reset();
        const auto atlas = getAtlas(ATLAS);
        // Withdrawn only while the published atlas is still this page's own, so that one set by a
        // newer page stays in place.
        if (atlas && common::ScreenAtlases::of("XinFaUpWindow") == atlas)
            common::ScreenAtlases::inst().set("XinFaUpWindow", nullptr);
    }
    _data = nullptr;
    // From here on setCellSelected returns at its first check.
    _usedRoleOrSouls = nullptr;
    xinFaDat = nullptr;
    // Outside the atlas check, as release accepts null when the backgrounds were never made.
    release(listbgleft);
    release(listbgRight);
    listbgleft.reset();
    listbgRight.reset();
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    // Marks the pool as given back, so a second dispose does not release the same id again.
    _poolid = -1;
    UIWindow::dispose();
}

} // namespace qz::ui::displays::xinfa
