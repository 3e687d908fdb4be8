#pragma once

#include <array>

#include "shell/game_registry.h"
#include "shell/text/diller.h"

namespace tembarol {

/// What the frame shows and hides. Any of them may be left empty; `resultPanel` makes a full set.
struct FrameWidgets {
    ui::Widget panel;       ///< Holds the end buttons, and is shown with them.
    ui::Widget message;     ///< The panel's heading.
    ui::Widget score;       ///< The round's score on the panel.
    ui::Widget kazanildi;   ///< The "won" badge.
    ui::Widget extra;       ///< The bonus-advert button.
    ui::Widget tekraroyna;  ///< Replay.
    ui::Widget anamenu;     ///< Main menu.
    ui::Widget arkadas;     ///< The friends' scores.
    ui::Widget bekle;       ///< The wait overlay.
    ui::Widget dikkat;      ///< The warning that the server refused a bundle.
};

/// The reward steps that every game carries: statistics, points, the daily task, the bonus advert and the ways out.
/// A game calls the hooks of its variant or, where its order differs, the single steps. Every step that writes the
/// player file does so only online. Keep the frame on an object that stays shown, or its requests end unanswered.
class GameRewardFrame : public Behaviour {
public:
    enum class Variant {
        Plain,        ///< One round per scene; the win is rewarded the moment it is reached.
        Waiting,      ///< Rounds repeat in the scene; bundles and tasks earn tokens and show `bekle`.
        Reduced,      ///< Counts plays and wins and gives points; nothing else.
        Full,         ///< The game's own play event starts a round; the win is rewarded at its end.
        Light,        ///< Arcade games: plays and best score in the settings store; nothing else.
        WonScreen,    ///< A scene of its own after a win; `screenStart` does everything.
        LostScreen,   ///< Likewise after a loss.
        PlayCounter,  ///< The play scene before a won or lost screen.
    };
    enum class Tally { Istatistik, Kazandi, Kazanamadi };  ///< Played, won, lost.

    struct Options {
        GameId game;
        Variant variant = Variant::Plain;
        std::string replayScene;  ///< Empty: this scene again.
        std::array<int, 5> levelPoints{15, 20, 25, 25, 30};
        /// The bonus is added once the daily points exceed `bonusAbove`: `fixedBonus`, or else the setting `bespuan`.
        int bonusAbove = 9999;
        std::optional<int> fixedBonus;
        std::string taskScript = "t1a2/gorev2.php";
        bool taskOverPlainHttp = false;
        bool bundleOverPlainHttp = false;  ///< The bundle report goes to the same host over plain HTTP.
        bool fanfareAlways = false;        ///< A won screen's fanfare is heard whatever the sound switch.
        /// The game tests the sound switch itself, sound by sound, so the screen start leaves the sounds alone.
        bool gameTestsSoundSwitch = false;
        bool logsTaskReply = false;  ///< The task step writes each reply to the debug log as "web : ...".
        bool fillsLabels = true;     ///< The start fills the labels from the language file (`diller`).
    };

    explicit GameRewardFrame(Options options) : options_(std::move(options)), game_(gameInfo(options_.game)) {}

    /// Takes the widgets and gives its four buttons their handlers.
    GameRewardFrame& bind(FrameWidgets frameWidgets);
    FrameWidgets widgets;
    /// Further labels that `diller` fills, beside the panel's own.
    std::vector<LabelText> labels;

    // Hooks: the steps in the variant's order.
    /// From the game's `onStart`. For a plain, reduced or play-counter frame this also counts the play.
    void screenStart();
    /// Waiting, full and light frames: counts the play, holds adverts back and clears the last round's result.
    void roundStart();
    /// The win test holds. It acts once per round (a reduced frame: every time).
    void win();
    /// The round is over, won if `win` was called. It acts once per round. A light frame records the score, and may be
    /// told at every scoring event.
    void roundEnd(int score);
    bool won() const { return kontrol_; }
    bool ended() const { return ended_; }

    // Single steps.
    void diller();
    /// Raises the interstitial counter by one while it is below the quota.
    void pushInterstitial();
    /// Writes `ciftlikReklam`: no interstitial interrupts a game that is being played.
    void setPlaying(bool playing);
    /// Raises the played, won or lost counter.
    void DosyaIceriginiDegistir(Tally deger);
    /// Raises `gunlukGorev`, online or not.
    void countDailyWin();
    /// The points of a win, and the bundle report when they reach the threshold.
    void puanekle();
    /// Advances the game's daily tasks in turn: a task at its goal is reported, and the next one waits for that
    /// reply. The counts are written once the last reply is in. Offline it does nothing.
    void soruartir();
    /// Keeps the score if it is the day's best.
    void skorkontrol(int score);
    /// The day's best score; 0 when there is none.
    int bestScore() const;
    /// Shows the badge, with confetti and a sound.
    void showBadge();
    /// Shows the panel and its buttons, with the score if one is given.
    void showResult(std::optional<int> score = {});
    /// Hides the panel, its buttons, the badge and the bonus button.
    void hideResult();
    /// Shows `extra` if a rewarded advert is loaded.
    void offerBonus();

    // Buttons.
    void rekgoster();   ///< Asks for the bonus advert.
    void skorGoster();  ///< Opens the friends' best scores.
    void anamenuDon();  ///< To the main menu; a light frame ends the kept music "Sound" first.
    void tekrarOyna();  ///< Replay.

    /// A plain, waiting, won-screen or play-counter frame copies the sound switch as its screen starts, which
    /// silences the screen while the switch is off.
    void onStart() override;
    void update() override;
    void onDestroy() override;

private:
    bool is(Variant variant) const { return options_.variant == variant; }
    bool earnsTokens() const { return is(Variant::Waiting) || is(Variant::WonScreen); }
    void rewardWin();
    void startWonScreen();
    Sequence puanona();
    Sequence advanceTasks();
    void startLabels();

    Options options_;
    const GameInfo& game_;
    bool kontrol_ = false;  ///< This round is won.
    bool ended_ = false;
    int openTaskReports_ = 0;
};

/// Adds the root object "Frame" with the game's frame on it.
GameRewardFrame& addFrame(Scene& scene, GameRewardFrame::Options options);

}  // namespace tembarol
