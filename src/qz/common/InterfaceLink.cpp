#include "qz/common/InterfaceLink.h"

#include "base/Numbers.h"
#include "qz/common/Constants.h"

namespace qz::common {

namespace {
class DefaultFontSizes final : public InterfaceLink {
public:
    std::int32_t getFontSizeFromPC(double size) override
    {
        return base::toInt32(size * Constants::DEFAULT_DPI / Constants::DEFAULT_PC_DPI * Constants::uiScale());
    }
    std::int32_t normalFontSize() override
    {
        if (normal_ == -1) normal_ = getFontSizeFromPC(6);
        return normal_;
    }

private:
    std::int32_t normal_ = -1;
};

std::shared_ptr<InterfaceLink>& slot()
{
    static std::shared_ptr<InterfaceLink> link = std::make_shared<DefaultFontSizes>();
    return link;
}
} // namespace

InterfaceLink& InterfaceLink::current()
{
    return *slot();
}

void InterfaceLink::install(std::shared_ptr<InterfaceLink> link)
{
    slot() = link ? std::move(link) : std::make_shared<DefaultFontSizes>();
}

} // namespace qz::common
