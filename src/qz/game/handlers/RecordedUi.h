#pragma once
// The UiLink that stands in until the interface shell installs its own, and in every test of the
// game layer: each call becomes one entry of an ordered log (and one trace line "[ui] ..."), and
// what the shell would make is a stand-in.
//
// Entries, by call:
//   makeUiRoot 0
//   initRegisterUiTypes                              (of a RecordedUiRoot it made)
//   swapComplete CACHED                              (of a RecordedUiRoot it made; "true"/"false")
//   swapPage CODE, createFightView, ...              (of a RecordedUiRoot it made; see there)
//   showSystemNotice TEXT
//   open NoticePopWindow TITLE | TEXT | ok | 1 | modal     (a pop-up: its class, each argument,
//   open LevelUpWindow 10 | back                           how it is shown: modal, back, front)
//   open ChongZhiConfirmWindow | modal
//   showPubNotice
//   refreshStoreFirstPay NAME                        (the page's name, Placeholder's the screen's)
//   refreshChongZhiPop NAME
//   playerConfig JSON                                (the flags as compact JSON)
//   showChanelView JSON                              (only when a login page is on the board)
//   loginRefused
// A pop-up's argument shows as its text, "ok" for an OK action, other values as compact JSON.
// The data centre's manager stubs write their calls here too (note).
// A pop-up's entry keeps its OK action, so a test can press OK. The pop-ups are plain sprites named
// after the window class, shown nowhere; the root is a RecordedUiRoot.
#include "qz/game/handlers/UiLink.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace qz::game::handlers {

class RecordedUi : public UiLink {
public:
    struct Call {
        std::string what;
        OkAction onOk;
    };
    using Log = std::vector<Call>;

    // The log keeps at least the newest kKept entries: once it holds twice as many, the oldest
    // kKept go.
    static constexpr std::size_t kKept = 1024;

    RecordedUi();

    std::shared_ptr<UiRoot> makeUiRoot(std::int32_t mode) override;
    void showSystemNotice(const std::string& text) override;
    std::shared_ptr<engine::display::DisplayObject> openPopUp(const PopUp& popUp, const base::Value& args) override;
    void showPubNotice(const std::shared_ptr<net::data::message::MessageChat>& msg) override;
    void refreshStoreFirstPay(const std::shared_ptr<engine::display::DisplayObject>& page) override;
    void refreshChongZhiPop(const std::shared_ptr<engine::display::DisplayObject>& pop) override;
    void playerConfig(const base::Value& config) override;
    // True, and an entry, when the page board holds an instance of the directory's "LoginPage2";
    // false, and no entry, otherwise.
    bool showChanelView(const base::Value& reply) override;
    void loginRefused() override;

    // Every call so far, oldest first.
    const Log& calls() const { return *log_; }
    // Their texts.
    std::vector<std::string> lines() const;
    // The OK action of the last pop-up opened, or an empty one.
    OkAction lastOk() const;

    // Appends an entry to `log` and writes its trace line.
    static void record(Log& log, std::string what, OkAction onOk = {});
    // Appends an entry to the installed link's log when that is a RecordedUi; otherwise only traces
    // it. What stands in for the game's other neighbours (the data managers) writes here, so that
    // one log holds every call in order.
    static void note(std::string what);

protected:
    // The log, shared with the roots this link made.
    const std::shared_ptr<Log>& log() const { return log_; }

private:
    std::shared_ptr<Log> log_;
};

} // namespace qz::game::handlers
