/*
 * Plays the app frame by frame on a clock that moves only when a frame is stepped. Gestures post
 * events to the engine's input and then step, so the app handles them as it would a player's.
 * Objects are looked up by path through find, and pointOf turns one into a point that tap or drag
 * can use. Failures throw, with the path, scene or file at fault in the message.
 */
#include "driver/harness.h"

#include "engine/render/picture_decoder.h"
#include "engine/render/scene_painter.h"
#include "engine/ui/input_field.h"
#include "engine/ui/widget.h"
#include "engine/window.h"

namespace tembarol {
namespace {

constexpr int longestReplyWait = 2000;  // Milliseconds.

// Called while app_ is being initialised, so the app receives a device that already has its
// identifier and network state. device_ must stay declared before app_ for this to work.
HeadlessDevice& configured(HeadlessDevice& device, const Harness::Options& options) {
    device.setId(options.deviceId);
    device.setOnline(!options.offline);
    return device;
}

[[noreturn]] void fail(std::string_view what, std::string_view subject) {
    throw std::runtime_error(fmt::format("{}: {}", what, subject));
}

}  // namespace

Harness::Harness(const Options& options)
    : clock_(options.clock),
      app_({.dataFolder = options.dataFolder,
            .addresses = options.addresses,
            .device = configured(device_, options),
            .clock = clock_,
            .seed = options.seed,
            .wrapHttp =
                [this](std::unique_ptr<Http> real) {
                    auto scripted = std::make_unique<ScriptedHttp>(std::move(real));
                    // The app takes ownership of the wrapper; this plain pointer is kept so that
                    // http() can still reach it.
                    http_ = scripted.get();
                    return scripted;
                },
            .network = options.network}) {}

// Defined here because the header only declares Window, and destroying a unique_ptr needs the
// whole type. window_ is declared last and so goes before the engine it was made with.
Harness::~Harness() = default;

void Harness::step(int frames) {
    for (; frames > 0; --frames) {
        if (waitsForReplies) {
            desktop().settle(longestReplyWait);
            // So a downloaded picture always arrives in the frame after its reply.
            engine().service<PictureDecoder>().finishQueued();
        }
        // The clock moves first, so the frame already sees its new time.
        clock_.advance(1.0 / 60);
        app_.frame(frameSeconds);
    }
}

bool Harness::stepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the time, so one that already holds costs no frame, and the
    // last frame run still counts.
    for (float waited = 0; !condition(); waited += frameSeconds) {
        if (waited > seconds) return false;
        step();
    }
    return true;
}

void Harness::load(std::string_view sceneName) {
    const auto hasName = [&](const SceneEntry& entry) { return std::ranges::count(entry.names, sceneName) > 0; };
    if (std::ranges::none_of(scene().table(), hasName)) fail("no such scene", sceneName);
    scene().load(sceneName);
    scene().commit();
    step();
}

Object* Harness::find(std::string_view path) {
    // The leading slash makes the tail match whole names: "Card/cancel" does not match
    // "BigCard/cancel".
    const std::string tail = fmt::format("/{}", path);
    const std::string_view name = path.substr(path.rfind('/') + 1);
    Object* best = nullptr;
    int bestRank = 0;
    for (const auto& root : scene().roots()) {
        if (root->destroyed()) continue;
        root->visit([&](Object& object) {
            if (object.name != name) return;
            const std::string whole = "/" + object.path();
            // Being visible outweighs an exact path: a hidden tail match ranks 1, a hidden full
            // path 2, a visible tail 3 and a visible full path 4. On a tie the first one visited
            // stays.
            const int rank = !whole.ends_with(tail) ? 0 : 1 + (whole == tail) + 2 * object.visible();
            if (rank > bestRank) best = &object, bestRank = rank;
        });
    }
    return best;
}

Object& Harness::object(std::string_view path) {
    Object* found = find(path);
    if (!found) fail("no such object", path);
    return *found;
}

bool Harness::visible(std::string_view path) {
    const Object* found = find(path);
    return found && found->visible();
}

std::string Harness::text(std::string_view path) {
    return ui::Widget(&object(path)).text();
}

Vec2 Harness::pointOf(std::string_view path) {
    Object& target = object(path);
    if (!target.visible()) fail("not shown", path);
    // Goes up through all the parents, so that nested scroll views each bring the target into
    // view. The layout has to follow, or the bounds would be those from before the scrolling.
    for (Object* above = target.parent(); above; above = above->parent())
        if (auto* list = above->get<ui::ScrollView>()) list->reveal(target);
    ui::layOut(scene());
    const std::optional<Rect> bounds = boundsOnScreen(target);
    if (!bounds) fail("has no place on the screen", path);
    return bounds->centre();
}

void Harness::press(Vec2 point) {
    // The move is posted before the button, so that the press lands on the new point within the
    // same frame.
    engine().input.post(Input::PointerMove{point});
    engine().input.post(Input::PointerButton{true});
    step();
}

void Harness::moveTo(Vec2 point) {
    engine().input.post(Input::PointerMove{point});
    step();
}

void Harness::release() {
    engine().input.post(Input::PointerButton{false});
    step();
}

void Harness::tap(Vec2 point) {
    press(point);
    release();
}

void Harness::drag(Vec2 from, Vec2 to, float seconds) {
    press(from);
    // At least one move is made, even for 0 seconds. The default 0.3 seconds gives 18 moves, the
    // last at the end point, and 20 frames with the press and release.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / frameSeconds)));
    for (int frame = 1; frame <= frames; ++frame) moveTo(lerp(from, to, static_cast<float>(frame) / frames));
    release();
}

void Harness::key(KeyCode code) {
    for (const bool down : {true, false}) {
        setKey(code, down);
        step();
    }
}

void Harness::type(std::string_view path, std::string_view text) {
    const Ref<ui::InputField> field = object(path).get<ui::InputField>();
    if (!field || !field->active() || !field->interactable) fail("not an input field that can be typed in", path);
    field->focus();
    field->setText("");
    field->insert(text);
    step();
    // Tested again because the frame just run may have removed the field.
    if (field) field->endEditing();
    step();
}

std::vector<Object*> Harness::shownObjects() {
    ui::layOut(scene());
    std::vector<Object*> shown;
    for (const auto& root : scene().roots())
        root->visit([&](Object& object) {
            // These are plain pointers into the scene, to be used before another frame can destroy
            // the objects.
            if (object.visible() && !object.destroyed()) shown.push_back(&object);
        });
    return shown;
}

std::vector<std::string> Harness::clippedLabels() {
    Painter painter(engine().pictures, Window::normalSize);
    painter.reset(Window::normalSize);
    engine().paint(painter);
    std::vector<std::string> clipped;
    // Empty labels and those inside an input field, at any depth, are not reported.
    for (const Object* object : shownObjects())
        if (Label* label = object->get<Label>(); label && !label->text.empty() && !label->layout().fits)
            if (!object->getInParents<ui::InputField>()) clipped.push_back(object->path());
    return clipped;
}

Window& Harness::window() {
    if (!window_) window_ = std::make_unique<Window>(engine(), Window::Mode::Offscreen);
    return *window_;
}

void Harness::shot(const std::string& pngFile) {
    if (!window().capture().savePng(pngFile)) fail("cannot write", pngFile);
}

}  // namespace tembarol
