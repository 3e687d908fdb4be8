#pragma once

#include "games/action/common/family.h"

/// Rotating blade: a saw on an arm turns about the middle and every tap turns it back. Spiked bars spin about their
/// own pivots, changing speed and way at random; the score grows with the time survived, ever faster.
namespace tembarol::rotating_blade {

inline constexpr std::string_view holderName = "GameManager10", soundsName = "SoundManager2";

/// The play controller (`GameplayManager2`): the frozen start, the time score and its levels, the win and the end.
class GameplayManager2 : public Behaviour, public action::TimeScore {
public:
    struct Tuning {
        std::vector<int> _levelSpeed{5, 8, 12, 16};   ///< Score per second on each level.
        std::vector<int> _levelMax{25, 50, 80, 150};  ///< The score above which each level ends.
        int winAbove = 100;
        float menuAfter = 2;  ///< Seconds from the end to the menu.
    };
    struct Widgets {
        ui::Widget _scoreText, kazandi, retryButton, anamenu, extra;
        ui::Widget hint;  ///< "Dokun ve başla", shown while frozen.
    };
    explicit GameplayManager2(Tuning tuning) : tuning_(std::move(tuning)) {}

    Widgets widgets;
    Ref<GameRewardFrame> frame;

    bool hasGameFinished = false;
    bool oyunDuraklatildi = false;  ///< Paused.
    int puankontrol = 0;            ///< The win has been handled in this game.
    int kazanmakontrol = 0;         ///< This game has been won.

    void GameEnded();
    void Duraklat();  ///< Pause.
    void DevamEt();   ///< Resume.

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    void winBlock();
    Sequence GameOver();

    Tuning tuning_;
};

/// A spiked bar that spins about its pivot in spells of random speed, way and length (`Obstacle3`).
class Obstacle3 : public Behaviour {
public:
    struct Tuning {
        float _minRotateSpeed = 30, _maxRotateSpeed = 130;   ///< Degrees per second.
        float _minRotateTime = 0.8f, _maxRotateTime = 2.5f;  ///< Seconds.
        Vec2 half{1.6f, 0.14f};                              ///< The bar's half length and half width.
    };
    explicit Obstacle3(Tuning tuning) : tuning(tuning) {}

    const Tuning tuning;
    float currentRotateSpeed = 0;
    float rotateTime = 0;
    float currentRotateTime = 0;

    bool touches(Vec2 point, float radius) const;

    void onCreate() override { newSpell(); }
    void update() override;
    void fixedUpdate() override;

private:
    void newSpell();
};

/// The saw on its arm (`Player4`); its first child is the saw.
class Player4 : public Behaviour {
public:
    struct Tuning {
        float _rotateSpeed = 120;  ///< Degrees per second; the sign is the way.
        float reach = 2.5f;        ///< From the pivot to the saw's centre.
        float sawRadius = 0.36f;
        std::string _moveClip = "RotatingBlade/swish", _loseClip = "RotatingBlade/clang";
    };
    Player4(Tuning tuning, GameplayManager2& gm) : _rotateSpeed(tuning._rotateSpeed), tuning(tuning), _gm(gm) {}

    float _rotateSpeed;
    const Tuning tuning;
    int sesdeger = 1;  ///< The app's sound flag.

    Vec2 sawCentre() const;

    void onStart() override;
    void update() override;
    void fixedUpdate() override;

private:
    void play(std::string_view clip) const;

    Ref<GameplayManager2> _gm;
};

}  // namespace tembarol::rotating_blade
