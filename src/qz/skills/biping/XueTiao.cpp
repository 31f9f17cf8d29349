/*
 * Feeds four percentages to six bar items that share one atlas. A setter goes through accept,
 * which stores the number and marks the pair invalid; draw then hands all four to the items, whose
 * own setters drop unchanged ones. Percentages set before initialize wait in the fields and are
 * used when the items are built.
 */
#include "qz/skills/biping/XueTiao.h"

#include "engine/textures/TextureAtlas.h"
#include "qz/skills/biping/XueTiaoItem.h"

namespace qz::skills::biping {

XueTiao::XueTiao(std::shared_ptr<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas))
{
    setTouchable(false);
}

XueTiao::~XueTiao() = default;

void XueTiao::accept(std::int32_t& field, std::int32_t value)
{
    // So -1 or 101 leaves the last accepted percentage standing, and repeating 40 causes no
    // redraw.
    if (value == field || value < 0 || value > 100) return;
    field = value;
    invalidate(INVALIDATION_FLAG_DATA);
}

std::shared_ptr<XueTiaoItem> XueTiao::item(const char* type, bool reverse, std::int32_t value)
{
    auto made = ::base::make<XueTiaoItem>(type, _atlas);
    made->setReverse(reverse);
    made->setValue(value);
    addChild(made);
    return made;
}

void XueTiao::initialize()
{
    // Later children draw on top, so the grounds go in first or they would cover the coloured
    // bars.
    _grey1 = item(XueTiaoItem::TYPE_GREY, true, 100);
    _grey2 = item(XueTiaoItem::TYPE_GREY, false, 100);
    _red1 = item(XueTiaoItem::TYPE_RED, true, _hp1);
    _red2 = item(XueTiaoItem::TYPE_RED, false, _hp2);
    _blue1 = item(XueTiaoItem::TYPE_BLUE, true, _mp1);
    _blue2 = item(XueTiaoItem::TYPE_BLUE, false, _mp2);
    injectHPMP();
}

void XueTiao::injectHPMP()
{
    // _blue1 stands for all the items, which are built together and released together.
    if (!_blue1) return;
    _blue1->setValue(_mp1);
    _blue2->setValue(_mp2);
    _red1->setValue(_hp1);
    _red2->setValue(_hp2);
}

void XueTiao::draw()
{
    if (isInvalid(INVALIDATION_FLAG_DATA)) injectHPMP();
}

void XueTiao::dispose()
{
    _atlas.reset();
    _grey1.reset();
    _grey2.reset();
    _red1.reset();
    _red2.reset();
    _blue1.reset();
    _blue2.reset();
    KitControl::dispose();
}

} // namespace qz::skills::biping
