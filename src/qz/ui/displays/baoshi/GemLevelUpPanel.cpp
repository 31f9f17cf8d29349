/*
 * Shows the gem list with a button above it that refills the list. The constructor takes a texture
 * pool, builds both controls and last requests the gem bag. showList() turns a bag into list data
 * through the gem manager, and paixuListener() does the same from the stored reply with the last
 * flag set. Both hand over the atlas and the pool id, and the pool calls back imgListFlatten().
 */
#include "qz/ui/displays/baoshi/GemLevelUpPanel.h"

#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/GemStoneDataManger.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/baoshi/GemstoneLevelUpRender.h"

#include <algorithm>

namespace qz::ui::displays::baoshi {

using data::GemStoneDataManger;
using data::ManagerSupport;
using qz::common::Constants;
using qz::common::image::ResTexturePool;
using Listener = engine::events::EventDispatcher::Listener;

GemLevelUpPanel::GemLevelUpPanel(std::shared_ptr<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas))
{
    const double s = Constants::uiScale();
    // Taken first because the pool id goes into the list data. The callback is bound to this
    // panel.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &GemLevelUpPanel::imgListFlatten));

    // Without an atlas a plain button takes its place, so the listener and the layout below need
    // no special case.
    _btn = _atlas ? common::QZCommonUI::getButton(_atlas, "btn_paixu_click") : base::make<components::QZButton>();
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &GemLevelUpPanel::paixuListener));
    addChild(_btn);

    _list = base::make<components::QzList>();
    _list->setWidth(620 * s);
    // A stage 960 high at scale 1 gives 630. On a stage of 300 the difference is -30, and the
    // floor keeps the height at 1.
    _list->setHeight(std::max(1.0, Constants::StageHeight - 330 * s));
    // The page centres the panel by its width: the list spans it, the button is centred over it.
    _btn->setX(std::int32_t(_list->width() - _btn->width()) >> 1);
    // The list hangs directly below the button, so the button has to exist and have its height by
    // now.
    _list->setY(_btn->y() + _btn->height());
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    _list->setItemRendererType(components::QzList::RendererClass::of<GemstoneLevelUpRender>());
    addChild(_list);
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setHorizontalAlign("center");
    layout->setGap(qz::common::QZUtil::numberDPITransPC(2));
    _list->setLayout(layout);

    // Sent last, when the list is ready to be filled. Without a client nothing is requested and
    // the list stays empty until showList() is called.
    if (auto* client = ManagerSupport::client("requestOpenStoneBag")) client->modEquip()->requestOpenStoneBag();
}

GemLevelUpPanel::~GemLevelUpPanel() = default;

// A missing atlas is passed on as an explicit null value instead of a wrapped empty pointer.
base::Value GemLevelUpPanel::atlasValue() const
{
    return _atlas ? base::Value(_atlas) : base::Value(nullptr);
}

// Replaces the list's whole data. Without the manager, or once the list is gone, it does nothing.
void GemLevelUpPanel::showList(const base::Value& bag)
{
    const auto* gems = data::manager<GemStoneDataManger>();
    if (_list && gems) _list->setDataProvider(gems->getStoneInfo(bag, atlasValue(), _poolid, false));
}

// Reads the bag from the stored "baoshiOpenRes", since showList() does not keep its argument. What
// the list shows afterwards therefore follows the stored value, not the bag last passed in.
void GemLevelUpPanel::paixuListener(engine::events::Event*)
{
    const auto* gems = data::manager<GemStoneDataManger>();
    if (_list && gems) {
        _list->setDataProvider(
            gems->getStoneInfo(ManagerSupport::storedValue("baoshiOpenRes"), atlasValue(), _poolid, true));
    }
}

void GemLevelUpPanel::imgListFlatten()
{
    // The pool is registered before the list exists, and dispose() drops the list, so the callback
    // has to allow for a null one.
    if (_list) _list->childrenFlatten();
}

// Nulling the button and list also turns showList(), paixuListener() and imgListFlatten() into
// no-ops if they are called later. The listener is rebuilt from the same object and method as in
// the constructor, so that it matches.
void GemLevelUpPanel::dispose()
{
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    if (_btn) {
        _btn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &GemLevelUpPanel::paixuListener));
        _btn->removeFromParent(true);
        _btn.reset();
    }
    if (_list) {
        _list->removeFromParent(true);
        _list.reset();
    }
    _atlas.reset();
    Sprite::dispose();
}

} // namespace qz::ui::displays::baoshi
