/*
 * Draws one tutoring page from the record that parseData keeps: a fixed frame built once by
 * drawUI, then a head and one of two views that updateView rebuilds at a refresh. The frame needs
 * both the atlas and the go-ahead that createUIWidthData records in _isCreate; whichever comes
 * second starts the drawing. computeLeftTime picks the view, and the countdown's step, updateTime,
 * later swaps the counting view for the thanks view. The two buttons send a gain request with the
 * row's index. removeDisExceptData takes the display down but keeps the record for another build.
 */
#include "qz/ui/displays/qiyu/ZhiDianCell.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ZhidianProcessor.h"
#include "qz/net/data/huodong/ZhidianRecords.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/qiyu/EventCellParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using components::cellPictures::release;
using engine::display::Sprite;
using qz::common::Constants;
using qz::common::QZUtil;
using namespace eventCellParts;

// Frames the cell when it is opened alone and is the fixed answer of height(); the drawing itself
// goes by hubPageHeight().
constexpr double kHeight = 700;
constexpr std::uint32_t kBrown = 0x5C442A;
constexpr std::uint32_t kOrange = 0xF79900;
constexpr std::uint32_t kRust = 0x793300;
constexpr std::uint32_t kGold = 0xFFC000;

// When the last tutoring query reply arrived, on the millisecond clock (NaN before any).
double queryTime()
{
    // A missing manager gives NaN too, which computeLeftTime reads as no time elapsed.
    const auto* manager = data::manager<data::QiYuDataManager>();
    return manager ? manager->zhiDianQueryTime : std::numeric_limits<double>::quiet_NaN();
}

// Works on the cell's own pointer, hence the reference. A null one is skipped, so the clear
// methods can run when nothing is drawn.
void clearSprite(std::shared_ptr<Sprite>& sprite)
{
    if (!sprite) return;
    sprite->removeChildren(0, -1, true);
    release(sprite);
}

} // namespace

ZhiDianCell::ZhiDianCell() : HubCell(false) {}

ZhiDianCell::ZhiDianCell(const base::Value& data) : HubCell(false)
{
    parseData(data);
}

ZhiDianCell::~ZhiDianCell() = default;

void ZhiDianCell::construct(const base::Value& args)
{
    parseData(args.at(0));
}

double ZhiDianCell::width() const
{
    return Constants::StageWidth;
}

double ZhiDianCell::height() const
{
    return kHeight;
}

// A value that is no object leaves the previous record and index in place. An object without
// "zhiDian" does replace the record, with whatever recordOf makes of an empty value, so the
// drawing code tests _data first.
void ZhiDianCell::parseData(const base::Value& data)
{
    if (!data.isObject()) return;
    _data = components::listRender::recordOf<net::data::huodong::Zhidian>(data.has("zhiDian") ? data.get("zhiDian")
                                                                                              : base::Value());
    _zhiDianIndex = components::listRender::integer(data, "index");
}

// The table is keyed by the id as text: 7 is looked up as "7". A missing table, a missing key and
// an entry that is no object all give an empty value, so callers need only test isObject().
base::Value ZhiDianCell::masterEntry(std::int32_t id)
{
    const base::Value section = qz::common::dat::DatTool::getDatObj("Huodong", "zhidian");
    if (!section.isObject() || !section.has(std::to_string(id))) return base::Value();
    const base::Value entry = section.get(std::to_string(id));
    return entry.isObject() ? entry : base::Value();
}

std::int32_t ZhiDianCell::masterHeroId(const base::Value& master)
{
    // Keeps the last six digits of the face and adds the base: 1234567 leaves 234567 and gives
    // 10234567.
    return std::int32_t(std::fmod(components::listRender::number(master, "face"), 1000000) + 10000000);
}

void ZhiDianCell::initialize()
{
    HubCell::initialize();
    addAtlas(ATLAS);
    // The pool is set up with its callback ahead of updateView, which hands poolId() to each head
    // it makes.
    poolId(base::Callback<void()>(this, &ZhiDianCell::imgLoadComplete));
    frameWhenAlone(kHeight);
    loadAtlas();
}

// Keeps the atlas for later draws. If createUIWidthData has not been called yet, the drawing is
// left to it.
void ZhiDianCell::initUI()
{
    HubCell::initUI();
    _atlas = getAtlas(ATLAS);
    if (_isCreate) drawUI();
}

// The flag makes a second call do nothing. While the atlas is still loading only the flag is set,
// and initUI draws later.
void ZhiDianCell::createUIWidthData()
{
    if (_isCreate) return;
    _isCreate = true;
    if (atlasLoadComplete()) drawUI();
}

void ZhiDianCell::setData(std::string_view /*key*/, const base::Value& data)
{
    if (data.isNullish()) return;
    // Stored even when the page may not be drawn yet, so that the first draw uses the newest
    // record.
    parseData(data);
    if (!_isCreate) return;
    if (_bg)
        updateView();
    else if (atlasLoadComplete())
        drawUI(); // built before it had a tutoring to show
}

void ZhiDianCell::drawUI()
{
    // _bg doubles as the mark that the frame is built, so a second call cannot add it twice.
    // Without a record nothing is built, and a later setData tries again.
    if (!_data || _bg) return;
    const double s = Constants::uiScale(), W = Constants::StageWidth, P = hubPageHeight();
    _bg = QZUtil::getImage("bg", _atlas);
    coverPage(*_bg, W, P);
    addChild(_bg);

    _textImage = scaledImage(_atlas, "titleImage");
    _textImage->setX(std::int32_t(W - _textImage->width()) >> 1);
    _textImage->setMy(20);
    addChild(_textImage);

    _textSkin = scaledImage(_atlas, "textSkin");
    addChild(_textSkin);
    // Narrower by the 22 units that updateView adds to its x, so the text ends at the panel's
    // right edge.
    _descField = textField(_textSkin->width() - 22 * s, _textSkin->height(), kBrown, fonts::FontSize::NORMAL(), false,
                           "left", "center");
    addChild(_descField);
    updateView();
}

// A tutoring of 600 seconds whose reply came 90.7 seconds ago leaves 600 − 90 = 510. With no reply
// time the whole duration counts as left. The result goes below zero once the time is long past.
void ZhiDianCell::computeLeftTime()
{
    const double anchor = queryTime();
    const double elapsed = std::isfinite(anchor) ? (platform::getTimer() - anchor) / 1000 : 0;
    _leftTime = (_data ? _data->time : 0) - std::int32_t(std::trunc(elapsed));
}

// Can be repeated after drawUI; before it, the null _textSkin ends the call. The positions are set
// before a view is drawn because both views hang below _descField.
void ZhiDianCell::updateView()
{
    if (!_data || !_textSkin) return;
    const double s = Constants::uiScale(), W = Constants::StageWidth;
    // One head and one view a refresh.
    release(_headCell);
    clearZhiDianView();
    clearBaiXieView();

    const base::Value master = masterEntry(_data->id);
    if (master.isObject()) {
        _headCell = base::make<components::RoleHeadCell>(masterHeroId(master), poolId(), false);
        addChild(_headCell);
    } else {
        qz::common::Debug::qzTrace("ZhiDianCell: no master " + std::to_string(_data->id) + " in Huodong zhidian");
    }
    const double head = 105 * s, gap = 20 * s;
    // Centres head, gap and panel as one block: with a stage of 640, a scale of 1 and a panel 455
    // wide, 640 − 580 = 60 and left is 30. The head's place stays empty when there is no head.
    const double left = std::int32_t(W - (head + gap + _textSkin->width())) >> 1;
    const double top = _textImage->y() + _textImage->height() + 5 * s;
    if (_headCell) {
        _headCell->setX(left);
        _headCell->setY(top);
    }
    _textSkin->setX(left + head + gap);
    _textSkin->setY(top);
    _descField->setX(_textSkin->x() + 22 * s);
    _descField->setY(_textSkin->y());

    computeLeftTime();
    // With exactly 1 second left the countdown is still drawn; 0 or less goes straight to the
    // thanks view.
    if (_leftTime < 1)
        drawBaiXieView();
    else
        drawZhiDianView();
}

// Needs _data, which updateView has checked, and a placed _descField.
void ZhiDianCell::drawZhiDianView()
{
    clearBaiXieView();
    clearZhiDianView();
    _descField->setText(COUNTING_TEXT);
    const double s = Constants::uiScale(), W = Constants::StageWidth, P = hubPageHeight();

    _zhiDianView = base::make<Sprite>();
    _zhiDianView->setY(_descField->y() + _descField->height() + 20 * s);
    addChild(_zhiDianView);
    const auto wen = scaledImage(_atlas, "wen");
    wen->setX(std::int32_t(W - wen->width()) >> 1);
    _zhiDianView->addChild(wen);
    const auto icon = scaledImage(_atlas, "icon");
    icon->setX(wen->x() - 30 * s - icon->width());
    icon->setMy(10);
    _zhiDianView->addChild(icon);
    _timeField = textField(300 * s, 60 * s, kOrange, fonts::FontSize::H1(), true, "left", "top");
    _timeField->setX(icon->x() + icon->width() + 20 * s);
    _timeField->setY(wen->y() + 70 * s);
    _zhiDianView->addChild(_timeField);

    const auto info = textField(W - 80 * s, 140 * s, kRust, fonts::FontSize::NORMAL(), true, "left", "top");
    info->setText("指点倒计时结束后，拜谢老师，即可让所有出战队员获得" + std::to_string(_data->exp) + "经验。");
    info->setMx(40);
    // The field is a child of the view, so the view's y is taken off to place it from the page's
    // bottom. With P at 700, a scale of 1 and the view at 300 it gets 260, which is 560 on the
    // page.
    info->setY(P - 140 * s - _zhiDianView->y());
    _zhiDianView->addChild(info);

    // Started last, since a step may come at once and writes to _timeField. It takes the full
    // duration with the reply time, not _leftTime, from which the elapsed seconds are already
    // gone.
    countdown(CellCountdown::kTutoring, CellCountdown::Step(this, &ZhiDianCell::updateTime))
        .start(_data->time, queryTime());
}

void ZhiDianCell::updateTime(std::int32_t left)
{
    if (!_zhiDianView) {
        // A view cleared while its entry was kept (the page cache's resume): nothing to count.
        if (currentCountdown()) currentCountdown()->stop();
        return;
    }
    _leftTime = left;
    if (_timeField) _timeField->setText(QZUtil::getFormatTime(std::max(0, left)));
    // A step of 0 still shows the clock at zero; −1 changes the view. drawBaiXieView then stops
    // the countdown through clearZhiDianView, from inside the countdown's own step.
    if (left < 0) drawBaiXieView();
}

// Also entered from updateTime without a refresh, so it clears the counting view itself, while the
// head and the panel stay.
void ZhiDianCell::drawBaiXieView()
{
    clearZhiDianView();
    clearBaiXieView();
    _descField->setText(THANKS_TEXT);
    const double s = Constants::uiScale(), W = Constants::StageWidth, P = hubPageHeight();

    _baiXiewView = base::make<Sprite>();
    _baiXiewView->setY(_descField->y() + _descField->height() + 50 * s);
    addChild(_baiXiewView);

    const base::Value master = masterEntry(_data->id);
    // Builds one panel with its button and returns both, so that the second row can be placed
    // under the first. The button ends rightInset units before the panel's right edge and starts
    // rise units above its top: at a scale of 1, a panel at 50 and 500 wide with a button of 120
    // and an inset of 10 puts the button at 420. An empty text leaves its _rowTexts slot null;
    // index must be 0 or 1.
    const auto row = [&](double y, std::int32_t index, const std::string& text, const char* up, const char* down,
                         double rightInset, double rise, void (ZhiDianCell::*handler)(engine::events::Event*)) {
        const auto panel = scaledImage(_atlas, "itemSkin");
        panel->setMx(50);
        panel->setY(y);
        _baiXiewView->addChild(panel);
        if (!text.empty()) {
            auto field =
                textField(panel->width(), panel->height(), kGold, fonts::FontSize::NORMAL(), true, "left", "center");
            field->setText(text);
            field->setX(panel->x() + 15 * s);
            field->setY(panel->y());
            _baiXiewView->addChild(field);
            _rowTexts[index] = field;
        }
        auto button = common::QZCommonUI::getButton(_atlas, up, down);
        button->setX(panel->x() + panel->width() - rightInset * s - button->width());
        button->setY(panel->y() - rise * s);
        button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, handler));
        _baiXiewView->addChild(button);
        return std::pair{panel, button};
    };
    const auto [first, plain] = row(0, 0, "上阵队员获得" + std::to_string(_data->exp) + "经验。", "btn_baixie_upSkin",
                                    "btn_baixie_downSkin", 10, 5, &ZhiDianCell::onBaixieHandler);
    _baiXieBtn = plain;
    const std::string doubled =
        master.isObject()
            ? "承上" + std::to_string(components::listRender::integer(master, "quantity")) + "份谢礼，获得双倍奖励"
            : "";
    const auto second = row(first->y() + first->height() + 50 * s, 1, doubled, "btn_doubleBaixie_upSkin",
                            "btn_doubleBaixie_downSkin", 5, 20, &ZhiDianCell::onDoubleBaixieHandler);
    _doubleBaiXieBtn = second.second;

    const auto footer = scaledImage(_atlas, "text_desc");
    footer->setX(std::int32_t(W - footer->width()) >> 1);
    footer->setY(P - 40 * s - footer->height() - _baiXiewView->y());
    _baiXiewView->addChild(footer);
}

void ZhiDianCell::clearZhiDianView()
{
    release(_timeField);
    clearSprite(_zhiDianView);
    // Ending the countdown here covers each path that drops the counting view: a refresh, the
    // change to the thanks view and the teardown.
    if (currentCountdown()) currentCountdown()->stop();
}

void ZhiDianCell::clearBaiXieView()
{
    for (auto* button : {&_baiXieBtn, &_doubleBaiXieBtn}) {
        // The listeners are bound to this cell, so they come off before the button is released.
        if (*button) (*button)->removeEventListeners(engine::events::Event::TRIGGERED);
        release(*button);
    }
    // The fields are children of the view, so only the references are dropped here; clearSprite
    // removes the fields themselves.
    for (auto& text : _rowTexts) text = nullptr;
    clearSprite(_baiXiewView);
}

std::string ZhiDianCell::rowText(std::int32_t row) const
{
    if (row < 0 || row > 1 || !_rowTexts[row]) return "";
    return std::string(_rowTexts[row]->text());
}

void ZhiDianCell::onBaixieHandler(engine::events::Event* /*event*/)
{
    // The second argument is the doubling choice, 0 here and 1 in the other handler. Without a
    // client the tap sends nothing.
    if (auto* client = data::ManagerSupport::client("requestGain")) client->modZhidian()->requestGain(_zhiDianIndex, 0);
}

void ZhiDianCell::onDoubleBaixieHandler(engine::events::Event* /*event*/)
{
    if (auto* client = data::ManagerSupport::client("requestGain")) client->modZhidian()->requestGain(_zhiDianIndex, 1);
}

void ZhiDianCell::imgLoadComplete()
{
    // There is no head when the table lacks the master or the display has been taken down.
    if (_headCell) _headCell->flatten();
}

void ZhiDianCell::resetCacheView()
{
    // The countdown resumes from the reply's arrival, so the time away counts.
    if (_zhiDianView) computeLeftTime();
    HubCell::resetCacheView();
}

void ZhiDianCell::removeDisExceptData()
{
    HubCell::removeDisExceptData();
    release(_headCell);
    clearZhiDianView();
    clearBaiXieView();
    release(_descField);
    // A null _bg is what lets drawUI build the frame again. The record, the index and the atlas
    // are kept for that.
    _bg = nullptr;
    _textSkin = nullptr;
    _textImage = nullptr;
    removeChildren(0, -1, true);
}

void ZhiDianCell::dispose()
{
    removeDisExceptData();
    _data = nullptr;
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu
