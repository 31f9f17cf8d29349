/*
 * Applies settings files to ClientSettings and checks both what is taken over and what is refused.
 * The tests walk the key table, so a key added there is covered by the loops over defaults, values
 * and the notes without a new test. Applied values are read back through ClientSettings and, for
 * some keys, through the game constants and platform classes that use them. A refused file must
 * throw an error naming the file and leave the earlier values in place. Since the platform values
 * are static, the fixture resets them after each test.
 */
#include "support/CommonServicesFixture.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"
#include "platform/native/Capabilities.h"
#include "platform/native/Mouse.h"
#include "platform/native/Multitouch.h"
#include "platform/native/NativeApplication.h"
#include "platform/native/RemoteNotifier.h"
#include "platform/native/StageWebView.h"
#include "platform/native/System.h"
#include "qz/common/ClientSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using qz::common::ClientSettings;
using Kind = ClientSettings::Kind;

// Adds file writing, error capture and value snapshots to the common fixture. The tests work in
// its folder tmp and read the lines it collects in traces.
class ClientSettingsTest : public CommonServicesTest {
protected:
    void TearDown() override
    {
        // Applying settings writes into these static platform classes, so their state would
        // otherwise carry over into the next test of the process. The base fixture is torn down
        // after them.
        platform::Capabilities::reset();
        platform::System::reset();
        platform::Multitouch::reset();
        platform::Mouse::reset();
        platform::RemoteNotifier::setDeviceToken(std::nullopt);
        platform::StageWebView::setOpensInBrowser(false);
        platform::NativeApplication::resetForTests();
        CommonServicesTest::TearDown();
    }

    std::string file(const std::string& name, const std::string& text) const
    {
        // Writes the file under the test's folder and returns its full path, because the error
        // messages quote the path as it was given.
        put(tmp / name, text);
        return (tmp / name).string();
    }

    // The message of what applying `text` from the file `name` throws.
    template <class E>
    std::string refusal(const std::string& name, const std::string& text)
    {
        return refusalOf<E>(file(name, text));
    }
    // The message of what applying the file at `path` throws.
    template <class E = base::IOError>
    std::string refusalOf(const std::string& path)
    {
        // Only E and types derived from it are caught; another exception leaves the helper and
        // fails the test. The type asked for is therefore part of what is checked.
        try {
            ClientSettings::applyFile(path);
        } catch (const E& e) {
            return e.message();
        }
        // Reached when the file was accepted. The empty result makes the caller's search for a
        // message fail too.
        ADD_FAILURE() << path << " was not refused";
        return {};
    }

    std::vector<std::pair<std::string, base::Value>> snapshot() const
    {
        // The pairs are in the order of the key table, so two snapshots can be compared index by
        // index.
        std::vector<std::pair<std::string, base::Value>> all;
        for (std::size_t i = 0; i < ClientSettings::keyCount(); ++i) {
            const std::string name(ClientSettings::keys()[i].name);
            all.emplace_back(name, ClientSettings::value(name));
        }
        return all;
    }
};

bool same(const base::Value& a, const base::Value& b)
{
    // Compares the JSON text, so the kind counts as well: the text "1" and the number 1 differ by
    // their quotes.
    return base::Json::stringify(a) == base::Json::stringify(b);
}

TEST_F(ClientSettingsTest, EveryKeyIsReadFromTheFile)
{
    // A value of each key's kind that differs from its default and from every other key's.
    const base::Value doc = base::Value::object();
    std::vector<std::pair<std::string, base::Value>> expected;
    for (std::size_t i = 0; i < ClientSettings::keyCount(); ++i) {
        const ClientSettings::Key& key = ClientSettings::keys()[i];
        const std::string name(key.name);
        base::Value v;
        // Builds a value that passes the checks of the key's kind. The touch point count may not
        // exceed 64, so it gets 3 in place of 7001. Numbers depend on the index, for example
        // 1002.5 for the key at index 2, so two mixed-up number keys would be noticed. A flag is
        // simply the opposite of its current value.
        switch (key.kind) {
        case Kind::Text: v = base::Value("changed-" + name); break;
        case Kind::Integer: v = base::Value(name == "maxTouchPoints" ? 3 : 7001); break;
        case Kind::Number: v = base::Value(1000.5 + double(i)); break;
        case Kind::Flag: v = base::Value(!ClientSettings::value(name).toBool()); break;
        }
        // If the new value equalled the present one, the check after applying would pass even for
        // a key that is never read.
        ASSERT_FALSE(same(v, ClientSettings::value(name))) << name;
        doc.set(name, v);
        expected.emplace_back(name, v);
    }
    // All keys go through one file, so the test also covers their effects on each other, such as
    // the touch flag and the touch point count.
    ClientSettings::applyFile(file("all.json", *base::Json::stringify(doc)));

    // Takes each pair by value, because the two special cases below change what is expected for
    // that key.
    for (auto [name, v] : expected) {
        SCOPED_TRACE(name);
        // A relative descriptor path is taken from the settings file's folder.
        if (name == "descriptorFile") v = base::Value((tmp / "changed-descriptorFile").string());
        // A device without touch has no touch points.
        if (name == "maxTouchPoints") v = base::Value(0);
        // Read back through the same call that gave the defaults, which reports the value in
        // effect and not just the text from the file.
        EXPECT_TRUE(same(ClientSettings::value(name), v))
            << base::Json::stringify(ClientSettings::value(name)).value_or("");
    }
    // Where the values are read: the game's constants and the platform's stand-ins.
    using qz::common::Constants;
    EXPECT_EQ(Constants::Config_WebServer(), "changed-generalContentBase");
    EXPECT_EQ(Constants::ZhiFuBao_ChongZhi_Complete_Url(), "changed-zhiFuBaoCompleteUrl");
    EXPECT_EQ(Constants::ppAppId(), 7001);
    EXPECT_EQ(ClientSettings::values().entranceUrl5, "changed-entranceUrl5");
    EXPECT_EQ(ClientSettings::values().paySigningKey, "changed-paySigningKey");
    EXPECT_EQ(platform::Capabilities::cpuArchitecture(), "changed-cpuArchitecture");
    // Applies one key on top of the earlier file. The touch point count set there was kept while
    // touch was off, so it now shows as 3, and the other keys hold their changed values.
    ClientSettings::apply(R"({"supportsTouchEvents": true})");
    EXPECT_EQ(platform::Multitouch::maxTouchPoints(), 3);
    EXPECT_EQ(platform::RemoteNotifier::deviceToken(), std::optional<std::string>("changed-deviceToken"));
    EXPECT_TRUE(platform::StageWebView::opensInBrowser());
    // The trace names the keys that were set.
    EXPECT_TRUE(traced("sets entranceUrl1, entranceUrl2"));
}

TEST_F(ClientSettingsTest, TheDefaultFilePointsAtTheStandInAndChangesNothing)
{
    const base::Value defaults = base::Json::parse(ClientSettings::defaultsJson());
    // With equal counts, the comparison by position in the loop also rules out extra or repeated
    // keys in the default file.
    ASSERT_EQ(defaults.keys().size(), ClientSettings::keyCount());
    for (std::size_t i = 0; i < ClientSettings::keyCount(); ++i) {
        const ClientSettings::Key& key = ClientSettings::keys()[i];
        const std::string name(key.name);
        SCOPED_TRACE(name);
        EXPECT_EQ(defaults.keys().at(i), name) << "the file lists the keys in the table's order";
        const base::Value v = defaults[name];
        // A secret key may appear as null or as an empty text, so that the default file lists it
        // without giving a value.
        if (key.secret) {
            EXPECT_TRUE(v.isNull() || v.asString().empty()) << "no secret is built in";
        } else if (v.isString() && (name.ends_with("Url") || name.ends_with("Base") || name.starts_with("entrance"))) {
            EXPECT_NE(v.asString().find("http://127.0.0.1:18005/"), std::string::npos) << "an address on the stand-in";
        }
        // Compares addresses: find must return the table's own entry, not a copy.
        EXPECT_EQ(ClientSettings::find(name), &key);
    }
    EXPECT_EQ(ClientSettings::find("nothing"), nullptr);
    EXPECT_EQ(defaults["ppAppId"].toInt(), 602) << "the value the original built in";
    EXPECT_TRUE(defaults["screenDPI"].isNull()) << "device facts are the platform's own unless given";

    // Taken before the default file is applied, so the comparison covers values that reach the
    // platform as well as those kept in ClientSettings.
    const auto before = snapshot();
    ClientSettings::applyFile(file("settings.json", ClientSettings::defaultsJson()));
    const auto after = snapshot();
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Unset, the memory is the process's own, which moves.
        if (before[i].first == "totalMemory") continue;
        EXPECT_TRUE(same(before[i].second, after[i].second)) << before[i].first;
    }

    // The argument replaces the address in the default texts, including one nested inside a longer
    // URL. It ends in a slash, and the result must contain just one slash before "vemt".
    const std::string elsewhere = ClientSettings::defaultsJson("https://stand.in:8443/");
    EXPECT_EQ(elsewhere.find("18005"), std::string::npos);
    EXPECT_EQ(base::Json::parse(elsewhere)["installUrl"].asString(),
              "itms-services://?action=download-manifest&url=https://stand.in:8443/vemt/dl/");
}

TEST_F(ClientSettingsTest, TheReadmeListsEveryKey)
{
    const std::string notes = slurp(std::filesystem::path(QZ_SOURCE_DIR) / "src" / "qz" / "common" / "README.md");
    // Finds the heading row first. A key mentioned in the prose above it then does not count as
    // being listed.
    const std::size_t table = notes.find("| key | kind | default | secret |");
    ASSERT_NE(table, std::string::npos);
    for (std::size_t i = 0; i < ClientSettings::keyCount(); ++i) {
        const ClientSettings::Key& key = ClientSettings::keys()[i];
        const std::string row = "| `" + std::string(key.name) + "` |";
        // The backticks and bars around the name make it match a whole cell, so a key whose name
        // is the start of another one is not confused with it.
        const std::size_t at = notes.find(row, table);
        ASSERT_NE(at, std::string::npos) << key.name;
        // Cuts out the one row, so that the "yes" or "no" looked for next cannot come from a
        // neighbouring key.
        const std::string line = notes.substr(at, notes.find('\n', at) - at);
        EXPECT_NE(line.find(key.secret ? "| yes |" : "| no |"), std::string::npos) << line;
    }
}

TEST_F(ClientSettingsTest, BadFilesAreRefusedNamingTheFileAndTheKeyAndChangeNothing)
{
    const std::string missing = (tmp / "none.json").string();
    // Written out without the helper because the whole message is compared, including the text of
    // the underlying file error.
    try {
        ClientSettings::applyFile(missing);
        ADD_FAILURE() << "a missing file was taken";
    } catch (const base::IOError& e) {
        EXPECT_EQ(e.message(),
                  "the settings file " + missing + " cannot be read: Error #3003: File or directory does not exist.");
    }
    EXPECT_THROW(ClientSettings::applyFile(tmp.string()), base::IOError) << "a folder";
    // One byte over the limit, 1048577 in all. The content is only spaces, which would not parse
    // either, so getting an IOError and not a SyntaxError shows that the size is checked first.
    EXPECT_NE(refusal<base::IOError>("big.json", std::string(ClientSettings::MAX_FILE_BYTES + 1, ' '))
                  .find("big.json is larger than 1048576 bytes"),
              std::string::npos);
    // A device or a named pipe is refused at once, even one no writer ever opens.
    EXPECT_NE(refusalOf("/dev/zero").find("/dev/zero is not a regular file"), std::string::npos);
    // Opening a named pipe for reading normally waits until something opens it for writing.
    // Nothing does here, so a check made only after such an open would leave the test hanging.
    const std::string fifo = (tmp / "settings.pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_NE(refusalOf(fifo).find("settings.pipe is not a regular file"), std::string::npos);

    // The text ends after a comma with its brace still open. Broken JSON is a SyntaxError, while
    // valid JSON of the wrong shape is a TypeError, as the next check shows.
    EXPECT_NE(
        refusal<base::SyntaxError>("broken.json", R"({"pushBase": "http://x/",)").find("broken.json is not JSON: "),
        std::string::npos);
    EXPECT_NE(refusal<base::TypeError>("list.json", "[1]").find("list.json must hold one JSON object"),
              std::string::npos);

    struct Case {
        const char* member;
        const char* message;
    };
    // One or more wrong values per kind, with limits among them: 0 is refused where a number must
    // be above 0, and 65 is one past the highest touch point count. The message states the rule
    // for the key but does not repeat the value, which matters for the signing key in the last
    // row.
    const Case cases[] = {
        {R"("pushBase": 5)", R"(: the key "pushBase" must be a text)"},
        {R"("screenDPI": "high")", R"(: the key "screenDPI" must be a number above 0)"},
        {R"("screenDPI": 0)", R"(: the key "screenDPI" must be a number above 0)"},
        {R"("ppAppId": 1.5)", R"(: the key "ppAppId" must be a whole number from 0 to 2147483647)"},
        {R"("maxTouchPoints": 65)", R"(: the key "maxTouchPoints" must be a whole number from 0 to 64)"},
        {R"("isDebugger": 1)", R"(: the key "isDebugger" must be true or false)"},
        {R"("paySigningKey": ["S3CRET-VALUE"])", R"(: the key "paySigningKey" must be a text)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // The good keys before the bad one are not applied either.
        const std::string text =
            std::string(R"({"weiXinUrl": "http://changed/", "os": "Changed OS", )") + c.member + "}";
        const std::string message = refusal<base::TypeError>("bad.json", text);
        // The full message is compared, so the path, the key and the wording are all fixed here.
        EXPECT_EQ(message, "the settings file " + (tmp / "bad.json").string() + c.message);
        EXPECT_EQ(message.find("S3CRET"), std::string::npos);
        // Both keys stand before the bad one in the text and have valid values. They keep their
        // defaults only if the whole object is checked before the first value is stored.
        EXPECT_EQ(ClientSettings::values().weiXinUrl, "http://127.0.0.1:18005/weixin/");
        EXPECT_EQ(platform::Capabilities::os(), "Linux");
    }
}

TEST_F(ClientSettingsTest, UnknownKeysAreTracedNullKeepsTheDefaultAndSecretsAreNeverTraced)
{
    // The first key differs from a real one only in the case of one letter. It is reported and
    // skipped, while the keys after it still take effect.
    ClientSettings::applyFile(file("s.json", R"({"pushbase": "http://typo/", "paySigningKey": "S3CRET-SIGN",
        "analyticsKey": "S3CRET-ANALYTICS", "ppAppKey": "S3CRET-PP", "deviceToken": "S3CRET-DEVICE",
        "builtInApiUrl": null, "screenDPI": null})"));
    EXPECT_TRUE(traced(R"(unknown key "pushbase" ignored)"));
    // The misspelled key did not reach the real one, which keeps its default.
    EXPECT_EQ(ClientSettings::values().pushBase, "http://127.0.0.1:18005/");
    EXPECT_EQ(ClientSettings::values().builtInApiUrl, "http://127.0.0.1:18005/account/");
    // A null leaves the platform's own value in effect and is not treated as 0, which the key
    // would refuse.
    EXPECT_EQ(platform::Capabilities::screenDPI(), 326);
    EXPECT_EQ(ClientSettings::values().paySigningKey, "S3CRET-SIGN");
    EXPECT_EQ(platform::RemoteNotifier::deviceToken(), std::optional<std::string>("S3CRET-DEVICE"));
    // Without at least one trace line the loop below would have nothing to check and would pass.
    ASSERT_FALSE(traces.empty());
    for (const std::string& line : traces) EXPECT_EQ(line.find("S3CRET"), std::string::npos) << line;
}

TEST_F(ClientSettingsTest, ADescriptorIsFoundBesideTheSettingsFileAndGivesTheVersion)
{
    // The descriptor lies in a subfolder and the setting gives only its bare name. It is found
    // only if the name is taken relative to the settings file and not to the working directory.
    put(tmp / "conf" / "application.xml", "<application><versionNumber>1.3.0</versionNumber></application>");
    put(tmp / "conf" / "settings.json", R"({"descriptorFile": "application.xml"})");
    ClientSettings::applyFile((tmp / "conf" / "settings.json").string());
    EXPECT_EQ(platform::NativeApplication::descriptorFile(), (tmp / "conf" / "application.xml").string());
    // Reads the descriptor through the platform class, which shows that the resolved path leads to
    // the file and its version.
    EXPECT_NE(platform::NativeApplication::nativeApplication()->applicationDescriptor().find("1.3.0"),
              std::string::npos);

    // Given as text, so there is no settings file whose folder could be put in front of a path.
    ClientSettings::apply(R"({"descriptorFile": "/elsewhere/app.xml"})");
    EXPECT_EQ(platform::NativeApplication::descriptorFile(), "/elsewhere/app.xml") << "absolute paths stay";
}

TEST_F(ClientSettingsTest, ADescriptorThatCannotBeReadIsRefusedNamingTheKey)
{
    // One byte above the limit, so the file fails on its size.
    put(tmp / "huge.xml", std::string(platform::NativeApplication::MAX_DESCRIPTOR_BYTES + 1, ' '));
    std::filesystem::create_directories(tmp / "folder.xml");
    // Three ways a descriptor can fail. /dev/zero reports a size of 0 but never ends, so the limit
    // has to apply to the bytes actually read; relying on the reported size would let it through.
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/zero", "/dev/zero is larger than 1048576 bytes"},
        {"huge.xml", "huge.xml is larger than 1048576 bytes"},
        {"folder.xml", "folder.xml is a folder"},
    };
    for (const auto& [descriptor, why] : cases) {
        SCOPED_TRACE(descriptor);
        // The os key comes first and is valid, so the check below can tell whether anything was
        // applied before the descriptor was found unreadable.
        const std::string message = refusal<base::IOError>(
            "settings.json", R"({"os": "Changed OS", "descriptorFile": ")" + descriptor + R"("})");
        EXPECT_NE(message.find(R"(settings.json: the key "descriptorFile" names a descriptor that cannot be read)"),
                  std::string::npos)
            << message;
        // The message carries the reason as well as the key, so both the setting and the file it
        // points to can be found from it.
        EXPECT_NE(message.find(why), std::string::npos) << message;
        EXPECT_EQ(platform::Capabilities::os(), "Linux") << "nothing is applied";
        // The path itself must not be kept either, or a later read of the descriptor would go to
        // the refused file.
        EXPECT_EQ(platform::NativeApplication::descriptorFile(), "");
    }
}

} // namespace
