#pragma once
// The events hub's pages through the shared picture fixture: the hub "04" on the page board and a
// page of it chosen by its cell's class, as a player taps its header.
#include "support/ScreenPictures.h"

#include "qz/ui/GameUI.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace screen_test {

class HubPictureTest : public ScreenPictureTest {
protected:
    static std::shared_ptr<qz::ui::displays::qiyu::QiYuPage> hub()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<qz::ui::displays::qiyu::QiYuPage>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    // The `nth` page of the class named chosen in the hub.
    void choose(const std::string& className, int nth = 0)
    {
        const auto page = hub();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->scroll(), nullptr);
        const auto& cells = page->scroll()->cells();
        std::int32_t at = -1;
        for (std::size_t i = 0; i < cells.size() && at < 0; ++i)
            if (cells[i]->className() == className && nth-- == 0) at = std::int32_t(i);
        ASSERT_GE(at, 0) << className << " is listed";
        page->headerList()->setSelectedItemIndex(at);
        run(40);
    }
};

} // namespace screen_test
