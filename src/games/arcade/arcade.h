#pragma once

#include <functional>

#include "engine/audio/audio.h"
#include "games/frame/game_reward_frame.h"
#include "look/look.h"

/// The pieces that the arcade games have in common: the kept music "Sound", the black fade between their panels,
/// and the panels themselves (the game's own menu, pause, game over, statistics, settings and continue).
namespace tembarol::arcade {

/// The game's music, on the kept root "Sound" so that it plays on across replays. A second call, after a reload,
/// finds the object that is already there and only changes its clip when that differs. The light frame's home
/// button destroys it.
AudioSource& keepMusic(Scene& scene, std::string_view clip, float volume = 0.45f);
/// The kept music, or null when there is none.
AudioSource* keptMusic(Scene& scene);

/// The black fade between two panels: `alpha` rises at `rate` per second, the action `menu` runs at full black,
/// and it falls back again. While it runs the overlay takes every tap, so no half-hidden button is live; a new
/// `start` takes over from a running fade. It runs in real time, so it also works in a paused game.
class MenuTransitionAnimation : public Behaviour {
public:
    using Action = std::function<void()>;
    MenuTransitionAnimation(ui::Widget image, std::vector<Action> actions)
        : image(image), actions(std::move(actions)) {}

    ui::Widget image;
    std::vector<Action> actions;  ///< By number; a number without an action does nothing.
    int menu = 0;
    bool up = true;  ///< Fading to black.
    float alpha = 0;
    float rate = 4;  ///< Per second: a quarter of a second each way.

    void start(int action);
    bool running() const { return enabled(); }

    void onCreate() override;
    void update() override;

private:
    void finish();
};

/// Adds the full-screen overlay on top of `canvas`, and its fade; call it after the panels.
MenuTransitionAnimation& addTransition(ui::Widget canvas, std::vector<MenuTransitionAnimation::Action> actions);

/// What the game's own menu holds. A button whose caption is empty is left out.
struct MenuContent {
    std::string name = "mainMenu";
    Picture picture;
    std::string title;
    std::string hint;
    std::string play = "Oyna";
    std::string shop;
    std::string stats;
    std::string settings;
    Color accent = look::palette::violet;
};
struct MenuPanel {
    ui::Widget root, card, title, best;
    ui::Widget play, shop, stats, settings, friends, home;
};
/// A card with the game's picture, name, how to play and its best score, and a column of buttons; the friends'
/// scores and the home button are the frame's.
MenuPanel menuPanel(ui::Widget canvas, const MenuContent& content, GameRewardFrame& frame);

struct PausePanel {
    look::Dialog dialog;
    ui::Widget resume, restart, home;
};
/// "Duraklatıldı", with resume (which the back key presses), restart and the frame's home button.
PausePanel pausePanel(ui::Widget canvas, GameRewardFrame& frame, bool withRestart = true);

struct GameOverPanel {
    look::Dialog dialog;
    ui::Widget score, best;
    ui::Widget replay, menu, friends, home;
};
/// The end of a run: its score large, the best under it, replay, the game's menu, friends' scores and home.
GameOverPanel gameOverPanel(ui::Widget canvas, GameRewardFrame& frame, std::string title = "Oyun Bitti",
                            Picture picture = "look/heartbreak", bool withMenu = true);

/// Rows of figures on a card; `fill` writes them in order.
struct StatsPanel {
    look::Dialog dialog;
    std::vector<ui::Widget> rows;
    ui::Widget close;
    void fill(const std::vector<std::string>& lines) const;
};
StatsPanel statsPanel(ui::Widget canvas, std::string title, const std::vector<std::string>& rowNames);

/// The game's own sound and music switches, kept as 1 = off.
struct SettingsPanel {
    look::Dialog dialog;
    ui::Widget sound, music, close;
};
SettingsPanel settingsPanel(ui::Widget canvas, Settings& settings, IntKey soundOff, IntKey musicOff);

/// A second chance after a crash: a ring counting down, "continue" and "no thanks".
struct ContinuePanel {
    look::Dialog dialog;
    ui::Widget countdown, yes, no;
};
ContinuePanel continuePanel(ui::Widget canvas);

/// A shop over a scrim: a card with the title and the purse of stars in its head, and a grid of tiles filling the
/// rest. The game adds the tiles to `grid`, and whatever else it needs to `head`.
struct ShopCard {
    ui::Widget root, head, stars, grid;
};
struct ShopContent {
    std::string name;  ///< The panel's name.
    std::string title;
    std::string starsName;  ///< The purse's name.
    Picture star = "look/star";
    int columns = 3;
    float tileHeight = 214;  ///< Canvas units.
};
ShopCard shopCard(ui::Widget canvas, const ShopContent& content);

/// The play screen's overlay: the frame's home button, "Puan: 0" at the top, a pause button when asked for, and a
/// line of how to play at the bottom when one is given.
struct PlayPanel {
    ui::Widget root, score, pause;
};
struct PlayContent {
    std::string name;
    std::string score = "scoreText";  ///< The score label's name.
    bool pause = true;
    std::string hint;
    float hintBottom = 90;  ///< Canvas units from the lower edge to the hint's box, which holds two lines.
};
PlayPanel playPanel(ui::Widget canvas, GameRewardFrame& frame, const PlayContent& content);

/// A big score at the top of the play screen.
ui::Widget scoreText(ui::Widget parent, std::string name = "ScoreText", std::string text = "0");

}  // namespace tembarol::arcade
