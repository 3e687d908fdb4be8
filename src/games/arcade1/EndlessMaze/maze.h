#pragma once

#include "engine/engine.h"
#include "engine/render/mesh.h"
#include "games/arcade/arcade.h"
#include "games/arcade/keys.h"

/// A cube flies down a line of turning rings; hold the screen to speed up, let go to slow down, and slip through
/// each ring's gap. Passes made without letting go build a combo.
namespace tembarol::endless_maze {

inline constexpr float ringSpacing = 50;     ///< Ring k stands at z = 50 k.
inline constexpr Vec2 ringCentre{0, -1.7f};  ///< The rings turn about this line; the cube flies 2.2 above it.
inline constexpr float innerRadius = 1.4f, outerRadius = 3.1f, splitRadius = 2.25f;

/// The run's state, kept by the app for as long as it runs; `Menus::Play` resets it.
struct Vars {
    int obstacle = 0;  ///< Rings made in this run.
    int score = 0;
    int combo = 1;  ///< What the next pass is worth.
};
/// This app's run state.
inline Vars& vars(const Behaviour& caller) {
    return caller.engine().service<Vars>();
}

/// One ring design: one or two bands, each with evenly spaced bars and the gaps between them. Every bar is narrow
/// enough that, however a ring turns, letting go or holding on brings the cube to a gap: a ring spins at least 20
/// degrees a second, and the cube may take from under a second and a half to five seconds to reach it.
struct RingDesign {
    struct Band {
        float from, to;  ///< Radii.
        int gaps;
        float gapDegrees;
        bool reverse;  ///< Turns against the ring's first band.
        float offset;  ///< Degrees from the first band's turn at the start.
    };
    std::vector<Band> bands;
    Color color;
};
/// The nine designs.
const std::array<RingDesign, 9>& ringDesigns();
/// The degrees, about the ring's centre, that the cube covers: from and to, counter-clockwise from +x.
std::pair<float, float> cubeSpan();
/// Whether band `band` of `design`, turned by `turn` degrees, leaves the cube's span open.
bool bandOpen(const RingDesign::Band& band, float turn);

/// A turning band of a ring.
class ObstacleRotation : public Behaviour {
public:
    RingDesign::Band band;
    float rot = 30;                         ///< Degrees a second.
    float turn = 0;                         ///< Degrees turned so far.
    ObstacleRotation* reverseOf = nullptr;  ///< The ring's first band, on every later band.
    bool follows = false;                   ///< Turns with `reverseOf` rather than against it.
    /// Degrees a second, this band's own or its first band's.
    float spin() const { return reverseOf ? (follows ? reverseOf->rot : -reverseOf->rot) : rot; }
    /// Draws the spin, faster for later rings (`made`: rings made so far), and the turn it starts from, unless given.
    void begin(int made, std::optional<float> startTurn);
    void update() override;
};

/// A ring: its bands, met by the cube as it sweeps through the ring's depth.
class Ring : public Behaviour {
public:
    int design = 0;
    bool passed = false;
    std::vector<Ref<ObstacleRotation>> bands;
    bool open() const;
};

/// The cube: it flies on by itself, faster while the screen is held.
class PlayerLogic : public Behaviour {
public:
    float initialSpeed = 0.2f, speed = 0.2f;  ///< Units a physics step.
    ui::Widget score, combo;
    void onStart() override { speed = initialSpeed; }
    void fixedUpdate() override;

private:
    void pass(Ring& ring);
    void crash();
};

/// Follows 5 above and 3 behind the cube, smoothly.
class CameraSmoothFollow : public Behaviour {
public:
    float smoothTime = 0.3f;
    void fixedUpdate() override;

private:
    Vec3 velocity_{0};
};

/// The panels and buttons, and the line of rings.
class Menus : public Behaviour {
public:
    struct Widgets {
        arcade::MenuPanel mainMenu;
        ui::Widget gamePlayMenu, score, combo, soundOff, soundButton;
        arcade::PausePanel pauseMenu;
        arcade::GameOverPanel gameOverMenu;
    };
    Widgets widgets;
    GameRewardFrame* frame = nullptr;

    void Play();
    void ShowPauseMenu();
    void HidePauseMenu();
    void BackToMainMenu();
    void ShowGameOverMenu();
    void GameOver();
    void SoundOnOff();
    void Quit();
    void CreateObstacle();

    void onStart() override;

private:
    void click();
    void restCamera();
};

}  // namespace tembarol::endless_maze
