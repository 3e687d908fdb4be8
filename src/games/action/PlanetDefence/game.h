#pragma once

#include "games/frame/game_reward_frame.h"
#include "look/look.h"

/// Planet defence: a ship circles the planet and fires outward by itself; enemies fly in from every side. Pickups
/// give a fan of shots, a shield round the planet or a turret. Thirty seconds of defence are a win; the game goes on
/// until the planet falls.
namespace tembarol::planet_defence {

/// "mm:ss"; the minutes are not capped.
std::string GetTimeAsString(float seconds);
/// The outward direction at a point: its (x, y) over its length, or zero at the centre.
Vec2 outward(Vec3 point);

class Rocket;
class Enemy;

/// The scene's controller (`Game_planet`): the clock, the win, the end, the shared effects and the reward steps.
class Game_planet : public Behaviour {
public:
    struct Tuning {
        float winAfter = 30;  ///< Seconds of play.
        float shieldSeconds = 10;
    };
    explicit Game_planet(Tuning tuning) : tuning(tuning) {}

    const Tuning tuning;
    Ref<GameRewardFrame> frame;
    Ref<Object> planetShield, turret;

    float gameTime = 0;
    bool gameActive = false;
    int kontrol = 0;  ///< The win steps have run.
    int sesdeger = 1;

    void StartGame();
    void EndGame();
    /// Flashes the sprite white for a moment, unless it is already flashing.
    void SpriteFlash(Sprite& sprite);
    /// Halts the enemy for a moment; it runs here, as the enemy may be gone before it ends.
    void Stun(Enemy& enemy);
    void SetTempPlanetShield();
    void SetTurret();

    static Game_planet* g(const Scene& scene) { return scene.find<Game_planet>(); }

    void onStart() override;
    void update() override;

private:
    void winSteps();
    Sequence flash(Ref<Sprite> sprite);
    Sequence shieldFor(float seconds);
};

/// The planet (`Planet`).
class Planet : public Behaviour {
public:
    Planet(int health, float radius) : health(health), radius(radius) {}
    int health;  ///< Hit points; also the health bar's maximum.
    float radius;

    void TakeDamage(int damage);
};

/// The screen (`UI2`): the layers, the clock and the health bar.
class UI2 : public Behaviour {
public:
    struct Widgets {
        ui::Widget menuUI, gameUI, timeElapsed;
        ui::Widget intro;  ///< The title over the camera's glide in.
        look::Bar planetHealthBar;
    };
    Widgets widgets;
    Ref<Object> planet;
    int maxHealth = 1;
    int barValue = 0;  ///< What the health bar shows.

    void SetMenuUI() { widgets.menuUI.show(); }
    void SetGameUI() { widgets.gameUI.show(); }
    void OnPlayButton();
    void SetPlanetHealthBarValue(int value);

    void onStart() override;
    void update() override;

private:
    Sequence flashBar();
    Sequence showIntro();
    bool barRed_ = false;
};

/// The camera's leaning, gliding and shaking (`CameraController_planet`).
class CameraController_planet : public Behaviour {
public:
    struct Tuning {
        float moveDist = 2.4f;  ///< How far the view leans toward the ship, as a factor of its position.
        float lerpSpeed = 2.5f;
        Vec3 menuCameraPos{-12, 0, -10};
        float menuOrthoSize = 5, gameOrthoSize = 14;
    };
    explicit CameraController_planet(Tuning tuning) : tuning(tuning) {}

    const Tuning tuning;
    bool shakingCam = false;

    void SetMenuView();
    void TransitionToGameView() { run(transition()); }
    void Shake(float duration, float amount, float intensity);

    void lateUpdate() override;

private:
    Sequence transition();
    Sequence shake(float duration, float amount, float intensity);
    bool gliding_ = false;  ///< The glide in runs; the follow waits, or the two would pull against each other forever.
};

/// The game's one-shot sounds (`AudioManager_planet`); silent while the app's sound is off.
class AudioManager_planet : public Behaviour {
public:
    struct Clips {
        std::string getPickup = "PlanetDefence/pickup", enemyDeath = "PlanetDefence/burst",
                    enemyHit = "PlanetDefence/hit";
    };
    Clips clips;
    int sesdeger = 1;

    void PlayShoot() {}  // The shots are silent.
    void PlayGetPickup() { play(clips.getPickup); }
    void PlayEnemyDeath() { play(clips.enemyDeath); }
    void PlayEnemyHit() { play(clips.enemyHit); }

    static AudioManager_planet* am(const Scene& scene) { return scene.find<AudioManager_planet>(); }
    void onStart() override;

private:
    void play(std::string_view clip) const;
};

}  // namespace tembarol::planet_defence
