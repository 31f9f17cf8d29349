/*
 * Shows a selected piece of equipment before and after its next advance step and sends the request
 * to advance it. The constructor subscribes to the answer and takes a texture pool, initialize
 * asks for the atlases, and initUI builds the parts in an order that placeIcons relies on. The
 * advance button only sends: the display changes when onAdvance gets the answer and derives a new
 * EquipAdvanceStep from its level. The selected piece is not cached but read again from the
 * equipment manager at the build, at an answer and at a click. Build and answers both end by
 * scheduling a flatten, which dispose cancels.
 */
#include "qz/ui/displays/equip/EquipAdvancePage.h"

#include "base/Utf16.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/data/ListCollection.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/dataCenter/managers/IEquipDataManager.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/EquipRules.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/equip/EquipAdvanceHelpPopWindow.h"
#include "qz/ui/displays/equip/EquipAdvanceStep.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <optional>
#include <string>

namespace qz::ui::displays::equip {

namespace {

using data::ManagerSupport;
using engine::events::EventDispatcher;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using Key = game::dataCenter::ClientDataType;

constexpr std::uint32_t kTextColor = 0xFFFFFE;

base::Value field(const base::Value& record, std::string_view name)
{
    return ManagerSupport::property(record, name);
}

// A nullish value becomes an empty string here, so a missing name shows as a blank label.
std::string textOf(const base::Value& value)
{
    return value.isNullish() ? std::string() : value.toString();
}

// Null when the data centre or its equipment manager is missing; callers check before use.
game::dataCenter::managers::IEquipDataManager* equips()
{
    auto* centre = ManagerSupport::dataCenter();
    return centre ? centre->equipData.get() : nullptr;
}

// The piece the opener chose; null when none (or no equipment manager).
base::Value selectedPiece()
{
    auto* handle = equips();
    return handle ? handle->selectEquip() : base::Value(nullptr);
}

// A text field in the page's style: "Verdana", given size, bold, near-white, aligned.
std::shared_ptr<engine::text::TextField> label(double width, double height, std::string_view text, double size,
                                               const char* align)
{
    // The size is cut to whole numbers and held at 1 or more, so a small scaled size never asks
    // for an empty field.
    auto made = base::make<engine::text::TextField>(std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)),
                                                    text, "Verdana", 12, 0x000000, false);
    made->setFontSize(size);
    made->setBold(true);
    made->setColor(kTextColor);
    made->setHAlign(align);
    made->setTouchable(false);
    return made;
}

// Whether the bitmap font has every character of the text (the placeholder label font holds no
// Chinese; the tip stays in the native face then).
bool draws(const engine::text::BitmapFont& font, std::string_view text)
{
    // The loop has no step of its own: decodeUtf8At moves pos past the character it reads. One
    // missing glyph is enough to refuse the font.
    for (std::size_t pos = 0; pos < text.size();) {
        if (!font.getChar(std::int32_t(base::utf16::decodeUtf8At(text, pos)))) return false;
    }
    return true;
}

std::shared_ptr<components::QZButton> button(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                             const char* up, const char* down)
{
    auto made = base::make<components::QZButton>();
    // Without an atlas the button has no skins but still exists, so the layout and listener code
    // can use it unconditionally.
    if (atlas) {
        made->setDefaultSkin(QZUtil::getImage(up, atlas));
        made->setDownSkin(QZUtil::getImage(down, atlas));
    }
    return made;
}

std::shared_ptr<components::QZIconLabel> valueLabel()
{
    const double s = Constants::uiScale();
    auto made = base::make<components::QZIconLabel>(400 * s, std::int32_t(fonts::FontSize::NORMAL()), kTextColor,
                                                    "Verdana", "left");
    made->setIconPaddingX(10 * s);
    made->setIconPaddingY(5 * s);
    made->setColor(kTextColor);
    return made;
}

} // namespace

EquipAdvancePage::EquipAdvancePage() : UIWindow(NORMAL)
{
    // Subscribed from construction on, so an answer can arrive before initUI has built anything;
    // onAdvance guards against that.
    onData(Key::EQUIP_ADVANCE_RES, &EquipAdvancePage::onAdvance);
    // This pool serves the page's icons and the stone cell. It is handed back in dispose, so the
    // two calls must stay paired.
    _poolid = ResTexturePool::getInstance().addOnePool();
}

EquipAdvancePage::~EquipAdvancePage() = default;

void EquipAdvancePage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    addAtlas("ui_icon");
    loadAtlas();
}

std::shared_ptr<engine::display::Image> EquipAdvancePage::expBar(std::size_t i) const
{
    // Callers count from 1 while the array counts from 0: segment 5 is _expBars[4], and 0 or 6
    // gives null. A valid number also gives null when the atlas was missing at the build.
    return i >= 1 && i <= _expBars.size() ? _expBars[i - 1] : nullptr;
}

// The level is a parameter rather than read from the piece, so onAdvance can pass the level in the
// server's answer. An attrType that is not a string is passed on as an empty one.
EquipAdvanceStep EquipAdvancePage::stepAt(const base::Value& piece, std::int32_t level) const
{
    const std::int32_t id = field(piece, "equip_id").toInt();
    const base::Value attrType = field(piece, "attrType");
    return EquipAdvanceStep::of(
        level, field(piece, "apt").toInt(), qz::common::dat::DatTool::getDatObj("ZhuangBei", id),
        attrType.isString() ? attrType.asString() : std::string(), data::EquipRules::getEquipType(id));
}

void EquipAdvancePage::initUI()
{
    UIWindow::initUI();
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    const auto atlas = getAtlas(ATLAS);
    const EventDispatcher::Listener click(this, &EquipAdvancePage::onclick);

    base::Value piece = selectedPiece();
    if (piece.isNullish()) Debug::qzTrace("EquipAdvancePage: no piece is selected; only the frame is shown");
    // A piece without an advance level is at level 0, from the first read on.
    if (!piece.isNullish() && field(piece, "advanceLevel").isNullish()) piece.set("advanceLevel", 0);
    const std::int32_t level = field(piece, "advanceLevel").toInt();

    _title = base::make<components::QZTitlePanel>("");
    _title->setOnChangeFun(Callater(this, [this] { tabBar_changeHandler(); }));
    _title->setDataProvider(
        ManagerSupport::collection(base::Value::array({base::Value::object({{"icon_name", "txt_ronghe"}})})));
    _title->setMy(60);
    addChild(_title);

    if (atlas) {
        _bg = QZUtil::getImage("bg", atlas);
        _bg->setWidth(W);
        _bg->setHeight(Constants::MainBoardHeight - 50 * s);
        _bg->setX(std::int32_t(W - _bg->width()) >> 1);
        _bg->setY(_title->y() + 50 * s);
        _bg->setTouchable(false);
        addChild(_bg);
    }
    const double bgWidth = _bg ? _bg->width() : W;

    _backBtn = button(atlas, "btn_tuichu_click", "btn_tuichu_clicked");
    _backBtn->addEventListener(engine::events::Event::TRIGGERED, click);
    _backBtn->setX(W - _backBtn->width() - QZUtil::uiscaleNum(20));
    _backBtn->setY(_title->y());
    addChild(_backBtn);

    _tipTxt = label(W, 40 * s, TIP, fonts::FontSize::LITTLE_SMALL(), "center");
    if (const auto font = fonts::FontManager::labelFont(); font && draws(*font, TIP))
        _tipTxt->setFontName(font->name());
    _tipTxt->setMy(110);
    addChild(_tipTxt);

    _helpBtn = button(atlas, "btn_help", "btn_help");
    _helpBtn->addEventListener(engine::events::Event::TRIGGERED, click);
    _helpBtn->setX(W - _helpBtn->width() - QZUtil::uiscaleNum(20));
    _helpBtn->setMy(150);
    addChild(_helpBtn);

    _okBtn = button(atlas, "btn_ok", "btn_ok");
    _okBtn->addEventListener(engine::events::Event::TRIGGERED, click);
    // The cast and shift centre the button on a whole pixel: with a background of 640 and a button
    // of 201, 439 is halved to 219.
    _okBtn->setX(std::int32_t(bgWidth - _okBtn->width()) >> 1);
    _okBtn->setMy(780);
    addChild(_okBtn);

    const EquipAdvanceStep step = stepAt(piece, level);
    if (!piece.isNullish()) {
        // Has to follow _bg and _okBtn, whose widths place the next icon, and precede the name and
        // preview, which are placed from _curEquip. _needTxt is still null at this point, so
        // placeIcons makes the next icon without adding it to the page.
        placeIcons(piece, level, true);
        _nameTxt = label(200 * s, 40 * s, textOf(field(piece, "name")), fonts::FontSize::NORMAL(), "center");
        _nameTxt->setX(_curEquip->x() - 45 * s);
        _nameTxt->setY(_curEquip->y() + (_curEquip->height() + 5) * s);
        addChild(_nameTxt);
    }

    _previewTxt = label(300 * s, 40 * s, piece.isNullish() ? "" : step.preview, fonts::FontSize::NORMAL(), "left");
    // Without a piece there is no icon to align to, so the preview keeps its default position. The
    // value labels and the point are placed relative to it either way.
    if (_curEquip) {
        _previewTxt->setX(_curEquip->x() + (_curEquip->width() + 30) * s);
        _previewTxt->setY(_curEquip->y() + 10 * s);
    }
    addChild(_previewTxt);

    _addIcon = valueLabel();
    _addIcon->setX(_previewTxt->x() - 30 * s);
    _addIcon->setY(_previewTxt->y() + 40 * s);

    if (atlas) {
        _point = QZUtil::getImage("point", atlas);
        _point->setScale(s);
        _point->setX(_addIcon->x() + 130 * s);
        _point->setY(_addIcon->y() + 13 * s);
        _point->setTouchable(false);
        addChild(_point);
    }

    _addIcon2 = valueLabel();
    _addIcon2->setX(_addIcon->x() + 160 * s);
    _addIcon2->setY(_addIcon->y());

    // The attribute's mark on both values.
    const base::Value attrType = field(piece, "attrType");
    const std::string kind = attrType.isString() ? attrType.asString() : std::string();
    // Another attribute, or a missing one, leaves both labels without an icon.
    if (kind == "attack" || kind == "define" || kind == "hp") {
        _addIcon->setIcon(kind + "+", std::string("ICON"));
        _addIcon2->setIcon(kind + "+", std::string("ICON"));
    }
    addChild(_addIcon);
    addChild(_addIcon2);
    if (!piece.isNullish()) showValues(step);

    // Added only now so that the next icon lies above the value labels and the point. Later
    // replacements keep this child index.
    if (_advanceEquip) addChild(_advanceEquip);

    if (atlas) {
        _expBarBg = QZUtil::getImage("progressbar_bg", atlas);
        _expBarBg->setScale(0.8 * s);
        _expBarBg->setMx(20);
        _expBarBg->setMy(330);
        _expBarBg->setTouchable(false);
        addChild(_expBarBg);
        for (std::size_t i = 0; i < _expBars.size(); ++i) {
            auto bar = QZUtil::getImage("progressbar_bar_" + std::to_string(i + 1), atlas);
            // Scaled before the next segment reads this one's width, since the segments are laid
            // end to end: with a first x of 48 and a scaled width of 100, they start at 48, 148,
            // 248, 348 and 448.
            bar->setScale(0.79 * s);
            bar->setVisible(false);
            bar->setTouchable(false);
            if (i == 0) {
                bar->setMx(24);
                bar->setMy(335);
            } else {
                bar->setX(_expBars[i - 1]->x() + _expBars[i - 1]->width());
                bar->setY(_expBars[0]->y());
            }
            addChild(bar);
            // Stored before the next pass, which reads _expBars[i - 1] for its position.
            _expBars[i] = std::move(bar);
        }
    }

    _needTxt = label(200 * s, 40 * s, "", fonts::FontSize::NORMAL(), "center");
    _needTxt->setX(std::int32_t(W - _needTxt->width() - 15 * s) >> 1);
    _needTxt->setMy(560);
    addChild(_needTxt);

    _itemTxt = label(200 * s, 40 * s, "", fonts::FontSize::NORMAL(), "center");
    _itemTxt->setX(std::int32_t(W - _needTxt->width()) >> 1);
    _itemTxt->setMy(700);
    addChild(_itemTxt);

    if (!piece.isNullish()) {
        // Set before showStones, which prints _needNum rather than the step's own value.
        _needNum = step.need;
        showSegments(step.k);
        showStones(step);
    }
    flattenLater();
}

// Serves both the build and the answers. New icons are made instead of changing the old ones, and
// each takes over its predecessor's child index so the layering stays the same.
void EquipAdvancePage::placeIcons(const base::Value& piece, std::int32_t level, bool nextGrade)
{
    const double s = Constants::uiScale();
    const std::int32_t id = field(piece, "equip_id").toInt();
    const auto replace = [this](std::shared_ptr<components::EquipIcon>& shown,
                                std::shared_ptr<components::EquipIcon> made) {
        // The index must be read before the old icon is removed. It is -1 when no icon was shown,
        // and the new one is then left without a parent for the code below to add.
        const std::int32_t at = shown && shown->parent() == this ? getChildIndex(shown.get()) : -1;
        if (shown) shown->removeFromParent(true);
        shown = std::move(made);
        if (at >= 0) addChildAt(shown, at);
    };
    replace(_curEquip, base::make<components::EquipIcon>(id, _poolid, false, std::nullopt, false, level));
    _curEquip->setX(100 * s);
    _curEquip->setMy(150);
    if (!_curEquip->parent()) addChild(_curEquip);

    replace(_advanceEquip, base::make<components::EquipIcon>(id, _poolid, false, std::nullopt, nextGrade, level));
    // The next icon's left edge lies one button width in from the background's right edge: a
    // background of 640 and a button of 200 give 440.
    _advanceEquip->setX((_bg ? _bg->width() : Constants::StageWidth) - (_okBtn ? _okBtn->width() : 0));
    _advanceEquip->setMy(300);
    // A piece chosen only after the build: its icons go on top.
    if (!_advanceEquip->parent() && _needTxt) addChild(_advanceEquip);
}

// Either value may be missing, which is traced; its label is still set, so an old number does not
// stay on screen.
void EquipAdvancePage::showValues(const EquipAdvanceStep& step)
{
    if (!step.now || !step.next) Debug::qzTrace("EquipAdvancePage: no advance row for a value; its label is empty");
    _addIcon->setText(EquipAdvanceStep::text(step.now));
    _addIcon2->setText(EquipAdvanceStep::text(step.next));
}

// Only lights segments and never hides one, so a caller showing a lower k must hide them first.
// With k at 3, segments 1 to 3 light; with 0, none. The fifth is outside this loop and is lit by
// onAdvance at the top grade.
void EquipAdvancePage::showSegments(std::int64_t k)
{
    for (std::size_t i = 1; i <= 4; ++i) {
        if (_expBars[i - 1] && k >= std::int64_t(i)) _expBars[i - 1]->setVisible(true);
    }
}

void EquipAdvancePage::showStones(const EquipAdvanceStep& step)
{
    // A step without a stone returns early, leaving any earlier cell and both texts as they were.
    if (!step.stone) return;
    const double s = Constants::uiScale();
    // Remembers the old cell's child index before removing it, so the new cell appears at the same
    // depth. On the first call there is no cell and the new one goes on top.
    const std::int32_t at = _needItem && _needItem->parent() == this ? getChildIndex(_needItem.get()) : -1;
    if (_needItem) _needItem->removeFromParent(true);
    _needItem = base::make<components::ItemCell>(step.stone, _poolid);
    _needItem->setX((_okBtn ? _okBtn->x() : 0) + 20 * s);
    _needItem->setMy(600);
    if (at >= 0) {
        addChildAt(_needItem, at);
    } else {
        addChild(_needItem);
    }
    auto* centre = ManagerSupport::dataCenter();
    // A missing data centre or bag counts as owning 0, so the label still reads correctly in form,
    // such as 0/5. Owning 7 with 5 needed shows 7/5; the owned count is not capped.
    const std::int32_t owned = centre && centre->bagData ? centre->bagData->getItemCount(step.stone) : 0;
    _needTxt->setText(std::to_string(owned) + "/" + std::to_string(_needNum));
    _itemTxt->setText(textOf(qz::common::dat::DatTool::getItemObj(step.stone).get("info").get("name")));
}

void EquipAdvancePage::onAdvance(const base::Value& data)
{
    if (data.isNullish()) return;
    const base::Value advanceLevel = field(data, "advanceLevel");
    // A level sent as text, such as "3", is refused as well: only a real number is used.
    if (!advanceLevel.isNumber()) {
        Debug::qzTrace("EquipAdvancePage: an answer without a numeric advanceLevel; nothing changes");
        return;
    }
    base::Value piece = selectedPiece();
    // _previewTxt is null until initUI has run, so this also catches an answer that comes before
    // the build, when the labels and buttons used below do not exist.
    if (piece.isNullish() || !_previewTxt) {
        Debug::qzTrace("EquipAdvancePage: an answer without a piece on show; nothing changes");
        return;
    }
    if (field(piece, "advanceLevel").isNullish()) piece.set("advanceLevel", 0);
    // The level shown comes from the answer, not from the piece, and this method does not write it
    // back to the piece.
    const std::int32_t level = advanceLevel.toInt();
    const EquipAdvanceStep step = stepAt(piece, level);
    _previewTxt->setText(step.preview);
    showValues(step);
    // At the top grade the next icon is made without the step up, so both icons show the same
    // state.
    placeIcons(piece, level, !step.top);
    _needNum = step.need;
    // Only the fifth segment is touched here, so the first four keep the state they had before
    // this answer. The stone cell and its texts are not refreshed either, although _needNum
    // already holds the new step's value.
    if (step.top) {
        if (_expBars[4]) _expBars[4]->setVisible(true);
        _okBtn->setIsEnabled(false);
    } else {
        // Cleared first because showSegments only lights: going from k 4 to k 1 would otherwise
        // leave segments 2 to 4 lit.
        for (const auto& bar : _expBars) {
            if (bar) bar->setVisible(false);
        }
        showSegments(step.k);
        showStones(step);
    }
    flattenLater();
}

// Delays are not merged: a build at 0 ms and an answer at 400 ms flatten the page at 1000 and 1400
// ms. The equal delay is what keeps the queue in firing order, so a wait of another length would
// make pop_front drop the wrong id.
void EquipAdvancePage::flattenLater()
{
    // Every wait is as long, so the oldest is the one that ends.
    flattenTimers_.push_back(platform::setTimeout(base::Callback<void()>(this,
                                                                         [this] {
                                                                             // The finished timer leaves the queue before the
                                                                             // flatten, so flattensWaiting counts only pending
                                                                             // ones and dispose does not clear one that has
                                                                             // already fired.
                                                                             if (!flattenTimers_.empty())
                                                                                 flattenTimers_.pop_front();
                                                                             flatten();
                                                                         }),
                                                  FLATTEN_DELAY));
}

void EquipAdvancePage::flatten()
{
    if (_curEquip) _curEquip->flatten();
    UIWindow::flatten();
}

void EquipAdvancePage::onclick(engine::events::Event* event)
{
    // currentTarget is the object the listener was added to, so a touch on a button's inner skin
    // still identifies the button.
    const auto* target = event ? event->currentTarget() : nullptr;
    if (!target) return;
    if (_backBtn && target == _backBtn.get()) {
        // Returns to the page recorded in the equipment manager; without that manager the click
        // does nothing.
        if (auto* handle = equips()) ManagerSupport::swapPage(handle->equipOperateFromPage());
    } else if (_helpBtn && target == _helpBtn.get()) {
        common::Loading::showLoading(10, "");
        common::QZPopUpManager::addPopUp(base::make<EquipAdvanceHelpPopWindow>(HELP_TITLE), true);
    } else if (_okBtn && target == _okBtn.get()) {
        // Read at the click, so the request names the piece selected at that moment. Nothing on
        // the page changes until the answer arrives.
        const base::Value piece = selectedPiece();
        if (piece.isNullish()) {
            Debug::qzTrace("EquipAdvancePage: no piece is selected; nothing is sent");
            return;
        }
        const base::Value uid = field(piece, "uid");
        if (auto* client = ManagerSupport::client("requestAdvance")) {
            // A missing uid is sent as an absent optional, not as an empty string.
            client->modEquip()->requestAdvance(field(piece, "teamMember").toInt(), field(piece, "memberPos").toInt(),
                                               uid.isNullish() ? std::nullopt : std::optional(uid.toString()), 0);
        }
    }
}

void EquipAdvancePage::dispose()
{
    // Cancelled before any part is released, so no pending callback flattens a page that is being
    // taken apart.
    for (const std::uint32_t timer : flattenTimers_) platform::clearTimeout(timer);
    flattenTimers_.clear();
    // Listeners are matched by object and method, so this new one equals the listener added in
    // initUI and removes it.
    const EventDispatcher::Listener click(this, &EquipAdvancePage::onclick);
    for (auto* b : {&_backBtn, &_helpBtn, &_okBtn}) {
        if (*b) {
            (*b)->removeEventListener(engine::events::Event::TRIGGERED, click);
            (*b)->removeFromParent(true);
            b->reset();
        }
    }
    if (_title) {
        _title->removeFromParent(true);
        _title.reset();
    }
    for (auto* icon : {&_curEquip, &_advanceEquip}) {
        if (*icon) {
            (*icon)->removeFromParent(true);
            icon->reset();
        }
    }
    // The buttons, title and equipment icons were detached and disposed above; the pointers below
    // are let go only after the base class has done its own dispose.
    UIWindow::dispose();
    _needItem.reset();
    _tipTxt.reset();
    _nameTxt.reset();
    _previewTxt.reset();
    _needTxt.reset();
    _itemTxt.reset();
    _expBarBg.reset();
    _expBars = {};
    _addIcon.reset();
    _addIcon2.reset();
    _point.reset();
    // Comes last, once the icons and the stone cell that draw from this pool have been given up.
    ResTexturePool::getInstance().releaseOnePool(_poolid);
}

} // namespace qz::ui::displays::equip
