#include "qz/common/ChannelLink.h"

#include "qz/common/Services.h"

namespace qz::common {

namespace {

class NoChannel final : public ChannelLink {
public:
    bool hasAdapter() const override { return false; }
    bool isIOSPlatform() const override { return false; }
    bool initialized() const override { return false; }
    void platformInit() override {}
    void login() override {}
    bool islogin() override { return false; }
    void switchAccount() override {}
    void userCenter() override {}
    void bbs() override {}
    bool needUserCenterMenu() const override { return false; }
    bool needSwitchAccountMenu() const override { return false; }
    bool needBBSMenu() const override { return false; }
    void setInitCallback(Notify) override {}
    void setLoginCallback(LoginCallback) override {}
    void setLogoutCallback(Notify) override {}
    void setPayCallback(Notify) override {}
};

} // namespace

ChannelLink& ChannelLink::current()
{
    return Services::get<ChannelLink>([] { return std::make_shared<NoChannel>(); });
}

void ChannelLink::install(std::shared_ptr<ChannelLink> link)
{
    Services::install(std::move(link));
}

} // namespace qz::common
