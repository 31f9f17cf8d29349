/*
 * Lays out three leader portraits and turns a touch on one into a chain of fades that ends in a
 * report to the player creation manager. initUI() reads the role ids, places the images and makes
 * touchable the portraits that have an id. The touch handler stores the chosen id in playerId and
 * starts the fades; their callbacks run later from the juggler and lead to onEffectHideEnd(),
 * which reads playerId. The callbacks use this page, so dispose() stops the fades before it lets
 * the portraits go.
 */
#include "qz/ui/displays/create/SelectPlayerPage.h"

#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Assets.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/PlayerCreateManager.h"

namespace qz::ui::displays::create {

namespace {

using engine::animation::Tween;
using engine::display::Image;
using qz::common::Constants;
using Listener = engine::events::EventDispatcher::Listener;

// The images of one column, top to bottom, left column first.
constexpr const char* kNames[] = {"text_tassiv", "text_vessamor", "text_joskarr"};
constexpr const char* kPortraits[] = {"player_1", "player_2", "player_3"};
constexpr const char* kCaptions[] = {"text_player1", "text_player2", "text_player3"};
constexpr const char* kIcons[] = {"icon_1", "icon_2", "icon_3"};

} // namespace

SelectPlayerPage::SelectPlayerPage() : UIWindow(NORMAL) {}
SelectPlayerPage::~SelectPlayerPage() = default;

void SelectPlayerPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void SelectPlayerPage::swapPageComplete(bool) {}

void SelectPlayerPage::initUI()
{
    UIWindow::initUI();
    // Ids beyond the end of the record become 0: a record [11, 12] gives 11, 12 and 0, and the
    // third portrait then gets no listener below.
    const base::Value ids = qz::common::dat::DatTool::getDatObj("Role", base::Value("RoleCreate"));
    std::array<std::int32_t*, 3> fields = {&PLAYER_ID_1, &PLAYER_ID_2, &PLAYER_ID_3};
    for (std::size_t i = 0; i < fields.size(); ++i)
        *fields[i] = ids.isArray() && i < ids.length() ? ids.at(i).toInt() : 0;

    const double w = Constants::StageWidth, h = Constants::StageHeight, u = Constants::uiScale();
    const auto atlas = getAtlas(ATLAS);
    auto backdrop = base::make<Image>(qz::common::Assets::BlackTexture());
    backdrop->setWidth(w);
    backdrop->setHeight(h);
    addChild(backdrop);

    // Scales each picture at once, because the layout below reads widths and heights as they
    // appear on the stage.
    auto make = [&](const char* name) {
        auto picture = qz::common::QZUtil::getImage(name, atlas, false);
        picture->setScale(u);
        return picture;
    };
    const auto title = make("text_title");
    std::array<std::shared_ptr<Image>, 3> names, captions, icons;
    for (std::size_t i = 0; i < 3; ++i) {
        names[i] = make(kNames[i]);
        players_[i] = make(kPortraits[i]);
        players_[i]->setName("leader" + std::to_string(i + 1)); // left to right, for the end-to-end runs
        captions[i] = make(kCaptions[i]);
        icons[i] = make(kIcons[i]);
    }
    // Centres the whole block; 80 is the sum of the gaps 30, 20, 20 and 10 used below. With u = 1,
    // h = 960 and heights 50, 30, 500, 40 and 60 the block is 760 high: the title starts at 100
    // and the icons end at 860. Row heights are taken from the left column, so a change to one gap
    // must also change the 80.
    title->setY((h - (title->height() + names[0]->height() + players_[0]->height() + captions[0]->height() +
                      icons[0]->height() + 80 * u)) /
                2);
    title->setX((w - title->width()) / 2);
    const double nameY = title->y() + title->height() + 30 * u;
    const double playerY = nameY + names[0]->height() + 20 * u;
    const double captionY = playerY + players_[0]->height() + 20 * u;
    const double iconY = captionY + captions[0]->height() + 10 * u;
    // Three portraits and two gaps of 20 are centred, counting each as wide as the first: with w =
    // 640, u = 1 and width 180 they start at 30, 230 and 430 and end at 610.
    players_[0]->setX((w - 3 * players_[0]->width() - 40 * u) / 2);
    players_[1]->setX(players_[0]->x() + players_[0]->width() + 20 * u);
    players_[2]->setX(players_[1]->x() + players_[1]->width() + 20 * u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& p = players_[i];
        p->setY(playerY);
        names[i]->setY(nameY);
        captions[i]->setY(captionY);
        icons[i]->setY(iconY);
        for (const auto& below : {names[i], captions[i], icons[i]})
            below->setX(p->x() + (p->width() - below->width()) / 2);
    }
    addChild(title);
    for (const auto& row : {names, players_, captions, icons}) {
        for (const auto& image : row) addChild(image);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (*fields[i] == 0) {
            qz::common::Debug::qzTrace("SelectPlayerPage: no role id " + std::to_string(i + 1) +
                                       " in \"RoleCreate\"; its portrait takes no touch");
            continue;
        }
        players_[i]->addEventListener(engine::events::TouchEvent::TOUCH,
                                      Listener(this, &SelectPlayerPage::onTouchPlayerHandler));
        players_[i]->setTouchable(true);
    }
}

void SelectPlayerPage::onTouchPlayerHandler(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    // Asking for the touch on the stage, not on the portrait, accepts a finger lifted anywhere.
    // currentTarget then tells which portrait the listener belongs to.
    if (!touches || !stage() || !touches->getTouch(stage(), engine::events::TouchPhase::ENDED)) return;
    const auto* target = event->currentTarget();
    if (target == players_[0].get()) {
        showEffect(players_[1], players_[2], players_[0]);
        playerId = PLAYER_ID_1;
    } else if (target == players_[1].get()) {
        showEffect(players_[0], players_[2], players_[1]);
        playerId = PLAYER_ID_2;
    } else if (target == players_[2].get()) {
        showEffect(players_[0], players_[1], players_[2]);
        playerId = PLAYER_ID_3;
    }
}

void SelectPlayerPage::fade(const std::shared_ptr<Image>& image, std::function<void()> then)
{
    const auto juggler = kit::core::CurrentEngine::juggler();
    // Without a juggler or an image nothing fades and `then` is not called, so the chain stops
    // here.
    if (!juggler || !image) return;
    auto tween = base::make<Tween>(image, FADE_SECONDS, engine::animation::Transitions::LINEAR);
    tween->fadeTo(0);
    tween->setOnComplete(Tween::Call(this, [then = std::move(then)] { then(); }));
    juggler->add(tween);
}

void SelectPlayerPage::showEffect(const std::shared_ptr<Image>& first, const std::shared_ptr<Image>& second,
                                  const std::shared_ptr<Image>& chosen)
{
    // Both fades carry the same callback, so onEffectEnd() runs twice and the chosen portrait gets
    // two fades, each ending in onEffectHideEnd(). That method lets just the first through.
    for (const auto& image : {first, second}) fade(image, [this, chosen] { onEffectEnd(chosen); });
}

void SelectPlayerPage::onEffectEnd(const std::shared_ptr<Image>& chosen)
{
    fade(chosen, [this] { onEffectHideEnd(); });
}

void SelectPlayerPage::onEffectHideEnd()
{
    // Visibility doubles as the once-only mark: the first call hides the page before it reports,
    // and the second finds it hidden and returns. The id reported is the one playerId holds at
    // this moment.
    if (disposed() || !visible()) return;
    setVisible(false);
    if (const auto manager = data::manager<data::PlayerCreateManager>()) manager->onSelectedPlayer(playerId);
}

void SelectPlayerPage::stopFades()
{
    const auto juggler = kit::core::CurrentEngine::juggler();
    if (!juggler) return;
    // Tweens are found by the image they move, so this must run while players_ still holds the
    // portraits.
    for (const auto& image : players_) {
        if (image) juggler->removeTweens(image.get());
    }
}

void SelectPlayerPage::dispose()
{
    stopFades();
    for (auto& image : players_) {
        // Portraits are missing when initUI() has not run or the page was disposed before.
        if (!image) continue;
        image->removeFromParent();
        image->dispose();
        image = nullptr;
    }
    UIWindow::dispose();
}

} // namespace qz::ui::displays::create
