#include "qz/ui/displays/pop/InfoPopWindow.h"

#include "engine/textures/TextureAtlas.h"

namespace qz::ui::displays::pop {

void InfoPopWindow::construct(const base::Value& args)
{
    atlas_ = args.at(0).asObject<engine::textures::TextureAtlas>();
    res_ = args.at(1);
    ArgumentPopWindow::construct(base::Value::array({atlas_ ? base::Value("atlas") : base::Value(nullptr), res_}));
}

} // namespace qz::ui::displays::pop
