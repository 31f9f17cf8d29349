/*
 * Shows a title's step from its last level to its new one as two badges with an arrow between
 * them, followed by the name, the new level and the momentum. The record has to be set before
 * configUI, which also writes the computed momentum into it, so that the information window opened
 * from here shows the same value. Both buttons share one touch handler, which tells them apart by
 * the event's current target and closes the notice in either case.
 */
#include "qz/ui/displays/chenghao/ChengHaoUpGrade.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/chenghao/ChengHaoCell.h"
#include "qz/ui/displays/chenghao/ChengHaoInfo.h"
#include "qz/ui/displays/chenghao/ChengHaoInfoWindow.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::chenghao {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::ui::components::cellPictures::release;

} // namespace

ChengHaoUpGrade::ChengHaoUpGrade(std::shared_ptr<ChengHaoInfo> info)
    : QZPopupWindow(true, NORMAL), _data(std::move(info))
{
}

ChengHaoUpGrade::~ChengHaoUpGrade() = default;

void ChengHaoUpGrade::construct(const base::Value& args)
{
    // An argument that is not a ChengHaoInfo leaves _data null, and configUI then builds just the
    // title and the buttons.
    _data = infoOf(args.at(0));
}

void ChengHaoUpGrade::initialize()
{
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

// Each badge gets a small record of its own, because the two show different levels of one title
// while _data has to keep the new level for the texts. Reads _data without a test, so it may be
// called only where a record is known to exist.
std::shared_ptr<ChengHaoCell> ChengHaoUpGrade::badge(std::int32_t level) const
{
    auto copy = base::make<ChengHaoInfo>();
    copy->id = _data->id;
    copy->chenghaoName = _data->chenghaoName;
    copy->iconName = _data->iconName;
    copy->available = true;
    copy->owen = true;
    copy->level = level;
    return base::make<ChengHaoCell>(copy, getAtlas(ATLAS));
}

void ChengHaoUpGrade::configUI()
{
    QZPopupWindow::configUI();
    setTitle(qz::common::Lang::CHENG_HAO_LEVEL_UP_TIP);
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const auto atlas = getAtlas(ATLAS);

    if (_data) {
        // The arrow comes first, since both badges and, through them, the rest of the column are
        // placed from it.
        _jiantou = QZUtil::getImage("jiantou", atlas, false);
        _jiantou->setScale(u);
        _jiantou->setX(std::int32_t(W - _jiantou->width()) >> 1);
        _jiantou->setY(200 * u);
        addChild(_jiantou);

        _cell = badge(_data->lastLevel);
        // The left badge has to subtract its own width to end 10 units before the arrow; the right
        // one starts 10 units after the arrow's far edge.
        _cell->setX(_jiantou->x() - _cell->width() - 10 * u);
        _cell->setY(_jiantou->y() - 25 * u);
        addChild(_cell);

        _cell2 = badge(_data->level);
        _cell2->setX(_jiantou->x() + _jiantou->width() + 10 * u);
        _cell2->setY(_jiantou->y() - 25 * u);
        addChild(_cell2);

        _bgImg = QZUtil::getImage("bg", atlas, false);
        _bgImg->setScale(u);
        _bgImg->setX(std::int32_t(W - _bgImg->width()) >> 1);
        _bgImg->setY(_cell2->y() + _cell2->height() + 20 * u);
        addChild(_bgImg);

        const std::string name = _data->chenghaoName.isNullish() ? std::string() : _data->chenghaoName.toString();
        _desc = base::make<engine::text::TextField>(std::int32_t(_bgImg->width()), std::int32_t(50 * u),
                                                    name + " " + std::to_string(_data->level) + "级", "Verdana",
                                                    fonts::FontSize::H1(), 0xE87400);
        _desc->setHAlign("center");
        _desc->setTouchable(false);
        _desc->setX(_bgImg->x());
        _desc->setY(_bgImg->y() + 20 * u);
        addChild(_desc);

        _shiqiLabel = base::make<components::QZIconLabel>(250 * u, fonts::FontSize::getFontSizeFromPC(5), 0x5C442A,
                                                          "Verdana", "left");
        _shiqiLabel->setIcon("shiqi", std::string("ICON"));
        auto* team = data::manager<data::TeamDataManager>();
        // Relies on the table being loaded already, which showChengHaoUpGrade does before it makes
        // the notice.
        const base::Value row = team ? team->getOneChengHaoInfoByID(_data->id) : base::Value(nullptr);
        if (!row.isNullish()) {
            // Kept in the record and not just shown, because the same record is handed to the
            // information window. A rate of 0.05 at level 3 stores "15%" and the label reads
            // "+15%"; without a row neither is set.
            _data->addRate = momentumText(row.get("addRate"), _data->level);
            _shiqiLabel->setText("+" + _data->addRate.toString());
        }
        _shiqiLabel->setX(std::int32_t(W - _shiqiLabel->width()) >> 1);
        _shiqiLabel->setY(_desc->y() + _desc->height());
        addChild(_shiqiLabel);
    }

    _clsBtn = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _clsBtn->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &ChengHaoUpGrade::onTouchHandler));
    _clsBtn->setX(W * 0.5 + 20 * u);
    _clsBtn->setY(_height - 115 * u);

    _chaKanBtn = createButton("", "btn_upSkin2", "btn_upSkin2_down");
    _chaKanBtn->setIcon(QZUtil::getImage("chakan", atlas, true));
    _chaKanBtn->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &ChengHaoUpGrade::onTouchHandler));
    _chaKanBtn->setX(W * 0.5 - _chaKanBtn->width() - 20 * u);
    _chaKanBtn->setY(_height - 115 * u);
}

void ChengHaoUpGrade::onTouchHandler(engine::events::Event* event)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    const auto* onStage = stage();
    // TOUCH arrives for every phase of a touch, so without this test a button would act on the
    // press already. A notice that is off the stage ignores the event.
    if (!touch || !onStage || !touch->getTouch(onStage, engine::events::TouchPhase::ENDED)) return;
    const auto self = sharedAs<ChengHaoUpGrade>(); // closing disposes it
    if (touch->currentTarget() == _clsBtn.get()) {
        closeWindow();
    } else if (touch->currentTarget() == _chaKanBtn.get()) {
        // Taken before the close, so the new window does not depend on what closing does to this
        // one. The notice is closed first so that the two do not lie on top of each other.
        const auto info = _data;
        closeWindow();
        ui::common::QZPopUpManager::addPopUp(base::make<ChengHaoInfoWindow>(info), true);
    }
}

void ChengHaoUpGrade::dispose()
{
    // Walks over pointers to the members, so the shared pointers are not copied. A button is null
    // if configUI never ran, and the listeners have to come off while the buttons still exist,
    // before the releases below.
    for (auto* button : {&_clsBtn, &_chaKanBtn}) {
        if (*button) {
            (*button)->removeEventListener(engine::events::TouchEvent::TOUCH,
                                           Listener(this, &ChengHaoUpGrade::onTouchHandler));
        }
    }
    release(_desc);
    release(_clsBtn);
    release(_chaKanBtn);
    release(_cell);
    release(_cell2);
    release(_jiantou);
    release(_bgImg);
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::chenghao
