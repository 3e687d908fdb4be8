#pragma once

#include <functional>

#include "games/frame/game_reward_frame.h"
#include "games/frame/shared_keys.h"
#include "look/look.h"

/// What the ring orbit, the rotating blade, the colour rain and the bomb escape share: the kept score holder, the
/// kept effect sounds, the menu that counts the last score up, and the reward steps in the family's orders.
namespace tembarol::action {

/// The score holder (`GameManager9`, `GameManager10`, `GameManager13`, `GameManager14`): one per game, kept across
/// screens from the first scene that holds it. It carries the last game's score from the play scene to the menu.
class ScoreHolder : public Behaviour {
public:
    /// How a holder made in a later scene behaves, when the game already has a kept one.
    enum class Second {
        PlaysAtOnce,  ///< It goes and loads the play scene at once.
        StaysOnMenu,  ///< It goes; the menu stays.
        AlwaysPlays,  ///< Every holder loads the play scene as it is made; the first is kept.
    };
    struct Scenes {
        std::string MainMenu, Gameplay;
        bool goesToGameplay = true;  ///< Its go-to-play loads `Gameplay`; the colour rain's does nothing.
    };
    ScoreHolder(Scenes scenes, Second second) : scenes(std::move(scenes)), second(second) {}

    Scenes scenes;
    Second second;
    int CurrentScore = 0;
    bool IsInitialized = false;  ///< A play scene of the game has started since the app did.

    int highScore() const { return settings().get(HighScore); }
    void setHighScore(int score) { settings().set(HighScore, score); }

    void Init();
    void GoToGameplay();
    void GoToMainMenu();

    /// The kept holder of the game, or null before one was made.
    static ScoreHolder* Instance(const Scene& scene, std::string_view holderName);

    void onCreate() override;
    void onStart() override;

private:
    bool first_ = false;  ///< It became the kept holder in this scene.
};

/// The end of a game by a crash: hands the score to the game's kept holder, shakes the view by `shake` and flashes
/// the screen.
void crashed(Scene& scene, std::string_view holderName, int score, float shake = 0.25f,
             Color flashColour = look::palette::red);

/// Adds the game's score holder (under its class name, such as "GameManager9") to a scene.
ScoreHolder& addHolder(Scene& scene, std::string holderName, ScoreHolder::Scenes scenes, ScoreHolder::Second second);

/// The effect sounds (`SoundManager`…`SoundManager4`): kept across screens; one per game.
class EffectSounds : public Behaviour {
public:
    /// The blade's copy exists only while the app's sound is on.
    explicit EffectSounds(bool onlyWithSound = false) : onlyWithSound_(onlyWithSound) {}

    int sesdeger = 1;  ///< The app's sound flag, read when it was made.

    void PlaySound(std::string_view clip);
    static EffectSounds* Instance(const Scene& scene, std::string_view name);
    /// Plays the clip on the game's kept effect sounds, if they are there.
    static void Play(const Scene& scene, std::string_view name, std::string_view clip);

    void onCreate() override;

private:
    bool onlyWithSound_;
};

EffectSounds& addEffectSounds(Scene& scene, std::string name, bool onlyWithSound = false);

/// The menu of a game of the family (`MainMenuManager`, `MainMenuManager2`, `MainMenuManager6`, `MainMenuManager7`).
class MenuManager : public Behaviour {
public:
    struct Tuning {
        std::string holder, sounds;   ///< Object names of the game's holder and effect sounds.
        float _animationTime = 0.8f;  ///< Seconds of the count-up.
        /// Progress 0 to 1 into the share of the score shown; it must reach 1 at 1.
        std::function<float(float)> _speedCurve = [](float t) { return 1 - (1 - t) * (1 - t) * (1 - t); };
        std::string clickClip = "click";
        bool showsNewBest = true;    ///< The bomb escape never shows its new-best label.
        bool refreshesBest = true;   ///< The best text shows a new best at once (not so the ring orbit).
        bool playsWhenMade = false;  ///< The colour rain's menu presses its own play button.
        bool offersBonus = false;    ///< The blade's menu offers the bonus advert.
    };
    struct Widgets {
        ui::Widget _scoreText, _newBestText, _bestScoreText;
        ui::Widget extra;  ///< The bonus-advert button, on the blade's menu.
    };
    explicit MenuManager(Tuning tuning) : tuning_(std::move(tuning)) {}

    Widgets widgets;
    Ref<GameRewardFrame> frame;  ///< For the bonus, friends' scores and home steps.

    void ClickedPlay();
    /// Straight to play, without the click.
    void Giyotin();
    void anamenuDon();
    void skorGoster();
    void rekgoster();

    void onCreate() override;

private:
    Sequence ShowScore(ScoreHolder& holder);
    void showBest(const ScoreHolder& holder);
    void offerBonus();

    Tuning tuning_;
};

/// What a menu scene looks like.
struct MenuLook {
    look::Backdrop ground;
    std::string title, hint;
    Picture picture;
    Color accent = look::palette::violet;
    bool pictureStarts = false;  ///< A tap on the picture starts play at once, without the click.
};

/// Builds a game's menu scene: the card with the last and the best score, play, friends' scores and the way home.
/// The holder and the effect sounds are added first, so the menu finds them.
MenuManager& buildMenu(Scene& scene, GameRewardFrame::Options frameOptions, MenuManager::Tuning tuning,
                       const MenuLook& look, const std::function<void(Scene&)>& addKeptObjects);

// ---------------------------------------------------------------------------------------------------------------
// Play scenes.

/// The score of the games that count the time survived (the bomb escape, the blade): it grows at the present
/// level's speed, and a level ends once the score is above its limit.
struct TimeScore {
    float score = 0;
    float scoreSpeed = 0;  ///< Score per second.
    int currentLevel = 0;

    /// Back to nothing, at the first level's speed.
    void restart(const std::vector<int>& levelSpeed);
    /// Adds `seconds` of play. True when the score is now above the present level's limit; the level then moves on,
    /// and stays at the last once it is there.
    bool addTime(float seconds, const std::vector<int>& levelSpeed, const std::vector<int>& levelMax);
};

/// The game's field: a camera centred on the origin, `halfHeight` world units from the middle to the top edge.
Camera& fieldCamera(Scene& scene, float halfHeight);

/// The start of a play scene: its themed canvas, the field's camera and the reward frame.
struct PlayScreen {
    ui::Widget canvas;
    GameRewardFrame& frame;
};
PlayScreen playScreen(Scene& scene, look::Backdrop ground, GameRewardFrame::Options frameOptions);

/// What a play scene shows over its field.
struct PlayOverlay {
    std::string hint;    ///< A line of how to play at the bottom; none when empty.
    bool banner = true;  ///< The advert banner's slot.
    /// Adds the game's own controls, under the result panel.
    std::function<void(ui::Widget canvas)> extras;
};
struct PlayWidgets {
    ui::Widget score;
    FrameWidgets result;
};
/// The overlay of a play scene: the way home, the score, the hint, the game's extras, the banner, and the result
/// panel bound to the frame.
PlayWidgets playOverlay(const PlayScreen& screen, const PlayOverlay& overlay);

/// Turns the object steadily, as decoration.
void spins(Object& object, float degreesPerSecond);

/// The score in the top bar, a big number under the home button.
ui::Widget scoreLabel(ui::Widget canvas);

/// A burst of particles in the world, for a pickup or a crash.
void burst(Scene& scene, Vec3 where, std::vector<Color> colors, int count = 26, float speed = 4, float size = 0.22f);

/// Whether a circle touches a box of half-size `half` centred at `boxCentre` and turned by `degrees`.
bool circleTouchesBox(Vec2 centre, float radius, Vec2 boxCentre, Vec2 half, float degrees);

/// The end steps of the ring orbit and the bomb escape: the best score, the end of play, then won or lost; the
/// rewards of a win only online. The buttons come `buttonsAfter` seconds later.
Sequence endSteps(GameRewardFrame& frame, int score, bool won, float buttonsAfter);

}  // namespace tembarol::action
