/*
 * Shows the dungeon list as a grid of buttons and opens an entry window for the one pressed. The
 * list reaches setData by two ways: from the manager when a reply arrives, and from initUI when
 * the manager already holds one. The first successful setData makes the buttons, and later ones
 * only enable or disable them. The page also holds a texture pool id, which is given back while
 * the page is cached and taken anew on its return.
 */
#include "qz/idea/fb/FBPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/idea/fb/EnterFBWindow.h"
#include "qz/idea/fb/FBDataManager.h"
#include "qz/idea/fb/protocol/FBRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZHelpWindow.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/Managers.h"

#include <cmath>
#include <string>

namespace qz::idea::fb {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using ui::components::QZButton;

double u()
{
    return Constants::uiScale();
}

FBDataManager* handle()
{
    return ui::data::manager<FBDataManager>();
}

// The dungeon list of a value, or null.
std::shared_ptr<protocol::FBData> listOf(const base::Value& value)
{
    return ui::components::listRender::recordOf<protocol::FBData>(value);
}

// Entry i of the list's dungeons, or null.
std::shared_ptr<protocol::FBInfo> entry(const protocol::FBData& list, std::size_t i)
{
    // The bounds test lets setData ask for every slot, however short the list is.
    return i < list.fbs.size() ? list.fbs[i] : nullptr;
}

} // namespace

FBPage::FBPage()
{
    openPool();
}

FBPage::~FBPage() = default;

void FBPage::openPool()
{
    // The page shows no per-id picture; its pool only keeps the stack as the dungeon screens use it.
    _poolid = ResTexturePool::getInstance().addOnePool();
}

void FBPage::releasePool()
{
    // An id of 0 means no pool is held. Clearing it makes repeated calls harmless, which
    // addToCache, reAddToStage and dispose rely on.
    if (_poolid != 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = 0;
}

void FBPage::initialize()
{
    QZKitControl::initialize();
    addAtlas(std::string(ATLAS));
    loadAtlas();
}

void FBPage::initUI()
{
    const auto atlas = getAtlas(ATLAS);
    _mainFrame = QZUtil::getImage("main_frame", atlas, false);
    // At scale 1 on a stage 640 wide the frame is 610 wide and stands at x = 15, so the 30 units
    // are shared by both sides.
    _mainFrame->setWidth(Constants::StageWidth - 30 * u());
    // A board lower than 120 scaled units would give a negative height, so it stops at 0.
    _mainFrame->setHeight(std::max(0.0, Constants::MainBoardHeight - 120 * u()));
    _mainFrame->setX(double(std::int32_t(Constants::StageWidth - _mainFrame->width()) >> 1));
    _mainFrame->setMy(120);
    // Index 0 puts the frame behind the children, so buttons added later are drawn over it.
    addChildAt(_mainFrame, 0);

    _helpBtn = base::make<QZButton>();
    _helpBtn->setDefaultSkin(QZUtil::getImage("helpSkin", atlas));
    _helpBtn->setDownSkin(QZUtil::getImage("helpDownSkin", atlas));
    _helpBtn->setX(_mainFrame->x() + _mainFrame->width() - 85 * u());
    _helpBtn->setY(_mainFrame->y());
    _helpBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &FBPage::onTriggered));
    addChild(_helpBtn);

    // Covers a list that arrived before the page could draw it, since setData drops a call made
    // without the atlas.
    if (auto* fb = handle(); fb && fb->fbData) setData("", base::Value(fb->fbData));
}

void FBPage::setData(std::string_view /*key*/, const base::Value& value)
{
    qz::common::Debug::qzTrace("FBPage.setData");
    if (!atlasLoadComplete()) return;
    const auto atlas = getAtlas(ATLAS);
    if (!atlas) return;
    const auto list = listOf(value);
    // An absent list is treated as an empty one: the first slot stays enabled and the others are
    // disabled.
    const protocol::FBData none;
    const protocol::FBData& shown = list ? *list : none;
    for (std::int32_t i = 0; i < SLOTS; ++i) {
        const auto slot = std::size_t(i);
        const auto previous = i == 0 ? nullptr : entry(shown, slot - 1);
        // The first slot is open whatever the list holds. A later slot depends on the entry before
        // its own, and a null entry there keeps it shut.
        const bool enabled = i == 0 || (previous && previous->a);
        // Buttons are pushed in slot order, so the index in _fbBtns is the slot number; a button
        // that exists keeps its skin, place, name and label.
        if (slot < _fbBtns.size()) {
            _fbBtns[slot]->setIsEnabled(enabled);
            continue;
        }
        const std::string skin = "fb" + std::to_string(i + 1);
        auto btn = base::make<QZButton>();
        btn->setDefaultSkin(QZUtil::getImage(skin, atlas));
        btn->setDownSkin(QZUtil::getImage(skin + "_down", atlas));
        btn->setDisabledSkin(QZUtil::getImage(skin + "_dis", atlas));
        // Two columns, filled row by row: slot 3 is in column 1 of row 1, at x = 360 and y = 500
        // before scaling.
        btn->setX((100 + (i % 2) * 260) * u());
        btn->setY((300 + (i / 2) * 200) * u());
        btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &FBPage::onTriggered));
        // A slot the list has no entry for stays unnamed (and disabled, unless it is the first).
        if (const auto own = entry(shown, slot)) btn->setName(std::to_string(own->id));
        // The label is looked up by slot number plus one, while the press handler works from the
        // list's id kept in the button's name.
        const base::Value record = common::dat::DatTool::getDatObj("FB", i + 1);
        if (record.isNullish()) qz::common::Debug::qzTrace("FBPage: no record " + std::to_string(i + 1) + " in FB");
        btn->setText(ui::components::listRender::field(record, "name"));
        btn->setIsEnabled(enabled);
        addChild(btn);
        _fbBtns.push_back(btn);
    }
}

// Serves the help button and the dungeon buttons alike; help is told apart by its pointer and
// answered first, so it works without a dungeon list.
void FBPage::onTriggered(engine::events::Event* event)
{
    if (!event) return;
    auto* target = event->currentTarget();
    if (_helpBtn && target == _helpBtn.get()) {
        ui::common::QZPopUpManager::addPopUp(
            base::make<ui::components::QZHelpWindow>(ui::components::QZHelpWindow::Data{"帮助", HELP_TEXT}, true, 1),
            true);
        return;
    }
    auto* btn = dynamic_cast<QZButton*>(target);
    auto* fb = handle();
    if (!btn || !fb || !fb->fbData) return;
    const std::string name = btn->name();
    // A button made without a list entry has no id to open, so the press ends here.
    if (name.empty()) {
        qz::common::Debug::qzTrace("FBPage: a dungeon button without a dungeon");
        return;
    }
    const std::int32_t fbId = ui::components::listRender::toInt32(base::Value(name).toNumber());
    // The count is read from the manager's present list, not from the one the buttons were built
    // with, because the window works out the reset price from it. A dungeon not found there counts
    // as 0 resets.
    std::int32_t reTimes = 0;
    for (const auto& info : fb->fbData->fbs) {
        if (info && info->id == fbId) {
            reTimes = info->reTimes;
            break;
        }
    }
    const base::Value record = common::dat::DatTool::getDatObj("FB", fbId);
    const base::Value data = base::Value::object({{"fbId", fbId},
                                                  {"title", ui::components::listRender::field(record, "name")},
                                                  {"gainDesc", ui::components::listRender::field(record, "gainDesc")},
                                                  {"reTimes", reTimes}});
    ui::common::QZPopUpManager::addPopUp(base::make<EnterFBWindow>(data, true), true);
}

// Reports the frame's height, not the extent of the children; 0 before initUI and after dispose.
double FBPage::height() const
{
    return _mainFrame ? _mainFrame->height() : 0;
}

void FBPage::addToCache()
{
    QZKitControl::addToCache();
    releasePool();
}

void FBPage::reAddToStage()
{
    QZKitControl::reAddToStage();
    // Does nothing after addToCache, which has already cleared the id. If the page comes back
    // without having been cached, it gives up the old pool before openPool overwrites the id.
    releasePool();
    openPool();
}

void FBPage::dispose()
{
    while (!_fbBtns.empty()) {
        // The local copy keeps the button alive while it is removed and popped.
        const auto btn = _fbBtns.back();
        btn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &FBPage::onTriggered));
        btn->removeFromParent(true);
        _fbBtns.pop_back();
    }
    if (_helpBtn) {
        _helpBtn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &FBPage::onTriggered));
        _helpBtn->removeFromParent(true);
        _helpBtn.reset();
    }
    if (_mainFrame) _mainFrame->removeFromParent(true);
    _mainFrame.reset();
    // A page disposed of while cached holds no pool any more, and the zero id prevents a second
    // release.
    releasePool();
    QZKitControl::dispose();
}

} // namespace qz::idea::fb
