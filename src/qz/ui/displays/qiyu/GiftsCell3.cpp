/*
 * Turns one reward tier into a chest button and routes its taps. The owner gives the player's
 * amount first and the tier record second, because the button state is worked out while the record
 * is taken. A tap compares the two numbers again and either opens the prize window or sends the
 * claim. Nothing here marks the tier as claimed after a request; that reaches the button through
 * setBtnState or another record.
 */
#include "qz/ui/displays/qiyu/GiftsCell3.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/QZUtil.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/CzHuodongProcessor.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"

#include <string>

namespace qz::ui::displays::qiyu {

GiftsCell3::GiftsCell3(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t index) : index_(index)
{
    // The index counts from 0 and the picture names from 1: index 0 uses "box1_1" and "box1_2".
    const std::string box = "box" + std::to_string(index + 1);
    _btn = base::make<components::QZButton>();
    _btn->setDefaultSkin(qz::common::QZUtil::getImage(box + "_1", atlas, false));
    _btn->setDownSkin(qz::common::QZUtil::getImage(box + "_1", atlas, false));
    _btn->setDisabledSkin(qz::common::QZUtil::getImage(box + "_2", atlas, false));
    _btn->validate();
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &GiftsCell3::onTouch));
    addChild(_btn);
}

GiftsCell3::~GiftsCell3() = default;

std::int32_t GiftsCell3::amount() const
{
    return _data ? _data->amount : 0;
}

void GiftsCell3::setData(const std::shared_ptr<net::data::huodong::ConsumeHuodongItem>& tier)
{
    // Records are compared by pointer, so a new object with equal contents still sets the state
    // again. A null tier clears the record but leaves the button as it was.
    if (tier == _data) return;
    _data = tier;
    if (tier) setBtnState(amount_ < tier->amount ? -1 : tier->fetched);
}

void GiftsCell3::setBtnState(std::int32_t state)
{
    if (!_btn) return;
    if (state == 1) {
        _btn->setIsEnabled(false);
    } else if (state == 0 || state == -1) {
        _btn->setIsEnabled(true);
    }
}

void GiftsCell3::onTouch(engine::events::Event* /*event*/)
{
    if (!_data || !_btn || !_btn->isEnabled()) return;
    // Uses the current amount_, so a setAmount made after setData counts here even though the
    // button state was not recomputed. With 50 against a tier of 100 the prizes are shown; at
    // exactly 100 the claim is sent.
    if (amount_ < _data->amount) {
        common::Loading::showLoading(10, "");
        data::Screens::popUp("LiBaoInfoWindow", base::Value::array({_data->prizes.toValue(), "libao"}));
        return;
    }
    if (const auto client = data::ManagerSupport::client("requestGainRecruitAmountPrize"))
        client->modCZHuoDong()->requestGainRecruitAmountPrize(_data->amount);
}

void GiftsCell3::dispose()
{
    // The listener is built from the same object and method as in the constructor, so that it
    // matches the one added there.
    if (_btn) _btn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &GiftsCell3::onTouch));
    _btn = nullptr;
    _data = nullptr;
    removeChildren(0, -1, true);
    Sprite::dispose();
}

} // namespace qz::ui::displays::qiyu
