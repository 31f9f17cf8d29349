/*
 * Supplies the default interface link, which works out font sizes and remembers a busy flag, and
 * finds or replaces the current link through the services registry.
 */
#include "qz/common/InterfaceLink.h"

#include "qz/common/DesignFontSize.h"
#include "qz/common/Services.h"

namespace qz::common {

namespace {
class DefaultInterface final : public InterfaceLink {
public:
    std::int32_t getFontSizeFromPC(double size) override { return DesignFontSize::getFontSizeFromPC(size); }
    std::int32_t normalFontSize() override { return sizes_.NORMAL(); }

    // A flag, not a count: two shows and one hide leave it false.
    void showLoading(std::int32_t, const std::string&) override { loading_ = true; }
    void hideLoading() override { loading_ = false; }
    bool isLoading() const override { return loading_; }

private:
    // Held per object, so a new default computes its normal size afresh.
    DesignFontSize::NamedSizes sizes_;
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
