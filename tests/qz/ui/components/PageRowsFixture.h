#pragma once
// The rows of the enchantment, arena, skill comprehension and fragment owner pages over the content
// build: ListRowsTest with those pages' atlases loaded and set in ScreenAtlases under their page
// classes, and a few helpers to read what a row shows.
#include "ListRowsFixture.h"

#include "base/Json.h"

#include "engine/display/DisplayObjectContainer.h"
#include "qz/ui/common/ScreenAtlases.h"

#include <map>
#include <string>
#include <vector>

namespace ui_test {

// The children of a row, in order (the parts no field holds, such as head cells, among them).
inline std::vector<std::shared_ptr<engine::display::DisplayObject>> children(
    const engine::display::DisplayObjectContainer& row)
{
    std::vector<std::shared_ptr<engine::display::DisplayObject>> out;
    for (std::int32_t i = 0; i < row.numChildren(); ++i) out.push_back(row.getChildAt(i));
    return out;
}

// The region of a page's atlas an image shows ("?" when none, "" for no part).
inline std::string pagePart(const std::shared_ptr<engine::display::DisplayObject>& part, const char* pageClass)
{
    return regionOf(part.get(), qz::ui::common::ScreenAtlases::of(pageClass));
}

// The bottom part of a cell by partName ("" for an empty cell).
inline std::string bottomPart(const engine::display::DisplayObject& cell)
{
    const auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(&cell);
    return container && container->numChildren() > 0 ? partName(container->getChildAt(0).get()) : "";
}

// The record of `fields` (JSON) with the fields of `overrides` (JSON) set over them.
inline base::Value recordWith(const char* fields, const char* overrides)
{
    base::Value r = base::Json::parse(fields);
    base::Json::parse(overrides).forEachField([&](const std::string& k, const base::Value& v) { r.set(k, v); });
    return r;
}

class PageRowsTest : public ListRowsTest {
protected:
    // The page classes and the atlases they set.
    static const std::map<std::string, std::string>& pageAtlases()
    {
        static const std::map<std::string, std::string> pages = {{"FumoPage", "ui_disciple"},
                                                                 {"FumoSelectPage", "ui_selectlist"},
                                                                 {"PkPage", "ui_pk"},
                                                                 {"SkillThinkPage", "ui_skill_canwu"},
                                                                 {"CanjuanOwnerListView", "ui_canjuan_owner"}};
        return pages;
    }

    void SetUp() override
    {
        ListRowsTest::SetUp();
        for (const auto& [page, atlas] : pageAtlases()) {
            qz::ui::common::ScreenAtlases::inst().set(page, holder->getAtlas(atlas));
            ASSERT_TRUE(qz::ui::common::ScreenAtlases::of(page)) << atlas;
        }
    }

    std::vector<std::string> atlasesToLoad() const override
    {
        auto names = ListRowsTest::atlasesToLoad();
        for (const char* name : {"ui_pk", "ui_skill_canwu", "ui_canjuan_owner"}) names.push_back(name);
        return names;
    }

    // The lines the recorded log gained from `from` on that start with `prefix`.
    std::vector<std::string> logged(std::size_t from, const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const auto& line : logFrom(from)) {
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        }
        return out;
    }
};

} // namespace ui_test
