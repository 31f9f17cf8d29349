#pragma once
// What the account service is sent and what it answers, read and written apart from the requests
// that carry them (GameClientAccount.cpp), so that each reader holds on any text.
//
// Forms go out as the form encoding of their fields in order (each name and value UTF-8,
// percent-encoded). Replies arrive as text: a bare integer code (registration, password change,
// the server last entered, and the socket platform's plain login), or a JSON object (the login,
// the password reset, the server list).
#include "base/Value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qz::game::account {

using Form = std::vector<std::pair<std::string, std::string>>;

// The form body of `form`, its fields in order.
std::string encodeForm(const Form& form);

// The integer value of a code: a number, or a text holding one (blanks around it allowed), cut to
// an int32 as the service's codes are. None for a missing field, null, an empty or blank text, a
// text that is no number, NaN, an infinity and every other kind: such a code is no answer.
std::optional<std::int32_t> codeOf(const base::Value& field);
// The code of a bare-code reply.
std::optional<std::int32_t> codeOfText(std::string_view text);

// The text of the login replies' code (2 to 5), "登陆失败~" for any other or none.
std::string loginText(std::optional<std::int32_t> code);

// A field read as text: none when missing or null; a number or flag as its text.
std::optional<std::string> textOf(const base::Value& field);

// The longest JSON reply of the account service read, and the most it may build.
inline constexpr std::size_t kMaxReplyBytes = std::size_t(4) << 20;

// The login reply ("auth.php"). None when the text is not a JSON object.
struct LoginReply {
    base::Value object;                // the whole reply
    base::Value err;                   // as received; undefined when missing
    std::optional<std::int32_t> code;  // codeOf(err)
    std::optional<std::string> openid; // the session
    std::optional<std::string> sig;
};
std::optional<LoginReply> readLoginReply(std::string_view text);

// The password-reset reply. None when the text is not a JSON object.
struct ResetReply {
    std::optional<std::int32_t> status;
};
std::optional<ResetReply> readResetReply(std::string_view text);

// The server list. None when the text is not a JSON object. `adinfo` is the advert when the reply
// has one that is not empty (no text, no members); undefined otherwise.
struct ServerListReply {
    base::Value reply;
    base::Value adinfo;
};
std::optional<ServerListReply> readServerList(std::string_view text);

// Whether a reply text is a login token (the socket platform's plain login, a channel's token):
// exactly 32 characters.
bool isLoginToken(std::string_view text);

} // namespace qz::game::account
