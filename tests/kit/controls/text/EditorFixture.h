#pragma once
// The text editor's world in tests: the kit's stage and juggler, a headless native stage on a
// manual loop, a recording GPU context for the snapshot textures, and the engine's view port at
// the native stage's origin.
#include "base/Point.h"
#include "engine/core/RenderContext.h"
#include "engine/core/RenderSupport.h"
#include "kit/controls/text/StageTextTextEditor.h"
#include "kit/core/CurrentEngine.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/stage/Keyboard.h"
#include "platform/stage/KeyboardEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/text/NativeTextInput.h"
#include "platform/text/StageText.h"
#include "support/KitStage.h"
#include "support/RenderFixtures.h"

#include <memory>
#include <string>
#include <vector>

namespace editortest {

using kit::controls::text::StageTextTextEditor;

class EditorFixture : public testing_kit::KitStage {
protected:
    EditorFixture()
    {
        platform::Loop::reset(std::make_shared<platform::ManualClock>());
        native = platform::NativeStage::headless(640, 960, platform::NativeStage::HeadlessGpu::Recording);
        gpu = testing_render::GpuSession::recording(640, 960);
        kit::core::CurrentEngine::setNativeSource(
            [this] { return kit::core::CurrentEngine::Native{native, engineViewPort}; });
    }
    ~EditorFixture() override
    {
        kit::core::CurrentEngine::setNativeSource({});
        platform::StageText::setAvailable(true);
        engine::core::RenderContext::setHandleLostContext(false);
        gpu.reset();
        native.reset();
        platform::Loop::reset();
    }

    // An editor of the given place and size on the stage, with its events written down, after
    // the frame that makes its native input ready.
    std::shared_ptr<StageTextTextEditor> placed(double x, double y, double width, double height)
    {
        auto editor = base::make<StageTextTextEditor>();
        for (const char* type : {"change", "enter", "focusIn", "focusOut"})
            editor->addEventListener(type, [this, type] { seen.emplace_back(type); });
        editor->setFontFamily("Verdana");
        editor->setFontSize(20);
        editor->setColor(0x2B4C7E);
        editor->setX(x);
        editor->setY(y);
        editor->setSize(width, height);
        stage->addChild(editor);
        frame();
        return editor;
    }

    // One engine frame: the kit's part, then drawing the stage.
    void renderFrame()
    {
        frame();
        engine::core::RenderSupport support;
        support.nextFrame();
        stage->render(support, 1.0);
        support.finishQuadBatch();
    }

    void key(uint32_t code) { native->injectKey(platform::KeyboardEvent::KEY_DOWN, code); }

    std::shared_ptr<platform::NativeStage> native;
    std::unique_ptr<testing_render::GpuSession> gpu;
    base::Rectangle engineViewPort{0, 0, 640, 960};
    std::vector<std::string> seen;
};

} // namespace editortest
