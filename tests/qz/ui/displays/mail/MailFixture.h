#pragma once
// The mail page on the interface root (the chat pages' fixture: the data managers installed, the
// network client made, its requests traced): mails made, stored or delivered, the page opened by
// its code, its rows as the list shows them.
#include "qz/ui/displays/chat/ChatFixture.h"

#include "kit/data/ListCollection.h"
#include "qz/net/data/mail/MailRecords.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/mail/MailItemRender2.h"
#include "qz/ui/displays/mail/MailPage.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace ui_test {

class MailTest : public ChatTest {
protected:
    using MailPage = qz::ui::displays::mail::MailPage;
    using MailRow = qz::ui::displays::mail::MailItemRender2;
    using MailItem = qz::net::data::mail::MailItem;
    using MailList = qz::net::data::mail::MailList;

    static std::shared_ptr<MailItem> mail(std::int32_t type, std::int32_t status, std::string content = "",
                                          std::int32_t serverid = 1, std::int32_t playerid = 100,
                                          std::string name = "忍者甲", std::int32_t time = 60)
    {
        auto out = base::make<MailItem>();
        out->type = type;
        out->status = status;
        out->content = std::move(content);
        out->serverid = serverid;
        out->playerid = playerid;
        out->name = std::move(name);
        out->time = time;
        return out;
    }
    static std::shared_ptr<MailList> mailList(std::initializer_list<std::shared_ptr<MailItem>> mails)
    {
        auto out = base::make<MailList>();
        for (const auto& m : mails) out->mails.array.push_back(m);
        return out;
    }
    // Kept under "MailData" as the mail listener keeps it, without a delivery.
    static void store(const std::shared_ptr<MailList>& list)
    {
        qz::ui::data::ManagerSupport::save("MailData", base::Value(list));
    }

    std::shared_ptr<MailPage> openMail()
    {
        go("0107");
        return mailPage();
    }
    static std::shared_ptr<MailPage> mailPage()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<MailPage>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    // The mails the list shows, in order.
    static std::vector<std::shared_ptr<MailItem>> shown(const MailPage& page)
    {
        std::vector<std::shared_ptr<MailItem>> out;
        const auto rows = page.list()->dataProvider();
        for (std::int32_t i = 0; rows && i < rows->length(); ++i)
            out.push_back(rows->getItemAt(i).get("mailItem").asObject<MailItem>());
        return out;
    }
    // A row showing `item` in the page's atlas, on the page.
    static std::shared_ptr<MailRow> rowOf(MailPage& page, const std::shared_ptr<MailItem>& item)
    {
        auto row = base::make<MailRow>();
        row->setData(base::Value::object(
            {{"mailItem", base::Value(item)}, {"atlas", base::Value(page.getAtlas(MailPage::ATLAS))}}));
        page.addChild(row);
        return row;
    }
};

} // namespace ui_test
