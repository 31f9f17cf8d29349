#pragma once
// The ring tournament's help: the standard frame with a close button, titled as it is made (the ring
// page makes it as "擂台战说明"), over the tournament's schedule, prizes, sign-up and fights in one
// left-aligned text. The close button and the back key close it.
//
// Ownership: holds its text and a texture pool of its own, released when it is disposed; it leaves
// the back-key queue then.
#include "qz/ui/common/IReturnable.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::text {
class TextField;
}

namespace qz::ui::displays::fire {

class LeitaiHelpPopWindow : public components::QZPopupWindow,
                            public common::IReturnable,
                            public data::MadeWithArguments {
public:
    // The help text, line by line; each line ends with a line break.
    static const std::string& helpText();

    explicit LeitaiHelpPopWindow(std::string title = "擂台战说明");
    ~LeitaiHelpPopWindow() override;

    // Made by name: [title].
    void construct(const base::Value& args) override;

    void closeWindow() override;
    void dispose() override;
    void returnToLastPnl() override;

    const std::shared_ptr<engine::text::TextField>& contentText() const { return _contentText; }

protected:
    void configUI() override;

private:
    void faceLoadComplete();

    std::int32_t _poolid = 0;
    std::string _title;
    std::shared_ptr<engine::text::TextField> _contentText;
};

} // namespace qz::ui::displays::fire
