/*
 * Lays out the experience bar, level badge, team name and VIP picture once, in the constructor,
 * and afterwards only changes their contents. Without an atlas nothing is built and the pieces
 * stay null, so the setters test for their piece and otherwise do nothing. The VIP picture alone
 * is made and replaced on demand.
 */
#include "qz/ui/displays/title/BaseInfoView.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/QZProgressBar.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::title {

using qz::common::Constants;
using qz::common::QZUtil;

BaseInfoView::BaseInfoView(std::shared_ptr<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas))
{
    if (_atlas) initUI();
}

void BaseInfoView::initUI()
{
    const double s = Constants::uiScale();
    _expBar = base::make<components::QZProgressBar>(0);
    _expBar->setTextSize(fonts::FontSize::LITTLE_SMALL());
    _expBar->setBgSkin(QZUtil::getImage("exp_bg", _atlas));
    _expBar->setFillSkin(QZUtil::getImage("exp_bar", _atlas));
    _expBar->setFontColor(0xFFFFFF);
    _expBar->setMx(60);
    _expBar->setMy(101);
    _expBar->setPaddingLeft(QZUtil::numberDPITrans(5));
    _expBar->setPaddingTop(4 * s);
    addChild(_expBar);

    const auto badge = QZUtil::getImage("level_bg", _atlas);
    badge->setScale(s);
    badge->setMx(25);
    badge->setMy(70);
    addChild(badge);

    // The number sits at the badge's own position but gets two thirds of its width, and
    // auto-scaling shrinks a longer number to fit that space.
    _levelTxt = base::make<engine::text::TextField>(std::int32_t(badge->width() * 2 / 3), std::int32_t(badge->height()),
                                                    "", "Verdana", fonts::FontSize::NORMAL(), 0x000000, false);
    _levelTxt->setMx(25);
    _levelTxt->setMy(70);
    _levelTxt->setHAlign("center");
    _levelTxt->setAutoScale(true);
    addChild(_levelTxt);

    _nameTxt = base::make<engine::text::TextField>(std::int32_t(300 * s), std::int32_t(40 * s), "", "Verdana",
                                                   fonts::FontSize::NORMAL(), 0x000000, true);
    _nameTxt->setHAlign("left");
    _nameTxt->setVAlign("bottom");
    _nameTxt->setAutoScale(true);
    _nameTxt->setMx(135);
    _nameTxt->setMy(68);
    addChild(_nameTxt);
}

void BaseInfoView::setTeamName(std::string_view value)
{
    if (_nameTxt) _nameTxt->setText(value);
}

void BaseInfoView::setLevel(std::int32_t value)
{
    if (_levelTxt) _levelTxt->setText(std::to_string(value));
}

void BaseInfoView::setVip(std::int32_t value)
{
    // The old picture goes before the new value is looked at, so 0 or a number without a picture
    // also clears an earlier one.
    if (_vipImage) {
        _vipImage->removeFromParent(true);
        _vipImage.reset();
    }
    if (value == 0 || !_atlas) return;
    _vipImage = QZUtil::findImage("icon_vip" + std::to_string(value), _atlas);
    if (!_vipImage) return;
    _vipImage->setScale(Constants::uiScale());
    _vipImage->setMx(280);
    _vipImage->setMy(70);
    addChild(_vipImage);
}

void BaseInfoView::setExp(std::uint32_t current, std::uint32_t max)
{
    // Both numbers become doubles before the division, so 50 of 200 gives 0.25 and the text
    // "50/200"; integer division would give 0.
    if (!_expBar) return;
    // 0 of 0 has no ratio: the bar shows empty. Above 0 of 0 the bar caps the infinite ratio at full.
    _expBar->setValue(max == 0 && current == 0 ? 0 : double(current) / double(max));
    _expBar->setText(std::to_string(current) + "/" + std::to_string(max));
    // Validated at once because TitleBar may flatten itself right after this call, and the new
    // value has to be laid out by then.
    _expBar->validate();
}

void BaseInfoView::dispose()
{
    if (_expBar) _expBar->removeFromParent(true);
    _expBar.reset();
    // The loop runs over the addresses of the members, so the reset clears the fields themselves
    // and not copies.
    for (auto* text : {&_nameTxt, &_levelTxt}) {
        if (*text) (*text)->removeFromParent(true);
        text->reset();
    }
    if (_vipImage) _vipImage->removeFromParent(true);
    _vipImage.reset();
    _atlas.reset();
    engine::display::Sprite::dispose();
}

} // namespace qz::ui::displays::title
