#pragma once

#include "games/action/PlanetDefence/game.h"

namespace tembarol::planet_defence {

inline constexpr std::string_view enemyTag = "Enemy", shieldTag = "Shield", pickupTag = "Pickup";

/// What a bullet is made of; the ship and the turret both fire them.
struct BulletKind {
    int damage = 1;
    float radius = 0.16f;
    float bulletSpeed = 11;
    float bulletSpread = 1;  ///< Half the width of the random sideways speed.
};

/// How a gun turns and fires; the ship and the turret each have one.
struct Gun {
    float moveSpeed;   ///< Degrees per second.
    float attackRate;  ///< Seconds between shots.
    BulletKind bullet;
};

/// Fires one bullet from `from`, outward, with the turn `sideways` (degrees) of its own axes.
void fire(Scene& scene, const BulletKind& kind, Vec3 from, float turn, float extraSideways = 0);

/// The ship (`Rocket`): a pivot at the planet's centre with its sprite out on the arm.
class Rocket : public Behaviour {
public:
    struct Tuning {
        Gun gun{.moveSpeed = 150, .attackRate = 0.2f};
        float speedFireSeconds = 10;
    };
    Rocket(Tuning tuning, Object& rocketSprite) : tuning(tuning), rocketSprite(rocketSprite) {}

    const Tuning tuning;
    Ref<Object> rocketSprite;
    float attackTimer = 0;
    bool canMove = false;
    bool canHoldFire = false;  ///< The fan of three shots is on.
    bool press_left = false, press_right = false;

    void ActivateSpeedFire();

    static Rocket* r(const Scene& scene) { return scene.find<Rocket>(); }
    void update() override;

private:
    void steer();
    void shoot();
    Sequence speedFire();
};

/// A shot: it flies straight and hits the first enemy, shield piece or pickup that it meets (`Bullet`).
class Bullet : public Behaviour {
public:
    Bullet(BulletKind kind, Vec2 velocity) : kind(kind), velocity(velocity) {}
    const BulletKind kind;
    Vec2 velocity;

    void onStart() override { object().destroyAfter(2); }
    void fixedUpdate() override;

private:
    void hitEffect();
};

/// The turret (`Turret`): shown by its pickup for a while, it turns and fires by itself.
class Turret : public Behaviour {
public:
    struct Tuning {
        Gun gun{.moveSpeed = 90, .attackRate = 0.35f};
        float shownSeconds = 15;
    };
    Turret(Tuning tuning, Object& turretSprite) : tuning(tuning), turretSprite(turretSprite) {}
    const Tuning tuning;
    Ref<Object> turretSprite;
    float attackTimer = 0;

    void onEnable() override;
    void update() override;

private:
    Sequence hideLater();
};

/// A pickup (`Pickup`): shoot it enough and it gives its effect.
class Pickup : public Behaviour {
public:
    enum Type { TurretPickup = 0, SpeedFire = 1, PlanetShieldPickup = 2 };
    Pickup(int type, int health, float timeAlive, float radius)
        : health(health), type(type), timeAlive(timeAlive), radius(radius) {}
    int health;
    int type;
    float timeAlive;  ///< Seconds before it starts to shrink.
    float radius;

    void TakeDamage(int damage);
    void update() override;

private:
    bool applied_ = false, shrinking_ = false;
};

/// Places a pickup now and then on the far side of the planet from the ship (`PickupSpawner`).
class PickupSpawner : public Behaviour {
public:
    struct Tuning {
        float pickupMinSpawnTime = 5, pickupMaxSpawnTime = 9;
        Vec2 distance{8, 15};
        int health = 3;
        float timeAlive = 7, radius = 0.7f;
    };
    explicit PickupSpawner(Tuning tuning) : tuning(tuning) {}
    const Tuning tuning;
    float pickupSpawnTime = 0, timer = 0;

    void onStart() override;
    void update() override;

private:
    void spawn();
};

/// The shield round the planet, shown by its pickup (`PlanetShield`): it destroys the enemies that touch it.
class PlanetShield : public Behaviour {
public:
    explicit PlanetShield(float radius) : radius(radius) {}
    float radius;
    void fixedUpdate() override;
};

/// A shield piece that absorbs bullets (`ShipShield`).
class ShipShield : public Behaviour {
public:
    explicit ShipShield(float rotateSpeed, float radius) : rotateSpeed(rotateSpeed), radius(radius) {}
    float rotateSpeed;  ///< Degrees per second.
    float radius;
    void ShieldHit();
    void update() override { object().rotate(rotateSpeed * time().delta); }
};

/// What an enemy is; the spawner's three kinds and the splitter's pieces.
struct EnemyKind {
    enum Type { Plain = 0, Shielded = 1, Splitting = 2 };
    std::string name;
    Picture picture;
    Color tint;
    int health = 2;
    float moveSpeed = 1.5f;
    int damage = 1;
    int type = Plain;
    float radius = 0.45f;
};

/// An enemy (`Enemy`): it flies straight at the planet.
class Enemy : public Behaviour {
public:
    Enemy(EnemyKind kind, const EnemyKind* duplicate) : kind(std::move(kind)), duplicate_(duplicate) {}
    const EnemyKind kind;
    int health = 0;
    float moveSpeed = 0;
    bool stunned = false;

    void TakeDamage(int damage);
    void Die();
    bool dead() const { return dead_; }

    void onCreate() override;
    void update() override;
    void fixedUpdate() override;

private:
    const EnemyKind* duplicate_;
    bool dead_ = false;
};

/// Makes an enemy of a kind at a place, facing the planet; the pieces of a splitter are of `duplicate`.
Enemy& spawnEnemy(Scene& scene, const EnemyKind& kind, const EnemyKind* duplicate, Vec3 at, Object* parent);

/// Sends enemies in from the edges of a rectangle round the planet (`EnemySpawner`).
class EnemySpawner : public Behaviour {
public:
    struct Tuning {
        EnemyKind red, yellow, blue, piece;
        Rect spawnBoundry{-8.5f, -15, 17, 30};
        float timeBetweenEnemySpawn = 1.3f;
    };
    explicit EnemySpawner(Tuning tuning) : tuning(std::move(tuning)) {}
    const Tuning tuning;
    float redSpawnRate = 5, yellowSpawnRate = 0, blueSpawnRate = 0;
    float spawnTimer = 0;
    int spawned = 0;

    void onStart() override;
    void update() override;
};

}  // namespace tembarol::planet_defence
