#include "qz/common/InterfaceLink.h"

#include "base/Numbers.h"
#include "qz/common/Constants.h"
#include "qz/common/Services.h"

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
} // namespace

InterfaceLink& InterfaceLink::current()
{
    return Services::get<InterfaceLink>([] { return std::make_shared<DefaultInterface>(); });
}

void InterfaceLink::install(std::shared_ptr<InterfaceLink> link)
{
    Services::install(std::move(link));
}

} // namespace qz::common
