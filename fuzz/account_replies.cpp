// The account service's four reply readers on arbitrary text: the bare code, the login reply, the
// password-reset reply and the server list. None throws; a text is read as one of the three JSON
// replies exactly when it is a JSON object; what a reader keeps agrees with the object it read; a
// code read from a text is the one read from the same text as a field; the login text is one of
// the five.
#include "JsonText.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/TraceSwitch.h"
#include "base/Value.h"
#include "qz/game/AccountReplies.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace qz::game::account;

void check(bool ok)
{
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        base::dropTraces();
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto code = codeOfText(text);
    check(code == codeOf(base::Value(std::string(text))));
    if (code) check(codeOfText(std::to_string(*code)) == code);
    static const std::array<std::string, 5> texts = {"db 错误", "密码错误", "账号不存在", "参数错误", "登陆失败~"};
    const std::string shown = loginText(code);
    bool known = false;
    for (const auto& t : texts) known = known || t == shown;
    check(known);

    const bool object = fuzzsupport::isJsonObject(text);
    const auto login = readLoginReply(text);
    const auto reset = readResetReply(text);
    const auto list = readServerList(text);
    check(login.has_value() == object && reset.has_value() == object && list.has_value() == object);
    if (!object) return 0;

    check(login->object.isObject());
    check(login->code == codeOf(login->err));
    check(login->openid == textOf(login->object["openid"]));
    check(login->sig == textOf(login->object["sig"]));
    check(reset->status == codeOf(base::Json::parse(text)["status"]));
    check(list->reply.isObject());
    if (!list->adinfo.isUndefined()) {
        check(list->adinfo == list->reply["adinfo"]);
        check(!list->adinfo.isNullish());
    }
    // What the client hands on can be written back as JSON.
    try {
        (void)base::Json::stringify(login->object);
        (void)base::Json::stringify(list->reply);
    } catch (const base::Error&) {
        // A value too large to write is refused with an error, as any reply would be.
    }
    return 0;
}
