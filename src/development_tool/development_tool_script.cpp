/*
 * Drives the development tool from a job: it opens one tab, then presses the tool's buttons by
 * name. Update is the only entry point and does at most one thing per call: wait, open the tool,
 * or press through PressNext. The index next_ carries the progress, and setting it to the size of
 * presses_ ends the script early, whether the tool could not be opened or a name was not found.
 */
#include "development_tool/development_tool_script.h"

#include <fmt/format.h>

#include <utility>

#include "development_tool/development_tool_controller.h"
#include "development_tool/development_tool_installer.h"
#include "run/gameplay_manager.h"

namespace game {

DevelopmentToolScript::DevelopmentToolScript(std::string tab, bool atRunLoop,
                                             std::vector<std::string> presses, std::ostream& out)
    : tab_(std::move(tab)), atRunLoop_(atRunLoop), presses_(std::move(presses)), out_(out) {}

void DevelopmentToolScript::Update(int64_t frame, bool menuShown) {
    if (!opened_) {
        const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
        const bool ready =
            atRunLoop_ ? gameplay && gameplay->CurrentState() == GameplayState::Loop : menuShown;
        if (!ready) return;
        opened_ = true;
        // The opening counts as an action too: opened at frame 100, the first press comes at frame
        // 130 and the second at 160.
        lastActionAt_ = frame;
        // Told either way; without the tool there is nothing to press.
        if (!OpenDevelopmentToolTab(tab_, out_)) next_ = presses_.size();
        return;
    }
    if (next_ >= presses_.size() || frame - lastActionAt_ < kFramesBetweenPresses) return;
    lastActionAt_ = frame;
    PressNext(frame);
}

void DevelopmentToolScript::PressNext(int64_t frame) {
    // The index moves on before the outcome is known, so a button that refuses the press is
    // skipped and not tried again.
    const std::string& name = presses_[next_++];
    DevelopmentToolController* tool = DevelopmentToolController::Instance();
    // The rows as they stand now (the run may have put up its screens since the tab was built), as a tester
    // sees them on choosing the tab again.
    if (tool != nullptr && tool->EditorShown()) tool->SelectTab(tool->CurrentTab());
    bool shown = false;
    if (tool != nullptr) {
        for (const DevelopmentToolControl& control : tool->Controls())
            shown = shown || (control.kind == DevelopmentToolControlKind::Button && control.label == name &&
                              control.object);
    }
    // shown can only be true when tool is not null, so the calls on tool below this check need no
    // test of their own.
    if (!shown) {
        out_ << fmt::format("press: {} not found at frame {}\n", name, frame);
        notFound_ = true;
        next_ = presses_.size();
        return;
    }
    if (!tool->Press(name)) {
        out_ << fmt::format("press: {} missed at frame {}: not interactable\n", name, frame);
        return;
    }
    out_ << fmt::format("press: {} at frame {}\n", name, frame);
    out_ << fmt::format("dev-tool: status {}\n", tool->Status());
}

}  // namespace game
