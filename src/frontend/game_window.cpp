/*
 * Runs an SDL window for the game: a hook in the host's input phase draws and shows the current
 * frame, then empties SDL's event queue into the engine's input. Everything hangs on one State,
 * which Open fills in stages and GameWindow's methods work through. Positions pass through three
 * spaces, window units, renderer output pixels and the game's screen, with the letterboxed
 * viewport between the last two. Presses are offered to the overlays before the game's UI gets
 * them. Scripted clicks and back presses are pushed onto the same SDL queue, so they take the
 * player's path.
 */
#include "frontend/game_window.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "engine/debug_console/debug_console.h"
#include "engine/host.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen.h"
#include "frontend/ad_placeholder.h"
#include "frontend/debug_console_page.h"
#include "frontend/frame_extractor.h"
#include "frontend/payment_sheet.h"
#include "frontend/pixel_image.h"
#include "frontend/sdl_draw_submitter.h"
#include "frontend/viewport.h"

namespace frontend {
namespace {

// The engine's key for an SDL key; none for a key the engine does not tell apart.
std::optional<engine::KeyCode> EngineKey(SDL_Keycode key) {
    using engine::KeyCode;
    // The offset carries over, so SDLK_c, two after SDLK_a, becomes A + 2. This and the two ranges
    // below need the engine's letters, digits and function keys to be numbered consecutively.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Owns the SDL window and renderer and what draws through them. The host is only pointed to.
struct GameWindow::State {
    engine::Host* host = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlDrawSubmitter> submitter;
    std::unique_ptr<FrameExtractor> frame;
    std::filesystem::path screenshotFolder;
    bool mouseDown = false;
    int screenshots = 0;

    // Also cleans up after an Open that failed halfway, hence the null checks. The renderer goes
    // before the window it draws to, and SDL_QuitSubSystem balances the SDL_InitSubSystem in Open.
    ~State() {
        submitter.reset();  // its textures belong to the renderer
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // SDL's own state too, once nothing uses it
    }

    // Measured in the renderer's output pixels, which can outnumber the window's units on a
    // high-DPI display. It is asked for afresh at each draw, so a resize needs no handling of its
    // own.
    PixelRect Viewport() const {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        return Letterbox(width, height, engine::Screen::size());
    }

    // Events give positions in window units but the letterbox lies in output pixels, so both sizes
    // are needed: with a window 540 wide and an output 1080 wide, window x 270 is output x 540.
    engine::Vector2 ToScreen(float windowX, float windowY) const {
        int windowWidth = 0;
        int windowHeight = 0;
        int outputWidth = 0;
        int outputHeight = 0;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
        return WindowToScreen(
            {windowX, windowY}, {static_cast<float>(windowWidth), static_cast<float>(windowHeight)},
            {static_cast<float>(outputWidth), static_cast<float>(outputHeight)}, engine::Screen::size());
    }

    // Draws the game as it stands into the renderer's back buffer, not shown yet.
    void Draw() {
        const PixelRect viewport = Viewport();
        // Set before Build, which extracts the frame at this scale. The same viewport goes to
        // Submit, so the scale and the placement agree.
        frame->SetOutputScale(LetterboxScale(viewport, engine::Screen::size()));
        const DrawList& list = frame->Build();
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        // Clears the whole output, so the bars outside the viewport are black and keep nothing of
        // an earlier frame.
        SDL_RenderClear(renderer);
        submitter->Submit(list, frame->textures(), viewport);
    }

    void Present() {
        Draw();
        SDL_RenderPresent(renderer);
    }

    // Draws the game as it stands, reads the picture back before showing it (a buffer once shown may be
    // gone) and writes it; false (logged) when it cannot be read or written.
    bool WritePicture(const std::filesystem::path& file) {
        Draw();
        PixelImage picture;
        SDL_GetRendererOutputSize(renderer, &picture.width, &picture.height);
        // Four bytes a pixel, in rows without padding: 1080 by 1920 takes 8,294,400 bytes, with a
        // pitch of 4320. The sizes are widened before they are multiplied, so the product is not
        // limited to an int.
        picture.rgba.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4);
        const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                                               picture.width * 4) == 0;
        if (!read) engine::Log::Error("The window's picture could not be read: {}", SDL_GetError());
        // Shown even when the read failed, so a picture that cannot be taken does not cost the
        // player a frame.
        SDL_RenderPresent(renderer);
        return read && WritePng(picture, file);
    }

    // The picture of the window, under the screenshot folder.
    void WriteScreenshot() {
        std::error_code error;
        // With an error code passed, a failure to make the folder does not throw here; it comes
        // out as a failed write below.
        std::filesystem::create_directories(screenshotFolder, error);
        // The count goes up before the attempt, so the first name is screenshot-1.png and a failed
        // write uses up its number. It starts again with each window.
        const std::filesystem::path file =
            screenshotFolder / ("screenshot-" + std::to_string(++screenshots) + ".png");
        if (WritePicture(file)) engine::Log::Info("Screenshot written to {}", file.string());
    }

    // Whether an overlay on screen (the debug console page, the ad, the payment sheet) took a press there.
    bool AdTakes(Sint32 x, Sint32 y, bool released) {
        return OverlayTakesPress(ToScreen(static_cast<float>(x), static_cast<float>(y)), released);
    }
    // Asked in order, and the first overlay to take the press ends the search, so the later ones
    // do not hear of it. The flag released is false for a press going down and true for its
    // release.
    static bool OverlayTakesPress(engine::Vector2 at, bool released) {
        return DebugConsolePageTakesPress(at, engine::Screen::size(), released) ||
               AdPlaceholderTakesPress(at, engine::Screen::size(), released) ||
               PaymentSheetTakesPress(at, engine::Screen::size(), released);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                host->Quit();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    host->SetFocus(false);
                    // No key stays held in the engine while the window is without focus.
                    engine::Input::ReleaseAllKeys();
                }
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) host->SetFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_LEAVE) engine::UIInput::MouseLeft();
                break;
            case SDL_KEYDOWN:
                // The system's auto-repeat is dropped, so holding a key counts as one press: the
                // console page does not flicker open and shut, nor F12 write a run of pictures.
                if (event.key.repeat != 0) break;
                if (const std::optional<engine::KeyCode> key = EngineKey(event.key.keysym.sym))
                    engine::Input::RecordKeyDown(*key);
                if (event.key.keysym.sym == SDLK_F12) WriteScreenshot();
                if (event.key.keysym.sym == SDLK_BACKQUOTE)
                    engine::DebugConsole::SetPageOpen(!engine::DebugConsole::IsPageOpen());
                // Escape is recorded twice, as a key above and as the back press here.
                // SDLK_AC_BACK has no engine key, so it counts only as the back press.
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                    engine::Input::RecordBackPressed();
                break;
            case SDL_KEYUP:
                if (const std::optional<engine::KeyCode> key = EngineKey(event.key.keysym.sym))
                    engine::Input::RecordKeyUp(*key);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Touches arrive as finger events; SDL's mouse copies of them are left out.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                // Set before the overlays are asked: when one takes the press, the release must
                // still get past the mouseDown test below to reach it.
                mouseDown = true;
                if (AdTakes(event.button.x, event.button.y, false)) break;
                engine::UIInput::MouseDown(
                    ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                // A release whose press was not seen here is dropped, so the UI gets no release
                // without a press before it.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                    !mouseDown)
                    break;
                mouseDown = false;
                if (AdTakes(event.button.x, event.button.y, true)) break;
                {
                    const engine::Vector2 at =
                        ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                    engine::UIInput::PointerUp(at);
                    // The mouse may have moved off while held: the hover follows it again from here.
                    engine::UIInput::MouseHover(at);
                }
                break;
            case SDL_MOUSEMOTION: {
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                const engine::Vector2 at =
                    ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
                // Held, the mouse drags as a touch does; free, it hovers (a touch never does).
                if (mouseDown) {
                    engine::UIInput::PointerMove(at);
                } else {
                    engine::UIInput::MouseHover(at);
                }
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // SDL gives finger positions as fractions of the window, so they are scaled to
                // window units first: 0.5 across a window 540 wide is 270. From there they convert
                // as the mouse's do.
                int width = 0;
                int height = 0;
                SDL_GetWindowSize(window, &width, &height);
                const engine::Vector2 at = ToScreen(event.tfinger.x * static_cast<float>(width),
                                                    event.tfinger.y * static_cast<float>(height));
                // Only presses and releases are offered to the overlays; a finger's motion goes
                // straight to the UI.
                if (event.type != SDL_FINGERMOTION && OverlayTakesPress(at, event.type == SDL_FINGERUP))
                    break;
                if (event.type == SDL_FINGERDOWN) engine::UIInput::PointerDown(at);
                if (event.type == SDL_FINGERUP) engine::UIInput::PointerUp(at);
                if (event.type == SDL_FINGERMOTION) engine::UIInput::PointerMove(at);
                break;
            }
            default:
                break;
        }
    }

    // The input phase: the last step's frame on screen, then the events since.
    void OnInputPhase() {
        // With vertical sync the present may wait for the display. Polling after it lets events
        // that came in during the wait be handled in this same phase.
        Present();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) Handle(event);
    }
};

// Once the State exists, its destructor undoes whatever was opened, so the later failures simply
// return. The error text is copied out of SDL before that cleanup runs.
std::unique_ptr<GameWindow> GameWindow::Open(engine::Host& host, const WindowOptions& options,
                                             std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    // With no display SDL falls back to drawing off screen; that counts only when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    // The driver in use must match the variable's whole text. A fallback to "dummy" with the
    // variable unset is refused; "offscreen" asked for and obtained goes on. No State exists yet,
    // so the subsystem is shut down by hand.
    if ((driver == "offscreen" || driver == "dummy") && (requested == nullptr || driver != requested)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error =
            "no display to open a window on (set DISPLAY, or SDL_VIDEODRIVER=offscreen to draw off screen)";
        return nullptr;
    }
    // Off screen there is no GPU to reach: SDL's own software renderer, without loading a GL driver.
    if (driver == "offscreen") SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    auto state = std::make_shared<State>();
    state->host = &host;
    state->window = SDL_CreateWindow("Ostiv", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                     options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (state->window == nullptr) {
        error = std::string("the window could not be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    Uint32 flags = 0;
    if (options.verticalSync) flags |= SDL_RENDERER_PRESENTVSYNC;
    // The index -1 lets SDL pick the first driver that supports the flags. The software hint above
    // has to be set before this call to count.
    state->renderer = SDL_CreateRenderer(state->window, -1, flags);
    if (state->renderer == nullptr) {
        error = std::string("the window has no renderer (") + SDL_GetError() + ")";
        return nullptr;
    }
    state->submitter = std::make_unique<SdlDrawSubmitter>(state->renderer);
    state->frame = std::make_unique<FrameExtractor>(options.contentFolder);
    state->screenshotFolder = options.dataFolder / "screenshots";
    // The player answers the sandbox store's purchases on the payment sheet; headless, its script does.
    if (auto store = std::dynamic_pointer_cast<engine::SandboxStore>(engine::OutsideServices::Store()))
        store->paymentSheet = true;
    // The event system hooks the input phase on first use: made now, so no hook is added while the input
    // phase runs the window's.
    engine::EventSystem::Current();
    // The hook holds the state weakly, so it does not keep the window open. While a phase runs,
    // the locked pointer keeps the state alive, even if the GameWindow is destroyed in the middle
    // of it.
    std::weak_ptr<State> hooked = state;
    host.AddInputHook([hooked] {
        if (const std::shared_ptr<State> live = hooked.lock()) live->OnInputPhase();
    });
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(state)));
}

GameWindow::GameWindow(std::shared_ptr<State> state) : state_(std::move(state)) {}

GameWindow::~GameWindow() = default;

void GameWindow::Present() {
    state_->Present();
}

bool GameWindow::WritePicture(const std::filesystem::path& file) {
    return state_->WritePicture(file);
}

// Undoes the conversion ToScreen makes, so that handling the events leads back to the given point,
// to within the rounding to whole window units.
void GameWindow::QueueClick(engine::Vector2 screenPoint) {
    int windowWidth = 0;
    int windowHeight = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetWindowSize(state_->window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(state_->renderer, &outputWidth, &outputHeight);
    const engine::Vector2 at = ScreenToWindow(
        screenPoint, {static_cast<float>(windowWidth), static_cast<float>(windowHeight)},
        {static_cast<float>(outputWidth), static_cast<float>(outputHeight)}, engine::Screen::size());
    // Zeroed, so the which field does not read as SDL_TOUCH_MOUSEID, whose events Handle leaves
    // out.
    SDL_Event event{};
    event.button.windowID = SDL_GetWindowID(state_->window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<Sint32>(std::lround(at.x));
    event.button.y = static_cast<Sint32>(std::lround(at.y));
    // The press has to be queued first: Handle ignores a release while mouseDown is false.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        event.type = type;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        if (SDL_PushEvent(&event) < 0)
            engine::Log::Error("A scripted click was not queued: {}", SDL_GetError());
    }
}

// The zeroed event leaves repeat at 0, so Handle does not drop it as an auto-repeat. The key
// symbol is what Handle reads.
void GameWindow::QueueBack() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(state_->window);
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_ESCAPE;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    if (SDL_PushEvent(&event) < 0) engine::Log::Error("A scripted Escape was not queued: {}", SDL_GetError());
}

}  // namespace frontend
