/*
 * Builds the picture of one guide step and turns a finished tap on its ring into the step's
 * completion. The constructor keeps the step's data; initialize asks for the atlas, and initUI
 * reads that atlas to make and stack the parts. Positions run in a chain: figure, then box, then
 * text, and separately ring, then arrow, so each part needs the one before it placed. A tap leads
 * to GuideManager, which takes this overlay down in the same call.
 */
#include "qz/ui/displays/guide/GameGuide.h"

#include "engine/display/BlendMode.h"
#include "engine/display/Image.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "qz/common/Assets.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/sound/SoundPlayer.h"
#include "qz/ui/displays/guide/GuideArrow.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <numbers>

namespace qz::ui::displays::guide {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

constexpr double kThreeQuarters = 4.71238898038469; // radians

} // namespace

GameGuide::GameGuide(std::string said, std::int32_t index, double circleX, double circleY, double circleScale,
                     std::int32_t arrowDirection, double npcX, double npcY)
    : _index(index), _said(std::move(said)), _circleX(circleX), _circleY(circleY), _circleScale(circleScale),
      _arrowDirection(arrowDirection), _npcX(npcX), _npcY(npcY)
{
}

bool GameGuide::isClosingSpeech() const
{
    // The last step of either sequence: index 19 closes a list of 20 flags, index 23 one of any
    // other length. The length is asked from the manager on each call, so the answer follows the
    // list held at that moment.
    return GuideManager::getInstance().getGuideLen() == 20 ? _index == 19 : _index == 23;
}

void GameGuide::initialize()
{
    QZKitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void GameGuide::initUI()
{
    const auto atlas = getAtlas(ATLAS);
    const double u = Constants::uiScale();

    const bool closing = isClosingSpeech();
    if (!closing) {
        _mask = base::make<engine::display::Image>(qz::common::Assets::BlackTexture());
        _mask->setWidth(Constants::StageWidth);
        _mask->setHeight(Constants::StageHeight);
        _mask->setAlpha(0.3);
    }

    _npc = QZUtil::getImage("char", atlas);
    _npc->setScaleX(u);
    _npc->setScaleY(u);
    // npcX alone selects the default place; with npcX at -1 the value of npcY is not read.
    if (_npcX == -1) {
        _npc->setX(0);
        _npc->setY((Constants::StageHeight - _npc->height()) * 0.5); // centred on the mask
    } else {
        _npc->setX(_npcX);
        _npc->setY(_npcY);
    }
    addChild(_npc);

    _box = QZUtil::getImage("textAreaSkin", atlas);
    _box->setScaleX(u);
    _box->setScaleY(u);
    _box->setX(_npc->x() + _npc->width() - 40 * u);
    _box->setY(_npc->y() + 150 * u);

    _text =
        base::make<engine::text::TextField>(std::int32_t(_box->width() - 30 * u), std::int32_t(_box->height() - 13 * u),
                                            _said, "Verdana", fonts::FontSize::LITTLE_SMALL(), 0x5C442A);
    _text->setX(_box->x() + 20 * u);
    _text->setY(_box->y() + 15 * u);
    _text->setHAlign("left");
    _text->setVAlign("center");
    _text->setTouchable(false);

    if (!closing) {
        addChild(_mask);

        _circle = QZUtil::getImage("circle", atlas, true);
        _circle->setBlendMode(engine::display::BlendMode::ADD);
        _circle->setName("guideRing"); // what a player taps, for the end-to-end runs
        _circle->setScaleX(_circleScale * u);
        // Scaled before it is placed, since the position uses the scaled size: a ring 100 wide
        // with circleX 300 starts at x 250.
        _circle->setScaleY(_circleScale * u);
        _circle->setX(_circleX - _circle->width() * 0.5);
        _circle->setY(_circleY - _circle->height() * 0.5);
        _circle->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &GameGuide::onTouchHandler));
        addChild(_circle);

        _arrow = base::make<GuideArrow>(atlas);
        _arrow->setTouchable(false);
        const double x = _circle->x(), y = _circle->y(), w = _circle->width(), h = _circle->height();
        switch (_arrowDirection) {
        case 1:
            _arrow->setX(x + (w - _arrow->width()) * 0.5);
            _arrow->setY(y - _arrow->height());
            break;
        case 2:
        // The picture turns about its own origin. After the half turn it lies left of and above
        // that point, so x moves on by one arrow width and y by one height. With a ring 100 wide
        // at x 200 and an arrow 40 wide, x is 200 + 30 + 40 = 270 and the picture covers 230 to
        // 270, centred under the ring.
        case 3:
            _arrow->setRotation(_arrowDirection == 2 ? std::numbers::pi : kThreeQuarters);
            _arrow->setX(x + (w - _arrow->width()) * 0.5 + _arrow->width());
            _arrow->setY(y + h + _arrow->height());
            break;
        default: break;
        }
    }

    addChild(_npc); // above the mask and the ring
    addChild(_box);
    addChild(_text);
    if (_arrow) addChild(_arrow);
}

void GameGuide::onTouchHandler(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touches || !_circle || !touches->getTouch(_circle.get(), engine::events::TouchPhase::ENDED)) return;
    // The manager removes and disposes this overlay inside the call, so nothing after it may use a
    // member.
    GuideManager::getInstance().finishOneGuide(_index);
    qz::common::sound::SoundPlayer::getInstance().play("btnclick");
}

void GameGuide::dispose()
{
    // The ring goes first and its pointer is cleared, so the touch handler returns early from here
    // on.
    if (_circle) {
        _circle->removeFromParent(true);
        _circle = nullptr;
    }
    QZKitControl::dispose();
    _mask = nullptr;
    _npc = nullptr;
    _box = nullptr;
    _text = nullptr;
    _arrow = nullptr;
}

} // namespace qz::ui::displays::guide
