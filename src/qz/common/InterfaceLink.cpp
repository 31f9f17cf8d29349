#include "qz/common/InterfaceLink.h"

#include "base/Numbers.h"
#include "qz/common/Constants.h"

namespace qz::common {

namespace {
class DefaultInterface final : public InterfaceLink {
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

    void showLoading(std::int32_t, const std::string&) override { loading_ = true; }
    void hideLoading() override { loading_ = false; }
    bool isLoading() const override { return loading_; }

private:
    std::int32_t normal_ = -1;
    bool loading_ = false;
};

std::shared_ptr<InterfaceLink>& slot()
{
    static std::shared_ptr<InterfaceLink> link = std::make_shared<DefaultInterface>();
    return link;
}
} // namespace

InterfaceLink& InterfaceLink::current()
{
    return *slot();
}

void InterfaceLink::install(std::shared_ptr<InterfaceLink> link)
{
    slot() = link ? std::move(link) : std::make_shared<DefaultInterface>();
}

} // namespace qz::common
