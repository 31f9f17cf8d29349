/*
 * Draws one page of skills, each row acting for its own skill. Drawing waits for both the atlases
 * and _isCreate, which createUIWidthData sets, or initialize when there is no owner. drawView then
 * makes a SuiPianCell for every entry of the record's skills, and the row computes its counts from
 * that entry. Replies enter through setData, are matched by skill id and end in the row's
 * updateView, while updateData drops the display and builds anew. The optional _cells tells
 * whether rows exist; setData and imageLoaded do nothing without it.
 */
#include "qz/ui/displays/qiyu/CanJuanCell2.h"

#include "base/Utf16.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/ScreenHandOvers.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/CanJuanBookCell.h"
#include "qz/ui/displays/qiyu/HubPageLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using components::cellPictures::release;
using data::ManagerSupport;
using engine::events::Event;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using qz::common::Constants;
using qz::common::QZUtil;

// A difference truncated to an integer and halved.
double halved(double difference)
{
    return double(std::int32_t(difference) >> 1);
}

base::Value field(const base::Value& record, std::string_view name)
{
    return ManagerSupport::property(record, name);
}

// A tap on the icon ends less than this many stage pixels sideways from its start.
constexpr double kTapBelow = 10;
// The rows' block and pitch, the gap under the title's lines, in design units.
constexpr double kBlockWidth = 560;
constexpr double kRowPitch = 150;
constexpr double kLinePitch = 300;
constexpr double kBelowTitle = 610;

} // namespace

// ---- SuiPianCell

SuiPianCell::SuiPianCell(AtlasPtr atlas, base::Value entry, std::int32_t poolId, AtlasPtr iconAtlas)
    : _data(std::move(entry)), _atlas(std::move(atlas)), _iconAtlas(std::move(iconAtlas))
{
    const double s = Constants::uiScale();
    // The parts are centred on a row width of 145 units, cut to a whole pixel. The icon is taken
    // as 105 wide: at scale 1 it starts at (145 - 105) / 2 = 20.
    const double w = std::floor(145 * s);

    _cell = base::make<components::SkillIcon>(field(_data, "skillId").toInt(), poolId, 1);
    _cell->setX(halved(w - 105 * s));
    _cell->addEventListener(TouchEvent::TOUCH, Listener(this, &SuiPianCell::onTouch));
    addChild(_cell);

    // The row is stacked downwards, each y taken from the part above: icon, plate, name plate,
    // button. A part has to be scaled and placed before the next one reads its height.
    const auto plate = QZUtil::getImage("countSkin", _atlas);
    plate->setScale(s);
    plate->setY(_cell->height() + 5 * s);
    plate->setX(halved(w - plate->width()));
    addChild(plate);

    _countField = pageText(std::floor(plate->width() - 20 * s), std::floor(30 * s),
                           std::to_string(getCanJuanCount()) + "/" + field(_data, "canjuanType").toString(), "center");
    _countField->setX(plate->x() + 20 * s);
    _countField->setY(plate->y() + 2 * s);
    addChild(_countField);

    _nameSkin = QZUtil::getImage("nameSkin", _atlas);
    _nameSkin->setScale(s);
    _nameSkin->setX(halved(w - _nameSkin->width()));
    _nameSkin->setY(plate->y() + plate->height() + 10 * s);
    addChild(_nameSkin);

    const base::Value name = field(_data, "name");
    // The cut counts UTF-16 units, and a missing name gives an empty field.
    nameField_ = pageText(_nameSkin->width(), _nameSkin->height(),
                          name.isNullish() ? std::string() : base::utf16::substr(name.toString(), 0, 4), "center",
                          "center", 0x5C442A);
    nameField_->setX(_nameSkin->x());
    nameField_->setY(_nameSkin->y());
    addChild(nameField_);

    drawSkillCountIcon();
    drawButton();
}

SuiPianCell::~SuiPianCell() = default;

double SuiPianCell::canjuanType() const
{
    return field(_data, "canjuanType").toNumber();
}

// Counts kinds and not copies: an entry with count 3 adds one. With canjuanType 4, the id "103"
// has number 3 and counts, while "105" has number 5 and does not. Entries are not compared with
// each other, so two with the same number would both count.
std::int32_t SuiPianCell::getCanJuanCount() const
{
    const double type = canjuanType();
    std::int32_t held = 0;
    field(_data, "canjuans").forEachElement([&](const base::Value& fragment) {
        // Written as a negated test so that a count that is not a number is skipped too.
        if (!(field(fragment, "count").toNumber() > 0)) return;
        // The fragment's number within its set: the third character of its id.
        const std::int32_t number = base::Value(base::utf16::charAt(field(fragment, "id").toString(), 2)).toInt();
        if (number <= type) ++held;
    });
    return held;
}

void SuiPianCell::drawSkillCountIcon()
{
    // At 0 books nothing is made and both badge pointers stay null, which updateView uses to
    // choose between changing the text and drawing the badge.
    const base::Value books = field(_data, "count");
    if (!(books.toNumber() > 0)) return;
    const double s = Constants::uiScale();
    auto [bg, text] = CanJuanBookCell::countBadge(books.toString());
    _countBg = std::move(bg);
    _countBg->setX(_cell->x() + 90 * s);
    _countBg->setY(_cell->y() - 10 * s);
    _skillCountField = std::move(text);
    _skillCountField->setX(_countBg->x());
    _skillCountField->setY(_countBg->y());
    addChild(_countBg);
    addChild(_skillCountField);
}

void SuiPianCell::dropSkillCount()
{
    release(_skillCountField);
    release(_countBg);
}

void SuiPianCell::drawButton()
{
    // Label and handler are both chosen here, once per button: 3 of 4 gives snatch, 4 of 4 gives
    // merge. A change of role therefore needs a new button, not a change to this one.
    merges_ = !(getCanJuanCount() < canjuanType());
    _btn = common::QZCommonUI::getButton(_atlas, merges_ ? "hebing_upSkin" : "qiangduo_upSkin",
                                         merges_ ? "hebing_downSkin" : "qiangduo_downSkin");
    _btn->addEventListener(Event::TRIGGERED, merges_ ? Listener(this, &SuiPianCell::onHeChengHandler)
                                                     : Listener(this, &SuiPianCell::onQiangDuoHandler));
    _btn->setY(_nameSkin->y() + _nameSkin->height() + 20 * Constants::uiScale());
    addChild(_btn);
}

// Stores the reply in the entry first, because the counts, the button and the badge are all worked
// out from _data afterwards.
void SuiPianCell::updateView(const base::Value& skill)
{
    // The row's entry is the page record's plain object; it takes the reply's fields.
    if (!_data.isObject()) return;
    // The reply names these fields differently: canjuan becomes canjuans and skill_count becomes
    // count.
    _data.set("canjuans", field(skill, "canjuan"));
    _data.set("count", field(skill, "skill_count"));
    const std::int32_t held = getCanJuanCount();
    _countField->setText(std::to_string(held) + "/" + field(_data, "canjuanType").toString());
    if (held >= canjuanType()) {
        // The old button goes first, since drawButton overwrites _btn and would leave the old one
        // on the row. This also runs when the button already merges.
        release(_btn);
        drawButton();
    }
    const double books = field(_data, "count").toNumber();
    if (books > 0) {
        if (_skillCountField) {
            _skillCountField->setText(field(_data, "count").toString());
        } else {
            drawSkillCountIcon();
        }
    } else if (books == 0) {
        // A value that is neither above 0 nor equal to 0, such as a negative one, leaves the badge
        // as it was.
        dropSkillCount();
    }
}

void SuiPianCell::updateHeader()
{
    if (_cell) _cell->flatten();
}

void SuiPianCell::onTouch(Event* event)
{
    auto* touches = dynamic_cast<TouchEvent*>(event);
    if (!touches || !_cell) return;
    const auto touch = touches->getTouch(_cell.get());
    if (!touch) return;
    if (touch->phase() == TouchPhase::BEGAN) {
        // A second finger that begins on the icon replaces the first, whose end is then ignored.
        touchPointID = touch->id();
        _touchBeginPoint = base::Point(touch->globalX(), touch->globalY());
    } else if (touch->phase() == TouchPhase::ENDED && touch->id() == touchPointID) {
        // Cleared before the distance test, so a drag also ends the following. From x = 100, an
        // end at 109 is a tap and one at 110 is not.
        touchPointID = -1;
        if (!_touchBeginPoint || !(std::abs(_touchBeginPoint->x - touch->globalX()) < kTapBelow)) return;
        event->stopPropagation();
        _touchBeginPoint.reset();
        auto skill = base::make<net::data::player::SkillData>();
        skill->itemid = field(_data, "skillId").toInt();
        skill->level = 1;
        // The row's own entry goes along as the last argument, so the pop-up gets the fragments
        // and counts as last updated here.
        data::Screens::popUp("SkillInfoPanel2", base::Value::array({base::Value(skill), 0, "残卷信息", _data}));
    }
}

void SuiPianCell::onHeChengHandler(Event*)
{
    common::Loading::showLoading(10, "");
    if (auto* fragments = data::manager<data::CanJuanDataManager>())
        fragments->requestCanjuanMerge(field(_data, "skillId").toInt());
}

void SuiPianCell::onQiangDuoHandler(Event*)
{
    const auto* fragments = data::manager<data::CanJuanDataManager>();
    if (fragments && fragments->merging()) return;
    const auto self = sharedAs<SuiPianCell>(); // the page switch may dispose the page with its rows
    // The skill is handed over before the switch, so it is in place when the owners page opens.
    ScreenHandOvers::apply("selectSkillId", field(_data, "skillId"));
    ManagerSupport::swapPage("0401");
}

void SuiPianCell::dispose()
{
    // The listener comes off while the icon still exists; the releases below drop it.
    if (_cell) _cell->removeEventListener(TouchEvent::TOUCH, Listener(this, &SuiPianCell::onTouch));
    release(_btn);
    release(_skillCountField);
    release(_countBg);
    release(_cell);
    release(_countField);
    release(_nameSkin);
    release(nameField_);
    _atlas = nullptr;
    _iconAtlas = nullptr;
    Sprite::dispose();
}

// ---- CanJuanCell2

CanJuanCell2::CanJuanCell2(base::Value record) : HubCell(false), _data(std::move(record))
{
    // Registers imageLoaded as the callback for the page's texture pool, whose id drawView passes
    // to each row through heldPool.
    poolId(base::Callback<void()>(this, &CanJuanCell2::imageLoaded));
}

CanJuanCell2::~CanJuanCell2() = default;

void CanJuanCell2::construct(const base::Value& args)
{
    _data = args.at(0);
}

void CanJuanCell2::initialize()
{
    HubCell::initialize();
    if (!owner()) {
        // Opened alone, not as a page of a list: built at once, in a page's frame.
        _isCreate = true;
        setOwnerWidth(Constants::StageWidth);
        setOwnerHeight(pageHeight());
    }
    addAtlas(ATLAS);
    addAtlas(ICON_ATLAS);
    loadAtlas();
}

void CanJuanCell2::initUI()
{
    HubCell::initUI();
    if (_isCreate) drawView();
}

void CanJuanCell2::createUIWidthData()
{
    // A repeated call must not draw a second set. If the atlases are still loading, the flag alone
    // is kept and initUI draws later.
    if (_isCreate) return;
    _isCreate = true;
    if (atlasLoadComplete()) drawView();
}

void CanJuanCell2::drawView()
{
    const auto atlas = getAtlas(ATLAS);
    const auto icons = getAtlas(ICON_ATLAS);
    // Returning here leaves _cells empty, so later replies and picture callbacks find no rows and
    // do nothing.
    if (!atlas || !icons) {
        qz::common::Debug::qzTrace("CanJuanCell2: its atlases are not loaded; nothing drawn");
        return;
    }
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    bg_ = addCover(*this, atlas, "bg");

    title_ = QZUtil::getImage("title", atlas);
    title_->setScale(s);
    const double topBars = Constants::StageHeight - Constants::MainBoardHeight;
    // A quarter of the spare height. At scale 1, with a page of 1000, top bars of 100 and a title
    // of 90, it is (1000 - 100 - 90 - 610) × 0.25 = 50: the title sits at 55, the first line at
    // 200 and the second at 550.
    const double gap = std::max(0.0, (pageHeight() - topBars - title_->height() - kBelowTitle * s) * 0.25);
    title_->setY(gap + 5 * s);
    title_->setX(halved(w - title_->width()));
    addChild(title_);

    const double left = halved(w - kBlockWidth * s);
    const double top = title_->y() + title_->height() + gap + 5 * s;
    // Set even when the record has no skills, so an empty page still counts as built.
    _cells.emplace();
    std::int32_t i = 0;
    field(_data, "skills").forEachElement([&](const base::Value& entry) {
        auto row = base::make<SuiPianCell>(atlas, entry, heldPool(), icons);
        // Column and line come from the running index: entry 5 has 5 % 4 = 1 and 5 / 4 = 1, the
        // second row of the second line.
        row->setX(left + (i % kPerLine) * kRowPitch * s);
        row->setY(top + (i / kPerLine) * (gap + kLinePitch * s));
        addChild(row);
        _cells->push_back(std::move(row));
        ++i;
    });
}

void CanJuanCell2::setData(std::string_view, const base::Value& data)
{
    if (data.isNullish() || !_cells) return;
    const double skillId = field(data, "skill_id").toNumber();
    for (const auto& row : *_cells) {
        // Ids are compared as numbers, so an id held as text matches the same id held as a number.
        if (field(row->data(), "skillId").toNumber() == skillId) {
            row->updateView(data);
            return;
        }
    }
}

void CanJuanCell2::updateData(const base::Value& record)
{
    if (record.isNullish()) return;
    _data = record;
    // The strip has to come before the build, as drawView adds its pictures without clearing
    // earlier ones.
    removeDisExceptData();
    createUIWidthData();
}

void CanJuanCell2::imageLoaded()
{
    if (!_cells) return;
    for (const auto& row : *_cells) row->updateHeader();
}

void CanJuanCell2::removeDisExceptData()
{
    HubCell::removeDisExceptData();
    if (_cells) {
        while (!_cells->empty()) {
            // Rows are removed and disposed from the back before the general sweep below, which is
            // left with the background, the title and other children.
            _cells->back()->removeFromParent(true);
            _cells->pop_back();
        }
        _cells.reset();
    }
    removeChildren(0, -1, true);
    bg_ = nullptr;
    title_ = nullptr;
}

void CanJuanCell2::dispose()
{
    // The rows and pictures go first, while the base is still intact.
    removeDisExceptData();
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu
