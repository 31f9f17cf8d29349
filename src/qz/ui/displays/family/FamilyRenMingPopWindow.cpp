/*
 * Offers the posts a guild member can be given and sends the chosen one to the server. The member
 * is set by the constructor, or by construct when the window is made by name, and must be known
 * before configUI writes the title. All buttons lead to onClick, which turns the clicked one into
 * a post, sends it with the stored ids and closes the window. closeWindow does the teardown, and
 * _closed keeps it from running twice.
 */
#include "qz/ui/displays/family/FamilyRenMingPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyTable.h"

namespace qz::ui::displays::family {

using engine::events::EventDispatcher;
using qz::common::Constants;
using qz::common::QZUtil;

FamilyRenMingPopWindow::FamilyRenMingPopWindow(std::string name, std::int32_t serverId, std::int32_t playerId)
    : QZPopupWindow(true, 0), _mingcheng(std::move(name)), _sid(serverId), _pid(playerId)
{
}

void FamilyRenMingPopWindow::construct(const base::Value& args)
{
    const base::Value name = args.at(0);
    // A missing name becomes empty, so the title is then TITLE alone.
    _mingcheng = name.isNullish() ? std::string() : name.toString();
    _sid = args.at(1).toInt();
    _pid = args.at(2).toInt();
}

void FamilyRenMingPopWindow::initialize()
{
    // Added before the base class initializes, because no loadAtlas call follows here and configUI
    // needs the images.
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void FamilyRenMingPopWindow::configUI()
{
    QZPopupWindow::configUI();
    setTitle(TITLE + _mingcheng);
    setTitleColor(0xFFFFFE);
    const double W = Constants::StageWidth;
    const auto atlas = getAtlas(ATLAS);

    // Validation comes first because centring needs the width and the next button's position needs
    // the height. On a stage 640 wide, a button 201 wide gets x 219, half of 439 rounded down.
    const auto button = [&](std::shared_ptr<components::QZButton> btn, double y) {
        btn->validateSize();
        btn->setX(static_cast<std::int32_t>(W - btn->width()) >> 1);
        btn->setY(y);
        btn->addEventListener(engine::events::Event::TRIGGERED,
                              EventDispatcher::Listener(this, &FamilyRenMingPopWindow::onClick));
        addChild(btn);
        return btn;
    };
    // Each button is placed from the one above, so they must be built in this order.
    const auto below = [](const std::shared_ptr<components::QZButton>& above, double gap) {
        return above->y() + above->height() + QZUtil::uiscaleNum(gap);
    };
    _fzzBtn =
        button(components::listRender::pageButton(atlas, "btn_fzz_click", "btn_fzz_clicked"), QZUtil::uiscaleNum(200));
    _jyBtn = button(components::listRender::pageButton(atlas, "btn_jy_click", "btn_jy_clicked"), below(_fzzBtn, 40));
    _cyBtn =
        button(iconButton(atlas, "btn_cy_upskin", "btn_cy_downskin", "txt_cy_up", "txt_cy_down"), below(_jyBtn, 40));
    _quitBtn =
        button(iconButton(atlas, "btn_upSkin2", "btn_upSkin2_down", "text_close", "text_close"), below(_cyBtn, 20));
}

void FamilyRenMingPopWindow::onClick(engine::events::Event* event)
{
    if (!event || _closed) return;
    const auto* target = event->currentTarget();
    // -1 stands for no post. The close button leaves it unchanged, so nothing is sent and the
    // window just closes.
    std::int32_t post = -1;
    if (_fzzBtn && target == _fzzBtn.get()) post = FamilyDataManager::MEMBER_POST_FUZUZHANG;
    if (_jyBtn && target == _jyBtn.get()) post = FamilyDataManager::MEMBER_POST_JINGYING;
    if (_cyBtn && target == _cyBtn.get()) post = FamilyDataManager::MEMBER_POST_PUTONG;
    if (post >= 0) {
        // Without a client the choice is not sent, yet the window still closes.
        if (auto* client = data::ManagerSupport::client("requestChangeRank"))
            client->modBanghui()->requestChangeRank(_sid, _pid, post);
    }
    const auto self = sharedAs<FamilyRenMingPopWindow>(); // closing disposes it
    closeWindow();
}

void FamilyRenMingPopWindow::closeWindow()
{
    if (_closed) return;
    // Set before the teardown, so a call or click arriving during it returns at once.
    _closed = true;
    // Goes through the addresses of the members, not copies of the pointers, so that reset()
    // clears the members themselves.
    for (auto* btn : {&_fzzBtn, &_jyBtn, &_cyBtn, &_quitBtn}) {
        if (!*btn) continue;
        (*btn)->removeEventListener(engine::events::Event::TRIGGERED,
                                    EventDispatcher::Listener(this, &FamilyRenMingPopWindow::onClick));
        (*btn)->removeFromParent(true);
        btn->reset();
    }
    QZPopupWindow::closeWindow();
}

} // namespace qz::ui::displays::family
