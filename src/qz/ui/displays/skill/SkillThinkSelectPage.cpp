/*
 * Shows the bag's skills as a list of markable rows and passes the marked records on to the
 * comprehension page. A bag reaches onBag either as a delivery or from the stored value read at
 * the end of initUI; onBag keeps it and calls createBagList once the page can be built.
 * createBagList throws the old rows away and makes new ones, so a new bag or a flipped order also
 * clears the marks. The rows change selectCount themselves and call refreshCountTxt, while confirm
 * reads the marks from the rows and not from the count.
 */
#include "qz/ui/displays/skill/SkillThinkSelectPage.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/displays/skill/SkillThinkPage.h"
#include "qz/ui/displays/skill/SkillThinkSelectElementRender.h"
#include "qz/ui/displays/skill/ThinkParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::skill {

// Shared with the rows, which read the atlas while being built and the two numbers when tapped.
// createBagList sets both numbers anew for each list, and dispose drops the atlas, which as a
// static would otherwise outlive the page.
std::shared_ptr<engine::textures::TextureAtlas> SkillThinkSelectPage::atlas;
std::uint32_t SkillThinkSelectPage::selectCount = 0;
std::uint32_t SkillThinkSelectPage::skillLength = 0;

namespace {

using components::QZButton;
using data::ManagerSupport;
using net::data::player::SkillBagData;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using Key = game::dataCenter::ClientDataType;

// The bag as its record, also when it comes as its plain object; null for anything else.
std::shared_ptr<SkillBagData> bagOf(const base::Value& data)
{
    // Three outcomes: a ready record is returned as it is, a plain object is read into a new
    // record, anything else gives null. A read that reports false is only traced, and the parts
    // that could be read are still used.
    if (auto record = data.asObject<SkillBagData>()) return record;
    if (!data.isObject()) return nullptr;
    auto read = base::make<SkillBagData>();
    if (!read->fromObject(data))
        Debug::qzTrace("SkillThinkSelectPage: the bag has parts of another kind; they are skipped");
    return read;
}

} // namespace

SkillThinkSelectPage::SkillThinkSelectPage(std::int32_t type) : UIWindow(type)
{
    // Registered before the request below, so that an answer finds onBag already listening. A bag
    // that arrives before the build is merely kept in _data, since _rankBtn is still null.
    onData(Key::SKILL_BAG_DATA, &SkillThinkSelectPage::onBag);
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &SkillThinkSelectPage::faceLoadComplete));
    _handle = data::manager<data::SkillDataManager>();
    if (_handle) _handle->requestOpenBag();
}

SkillThinkSelectPage::~SkillThinkSelectPage() = default;

void SkillThinkSelectPage::initialize()
{
    selectCount = 0;
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

// The order matters: the atlas is fetched before the buttons and descriptions that take images
// from it, and the stored bag is handled last because the list takes its top edge from _rankBtn.
void SkillThinkSelectPage::initUI()
{
    UIWindow::initUI();
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    atlas = getAtlas(ATLAS);

    _bg = base::make<components::QZTitlePanel>("tab_skilllist");
    _bg->setMy(120);
    addChildAt(_bg, 0);

    const auto button = [&](const char* up, const char* down) {
        auto made = base::make<QZButton>();
        made->setDefaultSkin(QZUtil::getImage(up, atlas));
        made->setDownSkin(QZUtil::getImage(down, atlas));
        made->addEventListener(engine::events::TouchEvent::TOUCH,
                               Listener(this, &SkillThinkSelectPage::touchEventHandle));
        addChild(made);
        return made;
    };
    _okBtn = button("btn_ok", "btn_ok1");
    _okBtn->setX(W - _okBtn->width() - 30);
    _okBtn->setMy(120);

    const auto desc = [&](const char* name, double my) {
        auto image = addStaticImageMXY(atlas, name, 0, 0, 1, 1);
        image->setScale(s);
        image->setX((W - image->width()) * 0.5);
        image->setMy(my);
        return image;
    };
    desc("desc_skillthink_select1", 190);
    const auto second = desc("desc_skillthink_select2", 210);

    _countTxt =
        base::make<engine::text::TextField>(std::int32_t(50 * s), std::int32_t(40 * s), std::to_string(selectCount),
                                            "Verdana", fonts::FontSize::getFontSizeFromPC(4), 0x5C442A, true);
    _countTxt->setVAlign("top");
    _countTxt->setHAlign("left");
    _countTxt->setTouchable(false);
    _countTxt->setX(second->x() + second->width());
    _countTxt->setY(second->y());
    addChild(_countTxt);

    _rankBtn = button("btn_rank", "btn_rank1");
    // The two buttons flank the middle of the stage with a gap of 4 * s. With W = 640, s = 1 and a
    // button width of 200, this one spans 118 to 318 and the next starts at 322.
    _rankBtn->setX(W * 0.5 - _rankBtn->width() - 2 * s);
    _rankBtn->setMy(240);
    _selectBtn = button("btn_select", "btn_select1");
    _selectBtn->setX(W * 0.5 + 2 * s);
    _selectBtn->setMy(240);

    const base::Value stored = ManagerSupport::storedValue(Key::SKILL_BAG_DATA);
    if (!stored.isNullish()) {
        onBag(stored);
    } else if (_handle) {
        _handle->requestOpenBag();
    }
}

// A null delivery leaves the present rows and _data alone. Any other value is stored even if no
// list can be built yet; one that bagOf can't read is stored too, but the rows shown stay.
void SkillThinkSelectPage::onBag(const base::Value& data)
{
    if (data.isNullish()) return;
    _data = data;
    if (atlasLoadComplete()) atlas = getAtlas(ATLAS);
    const auto bag = bagOf(_data);
    if (inStage() && atlasLoadComplete() && _rankBtn && bag) createBagList();
}

// Works with nothing built as well, so createBagList can call it for the first list and dispose at
// any stage. The rows go before the container that holds them.
void SkillThinkSelectPage::disposeRows()
{
    for (const auto& row : _cells) {
        if (row) row->removeFromParent(true);
    }
    _cells.clear();
    if (_layerScrollContainer) {
        _layerScrollContainer->removeFromParent(true);
        _layerScrollContainer.reset();
    }
}

void SkillThinkSelectPage::createBagList()
{
    if (!_rankBtn) return;
    const double s = Constants::uiScale();
    // The marks live in the rows, so once these are gone the count has to return to zero and the
    // text with it.
    disposeRows();
    selectCount = 0;
    refreshCountTxt();

    _layerScrollContainer = base::make<common::layerScrollController::LayerScrollContainer>();
    _layerScrollContainer->setY(_rankBtn->y() + _rankBtn->height() + 20 * s);
    _layerScrollContainer->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _layerScrollContainer->setWidth(Constants::StageWidth);
    // The list fills the board down to a margin of 15 * s: with a board height of 900, a list top
    // of 300 and s = 1 it is 585 high.
    _layerScrollContainer->setHeight(Constants::MainBoardHeight - _layerScrollContainer->y() - 15 * s);

    const base::Value target = _handle ? _handle->selectThinkSkill : base::Value(nullptr);
    // Without a chosen target the uid is null and the list is asked for with nullopt.
    const base::Value uid = ManagerSupport::property(target, "uid");
    const auto rows = _handle ? _handle->getSkillLevelUpListData(
                                    uid.isNullish() ? std::nullopt : std::optional<std::string>(uid.toString()),
                                    bagOf(_data), _poolid, _isOrder)
                              : nullptr;
    const std::int32_t count = rows ? rows->length() : 0;
    // Upper limit for the marks in the row's toggle. Without a manager or a list it is 0, and the
    // container is added empty.
    skillLength = std::uint32_t(count);
    _cells.reserve(std::size_t(count));
    const double gap = QZUtil::numberDPITransPC(5);
    for (std::int32_t i = 0; i < count; ++i) {
        auto row = SkillThinkSelectElementRender::create(rows->getItemAt(i));
        // With a row height of 150 and a gap of 5, the rows start at 0, 155 and 310.
        row->setY((row->renderHeight() + gap) * i);
        _cells.push_back(row);
        _layerScrollContainer->addElement(row);
    }
    // Flattened after the loop, when the last row has put its parts into the layers.
    _layerScrollContainer->flattenLayer("layerAtlas");
    _layerScrollContainer->flattenLayer("layerItemBg");
    _layerScrollContainer->unTouchableLayers({"layerAtlas", "gameIcon", "layerText", "layerItemBg"});
    addChild(_layerScrollContainer);
}

void SkillThinkSelectPage::refreshCountTxt()
{
    if (_countTxt) _countTxt->setText(std::to_string(selectCount));
}

// One handler serves the three buttons; currentTarget is the button the listener sits on,
// whichever part of it was touched. Touches that endedSingleTouch turns down are left to
// propagate.
void SkillThinkSelectPage::touchEventHandle(engine::events::Event* event)
{
    if (!thinkParts::endedSingleTouch(event, stage())) return;
    event->stopImmediatePropagation();
    const auto* target = event->currentTarget();
    if (_okBtn && target == _okBtn.get()) {
        confirm();
    } else if (_rankBtn && target == _rankBtn.get()) {
        _isOrder = !_isOrder;
        createBagList();
    } else if (_selectBtn && target == _selectBtn.get()) {
        data::Screens::popUp("RankPopWindow", base::Value::array({4}));
    }
}

void SkillThinkSelectPage::confirm()
{
    // Leaving disposes the picker; it stays whole until the rows are handed over.
    const auto keepAlive = shared_from_this();
    // Collected before the page switch, because dispose empties _cells. The order is that of the
    // list and not of the taps: marking row 3 and then row 1 hands over 1, 3. With no marks an
    // empty array is passed.
    base::Value picked = base::Value::array();
    for (const auto& row : _cells) {
        if (row && row->selected()) picked.push(row->data());
    }
    ManagerSupport::swapPage("02010301");
    // The one direct call between the pages: the fresh comprehension page takes the rows.
    if (auto page = std::dynamic_pointer_cast<SkillThinkPage>(data::Screens::onStage("SkillThinkPage")))
        page->setSelectSkills(picked);
}

void SkillThinkSelectPage::dispose()
{
    selectCount = 0;
    // The loop runs over the addresses of the members, so reset clears the members themselves and
    // not copies.
    for (auto* part : {&_okBtn, &_rankBtn, &_selectBtn}) {
        if (*part) (*part)->removeFromParent(true);
        part->reset();
    }
    if (_countTxt) _countTxt->removeFromParent(true);
    _countTxt.reset();
    disposeRows();
    atlas = nullptr;
    _data = nullptr;
    // Setting the id to -1 afterwards keeps a repeated dispose from releasing the same pool twice.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
    UIWindow::dispose();
}

} // namespace qz::ui::displays::skill
