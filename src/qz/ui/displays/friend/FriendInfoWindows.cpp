/*
 * Draws the pop-ups for a friend, a foe and a followed team from one base class, each fed with its
 * own table of buttons. The record comes through the constructor or construct(); configUI() makes
 * one button per table row, and updateDisplayList() stacks them in the middle. A touch is matched
 * to its button, the team is copied, the pop-up closes, and only then act() carries out the
 * action. rows_ and _buttons run in parallel, so the same index must mean the same button in both.
 */
#include "qz/ui/displays/friend/FriendInfoWindows.h"

#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "qz/common/Constants.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/FriendProcessor.h"
#include "qz/net/client/handlers/TeamProcessor.h"
#include "qz/net/data/player/FriendRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"

#include <array>
#include <string>
#include <utility>

namespace qz::ui::displays::friend_ {

namespace {

using engine::events::TouchEvent;
using net::data::player::FriendInfo;
using qz::common::Constants;
using Action = FriendInfoPopup::Action;
using Row = FriendInfoPopup::ButtonRow;

constexpr const char* ARENA_PAGE = "05";

// In each table the order is the order on screen from top to bottom, and the flag picks the skin
// pair in configUI().
constexpr std::array<Row, 4> FRIEND_BUTTONS{{
    {"text_messege", true, Action::Message},
    {"text_duixing", true, Action::LineUp},
    {"text_shanchuhaoyou", true, Action::RemoveFriend},
    {"text_close", false, Action::Close},
}};
constexpr std::array<Row, 4> ENEMY_BUTTONS{{
    {"text_messege", true, Action::Message},
    {"text_fanji", true, Action::CounterAttack},
    {"text_guanzhu", true, Action::Follow},
    {"text_close", false, Action::Close},
}};
constexpr std::array<Row, 3> ATTENTION_BUTTONS{{
    {"text_messege", true, Action::Message},
    {"text_quxiaoguanzhu", true, Action::Unfollow},
    {"text_close", false, Action::Close},
}};

// The team the pop-up is about, copied: the close disposes the pop-up and its record.
struct Team {
    std::int32_t serverId = 0;
    std::int32_t playerId = 0;
    std::string name;
};

// Works only on the copied team and never on the pop-up, which is already closed by then. The
// client is fetched just for the four actions that send a request, and a null one means that
// nothing is sent. A message opens a window, and the counter-attack only changes to the arena page
// without using the team.
void act(Action action, const Team& team)
{
    auto* client = [action]() -> net::client::QzClient* {
        switch (action) {
        case Action::LineUp: return data::ManagerSupport::client("requestShowTeam");
        case Action::RemoveFriend: return data::ManagerSupport::client("requestRemoveFriend");
        case Action::Unfollow: return data::ManagerSupport::client("requestRemoveFollow");
        case Action::Follow: return data::ManagerSupport::client("requestFollowPlayer");
        default: return nullptr;
        }
    }();
    switch (action) {
    case Action::Message:
        if (const auto& ui = game::handlers::GameHandle::getInstance().ui())
            ui->showLeaveMSGWindow(team.serverId, team.playerId, team.name);
        break;
    case Action::LineUp:
        if (client) client->modTeam()->requestShowTeam(team.serverId, team.playerId);
        break;
    case Action::RemoveFriend:
        if (client) client->modFriend()->requestRemoveFriend(team.serverId, team.playerId);
        break;
    case Action::Unfollow:
        if (client) client->modFriend()->requestRemoveFollow(team.serverId, team.playerId);
        break;
    case Action::Follow:
        if (client) client->modFriend()->requestFollowPlayer(team.serverId, team.playerId);
        break;
    case Action::CounterAttack: data::ManagerSupport::swapPage(ARENA_PAGE); break;
    case Action::Close: break;
    }
}

} // namespace

// The span only views the table, so the table must outlive the pop-up; the constant arrays above
// do.
FriendInfoPopup::FriendInfoPopup(std::span<const ButtonRow> rows, std::shared_ptr<FriendInfo> data)
    : QZPopupWindow(false, NORMAL), rows_(rows), _data(std::move(data))
{
}

FriendInfoPopup::~FriendInfoPopup() = default;

// Replaces whatever record the constructor got. The first argument may be a FriendInfo or a JSON
// object; if it is neither, or cannot be read, the record is null and configUI() sets no title.
void FriendInfoPopup::construct(const base::Value& args)
{
    const base::Value& given = args.at(0);
    _data = given.asObject<FriendInfo>();
    if (!_data && given.isObject()) {
        auto read = base::make<FriendInfo>();
        if (read->fromObject(given)) _data = std::move(read);
    }
}

void FriendInfoPopup::configUI()
{
    for (const ButtonRow& row : rows_) {
        auto button = row.primary ? createButton(row.textImage, "btn_upSkin2", "btn_upSkin2_down")
                                  : createButton(row.textImage, "btn_upSkin1", "btn_upSkin1_down");
        button->addEventListener(TouchEvent::TOUCH,
                                 engine::events::EventDispatcher::Listener(this, &FriendInfoPopup::touchButtonHandler));
        _buttons.push_back(std::move(button));
    }
    if (_data) setTitle(_data->name.value_or(""));
}

std::shared_ptr<components::QZButton> FriendInfoPopup::buttonFor(Action action) const
{
    // Bounded by both sizes, so before configUI() and after dispose(), when there are no buttons,
    // the answer is null.
    for (std::size_t i = 0; i < rows_.size() && i < _buttons.size(); ++i) {
        if (rows_[i].action == action) return _buttons[i];
    }
    return nullptr;
}

void FriendInfoPopup::touchButtonHandler(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<TouchEvent*>(event);
    if (!touches) return;
    for (std::size_t i = 0; i < rows_.size() && i < _buttons.size(); ++i) {
        const auto& button = _buttons[i];
        if (event->currentTarget() != button.get()) continue;
        const auto self = sharedAs<FriendInfoPopup>(); // closing disposes it
        // Close reacts to any touch event on its button, without waiting for the finger to lift.
        if (rows_[i].action == Action::Close) {
            closeWindow();
            return;
        }
        const auto touch = touches->getTouch(button.get(), engine::events::TouchPhase::ENDED);
        // The other buttons act only when the finger lifts inside them; sliding off before lifting
        // cancels.
        if (!touch || !button->hitTest(touch->getLocation(*button))) return;
        Team team;
        if (_data) team = {_data->server_id, _data->player_id, _data->name.value_or("")};
        const Action action = rows_[i].action;
        closeWindow();
        act(action, team);
        return;
    }
}

void FriendInfoPopup::updateDisplayList()
{
    QZPopupWindow::updateDisplayList();
    if (_buttons.empty()) return;
    const double u = Constants::uiScale();
    const double n = static_cast<double>(_buttons.size());
    const double w = _buttons.front()->width();
    const double h = _buttons.front()->height();
    // Centres the stack between 59 below the top and 32 above the bottom (91 together). With
    // height 500, four buttons of 60 and scaled gaps of 10, 500 - 91 - 30 - 240 leaves 139, so the
    // first stands at 59 + 69.5 = 128.5 and the next at 198.5. The first button's size is used for
    // all.
    double y = 59 + (_height - 91 - (n - 1) * BUTTON_GAP * u - n * h) * 0.5;
    for (const auto& button : _buttons) {
        button->setX((_width - w) * 0.5);
        button->setY(y);
        y += h + BUTTON_GAP * u;
    }
}

void FriendInfoPopup::dispose()
{
    for (auto& button : _buttons) {
        if (button) button->removeFromParent(true);
    }
    _buttons.clear();
    QZPopupWindow::dispose();
}

// buttonsOf() is evaluated before the base class exists, so it must not use any member of the
// object; this holds for all three windows.
FriendInfoWindow::FriendInfoWindow(std::shared_ptr<FriendInfo> data) : FriendInfoPopup(buttonsOf(), std::move(data)) {}

std::span<const FriendInfoPopup::ButtonRow> FriendInfoWindow::buttonsOf()
{
    return FRIEND_BUTTONS;
}

EnemyInfoWindow::EnemyInfoWindow(std::shared_ptr<FriendInfo> data) : FriendInfoPopup(buttonsOf(), std::move(data)) {}

std::span<const FriendInfoPopup::ButtonRow> EnemyInfoWindow::buttonsOf()
{
    return ENEMY_BUTTONS;
}

AttentionInfoWindow::AttentionInfoWindow(std::shared_ptr<FriendInfo> data)
    : FriendInfoPopup(buttonsOf(), std::move(data))
{
}

std::span<const FriendInfoPopup::ButtonRow> AttentionInfoWindow::buttonsOf()
{
    return ATTENTION_BUTTONS;
}

} // namespace qz::ui::displays::friend_
