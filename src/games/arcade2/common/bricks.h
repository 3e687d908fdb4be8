#pragma once

#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"

/// The field of the two brick games: its geometry, its walls, the rows of numbered bricks, stars and bonus balls that
/// move down it, and the start menu's bouncing ball. What a game does when a brick breaks or an object is picked up
/// is its own: the scene's `BrickRules`.
namespace tembarol::arcade2 {

/// Where things lie on the field, in world units (y up).
struct Field {
    static constexpr std::array<float, 7> columns = {-2.55f, -1.7f, -0.85f, 0, 0.85f, 1.7f, 2.55f};
    static constexpr float entryY = 5.4f, restY = 4.55f, rowStep = 0.85f, leaveY = -2.3f, slideStep = 0.04f;
    static constexpr float touchCeiling = 5;  ///< Touches above this never aim, steer or launch.
    static constexpr float ballRadius = 0.15f, ballMass = 2, brickSize = 0.8f;
    static constexpr float viewMiddle = 0.6f;  ///< Lifts the field so that the top bar sits above its top wall.
};

/// What a game does with the field's events; its menus carry it.
class BrickRules {
public:
    virtual ~BrickRules() = default;
    virtual int level() const = 0;
    /// The folder of the clips "brick", "break", "ball" and "star".
    virtual std::string sounds() const = 0;
    virtual void brickBroken(Object& brick) = 0;
    virtual void bonusCollected(Object& bonus) = 0;
    virtual void starCollected(Object& star) = 0;
    /// A brick moved below the bottom line.
    virtual void brickLeft() = 0;
};
BrickRules* rulesOf(const Scene& scene);
/// Plays one of the game's clips, from the folder that its rules name.
void play(const Behaviour& caller, std::string_view clip, float pitch = 1);

/// A brick's hits left, shown on it, and its colour from yellow through red and magenta to blue.
class BricksWave : public Behaviour {
public:
    int wave = 1;
    Label* waveText = nullptr;  ///< On the child "brickWaveText".
    void ColorBrick();
    void onStart() override;
    void onCollisionEnter(const Contact& contact) override;
};

/// A row object's slide in from the top and its moves down a row; below the bottom line it leaves the field.
class MoveDownObjects : public Behaviour {
public:
    bool moveBrickDown = false, firstRow = true;
    float newPositionY = 0, movingDownStep = Field::slideStep;
    void MoveObjectkDown();
    void fixedUpdate() override;
};

/// A bonus ball, taken by a ball that flies through it.
class CollectBall : public Behaviour {
public:
    void onTriggerEnter(const Contact& contact) override;
};

/// A star, taken likewise.
class CollectStar : public Behaviour {
public:
    void onTriggerEnter(const Contact& contact) override;
};

/// The start menu's ball: it flies off in a random direction at a steady speed and starts again from the middle
/// if it ever drops below `floor`.
class StartMenuBall : public Behaviour {
public:
    float speed = 6, floor = -4;
    void ShootTheBall();
    void onEnable() override { ShootTheBall(); }
    void fixedUpdate() override;
};

/// Whether a contact's other side is a ball in play: the objects whose names hold "ball".
bool isBall(const Object& object);
/// v rounded to one decimal, halves to the even neighbour.
float tenths(float v);
/// No friction, a full bounce at any speed.
void bouncy(Collider2D& collider);
Vec2 onScreen(const Scene& scene, Vec3 world);

/// The camera, the lit grid, the two side walls and the top wall.
Camera& addField(Scene& scene);
/// A ball that never slows down on its own: no gravity, drag or friction, swept against everything.
Object& ballObject(Scene& scene, std::string name, Vec2 at);
/// A row object, "brick", "star" or "bonusBall", entering the field above the column at `x`.
Object& makeRowObject(Scene& scene, std::string_view kind, float x);
/// Places a row at the top: while `level` < 10 one or two objects, then two to five, in distinct columns; an object
/// is a bonus ball for one draw in `bonusIn`, else a star for one in `starIn`, else a brick.
void placeRow(Scene& scene, Random& random, int level, int bonusIn, int starIn);
/// Starts every row object's move down one row.
void moveRowsDown(Scene& scene);

}  // namespace tembarol::arcade2
