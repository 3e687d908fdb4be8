// The climbing screen: what is on it, and the numbers that tune it.
#include "games/grid/Bounce/scene.h"

#include "games/frame/frame_layout.h"
#include "games/grid/Bounce/bounce.h"
#include "shell/text/design_texts.h"

namespace tembarol::bounce {
namespace {

using namespace look;

// The collider's height; pads and base are drawn 1.4 times as tall, 0.42 over a box of 0.3.
constexpr float ballRadius = 0.25f, padHeight = 0.3f;

/// The three platform templates: "platform1" wide, "platform2" narrow, "platform3" narrow and sliding.
ObstacleSpawn::Templates platforms() {
    struct Pad {
        float width;
        bool slides;
    };
    // The place in this list fixes name and picture: entry n - 1 becomes platform n drawn with pad
    // n, so reordering the rows puts the widths under the wrong pictures.
    constexpr Pad pads[] = {{1.6f, false}, {1.1f, false}, {1.25f, true}};
    ObstacleSpawn::Templates templates;
    for (int n = 1; n <= 3; ++n) {
        // Captures by value, because the returned template outlives both the loop and the local
        // table.
        templates.push_back([n, pad = pads[n - 1]](Scene& scene) -> Object& {
            Object& platform = scene.add(fmt::format("platform{}", n)).tagged("platform");
            platform.attach<Sprite>(fmt::format("games/Bounce/pad{}", n), Vec2{pad.width, padHeight * 1.4f}, 3);
            platform.attach<Collider2D>(Collider2D::Box{{pad.width, padHeight}});
            if (pad.slides) platform.attach<PlatformMovement>();
            return platform;
        });
    }
    return templates;
}

// Returns the outer group, not the card, so the caller keeps a handle on the whole menu. It also
// stores the best-score label in `menus.parts`, so `menus` has to exist before this runs.
ui::Widget menuCard(ui::Widget canvas, MenuSelect3& menus) {
    const Scene& scene = canvas.object().scene();
    const ui::Widget root = canvas.group("mainUI");
    const ui::Widget card = root.panel("Card", surface::card).sides(110).top(420).height(1100).column(24).padding(50);
    card.image("Picture", "games/Bounce/ball").height(180);
    card.label("Title", designText(scene, "Topla Tırman"), type::title).height(80);
    card.label("Hint", designText(scene, "Dokun, top zıplasın. Parmağını kaydır, top peşinden gelsin!"), type::body)
        .height(110);
    menus.parts.bestText =
        card.label("Best", designText(scene, "En iyi: 0"), type::heading.colored(palette::violet)).height(60);
    button(card, "play", designText(scene, "Oyna"), "play", palette::green).onClick(menus, &MenuSelect3::play);
    button(card, "skorGoster", designText(scene, "Arkadaş Skorları"), "friends", palette::sky)
        .onClick(menus, &MenuSelect3::skorGoster);
    // One button in each of the four groups takes the back key: anamenu here, pause in gameUI,
    // resume in the pause dialog and anamenu in the game-over dialog.
    answersBackKey(button(card, "anamenu", designText(scene, "Ana Menü"), "home"))
        .onClick(menus, &MenuSelect3::anamenu);
    popsIn(card);
    return root;
}

Dialog panel(ui::Widget canvas, std::string name, std::string title, Picture picture) {
    // The `look::` prefix is needed: the variable being declared is already in scope in its own
    // initialiser and would hide the function.
    const Dialog dialog = look::dialog(canvas, std::move(name), std::move(title), std::move(picture));
    dialog.card.sides(130);
    return dialog;
}

}  // namespace

// Builds the world first, then the frame, then the widgets, because later parts take references to
// earlier ones: the menus hold base and ball, and the buttons call the menus.
void buildScene(Scene& scene) {
    Camera& camera = addCamera(scene);
    camera.object().at(0, 0.75f, -10);
    // A child of the camera, so it stays below the view as the camera climbs. At the start it lies
    // at y 0.75 - 5.6 = -4.85, and z 10 cancels the camera's -10.
    Object& bottom = camera.object().add("cameraCollider").at(0, -5.6f, 10);
    bottom.attach<Collider2D>(Collider2D::Box{{14, 1}}).trigger = true;
    bottom.attach<CameraBottomCollider>();

    // The box is centred at 0.4 - 0.15 = 0.25, so its top is at 0.4. The ball starts at 0.65 with
    // radius 0.25, so it just touches the base, with no overlap and no drop.
    Object& base = scene.add("Base").at(0, 0.4f - padHeight / 2);
    base.attach<Sprite>("games/Bounce/base", Vec2{2.4f, padHeight * 1.4f}, 3);
    base.attach<Collider2D>(Collider2D::Box{{2.4f, padHeight}});

    Object& ball = scene.add("ball").at(0, 0.65f);
    ball.attach<Sprite>("games/Bounce/ball", Vec2{2 * ballRadius}, 6);
    ball.attach<Trail>(palette::pink.withAlpha(0.45f), 0.3f, 0.25f, 5);
    ball.attach<Body2D>();
    ball.attach<Collider2D>(Collider2D::Circle{ballRadius});
    auto& movement = ball.attach<PlayerMovement>();
    camera.object().attach<CameraFollow>().ball = ball;
    scene.add("Spawner").attach<ObstacleSpawn>(platforms());

    GameRewardFrame& frame = addFrame(scene, {.game = GameId::Bounce, .variant = GameRewardFrame::Variant::Light});
    movement.frame = &frame;

    const ui::Widget canvas = gameCanvas(scene, Backdrop::Space);
    // Only base and ball are known yet; the other parts are assigned through `menus.parts` below,
    // once there is a controller for the buttons to call.
    MenuSelect3::Parts parts{.startPlatform = base, .ball = ball};
    auto& menus = scene.add("Menus").attach<MenuSelect3>(parts);
    menus.frame = &frame;

    menus.parts.gameUI = canvas.group("gameUI");
    menus.parts.heightText = menus.parts.gameUI.label("scoreText", designText(scene, "Puan: 0"), type::hud.sized(72))
                                 .sides(200)
                                 .top(44)
                                 .height(100);
    // The menus and the ball's movement share this one label, so it has to be made before this
    // line.
    movement.scoreText = menus.parts.heightText;
    answersBackKey(iconButton(menus.parts.gameUI, "pause", "pause"))
        .right(margin)
        .top(36)
        .onClick(menus, &MenuSelect3::pause);
    menus.parts.mainUI = menuCard(canvas, menus);

    const Dialog paused = panel(canvas, "pauseMenuUI", designText(scene, "Duraklatıldı"), {});
    answersBackKey(button(paused.card, "resume", designText(scene, "Devam Et"), "play", palette::green))
        .onClick(menus, &MenuSelect3::resume);
    button(paused.card, "restart", designText(scene, "Yeniden Başla"), "replay", palette::sky)
        .onClick(menus, &MenuSelect3::restart);
    button(paused.card, "exit", designText(scene, "Menüye Dön"), "back").onClick(menus, &MenuSelect3::exit);
    menus.parts.pauseMenuUI = paused.root;

    const Dialog over = panel(canvas, "gameOverUI", designText(scene, "Düştün!"), "look/heartbreak");
    menus.parts.finalText =
        over.card.label("Points", "0", type::title.sized(140).colored(palette::violet).oneLine()).height(170);
    button(over.card, "restart", designText(scene, "Tekrar Oyna"), "replay", palette::green)
        .onClick(menus, &MenuSelect3::restart);
    button(over.card, "exit", designText(scene, "Menüye Dön"), "back", palette::sky).onClick(menus, &MenuSelect3::exit);
    answersBackKey(button(over.card, "anamenu", designText(scene, "Ana Menü"), "home"))
        .onClick(menus, &MenuSelect3::anamenu);
    menus.parts.gameOverUI = over.root;

    // Lets touches through to the buttons made before it.
    menus.parts.transition = canvas.panel("transitionImage", surface::flat(colors::black, 0)).passThrough();
}

}  // namespace tembarol::bounce
