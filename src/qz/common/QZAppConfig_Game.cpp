#include "qz/common/QZAppConfig_Game.h"

#include "base/Error.h"
#include "base/Json.h"
#include "platform/files/File.h"
#include "qz/common/FileText.h"

#include <memory>

namespace qz::common {

namespace {
bool creating = false;
std::shared_ptr<QZAppConfig_Game>& slot()
{
    static std::shared_ptr<QZAppConfig_Game> inst;
    return inst;
}
} // namespace

QZAppConfig_Game& QZAppConfig_Game::getInstance()
{
    auto& inst = slot();
    if (!inst) {
        creating = true;
        try {
            inst = base::make<QZAppConfig_Game>();
        } catch (...) {
            creating = false;
            throw;
        }
        creating = false;
    }
    return *inst;
}

void QZAppConfig_Game::resetInstanceForTests()
{
    slot().reset();
}

QZAppConfig_Game::QZAppConfig_Game()
{
    if (!creating) throw base::Error("please use QZAppConfig.getInstance() instead!");
}

void QZAppConfig_Game::readConfig()
{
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
