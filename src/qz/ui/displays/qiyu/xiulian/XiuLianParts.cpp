/*
 * Small helpers for layout, pictures and table access; the two lookups hand back a null picture or
 * an undefined value when nothing is found, so callers test the result.
 */
#include "qz/ui/displays/qiyu/xiulian/XiuLianParts.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"

#include <cmath>
#include <cstdint>

namespace qz::ui::displays::qiyu::xiulian {

double halved(double value)
{
    // The fraction is cut before the shift, and the shift rounds down: 101.9 gives 101 and then
    // 50, while -99 gives -50. Converting a NaN or an infinity to an integer is undefined, hence
    // the test.
    const std::int32_t whole = std::isfinite(value) ? std::int32_t(value) : 0;
    return whole >> 1;
}

std::shared_ptr<engine::display::Image> scaledPicture(const char* name,
                                                      const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                      double scale)
{
    auto image = qz::common::QZUtil::getImage(name, atlas);
    if (!image) return nullptr;
    image->setScale(scale);
    image->setTouchable(false);
    return image;
}

base::Value biguanInfo()
{
    const base::Value biguan = qz::common::dat::DatTool::getDatObj("Biguan", "biguan");
    return biguan.isObject() ? biguan.get("info") : base::Value();
}

} // namespace qz::ui::displays::qiyu::xiulian
