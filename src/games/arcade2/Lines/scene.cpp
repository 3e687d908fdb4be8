// The colour-lines screen: the board's holder, the game's menu with its board sizes, tutorial and settings, the top
// bar of play, pause and the end.
#include "games/arcade2/Lines/scene.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "games/arcade2/Lines/lines.h"
#include "games/arcade2/common/panels.h"
#include "games/frame/frame_layout.h"
#include "shell/text/design_texts.h"

namespace tembarol::lines {
namespace {

using namespace look;

/// Three style buttons, each with its picture and an arrow under the chosen one.
ui::Widget styleRow(ui::Widget card, std::string name, std::string caption, Picture (*picture)(int),
                    std::function<void(int)> choose, Color tint) {
    // The caption goes into the card first and the row after it, so the caption stands above its
    // buttons. The returned row is what Menus searches for the arrows.
    card.label(name + "Caption", std::move(caption), type::heading).height(60);
    const ui::Widget row = card.group(std::move(name)).height(190).row(30);
    // The index k serves as picture number, as the value handed to choose, and, plus one, as the
    // widget's name.
    for (int k = 0; k < 3; ++k) {
        const ui::Widget option =
            row.panel(fmt::format("Type{}", k + 1), surface::well).size(200, 190).column(6).padding(14);
        option.image("Picture", picture(k)).setColor(tint).size(110);
        // Every arrow starts hidden; setTileType and setBallType show the one that matches the
        // setting. The name must keep the form "Type1/Type1Arrow", because those methods find the
        // arrow by that path.
        icon(option, fmt::format("Type{}Arrow", k + 1), "up", palette::violet).size(44).hide();
        // Both captures are copies: choose is a parameter and k a loop variable, and neither
        // outlives this function, while the click comes later.
        option.onClick([choose, k] { choose(k); });
    }
    return row;
}

// One tutorial page: a row of five cells with the text under it.
struct Page {
    std::array<int, 5> balls;  ///< Colours of a row of example balls; −1 is an empty cell.
    const char* text;
};

// The order here is the order of the pages. The array's size is part of its type, so adding a page
// means raising the 3 as well; the loop in buildScene follows the size by itself.
constexpr std::array<Page, 3> tutorial = {{
    {{0, -1, 1, -1, 2}, "Bir topa dokun ve seç, sonra boş bir kareye dokun: top, önü açıksa oraya yürür."},
    {{3, 3, 3, 3, 3},
     "Aynı renkten beş ya da daha fazla topu yan yana, üst üste ya da çapraz diz: hepsi patlar ve "
     "puan olur."},
    {{4, 5, 6, -1, -1},
     "Bir şey patlatmayan her hamlede küçük gösterilen üç top tahtaya iner. Tahta dolunca oyun biter."},
}};

}  // namespace

void buildScene(Scene& scene) {
    addCamera(scene, 6.4f).object().at(3, 3, -10);
    GameRewardFrame& frame = addFrame(scene, {.game = GameId::ColourLines, .variant = GameRewardFrame::Variant::Light});
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Ocean);
    canvas.object().attach<DesignTexts>();
    // Menus::DestroyAllTiles finds this holder by its name, so the two spellings must agree.
    scene.add("Tiles");

    // The menu and the pathfinder sit on one object and point at each other; both links are set
    // here, before any button can call into them.
    Object& manager = scene.add("GameManager");
    auto& menus = manager.attach<Menus>();
    auto& path = manager.attach<BallsPathfinder>();
    // No board is in play while the menu is showing, so the pathfinder waits for StartTheGame to
    // enable it.
    path.setEnabled(false);
    path.menus = &menus;
    menus.frame = &frame;
    menus.pathFinder = &path;
    // This local shares its name with the ui namespace. That works because a name in front of ::
    // is looked up only among namespaces and types, so ui::Widget below still means the namespace.
    Menus::Widgets& ui = menus.widgets;

    // Play: score, best, the coming balls, pause.
    ui.gameplayUI = canvas.group("gameplayUI").hide();
    homeButton(ui.gameplayUI, frame);
    ui.score = ui.gameplayUI.label("score", "Puan: 0", type::hud.sized(52)).across(0.2f, 0.8f).top(30).height(80);
    ui.bestScore = ui.gameplayUI.label("bestScore", "BEST: 0", type::lightHeading.sized(38))
                       .across(0.2f, 0.8f)
                       .top(110)
                       .height(60);
    // The back key acts as this button during play; the closing buttons of the tutorial and the
    // settings are marked the same way.
    answersBackKey(iconButton(ui.gameplayUI, "pause", "pause")).right(margin).top(36).onClick(menus, &Menus::PauseMenu);
    const ui::Widget coming =
        ui.gameplayUI.panel("nextWave", surface::glass).sides(300).bottom(120).height(140).row(30);
    // The position in this array is the index that UpdateNextWaveBallsColor takes. The first
    // style's picture is only a start, as that method sets picture and colour anew.
    for (std::size_t i = 0; i < 3; ++i)
        ui.nextWaveBalls[i] = coming.image(fmt::format("nextWaveBall{}", i), ballPicture(0)).size(96);

    // The game's menu: the main buttons, and the board sizes in their place.
    ui.mainMenuUI = canvas.group("mainMenuUI");
    const ui::Widget card =
        ui.mainMenuUI.panel("Card", surface::card).sides(100).top(260).fitHeight().column(22).padding(48);
    card.image("Picture", "games/Lines/logo").height(220);
    card.label("tittle", "Lines", type::title.oneLine()).height(80);
    card.label("Hint", "Topları taşı, aynı renkten beşini bir çizgiye diz!", type::body).fitHeight();
    // Shares the card with levelSelectButtons below. One of the two groups is visible at a time,
    // and ShowLevelSelectMenu and HideLevelSelectMenu swap them.
    ui.mainButtons = card.group("mainButtons").fitHeight().column(22);
    button(ui.mainButtons, "play", "Oyna", "play", palette::green).onClick(menus, &Menus::ShowLevelSelectMenu);
    const ui::Widget more = ui.mainButtons.group("More").height(132).row(22);
    button(more, "tutorial", "Nasıl Oynanır", "help", palette::sky).weight(1).onClick(menus, &Menus::ShowTutorialMenu);
    button(more, "settings", "Ayarlar", "settings", palette::violet).weight(1).onClick(menus, &Menus::ShowSettingsMenu);
    // These two buttons call the surrounding frame directly instead of going through Menus, so the
    // menu's own click sound is not requested for them.
    friendsButton(ui.mainButtons).onClick(frame, &GameRewardFrame::skorGoster);
    mainMenuButton(ui.mainButtons).onClick(frame, &GameRewardFrame::anamenuDon);
    ui.levelSelectButtons = card.group("levelSelectButtons").fitHeight().column(22).hide();
    button(ui.levelSelectButtons, "small", "7 × 7", "grid", palette::green).onClick(menus, &Menus::StartTheGameSmall);
    button(ui.levelSelectButtons, "standard", "9 × 9", "grid", palette::orange)
        .onClick(menus, &Menus::StartTheGameStandard);
    button(ui.levelSelectButtons, "large", "11 × 11", "grid", palette::red).onClick(menus, &Menus::StartTheGameLarge);
    button(ui.levelSelectButtons, "back", "Geri", "back", palette::sky).onClick(menus, &Menus::HideLevelSelectMenu);

    // How to play: three pages with a row of example balls each.
    ui.tutorialMenu = canvas.panel("tutorialMenu", surface::scrim).hide();
    // Menus reaches into this panel by path, for example "Tutorial/Card/Turn/back", so the names
    // of the groups, the card and the two turn buttons cannot change here alone.
    const ui::Widget guide = ui.tutorialMenu.group("Tutorial").inset(0);
    const ui::Widget page = guide.panel("Card", surface::card).sides(80).top(420).fitHeight().column(24).padding(44);
    page.label("Title", "Nasıl Oynanır", type::title.oneLine()).height(80);
    for (std::size_t i = 0; i < tutorial.size(); ++i) {
        const ui::Widget sheet = page.group(fmt::format("Page{}", i + 1)).fitHeight().column(20);
        const ui::Widget row = sheet.panel("Balls", surface::well).height(150).row(12).padding(14);
        for (std::size_t b = 0; b < tutorial[i].balls.size(); ++b) {
            const ui::Widget cell =
                row.panel(fmt::format("Cell{}", b), BoxStyle{.color = palette::paper, .radius = 16}).size(120);
            // A cell is built even for −1, so the gaps stay visible: the first page's 0, −1, 1,
            // −1, 2 gives five cells with balls in the first, third and fifth.
            if (const int colour = tutorial[i].balls[b]; colour >= 0)
                cell.image("Ball", ballPicture(0)).setColor(ballColour(colour)).inset(12);
        }
        sheet.label("Text", tutorial[i].text, type::body).fitHeight();
        // Pages are stored in table order, since turnTutorialPage shows the sheet whose index
        // equals the current page.
        ui.tutorialPages.push_back(sheet);
    }
    const ui::Widget turn = page.group("Turn").height(132).row(22);
    // A lambda is used because the method needs an argument. Capturing the reference menus by
    // reference binds to the component itself, not to the local name, so the call still works
    // after buildScene has returned, as long as the manager lives.
    button(turn, "back", "Geri", "back", palette::sky).weight(1).onClick([&menus] { menus.turnTutorialPage(-1); });
    button(turn, "next", "İleri", "forward", palette::green).weight(1).onClick([&menus] { menus.turnTutorialPage(1); });
    answersBackKey(button(page, "close", "Anladım", "check", palette::violet)).onClick(menus, &Menus::HideTutorialMenu);

    // Settings: the tile and ball styles and the volume.
    ui.settingsMenu = canvas.panel("settingsMenu", surface::scrim).hide();
    const ui::Widget sheet = ui.settingsMenu.group("Settings").inset(0);
    const ui::Widget options = sheet.panel("Card", surface::card).sides(80).top(300).fitHeight().column(20).padding(44);
    options.label("Title", "Ayarlar", type::title.oneLine()).height(80);
    // The click handlers pass the option's index, 0 to 2, straight to the setter, which stores it
    // and moves the arrow. The rows are kept in the widgets so the setters can find those arrows.
    ui.tileType = styleRow(
        options, "tileType", "Kare", tilePicture, [&menus](int k) { menus.setTileType(k); }, colors::white);
    ui.ballType = styleRow(
        options, "ballType", "Top", ballPicture, [&menus](int k) { menus.setBallType(k); }, palette::pink);
    options.label("VolumeCaption", "Ses", type::heading).height(60);
    const ui::Widget volume = slider(options, "audioSlider", 0, 1, 1);
    // Each change of the slider is written straight to the audio service, whose volume is shared
    // by the whole engine and not only by this screen.
    volume.as<ui::Slider>().changed.add(menus,
                                        [&menus](float value) { menus.engine().service<Audio>().volume = value; });
    answersBackKey(button(options, "close", "Tamam", "check", palette::green)).onClick(menus, &Menus::HideSettingsMenu);

    // Replay and menu only start a transition, and the real work waits for its step; resume closes
    // the pause panel at once.
    const arcade2::RunPanels panels =
        arcade2::runPanels(canvas, frame, "Tahta doldu", "games/Lines/logo",
                           {.resume = [&menus] { menus.ClosePauseMenu(); },
                            .replay = [&menus] { menus.GameRestartTransitionAnmation(); },
                            .menu = [&menus] { menus.BackToTheMainMenuTrasitionAnimation(); }});
    ui.pauseMenuUI = panels.pause;
    ui.gameOverMenuUI = panels.over;

    // The place in this list is the number Menus passes to start: 0 goes back to the menu, 1
    // starts a game, 2 restarts. Reordering the entries would make the buttons do each other's
    // work.
    menus.transition =
        &arcade::addTransition(canvas, {[&menus] { menus.BackToTheMainMenu(); }, [&menus] { menus.StartTheGame(); },
                                        [&menus] { menus.RestartTheGame(); }});
}

}  // namespace tembarol::lines
