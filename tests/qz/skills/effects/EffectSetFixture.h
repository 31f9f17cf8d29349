#pragma once
// A keyed effect set over a holder sprite on the content build's clips: made from (key, data)
// entries and loaded, its ends recorded by index, the clock stepped by frames.
#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/Loop.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/effects/ClipEffectSet.h"
#include "qz/skills/effects/uieffects/EffectBase.h"
#include "tarvix/ConvertedMovieClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui_test {

// The names of the pictures of `atlas` that images under `root` show, in display order.
inline void picturesShown(const engine::display::DisplayObject& root, const engine::textures::TextureAtlas& atlas,
                          std::vector<std::string>& out)
{
    using engine::textures::SubTexture;
    if (const auto* image = dynamic_cast<const engine::display::Image*>(&root)) {
        const auto* texture = dynamic_cast<const SubTexture*>(image->texture().get());
        if (!texture) return;
        for (const std::string& name : atlas.getNames()) {
            const auto mine = std::dynamic_pointer_cast<SubTexture>(atlas.getTexture(name));
            if (mine && mine->root() == texture->root() && mine->clipping() == texture->clipping()) out.push_back(name);
        }
        return;
    }
    if (const auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(&root)) {
        for (int i = 0; i < container->numChildren(); ++i) picturesShown(*container->getChildAt(i), atlas, out);
    }
}
inline std::vector<std::string> picturesShown(const engine::display::DisplayObject& root,
                                              const engine::textures::TextureAtlas& atlas)
{
    std::vector<std::string> out;
    picturesShown(root, atlas, out);
    return out;
}

// The wish's count atlas as the wish screen would keep it, made of the round names' atlas (loaded
// into `res` from storage, a turn of `loop` a file): "shi" its "san", "wu" its "er", "yi" its "yi".
inline std::shared_ptr<engine::textures::TextureAtlas> wishCountAtlas(qz::skills::battle::BattleRes& res,
                                                                      platform::Loop& loop)
{
    using qz::skills::battle::BattleResNeed;
    const std::string png = "resources/effects/uieffects/roundnum.ctf";
    const std::string xml = "resources/effects/uieffects/roundnum.xml";
    res.addRes(BattleResNeed::TYPE_BITMAP, png);
    res.addRes(BattleResNeed::TYPE_XML, xml);
    res.startLoad();
    for (int i = 0; i < 8; ++i) loop.runOnce(0);
    const auto rounds = res.getAtlasByPNGXML(png, xml);
    if (!rounds) return nullptr;
    auto count = base::make<engine::textures::TextureAtlas>(
        std::dynamic_pointer_cast<engine::textures::SubTexture>(rounds->getTexture("yi"))->parent());
    count->addRegion("shi", *rounds->getRegion("san"));
    count->addRegion("wu", *rounds->getRegion("er"));
    count->addRegion("yi", *rounds->getRegion("yi"));
    return count;
}

class EffectSetTest : public SkillFixture {
protected:
    void SetUp() override
    {
        SkillFixture::SetUp();
        putBattleContent();
        measure(640, 960);
    }
    void TearDown() override
    {
        if (set) set->clear();
        set.reset();
        measure(640, 960);
        SkillFixture::TearDown();
    }

    // A set over `holder` of (key, data) entries, its ends written into `ends`, loaded.
    void make(const std::vector<std::pair<int, base::Value>>& entries, bool load = true)
    {
        using qz::skills::effects::EffectSet;
        std::vector<base::Value> keys;
        for (const auto& [key, data] : entries)
            keys.push_back(base::Value::object({{"effectKey", key}, {"data", data}}));
        set = std::dynamic_pointer_cast<qz::skills::effects::ClipEffectSet>(
            EffectSet::make(base::Value::array(keys), holder));
        ASSERT_TRUE(set);
        set->setFuncOneEffectStop(EffectSet::StopFunction([this](std::int32_t i) { ends.push_back(i); }));
        if (!load) return;
        set->loadRes(EffectSet::ReadyFunction([this] { ++ready; }));
        turns(6 * int(entries.size()) + 8);
        ASSERT_EQ(ready, 1);
    }
    std::shared_ptr<tarvix::ConvertedMovieClip> clip(int index) const { return set->effect(index)->clip(); }
    // Steps the clock `n` frames of 1/rate s.
    void frames(int n, double rate = 12)
    {
        for (int i = 0; i < n; ++i) juggler->advanceTime(1.0 / rate);
    }

    std::shared_ptr<engine::display::Sprite> holder = base::make<engine::display::Sprite>();
    std::shared_ptr<qz::skills::effects::ClipEffectSet> set;
    std::vector<std::int32_t> ends;
    int ready = 0;
};

} // namespace ui_test
