/*
 * Builds a pop-up for one piece and level out of a table record, then hands that piece on when a
 * button is pressed. The id and level arrive through the constructor or construct and must be set
 * before configUI, which reads the record and lays the parts out downwards, later parts being
 * placed from earlier ones. showInfo fills the set area, using the set id that comboId derives.
 * onTrigger serves both buttons and reads the record afresh. dispose cancels the delayed flatten
 * and gives back the texture pool.
 */
#include "qz/ui/displays/fumo/FumoInfoPanel.h"

#include "base/Value.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/DecimalText.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/dat/DatType.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IFumoDataManager.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/EquipRules.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/fumo/FumoSetEffects.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qz::ui::displays::fumo {

namespace {

using components::cellPictures::release;
using qz::common::Constants;
using qz::common::QZUtil;

constexpr const char* kAtlas = "ui3_fumo";
constexpr std::uint32_t kTextColor = 0x5C442A;
constexpr std::uint32_t kInfoColor = 0x43281C;

struct Entry {
    std::string_view key;
    std::string_view text;
};
// The attribute codes of the set bonuses.
constexpr std::array<Entry, 10> kAttributeNames{{
    {"REDUCE", "格挡+"},
    {"REFLECT", "破招+"},
    {"HIT", "命中+"},
    {"ANTI_BSK", "抗暴+"},
    {"BSK", "暴击+"},
    {"AVD", "闪避+"},
    {"MP", "查克拉+"},
    {"ATK", "攻击+"},
    {"HP", "血量+"},
    {"DEF", "防御+"},
}};
// The slot word of a piece's effect by its type; a type of no entry has none.
constexpr std::array<Entry, 3> kSlotWords{{{"ATK", " 武器"}, {"DEF", " 衣服"}, {"HP", " 饰品"}}};

// Scans the table in order and returns the first match, or `otherwise`. The result is a view, not
// a copy: it stays valid because the tables are constants and the callers pass literals as the
// fallback.
std::string_view lookUp(const auto& table, std::string_view key, std::string_view otherwise)
{
    const auto* found = std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.key == key; });
    return found != table.end() ? found->text : otherwise;
}

double number(const base::Value& record, std::string_view name)
{
    return record.get(name).toNumber();
}

// The same picture serves as default and down skin, so a press swaps in an identical image.
std::shared_ptr<components::QZButton> imageButton(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                  std::string_view skin)
{
    auto button = base::make<components::QZButton>();
    button->setDefaultSkin(QZUtil::getImage(skin, atlas));
    button->setDownSkin(QZUtil::getImage(skin, atlas));
    return button;
}

void trace(const std::string& line)
{
    qz::common::Debug::qzTrace("FumoInfoPanel: " + line);
}

} // namespace

FumoInfoPanel::FumoInfoPanel(std::int32_t id, std::int32_t level)
    : QZPopupExtraWindow(true, NORMAL), _id(id), _lv(level)
{
    // The pool exists from construction on, before the id is final; dispose releases it even if
    // the panel was never built.
    poolId_ = qz::common::image::ResTexturePool::getInstance().addOnePool();
}

// Overwrites the constructor's values, so it has to run before configUI, which works the id and
// level into the texts.
void FumoInfoPanel::construct(const base::Value& args)
{
    _id = args.at(0).toInt();
    _lv = args.at(1).toInt();
}

std::string FumoInfoPanel::getFumoTypeName(std::string_view code)
{
    return std::string(lookUp(kAttributeNames, code, "hp"));
}

std::optional<std::int32_t> FumoInfoPanel::comboId(std::int32_t id)
{
    const std::string digits = std::to_string(id);
    // A minus sign would count towards the length, hence the separate test for negative ids. From
    // eight digits on, substr(7) holds at least one digit: 29010005 leaves "5" and gives 29000005,
    // while 290100123 leaves "23" and gives 29000023.
    if (id < 0 || digits.size() < 8) return std::nullopt;
    return 29000000 + base::Value(digits.substr(7)).toInt();
}

std::string FumoInfoPanel::bonusLine(const base::Value& set, std::int32_t last, std::int32_t level,
                                     std::string (*typeName)(std::string_view))
{
    if (!typeName) typeName = &FumoInfoPanel::getFumoTypeName;
    std::string line;
    // The loop includes `last`, whose entry gives the percentage instead of a flat part. Entries
    // that are not objects are skipped, so gaps in the record do no harm; with `last` at 0 the
    // line is the percentage alone.
    for (std::int32_t i = 0; i <= last; ++i) {
        const base::Value e = data::ManagerSupport::numberedEntry(set, i);
        if (!e.isObject()) continue;
        const std::string name = typeName(e.get("attrType").toString());
        // Only the base is cut to its integer part: a fractional gain shows.
        if (i < last) {
            // An attrValue of 100.9 with an attrAdd of 2.5 at level 3 gives 100 + 7.5 = 107.5.
            line += name + qz::common::decimalText(e.get("attrValue").toInt() + number(e, "attrAdd") * level) + ",";
        } else {
            line += "总" + name +
                    qz::common::decimalText(e.get("attrRate").toInt() + number(e, "attrRateAdd") * level) + "%";
        }
    }
    return line;
}

void FumoInfoPanel::initialize()
{
    addAtlas(kAtlas);
    QZPopupExtraWindow::initialize();
}

void FumoInfoPanel::configUI()
{
    // setX and setY take stage units, so design distances are multiplied by u by hand; setMx and
    // setMy take design units as they are.
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const base::Value record = qz::common::dat::DatTool::getDatObj(qz::common::dat::DatType::Fumo, _id);
    if (!record.isObject()) trace("no \"Fumo\" record of " + std::to_string(_id));
    const auto atlas = getAtlas(kAtlas);

    _title = QZUtil::getImage("title", atlas, false);
    // Scaled before centring, because the position is worked out from the width.
    _title->setScale(u);
    _title->setX(halved(W - _title->width() - 10 * u));
    _title->setMy(10);
    addChild(_title);

    _cell = imageButton(atlas, "cell_fumo");
    _cell->setMx(96);
    _cell->setMy(116);
    addChild(_cell);

    _equipImg = base::make<components::FumoIcon>(_id, poolId_);
    // The icon lies over the cell, 4 design units further in on both axes, and takes no touches
    // itself.
    _equipImg->setTouchable(false);
    _equipImg->setMx(100);
    _equipImg->setMy(120);
    addChild(_equipImg);

    const std::int32_t size = fonts::FontSize::NORMAL();
    _nameTxt = base::make<engine::text::TextField>(std::int32_t(200 * u), std::int32_t(40 * u),
                                                   record.get("name").isString() ? record.get("name").toString() : "",
                                                   "Verdana", size, kTextColor);
    _nameTxt->setHAlign("left");
    _nameTxt->setVAlign("top");
    _nameTxt->setTouchable(false);
    _nameTxt->setX(_cell->x() + _cell->width() + 10 * u);
    _nameTxt->setY(_cell->y() + 30 * u);
    addChild(_nameTxt);

    level_ = base::make<engine::text::TextField>(std::int32_t(100 * u), std::int32_t(40 * u),
                                                 std::to_string(_lv) + "级", "verdana", size, kTextColor, true);
    level_->setHAlign("left");
    level_->setVAlign("top");
    level_->setX(_nameTxt->x() + _nameTxt->width() + 10 * u);
    level_->setY(_nameTxt->y());
    addChild(level_);

    lb_attr =
        base::make<components::QZIconLabel>(300 * u, fonts::FontSize::LITTLE_SMALL(), kTextColor, "Verdana", "left");
    lb_attr->setX(_nameTxt->x());
    lb_attr->setY(_nameTxt->y() + _nameTxt->height() + 5 * u);

    // The piece's own effect grows from the second level on.
    const double gain = number(record, "rate") + (_lv - 1) * number(record, "rate_add");
    // A type without a slot word leaves the text starting at the effect. With a rate of 2, a
    // rate_add of 0.5 and level 4, the gain is 2 + 3 x 0.5 = 3.5.
    const std::string slot(lookUp(kSlotWords, record.get("type").toString(), ""));
    const std::string effect = record.isObject() ? slot + "效果提升" + qz::common::decimalText(gain) + "%" : "";
    _desc = base::make<engine::text::TextField>(std::int32_t(300 * u), std::int32_t(40 * u), effect, "Verdana", size,
                                                kTextColor);
    _desc->setHAlign("left");
    _desc->setVAlign("top");
    _desc->setTouchable(false);
    // Placed while the label has no text yet (its width then is its empty width).
    _desc->setX(lb_attr->x() + lb_attr->width() + 10 * u);
    _desc->setY(lb_attr->y());
    addChild(_desc);

    const base::Value kind = data::EquipRules::getEquipTypeName(_id);
    if (kind.isString()) lb_attr->setIcon(kind.toString() + "_white", std::string("ICON"));
    // Level 1 gives the base alone. With base 100, add 12.5 and level 4 the value is 137.5, shown
    // as 137; onTrigger works out the same sum and hands it over uncut.
    const double attr = number(record, "base") + (_lv - 1) * number(record, "add");
    lb_attr->setText(record.isObject() ? std::to_string(base::Value(attr).toInt()) : "");
    addChild(lb_attr);

    _content = QZUtil::getImage("img_info", atlas, false);
    _content->setScale(u);
    _content->setX(halved(W - _content->width() - 10 * u));
    _content->setY(_cell->y() + _cell->height() + 50 * u);
    addChild(_content);

    // Needs _content in place, since the set texts are laid out from its position; it comes after
    // the frame is added so that they are drawn above it.
    showInfo(record, _lv);

    _strengthBtn = imageButton(atlas, "btn_qiang");
    _strengthBtn->setMx(100);
    _strengthBtn->setY(_content->y() + _content->height() + 50 * u);
    _strengthBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &FumoInfoPanel::onTrigger));
    addChild(_strengthBtn);

    _exitBtn = imageButton(atlas, "btn_ok");
    // Mirrors the strengthen button, which must be placed first: in a frame 600 wide, with a
    // button 150 wide and the left one at 100, x is 350, leaving 100 on the right. Without a
    // background the panel's own width is used.
    _exitBtn->setX((_bg ? _bg->width() : _width) - _exitBtn->width() - _strengthBtn->x());
    _exitBtn->setY(_strengthBtn->y());
    _exitBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &FumoInfoPanel::onTrigger));
    addChild(_exitBtn);

    // The finished panel is drawn as one batch; the call dies with the panel.
    cancelFlatten();
    flattenTimer_ = platform::setTimeout(base::Callback<void()>(this,
                                                                [this] {
                                                                    // Zeroed before flattening, because cancelFlatten
                                                                    // takes a non-zero id for a call that is still
                                                                    // waiting.
                                                                    flattenTimer_ = 0;
                                                                    flatten();
                                                                }),
                                         200);
}

// The one level passed in drives both the two-piece and the three-piece bonus. The set id is
// derived from _id, not from the record, and is empty for an id of fewer than eight digits.
void FumoInfoPanel::showInfo(const base::Value& record, std::int32_t level)
{
    SetEffects effects;
    effects.heading = "附魔效果";
    effects.setName = setNameOf(record);
    effects.combo = comboId(_id);
    effects.twoLevel = effects.threeLevel = level;
    effects.headingColor = effects.nameColor = effects.twoColor = effects.threeColor = kInfoColor;
    effects.pieceColors = {kInfoColor, kInfoColor, kInfoColor};
    infoTexts_ = setEffectTexts(_content->x(), _content->y(), effects, "FumoInfoPanel");
    for (const auto& text : infoTexts_) addChild(text);
}

void FumoInfoPanel::onTrigger(engine::events::Event* event)
{
    // Looked up by _id, so this has to run before dispose, which sets _id to 0.
    const base::Value record = qz::common::dat::DatTool::getDatObj(qz::common::dat::DatType::Fumo, _id);
    const double attr = number(record, "base") + (_lv - 1) * number(record, "add");
    base::Value handOver = base::Value::object({{"name", record.get("name")},
                                                {"level", _lv},
                                                {"equip_id", _id},
                                                {"apt", record.get("aptitude")},
                                                {"attr", attr},
                                                {"attrType", data::EquipRules::getEquipTypeName(_id)}});
    auto* centre = data::ManagerSupport::dataCenter();
    // The piece is stored before the page switch, so that it is there when the strengthening page
    // opens. Without a data centre or manager only the storing is skipped.
    if (centre && centre->fumoData) centre->fumoData->setSelectFumo(std::move(handOver));
    // A null event counts as the other button: the piece is handed over and the panel closes, but
    // the page stays.
    if (event && _strengthBtn && event->currentTarget() == _strengthBtn.get()) {
        data::ManagerSupport::swapPage(STRENGTH_PAGE);
    }
    // Comes last because closing disposes the panel, which clears the id and releases the buttons
    // used above.
    closeWindow();
}

// The scales are applied as given, without uiScale(), so a caller that wants the interface scale
// has to pass it in.
std::shared_ptr<engine::display::Image> FumoInfoPanel::addStaticImageMXY(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view name, double mx, double my,
    double scaleX, double scaleY)
{
    auto image = QZUtil::getImage(name, atlas, false);
    image->setMx(mx);
    image->setMy(my);
    image->setScaleX(scaleX);
    image->setScaleY(scaleY);
    addChild(image);
    return image;
}

// An id of 0 means no call is pending, so this can be called at any time and repeatedly.
void FumoInfoPanel::cancelFlatten()
{
    if (flattenTimer_) platform::clearTimeout(flattenTimer_);
    flattenTimer_ = 0;
}

void FumoInfoPanel::dispose()
{
    // First, so that the delayed flatten cannot run on a panel whose parts are released.
    cancelFlatten();
    release(_equipImg);
    release(_strengthBtn);
    release(_exitBtn);
    release(level_);
    release(lb_attr);
    release(_nameTxt);
    release(_desc);
    infoTexts_.clear();
    // Follows the release of the icon that was given this pool. The id is then zeroed, so a second
    // dispose does not release the pool twice.
    if (poolId_) qz::common::image::ResTexturePool::getInstance().releaseOnePool(poolId_);
    poolId_ = 0;
    _id = 0;
    QZPopupExtraWindow::dispose();
}

} // namespace qz::ui::displays::fumo
