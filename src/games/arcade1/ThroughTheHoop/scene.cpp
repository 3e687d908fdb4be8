// The hoop screen: what is on it, and the numbers that tune it.
#include "games/arcade1/ThroughTheHoop/scene.h"

#include "engine/render/camera.h"
#include "games/arcade1/ThroughTheHoop/hoop.h"
#include "games/frame/frame_layout.h"
#include "shell/text/design_texts.h"

namespace tembarol::through_the_hoop {

using namespace look;

void buildScene(Scene& scene) {
    // Tall enough that the waiting ball, three units left of the view's middle, is in sight on a portrait screen.
    Camera& camera = addCamera(scene, 6.2f);
    camera.object().at(-2, 0, -10);
    camera.object().attach<CameraFollow>();

    GameRewardFrame& frame = addFrame(scene, {.game = GameId::HoopJump, .variant = GameRewardFrame::Variant::Light});
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Sunset);
    canvas.object().attach<DesignTexts>();

    auto& menus = scene.add("GameManager").attach<Menus>();
    menus.frame = &frame;
    Menus::Widgets& ui = menus.widgets;

    // Tap to start: the chosen ball twice, and a blinking hint.
    ui.tapToStart = canvas.group("tapToStart");
    // The whole screen is the start button, the hint over it included.
    const ui::Widget start = button(ui.tapToStart, "tapButton", "", "play", palette::green).inset(0, 0).height(1920);
    start.opacity(0);
    const ui::Widget hint = ui.tapToStart.panel("Hint", surface::glass)
                                .sides(140)
                                .top(1180)
                                .height(420)
                                .column(10)
                                .padding(30)
                                .passThrough();
    const ui::Widget balls = hint.group("Balls").height(170).row(120);
    ui.tutorialBall1 = balls.image("tutorialBall1", arcade::skinPicture(1)).size(150);
    ui.tutorialBall2 = balls.image("tutorialBall2", arcade::skinPicture(1)).size(150);
    ui.tutorialLines1 = hint.image("tutorialLines1", "games/ThroughTheHoop/tap_up").height(100);
    ui.tutorialLines2 = hint.image("tutorialLines2", "games/ThroughTheHoop/tap_down").height(100).hide();
    hint.label("Text", "Dokun ve zıpla!", type::lightHeading.oneLine()).height(70);
    start.onClick(menus, &Menus::TapToStart);

    // Play: the way home, the score and the star purse, over the start button so that home stays in reach.
    ui.gameplayMenu = canvas.group("gameplayMenu");
    homeButton(ui.gameplayMenu, frame);
    ui.scoreText = arcade::scoreText(ui.gameplayMenu);
    ui.starsText = pill(ui.gameplayMenu, "NumberOfStarsText", "look/star", "0").right(margin).top(60);

    ui.mainMenu = arcade::menuPanel(canvas,
                                    {.picture = "games/ThroughTheHoop/logo",
                                     .title = "Topu Geçir",
                                     .hint = "Dokunarak topu zıplat, çemberlerden geçir. Yıldızlarla yeni toplar al!",
                                     .shop = "Mağaza",
                                     .stats = "İstatistik",
                                     .accent = palette::orange},
                                    frame);
    ui.mainMenu.play.onClick(menus, &Menus::StartTheGame);
    ui.mainMenu.shop.onClick(menus, &Menus::OpenShopMenu);
    ui.mainMenu.stats.onClick(menus, &Menus::OpenStatsMenu);
    const ui::Widget exit = button(ui.mainMenu.card, "exitButton", "Çıkış", "power", palette::red);
    exit.onClick(menus, &Menus::QuitTheGame);

    auto& shop = arcade::skinShopPanel(canvas);
    shop.shopClip = "ThroughTheHoop/shop";
    shop.deniedClip = "ThroughTheHoop/denied";
    shop.closeShop = [&menus] { menus.CloseShopMenu(); };
    menus.shop = &shop;
    answersBackKey(iconButton(shop.widgets.root, "closeShop", "close", palette::red).right(70).top(170))
        .onClick(menus, &Menus::CloseShopMenu);

    ui.stats =
        arcade::statsPanel(canvas, "İstatistikler",
                           {"LastScore", "BestScore", "ItemsOwned", "NumberOfJumps", "GatesOpened", "GamesPlayed"});
    ui.stats.close.onClick(menus, &Menus::CloseStatsMenu);

    menus.transition = &arcade::addTransition(
        canvas, {[&menus] { menus.ShowTheMainMenu(); }, [&menus] { menus.ShowTapToStartDialog(); },
                 [&menus] { menus.ShowShopMenu(); }, [&menus] { menus.HideShopMenu(); },
                 [&menus] { menus.ShowStatsMenu(); }, [&menus] { menus.HideStatsMenu(); }});
}

}  // namespace tembarol::through_the_hoop
