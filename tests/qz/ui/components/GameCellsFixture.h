#pragma once
// The content the game-object cells draw from: the four shared interface atlases, the tables and
// the per-id pictures of the content build, the hero records behind RoleDataLink, and the name of
// the part a child of a cell shows (an atlas region, or a per-id picture as "Kind:id").
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/UiFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/textures/SubTexture.h"
#include "qz/common/Assets.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/RIPicture.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/ui/components/CellPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ui_test {

inline const std::vector<std::string> kCellAtlases = {"ui_icon", "ui_role_head", "ui_equip_icon", "ui_icon_jinglian"};

// The loot card's atlas and the body cards' backgrounds (the cards load these themselves).
inline const std::vector<std::string> kCardAtlases = {"ui3_lootchip",    "ui_equip_bg_1_2", "ui_equip_bg_2_2",
                                                      "ui_equip_bg_3_2", "ui_skill_bg",     "ui_role_bg_1_10"};

// Copies the atlases, tables and pictures into storage.
inline void putCellContent(const std::filesystem::path& storage)
{
    for (const auto& name : kCellAtlases) putContentAtlas(storage, name);
    for (const auto& name : kCardAtlases) putContentAtlas(storage, name);
    for (const char* table :
         {"ZhuangBei", "Skill", "TuoBen", "Stone", "Face", "FuZhu", "LiBao", "TeShu", "Mob", "Fumo", "Role"}) {
        putContentTable(storage, table);
    }
    putContentPictures(storage);
}

// The shared atlases from a screen that loaded them, and the hero records from table "Role".
inline void useCellAtlases(const QZKitControl& holder)
{
    auto& atlases = qz::common::GameUIAtlases::inst();
    atlases.atlas_icon = holder.getAtlas("ui_icon");
    atlases.atlas_head = holder.getAtlas("ui_role_head");
    atlases.atlas_equip = holder.getAtlas("ui_equip_icon");
    atlases.atlas_equip_jinglian = holder.getAtlas("ui_icon_jinglian");
    const base::Value heroes = qz::common::dat::DatTool::getDatObj("Role", base::Value("Role"));
    const base::Value roles = qz::common::RoleDataLink::current().roleDats();
    heroes.forEachField([&](const std::string& id, const base::Value& hero) { roles.set(id, hero); });
}

// "head_3", "ICON:icon_item", "ItemSmallIcon:22000001"...; "" for null, "?" for anything else.
inline std::string partName(const engine::display::DisplayObject* part)
{
    using namespace qz::common::image;
    if (!part) return "";
    if (const auto* picture = dynamic_cast<const ResPicture*>(part)) {
        static const char* const kinds[] = {"FaceBody",       "FaceBodyName",  "FaceIcon",  "ItemIcon",
                                            "ItemName",       "ItemSmallIcon", "SkillIcon", "SkillName",
                                            "SkillSmallIcon", "SpiritIcon",    "StoneIcon"};
        return std::string(kinds[int(picture->kind())]) + ":" + std::to_string(picture->id());
    }
    const auto* image = dynamic_cast<const engine::display::Image*>(part);
    const auto* sub = image ? dynamic_cast<const engine::textures::SubTexture*>(image->texture().get()) : nullptr;
    if (!sub) return "?";
    const auto& shared = qz::common::GameUIAtlases::inst();
    const std::pair<const char*, std::shared_ptr<engine::textures::TextureAtlas>> atlases[] = {
        {"", shared.atlas_icon},
        {"", shared.atlas_head},
        {"", shared.atlas_equip},
        {"", shared.atlas_equip_jinglian},
        {"ICON:", qz::common::Assets::getAtlas("ICON")}};
    for (const auto& [prefix, atlas] : atlases) {
        if (!atlas) continue;
        for (const auto& name : atlas->getNames()) {
            const auto probe = atlas->getTexture(name);
            const auto* other = dynamic_cast<const engine::textures::SubTexture*>(probe.get());
            if (other && other->root() == sub->root() && other->rootClipping() == sub->rootClipping()) {
                return prefix + name;
            }
        }
    }
    return "?";
}

// The parts of a container from the bottom, by partName.
inline std::vector<std::string> partNames(const engine::display::DisplayObjectContainer& cell)
{
    std::vector<std::string> out;
    for (std::int32_t i = 0; i < cell.numChildren(); ++i) out.push_back(partName(cell.getChildAt(i).get()));
    return out;
}

// The content loaded and in use, under a game handle (PageTest::startHandle) when a test needs the
// data centre.
class CellContentTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        measure(640, 960);
        qz::common::Constants::RatioDPI = 1;
        putCellContent(tmp / "storage");
        for (const auto& name : atlasesToLoad()) putContentAtlas(tmp / "storage", name);
        holder = onStage("cells", atlasesToLoad());
        settle();
        useCellAtlases(*holder);
        ASSERT_TRUE(qz::common::GameUIAtlases::inst().atlas_equip_jinglian);
    }

    virtual std::vector<std::string> atlasesToLoad() const { return kCellAtlases; }

    // Stores a record built from JSON under `key` in the data centre.
    template <class R>
    void store(const char* key, const char* json)
    {
        auto record = base::make<R>();
        ASSERT_TRUE(record->fromObject(base::Json::parse(json)));
        qz::game::handlers::GameHandle::getInstance().data()->saveClintData(key, base::Value(record));
    }

    std::shared_ptr<Probe> holder;
};

} // namespace ui_test
