#pragma once
// The showdown's bar pair: team 1's HP (red) and MP (blue) bars running left from the centre,
// team 2's running right, each over a full grey ground. The four percentages start at 100; a
// setter takes only a changed value within 0 to 100 (anything else is ignored) and marks the pair
// invalid, so any number of changes within a frame draws once, at the kit's next validation pass.
//
// Ownership: the atlas is the resource set's (kept for a later showdown of the same battle); the
// pair only reads it and never disposes it.
#include "kit/core/KitControl.h"

#include <cstdint>
#include <memory>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::skills::biping {

class XueTiaoItem;

class XueTiao : public kit::core::KitControl {
public:
    explicit XueTiao(std::shared_ptr<engine::textures::TextureAtlas> atlas);
    ~XueTiao() override;

    std::int32_t mp1() const { return _mp1; }
    void setMp1(std::int32_t value) { accept(_mp1, value); }
    std::int32_t hp1() const { return _hp1; }
    void setHp1(std::int32_t value) { accept(_hp1, value); }
    std::int32_t mp2() const { return _mp2; }
    void setMp2(std::int32_t value) { accept(_mp2, value); }
    std::int32_t hp2() const { return _hp2; }
    void setHp2(std::int32_t value) { accept(_hp2, value); }

    // The six items in drawing order (grounds, HP, MP; team 1 before team 2); null before the
    // pair first joins the stage.
    const std::shared_ptr<XueTiaoItem>& grey1() const { return _grey1; }
    const std::shared_ptr<XueTiaoItem>& grey2() const { return _grey2; }
    const std::shared_ptr<XueTiaoItem>& red1() const { return _red1; }
    const std::shared_ptr<XueTiaoItem>& red2() const { return _red2; }
    const std::shared_ptr<XueTiaoItem>& blue1() const { return _blue1; }
    const std::shared_ptr<XueTiaoItem>& blue2() const { return _blue2; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void accept(std::int32_t& field, std::int32_t value);
    void injectHPMP();
    std::shared_ptr<XueTiaoItem> item(const char* type, bool reverse, std::int32_t value);

    std::int32_t _mp1 = 100;
    std::int32_t _hp1 = 100;
    std::int32_t _mp2 = 100;
    std::int32_t _hp2 = 100;
    std::shared_ptr<XueTiaoItem> _grey1;
    std::shared_ptr<XueTiaoItem> _grey2;
    std::shared_ptr<XueTiaoItem> _red1;
    std::shared_ptr<XueTiaoItem> _red2;
    std::shared_ptr<XueTiaoItem> _blue1;
    std::shared_ptr<XueTiaoItem> _blue2;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
};

} // namespace qz::skills::biping
