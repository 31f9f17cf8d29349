#include "qz/common/Debug.h"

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
