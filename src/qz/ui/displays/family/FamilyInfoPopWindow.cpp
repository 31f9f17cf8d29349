/*
 * Turns a guild detail record into a modal window and draws the rows of its member list. The
 * record arrives through open or construct, and configUI then lays out the window from top to
 * bottom, placing most pieces by the position and size of earlier ones. Both buttons report to
 * onTrdlistener, which ends in closeWindow, and the _closed flag lets that teardown run once.
 * Header and rows take their columns from the same memberColumnWidth formula, each applied to its
 * own box width.
 */
#include "qz/ui/displays/family/FamilyInfoPopWindow.h"

#include "base/Utf16.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyJoinCell.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::family {

using engine::events::EventDispatcher;
using game::handlers::GameHandle;
using net::data::banghui::BanghuiDetail;
using qz::common::Constants;
using qz::common::QZUtil;

namespace {

std::shared_ptr<BanghuiDetail> detailOf(const base::Value& value)
{
    return components::listRender::recordOf<BanghuiDetail>(value);
}

// The member columns in a box `box` wide: widths 60 + box/4, then box/4 - 20 three times.
std::int32_t memberColumnWidth(std::int32_t index, double box)
{
    // The four widths add up to the box before rounding: for a box of 400 they are 160, 80, 80 and
    // 80. The 60 and 20 are plain pixels, not scaled by uiScale. The lower bound of 1 matters for
    // boxes under 84 wide, where box / 4 - 20 would cut to 0 or go negative.
    return std::max(1, static_cast<std::int32_t>(index == 0 ? 60 + box / 4 : box / 4 - 20));
}

std::shared_ptr<engine::text::TextField> memberText(std::int32_t width, const std::string& value, std::uint32_t colour,
                                                    bool bold)
{
    auto tf = base::make<engine::text::TextField>(width, std::max(1, static_cast<std::int32_t>(QZUtil::uiscaleNum(45))),
                                                  value, "Verdana", fonts::FontSize::NORMAL(), colour, bold);
    tf->setTouchable(false);
    return tf;
}

} // namespace

// --- FamilyInfoPopWindow ----------------------------------------------------------------------

FamilyInfoPopWindow::FamilyInfoPopWindow() : FamilyInfoPopWindow(nullptr) {}

// A null record is accepted; configUI replaces it with an empty one.
FamilyInfoPopWindow::FamilyInfoPopWindow(std::shared_ptr<BanghuiDetail> detail)
    : QZPopupWindow(true, 0), _data(std::move(detail))
{
}

FamilyInfoPopWindow::~FamilyInfoPopWindow() = default;

void FamilyInfoPopWindow::open(const base::Value& detail)
{
    auto record = detailOf(detail);
    // The check comes before the window is made, so a failed read never reaches the pop-up
    // manager.
    if (!record) {
        ::qz::common::Debug::qzTrace("FamilyInfoPopWindow: the guild detail is no detail record; nothing shown");
        return;
    }
    common::QZPopUpManager::addPopUp(base::make<FamilyInfoPopWindow>(std::move(record)), true);
}

void FamilyInfoPopWindow::construct(const base::Value& args)
{
    // Unlike open, this does not stop on an unreadable argument: _data stays null and configUI
    // then shows the window with an empty record.
    _data = detailOf(args.at(0));
}

void FamilyInfoPopWindow::initialize()
{
    // configUI draws from this atlas, so it is registered before the base initialisation goes on.
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

std::shared_ptr<engine::text::TextField> FamilyInfoPopWindow::text(double width, double height,
                                                                   const std::string& value, std::uint32_t colour,
                                                                   bool bold, const char* hAlign)
{
    // Sizes are cut to whole pixels and kept at 1 or more. Each call also appends to _texts, so
    // the order of calls in configUI decides the order that texts() hands out; a new call in
    // between would shift the later entries.
    auto tf = base::make<engine::text::TextField>(std::max(1, static_cast<std::int32_t>(width)),
                                                  std::max(1, static_cast<std::int32_t>(height)), value, "Verdana",
                                                  fonts::FontSize::NORMAL(), colour, bold);
    tf->setHAlign(hAlign);
    tf->setTouchable(false);
    addChild(tf);
    _texts.push_back(tf);
    return tf;
}

void FamilyInfoPopWindow::configUI()
{
    QZPopupWindow::configUI();
    // From here on _data is not null, so the member list below can be read without a test.
    if (!_data) _data = base::make<BanghuiDetail>();
    // The conditional yields a temporary copy in both cases, and binding it to the reference keeps
    // it alive until the function ends. A detail without a guild is laid out with the defaults of
    // an empty Banghui.
    const auto& guild = _data->banghui ? *_data->banghui : net::data::banghui::Banghui();
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const auto atlas = getAtlas(ATLAS);
    setTitle(TITLE);
    setTitleColor(0xFFFFFE);

    const auto image = [&](const char* name) { return scaledImage(atlas, name); };
    const auto centred = [&](const std::shared_ptr<engine::display::Image>& img) {
        // The free space is cut to an integer and then halved by the shift, so pictures start on a
        // whole pixel: 640 - 601 leaves 39, which gives x 19.
        img->setX(static_cast<std::int32_t>(W - img->width()) >> 1);
    };

    _infoBg = image("info_bg");
    centred(_infoBg);
    _infoBg->setY(QZUtil::uiscaleNum(80));
    addChild(_infoBg);

    _levelbg = image("level_bg");
    _levelbg->setX(_infoBg->x() + QZUtil::uiscaleNum(60));
    _levelbg->setY(_infoBg->y() + QZUtil::uiscaleNum(10));
    addChild(_levelbg);
    auto level = text(_levelbg->width(), QZUtil::uiscaleNum(45), std::to_string(guild.level), 0xFFFFFE, true, "center");
    level->setX(_levelbg->x());
    level->setY(_levelbg->y() + QZUtil::uiscaleNum(23));

    _noticebg = image("notice_bg");
    centred(_noticebg);
    // Measured from the top of the information box, not from the badge. As the badge starts 10 u
    // lower, the notice box begins 5 u above the badge's lower edge.
    _noticebg->setY(_infoBg->y() + _levelbg->height() + QZUtil::uiscaleNum(5));
    addChild(_noticebg);

    // Name and count are each half the notice box wide and stand in a row from the badge's right
    // edge. An absent name is shown as empty text, and the field keeps its width, so the count
    // does not move.
    auto name = text(_noticebg->width() / 2, QZUtil::uiscaleNum(45), guild.name.value_or(""), 0xE87400, true, "left");
    name->setX(_levelbg->x() + _levelbg->width());
    name->setY(_levelbg->y() + QZUtil::uiscaleNum(15));
    const std::int32_t cap = FamilyDataManager::getCurLevelFamilyInfoByCurFamilyLevel(guild.level).maxMemmber;
    auto count = text(_noticebg->width() / 2, QZUtil::uiscaleNum(45),
                      "人数：" + std::to_string(guild.memberCount) + "/" + std::to_string(cap), 0xE87400, true, "left");
    count->setX(name->x() + name->width());
    count->setY(name->y());

    auto notice = text(_noticebg->width(), _noticebg->height(), guild.notice.value_or(""), 0xE87400, false, "left");
    notice->setVAlign("top");
    notice->setX(_noticebg->x());
    notice->setY(_noticebg->y());

    const double buttonsY = _infoBg->y() + _infoBg->height();
    _duixingBtn = components::listRender::pageButton(atlas, "btn_zuzhang_duixing_click", "btn_zuzhang_duixing_clicked");
    // The size has to be settled before width() is read, because x depends on it. The right edge
    // of this button lands 20 u left of the stage's middle and the close button starts 20 u right
    // of it, leaving a gap of 40 u.
    _duixingBtn->validateSize();
    _duixingBtn->setX(W * 0.5 - _duixingBtn->width() - QZUtil::uiscaleNum(20));
    _duixingBtn->setY(buttonsY);
    _duixingBtn->addEventListener(engine::events::Event::TRIGGERED,
                                  EventDispatcher::Listener(this, &FamilyInfoPopWindow::onTrdlistener));
    addChild(_duixingBtn);

    _quitBtn = components::listRender::pageButton(atlas, "btn_close_up_skin", "btn_close_down_skin");
    const auto icon = [&](const char* iconName) {
        // A picture that is not found stays null: only the scaling is skipped, and the null is
        // passed on as the icon.
        auto img = QZUtil::getImage(iconName, atlas);
        if (img) img->setScale(u);
        return img;
    };
    _quitBtn->setDefaultIcon(icon("txt_close_up"));
    _quitBtn->setDownIcon(icon("txt_close_down"));
    _quitBtn->validateSize();
    _quitBtn->setX(W * 0.5 + QZUtil::uiscaleNum(20));
    _quitBtn->setY(buttonsY);
    _quitBtn->addEventListener(engine::events::Event::TRIGGERED,
                               EventDispatcher::Listener(this, &FamilyInfoPopWindow::onTrdlistener));
    addChild(_quitBtn);

    _memberbg = image("member_bg");
    centred(_memberbg);
    // Placed from the close button's height, so this must follow its validateSize.
    _memberbg->setY(_quitBtn->y() + _quitBtn->height() + QZUtil::uiscaleNum(10));
    addChild(_memberbg);
    const char* headers[] = {"成员", "职务", "队长级别", "竞技排名"};
    // x advances by the real width of each header field, so every column starts exactly where the
    // previous one ends, after rounding.
    double x = _memberbg->x();
    for (std::int32_t i = 0; i < 4; ++i) {
        auto header = memberText(memberColumnWidth(i, _memberbg->width()), headers[i], 0x5C442A, true);
        header->setX(x);
        header->setY(_memberbg->y() + QZUtil::uiscaleNum(20));
        x += header->width();
        addChild(header);
    }
    auto yun = image("left_yun");
    yun->setX(_memberbg->x());
    yun->setY(_memberbg->y() + QZUtil::uiscaleNum(35));
    addChild(yun);
    auto yunRight = image("left_yun");
    // A negative scale mirrors the picture and makes it extend to the left of its x. That is why x
    // is the box's right edge and not that edge less the width.
    yunRight->setScaleX(-u);
    yunRight->setX(_memberbg->x() + _memberbg->width());
    yunRight->setY(yun->y());
    addChild(yunRight);

    _familyInfoList = base::make<components::QzList>();
    _familyInfoList->setX(_memberbg->x() + QZUtil::uiscaleNum(10));
    _familyInfoList->setY(_memberbg->y() + QZUtil::uiscaleNum(60));
    _familyInfoList->setWidth(std::max(0.0, _memberbg->width() - QZUtil::uiscaleNum(20)));
    // The 70 u are the 60 u kept above the list for the headers and 10 u below it. The lower bound
    // of 0 keeps a box smaller than these margins from giving a negative height.
    _familyInfoList->setHeight(std::max(0.0, _memberbg->height() - QZUtil::uiscaleNum(70)));
    _familyInfoList->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _familyInfoList->scrollerProperties()->set("verticalScrollPolicy", "on");
    _familyInfoList->setItemRendererType(components::QzList::RendererClass::of<FamilyInfoRender>());
    // Without the manager the list is still added, but has no data provider.
    if (auto* family = data::manager<FamilyDataManager>()) {
        _familyInfoList->setDataProvider(family->getFamilyInfoList(atlas, _data->members.toValue()));
    }
    addChild(_familyInfoList);
}

void FamilyInfoPopWindow::onTrdlistener(engine::events::Event* event)
{
    // An event that comes after closing is ignored, since the buttons and the list are gone by
    // then.
    if (!event || _closed) return;
    if (_duixingBtn && event->currentTarget() == _duixingBtn.get()) {
        const auto& guild = _data && _data->banghui ? *_data->banghui : net::data::banghui::Banghui();
        if (guild.leader_server_id == 0) {
            // Only the line-up button enters this block. None of its outcomes returns early, so
            // the window closes after the notice, after the request, and also when there is no
            // team data to ask.
            GameHandle::getInstance().addSystemNotice(FamilyJoinCell::NO_LINE_UP);
        } else if (auto* centre = data::ManagerSupport::dataCenter(); centre && centre->teamData) {
            centre->teamData->requestShowTeam(guild.leader_server_id, guild.leader_player_id);
        }
    }
    const auto self = sharedAs<FamilyInfoPopWindow>(); // closing disposes it
    closeWindow();
}

void FamilyInfoPopWindow::closeWindow()
{
    if (_closed) return;
    // Set before the teardown, so a call that comes back in while parts are being disposed returns
    // at once.
    _closed = true;
    // Listeners are taken off first, while both button pointers are still set; disposeAndClear
    // below empties them.
    for (auto* btn : {&_duixingBtn, &_quitBtn}) {
        if (*btn) {
            (*btn)->removeEventListener(engine::events::Event::TRIGGERED,
                                        EventDispatcher::Listener(this, &FamilyInfoPopWindow::onTrdlistener));
        }
    }
    disposeAndClear(_familyInfoList);
    disposeAndClear(_memberbg);
    disposeAndClear(_duixingBtn);
    disposeAndClear(_quitBtn);
    disposeAndClear(_noticebg);
    disposeAndClear(_levelbg);
    disposeAndClear(_infoBg);
    _texts.clear(); // children, disposed with the window
    QZPopupWindow::closeWindow();
}

// --- FamilyInfoRender -------------------------------------------------------------------------

FamilyInfoRender::FamilyInfoRender() : FamilyRowRender(false) {}

bool FamilyInfoRender::stripShown() const
{
    // A strip object exists for even rows too, so having a parent is what tells whether it is
    // drawn.
    return _cellbg && _cellbg->parent();
}

void FamilyInfoRender::applyData()
{
    // removeAllDis clears _data along with the old parts. The row is therefore held in a local and
    // put back afterwards; without that, the row's data would be lost on every redraw.
    const base::Value row = _data;
    removeAllDis();
    _data = row;
    const auto atlas = row.get("atlas").asObject<engine::textures::TextureAtlas>();
    const double u = Constants::uiScale();
    _cellbg = atlas ? QZUtil::getImage("cell_bg", atlas) : nullptr;
    if (!_cellbg) return; // a row made without the window's atlas shows nothing
    _cellbg->setScale(u);
    _cellbg->setWidth(QZUtil::uiscaleNum(563));
    _cellbg->setTouchable(false);
    // Index 1 or 3 gets the strip, 0 or 2 does not. The strip is created and scaled either way
    // because the columns and the text height below are measured from it.
    if (row.get("index").toInt() % 2 != 0) addChild(_cellbg);

    const double box = _cellbg->width();
    const std::int32_t w0 = memberColumnWidth(0, box);
    const std::int32_t w1 = memberColumnWidth(1, box);
    const auto textOf = [&](const char* name) {
        const base::Value v = row.get(name);
        return v.isNullish() ? std::string() : v.toString();
    };
    // The name is cut with the UTF-16 helper, because a byte-wise substr on the string could split
    // a Chinese character, which takes several bytes.
    const std::string texts[] = {base::utf16::substr(textOf("membername"), 0, FamilyJoinCell::NAME_CHARS),
                                 textOf("zhiwu"), textOf("level"), textOf("rank")};
    // For a strip 563 wide the widths are 200 and 120, which puts the texts at 6, 200, 320 and
    // 440. The 6 is a small inset for the name column.
    const double xs[] = {6, static_cast<double>(w0), static_cast<double>(w0 + w1), static_cast<double>(w0 + 2 * w1)};
    // Centres a field 45 u high on the strip: with u = 1, a strip at y 0 and 61 high gives (61 -
    // 45) >> 1 = 8.
    const double y = static_cast<std::int32_t>(_cellbg->y() + _cellbg->height() - QZUtil::uiscaleNum(45)) >> 1;
    for (std::int32_t i = 0; i < 4; ++i) {
        auto tf = memberText(i == 0 ? w0 : w1, texts[i], 0x000000, false);
        tf->setX(xs[i]);
        tf->setY(y);
        addChild(tf);
        _infoArr.push_back(std::move(tf));
    }
}

void FamilyInfoRender::removeAllDis()
{
    removeParts();
    // Drops the row's references as well, including the atlas it carries.
    _data = nullptr;
}

void FamilyInfoRender::dispose()
{
    removeAllDis();
    FamilyRowRender::dispose();
}

} // namespace qz::ui::displays::family
