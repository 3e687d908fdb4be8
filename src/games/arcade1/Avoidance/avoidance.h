#pragma once

#include "core/event.h"
#include "core/random.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics2d.h"
#include "engine/render/drawable.h"
#include "games/frame/game_reward_frame.h"

/// Dodge what the screen throws at you: a marker follows the finger, enemies chase it, walls with a gap sweep
/// across, launchers fire projectiles, and a gem waits to be picked up. Ten hits end the run; fifteen gems win it.
namespace tembarol::avoidance {

inline constexpr IntKey highscore_avoid{"highscore_avoid"};
inline constexpr int winningScore = 15;

/// The one of its kind in the scene, found when asked for, or made on an object named after it.
template <class T>
T& instance(Scene& scene) {
    if (T* found = scene.find<T>()) return *found;
    return scene.add(std::string(T::typeName)).template attach<T>();
}

/// Waits for the run to begin.
class Startable : public Behaviour {
public:
    virtual void OnStart() = 0;
};

// ---------------------------------------------------------------------------------------------------------------
// The view, placement and movement. Everything lies in the plane z = 0 under an orthographic camera on the origin.

enum class Direction { Left = 1, Up = 100, Right = 200, Down = 300 };
enum class BoundsLocation {
    Top = 1,
    TopOffScreen = 2,
    Left = 200,
    LeftOffScreen = 201,
    Right = 300,
    RightOffScreen = 301,
    Bottom = 400,
    BottomOffScreen = 401
};
enum class Axis { None = 0, X = 100, Y = 200, XY = 300 };
enum class Side { None = 0, Width = 1, Height = 2 };

/// The camera's view in world units.
struct ViewRect {
    Vec2 centre, extent;  ///< Extent: half the width and height.
    float left() const { return centre.x - extent.x; }
    float right() const { return centre.x + extent.x; }
    float bottom() const { return centre.y - extent.y; }
    float top() const { return centre.y + extent.y; }
};
ViewRect viewBounds(const Scene& scene);
/// A drawing's width and height in world units, with its object's scale.
float width(const Drawable& drawable);
float height(const Drawable& drawable);

/// Random points inside the view, or just outside it, for an object of that width and height.
namespace PointWithinBounds {
inline constexpr float SIDE_BUFFER_PERCENTAGE = 0.1f;
Vec2 GetRandomWithinBounds(Scene& scene, Random& random, float w, float h);
Vec2 GetRandomWithoutBounds(Scene& scene, Random& random, float w, float h);
}  // namespace PointWithinBounds

/// Where an edge placement puts a drawing: flush against that edge of the view, inside it or just outside.
Vec2 desiredPosition(const Scene& scene, BoundsLocation location, const Drawable& drawable);

/// Pins its object to an edge of the view; a locked axis stays where the parent puts it.
class PlaceAtCameraBounds : public Behaviour {
public:
    BoundsLocation boundsLocation = BoundsLocation::Left;
    Axis lockAxis = Axis::None;
    void Setup(BoundsLocation location, Axis locked);
};

/// Scales its drawing to a share of the screen: `multiplyBy` of its width (or height) and of its height.
class ScaleToScreenSize : public Behaviour {
public:
    Vec2 multiplyBy{1};
    Side lockRatioTo = Side::None;
    /// The scale that `Setup` would give, without giving it.
    Vec2 Simulate(bool basedOnHeightOnly) const;
    void Setup(Vec2 multiply, Side lockRatio, bool basedOnHeightOnly);
};

/// Tells once when its object comes within a unit of the view, and once when it has left again.
class BoundsCheck : public Behaviour {
public:
    static constexpr float BOUNDS_OFFSET = 1;
    Event<> onEnterBounds, onLeftBounds;
    bool IsInBounds() const;
    void onEnable() override { enterBoundsRaised = leaveBoundsRaised = false; }
    void update() override;
    bool enterBoundsRaised = false, leaveBoundsRaised = false;
};

/// Straight-line travel, in units per second, once set up; a recycled object stands still until set up again.
class MoveInDirection : public Behaviour {
public:
    void Setup(Direction direction, float distancePerSecond);
    void onDisable() override { velocity_.reset(); }
    void update() override;

private:
    std::optional<Vec3> velocity_;
};

/// Chases the object tagged "Player".
class MoveToPlayerPosition : public Behaviour {
public:
    float moveUnitsPerSecond = 5;
    void update() override;
};

// ---------------------------------------------------------------------------------------------------------------
// The state of a run.

class BGMManager;

/// Starts, pauses and ends the run, and carries the reward frame.
class GameStateController : public Behaviour {
public:
    static constexpr std::string_view typeName = "GameStateController";
    struct Widgets {
        ui::Widget playUI, mainMenuHighScoreText;
        ui::Widget inGameUI;
        ui::Widget pauseMenuUI, pauseScoreText, pauseHighscoreText;
        ui::Widget gameOverUI, gameOverScoreText, gameOverHighscoreText;
        ui::Widget panel_loading;
    };
    Widgets widgets;
    GameRewardFrame* frame = nullptr;
    BGMManager* bgmManager = nullptr;
    float delayBeforeGameStarts = 1;  ///< Seconds between the marker and the spawners starting.
    float gameOverDelay = 0.5f;       ///< Seconds between the fatal hit and the panel.
    int sesdeger = 1;                 ///< The app's sound switch when the scene started.

    bool isGameOver() const { return isGameOver_; }

    void OnPlay();
    void OnGameOver();
    void OnRestart();
    void OnPause();
    void OnResume();
    void OnMainMenu();
    void BTN_EXIT();

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    void startRun();
    Sequence DoStartAfterDelay();
    Sequence DoGameOver();
    void SetPauseText();
    void SetGameOverText();

    bool isGameOver_ = false;
    std::vector<Ref<Startable>> startables_;
    Ref<Startable> playerInput_;
};

/// The gems of this run, and the best of all runs.
class Score : public Behaviour {
public:
    static constexpr std::string_view typeName = "Score";
    ui::Widget scoreText;
    int currentScore() const { return currentScore_; }
    int highScore() const { return highScore_; }
    void IncrementScore();
    void UpdateScoreUI();
    void CalculateHighScore();
    void onCreate() override;
    void onStart() override { UpdateScoreUI(); }

private:
    int currentScore_ = 0, highScore_ = 0;
};
/// Scores read "05", "15", "123".
std::string d2(int score);

// ---------------------------------------------------------------------------------------------------------------
// The pool and the contacts.

/// Copies of every spawned thing, put away when they leave play and taken out again. An object's name is its key.
class ObjectPool : public Behaviour {
public:
    static constexpr std::string_view typeName = "ObjectPool";
    struct Item {
        std::string name;
        std::function<Object&(Scene&)> make;  ///< Builds one copy, named `name`.
        int BufferAmount = 1;
    };
    std::vector<Item> items;

    /// A hidden copy, taken out of the pool, or a new one when the pool has none left and `onlyPooled` is false.
    Object* GetObjectForType(std::string_view name, bool onlyPooled = false);
    void PoolObject(Object& object);
    void onStart() override { Initialise(); }

private:
    void Initialise();
    bool init_ = false;
    std::map<std::string, std::vector<Ref<Object>>, std::less<>> pooled_;
};

/// Takes it from the pool and puts it at `where`, shown.
Object* spawn(Scene& scene, std::string_view name, Vec2 where);

/// What a thing does to the player on touching it.
class Interactable : public Behaviour {
public:
    virtual void Interact(Object& player) = 0;
};
class PlayerDeathInteractable : public Interactable {
public:
    void Interact(Object& player) override;
};
class IncrementScoreInteractable : public Interactable {
public:
    void Interact(Object& player) override;
};
class PlayClipInteractable : public Interactable {
public:
    explicit PlayClipInteractable(std::string clip) : clipToPlay(std::move(clip)) {}
    std::string clipToPlay;
    void Interact(Object& player) override;
};
/// Puts the thing (`objectToPool`, or its own object) back into the pool.
class PoolObjectInteractable : public Interactable {
public:
    Ref<Object> objectToPool;
    void Interact(Object& player) override;
};

/// On the player: passes each touch to the other thing's interactables, in order.
class Interact : public Behaviour {
public:
    void onTriggerEnter(const Contact& contact) override;
};

/// Tells the spawners that its object has left play, unless the run is over.
class ActionOnDisabled : public Behaviour {
public:
    Event<> onDisabled;
    void onDisable() override;
};

/// An enemy that a projectile hits goes back to the pool, with a puff and a sound.
class PoolWhenHitObjectWithTag : public Behaviour {
public:
    std::string hitTag = "Projectile";
    std::string onHitEffect;  ///< A pool name; empty for none.
    std::vector<std::string> onHitAudioClips;
    void onTriggerEnter(const Contact& contact) override;
};

/// Goes back to the pool `timeInSeconds` after it was taken out.
class PoolAfterTime : public Behaviour {
public:
    explicit PoolAfterTime(float seconds) : timeInSeconds(seconds) {}
    float timeInSeconds;
    void onEnable() override { currentTime_ = timeInSeconds; }
    void update() override;

private:
    float currentTime_ = 0;
};

/// Goes back to the pool once it has crossed the view and left it.
class PoolObjectOutOfBounds : public Behaviour {
public:
    void onCreate() override;
};

/// A puff of particles each time its object comes out of the pool.
class EffectBurst : public Behaviour {
public:
    int count = 22;
    void onEnable() override;
};

/// The player's marker: it shrinks a step at every hit and the last hit ends the run.
class PlayerHealth : public Behaviour {
public:
    std::string playerDamageEffect = "DamageEffect";
    int hitPoints = 10;
    std::vector<std::string> onHitAudioClips;
    float damage() const { return currentScale_; }
    void ApplyDamage();
    void onEnable() override;
    void onStart() override;

private:
    void ScaleDown();
    void OnDead();
    float currentScale_ = 0, scaleMultiplier_ = 0.1f;
    Vec2 initialScale_{1}, minimumScale_{0.6f};
    bool isDead_ = false;
};

/// The marker follows the finger from the run's start on.
class MoveToTouchPosition : public Startable {
public:
    float moveUnitsPerSecond = 5;
    void OnStart() override { shouldMove_ = true; }
    void update() override;

private:
    bool shouldMove_ = false;
    std::optional<Vec2> target_;
};

/// Keeps the trail as wide as the shrinking marker.
class ScaleTrailRendererToSpriteWidth : public Behaviour {
public:
    bool continouslyUpdate = true;
    void onStart() override;
    void update() override;

private:
    float cachedWidth_ = 0;
};

// ---------------------------------------------------------------------------------------------------------------
// Growing, shrinking and the launchers.

/// One growth (or shrinking) of an object's scale over 1 / `speed` seconds.
struct Scaler {
    Object* owner;
    Vec3 initialScale;
    float speed;
    bool up;
    float currentScale = 0;
    void Scale(float dt);
    bool IsComplete() const { return currentScale >= 1; }
};

/// Grows its object from nothing to its share of the screen, then tells `onScaleComplete`.
class Scale : public Behaviour {
public:
    float scaleSpeed = 2;
    Event<> onScaleComplete;
    void onEnable() override;
    void update() override;

private:
    std::optional<Scaler> scaler_;
    bool completeActionRaised_ = false;
};

/// Sends its body off along `direction` once grown.
class ApplyForceOnScaleComplete : public Behaviour {
public:
    float force = 200;
    Vec2 direction{0, 1};
    bool towardsPlayer = false;  ///< Aims at the player instead, when there is one.
    void onCreate() override;
    void onEnable() override;

private:
    void launch();
};

/// A marker that grows, fires its projectiles and shrinks away: a ring of them one by one, or one aimed at the player.
class Launcher : public Behaviour {
public:
    std::string projectile;
    bool ring = true;
    Vec2 numToSpawnMinMax{4, 9};
    float delay = 0.5f;
    float scaleDownSpeed = 2;
    std::string clipOnProjectileSpawn;
    int currentIndex = -1;
    int numToSpawn = 0;
    int angleToAdd = 0;

    void onCreate() override;
    void onEnable() override;
    void update() override;

private:
    Sequence SpawnObject();
    void ScaleDown();
    std::optional<Scaler> scaleDown_;
    int generation_ = 0;  ///< Counts its trips out of the pool, so that an old projectile's news is ignored.
};

// ---------------------------------------------------------------------------------------------------------------
// The spawners.

/// One chasing enemy at a time, from just outside the view.
class EnemySpawner : public Startable {
public:
    std::string enemy = "Enemy";
    Vec2 minMaxSpawnDelay{1, 3};
    void OnStart() override;

private:
    Sequence SpawnAfterDelay(float delay);
    void Spawn();
};

enum class ObstacleSpawnDirection { Horizontal = 0, Vertical = 100 };

/// How one kind of wall is sized and sent: its bars' screen shares, edges and speed.
struct ObstacleDataContainer {
    struct SideData {
        Vec2 scale{0};
        Side lockedScaleSide = Side::None;
        BoundsLocation boundsLocation;
        Axis lockedAxis = Axis::None;
        bool basedOnHeightOnly = false;
    };
    Direction moveDirection;
    float moveDistancePerSecond = 0;
    BoundsLocation parentBoundsLocation;
    Axis parentLockedAxis;
    SideData leftSide, rightSide;
};

/// Builds the data of the next wall of one direction: a random gap of a fixed size.
struct ObstacleDirectionalData {
    static constexpr float OBSTACLE_HEIGHT = 0.02f, MINIMUM_SCALE = 0.05f;
    bool horizontal;
    Direction moveDirection;
    BoundsLocation boundsLocation;
    float gap() const { return horizontal ? 0.35f : 0.45f; }
    Vec2 speedRange() const { return horizontal ? Vec2{1, 1.5f} : Vec2{1, 2}; }
    ObstacleDataContainer Build(Random& random) const;
};

/// On the wall's root: its placement, movement and its two bars.
class ObstacleData : public Behaviour {
public:
    Ref<Object> leftBar, rightBar;
    void Apply(const ObstacleDataContainer& data);
};

/// One wall at a time, alternating the two directions of its kind, the next as soon as the last has left.
class ObstacleSpawner : public Startable {
public:
    std::string wall = "Wall";
    ObstacleSpawnDirection spawnDirection = ObstacleSpawnDirection::Horizontal;
    void OnStart() override;
    void SpawnShape();

private:
    std::vector<ObstacleDirectionalData> builders_;
    int currentIndex_ = 0;
};

/// One gem on the screen at a time.
class PointsSpawner : public Startable {
public:
    std::string pickup = "Gem";
    float delayBetweenSpawn = 0.3f;
    void OnStart() override { Spawn(); }

private:
    void Spawn();
    Sequence SpawnAfterDelay();
};

/// Drops a launcher now and then.
class ProjectileSpawner : public Startable {
public:
    std::string launcher;
    Vec2 minMaxTimeBetweenSpawns{2, 10};
    Vec2 minMaxTimeInitialDelay{0, 0};
    float chanceToSpawn = 0.5f;
    void OnStart() override { run(SpawnShapes()); }

private:
    Sequence SpawnShapes();
    float GetNextSpawnTime() { return random().range(minMaxTimeBetweenSpawns.x, minMaxTimeBetweenSpawns.y); }
};

// ---------------------------------------------------------------------------------------------------------------
// Music.

enum class AudioChannel { Master = 0, SFX = 1, Music = 2 };

/// The three volumes of the scene, all 1 when it starts.
class VolumeSettings : public Behaviour {
public:
    float masterVolume = 1, effectsVolume = 1, musicVolume = 1;
    Event<> VolumeChanged;
    void SetVolume(float volume, AudioChannel channel);
};

/// Two looping sources that cross-fade at every change of music; effects play on the one that is heard.
class MusicAudioPlayer : public Behaviour {
public:
    static constexpr std::string_view typeName = "MusicAudioPlayer";
    void Play(std::string clip, float fadeDuration);
    void PlayOneShot(std::string_view clip);
    AudioSource& activeAudioSource() const { return *sources_[activeSourceIndex_]; }
    AudioSource& otherAudioSource() const { return *sources_[1 - activeSourceIndex_]; }
    void onCreate() override;

private:
    Sequence CrossFadeMusic(float duration);
    void UpdateAudioVolume();
    float musicVolume() const;
    VolumeSettings* settings_ = nullptr;
    std::array<Ref<AudioSource>, 2> sources_;
    int activeSourceIndex_ = 0;
    Job fade_;
};

/// The menu, game and game-over music.
class BGMManager : public Behaviour {
public:
    std::string audioGameClip = "Avoidance/music_game", audioUIClip = "Avoidance/music_menu",
                gameOverClip = "Avoidance/music_over";
    float fadeTime = 1;
    void PlayUIAudio() { play(audioUIClip); }
    void PlayGameAudio() { play(audioGameClip); }
    void PlayGameOverAudio() { play(gameOverClip); }

private:
    void play(const std::string& clip);
};

/// Plays a sound when its object comes into view.
class PlayClipWhenEnterBounds : public Behaviour {
public:
    explicit PlayClipWhenEnterBounds(std::string clip) : clipOnEnterBounds(std::move(clip)) {}
    std::string clipOnEnterBounds;
    void onCreate() override;
};

}  // namespace tembarol::avoidance
