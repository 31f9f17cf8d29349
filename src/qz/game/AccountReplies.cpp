/*
 * Turns form fields into a request body and reply texts into typed results. JSON replies pass
 * through objectOf(), which gives none for text that is not an object, and their codes through
 * codeOf(), which bare-code replies share. An empty result means no usable reply; a reply whose
 * code alone is unusable still comes back, with that code empty.
 */
#include "qz/game/AccountReplies.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Utf16.h"
#include "platform/net/URLVariables.h"

#include <cmath>

namespace qz::game::account {

namespace {

bool blank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

std::optional<base::Value> objectOf(std::string_view text)
{
    try {
        base::Value parsed = base::Json::parse(text, kMaxReplyBytes);
        // Valid JSON of another kind, such as a bare 12, is refused too.
        if (parsed.isObject()) return parsed;
    } catch (const base::Error&) {
        // Not JSON: no reply.
    }
    return std::nullopt;
}

// An advert counts when it holds something: not missing, null, false, an empty text, or an object
// or array without members.
bool filled(const base::Value& v)
{
    if (v.isObject() || v.isArray()) return !v.keys().empty();
    return v.toBool();
}

} // namespace

std::string encodeForm(const Form& form)
{
    platform::URLVariables variables;
    for (const auto& [name, value] : form) variables.add(name, value);
    return variables.toString();
}

std::optional<std::int32_t> codeOf(const base::Value& field)
{
    double n = 0;
    if (field.isNumber()) {
        n = field.toNumber();
    } else if (field.isString()) {
        // Stopped before the conversion, so that an empty reply cannot pass for code 0.
        if (blank(field.asString())) return std::nullopt;
        n = field.toNumber();
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(n)) return std::nullopt;
    return base::toInt32(n);
}

std::optional<std::int32_t> codeOfText(std::string_view text)
{
    return codeOf(base::Value(std::string(text)));
}

std::string loginText(std::optional<std::int32_t> code)
{
    // No case is -1, so a missing code takes the default text.
    switch (code.value_or(-1)) {
    case 2: return "db 错误";
    case 3: return "密码错误";
    case 4: return "账号不存在";
    case 5: return "参数错误";
    default: return "登陆失败~";
    }
}

std::optional<std::string> textOf(const base::Value& field)
{
    // An empty text is not null and comes back as a present, empty value.
    if (field.isNullish()) return std::nullopt;
    return field.toString();
}

std::optional<LoginReply> readLoginReply(std::string_view text)
{
    auto object = objectOf(text);
    if (!object) return std::nullopt;
    LoginReply reply;
    reply.err = object->get("err");
    reply.code = codeOf(reply.err);
    reply.openid = textOf(object->get("openid"));
    reply.sig = textOf(object->get("sig"));
    // Moved last, because the fields above are read from it.
    reply.object = std::move(*object);
    return reply;
}

std::optional<ResetReply> readResetReply(std::string_view text)
{
    const auto object = objectOf(text);
    if (!object) return std::nullopt;
    return ResetReply{codeOf(object->get("status"))};
}

std::optional<ServerListReply> readServerList(std::string_view text)
{
    auto object = objectOf(text);
    if (!object) return std::nullopt;
    ServerListReply list;
    const base::Value adinfo = object->get("adinfo");
    if (filled(adinfo)) list.adinfo = adinfo;
    list.reply = std::move(*object);
    return list;
}

bool isLoginToken(std::string_view text)
{
    // Counts UTF-16 units, not bytes: 32 Chinese characters take 96 bytes in UTF-8 and still count
    // as 32. The characters themselves are not looked at.
    return base::utf16::length(text) == 32;
}

} // namespace qz::game::account
