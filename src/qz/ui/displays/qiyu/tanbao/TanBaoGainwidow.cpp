/*
 * Lists the hunt's gains, one row per record from the manager. The window takes a texture pool in
 * its constructor, so the pool's id is ready when configUI hands it to getGainsData; the records
 * carry it on to the rows, whose item pictures load through it. When the pool reports that loading
 * is done, the list is flattened. Each row builds its display anew from its record in applyData,
 * and closeWindow lets go of the rows before the pool.
 */
#include "qz/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"

#include "base/Object.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>
#include <utility>

namespace qz::ui::displays::qiyu::tanbao {

namespace {

using components::cellPictures::release;
using qz::common::Constants;
using qz::common::QZUtil;

// Makes one line of row text. The box is twice the font size high, and it takes no touches of its
// own.
std::shared_ptr<engine::text::TextField> rowText(const std::string& text)
{
    auto field = base::make<engine::text::TextField>(std::int32_t(QZUtil::numberDPITransPC(260)),
                                                     std::int32_t(2 * fonts::FontSize::H2()), text, "Verdana",
                                                     fonts::FontSize::H2(), 0xFFFFFF, false);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

// Works from sizes alone and does not add the plate's position, so it holds only for a plate at
// 0,0 of the same parent, as _bg is. A picture 80 wide on a plate 100 wide goes to x = 10.
void centreOn(engine::display::DisplayObject& picture, const engine::display::DisplayObject& bg)
{
    picture.setX(std::int32_t(bg.width() - picture.width()) >> 1);
    picture.setY(std::int32_t(bg.height() - picture.height()) >> 1);
}

} // namespace

TanBaoGainwidow::TanBaoGainwidow() : QZPopupWindow(true, 0), pool_(base::make<base::Object>())
{
    // pool_ is only the owner of the callback: dropping it stops the pool from calling into a
    // closed window.
    _poolid = qz::common::image::ResTexturePool::getInstance().addOnePool(
        qz::common::image::ResTexturePool::OkFunc(pool_.get(), [this] { faceLoadComplete(); }));
}

TanBaoGainwidow::~TanBaoGainwidow() = default;

void TanBaoGainwidow::initialize()
{
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void TanBaoGainwidow::configUI()
{
    QZPopupWindow::configUI();
    // A second call would add another list on top of the first.
    if (_list) return;
    const double u = Constants::uiScale();
    setTitle("获得宝物");
    _list = base::make<components::QzList>();
    _list->setWidth(width() - 50 * u);
    _list->setHeight(650 * u);
    // The list is 50 units narrower than the window, so this leaves 25 on either side.
    _list->setX(std::int32_t(width() - _list->width()) >> 1);
    _list->setY(110 * u);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    _list->setItemRendererType(components::QzList::RendererClass::of<TanBaoGainRender>());
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setVerticalAlign(kit::layout::VerticalLayout::VERTICAL_ALIGN_MIDDLE);
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_CENTER);
    layout->setGap(QZUtil::numberDPITransPC(2));
    _list->setLayout(layout);
    // The rows come last, when the renderer type and layout are set. Without a manager the window
    // opens with an empty list.
    if (auto* hunt = data::manager<TanBaoManager>())
        _list->setDataProvider(hunt->getGainsData(getAtlas(ATLAS), _poolid));
    addChild(_list);
}

void TanBaoGainwidow::faceLoadComplete()
{
    // The pool may report before configUI has made the list or after closeWindow has released it.
    if (_list) _list->childrenFlatten();
}

void TanBaoGainwidow::closeWindow()
{
    // The rows go first, while the pool that holds their pictures still exists. Exchanging the id
    // for -1 means a repeated close cannot give the same pool back twice.
    release(_list);
    pool_.reset();
    if (_poolid >= 0) qz::common::image::ResTexturePool::getInstance().releaseOnePool(std::exchange(_poolid, -1));
    QZPopupWindow::closeWindow();
}

TanBaoGainRender::TanBaoGainRender() : QzListRender(false) {}

TanBaoGainRender::~TanBaoGainRender() = default;

// Width and height come from the stage and the scale, not from the content, so a row measures the
// same before and after it has a record.
double TanBaoGainRender::width() const
{
    return Constants::StageWidth - 80 * Constants::uiScale();
}

double TanBaoGainRender::height() const
{
    return 105 * Constants::uiScale();
}

void TanBaoGainRender::applyData()
{
    // The same record set again keeps its display. The extra null test stops a row without a
    // record from matching the initial null, so it still goes on to clear itself.
    if (_data.identity() == shown_ && shown_) return;
    shown_ = _data.identity();
    removeAll(); // a reused row shows nothing of its earlier kind
    const base::Value& r = _data;
    // The row is already cleared by now, so one without a record stays blank.
    if (!r.isObject()) return;
    const double u = Constants::uiScale();
    // Negative codes mark the kinds that have no item id: -1 gold, -2 silver, -3 ninjutsu, -4
    // material. Other values are compared with the two item ids. The code is read as text, so a
    // number and a string match alike.
    const std::string type = r.get("type").toString();
    const std::int32_t level = r.get("level").toInt();
    std::string name;
    if (type == "-1") {
        _yuanbaoCell = common::QZCommonUI::getYuanBaoCell();
        addChild(_yuanbaoCell);
        name = "元宝";
    } else if (type == "-2") {
        _yinbiCell = common::QZCommonUI::getYinBiCell();
        addChild(_yinbiCell);
        name = "银币";
    } else {
        // Every kind but gold and silver sits on this plate, with the frame picture inset by 3
        // units. An unknown kind keeps the plate and its count but has no picture or name.
        _bg = QZUtil::getImage("head_bg", GameUI::atlas_icon(), false);
        _bg->setScale(u);
        addChild(_bg);
        _frontImg = QZUtil::getImage("icon_item", GameUI::atlas_icon(), false);
        _frontImg->setScale(u);
        _frontImg->setX(3 * u);
        _frontImg->setY(3 * u);
        addChild(_frontImg);
        const auto atlas = r.get("atlas").asObject<engine::textures::TextureAtlas>();
        if (type == "-3" || type == "-4") {
            // The grade goes into both the name and the picture: type -3 with level 4 reads "4级
            // 神秘忍术" and shows "renshu_4".
            name = std::to_string(level) + (type == "-3" ? "级 神秘忍术" : "级 神秘材料");
            _skillCell =
                QZUtil::getImage((type == "-3" ? "renshu_" : "cailiao_") + std::to_string(level), atlas, false);
            _skillCell->setScale(u);
            centreOn(*_skillCell, *_bg);
            addChild(_skillCell);
        } else if (type == std::to_string(TanBaoManager::XUYUAN_ITEM) ||
                   type == std::to_string(TanBaoManager::BIGUAN_ITEM)) {
            // The seclusion item's row shows its name (its item record's) and picture as the wish
            // star's does.
            if (type == std::to_string(TanBaoManager::XUYUAN_ITEM)) {
                name = "许愿星";
            } else {
                const base::Value named =
                    qz::common::dat::DatTool::getItemObj(TanBaoManager::BIGUAN_ITEM).get("info").get("name");
                // A missing name becomes an empty line instead of the text form of a null value.
                name = named.isNullish() ? std::string() : named.toString();
            }
            // The picture loads through the pool named in the record, which is the window's own;
            // its completion leads to faceLoadComplete.
            _riIcon = qz::common::image::RIItemSmallIcon::create(r.get("itemid").toInt(), r.get("poolid").toInt());
            centreOn(*_riIcon, *_bg);
            addChild(_riIcon);
        }
    }
    _nameLabel = rowText(name);
    _nameLabel->setX(110 * u);
    addChild(_nameLabel);
    _contLabel = rowText("x" + r.get("count").toString());
    _contLabel->setX(110 * u);
    _contLabel->setY(60 * u);
    addChild(_contLabel);
    // Done after every part is added. An item picture may still be loading at this point, which is
    // why the window flattens the list's children once the pool is done.
    flatten();
}

// Releases the parts of all kinds, whichever of them this row had built, so applyData need not
// know what was shown before.
void TanBaoGainRender::removeAll()
{
    release(_yinbiCell);
    release(_yuanbaoCell);
    release(_bg);
    release(_frontImg);
    release(_skillCell);
    release(_riIcon);
    release(_nameLabel);
    release(_contLabel);
}

void TanBaoGainRender::dispose()
{
    // Forgets the record along with its display, so that the same record would be built again.
    shown_ = nullptr;
    removeAll();
    QzListRender::dispose();
}

} // namespace qz::ui::displays::qiyu::tanbao
