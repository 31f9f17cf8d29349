#include "qz/ui/components/listRender/DiscipleListRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/List.h"
#include "qz/common/Constants.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/pop/RoleInfoPanel.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

namespace {

// The hero data manager's screen fields (the real manager's; null while the stub stands).
qz::ui::data::RoleDataManger* roleData()
{
    auto* data = dataCenter();
    return data ? dynamic_cast<qz::ui::data::RoleDataManger*>(data->roleData.get()) : nullptr;
}

std::shared_ptr<net::data::player::RoleData> roleOf(const base::Value& content)
{
    if (auto held = content.asObject<net::data::player::RoleData>()) return held;
    if (!content.isObject()) return nullptr;
    auto role = base::make<net::data::player::RoleData>();
    return role->fromObject(content) ? role : nullptr;
}

void openRoleInfo(const base::Value& record)
{
    const auto role = roleOf(record.isObject() ? record.get("content") : base::Value());
    qz::ui::common::QZPopUpManager::addPopUp(base::make<displays::pop::RoleInfoPanel>(role, nullptr, 0), true);
}

} // namespace

// --- DiscipleListRender ---------------------------------------------------------------------

DiscipleListRender::DiscipleListRender() : RecordRow(false) {}

double DiscipleListRender::height() const
{
    return 150 * Constants::uiScale();
}

void DiscipleListRender::initialize()
{
    RecordRow::initialize();
    if (!_data.isNullish()) createUI();
}

void DiscipleListRender::createUI()
{
    if (_uiCreated) return;
    _uiCreated = true;
    const double s = Constants::uiScale();
    if (auto bg = cellPictures::fromAtlas(_atlas, "qz_ui_disciple_bg", false)) {
        bg->setScaleY(s);
        bg->setWidth(Constants::StageWidth - 10 * s);
        bg->setMx(10);
        addChildAt(bg, 0);
        _bg = bg;
    }
    const double bgWidth = _bg ? _bg->width() : 0;
    const double bgHeight = _bg ? _bg->height() : 0;

    _nameTxt =
        rowText({std::int32_t(250 * s), std::int32_t(40 * s), double(FontSize::NORMAL()), "left", "top", 0, true});
    _nameTxt->setMx(156);
    _nameTxt->setMy(10);
    addChild(_nameTxt);

    _stateTxt =
        rowText({std::int32_t(100 * s), std::int32_t(30 * s), double(FontSize::LITTLE_SMALL()), "left", "top", 0});
    _stateTxt->setY(_nameTxt->y());
    _stateTxt->setX(std::int32_t(bgWidth / 2));
    addChild(_stateTxt);

    if (_atlas) {
        addStaticImageMXY(_atlas, "label_quality", 156, 45, s, s);
        addStaticImageMXY(_atlas, "label_level", 156, 70, s, s);
        addStaticImageMXY(_atlas, "label_price", 156, 95, s, s);
    }

    _levelTxt = rowText(
        {std::int32_t(100 * s), std::int32_t(30 * s), double(FontSize::LITTLE_SMALL()), "left", "top", 0x5C442A, true});
    _levelTxt->setMx(220);
    _levelTxt->setMy(63);
    addChild(_levelTxt);

    _priceTxt = base::make<QZIconLabel>(150 * s, FontSize::LITTLE_SMALL(), 0x5C442A,
                                        fonts::FontManager::labelFont()->name(), "left");
    _priceTxt->setIcon("gold");
    _priceTxt->setTouchable(false);
    _priceTxt->setMy(90);
    _priceTxt->setX(_nameTxt->x() + 50 * s);
    addChild(_priceTxt);

    const auto skin = [&](std::string_view name) { return cellPictures::fromAtlas(_atlas, name, false); };
    _transformBtn = base::make<QZButton>();
    if (auto up = skin("qz_ui_btn_pk_refresh")) _transformBtn->setDefaultSkin(up);
    if (auto down = skin("qz_ui_btn_pk_refresh1")) _transformBtn->setDownSkin(down);
    if (auto off = skin("qz_ui_btn_pk_refresh_disabled")) _transformBtn->setDisabledSkin(off);
    _fosterBtn = base::make<QZButton>();
    if (auto up = skin("qz_ui_btn_pk_attack")) _fosterBtn->setDefaultSkin(up);
    if (auto down = skin("qz_ui_btn_pk_attack1")) _fosterBtn->setDownSkin(down);
    for (const auto& btn : {_transformBtn, _fosterBtn}) {
        btn->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &DiscipleListRender::touchEventHandle));
        addChild(btn);
    }
    _fosterBtn->setX(bgWidth - _fosterBtn->width() - 25 * s);
    _transformBtn->setX(_fosterBtn->x() - _transformBtn->width() - 10 * s);
    const double y = std::int32_t((bgHeight - _fosterBtn->height()) / 2);
    _fosterBtn->setY(y);
    _transformBtn->setY(y);
    flatten();
}

void DiscipleListRender::applyData()
{
    const base::Value& r = _data;
    const double s = Constants::uiScale();
    if (auto atlas = r.isObject() ? r.get("atlas").asObject<engine::textures::TextureAtlas>() : nullptr) {
        _atlas = std::move(atlas);
    }
    createUI();
    _nameTxt->setText(field(r, "name"));
    _priceTxt->setText(field(r, "price"));
    _levelTxt->setText(field(r, "level"));
    _stateTxt->setText(integer(r, "inTeam") == 1 ? "已出战" : "");

    cellPictures::release(_cell);
    cellPictures::release(_qualityIcon);
    _cell = base::make<RoleHeadCell>(integer(r, "role_id"), integer(r, "poolid"));
    _cell->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &DiscipleListRender::touchEventHandle));
    _cell->setMx(35);
    _cell->setMy(15);
    addChild(_cell);
    if ((_qualityIcon = cellPictures::icon("icon_apt_" + field(r, "quality"), false))) {
        _qualityIcon->setScale(s);
        _qualityIcon->setMx(_nameTxt->mx() + 60);
        _qualityIcon->setMy(40);
        addChild(_qualityIcon);
    }
    _transformBtn->setIsEnabled(number(r, "level") < 3.0 * playerLevel());
    flatten();
}

void DiscipleListRender::onTouch(engine::events::TouchEvent* event)
{
    if (!event) return;
    const auto* target = event->currentTarget();
    const auto list = ownerList();
    if (_cell && target == _cell.get()) {
        if (list) list->stopScrolling();
        openRoleInfo(_data);
        if (list) list->stopScrolling();
        return;
    }
    auto* roles = roleData();
    if (roles) roles->selectRole = _data;
    if (_data.isObject() && _data.has("atlas") && !_data.get("atlas").isNullish()) _data.set("atlas", nullptr);
    if (target == _transformBtn.get()) {
        if (roles) roles->roleOperiateFromPage = "0101";
        swapPage("01010103");
        if (roles) roles->roleTransFrom = nullptr;
    } else if (target == _fosterBtn.get()) {
        swapPage("01010101");
    }
}

void DiscipleListRender::dispose()
{
    cellPictures::release(_bg);
    cellPictures::release(_cell);
    cellPictures::release(_nameTxt);
    cellPictures::release(_stateTxt);
    cellPictures::release(_levelTxt);
    cellPictures::release(_priceTxt);
    cellPictures::release(_transformBtn);
    cellPictures::release(_fosterBtn);
    cellPictures::release(_qualityIcon);
    _data = nullptr;
    _atlas.reset();
    RecordRow::dispose();
}

// --- HeadListRender -------------------------------------------------------------------------

HeadListRender::HeadListRender() : QzListRender(true) {}

double HeadListRender::width() const
{
    return 110 * Constants::uiScale();
}

void HeadListRender::setData(const base::Value& value)
{
    // The entry shown is replaced, and disposed.
    removeChildren(0, -1, true);
    _dis.reset();
    QzListRender::setData(value);
    if (value.isNullish()) return;
    if (auto texture = value.isObject() ? value.get("bgImage").asObject<engine::textures::Texture>() : nullptr) {
        auto image = base::make<engine::display::Image>(texture);
        image->setScale(Constants::uiScale());
        _dis = image;
    } else {
        _dis = base::make<RoleHeadCell>(integer(value, "role_id"), integer(value, "poolid"));
    }
    addChild(_dis);
}

void HeadListRender::flattenHead()
{
    if (auto* head = dynamic_cast<RoleHeadCell*>(_dis.get())) head->flatten();
}

void HeadListRender::onTouch(engine::events::TouchEvent*)
{
    const base::Value& r = _data;
    tmpIndex = _index;
    const auto team =
        dataCenter() ? dataCenter()->getDataByType("teamRes").asObject<net::data::player::TeamRes>() : nullptr;
    const bool subsOpen = team && team->formation && team->formation->open == 1;
    const std::string type = field(r, "type");
    const std::string pos = field(r, "pos");
    if (type == "subTeam" && pos == "normal" && subsOpen) tmpIndex += 1;
    if (type == "lock") {
        if (pos == "normal" && subsOpen) tmpIndex -= 1;
        if (pos == "team") tmpIndex -= subsOpen ? 2 : 1;
    }
    if (auto* roles = roleData()) roles->selectRolePos = tmpIndex;

    const bool hasHero = r.isObject() && r.has("role_id") && !r.get("role_id").isNullish();
    if (hasHero || type == "open" || type == "chenghao" || type == "subTeam") {
        auto page =
            qz::ui::data::Screens::calls<qz::ui::data::TeamPageCalls>(qz::ui::data::Screens::onStage("TeamPage"));
        if (!page) {
            swapPage("02");
            page =
                qz::ui::data::Screens::calls<qz::ui::data::TeamPageCalls>(qz::ui::data::Screens::onStage("TeamPage"));
        }
        if (!page) return;
        page->selectRole(tmpIndex);
        dispatchEventWith(engine::events::Event::CHANGE, false, base::Value::object({{"index", tmpIndex}}));
        return;
    }
    // The locked slot: the first level whose line-up limit reaches the slot's number.
    const base::Value levels = qz::common::dat::DatTool::getDatObj("Exp", base::Value("Player"));
    std::int32_t level = 26;
    for (std::int32_t l = 1; l <= 26; ++l) {
        const base::Value entry = levels.isObject() ? levels.get(std::to_string(l)) : base::Value();
        if (entry.isObject() && entry.get("team_limit") == base::Value(tmpIndex + 1)) {
            level = l;
            break;
        }
    }
    game::handlers::GameHandle::getInstance().addSystemNotice(std::to_string(level) + "级可以解除封印");
}

void HeadListRender::dispose()
{
    QzListRender::dispose();
    cellPictures::release(_dis);
}

} // namespace qz::ui::components::listRender
