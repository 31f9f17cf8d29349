/*
 * Parses the packaged configuration on demand and answers the getters from the kept object. Both
 * go through text, which calls readConfig before it looks up the key.
 */
#include "qz/common/QZAppConfig_Game.h"

#include "base/Json.h"
#include "platform/files/File.h"
#include "qz/common/FileText.h"
#include "qz/common/Services.h"

#include <memory>

namespace qz::common {

QZAppConfig_Game& QZAppConfig_Game::getInstance()
{
    return Services::get<QZAppConfig_Game>();
}

QZAppConfig_Game::QZAppConfig_Game()
{
    Services::admit<QZAppConfig_Game>("please use QZAppConfig.getInstance() instead!");
}

void QZAppConfig_Game::readConfig()
{
    // objConfig_ is assigned only after reading and parsing have both succeeded, so an exception
    // leaves it null and the next call starts over.
    if (!objConfig_.isNull()) return;
    const platform::File file = platform::File::applicationDirectory().resolvePath(FILE_NAME);
    objConfig_ = base::Json::parse(FileText::read(file, kMaxFileBytes));
}

std::optional<std::string> QZAppConfig_Game::text(const char* key)
{
    readConfig();
    if (!objConfig_.has(key)) return std::nullopt;
    return objConfig_.get(key).toString();
}

std::optional<std::string> QZAppConfig_Game::cid()
{
    return text("cid");
}

std::optional<std::string> QZAppConfig_Game::iosupdateurl()
{
    return text("iosupdateurl");
}

} // namespace qz::common
