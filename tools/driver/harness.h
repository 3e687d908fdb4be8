#pragma once

#include "app/app.h"
#include "driver/scripted_http.h"
#include "platform/desktop/headless_device.h"

namespace tembarol {

class Window;

/// The real app with no window, sound device or wall clock, played through its real input path.
/// Points are on the screen: canvas units from the bottom left. What cannot be done throws `std::runtime_error`.
class Harness {
public:
    static constexpr float frameSeconds = 1.f / 60;

    struct Options {
        std::filesystem::path dataFolder;
        Addresses addresses = {};
        std::uint64_t seed = 1;
        std::string deviceId = "test-device";
        DateTime clock{2026, 3, 2, 10};
        bool offline = false;
        NetworkLimits network = {};
    };

    explicit Harness(const Options& options);
    ~Harness();

    Engine& engine() { return app_.engine(); }
    Scene& scene() { return engine().scene(); }
    Settings& settings() { return engine().platform.settings; }
    DesktopPlatform& desktop() { return app_.desktop(); }
    PlaceholderAdverts& adverts() { return desktop().adverts(); }
    HeadlessDevice& device() { return device_; }
    ManualClock& clock() { return clock_; }
    ScriptedHttp& http() { return *http_; }

    /// Whether each frame first waits for the replies under way and the pictures being decoded, which makes a run
    /// repeat exactly.
    bool waitsForReplies = true;

    void step(int frames = 1);
    void stepSeconds(float seconds) { step(static_cast<int>(std::lround(seconds / frameSeconds))); }
    /// Steps until the condition holds; false when it still does not after `seconds`.
    bool stepUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Loads the scene and runs one frame.
    void load(std::string_view sceneName);

    // An object is named by its path, or by any tail of it ("Card/cancel", "cancel"). One in view is preferred.
    Object& object(std::string_view path);
    /// False too when there is no such object.
    bool visible(std::string_view path);
    std::string text(std::string_view path);
    /// Its centre on the screen, scrolled into view first.
    Vec2 pointOf(std::string_view path);

    // Each of these three takes one frame.
    void press(Vec2 point);
    void moveTo(Vec2 point);
    void release();
    void tap(Vec2 point);
    void tap(std::string_view path) { tap(pointOf(path)); }
    void drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    /// Press and release, a frame each.
    void key(KeyCode code);
    /// Takes effect in the next frame.
    void setKey(KeyCode code, bool down) { engine().input.post(Input::KeyChange{code, down}); }
    /// Focuses the input field, replaces its text and ends editing.
    void type(std::string_view path, std::string_view text);

    /// Every object now shown, parents first.
    std::vector<Object*> shownObjects();
    /// Paints the frame without drawing it, which logs missing pictures, and lists the labels whose text does not fit.
    std::vector<std::string> clippedLabels();
    /// An offscreen window of 540 x 960, made on first use.
    Window& window();
    void shot(const std::string& pngFile);

private:
    Object* find(std::string_view path);

    HeadlessDevice device_;
    ManualClock clock_;
    ScriptedHttp* http_ = nullptr;
    App app_;
    std::unique_ptr<Window> window_;
};

}  // namespace tembarol
