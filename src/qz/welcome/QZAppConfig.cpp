/*
 * Reads the configuration once and answers the getters from the kept object. They go through text,
 * which calls readConfig first, so no caller has to load anything. Null in _objConfig means not
 * read yet; a missing file and a caught error both leave an empty object there, so neither is
 * tried again.
 */
#include "qz/welcome/QZAppConfig.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Trace.h"
#include "platform/files/File.h"
#include "qz/common/FileText.h"
#include "qz/common/Services.h"

#include <memory>

namespace qz::welcome {

QZAppConfig& QZAppConfig::getInstance()
{
    return common::Services::get<QZAppConfig>();
}

QZAppConfig::QZAppConfig()
{
    common::Services::admit<QZAppConfig>("please use QZAppConfig.getInstance() instead!");
}

void QZAppConfig::readConfig()
{
    if (!_objConfig.isNull()) return;
    std::string text = "{}";
    try {
        const platform::File file = platform::File::applicationDirectory().resolvePath(FILE_NAME);
        if (file.exists()) text = common::FileText::read(file, kMaxFileBytes);
        _objConfig = base::Json::parse(text);
    } catch (const base::Error& e) {
        base::trace(std::string(FILE_NAME) + " cannot be read (" + e.toString() + "); using no settings");
        _objConfig = base::Value::object();
    }
    // Without this, a file holding null would look unread and be read again at the next getter.
    if (_objConfig.isNull()) _objConfig = base::Value::object(); // the text "null"
}

std::optional<std::string> QZAppConfig::text(const char* key)
{
    readConfig();
    // Presence is tested, not content: a key with an empty text gives that text, not none.
    if (!_objConfig.has(key)) return std::nullopt;
    return _objConfig.get(key).toString();
}

std::optional<std::string> QZAppConfig::cid()
{
    return text("cid");
}

std::optional<std::string> QZAppConfig::iosupdateurl()
{
    return text("iosupdateurl");
}

std::optional<std::string> QZAppConfig::countlykey()
{
    return text("countlykey");
}

} // namespace qz::welcome
