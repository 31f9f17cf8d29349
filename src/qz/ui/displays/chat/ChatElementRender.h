#pragma once
// One line of a chat list: the sender ("name(VIPn)：", or "name：" below VIP 1) and the message
// under it, both text in the one layer "layerText", so every row of the list draws in one batch.
// Every row is 100s high, whatever its text (s = Constants::uiScale()).
//
// A message longer than MAX_CHARS characters is cut to its first CUT_CHARS, and the cut is written
// back into the line's record, so the stored line keeps it. Characters count as the text engine
// counts them (UTF-16 units), and the cut never splits one (a pair is dropped whole).
//
// Ownership: the two texts are filed into the container's layer when the row is pushed.
#include "qz/ui/components/QzLayerElementRender.h"

#include <memory>
#include <string>

namespace engine::text {
class TextField;
}

namespace qz::ui::displays::chat {

class ChatElementRender : public components::QzLayerElementRender {
public:
    // The longest message shown whole, and the length a longer one is cut to.
    static constexpr std::int32_t MAX_CHARS = 60;
    static constexpr std::int32_t CUT_CHARS = 59;

    // `entry` is a chat list entry {content: the line's record, time}.
    explicit ChatElementRender(base::Value entry);

    // The sender's line as shown: the name, "(VIP" n ")" above VIP 0, and "：".
    static std::string senderText(const std::string& name, std::int32_t vip);
    // The message cut as above (unchanged when it is not too long).
    static std::string cutMessage(const std::string& message);

    const std::shared_ptr<engine::text::TextField>& txtName() const { return _txtName; }
    const std::shared_ptr<engine::text::TextField>& txtContent() const { return _txtContent; }

    void initUI() override;

protected:
    std::vector<std::string> makeLayerNames() const override;

private:
    std::shared_ptr<engine::text::TextField> _txtName;
    std::shared_ptr<engine::text::TextField> _txtContent;
};

} // namespace qz::ui::displays::chat
