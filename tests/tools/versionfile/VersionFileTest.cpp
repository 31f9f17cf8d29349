// The content version file: the head's members in their order, then one item per unit in path
// order with its MD5 digest and size, read back as the update check reads it; and what it refuses.
#include "VersionFile.h"
#include "tools/common/ToolFiles.h"

#include "base/Json.h"
#include "base/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tools::ToolError;
using versionfile::Unit;
using versionfile::VersionFile;

TEST(VersionFile, ListsEveryUnitAfterTheHeadWithItsDigestAndSize)
{
    // The units are passed out of path order, and one has no bytes, to show that the builder sorts
    // them and still lists an empty file.
    const std::string text = VersionFile::build(
        "head.json", R"({"flag": "up1", "newVer": "1.0.1", "mustUpData": 0, "UpDataUrl": "${BASE}store/"})",
        {{"resources/ui/ui_title.zip", "abc"}, {"dat/Exp.dat", ""}, {"QZMainContent.pak", std::string(3, '\0')}});
    const base::Value v = base::Json::parse(text);
    // The head's keys must keep their written order, with the list added last.
    EXPECT_EQ(v.keys(), (std::vector<std::string>{"flag", "newVer", "mustUpData", "UpDataUrl", "version"}));
    EXPECT_EQ(v.get("UpDataUrl"), base::Value("${BASE}store/"));
    const base::Value items = v.get("version");
    ASSERT_EQ(items.length(), 3u);
    // Paths sort by byte value, so the capital Q comes before the lower-case d and r.
    EXPECT_EQ(items.get(0).get("path"), base::Value("QZMainContent.pak"));
    EXPECT_EQ(items.get(1).get("path"), base::Value("dat/Exp.dat"));
    // This is the MD5 of no bytes at all; the digest further down is that of "abc". Both are
    // well-known values, so the check does not lean on the builder's own hashing.
    EXPECT_EQ(items.get(1).get("md5"), base::Value("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(items.get(1).get("size"), base::Value(0));
    EXPECT_EQ(items.get(2).get("md5"), base::Value("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(items.get(2).get("size"), base::Value(3));
    EXPECT_EQ(text.back(), '\n');
    // An empty head and no units still give a complete file with an empty list.
    EXPECT_EQ(VersionFile::build("head.json", "{}", {}), "{\n  \"version\": []\n}\n");
}

TEST(VersionFile, RefusesWhatTheUpdateCheckCouldNotUse)
{
    // Each case holds the head's text, the units and a part of the expected message. The first two
    // differ in kind: "[]" parses but is no object, while "{" does not parse.
    const std::vector<std::pair<std::pair<std::string, std::vector<Unit>>, std::string>> cases = {
        {{"[]", {}}, "head.json: not a JSON object"},
        {{"{", {}}, "head.json: not JSON"},
        {{R"({"version": []})", {}}, "gives \"version\""},
        {{"{}", {{"../x.zip", ""}}}, "unit \"../x.zip\""},
        {{"{}", {{"/x.zip", ""}}}, "absolute"},
        {{"{}", {{"a\\b", ""}}}, "backslash"},
        {{"{}", {{std::string(1, '\xc7') + "dat/a.zip", ""}}}, "not UTF-8 text"},
        {{"{}", {{"a.zip", "1"}, {"a.zip", "2"}}}, "unit \"a.zip\" is given twice"},
    };
    for (const auto& [input, said] : cases) {
        SCOPED_TRACE(said);
        try {
            VersionFile::build("head.json", input.first, input.second);
            ADD_FAILURE() << "built";
        } catch (const ToolError& e) {
            // Matching a fragment leaves the rest of the wording free, yet proves that the refusal
            // came for the intended reason.
            EXPECT_NE(std::string(e.what()).find(said), std::string::npos) << e.what();
        }
    }
}
