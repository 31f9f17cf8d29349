#include "qz/common/Debug.h"

#include "base/Trace.h"
#include "base/TraceSwitch.h"

#include "support/CommonServicesFixture.h"

#include <gtest/gtest.h>

using qz::common::Debug;

namespace {

using DebugTest = CommonServicesTest;

TEST_F(DebugTest, EveryLevelIsWritten)
{
    Debug::qzTrace("high", Debug::HIGH_LEVEL);
    Debug::qzTrace("low", Debug::LOW_LEVEL);
    Debug::qzTrace("normal");
    EXPECT_EQ(traces, (std::vector<std::string>{"high", "low", "normal"}));
}

TEST_F(DebugTest, DroppedTracesGoNowhereUntilASinkIsSetAgain)
{
    std::vector<std::string> seen;
    base::dropTraces();
    EXPECT_FALSE(base::tracing());
    Debug::qzTrace("token=abc dropped");
    base::trace("dropped too");
    auto previous = base::setTraceSink([&seen](std::string_view line) { seen.emplace_back(line); });
    EXPECT_TRUE(base::tracing());
    Debug::qzTrace("token=abc kept");
    base::setTraceSink(std::move(previous)); // the fixture's own sink back
    EXPECT_EQ(seen, (std::vector<std::string>{"token=*** kept"}));
    EXPECT_TRUE(traces.empty());
}

TEST_F(DebugTest, SecretsNeverReachTheTrace)
{
    struct Case {
        const char* line;
        const char* written;
    };
    const Case cases[] = {
        // Query fields: the value up to the next field.
        {"POST cmd.php?uid=7&token=abc123&mod=2", "POST cmd.php?uid=7&token=***&mod=2"},
        {"sessionid=s-91f; path=/", "sessionid=***; path=/"},
        {"sign=9f8e7d&ppAppKey=0123abcd&time=5", "sign=***&ppAppKey=***&time=5"},
        {"account=ninja&pwd=hunter2", "account=ninja&pwd=***"},
        // JSON members, also when the JSON is carried inside a JSON string.
        {R"({"password":"p@\"ss","name":"k"})", R"({"password":"***","name":"k"})"},
        {R"({"data":"{\"token\":\"t0k\",\"n\":1}"})", R"({"data":"{\"token\":\"***\",\"n\":1}"})"},
        {R"({"session": {"id": "x", "ttl": 5}, "n": 1})", R"({"session": ***, "n": 1})"},
        {R"({"cardNo":6222020200112233,"cardPwd":"778899"})", R"({"cardNo":***,"cardPwd":"***"})"},
        // Header lines: the scheme and the credential both go.
        {"Authorization: Bearer eyJhbGciOi.x.y", "Authorization: ***"},
        // Names that only look alike stay readable.
        {"keyCode=13&design=2&server=3&account=ninja&sessions", "keyCode=13&design=2&server=3&account=ninja&sessions"},
        {"token= &secret=", "token= &secret="},
        {"RationScreenMin = 1.0667", "RationScreenMin = 1.0667"},
        {"design=1&signal=2&sight=3", "design=1&signal=2&sight=3"},
        // The server id is no secret; the session beside it is.
        {R"({"sid":12,"pid":7,"sessionId":"s-1"})", R"({"sid":12,"pid":7,"sessionId":"***"})"},
        {"sendRequest_3_1: sid=12&pid=7&token=t", "sendRequest_3_1: sid=12&pid=7&token=***"},
        // However the name is written: case, spaces and tabs around the separator.
        {"TOKEN=abc&Password=p1&SESSION_ID=s", "TOKEN=***&Password=***&SESSION_ID=***"},
        {"token \t=\t abc&x=1", "token \t=\t ***&x=1"},
        {"{\"token\"\t:\t\"abc\"}", "{\"token\"\t:\t\"***\"}"},
        // The account service's session and signature.
        {"openid=o-123&sig=5d41&uid=7", "openid=***&sig=***&uid=7"},
        {R"({"openId":"o-1","_sig":"ab"})", R"({"openId":"***","_sig":"***"})"},
        // JSON escapes in the name, the quotes or inside a string.
        {R"({"\u0074oken":"abc","n":1})", R"({"\u0074oken":"***","n":1})"},
        {R"({"data":"{\u0022token\u0022:\u0022t0k\u0022}"})", R"({"data":"{\u0022token\u0022:\u0022***\u0022}"})"},
        {R"({"data":"{\"token\":\t\"t0k\"}"})", R"({"data":"{\"token\":\t\"***\"}"})"},
        // Percent-encoded: a name, a separator, a form body holding indented JSON.
        {"%74oken=abc&x=1", "%74oken=***&x=1"},
        {"url=http%3A%2F%2Fh%2Fa%3Ftoken%3Dabc%26x%3D1", "url=http%3A%2F%2Fh%2Fa%3Ftoken%3D***%26x%3D1"},
        {"data=%7B%0A%20%20%22password%22%3A%20%22p%40ss%22%2C%0A%20%20%22n%22%3A%201%0A%7D",
         "data=%7B%0A%20%20%22password%22%3A%20%22***%22%2C%0A%20%20%22n%22%3A%201%0A%7D"},
        {"data=%7B%22token%22%3A+%22abc%22%7D", "data=%7B%22token%22%3A+%22***%22%7D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        traces.clear();
        Debug::qzTrace(c.line);
        ASSERT_EQ(traces.size(), 1u);
        EXPECT_EQ(traces[0], c.written);
    }
}

TEST_F(DebugTest, AnUnclosedSecretIsHiddenToTheEnd)
{
    EXPECT_EQ(Debug::redact(R"(reply {"token":"abc)"), R"(reply {"token":"***)");
    EXPECT_EQ(Debug::redact(R"(x {"session":{"a":"}")"), R"(x {"session":***)");
}

} // namespace
