/*
 * Puts together the frame that screens share: a backdrop, a canvas, a title, and buttons that the
 * back key can press. The builders rest on one another, from picture to canvas to whole screen,
 * and hand back widgets for the caller to fill or bind. The back key is handled in two steps of
 * one frame, first deciding whether the button may be pressed and then clicking it.
 */
#include "look/screen.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"
#include "look/widgets.h"

namespace tembarol::look {
namespace {

class BackKey : public Behaviour {
public:
    void update() override {
        if (!input().pressed(KeyCode::Escape)) return;
        auto& button = object().ensure<ui::Button>();
        // Where the button is depends on the layout, which a frame that draws nothing has not refreshed.
        ui::layOut(scene());
        // The hit can be something inside the button, such as its icon, so its parents are
        // searched too. If another object covers the button, that one takes the hit and the key
        // does not press this button.
        const Object* hit = scene().service<ui::PointerRouter>().hit(object().worldPosition());
        // Later in the frame, so that closing a dialog does not uncover another button for the same key press.
        wanted_ = button.interactable && hit && hit->getInParents<ui::Button>() == &button;
    }

    void lateUpdate() override {
        // Reading the wish also clears it, so one key press gives one click.
        if (std::exchange(wanted_, false)) object().ensure<ui::Button>().clicked();
    }

private:
    bool wanted_ = false;
};

}  // namespace

Picture pictureOf(Backdrop backdrop) {
    // Indexed by the enum's value, so both lists must keep the same order: Day is 2 and gives
    // "backdrops/day".
    constexpr const char* names[] = {"",     "royal", "day",   "sunset", "night",  "meadow",
                                     "sky",  "space", "ocean", "desert", "forest", "city",
                                     "wood", "stage", "candy", "ice",    "neon",   "classroom"};
    return backdrop == Backdrop::None ? Picture{} : std::string("backdrops/") + names[static_cast<int>(backdrop)];
}

ui::Widget backdrop(Scene& scene, Picture picture) {
    const ui::Widget image = ui::canvas(scene, "Backdrop", -1).image("Picture", std::move(picture)).passThrough();
    image.as<Sprite>().fit = Sprite::Fit::Stretch;
    return image;
}

ui::Widget gameCanvas(Scene& scene, Backdrop ground) {
    if (ground != Backdrop::None) backdrop(scene, pictureOf(ground));
    return ui::canvas(scene);
}

ui::Widget menuCanvas(Scene& scene, Backdrop ground) {
    // The listener belongs to the scene's router and not to this canvas, so it also covers buttons
    // on other canvases. A second call in the same scene would add a second listener.
    scene.service<ui::PointerRouter>().buttonClicked.add([](ui::Button& button) { playSound(button, "click"); });
    return gameCanvas(scene, ground);
}

ui::Widget Screen::body(std::string name) const {
    // Ends 40 units above the bottom, which is inside the 130 of a banner slot, so a screen with
    // both has to raise this edge.
    return canvas.group(std::move(name)).sides(margin).top(topBarHeight).bottom(margin);
}

Screen screen(Scene& scene, std::string title, Backdrop ground) {
    const ui::Widget canvas = menuCanvas(scene, ground);
    // Royal takes plain white type; over the other backdrops the title gets an outline to stay
    // readable.
    const TextStyle style = ground == Backdrop::Royal ? type::lightTitle : type::display.sized(64);
    return {canvas, canvas.label("Title", std::move(title), style).sides(170).top(36).height(112), backButton(canvas)};
}

ui::Widget backButton(ui::Widget canvas, std::string name) {
    return answersBackKey(iconButton(canvas, std::move(name), "back").left(margin).top(36));
}

ui::Widget answersBackKey(ui::Widget button) {
    button.object().ensure<BackKey>();
    return button;
}

ui::Widget bannerSlot(ui::Widget canvas) {
    const ui::Widget slot = canvas.group("BannerSlot").bottom(0).height(BannerSlot::height);
    slot.object().attach<BannerSlot>();
    return slot;
}

}  // namespace tembarol::look
