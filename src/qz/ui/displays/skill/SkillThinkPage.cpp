/*
 * Turns a list of material skills into an experience preview and a level-up request for one target
 * row. The constructor subscribes to two data keys, initialize takes the target and starts the
 * atlas load, and initUI builds the controls. Both a caller's hand-over and the automatic button
 * go through setSelectSkills, where countExp adds up the rows and refreshList shows them. _skills
 * also carries the layout state: while it is null, initUI builds the variant without a cost row. A
 * skill delivery updates the target, clears _skills and builds the layout again.
 */
#include "qz/ui/displays/skill/SkillThinkPage.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/TiledRowsLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZProgressBar.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/components/listRender/SkillThinkHeadListRender.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/data/SortOn.h"
#include "qz/ui/displays/skill/ThinkParts.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::skill {

namespace think {

// Unlike materialFactor, an unknown aptitude still counts here, with factor 1, so a target's limit
// becomes 0 only through its level.
std::uint32_t limitFactor(std::int64_t apt)
{
    return apt == 1 ? 10 : apt == 2 ? 2 : 1;
}

// The 0 doubles as the sign for an unknown aptitude: materialValue returns on it at once, so not
// even the row's own exp is added.
std::uint32_t materialFactor(std::int64_t apt)
{
    switch (apt) {
    case 1: return 10;
    case 2: return 2;
    case 3:
    case 4: return 1;
    default: return 0;
    }
}

std::uint32_t limit(std::int64_t level, std::int64_t apt)
{
    if (level < 1 || level > std::int64_t(kExpArr.size())) return 0;
    // Levels start at 1 and the table at index 0: level 3 reads entry 2, and with aptitude 1 the
    // limit is 4 * 10 = 40. The range check must come first, as the index itself is unchecked.
    return kExpArr[std::size_t(level - 1)] * limitFactor(apt);
}

std::uint32_t materialValue(std::int64_t level, std::int64_t apt, std::int64_t exp)
{
    const std::uint32_t factor = materialFactor(apt);
    if (factor == 0 || level < 1 || level > std::int64_t(kLvExpArr.size())) return 0;
    // The factor applies to the table value but not to exp: level 4, aptitude 2 and 5 exp give 8 *
    // 2 + 5 = 21.
    return kLvExpArr[std::size_t(level - 1)] * factor + std::uint32_t(exp);
}

} // namespace think

namespace {

using components::QZButton;
using components::QZIconLabel;
using data::ManagerSupport;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using qz::ui::fonts::FontSize;
using thinkParts::prop;
using thinkParts::shown;
using Key = game::dataCenter::ClientDataType;

// The marker shares one array with the skill rows and only its native type tells it apart.
// Whatever walks _skills to count or send rows has to skip it.
bool isMarker(const base::Value& element)
{
    return element.asObject<QZButton>() != nullptr;
}

// A label of the target's head.
std::shared_ptr<QZIconLabel> headLabel(double width)
{
    return base::make<QZIconLabel>(width, FontSize::LITTLE_SMALL(), 0xFFFFFE, "Verdana", "left");
}

std::shared_ptr<engine::display::Image> scaled(std::string_view name,
                                               const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    auto image = QZUtil::getImage(name, atlas);
    if (image) image->setScale(Constants::uiScale());
    return image;
}

} // namespace

SkillThinkPage::SkillThinkPage()
{
    onData(Key::SKILL_DATA, &SkillThinkPage::onSkillData);
    onData(Key::SKILL_THINK_PRO_DATA, &SkillThinkPage::onProbData);
    _handler = data::manager<data::SkillDataManager>();
    // The icon and the automatic selection's rows are made with this pool id, which stays valid
    // until dispose gives the pool back.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &SkillThinkPage::imgFlatten));
}

SkillThinkPage::~SkillThinkPage() = default;

void SkillThinkPage::initialize()
{
    UIWindow::initialize();
    // Taken once, so assigning another row to selectThinkSkill later does not switch this page's
    // target.
    _data = _handler ? _handler->selectThinkSkill : base::Value(nullptr);
    if (!_data.isObject()) Debug::qzTrace(className() + ": no skill to comprehend (selectThinkSkill holds none)");
    addAtlas(ATLAS);
    loadAtlas();
}

template <class T>
std::shared_ptr<T> SkillThinkPage::keep(std::shared_ptr<T> part)
{
    // Whatever passes through here is disposed by the next rebuild; a part that has to survive one
    // must be added with addChild instead.
    return _layout.add(*this, std::move(part));
}

void SkillThinkPage::initUI()
{
    UIWindow::initUI();
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    const double H = Constants::StageHeight;
    const double B = Constants::MainBoardHeight;
    const auto atlas = getAtlas(ATLAS);
    common::ScreenAtlases::inst().set("SkillThinkPage", atlas);
    const base::Value& t = _data;

    _bg = _layout.addTitle(*this);

    // Only the skins are scaled, the icon is not. A null disabled name leaves that skin unset, as
    // for the close button, which this page does not disable.
    const auto button = [&](const char* up, const char* down, const char* disabled, const char* icon) {
        auto made = base::make<QZButton>();
        made->setDefaultSkin(scaled(up, atlas));
        made->setDownSkin(scaled(down, atlas));
        if (disabled) made->setDisabledSkin(scaled(disabled, atlas));
        made->setIcon(QZUtil::getImage(icon, atlas));
        made->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &SkillThinkPage::touchEventHandle));
        return keep(made);
    };
    // Placed first because the other two take their position from it. With s = 1 and W = 640 it
    // stands at x 230, close at 40 and comprehend at 420.
    _btnAuto = button("btn_upSkin2", "btn_upSkin2_down", "btn_disabled", "btn_auto");
    _btnAuto->setX(W / 2 - 90 * s);
    _btnAuto->setY(B - _btnAuto->height() - 30 * s);
    _closeBtn = button("btn_upSkin1", "btn_upSkin1_down", nullptr, "txt_close");
    _closeBtn->setX(_btnAuto->x() - 180 * s - 10 * s);
    _closeBtn->setY(_btnAuto->y());
    _thinkBtn = button("btn_upSkin2", "btn_upSkin2_down", "btn_disabled", "txt_think");
    _thinkBtn->setX(_btnAuto->x() + 180 * s + 10 * s);
    _thinkBtn->setY(_btnAuto->y());
    // Has to run before the placeholder marker goes into _skills further down; from then on the
    // selection is not null even with nothing picked.
    setThinkEnabled(!_skills.isNullish());

    const auto panel = keep(scaled("panel_bg", atlas));
    panel->setX((W - panel->width()) / 2);
    panel->setMy(200);
    // The side ornaments lie under the target's lines, which reach over them.
    if (auto left = keep(scaled("img_left", atlas))) {
        left->setMx(40);
        left->setY(H / 2 - QZUtil::numberDPITrans(60) - left->height());
        auto right = keep(scaled("img_left", atlas));
        // The negative scale draws the image leftwards from its x, so W - left->x() is its outer
        // edge and the two ornaments mirror each other.
        right->setScaleX(-right->scaleX());
        right->setX(W - left->x());
        right->setY(left->y());
    }

    _cell = keep(base::make<components::SkillIcon>(std::int32_t(prop(t, "skill_id").toInt()), _poolid, 1));
    _cell->setX(W / 2 - 160 * s);
    _cell->setMy(216);

    _nameTxt = keep(base::make<engine::text::TextField>(
        std::int32_t(250 * s), std::int32_t(40 * s), shown(prop(t, "name")), "Verdana", FontSize::NORMAL(), 0xFFFFFE));
    _nameTxt->setHAlign("left");
    _nameTxt->setTouchable(false);
    _nameTxt->setX(W / 2 - 20 * s);
    _nameTxt->setY(_cell->y());

    _levelLabel = keep(headLabel(150 * s));
    // The icon name is put together from the number: aptitude 2 asks for "apt_2".
    _levelLabel->setIcon("apt_" + shown(prop(t, "apt")));
    _levelLabel->setText(shown(prop(t, "level")) + "级");
    _levelLabel->setX(_nameTxt->x());
    _levelLabel->setY(_cell->y() + 60 * s);
    _attrLabel = keep(headLabel(150 * s));
    _attrLabel->setIcon(shown(prop(t, "skillType")));
    _attrLabel->setText(shown(prop(t, "attr")));
    _attrLabel->setX(_levelLabel->x() + 100 * s);
    _attrLabel->setY(_levelLabel->y());
    // _attrLabel2 stays null for a skill with a single effect.
    if (!prop(t, "skillDualType").isNullish()) {
        _attrLabel2 = keep(headLabel(150));
        _attrLabel2->setIcon(shown(prop(t, "skillDualType")));
        _attrLabel2->setText(shown(prop(t, "dualAttr")) + shown(prop(t, "skillDualTypeName")));
        _attrLabel2->setX(_attrLabel->x() + 100 * s);
        _attrLabel2->setY(_attrLabel->y());
    }

    const double below = panel->y() + panel->height();
    // txt_need exists only in this branch, so onProbData has to test it before writing the cost.
    if (!_skills.isNullish()) {
        // A page built with a selection (handed over before the atlas was in): the cost row.
        auto need = keep(scaled("lb_need", atlas));
        need->setX(W / 2 - need->width() - 30 * s);
        need->setY(below + 20 * s);
        txt_need = keep(base::make<QZIconLabel>(150 * s, FontSize::NORMAL(), 0x5C442A,
                                                fonts::FontManager::labelFont()->name(), "left"));
        txt_need->setIcon("silver");
        txt_need->setText("0");
        txt_need->setX(need->x() + need->width() + 10);
        txt_need->setY(need->y());
    } else {
        auto left = keep(scaled("img_bottom", atlas));
        left->setMx(40);
        left->setY(below);
        auto right = keep(scaled("img_bottom", atlas));
        right->setScaleX(-right->scaleX());
        right->setX(W - left->x());
        right->setY(left->y());
        auto desc = keep(scaled("txt_desc", atlas));
        desc->setX((W - desc->width()) / 2);
        desc->setY(below + 20 * s);
    }

    // With nothing picked the row still needs the marker as a slot to tap. This ends the null
    // state, which is why the layout choices that depend on it stand above.
    if (_skills.isNullish()) _skills = base::Value::array({base::Value(base::make<QZButton>())});
    refreshList();
    // Not passed through keep, so removeLayout leaves the list alone and a rebuild reuses it.
    addChild(_listSkill);

    _expBar = keep(base::make<components::QZProgressBar>(0));
    _expBar->setTextSize(FontSize::LITTLE_SMALL());
    _expBar->setBgSkin(base::make<engine::display::Image>(atlas->getTexture("jindu_bg")));
    _expBar->setFillSkin(QZUtil::getImage("jingdu_img", atlas));
    _expBar->setPreviewSkin(QZUtil::getImage("jingdu_pre", atlas));
    _expBar->setFontColor(0xFFFFFF);
    _expBar->setMx(70);
    _expBar->setMy(335);
    auto frame = keep(base::make<engine::display::Image>(atlas->getTexture("jingdu_bg2")));
    frame->setScale(s);
    frame->setMx(70);
    frame->setMy(335);

    // Comes last because it needs the bar: it sets the limit and draws the preview, which countExp
    // may have worked out before there was a bar.
    setExp(std::uint32_t(prop(t, "level").toInt()), std::uint32_t(prop(t, "apt").toInt()));
}

void SkillThinkPage::refreshList()
{
    // Made on first use, since a hand-over or a delivery can arrive before initUI. Until initUI
    // adds it, the list is filled but not on the page.
    if (!_listSkill) {
        const double s = Constants::uiScale();
        _listSkill = base::make<components::QzList>();
        _listSkill->setItemRendererType(
            components::QzList::RendererClass::of<components::listRender::SkillThinkHeadListRender>());
        auto layout = base::make<kit::layout::TiledRowsLayout>();
        layout->setHorizontalAlign(kit::layout::TiledRowsLayout::HORIZONTAL_ALIGN_CENTER);
        layout->setGap(-30 * s);
        _listSkill->setLayout(layout);
        _listSkill->scrollerProperties()->set("horizontalScrollPolicy", "off");
        _listSkill->setWidth(Constants::StageWidth);
        _listSkill->setHeight(230 * s);
        _listSkill->setMy(370);
    }
    // The elements go into an array of their own, so moving it into the collection leaves _skills
    // whole for the later request.
    base::Value rows = base::Value::array();
    if (_skills.isArray()) {
        for (const auto& element : _skills.elements()) rows.push(element);
    }
    _listSkill->setDataProvider(ManagerSupport::collection(std::move(rows)));
}

// Only the marker is disposed, as the page made it; the skill rows came from the caller and are
// just let go. The list still shows the old elements afterwards, so a caller that keeps the page
// open must refill it.
void SkillThinkPage::dropSelection()
{
    if (_skills.isArray()) {
        for (const auto& element : _skills.elements()) {
            if (auto marker = element.asObject<QZButton>()) marker->dispose();
        }
    }
    _skills = nullptr;
}

void SkillThinkPage::setSelectSkills(const base::Value& skills, bool stopAtLimit)
{
    // The argument must not be the page's own _skills: that is set to null here, and nothing would
    // be left to count.
    dropSelection();
    _skills = countExp(skills, stopAtLimit);
    _skills.insert(0, base::Value(base::make<QZButton>()));
    refreshList();
    // Before the build there is no button to enable; initUI then derives its state from _skills.
    if (_thinkBtn) setThinkEnabled(true);
}

// Returns the rows that count and leaves their total in _previewValue. Take a target of level 2,
// aptitude 1 and 5 exp, so limit 20: a material of level 2, aptitude 3 brings the preview to 7,
// one of level 4, aptitude 2 to 23, both without exp of their own. With stopAtLimit a third row
// would be left out.
base::Value SkillThinkPage::countExp(const base::Value& skills, bool stopAtLimit)
{
    _previewValue = std::uint32_t(prop(_data, "exp").toInt());
    base::Value counted = base::Value::array();
    if (!skills.isArray()) return counted;
    for (const auto& row : skills.elements()) {
        // A list that already carries a marker may be passed in; setSelectSkills puts a new one in
        // front.
        if (isMarker(row)) continue;
        const std::int64_t level = prop(row, "level").toInt();
        const std::int64_t apt = prop(row, "apt").toInt();
        // Only a bad level is traced, an unknown aptitude adds nothing silently. In both cases the
        // row stays in the selection.
        if (think::materialFactor(apt) != 0 && (level < 1 || level > std::int64_t(think::kLvExpArr.size())))
            Debug::qzTrace(className() + ": a material of level " + std::to_string(level) + " adds nothing");
        _previewValue += think::materialValue(level, apt, prop(prop(row, "content"), "exp").toInt());
        counted.push(row);
        if (_expBar) drawBar();
        // Tested after the push, so the row that reaches the limit is kept. With a limit of 0 the
        // first row already ends the count.
        if (stopAtLimit && _previewValue >= _limitValue) return counted;
    }
    return counted;
}

void SkillThinkPage::setExp(std::uint32_t level, std::uint32_t apt)
{
    _limitValue = think::limit(level, apt);
    drawBar();
}

void SkillThinkPage::drawBar()
{
    if (!_expBar) return;
    const std::uint32_t exp = std::uint32_t(prop(_data, "exp").toInt());
    // A limit of 0 (a level outside the table) leaves the bar empty.
    const double limit = _limitValue;
    // Fill and preview are fractions of the same limit, and the preview includes the exp already
    // there: exp 10, preview 30 and limit 40 give 0.25 and 0.75.
    _expBar->setValue(limit > 0 ? exp / limit : 0);
    _expBar->setPreValue(limit > 0 ? _previewValue / limit : 0);
    // A preview of 0 is the state before any count, so the text falls back to the target's exp:
    // "10/40" instead of "0/40".
    const std::uint32_t text = _previewValue < _limitValue && _previewValue == 0 ? exp : _previewValue;
    _expBar->setText(std::to_string(text) + "/" + std::to_string(_limitValue));
    _expBar->validate();
}

void SkillThinkPage::setThinkEnabled(bool enabled)
{
    if (!_thinkBtn) return;
    _thinkBtn->setIsEnabled(enabled);
    // The icon has a disabled variant of its own and must change together with the flag.
    if (const auto atlas = getAtlas(ATLAS))
        _thinkBtn->setIcon(QZUtil::getImage(enabled ? "txt_think" : "txt_think_disable", atlas));
}

void SkillThinkPage::onAutonHand()
{
    const auto bag = ManagerSupport::stored<net::data::player::SkillBagData>(Key::SKILL_BAG_DATA);
    if (!_handler) return;
    // The press ends with the request; nothing here resumes the selection when the bag arrives, so
    // the button has to be pressed again.
    if (!bag) {
        _handler->requestOpenBag();
        return;
    }
    const auto list = _handler->getSkillLevelUpListData(
        prop(_data, "uid").isNullish() ? std::nullopt : std::optional<std::string>(prop(_data, "uid").toString()), bag,
        _poolid, true);
    base::Value rows = base::Value::array();
    for (const auto& row : list->data().elements()) {
        const base::Value rec = qz::common::dat::DatTool::getDatObj("Skill", prop(row, "skill_id"));
        // A row without a record in the table passes this test and can still be picked.
        if (rec.isObject() && rec.get("skillType").toString() == "ADD_ATTR") continue;
        if (prop(row, "apt").toInt() < 2 || prop(row, "teamMember").toInt() != -1) continue;
        rows.push(row);
    }
    // Small materials are used up first: level 1 with aptitude 4, then level 1 with aptitude 3,
    // then level 2 with aptitude 2. The order matters because the count below stops at the limit.
    data::sortOn(rows, {{"level"}, {"apt", data::SortKey::Numeric, true}});
    for (const auto& row : rows.elements())
        Debug::qzTrace(shown(prop(row, "name")) + " " + shown(prop(row, "apt")) + " " + shown(prop(row, "level")));
    if (rows.length() > 0) {
        setSelectSkills(rows, true);
    } else {
        game::handlers::GameHandle::getInstance().addSystemNotice(NO_MATERIAL);
    }
}

void SkillThinkPage::touchEventHandle(engine::events::Event* event)
{
    if (!thinkParts::endedSingleTouch(event, stage())) return;
    event->stopImmediatePropagation();
    const auto* target = event->currentTarget();
    if (_thinkBtn && target == _thinkBtn.get()) {
        // The marker counts towards the length, so an empty pick gets through here and the request
        // carries an empty list.
        if (!_skills.isArray() || _skills.length() == 0 || !_handler) return;
        common::Loading::showLoading(10, "");
        base::Value consumes = base::Value::array();
        for (const auto& element : _skills.elements()) {
            if (!isMarker(element)) consumes.push(prop(element, "uid"));
        }
        const base::Value uid = prop(_data, "uid");
        _handler->requestLevelUp(std::int32_t(prop(_data, "teamMember").toInt()),
                                 std::int32_t(prop(_data, "memberPos").toInt()),
                                 uid.isNullish() ? std::nullopt : std::optional<std::string>(uid.toString()), consumes);
    } else if (_closeBtn && target == _closeBtn.get()) {
        ManagerSupport::swapPage(_handler ? _handler->thinkFromPage : "0103");
    } else if (_btnAuto && target == _btnAuto.get()) {
        onAutonHand();
    }
}

void SkillThinkPage::onSkillData(const std::shared_ptr<net::data::player::SkillData>& reply)
{
    refreshList();
    if (!reply) return;
    if (inStage() && atlasLoadComplete() && _handler && !_handler->selectThinkSkill.isNullish() && _data.isObject()) {
        const base::Value rec = qz::common::dat::DatTool::getDatObj("Skill", base::Value(reply->itemid));
        // Level 1 has the bare base value and each further level adds one step: base 100, add 15
        // and level 4 give 100 + 3 * 15 = 145.
        const double step = reply->level - 1;
        _data.set("level", reply->level);
        _data.set("attr", prop(rec, "base").toNumber() + step * prop(rec, "add").toNumber());
        _data.set("exp", reply->exp);
        if (!prop(_data, "skillDualType").isNullish())
            _data.set("dualAttr", prop(rec, "dualBase").toNumber() + step * prop(rec, "dualAdd").toNumber());
        // Back to the state before any count, so the rebuilt bar shows the new exp alone.
        _previewValue = 0;
    }
    if (!atlasLoadComplete()) return;
    // The selection goes, and the layout is built again in the state without one; the material
    // row stays and is refilled.
    dropSelection();
    // The old parts must go before initUI runs: both builds register in _layout, and a later
    // removeAll would take the new controls too.
    removeLayout();
    initUI();
}

void SkillThinkPage::onProbData(const std::shared_ptr<net::data::player::ProbData>& prob)
{
    refreshList();
    if (!prob) return;
    if (txt_need) txt_need->setText(std::to_string(prob->yinbi));
    // Hidden only until the next build, which makes a new button.
    if (_btnAuto) _btnAuto->setVisible(false);
}

void SkillThinkPage::removeLayout()
{
    // After this the handles point at removed controls, so each is reset. That matters most for
    // _attrLabel2 and txt_need, which the next build may not make again.
    _layout.removeAll();
    _bg.reset();
    _thinkBtn.reset();
    _closeBtn.reset();
    _btnAuto.reset();
    _cell.reset();
    _nameTxt.reset();
    _levelLabel.reset();
    _attrLabel.reset();
    _attrLabel2.reset();
    txt_need.reset();
    _expBar.reset();
}

// The pool's callback from the constructor; icon and list are tested because neither exists before
// the build.
void SkillThinkPage::imgFlatten()
{
    if (_cell) _cell->flatten();
    if (_listSkill) _listSkill->childrenFlatten();
}

void SkillThinkPage::dispose()
{
    // The entry may have been replaced under the same name since; only one that is still this
    // page's atlas is cleared.
    if (const auto atlas = getAtlas(ATLAS); atlas && common::ScreenAtlases::of("SkillThinkPage") == atlas)
        common::ScreenAtlases::inst().set("SkillThinkPage", nullptr);
    removeLayout();
    if (_listSkill) _listSkill->removeFromParent(true);
    _listSkill.reset();
    dropSelection();
    _data = nullptr;
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    // Marks the pool as given back, so a second dispose does not release it again.
    _poolid = -1;
    UIWindow::dispose();
}

} // namespace qz::ui::displays::skill
