// The cache of atlas and picture bytes: what it tells and hands out, and that at its default level
// nothing is kept.
#include "support/CommonServicesFixture.h"

#include "base/ByteArray.h"
#include "qz/ui/common/UICacheManager.h"

#include <gtest/gtest.h>

namespace {

using qz::ui::common::UICacheManager;

using AtlasBytesCacheTest = CommonServicesTest;

TEST_F(AtlasBytesCacheTest, TellsAndHandsOutCopiesOfWhatIsKept)
{
    UICacheManager& cache = UICacheManager::getInstance();
    EXPECT_EQ(cache.key, 0);
    // A miss shows as false, a null pointer and an empty optional, and each getter also traces its
    // own line ending in the name asked for.
    EXPECT_FALSE(cache.uiHasCached("ui_title"));
    EXPECT_EQ(cache.getUICacheData("ui_title"), nullptr);
    EXPECT_EQ(cache.getUIXMLCacheData("ui_title"), std::nullopt);
    EXPECT_TRUE(traced("---------------------》缓存UI为空ui_title"));
    EXPECT_TRUE(traced("---------------------》缓存XML UI为空ui_title"));

    const auto bytes = base::make<base::ByteArray>(std::string_view("CTF"));
    // Written straight into the public map, so the entry is there whatever the level in key lets
    // the cache keep. Bytes alone are not enough: the answer turns true only once uiXMLCache holds
    // a non-empty text under the same name.
    cache.uiCache["ui_title"] = bytes;
    EXPECT_FALSE(cache.uiHasCached("ui_title")) << "no description";
    cache.uiXMLCache["ui_title"] = "";
    EXPECT_FALSE(cache.uiHasCached("ui_title")) << "an empty description";
    cache.uiXMLCache["ui_title"] = "<TextureAtlas/>";
    EXPECT_TRUE(cache.uiHasCached("ui_title"));
    EXPECT_FALSE(cache.riHasCached("ui_title")) << "pictures are apart";

    const auto copy = cache.getUICacheData("ui_title");
    ASSERT_NE(copy, nullptr);
    // Compares pointers, not contents: the caller gets a separate ByteArray with the same three
    // bytes, not the object the map holds.
    EXPECT_NE(copy, bytes);
    EXPECT_EQ(copy->view(), "CTF");
    EXPECT_EQ(cache.getUIXMLCacheData("ui_title"), std::optional<std::string>("<TextureAtlas/>"));
    EXPECT_TRUE(traced("缓存UI---------------------》ui_title"));
    EXPECT_TRUE(traced("缓存XML UI---------------------》ui_title  <TextureAtlas/>"));

    // Pictures have their own pair of maps, so the same ByteArray can sit in both caches under
    // unrelated keys.
    cache.riCache["pic/1.png"] = bytes;
    cache.riXMLCache["pic/1.png"] = "<x/>";
    EXPECT_TRUE(cache.riHasCached("pic/1.png"));
    EXPECT_EQ(cache.getRiCacheData("pic/1.png")->view(), "CTF");
    EXPECT_EQ(cache.getRiXMLCacheData("pic/1.png"), std::optional<std::string>("<x/>"));
}

} // namespace
