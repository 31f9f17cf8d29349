// The stage in an SDL window: the window's events become the runtime's. Needs a display (see
// support/DisplayNeeded.h). The key table needs none.
#include "platform/stage/NativeStage.h"

#include "platform/ErrorEvent.h"
#include "platform/Event.h"
#include "platform/ManualLoop.h"
#include "platform/PostToLoop.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/Stage3D.h"
#include "platform/native/Capabilities.h"
#include "platform/native/Mouse.h"
#include "platform/native/NativeApplication.h"
#include "platform/stage/KeyMapping.h"
#include "platform/stage/Keyboard.h"
#include "platform/stage/KeyboardEvent.h"
#include "platform/stage/MouseEvent.h"

#include "support/DisplayNeeded.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace platform;
using Strings = std::vector<std::string>;

TEST(KeyMapping, WindowKeysBecomeTheRuntimesCodes)
{
    // `sym` and `mod` are what SDL reports for a key press; the other three are the expected
    // result.
    struct Case {
        SDL_Keycode sym;
        uint16_t mod;
        uint32_t code, location, charCode;
    };
    // The code names the key and ignores shift, while charCode follows it: `a` is 65 in each row,
    // but gives 'a' or 'A'. Caps lock and shift together cancel out. Both Enter keys share a code
    // and differ in location. Keypad 0 and 5 are both listed because SDL numbers keypad 0 after 9,
    // so one offset from SDLK_KP_0 cannot serve all the digits.
    const Case cases[] = {
        {SDLK_ESCAPE, 0, Keyboard::BACK, KeyLocation::STANDARD, 0},
        {SDLK_AC_BACK, 0, Keyboard::BACK, KeyLocation::STANDARD, 0},
        {SDLK_MENU, 0, Keyboard::MENU, KeyLocation::STANDARD, 0},
        {SDLK_a, 0, 65, KeyLocation::STANDARD, 'a'},
        {SDLK_a, KMOD_LSHIFT, 65, KeyLocation::STANDARD, 'A'},
        {SDLK_a, KMOD_CAPS | KMOD_RSHIFT, 65, KeyLocation::STANDARD, 'a'},
        {SDLK_7, 0, 55, KeyLocation::STANDARD, '7'},
        {SDLK_SLASH, KMOD_SHIFT, Keyboard::SLASH, KeyLocation::STANDARD, '?'},
        {SDLK_RETURN, 0, Keyboard::ENTER, KeyLocation::STANDARD, 13},
        {SDLK_KP_ENTER, 0, Keyboard::ENTER, KeyLocation::NUM_PAD, 13},
        {SDLK_KP_0, 0, Keyboard::NUMPAD_0, KeyLocation::NUM_PAD, '0'},
        {SDLK_KP_5, 0, Keyboard::NUMPAD_0 + 5, KeyLocation::NUM_PAD, '5'},
        {SDLK_RSHIFT, 0, Keyboard::SHIFT, KeyLocation::RIGHT, 0},
        {SDLK_LCTRL, 0, Keyboard::CONTROL, KeyLocation::LEFT, 0},
        {SDLK_F5, 0, Keyboard::F1 + 4, KeyLocation::STANDARD, 0},
        {SDLK_LEFT, 0, Keyboard::LEFT, KeyLocation::STANDARD, 0},
        {SDLK_F13, 0, 0, KeyLocation::STANDARD, 0}, // no code in the runtime: not reported
    };
    for (const Case& c : cases) {
        const KeyMapping::Key k = KeyMapping::fromWindow(c.sym, c.mod);
        EXPECT_EQ(k.code, c.code) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(k.location, c.location) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(k.charCode, c.charCode) << SDL_GetKeyName(c.sym);
    }
}

namespace {

// Opens real windows, so it sets up nothing unless there is a display. Tests push SDL events by
// hand and let one loop turn deliver them to the stage.
struct WindowStageOnDisplay : ManualLoop {
    void SetUp() override
    {
        // Stands first so that the loop and the poster are not set up when there is no display to
        // test on.
        QZ_NEED_DISPLAY();
        ManualLoop::SetUp();
        PostToLoop::setPoster([](PostToLoop::Task t) { Loop::instance().post(std::move(t)); });
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even when SetUp ended early. With no display nothing was set
        // up, so there is nothing to undo.
        if (!NativeStage::displayNamed()) return;
        PostToLoop::setPoster(nullptr);
        // The window test changes the screen DPI and the cursor, which are shared by the whole
        // process.
        Capabilities::reset();
        Mouse::reset();
        NativeApplication::resetForTests();
        ManualLoop::TearDown();
    }

    // SDL copies the event into its queue, so callers may change and push the same struct again. A
    // result of 0 means that an event filter dropped it.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event key(Uint32 type, SDL_Keycode sym)
    {
        // Zeroed first, so the modifiers and the repeat count are 0 and the press counts as plain.
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        return e;
    }
};

} // namespace

TEST_F(WindowStageOnDisplay, WindowEventsBecomeStageEvents)
{
    // 1 serves as a marker: if it is still there after the window opens, the window did not set a
    // DPI.
    Capabilities::setScreenDPI(1); // the window replaces it where it can tell
    auto stage = NativeStage::window(320, 240, "stage test");
    EXPECT_TRUE(stage->isWindow());
    EXPECT_EQ(stage->stageWidth(), 320);
    EXPECT_EQ(stage->stageHeight(), 240);
    EXPECT_GT(stage->fullScreenWidth(), 0u);
    EXPECT_TRUE(Mouse::supportsCursor());
    float dpi = 0; // where the display server does not say, the setting stays
    // Asks SDL for the first display's diagonal DPI, to know which of the two outcomes to expect
    // on this machine.
    const bool told = SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0;
    EXPECT_EQ(Capabilities::screenDPI(), told ? double(dpi) : 1.0);
    Mouse::setCursor("button"); // shown without complaint

    Strings seen;
    for (const char* type : {"keyDown", "keyUp", "mouseDown", "mouseUp", "mouseWheel", "resize", "orientationChange"}) {
        stage->addEventListener(type, [&](Event& e) {
            std::string line = e.type();
            if (auto* k = dynamic_cast<KeyboardEvent*>(&e)) line += " " + std::to_string(k->keyCode());
            if (auto* m = dynamic_cast<MouseEvent*>(&e))
                line += " " + std::to_string(int(m->stageX())) + "," + std::to_string(int(m->stageY()));
            // Button events have a delta of 0, so only wheel lines end in one.
            if (auto* m = dynamic_cast<MouseEvent*>(&e); m && m->delta() != 0)
                line += " delta " + std::to_string(m->delta());
            if (e.type() == Event::RESIZE)
                line += " " + std::to_string(stage->stageWidth()) + "x" + std::to_string(stage->stageHeight());
            seen.push_back(line);
        });
    }
    // Pumping first moves waiting window system messages into SDL's queue, where the flush can
    // drop them. Otherwise a size or focus message from opening could mix with the events pushed
    // below.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); // what the window server said on opening
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    push(key(SDL_KEYUP, SDLK_ESCAPE));
    push(key(SDL_KEYDOWN, SDLK_F13)); // no runtime code: dropped
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.x = 10;
    button.button.y = 20;
    push(button);
    button.type = SDL_MOUSEBUTTONUP;
    // The position stays at 10,20 from the press, so a mouseUp line could only come from the right
    // button being taken for the left.
    button.button.button = SDL_BUTTON_RIGHT; // only the left button is the runtime's
    push(button);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // SDL counts turns towards the user as negative, and the stage keeps the sign: the line ends
    // in "delta -2".
    wheel.wheel.y = -2; // towards the user
    wheel.wheel.mouseX = 30;
    wheel.wheel.mouseY = 40;
    push(wheel);
    wheel.wheel.y = 0; // sideways only: not the runtime's
    wheel.wheel.x = 1;
    push(wheel);
    // One turn empties the queue: seven events went in and four lines come out, without F13, the
    // right button and the sideways wheel.
    loop->runOnce(0);
    EXPECT_EQ(seen, (Strings{"keyDown 16777238", "keyUp 16777238", "mouseDown 10,20", "mouseWheel 30,40 delta -2"}));

    seen.clear();
    stage->resize(400, 300);
    loop->runOnce(0); // the window's own report of the new size says nothing new
    // From 320x240 to 400x300 the stage stays landscape, so there is no orientationChange.
    EXPECT_EQ(seen, (Strings{"resize 400x300"}));
    stage->resize(300, 400); // turned to portrait
    loop->runOnce(0);
    stage->resize(400, 300);
    loop->runOnce(0);
    // `seen` was not cleared since the first resize, so the list holds all three, and a repeated
    // report from the window would show as an extra line.
    EXPECT_EQ(seen, (Strings{"resize 400x300", "resize 300x400", "orientationChange", "resize 400x300",
                             "orientationChange"}));

    // Drawing goes to the window's surface.
    auto stage3D = stage->stage3Ds().at(0);
    stage3D->requestContext3D();
    auto ctx = stage3D->context3D();
    ASSERT_TRUE(ctx);
    EXPECT_NE(ctx->driverInfo().find("SDL window"), std::string::npos) << ctx->driverInfo();
    // The same size as the window after the last resize.
    ctx->configureBackBuffer(400, 300, 0, false);
    ctx->clear(0, 0, 1, 1);
    ctx->present();

    // Closing the window ends the run; the stage takes its context with it.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    loop->runOnce(0);
    EXPECT_TRUE(stage->closed());
    // A loop that had not been asked to quit would keep running, and the test would hang here.
    loop->run(); // returns at once: the window asked the loop to quit
    // `ctx` and `stage3D` keep their objects alive past the stage, so the test can see what each
    // answers once the window is gone.
    stage.reset();
    EXPECT_EQ(ctx->driverInfo(), "Disposed");
    std::string refused;
    stage3D->addEventListener("error", [&](Event& e) { refused = static_cast<ErrorEvent&>(e).text(); });
    stage3D->requestContext3D(); // the window is gone
    // The refusal arrives as an error event on a loop turn, not as an exception from the request.
    loop->runOnce(0);
    EXPECT_EQ(refused, "The window is closed");
}
