#pragma once

#include "engine/render/mesh.h"
#include "games/arcade/arcade.h"
#include "games/arcade1/Zelvana/engine.h"

/// The colour tower's world and screen: a stack of discs cut into coloured slices that the finger spins, a ball
/// that bounces down them, the camera rig, the backdrop and vignette that follow the ball's colour, and the panels.
namespace tembarol::zelvana {

/// A flat wedge pointed at the tower's axis: `arc` degrees wide, `radius` long, 2 `thickness` thick, pushed
/// `separation` outward along its middle line, which runs along +x; it lies in the plane y = 0.
std::shared_ptr<Mesh> sliceMesh(float separation, float arc, float radius, float thickness, int arcResolution);

/// One slice: its colour slot, and its dissolving.
class PlatformSlice : public Behaviour {
public:
    int colorId = 0;
    float dissolveTime = 0.5f;
    Vec2 dissolveTimeRange{0, 0.25f};
    float panicEscapeSpeed = 0.1f, panicSpinSpeed = 10;
    float maxZ = 0.2f;  ///< The thickness pulse.
    float animTimeOffest = 0;
    bool dissolving = false;
    /// The world direction of its middle line.
    Vec3 direction() const;
    void Dissolve(bool panic);
    void update() override;

private:
    Sequence shrink(bool panic);
};

/// The finger's sideways drag spins the tower; let go, it coasts and slows.
class DragRotator : public Behaviour {
public:
    float dampening = 0.8f;
    float degreesPerUnit = 0.35f;  ///< Of canvas drag.
    float delta = 0;
    void update() override;

private:
    std::optional<float> lastX_;
};

class PlayerBall;

/// The tower's root: its discs, top first, and what happens at each landing.
class ZelvanaRenderer : public Behaviour {
public:
    Zelvana* tower = nullptr;
    Vec3 playerStartPos{0, 1, -1};
    float diskYStart = 0, diskSeparation = 2;
    float brightness = 0.95f, saturation = 0.72f;
    Event<Color> OnBallColorUpdate;
    Ref<PlayerBall> playerBall;
    bool ready = false;
    std::vector<Ref<Object>> platformList;

    Color GetColor(int index, int range) const;
    void SetTower(Zelvana& engine);
    void StartGame();
    void BuildPlatforms();
    void PushPlatform();
    void UpdateBallColor();
    void OnPlayerCollision(Object& collided);
    void DestroyAllPlatforms();
    /// The slice of the top disc under the ball, or null.
    PlatformSlice* sliceUnderBall() const;

private:
    float diskY_ = 0;
};

/// The ball: it falls, and every touch sends it straight up again.
class PlayerBall : public Behaviour {
public:
    float fixedBounceVelocity = 5;
    float gravity = 9.81f;
    float radius = 0.25f;
    float transitionSpeed = 1;
    int colorId = 0;
    Color color;
    float velocity = 0;
    Vec3 startPos{0};
    Ref<ZelvanaRenderer> renderer;

    void Initialize(Vec3 start);
    void ResetBall();
    void UpdateColor(Color target, int slot);
    void fixedUpdate() override;

private:
    Sequence colorChange();
    Job colorCR_;
};

/// The camera rig follows the ball down, never up, and shakes at every damage.
class BallTracker : public Behaviour {
public:
    float shakeDiminish = 0.8f, shakeIncrement = 0.2f;
    Ref<Object> childTransform, ballTransform;
    float yMin = 0, delta = 0, shake = 0;
    bool firstRestart = true;
    void Initialize();
    void Restart();
    void AddShake() { shake += shakeIncrement; }
    void lateUpdate() override;

private:
    Vec3 childInitialPosition_{0};
};

/// The backdrop's gradient takes the ball's colour, and turns black at game over.
class BackgroundRenderer : public Behaviour {
public:
    ui::Widget gradient;
    float transitionSpeed = 0.5f;
    void UpdateGradient(Color target);

private:
    Job colorCR_;
};

/// The screen's edges flash the ball's colour at a success and red at a damage, and glow red while near death.
class VignetteRenderer : public Behaviour {
public:
    ui::Widget image;
    Color warningColor{0.75f, 0, 0, 1};
    float flashTime = 0.25f, damageTime = 1, fadeTime = 1;
    Color ballColor;
    const Difficulty* difficulty = nullptr;
    bool lastNearDeath = false;
    void Hide(bool toggle) { image.opacity(toggle ? 0 : 1); }
    void SuccessVignette();
    void DamageFlash();
    bool CheckNearDeath();

private:
    void Animate(Color colour, float peak, float duration, bool reverse, bool flash);
    Job transitionCR_;
};

/// The idle panel with the frame's buttons, the in-game panel and the run's reward steps.
class Panels : public Behaviour {
public:
    struct Widgets {
        ui::Widget idlePanel, title, hint, runScore, highscore, tekraroyna;
        ui::Widget inGamePanel, score, multiplier, hpBar, hpFill, hpText;
        ui::Widget kazanildi;
    };
    Widgets widgets;
    GameRewardFrame* frame = nullptr;
    Zelvana* tower = nullptr;
    static constexpr int winningScore = 150;

    void Initialize(Zelvana& engine, ZelvanaRenderer& renderer);
    void Play();
    void UpdateUI();
    void onStart() override;

private:
    void gameOver();
    void fade(ui::Widget panel, bool visible);
    Sequence resizeBar(float target);
    Job resizeCR_;
    float hpShown_ = 1;  ///< The share of health that the bar shows.
};

}  // namespace tembarol::zelvana
