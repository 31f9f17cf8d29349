/*
 * Builds the training page and turns a press on its training button into one request to the
 * server. The run-wide kept mode feeds the radio group through fill(), and train() writes it back
 * from the group, so the choice outlives the page object. The constructor opens the texture pool,
 * initUI() builds the controls and hands the pool id to the member block, and fill() then loads
 * the selected member, the scroll count and the mode. A later "RoleData" message refreshes just
 * the figures, while createFromCache() runs the whole fill() again. dispose() detaches the
 * listeners before it lets the controls and the pool go.
 */
#include "qz/ui/displays/team/DiscipleFostePager.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/Radio.h"
#include "kit/core/ToggleGroup.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/Services.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/displays/team/GrowthPageParts.h"
#include "qz/ui/displays/team/MemberBlock.h"
#include "qz/ui/displays/team/TeamParts.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::team {

namespace {

using components::cellPictures::release;
using engine::events::EventDispatcher;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using qz::ui::fonts::FontSize;

// The run's remembered mode.
struct KeptMode {
    std::int32_t selectIndex = 0;
};

// The record lives in Services and not in the page, so a page built later still finds the last
// mode; it starts at 0.
KeptMode& kept()
{
    return qz::common::Services::get<KeptMode>();
}

// Without a data centre or player the level counts as 0, which is below FOUR_MODES_LEVEL, so the
// page then offers the two single trainings.
std::int32_t playerLevel()
{
    const auto* centre = data::ManagerSupport::dataCenter();
    return centre && centre->player ? centre->player->level : 0;
}

// The scrolls the bag holds; 0 without the item (or the bag).
std::int32_t scrollCount()
{
    const auto* centre = data::ManagerSupport::dataCenter();
    if (!centre || !centre->bagData) return 0;
    const auto item = centre->bagData->getItemInBag(DiscipleFostePager::SCROLL_ITEM);
    return item ? item->quantity : 0;
}

// Same order as the labels array in initUI(), which pairs icon and label by index; reorder both or
// neither.
const char* const kIcons[] = {"hp", "attack", "define", "mp"};

} // namespace

std::int32_t DiscipleFostePager::selectIndex()
{
    return kept().selectIndex;
}

void DiscipleFostePager::setSelectIndex(std::int32_t value)
{
    kept().selectIndex = value;
}

// Integer division picks the kind and the remainder picks the count. Index 3 gives 3 / 2 = 1, so
// type 1, and 3 % 2 = 1, so cnt 10, 50 scrolls and 10 ingots. Index 2 gives type 1, cnt 1, 5
// scrolls and 1 ingot.
DiscipleFostePager::Mode DiscipleFostePager::mode(std::int32_t index)
{
    const std::int32_t type = index / 2 >= 1 ? 1 : 0;
    const std::int32_t cnt = index % 2 == 1 ? 10 : 1;
    return Mode{type, cnt, 5 * cnt, type == 1 ? cnt : 0};
}

DiscipleFostePager::DiscipleFostePager() : UIWindow(NORMAL)
{
    onData("RoleData", &DiscipleFostePager::onRoleData);
    // The pool has to exist before initUI(), which passes _poolid to the member block.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &DiscipleFostePager::imgFlatten));
}

DiscipleFostePager::~DiscipleFostePager() = default;

void DiscipleFostePager::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void DiscipleFostePager::initUI()
{
    UIWindow::initUI();
    const auto atlas = getAtlas(ATLAS);
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    const double H = Constants::MainBoardHeight;
    const double rx = Constants::RationScreenWidth;
    const double ry = Constants::RationScreenHeight;

    _bg = growth::titlePlate();
    addChildAt(_bg, 0);

    _title = QZUtil::getImage("txt_title", atlas);
    _title->setScale(s);
    _title->setMy(200);
    // Centred after setScale(), because width() has to be the scaled width for the margins to come
    // out equal.
    _title->setX((W - _title->width()) / 2);
    addChild(_title);

    _fosterBtn = common::QZCommonUI::getButton(atlas, "btn_left", "btn_left_down", "txt_foster");
    _fosterBtn->setX(W / 2 + growth::dpi(40));
    _fosterBtn->setY(H - _fosterBtn->height() - 25 * s);
    _closeBtn = common::QZCommonUI::getButton(atlas, "btn_right", "btn_right_down", "txt_exit");
    // The gap around the page's middle is twice growth::dpi(40). The left button is placed by the
    // width of the right one, which fits while both pictures are equally wide.
    _closeBtn->setX(W / 2 - _fosterBtn->width() - growth::dpi(40));
    _closeBtn->setY(_fosterBtn->y());
    for (const auto& button : {_fosterBtn, _closeBtn}) {
        button->addEventListener(engine::events::TouchEvent::TOUCH,
                                 Listener(this, &DiscipleFostePager::touchEventHandle));
        addChild(button);
    }

    _member = base::make<MemberBlock>(atlas, MemberBlock::Look{150, 0x5C442A, 130, 2, 47, 3, 0x000000}, _poolid);
    _member->setX(60 * rx);
    _member->setY(_title->y() + _title->height() + 35 * ry);
    addChild(_member);

    // Pointers to the members let one loop create the four labels and store them in their fields.
    std::shared_ptr<components::QZIconLabel>* labels[] = {&_hpLab, &_attackLab, &_defineLab, &_mpLab};
    for (std::size_t i = 0; i < 4; ++i) {
        auto label =
            base::make<components::QZIconLabel>(150 * s, FontSize::LITTLE_SMALL(), 0x000000, labelFontName(), "left");
        label->setIcon(kIcons[i]);
        label->setTouchable(false);
        addChild(label);
        *labels[i] = label;
    }
    // The other three labels take their x or y from this one, directly or through a neighbour, so
    // it has to be placed first.
    _hpLab->setX(W / 2 + 20 * s);
    _hpLab->setY(_member->y());
    _attackLab->setX(3 * W / 4);
    _attackLab->setY(_hpLab->y());
    _defineLab->setX(_hpLab->x());
    _defineLab->setY(_hpLab->y() + 70 * s);
    _mpLab->setX(_attackLab->x());
    _mpLab->setY(_defineLab->y());

    const auto box = growth::staticImage(*this, atlas, "attr_bg", 0, 460, s);
    growth::centre(box);
    growth::staticImage(*this, atlas, "label_attr", 174, 386, s);
    growth::staticImage(*this, atlas, "label_dan", 346, 386, s);
    const auto figure = [&](double mx) {
        auto text = base::make<engine::text::TextField>(std::int32_t(150 * s), std::int32_t(40 * s), "",
                                                        labelFontName(), FontSize::NORMAL(), 0x000000, true);
        text->setHAlign("left");
        text->setVAlign("top");
        text->setTouchable(false);
        text->setMx(mx);
        text->setMy(387);
        addChild(text);
        return text;
    };
    _attrTxt = figure(260);
    _danTxt = figure(474);

    _radioGroup = base::make<kit::core::ToggleGroup>();
    _radioGroup->addEventListener(engine::events::Event::CHANGE,
                                  Listener(this, &DiscipleFostePager::radioGroup_changeHandler));
    for (auto& radio : _radios) {
        radio = common::QZCommonUI::getQZRadio(atlas);
        _radioGroup->addItem(radio);
    }
    // The radios hang on the attribute box; without its picture they fall back to the position it
    // was asked for, 0 and 460.
    const double boxX = box ? box->mx() : 0;
    const double boxY = box ? box->my() : 460;
    _radios[0]->setMx(boxX + 53);
    _radios[1]->setX(_radios[0]->x());
    _radios[1]->setMy(boxY + 100);
    _radios[2]->setMx(boxX + 240);
    _radios[3]->setX(_radios[2]->x());
    _radios[3]->setY(_radios[1]->y());

    _gold1 = base::make<components::QZIconLabel>(100 * s, FontSize::NORMAL(), 0xFFFFFF, "Verdana", "left");
    _gold1->setIcon("gold");
    _gold1->setText("1");
    _gold1->setTouchable(false);
    _gold1->setMx(_radios[2]->mx() + 190);
    addChild(_gold1);
    _gold10 = base::make<components::QZIconLabel>(100, FontSize::NORMAL(), 0xFFFFFF, "Verdana", "left");
    _gold10->setIcon("gold");
    _gold10->setText("10");
    _gold10->setTouchable(false);
    _gold10->setMx(_radios[3]->mx() + 220);

    // At level 15 the rows stand 36 and 100 below the box top; at level 14 the single row stands
    // at 66. The upper right radio and the "1" label copy their y from radio 0, so this follows
    // its placing.
    const bool four = playerLevel() >= FOUR_MODES_LEVEL;
    _radios[0]->setMy(boxY + (four ? 36 : 66));
    _radios[2]->setY(_radios[0]->y());
    _gold1->setY(_radios[0]->y());
    // Listed by radio index, not by the number in the picture name: radio 1, the lower left one,
    // carries "radio_3".
    const char* const captions[] = {"radio_1", "radio_3", "radio_2", "radio_4"};
    for (std::size_t i = 0; i < 4; ++i) {
        // Radios 1 and 3 stay in the group though they are not added to the page, so the group
        // index remains the mode number at low levels too.
        if (!four && i % 2 == 1) continue;
        growth::staticImage(*this, atlas, captions[i], _radios[i]->mx() + 44, _radios[i]->my() + 4, s);
        addChild(_radios[i]);
    }
    if (four) {
        _gold10->setY(_radios[3]->y());
        addChild(_gold10);
    }
    // Comes last because fill() writes into the member block, the text fields and the radio group
    // built above.
    fill();
}

std::int32_t DiscipleFostePager::offeredIndex() const
{
    // The stored mode is left as it is: a kept 3 read at level 14 gives 0 here, yet 3 again at
    // level 15 if no training was asked for in between.
    const std::int32_t index = selectIndex();
    if (index < 0 || index > 3) return 0;
    if (index % 2 == 1 && playerLevel() < FOUR_MODES_LEVEL) return 0;
    return index;
}

void DiscipleFostePager::fill()
{
    const base::Value row = MemberBlock::selected();
    const auto member = MemberBlock::ofRow(row);
    if (!member) Debug::qzTrace(className() + ": no member to train (selectRole holds none)");
    _member->show(member);
    // Without a member both values are undefined, which blanks the figures, so those of an earlier
    // member do not linger.
    showAttributes(member ? MemberBlock::field(row, "total_attr") : base::Value(),
                   member ? MemberBlock::field(row, "qianli") : base::Value());
    _danTxt->setText(std::to_string(scrollCount()));
    _radioGroup->setSelectedIndex(offeredIndex());
}

void DiscipleFostePager::showAttributes(const base::Value& attr, const base::Value& potential)
{
    // Missing attributes show as empty text and not as 0; a potential of 0 still shows "0".
    const bool shown = !attr.isNullish();
    _hpLab->setText(shown ? MemberBlock::text(attr, "hp") : "");
    _attackLab->setText(shown ? MemberBlock::text(attr, "atk") : "");
    _defineLab->setText(shown ? MemberBlock::text(attr, "def") : "");
    _mpLab->setText(shown ? MemberBlock::text(attr, "mp") : "");
    _attrTxt->setText(potential.isNullish() ? "" : potential.toString());
}

void DiscipleFostePager::createFromCache()
{
    // A page taken from the cache may face another member or another scroll count. The check on
    // _member keeps fill() from touching controls before initUI() has made them.
    if (atlasLoadComplete() && _member) fill();
    UIWindow::createFromCache();
}

void DiscipleFostePager::onRoleData(const base::Value& data)
{
    if (data.isNullish() || !inStage() || !_member) return;
    const base::Value selected = MemberBlock::selected();
    // The message may concern another member than the one shown, so the ids must match before its
    // figures are taken.
    if (!MemberBlock::holdsMember(selected) ||
        MemberBlock::field(data, "role_id").toNumber() != MemberBlock::field(selected, "role_id").toNumber())
        return;
    // The message names the potential "potential", while the row fill() reads has it as "qianli".
    // The row itself is not changed here, so the next fill() shows what selectRole holds by then.
    showAttributes(MemberBlock::field(data, "total_attr"), MemberBlock::field(data, "potential"));
}

void DiscipleFostePager::touchEventHandle(engine::events::Event* event)
{
    if (!growth::endedAlone(event, stage())) return;
    event->stopImmediatePropagation();
    // One handler serves both buttons. currentTarget is the object the listener sits on, whereas
    // the touched target may be a part inside the button.
    const auto* target = event->currentTarget();
    if (_fosterBtn && target == _fosterBtn.get()) {
        train();
    } else if (_closeBtn && target == _closeBtn.get()) {
        data::ManagerSupport::swapPage("0101");
    }
}

void DiscipleFostePager::train()
{
    const std::int32_t index = _radioGroup->selectedIndex();
    setSelectIndex(index);
    const Mode m = mode(index);
    // The need is checked against the number on the page, last written by fill(). With 12 shown,
    // mode 0 passes (5) and mode 1 is refused (50). This comes before the member check, so too few
    // scrolls give the notice even without a member.
    if (base::Value(_danTxt->text()).toInt() < m.scrolls) {
        game::handlers::GameHandle::getInstance().addSystemNotice(NO_SCROLLS);
        return;
    }
    const base::Value row = MemberBlock::selected();
    if (!MemberBlock::holdsMember(row)) {
        Debug::qzTrace(className() + ": no member to train; nothing sent");
        return;
    }
    common::Loading::showLoading(10, "");
    auto* centre = data::ManagerSupport::dataCenter();
    // Modes 0 and 1 need no ingots and skip this check; for 2 and 3 a missing data centre stops
    // the request as well.
    if (m.ingots > 0 && (!centre || !centre->checkYuanBaoEnough(m.ingots))) return;
    if (auto* roles = data::manager<data::RoleDataManger>())
        roles->requestRoleTrain(MemberBlock::field(row, "role_id").toInt(), m.type, m.cnt);
}

// Choosing a radio has no effect beyond the trace; train() reads the group's index when the button
// is pressed.
void DiscipleFostePager::radioGroup_changeHandler(engine::events::Event* event)
{
    if (event) event->stopPropagation();
    Debug::qzTrace("radio group change:" + std::to_string(_radioGroup ? _radioGroup->selectedIndex() : -1));
}

void DiscipleFostePager::imgFlatten()
{
    // The pool may call back before initUI() has built the member block.
    if (_member) _member->flattenHead();
}

void DiscipleFostePager::dispose()
{
    if (_radioGroup) {
        // Removed before the group is emptied, so a selection change caused by removeAllItems() no
        // longer reaches the page.
        _radioGroup->removeEventListener(engine::events::Event::CHANGE,
                                         Listener(this, &DiscipleFostePager::radioGroup_changeHandler));
        _radioGroup->removeAllItems();
        _radioGroup.reset();
    }
    // Released through the array because radios 1 and 3 may not be children of the page; the same
    // holds for the "10" label below.
    for (auto& radio : _radios) release(radio);
    for (auto* button : {&_fosterBtn, &_closeBtn}) {
        if (!*button) continue;
        (*button)->removeEventListener(engine::events::TouchEvent::TOUCH,
                                       Listener(this, &DiscipleFostePager::touchEventHandle));
        release(*button);
    }
    release(_title);
    release(_member);
    for (auto* label : {&_hpLab, &_attackLab, &_defineLab, &_mpLab, &_gold1, &_gold10}) release(*label);
    release(_attrTxt);
    release(_danTxt);
    // Setting the id to -1 afterwards keeps a second dispose() from releasing the pool twice.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
    UIWindow::dispose();
}

} // namespace qz::ui::displays::team
