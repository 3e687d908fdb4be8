// The ball-volley screen: the field and its landing line, the player's ball and its aim guide, and the panels.
#include "games/arcade2/Quorrin/scene.h"

#include "games/arcade2/Quorrin/quorrin.h"
#include "games/frame/frame_layout.h"
#include "shell/text/design_texts.h"

namespace tembarol::quorrin {
namespace {

using namespace look;
using namespace arcade2;

// Layer numbers are bit positions in a collider mask: layer 1 is the bit 1 << 1 = 2, and layer 2
// is 1 << 2 = 4.
constexpr int ballLayer = 1, demoLayer = 2;

/// Balls of a volley pass through one another.
void onBallLayer(Object& ball) {
    // The collider is dereferenced without a check, so the object must have one before this call.
    auto& collider = *ball.get<Collider2D>();
    collider.layer = ballLayer;
    // Only the balls' own bit is cleared; the other bits of allLayers stay set.
    collider.mask = static_cast<std::uint16_t>(allLayers & ~(1u << ballLayer));
}

/// The achievements panel: a tile for each, locked until its flag is set.
ui::Widget achievementsPanel(ui::Widget canvas, std::vector<std::pair<std::string, ui::Widget>>& labels) {
    const ui::Widget root = canvas.panel("achievementsUI", surface::scrim).hide();
    const ui::Widget card = root.panel("Card", surface::card).sides(60).top(240).bottom(240).column(18).padding(36);
    const ui::Widget head = card.group("Head").height(100).row(20);
    // The first string is a lookup name for ChangeLanguage, so its spelling has to stay in step
    // with the translation table.
    labels.emplace_back("achievementsMenuTittle",
                        head.label("achievementsMenuTittle", "achievements", type::title.oneLine()).weight(1));
    answersBackKey(iconButton(head, "ExitAchievementsMenu", "close", palette::red));
    const ui::Widget grid = card.group("Tiles").weight(1).grid(3, 16, 300);
    for (const Achievement& row : achievements()) {
        const ui::Widget tile = grid.panel(row.tile, surface::well).column(8).padding(14);
        // The dark, mostly transparent tint is the locked look that goes with the lock icon.
        tile.image("Picture", Picture::emoji(row.picture)).setColor(Color{0.3f, 0.3f, 0.4f, 0.35f}).size(120);
        icon(tile, "Lock", "lock", palette::muted).size(44).floating().right(14).top(14);
        // The panel's label names differ from the flags for the three play rows.
        std::string label = row.tile;
        labels.emplace_back(label, tile.label(label, row.name, type::caption.sized(30)).height(90));
    }
    return root;
}

}  // namespace

// Builds the objects first, then the panels over them, and wires both to one Menus component. The
// order matters: the start menu must exist before the medals button, the flags and the shop are
// hung on it, and the run panels before the pause menu's exit button is added. Text to be
// translated is collected in the language component's labels along the way.
void buildScene(Scene& scene) {
    addField(scene);
    GameRewardFrame& frame = addFrame(scene, {.game = GameId::BallVolley, .variant = GameRewardFrame::Variant::Light});
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Night);
    canvas.object().attach<DesignTexts>();

    // The landing line, and below it the menu's floor that only the demo ball meets.
    Object& bottom = scene.add("borderBottom").at(0, Tuning::groundY - 0.3f);
    // A trigger reports the contact without bouncing the ball, which is how a ball can land here
    // and come to rest.
    bottom.attach<Collider2D>(Collider2D::Box{{8, 0.4f}}).trigger = true;
    // The raise applies to the object, not just to the drawn line, so the trigger moves along: -3
    // - 0.3 + 0.15 puts both at -3.15.
    bottom.attach<Shape>(BoxStyle{.color = palette::sky.withAlpha(0.8f), .radius = 0.02f}, Vec2{6, 0.04f}, -4)
        .object()
        .position.y += 0.15f;
    Object& demoFloor = scene.add("demoFloor").at(0, Tuning::groundY - 0.4f);
    auto& floorCollider = demoFloor.attach<Collider2D>(Collider2D::Box{{8, 0.2f}});
    bouncy(floorCollider);
    // The floor's mask holds the single bit 4, so the volley's balls on layer 1 are left out of
    // it.
    floorCollider.layer = demoLayer;
    floorCollider.mask = 1u << demoLayer;

    // The reference `ui` and the shared helpers' `menus.panels()` reach the same struct, so what
    // addStartMenu, addShop and addRunPanels fill in can be read through `ui` right after each
    // call.
    auto& menus = scene.add("Canvas").attach<Menus>();
    // Must be set before addStartMenu and addRunPanels, which dereference it.
    menus.frame = &frame;
    Menus::Widgets& ui = menus.widgets;

    // The player's ball, its aim guide and its count.
    Object& ball = ballObject(scene, "ball", {0, Tuning::groundY});
    onBallLayer(ball);
    auto& main = ball.attach<MainBall>();
    Object& guide = ball.add("lines");
    main.lines = &guide.attach<Polyline>(colors::white.withAlpha(0.7f), 0.05f, 6);
    // Added to the scene and not to the ball, so it is no child of it; it sits 0.6 above the
    // ball's resting height of -3.
    Object& count = scene.add("ballNumberText").at(0, -2.4f);
    main.numberOfBallsText = &count.attach<Label>(
        "1x", TextStyle{.size = 0.32f, .color = colors::white, .bold = true, .wrap = false}, Vec2{1, 0.4f}, 9);
    // The count and the player's ball start hidden, since the scene opens on the start menu with
    // the demo ball behind it.
    count.hide();
    ball.hide();
    Object& demo = ballObject(scene, "demoBall", {0, 1});
    demo.get<Collider2D>()->layer = demoLayer;
    // Half the volley's speed: ballSpeed() is 1250 * 0.02 = 25 divided by the ball's mass, so the
    // demo moves at 12.5 divided by that mass.
    demo.attach<StartMenuBall>().speed = 0.5f * Tuning::ballSpeed();
    menus.mainBall = Ref<Object>(&ball);
    menus.mainMenuBouncingBall = Ref<Object>(&demo);

    // Shares the object with Menus. `labels` refers to the component's own vector, so each pair
    // added below is registered with it directly.
    auto& language = menus.object().attach<ChangeLanguage>();
    auto& labels = language.labels;

    // The top bar of a run.
    ui.upperMenu = canvas.group("upperMenu").hide();
    homeButton(ui.upperMenu, frame);
    ui.scoreText = ui.upperMenu.label("scoreText", "0", type::hud.sized(64)).across(0.4f, 0.6f).top(24).height(110);
    ui.bestScoreText =
        ui.upperMenu.label("bestScoreText", "best\n0", type::hud.sized(34).left()).left(180).top(24).size(220, 110);
    ui.numberOfStarsText =
        pill(ui.upperMenu, "numberOfStarsText", "games/BrickBreaker/star", "0").size(200, 80).right(170).top(40);
    // Hidden to begin with, and hidden again by SpeedUpGame once it has been used.
    ui.speedUpButton =
        iconButton(ui.upperMenu, "speedUpButton", "forward", palette::orange).right(margin).top(200).hide();
    ui.speedUpButton.onClick(menus, &Menus::SpeedUpGame);
    answersBackKey(iconButton(ui.upperMenu, "pause", "pause"))
        .right(margin)
        .top(36)
        .onClick(menus, &Menus::ShowPauseMenu);

    // The start menu, over the demo.
    addStartMenu(canvas, menus,
                 {.picture = "games/Quorrin/logo",
                  .title = "Küpleri Yok Et",
                  .hint = "Parmağını sürükleyip nişan al, bırakınca toplar fırlasın. "
                          "Bloklar alt çizgiye inmeden onları kır!",
                  .play = "oyna",
                  .shop = "dükkan",
                  .accent = palette::pink});
    // "More" is a part of the card that addStartMenu has just made, so this cannot move above that
    // call.
    const ui::Widget medals =
        button(ui.mainMenu.card.find("More"), "achevementsButton", "achievements", "trophy", palette::violet).weight(1);
    medals.onClick(menus, &Menus::AchievementsMenu);
    labels.emplace_back("playButton", ui.mainMenu.play);
    labels.emplace_back("ballShopButton", ui.mainMenu.shop);
    labels.emplace_back("achevementsButton", medals);

    // The flag picker and the sound switch, above the menu's card.
    const ui::Widget flags =
        ui.mainMenu.root.group("Languages").left(margin).top(250).size(620, 120).row(16, Align::Start);
    // Button names count from 1 and pictures from 0: i = 0 gives "langButton1" with "flags_0".
    // Only the first flag is visible at the start.
    for (std::size_t i = 0; i < 3; ++i) {
        language.langButtons[i] =
            flags.panel(fmt::format("langButton{}", i + 1), surface::flat(palette::paper)).size(150, 104);
        language.langButtons[i].image("Picture", fmt::format("games/Quorrin/flags_{}", i)).inset(10);
        if (i > 0) language.langButtons[i].hide();
    }
    language.langButtons[0].onClick(language, &ChangeLanguage::ShowOrHideLanguageSprites);
    language.langButtons[1].onClick(language, &ChangeLanguage::LanguageButton2);
    language.langButtons[2].onClick(language, &ChangeLanguage::LanguageButton3);
    ui.soundButton = iconButton(ui.mainMenu.root, "soundButton", "sound", palette::sky).right(360).top(252);
    icon(ui.soundButton, "off", "sound_off", palette::white).inset(18).hide();
    ui.soundButton.onClick(menus, &Menus::TurnOnOffSound);

    BallShop& shop = addShop(canvas, menus);
    // The names are C strings, so string_view is needed to compare their text and not their
    // addresses. The shop has already set the setting of the same name to 1 when it calls this, so
    // that setting alone cannot tell a fresh purchase from an old one; the last argument is passed
    // as true here, unlike for "allBallsUnlocked".
    shop.onBought = [&menus](const BallLook& look) {
        if (look.name == std::string_view("football")) menus.unlock("unlockFootballBall", true, true);
        if (look.name == std::string_view("golf")) menus.unlock("unlockGolfBall", true, true);
    };
    // Runs after every UpdateUI, so the condition is checked when the shop starts as well as after
    // a choice or a purchase. The captured shop owns this callback, and the captured menus must
    // live as long as it does.
    shop.onUpdated = [&menus, &shop] {
        bool all = true;
        // The white ball's key counts too. It is written by a tap on any tile, so it is already 1
        // by the time the other 17 have been bought.
        for (const BallLook& look : ballLooks()) all = all && shop.settings().get(look.key()) == 1;
        menus.unlock("allBallsUnlocked", all);
    };
    labels.emplace_back("ballShopTittle", shop.widgets.root.find("Card/Head/Title"));
    // The label's name serves twice: to find the caption in its tile and as its key for
    // translation.
    for (std::size_t i = 0; i < ballCount; ++i)
        labels.emplace_back(ballLooks()[i].label, shop.widgets.tiles[i].find(ballLooks()[i].label));

    ui.achievementsUI = achievementsPanel(canvas, labels);
    ui.achievementsUI.find("Card/Head/ExitAchievementsMenu").onClick(menus, &Menus::ExitAchievementsMenu);

    addRunPanels(canvas, menus, "oyun bitti", "games/Quorrin/logo", "devam");
    // The shared pause panel wires only resume and restart, so the way back to the start menu is
    // added here.
    const ui::Widget pauseExit = button(ui.pause.dialog.card, "exit", "çık", "back", palette::sky);
    pauseExit.onClick(menus, &Menus::ExitToMainMenu);
    labels.emplace_back("pauseMenuText", ui.pause.dialog.title);
    labels.emplace_back("continueButtonPauseMenu", ui.pause.resume);
    labels.emplace_back("restartButtonPauseMenu", ui.pause.restart);
    labels.emplace_back("exitButtonPauseMenu", pauseExit);

    labels.emplace_back("gameoverMenuText", ui.over.dialog.title);
    labels.emplace_back("continueButtonGameOverMenu", ui.continueButton);
    labels.emplace_back("restartButtonGameOverMenu", ui.over.replay);
    labels.emplace_back("exitButtonGameOverMenu", ui.over.menu);

    // The unlock message, under the top bar.
    const ui::Widget message =
        canvas.panel("achievement", surface::card).sides(120).top(200).height(170).row(20).padding(24).hide();
    // The message's widgets live on the canvas, while the component sits beside Menus, which keeps
    // a plain pointer to it.
    auto& unlocked = menus.object().attach<AchievementUnlocked>();
    unlocked.achievement = message;
    unlocked.picture = message.image("achievementSprite", Picture::emoji("🏆")).size(110);
    const ui::Widget words = message.group("Words").weight(1).column(4);
    unlocked.heading = words
                           .label("achievementUlnockedText",
                                  "ACHIEVEMENT UNLOCKED:", type::caption.sized(30).colored(palette::violet).oneLine())
                           .height(44);
    // Empty until an achievement supplies its name.
    unlocked.name = words.label("nameOfAchievement", "", type::heading.sized(40)).height(80);
    menus.unlocked = &unlocked;
}

}  // namespace tembarol::quorrin
