// The sudoku menu and puzzle: a slider, then nine boxes and a number pad, and the numbers that tune them.
#include "games/grid/Sudoku/scene.h"

#include "engine/engine.h"
#include "games/frame/frame_layout.h"
#include "games/grid/Sudoku/game.h"
#include "games/grid/common/decoration.h"
#include "shell/kept_objects.h"
#include "shell/text/design_texts.h"

namespace tembarol::sudoku {

using namespace look;

namespace {

// Numbers of cells to blank, used as the two ends of the menu's slider. Out of 81 cells, 5 blanks
// leave 76 digits given and 55 leave 26.
constexpr float lowestDifficulty = 5, highestDifficulty = 55;
// Canvas units. Three boxes and two gaps take 3 * 320 + 2 * 16 = 992, and the tray, the cell size
// and the height of the lower controls are worked out from these.
constexpr float squareSize = 320, squareGap = 16, cellGap = 6;

/// Keeps the chosen difficulty as the slider moves.
class DifficultySlider : public Behaviour {
public:
    ui::Widget difficultySlider;
    ui::Widget shown;  ///< The number beside it.

    // The stored difficulty is clamped to the slider's own ends before it is set. SliderChange
    // then runs once by hand, so the label has its text before the player first moves the slider.
    void onStart() override {
        ui::Slider& slider = difficultySlider.as<ui::Slider>();
        slider.set(std::clamp(static_cast<float>(engine().service<PlayerSettings>().difficulty), slider.lowest,
                              slider.highest));
        slider.changed.add(*this, [this](float) { SliderChange(); });
        SliderChange();
    }

    // The cast drops any fraction. The setting is written here on each move, so starting the game
    // needs no further step to save it.
    void SliderChange() {
        const int difficulty = static_cast<int>(difficultySlider.as<ui::Slider>().value());
        engine().service<PlayerSettings>().difficulty = difficulty;
        shown.setText(fmt::format("{} {}", difficulty, designText(*this, "boş kare")));
    }
};

/// The menu's buttons; its screen counts one more game toward the next interstitial.
class PlayButton : public Behaviour {
public:
    void onStart() override { pushInterstitial(*this); }
    void StartButtonClicked() { scene().load("Sudoku"); }
    void anamenu() { loadMainMenu(*this); }
};

// The label starts as a blank because the template knows neither row nor digit. The empty handler
// likewise leaves open what a press does.
ui::Widget cellTemplate(ui::Widget square, std::string name) {
    const ui::Widget cell = square.panel(std::move(name), surface::raised(palette::paper, 18));
    cell.label("Digit", " ", type::heading.sized(64)).inset(4);
    return cell.onClick([] {});
}

}  // namespace

void buildMenu(Scene& scene) {
    const Screen screen = look::screen(scene, "Sudoku", Backdrop::Classroom);
    auto& play = scene.add("PlayButton").attach<PlayButton>();
    screen.back.onClick(play, &PlayButton::anamenu);
    // Attached before its widgets exist. Both `difficultySlider` and `shown` must be filled in
    // before onStart runs, since that reads the one and writes to the other.
    auto& slider = scene.add("Difficulty").attach<DifficultySlider>();

    const ui::Widget card = look::card(screen.body(), "Card").sides(40).top(160).fitHeight().column(36).padding(60);
    card.image("Picture", Picture::emoji("🧩")).height(220);
    card.label("Heading", designText(scene, "Zorluk"), type::title).height(90);
    card.label("Intro", designText(scene, "Kaç kare boş kalsın? Az boşluk kolay, çok boşluk zor."), type::body)
        .fitHeight();
    slider.difficultySlider = look::slider(card, "difficultySlider", lowestDifficulty, highestDifficulty, 5);
    // Cells are blanked in whole numbers, so the slider must not rest between two of them.
    slider.difficultySlider.as<ui::Slider>().wholeNumbers = true;
    slider.shown = card.label("Value", "", type::heading.colored(palette::violet)).height(70);
    button(card, "Start", designText(scene, "Başla"), "play", palette::green)
        .onClick(play, &PlayButton::StartButtonClicked);
}

void buildScene(Scene& scene) {
    const ui::Widget canvas = gameCanvas(scene, Backdrop::Classroom);
    GameRewardFrame& frame = addFrame(scene, {.game = GameId::Sudoku, .variant = GameRewardFrame::Variant::Reduced});
    auto& board = scene.add("Board").attach<Board2>();
    auto& pad = scene.add("Pad").attach<InputButton>();
    board.frame = frame;
    board.cellTemplate = cellTemplate;

    // The handler keeps a reference to the scene, so it must not outlive it.
    backButton(canvas).onClick([&scene] { scene.load("SudokuMenu"); });
    canvas.label("Title", "Sudoku", type::display).left(180).right(360).top(40).height(130);
    pill(canvas, "Clock", "icons/clock", "00:00").right(margin).top(57).object().attach<grid::TimerCountUp>();

    // The tray is 3 * 320 + 2 * 16 + 40 = 1032 units. The last 40 is the inset of 20 on both sides
    // of the squares.
    const ui::Widget tray = canvas.panel("Tray", surface::raised(palette::night, 44))
                                .size(3 * squareSize + 2 * squareGap + 40)
                                .top(topBarHeight + 30);
    const ui::Widget squares = tray.group("Squares").inset(20).grid(3, squareGap, squareSize);
    // The index runs row by row: 5 gives row 1, column 2, named `square12`. A cell gets what is
    // left of the box after two paddings of 10 and two gaps of 6, shared by three: (320 - 20 - 12)
    // / 3 = 96.
    for (int i = 0; i < 9; ++i)
        board.widgets.squares[static_cast<std::size_t>(i)] =
            squares.panel(fmt::format("square{}{}", i / 3, i % 3), surface::flat(palette::lilac, 22))
                .grid(3, cellGap, (squareSize - 2 * 10 - 2 * cellGap) / 3)
                .padding(10);

    // The tray's top and size added up again, plus a gap of 30. A change to either in the tray
    // must be made here too, or the message and the check button will no longer sit just below it.
    const float below = topBarHeight + 30 + 3 * squareSize + 2 * squareGap + 40 + 30;
    const ui::Widget message =
        canvas.label("loseText", designText(scene, "Bir yerde hata var, tekrar bak!"), type::hud.colored(palette::gold))
            .sides(margin)
            .top(below)
            .height(80)
            .hide();
    // Board and pad hold the same label, so the pad can hide after an entry what the board has
    // shown.
    board.widgets.loseText = message;
    pad.wrongText = message;
    button(canvas, "Check", designText(scene, "Kontrol Et"), "check", palette::green)
        .sides(240)
        .top(below + 100)
        .onClick(board, &Board2::CheckComplete);

    // The pad rises over the lower screen while a cell is edited.
    pad.pad = canvas.panel("InputButton", surface::card).sides(margin).bottom(BannerSlot::height + 20).height(330);
    // Ten keys in five columns make two rows: 2 * 125 + 20 = 270, which is the pad's height of 330
    // less the inset of 30 above and below.
    const ui::Widget keys = pad.pad.group("Keys").inset(30).grid(5, 20, 125);
    // Zero comes last and so lands at the end of the second row. It stands for no digit, hence the
    // trash icon in place of a number.
    for (const int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        const ui::Widget key =
            digit == 0 ? iconButton(keys, "Key0", "trash", palette::red)
                       : button(keys, fmt::format("Key{}", digit), std::to_string(digit), "", palette::violet);
        // The digit is captured by value because the loop variable is gone when the key is
        // pressed; the pad is captured by reference and has to live as long as its keys.
        key.onClick(pad, [&pad, digit] { pad.ClickedButton(digit); });
    }

    // The win covers the board; closing it shows the solved grid again.
    const Dialog win = dialog(canvas, "winMenu", designText(scene, "Tebrikler, çözdün!"), Picture::emoji("🏆"));
    win.addClose("closeWin");
    win.addText("Text", designText(scene, "Yeni bir bulmacaya hazır mısın?"));
    // Loading the same scene again asks for a new puzzle. The difficulty survives the load because
    // it is kept in the engine's PlayerSettings, not in the scene.
    button(win.card, "NewPuzzle", designText(scene, "Yeni Bulmaca"), "refresh", palette::green).onClick([&scene] {
        scene.load("Sudoku");
    });
    button(win.card, "Menu", designText(scene, "Zorluk Seç"), "settings", palette::sky).onClick([&scene] {
        scene.load("SudokuMenu");
    });
    const ui::Widget home = mainMenuButton(win.card);
    board.widgets.winMenu = win.root;
    // The frame is given the badge and the menu button; the fields not named here keep their
    // defaults.
    frame.bind({.kazanildi = wonBadge(canvas).top(topBarHeight + 10), .anamenu = home});
    bannerSlot(canvas);
}

}  // namespace tembarol::sudoku
