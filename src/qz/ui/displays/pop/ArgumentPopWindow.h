#pragma once
// The least form of a pop-up that the data managers make by name with constructor arguments
// (qz/ui/data/Screens.h): it writes "NAME.new ARGS" in the ordered log when it is given them, and
// shows each argument as a line of JSON. A pop-up the managers call again also implements its
// calls' interface (qz/ui/data/ScreenCalls.h), writing each call with `recordCall`:
//
//   class ShowTeamPopWindow : public ArgumentPopWindow, public data::ShowTeamPopWindowCalls {
//   public:
//       ShowTeamPopWindow() : ArgumentPopWindow("ShowTeamPopWindow") {}
//       void updateTeamCell() override { recordCall("updateTeamCell"); }
//   };
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/pop/LeastPopWindow.h"

#include <string>
#include <string_view>

namespace qz::ui::displays::pop {

class ArgumentPopWindow : public LeastPopWindow, public data::MadeWithArguments {
public:
    void construct(const base::Value& args) override;

protected:
    explicit ArgumentPopWindow(std::string className);

    void recordCall(std::string_view call, const base::Value& args = base::Value()) const
    {
        data::recordScreenCall(className_, call, args);
    }

private:
    std::string className_;
};

} // namespace qz::ui::displays::pop
