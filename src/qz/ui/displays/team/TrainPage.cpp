/*
 * Runs the practice page of one team member, in an own variant with buttons that act and in a
 * variant for another player's member that mostly displays. initUI() builds the fixed parts, each
 * placed from those before it; setData() then stores a member and bind() redraws everything that
 * depends on it. bind() first publishes the member's practice in the shared BaMenManager, whose
 * answers decide the texts, the visible button and the animation. A touch sends a request and
 * starts the ball effect; new values appear when setData() is called again. Callbacks from tweens
 * and effects check disposing_, which dispose() sets first.
 */
#include "qz/ui/displays/team/TrainPage.h"

#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/TrainProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/train/TrainRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/qiyu/bamen/BaMenManager.h"
#include "qz/ui/displays/team/TelantPopWindow.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qz::ui::displays::team {

namespace {

using engine::animation::Transitions;
using engine::animation::Tween;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::ui::fonts::FontSize;
using EffectFactory = qz::skills::effects::EffectFactory;

constexpr const char* TEAM = "ui_team";
constexpr const char* AWAKENING = "ui3_juexing";
// Indexed by the talent cell's index, 0 to 7, in showSkillMsg().
constexpr std::array<const char*, 8> kTalentTexts = {
    qz::common::Lang::SKILLMSG_TIP_0, qz::common::Lang::SKILLMSG_TIP_1, qz::common::Lang::SKILLMSG_TIP_2,
    qz::common::Lang::SKILLMSG_TIP_3, qz::common::Lang::SKILLMSG_TIP_4, qz::common::Lang::SKILLMSG_TIP_5,
    qz::common::Lang::SKILLMSG_TIP_6, qz::common::Lang::SKILLMSG_TIP_7};

double unit()
{
    return Constants::uiScale();
}

// The scale is applied here, so widths and heights read later by the layout are already scaled and
// need no further factor.
std::shared_ptr<engine::display::Image> picture(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                std::string_view name)
{
    auto image = QZUtil::getImage(name, atlas);
    image->setTouchable(false);
    image->setScale(unit());
    return image;
}

// The disabled skin, where asked for, is the same picture as the normal one, so the button does
// not change its look while it is switched off.
std::shared_ptr<components::QZButton> button(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                             std::string_view up, std::string_view down, bool disabledSkin)
{
    auto made = base::make<components::QZButton>();
    made->setDefaultSkin(picture(atlas, up));
    made->setDownSkin(picture(atlas, down));
    if (disabledSkin) made->setDisabledSkin(picture(atlas, up));
    return made;
}

std::shared_ptr<engine::text::TextField> text(double width, double height, std::string_view value, double size,
                                              std::uint32_t colour, std::string_view hAlign, std::string_view vAlign)
{
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), value, "Verdana", size,
                                                     colour, true);
    field->setHAlign(hAlign);
    field->setVAlign(vAlign);
    field->setTouchable(false);
    return field;
}

std::shared_ptr<components::QZIconLabel> iconLabel(std::string_view icon)
{
    auto label = base::make<components::QZIconLabel>(200 * unit(), std::int32_t(FontSize::NORMAL()), 0xFFFFFE,
                                                     "Verdana", "left");
    label->setIcon(icon);
    return label;
}

// The edge is in the coordinates of the part's parent, so it may only be used to place parts under
// that same parent. The same holds for right() and centreOn().
double bottom(const engine::display::DisplayObject& part)
{
    return part.y() + part.height();
}

double right(const engine::display::DisplayObject& part)
{
    return part.x() + part.width();
}

void centreOn(engine::display::DisplayObject& part, const engine::display::DisplayObject& on)
{
    part.setX(on.x() + (on.width() - part.width()) / 2);
}

void centre(engine::display::DisplayObject& part)
{
    part.setX((Constants::StageWidth - part.width()) / 2);
}

// Wraps a single effect key in the form makeSet() is given: an array with one object holding
// "effectKey".
base::Value keysOf(std::int32_t key)
{
    return base::Value::array({base::Value::object({{"effectKey", key}})});
}

// Level 240 counts as 100%. The result is rounded down, so level 100 shows 41% and level 239 still
// shows 99%.
std::string progress(std::int32_t level)
{
    return "开启进度：" + std::to_string(std::int32_t(std::floor(level / 2.4))) + "%";
}

void notice(const std::string& message)
{
    game::handlers::GameHandle::getInstance().addSystemNotice(message);
}

} // namespace

TrainPage::TrainPage() : TrainPage(Variant::Own) {}

// The manager is looked up once. It stays null if there is no data centre or bamenData is of
// another type, so each later use tests it.
TrainPage::TrainPage(Variant variant) : QzLayerPageListRender(false), own_(variant == Variant::Own)
{
    if (const auto* centre = data::ManagerSupport::dataCenter())
        _dataHandle = std::dynamic_pointer_cast<qiyu::bamen::BaMenManager>(centre->bamenData);
}

TrainPage::~TrainPage() = default;

// A fixed size is reported here and in height(), independent of the children, some of which are
// placed at negative positions.
double TrainPage::width() const
{
    return Constants::StageWidth;
}

double TrainPage::height() const
{
    return 960;
}

void TrainPage::initialize()
{
    // Only another player's view takes a pool of its own. ownsPool_ records this, so that a
    // repeated call takes no second pool and dispose() knows whether to give one back.
    if (!own_ && !ownsPool_) {
        _poolid = qz::common::image::ResTexturePool::getInstance().addOnePool();
        ownsPool_ = true;
    }
    QzLayerPageListRender::initialize();
    addAtlas(TEAM);
    addAtlas(AWAKENING);
    loadAtlas();
}

// The order of the steps matters: nearly all positions are derived from the edges of parts made
// earlier, so a part must be scaled and placed before the next one is measured against it.
// Children added later are drawn above earlier ones.
void TrainPage::initUI()
{
    const double s = unit();
    const double stageWidth = Constants::StageWidth;
    const double stageHeight = Constants::StageHeight;
    // The larger ratio is taken, so that an area of 640 by 681 scaled by k covers the stage in
    // both directions. A stage of 640 by 960 gives max(1, 1.41) = 1.41.
    const double k = std::max(stageWidth / 640, stageHeight / 681);
    _atlas = getAtlas(TEAM);
    _xiulianAtlas = getAtlas(AWAKENING);
    const auto& atlas = _xiulianAtlas;
    const base::Callback<void(engine::events::Event*)> touch(this, &TrainPage::touchEventHandle);

    bg = base::make<engine::display::Sprite>();
    addChild(bg);

    _lineImg = picture(atlas, "jing_mai_bg");
    centre(*_lineImg);
    // The term with 681 * k is 0 when the height decided k. When the width did, it moves the
    // picture up: a stage of 1280 by 960 has k = 2, and (960 - 1362) / 2 = -201.
    _lineImg->setY((Constants::MainBoardHeight - _lineImg->height()) / 2 + (stageHeight - 681 * k) / 2 - 250 * s);
    addChild(_lineImg);

    // The two buttons share one place and take turns: updateView() shows the first when a gate is
    // ready to be opened and the second otherwise. The first starts hidden.
    if (own_) {
        _xiulianBtn = button(atlas, "kaimen", "kaimen", true);
        centre(*_xiulianBtn);
        _xiulianBtn->setY(bottom(*_lineImg) + 45 * s);
        _xiulianBtn->setVisible(false);
        addChild(_xiulianBtn);
        _tishengBtn = button(atlas, "chongxue", "chongxue", true);
        centre(*_tishengBtn);
        _tishengBtn->setY(_xiulianBtn->y());
        addChild(_tishengBtn);
    }
    // Another player's view hangs from the line picture, the own from the practice button.
    const double lineBottom = bottom(*_lineImg);

    // The three balls form a chain. The first is placed on the line picture, the second from the
    // first one's right edge, the third from the second one's, while both later heights refer to
    // the first ball.
    _smallColorBallImg = picture(atlas, "small_color_ball");
    _smallColorBallImg->setX(_lineImg->x() + 107 * s);
    _smallColorBallImg->setY(_lineImg->y() + 141 * s);
    addChild(_smallColorBallImg);
    _grayBallBtn = picture(atlas, "gray_ball");
    _grayBallBtn->setX(right(*_smallColorBallImg) + 91 * s);
    _grayBallBtn->setY(_smallColorBallImg->y() + 19 * s);
    addChild(_grayBallBtn);
    _smallGrayBallImg = picture(atlas, "small_gray_ball");
    _smallGrayBallImg->setX(right(*_grayBallBtn) + 94 * s);
    _smallGrayBallImg->setY(_smallColorBallImg->y() - 8 * s);
    addChild(_smallGrayBallImg);

    _biji = picture(atlas, "biji");
    centreOn(*_biji, *_grayBallBtn);
    _biji->setY(own_ ? bottom(*_tishengBtn) - 27 * s : lineBottom + 183 * s);
    addChild(_biji);

    // Starts empty and is filled by updateView(). It is centred on the middle ball, like the
    // picture behind it.
    _needNum = text(int(250 * s), int(40 * s), "", FontSize::LITTLE_SMALL(), 0xFFD700, "center", "top");
    centreOn(*_needNum, *_grayBallBtn);
    _needNum->setY(own_ ? bottom(*_tishengBtn) - 25 * s : lineBottom + 188 * s);
    addChild(_needNum);

    _attrBg = picture(atlas, "property_bg");
    centre(*_attrBg);
    _attrBg->setY(own_ ? bottom(*_xiulianBtn) + 45 * s : lineBottom + 272 * s);
    addChild(_attrBg);

    // These two parts exist only in the own view; their pointers stay null in the other, and code
    // that uses them must test own_ or the pointer.
    if (own_) {
        _timeRoomBtn = button(atlas, "xiulian", "xiulian", false);
        _timeRoomBtn->setX(10 * s);
        _timeRoomBtn->setY(_attrBg->y());
        addChild(_timeRoomBtn);
    }
    // Made in both variants. bind() also uses its x for the right-hand column of talent cells.
    _teamBtn = button(atlas, "back_btn", "back_btn_down", false);
    _teamBtn->setX(stageWidth - _teamBtn->width() - 10 * s);
    _teamBtn->setY(_attrBg->y());
    addChild(_teamBtn);

    if (own_) {
        _hasNumAttr = iconLabel("gongli");
        _hasNumAttr->setIconPaddingX(6 * s);
        _hasNumAttr->setX(15 * s);
        _hasNumAttr->setY(bottom(*_timeRoomBtn) - 10 * s);
        addChild(_hasNumAttr);
    }

    // The containers are only created and placed here. setSelected() adds them to the page, so a
    // page that was never selected keeps them without a parent.
    if (!_ballShanEffectCon) {
        _ballShanEffectCon = base::make<engine::display::Sprite>();
        _ballShanEffectCon->setX(-107 * s);
        _ballShanEffectCon->setY(-305 * s);
    }
    if (!_ballMoveEffectCon) {
        _ballMoveEffectCon = base::make<engine::display::Sprite>();
        _ballMoveEffectCon->setX((own_ ? -325 : -235) * s);
        _ballMoveEffectCon->setY((own_ ? -285 : -350) * s);
    }
    // Loading begins with the layout, before the page is selected.
    createMidEffect(true);

    need = text(int(120 * s), int(40 * s), "需:", FontSize::NORMAL(), 0xFFFFFE, "left", "center");
    if (own_) {
        need->setX(_tishengBtn->x());
        need->setY(bottom(*_tishengBtn) + 3 * s);
    } else {
        need->setX((stageWidth - need->width()) / 2 - 75 * s);
        need->setY(lineBottom + 218 * s);
    }
    addChild(need);
    _needNumAttr = iconLabel("gongli");
    _needNumAttr->setIconPaddingX(6 * s);
    // Starts after the measured width of the text, not after the field's 120 units, so the icon
    // sits close to the caption.
    _needNumAttr->setX(need->x() + need->textBounds().width + 5 * s);
    _needNumAttr->setY(own_ ? bottom(*_tishengBtn) - 3 * s : lineBottom + 217 * s);
    addChild(_needNumAttr);

    // In another player's view three of these pointers are null and are skipped.
    for (const auto& part : {_xiulianBtn, _tishengBtn, _timeRoomBtn, _teamBtn}) {
        if (part) part->addEventListener(engine::events::TouchEvent::TOUCH, touch);
    }

    // Needs _attrBg, since the fields are laid out inside it.
    initAttrList();
    // A selection made before the layout could not add the effect containers, because there were
    // no balls to place them by; it is repeated now.
    setSelected(_selected);
    // A member handed over before the layout existed, not bound by the selection.
    if (pending_) setData("", _data ? base::Value(_data) : base::Value(nullptr));
}

// Lays out ten empty text fields in three rows. The order on screen differs from the order in
// _attrList: the field for type n is stored at n - 1, so type 7, second in the second row, is
// entry 6. updateView() relies on this.
void TrainPage::initAttrList()
{
    const double s = unit();
    const double x0 = _attrBg->x();
    // By row: the first x, the y, and (type, width) in order.
    struct Field {
        std::int32_t type;
        double width;
    };
    const Field rows[3][4] = {{{1, 90}, {2, 90}, {3, 85}, {4, 90}},
                              {{5, 110}, {7, 115}, {9, 110}, {0, 0}},
                              {{6, 110}, {8, 115}, {10, 110}, {0, 0}}};
    _attrList.assign(10, nullptr);
    double y = _attrBg->y() + 11 * s;
    for (std::size_t r = 0; r < 3; ++r) {
        // The first row holds four fields and starts further left than the two rows of three.
        double x = x0 + (r == 0 ? 35 : 70) * s;
        double rowBottom = y;
        for (const auto& f : rows[r]) {
            // A type of 0 only fills the shorter rows up to four entries.
            if (f.type == 0) continue;
            auto field = text(f.width * s, int(31 * s), "", FontSize::LITTLE_SMALL(), 0x5C442A, "left", "top");
            field->setX(x);
            field->setY(y);
            addChild(field);
            // Each field begins where the last one ended: at scale 1 the first row starts its
            // fields at 35, 125, 215 and 300 from the background's left edge.
            x = right(*field);
            rowBottom = bottom(*field);
            _attrList[std::size_t(f.type - 1)] = field;
        }
        // At scale 1, with fields 31 high, the rows lie 11, 45 and 80 below the top of the
        // background.
        y = rowBottom + (r == 0 ? 3 : 4) * s;
    }
}

// Accepts a member record, a plain object with a "role" object, or nothing. Anything else is
// traced and changes neither the stored member nor the display.
void TrainPage::setData(std::string_view, const base::Value& data)
{
    // An object that has a field "value" counts as empty, just like null.
    const bool empty = data.isNullish() || (data.isObject() && data.has("value"));
    if (empty) {
        _data = nullptr;
    } else {
        auto member = data.asObject<net::data::player::TeamMember>();
        // A plain object is turned into a member record first, so the rest of the class deals with
        // one type only.
        if (!member && data.isObject() && data.get("role").isObject())
            member = components::listRender::recordOf<net::data::player::TeamMember>(data);
        if (!member) {
            qz::common::Debug::qzTrace("TrainPage: a record that is no member is ignored; the member shown stays");
            return;
        }
        _data = std::move(member);
    }
    // Before the layout exists there is nothing to fill. The member is kept, a later one replaces
    // it, and initUI() binds the last.
    if (!built()) {
        pending_ = true;
        return;
    }
    pending_ = false;
    bind();
}

void TrainPage::bind()
{
    // Without a member the page keeps its last texts and pictures; only the first ball is shown
    // and the buttons are enabled again.
    if (!_data) {
        _smallColorBallImg->setVisible(true);
        if (_xiulianBtn) _xiulianBtn->setIsEnabled(true);
        if (_tishengBtn) _tishengBtn->setIsEnabled(true);
        return;
    }
    // Runs first because it also sets the selected member's id, which the pop-up reads.
    initBody();
    // Every member stores its practice, an unpractised one too (gate 0 at level 0: its progress,
    // the cost and gain of its first node).
    const auto practice = base::make<net::data::train::PracticeData>();
    if (_data->rolePractice) practice->telantInfo = _data->rolePractice;
    // Stored before the questions below, because isOver(), isNextStep() and getNowAttr() are not
    // handed the member and the manager is shared with other screens.
    if (_dataHandle) _dataHandle->practiceData = practice;
    const bool over = _dataHandle && _dataHandle->isOver();
    // own_ is tested too, because some of these parts exist only in the own view and are used here
    // without a null test.
    if (over && own_) {
        for (const auto& part : std::initializer_list<std::shared_ptr<engine::display::DisplayObject>>{
                 _tishengBtn, _xiulianBtn, _needNumAttr, _needNum, need, _hasNumAttr})
            part->setVisible(false);
    }
    // The first member and a new step show the next gain at once. Any other update also fades the
    // body, and startBodyAni() calls showAttr() itself.
    if (_isFirst || (own_ && _dataHandle && _dataHandle->isNextStep())) {
        _isFirst = false;
        showAttr();
    } else {
        startBodyAni();
    }
    // The cells are rebuilt on each bind, since another member may have opened fewer gates.
    for (const auto& cell : _cells) {
        cell->removeFromParent();
        cell->dispose();
    }
    _cells.clear();
    // The limit of 8 matches the eight talent texts. Step 3 gives the cells 0, 1 and 2; step 0 or
    // an empty talent list gives none.
    const std::int32_t step = std::clamp(practice->telantInfo->step, 0, 8);
    if (step != 0 && !practice->telantInfo->telants.empty()) {
        const double s = unit();
        for (std::int32_t i = 0; i < step; ++i) {
            auto cell = base::make<components::EquipCell>();
            cell->setIndex(i);
            cell->setBackground(_xiulianAtlas ? _xiulianAtlas->getTexture(_skillIconName[std::size_t(i)]) : nullptr);
            cell->addEventListener(engine::events::TouchEvent::TOUCH,
                                   base::Callback<void(engine::events::Event*)>(this, &TrainPage::showSkillMsg));
            // Even cells stand on the left, odd ones on the right, and each pair shares a row: i -
            // i % 2 is 4 for the cells 4 and 5, so both lie at 100 + 200 = 300 units.
            cell->setX(i % 2 == 0 ? 20 * s : _teamBtn->x());
            cell->setY((100 + 50 * (i - i % 2)) * s);
            addChild(cell);
            _cells.push_back(cell);
        }
    }
    _smallGrayBallImg->setVisible(true);
    _smallColorBallImg->setVisible(true);
    // Comes after the practice has been stored, as the texts are taken from the manager's answers.
    updateView();
}

// Replaces the body picture and the name. A hero without a record gives an empty name, and the
// missing foot values count as 0.
void TrainPage::initBody()
{
    const std::int32_t roleId = _data->role ? _data->role->role_id : 0;
    const base::Value heroes = data::ManagerSupport::dataCenter() && data::ManagerSupport::dataCenter()->roleData
                                   ? data::ManagerSupport::dataCenter()->roleData->roleDats()
                                   : base::Value(nullptr);
    // The hero table is keyed by the id as text.
    _roleDat = QZUtil::getFromObject(heroes, base::Value::array({std::to_string(roleId)}));
    // Only the own view changes the shared selection. Looking at another player's member must not
    // alter whom the pop-up sends its request for.
    if (own_) data::TeamDataManager::selectPlayerId = roleId;
    const base::Value faceId = _roleDat.isNullish() ? base::Value(nullptr) : _roleDat.get("face");
    const base::Value face = qz::common::dat::DatTool::getDatObj("Face", faceId);
    const auto number = [](const base::Value& record, const char* name) {
        return record.isNullish() ? 0.0 : record.get(name).toNumber();
    };
    if (_body) {
        // The tween writes to the old body, so it has to stop before that body is disposed.
        dropTween();
        _body->removeFromParent();
        _body->dispose();
    }
    if (_nameText) {
        _nameText->removeFromParent();
        _nameText->dispose();
    }
    const double s = unit();
    _body = qz::common::image::RIFaceBody::create(faceId.toInt(), _poolid);
    _body->setScale(0.8 * s);
    // The foot point of the picture is brought to a fixed spot, so that bodies of different sizes
    // stand in the same place. In the own view a footX of 100 and a footY of 400 give 234 and 150.
    _body->setMx(334 - number(face, "footX"));
    _body->setMy((own_ ? 550 : 570) - number(face, "footY"));
    _body->setAlpha(0.8);
    // Inserted at the index of bg, which pushes bg and all that follows up by one; the body
    // therefore lies beneath the other parts even though it is made last.
    addChildAt(_body, getChildIndex(bg.get()));
    _nameText = text(Constants::StageWidth, int(50 * s), _roleDat.isNullish() ? "" : _roleDat.get("name").toString(),
                     FontSize::H2(), 0xFFFFFE, "center", "center");
    addChild(_nameText);
}

// Expects a stored member; bind() calls it only after testing for one.
void TrainPage::updateView()
{
    const auto& info = _data->rolePractice;
    for (std::size_t i = 0; i < _attrList.size(); ++i) {
        // Type i + 1 at entry i.
        const base::Value total = info ? info->attributeTotal(std::int32_t(i + 1)) : base::Value(nullptr);
        _attrList[i]->setText(total.isNullish() ? "0" : total.toString());
    }
    // The totals above are filled in even when no gate is left. The cost, progress and buttons
    // below apply only while there is a next node.
    if (!_dataHandle || _dataHandle->isOver()) return;
    const base::Value next = _dataHandle->getNowAttr();
    // Without a next node the text is empty, which the comparison in onTouch() reads as 0.
    _needNumAttr->setText(next.isNullish() ? "" : next.get("NeedForce").toString());
    const std::int32_t level = info ? info->level : 0;
    // Another player's view ends here: the parts used below do not exist in it.
    if (!own_) {
        _needNum->setText(info ? progress(level) : "");
        return;
    }
    const auto* centre = data::ManagerSupport::dataCenter();
    // The bag is counted anew on each update, and the result is written to the label that
    // onTouch() later compares with.
    const std::int32_t owned = centre && centre->bagData ? centre->bagData->getItemCount(FORCE_ITEM) : 0;
    _hasNumAttr->setText(std::to_string(owned));
    _needNum->setText(progress(level));
    const std::int32_t roleId = _data && _data->role ? _data->role->role_id : 0;
    // Recognises a successful opening across two updates. A full gate is noted together with the
    // member's id; when a later update finds the same member's gate no longer full, the opening
    // has happened and is announced once. If member 5 is noted and member 7, whose gate is not
    // full, is shown next, nothing is announced, and the note waits for member 5.
    if (_dataHandle->isNeedOpenTelant()) {
        _dataHandle->hasTelant = true;
        openingFor_ = roleId;
        _xiulianBtn->setVisible(true);
        _tishengBtn->setVisible(false);
    } else {
        // An id of 0 stands for no member and never counts as a match.
        if (_dataHandle->hasTelant && openingFor_ != 0 && openingFor_ == roleId) {
            notice("恭喜队长，开启成功！");
            _dataHandle->hasTelant = false;
            openingFor_ = 0;
        }
        _xiulianBtn->setVisible(false);
        _tishengBtn->setVisible(true);
    }
}

// Shows what the next node adds, for instance "+20" beside the attribute's icon. The old label is
// removed first, so that when there is no next node none stays on the page.
void TrainPage::showAttr()
{
    const base::Value next = _dataHandle ? _dataHandle->getNowAttr() : base::Value(nullptr);
    if (_addAttr) {
        _addAttr->removeFromParent();
        _addAttr->dispose();
        _addAttr = nullptr;
    }
    if (next.isNullish()) return;
    const double s = unit();
    _addAttr =
        base::make<components::QZIconLabel>(200 * s, std::int32_t(FontSize::NORMAL()), 0xFFFFFE, "Verdana", "left");
    _addAttr->setIcon(qiyu::bamen::BaMenManager::attrKey(next.get("attrType").toInt()));
    _addAttr->setIconPaddingY(5 * s);
    _addAttr->setText("+" + next.get("attrValue").toString());
    // The own view places the label from its button, the other from the stage centre and the line
    // picture, as it has no such button.
    if (own_) {
        _addAttr->setX(right(*_tishengBtn) - 80 * s);
        _addAttr->setY(bottom(*_tishengBtn) + 5 * s);
    } else {
        _addAttr->setX((Constants::StageWidth - _addAttr->width()) / 2 + 75 * s);
        _addAttr->setY(bottom(*_lineImg) + 223 * s);
    }
    addChild(_addAttr);
}

// Fades the new body from 0.8 to 0.5 in 0.3 seconds; revertBodyAni() then takes it to 0.4 in
// another 0.2. Without a juggler or a body the fade is left out, but the next gain is still shown.
void TrainPage::startBodyAni()
{
    const auto juggler = kit::core::CurrentEngine::juggler();
    if (_body && juggler) {
        // One tween at a time may write to the body, and _tween remembers only the newest.
        dropTween();
        _tween = base::make<Tween>(_body, 0.3, Transitions::EASE_OUT);
        _tween->animate("alpha", 0.5);
        _tween->setOnComplete(Tween::Call(this, [this] { revertBodyAni(); }));
        juggler->add(_tween);
    }
    if (_addAttr) _addAttr->setVisible(false);
    showAttr();
}

// Takes the tween off the juggler as well as dropping the pointer, because the juggler would
// otherwise go on advancing it. With no tween running it does nothing.
void TrainPage::dropTween()
{
    const auto juggler = kit::core::CurrentEngine::juggler();
    if (juggler && _tween) juggler->remove(_tween.get());
    _tween = nullptr;
}

void TrainPage::revertBodyAni()
{
    const auto juggler = kit::core::CurrentEngine::juggler();
    // Called when the first tween ends, by which time the page may be on its way out.
    if (!_body || !juggler || disposing_) return;
    _tween = base::make<Tween>(_body, 0.2, Transitions::LINEAR);
    _tween->animate("alpha", 0.4);
    juggler->add(_tween);
}

void TrainPage::showSkillMsg(engine::events::Event* event)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touch) return;
    // The listener sits on the cells, so the current target is the cell itself even if a picture
    // inside it was touched.
    auto* cell = dynamic_cast<components::EquipCell*>(touch->currentTarget());
    if (!cell || !QZUtil::isTouchEnd(cell, *touch)) return;
    const std::int32_t index = cell->index();
    // Keeps the index within the eight texts.
    if (index < 0 || index > 7) return;
    notice(std::string(qz::common::Lang::SKILLMSG_TIP) + kTalentTexts[std::size_t(index)]);
}

// Handles a single finished touch and tells the buttons apart by the current target. The team
// button works in both variants, the rest only in the own view.
void TrainPage::onTouch(engine::events::TouchEvent* event)
{
    if (!event) return;
    const auto touches = event->touches();
    if (touches.size() != 1 || touches.front()->phase() != engine::events::TouchPhase::ENDED) return;
    event->stopPropagation();
    const auto* target = event->currentTarget();
    if (target == _teamBtn.get()) {
        auto* team = data::manager<data::TeamDataManager>();
        if (!team) return;
        // While another player's team is open the manager switches the view itself, and neither
        // the page nor the counter changes.
        if (team->isOtherTeamPop) {
            team->switchOtherTeamView();
            return;
        }
        // The counter runs through 0, 1 and 2. It is raised before the page swap and wrapped after
        // it, so going from 2 to 0 it stands at 3 while swapPage() runs. After the swap only the
        // local `team` is used, not this page.
        team->curTeamView += 1;
        data::ManagerSupport::swapPage("02");
        team->curTeamView %= 3;
        team->switchTeamView();
    } else if (!own_) {
        return;
    } else if (target == _tishengBtn.get()) {
        // Compares the two numbers as they are shown; a text without digits counts as 0. With 120
        // owned and 150 needed nothing is sent, with exactly 150 the request goes out.
        if (std::atoi(_hasNumAttr->text().c_str()) < std::atoi(_needNumAttr->text().c_str())) {
            notice("修炼点不足");
            return;
        }
        const std::int32_t roleId = _data && _data->role ? _data->role->role_id : 0;
        qz::common::Debug::qzTrace("role_id:" + std::to_string(roleId) +
                                   ",selectId:" + std::to_string(data::TeamDataManager::selectPlayerId));
        sendPractice();
        // A running effect is left to finish instead of being started again.
        if (!_ballMoving) createMoveEffect();
        // Blocks further requests until the ball effect ends; ballMoveEffectstop() enables the
        // button again.
        _tishengBtn->setIsEnabled(false);
    } else if (target == _xiulianBtn.get()) {
        // The pop-up gets no member: it reads the talent from the shared manager and the id from
        // TeamDataManager, both set by bind().
        common::QZPopUpManager::addPopUp(base::make<TelantPopWindow>(""), true);
    } else if (target == _timeRoomBtn.get()) {
        // Set before the swap, so that the value is already there when the new page opens.
        if (auto* qiyu = data::manager<data::QiYuDataManager>()) qiyu->showPageType = "timeroom_query_train";
        data::ManagerSupport::swapPage("04");
    }
}

// Sends for the member shown, or for id 0 if there is none. Without a client nothing is sent.
void TrainPage::sendPractice()
{
    const std::int32_t roleId = _data && _data->role ? _data->role->role_id : 0;
    if (auto* client = data::ManagerSupport::client("TrainPage.requestPractice"))
        client->modTrain()->requestPractice(roleId);
}

// Uses alpha and not visibility, which bind() sets on its own; the two can change independently.
void TrainPage::setBallsAlpha(double alpha)
{
    for (const auto& ball : {_grayBallBtn, _smallColorBallImg, _smallGrayBallImg}) {
        if (ball) ball->setAlpha(alpha);
    }
}

// Makes the idle ball effect once. Later calls find it and only show its container again; if it
// could not be made, the next call tries anew.
void TrainPage::createMidEffect(bool visible)
{
    if (_smallGrayBallImg) _smallGrayBallImg->setVisible(visible);
    if (!_xiulianBallEffect) {
        _xiulianBallEffect =
            data::EffectSlot::makeSet(keysOf(EffectFactory::KEY_JUE_XING_BALL_SHAN), _ballShanEffectCon);
        if (!_xiulianBallEffect) return;
        // The end handler is set before loading starts, so that it is in place by the first run's
        // end.
        _xiulianBallEffect->setFuncOneEffectStop(
            skills::effects::EffectSet::StopFunction(this, &TrainPage::ballShanEffectstop));
        _xiulianBallEffect->loadRes(skills::effects::EffectSet::ReadyFunction(this, &TrainPage::ballShanEffectLoaded));
    }
    if (_selected && _ballShanEffectCon) _ballShanEffectCon->setVisible(true);
}

void TrainPage::ballShanEffectLoaded()
{
    if (!disposing_ && _xiulianBallEffect) _xiulianBallEffect->startByIndex(0);
}

// Starts the effect again each time it ends, which makes it loop until dispose() removes this
// handler.
void TrainPage::ballShanEffectstop(std::int32_t)
{
    if (!disposing_ && _xiulianBallEffect) _xiulianBallEffect->startByIndex(0);
}

// Plays the moving ball effect. The first call has to load it, and ballMoveEffectLoaded() starts
// it once it is ready; later calls start it at once.
void TrainPage::createMoveEffect()
{
    // Set before the loading, so a touch that comes while the effect is still loading does not
    // start a second one.
    _ballMoving = true;
    if (_xiulianEffect) {
        _xiulianEffect->startByIndex(0);
        if (_selected) setBallsAlpha(0);
    } else {
        _xiulianEffect = data::EffectSlot::makeSet(keysOf(EffectFactory::KEY_JUE_XING_BALL_MOVE), _ballMoveEffectCon);
        if (!_xiulianEffect) return;
        _xiulianEffect->loadRes(skills::effects::EffectSet::ReadyFunction(this, &TrainPage::ballMoveEffectLoaded));
    }
    if (_selected)
        _xiulianEffect->setFuncOneEffectStop(
            skills::effects::EffectSet::StopFunction(this, &TrainPage::ballMoveEffectstop));
}

void TrainPage::ballMoveEffectLoaded()
{
    if (disposing_ || !_xiulianEffect) return;
    // The still balls vanish just as the effect starts, not when loading begins, so there is no
    // gap without balls.
    setBallsAlpha(0);
    _xiulianEffect->startByIndex(0);
}

// Undoes what the start of the effect did: the balls come back, a new run is allowed and both
// buttons react again.
void TrainPage::ballMoveEffectstop(std::int32_t)
{
    if (disposing_) return;
    _ballMoving = false;
    setBallsAlpha(1);
    if (_xiulianBtn) _xiulianBtn->setIsEnabled(true);
    if (_tishengBtn) _tishengBtn->setIsEnabled(true);
}

// Selecting adds the effect containers and binds the current member again; deselecting only stores
// the flag. Before the layout exists the member is merely marked as pending.
void TrainPage::setSelected(bool value)
{
    _selected = value;
    if (!value) return;
    if (built()) {
        // Each container takes the index of its ball and so lies directly beneath it. Repeating
        // this for a container already on the page only sets its place again.
        if (_ballShanEffectCon && _smallColorBallImg)
            addChildAt(_ballShanEffectCon, getChildIndex(_smallColorBallImg.get()));
        if (_ballMoveEffectCon && _smallGrayBallImg)
            addChildAt(_ballMoveEffectCon, getChildIndex(_smallGrayBallImg.get()));
    }
    setData("", _data ? base::Value(_data) : base::Value(nullptr));
}

void TrainPage::dispose()
{
    // Comes first, since stopping and clearing effects may call the handlers above, which return
    // when they see it.
    disposing_ = true;
    _data = nullptr;
    _selected = false;
    // The manager is shared and may live longer than the page, so the note of an awaited opening
    // is taken back.
    if (_dataHandle) _dataHandle->hasTelant = false;
    _dataHandle = nullptr;
    // Must come before _body is forgotten, because the tween still refers to the body.
    dropTween();
    if (_xiulianEffect) {
        _xiulianEffect->stopAll();
        _xiulianEffect->clear();
        _xiulianEffect = nullptr;
    }
    if (_xiulianBallEffect) {
        // Its end handler first: a clear's end starts nothing.
        _xiulianBallEffect->setFuncOneEffectStop({});
        _xiulianBallEffect->clear();
        _xiulianBallEffect = nullptr;
    }
    // The containers not yet added are disposed here; the added ones go with the children.
    for (const auto& container : {_ballShanEffectCon, _ballMoveEffectCon}) {
        if (container && !container->parent()) container->dispose();
    }
    // From here on only references are dropped. The parts are still children of the page, and the
    // base class disposes them at the end.
    _cells.clear();
    _attrList.clear();
    _body = nullptr;
    _nameText = nullptr;
    _addAttr = nullptr;
    _hasNumAttr = nullptr;
    _needNumAttr = nullptr;
    _teamBtn = _timeRoomBtn = _xiulianBtn = _tishengBtn = nullptr;
    _attrBg = _lineImg = _biji = _smallColorBallImg = _smallGrayBallImg = _grayBallBtn = nullptr;
    _needNum = need = nullptr;
    _ballShanEffectCon = _ballMoveEffectCon = nullptr;
    bg = nullptr;
    _atlas = _xiulianAtlas = nullptr;
    // The pool is its owner's (the team page's) or the base pool: neither goes with the page; the
    // other player's view gives its own back.
    if (ownsPool_) qz::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    // Keeps a second dispose() from releasing the same pool again.
    ownsPool_ = false;
    QzLayerPageListRender::dispose();
}

} // namespace qz::ui::displays::team
