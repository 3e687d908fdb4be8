/*
 * Builds and drives everything that moves round the planet: the ship and turret that fire, the
 * bullets, the pickups, the shields and the enemies. Spawners add enemies at the edge of a box and
 * pickups opposite the ship, and stop while the controller's gameActive is off. Hits are found in
 * the fixed steps by comparing distances between centres with summed radii. A bullet passes its
 * damage to what it touches, and that piece decides whether it survives, dies or gives its reward.
 * The planet stands at the origin, which the aiming and the enemies' flight take for granted.
 */
#include "games/action/PlanetDefence/pieces.h"

#include "engine/engine.h"
#include "games/action/common/family.h"
#include "shell/text/design_texts.h"

namespace tembarol::planet_defence {

using namespace look;

namespace {

Sprite* spriteOf(Object& object) {
    // The object's own sprite comes first, then the first one among its children; null means there
    // is nothing to flash.
    if (auto* own = object.get<Sprite>()) return own;
    const auto all = object.getInChildren<Sprite>();
    return all.empty() ? nullptr : all.front();
}

void flash(Scene& scene, Object& object) {
    Game_planet* game = Game_planet::g(scene);
    if (Sprite* sprite = spriteOf(object); game && sprite) game->SpriteFlash(*sprite);
}

bool gameActive(const Scene& scene) {
    const Game_planet* game = Game_planet::g(scene);
    // A scene without a controller counts as inactive, so nothing spawns or flies there.
    return game && game->gameActive;
}

AudioManager_planet* sounds(const Scene& scene) {
    return AudioManager_planet::am(scene);
}

}  // namespace

void fire(Scene& scene, const BulletKind& kind, Vec3 from, float turn, float extraSideways) {
    Random& random = scene.engine().random;
    const Vec2 out = outward(from);
    // Varies the outward speed by up to a tenth: a bulletSpeed of 10 gives 10 to 11. The second
    // draw is a sideways speed in either direction, so shots from one spot spread slightly.
    const float u = random.range(1, 1.1f);
    const float v = random.range(-kind.bulletSpread, kind.bulletSpread);
    const Vec2 right = direction(turn);
    Object& shot = scene.add("Bullet").at(from).turned(turn);
    shot.attach<Sprite>("games/PlanetDefence/bullet", Vec2{0.36f, 0.8f}, 6).additive = true;
    // The flight follows the line from the centre through the muzzle, while turn sets the
    // picture's angle and the sideways axis. A shot fired from the centre itself has no outward
    // speed.
    shot.attach<Bullet>(kind, out * kind.bulletSpeed * u + right * (v + extraSideways));
}

// ---------------------------------------------------------------------------------------------------------------
// The ship.

void Rocket::update() {
    // Steering comes first, so a shot in this frame leaves from the ship's new place.
    if (canMove) steer();
    if (attackTimer > tuning.gun.attackRate && canMove) {
        attackTimer = 0;
        shoot();
    }
    // The timer also runs while the ship may not move, so the first shot can come as soon as it
    // may.
    attackTimer += time().delta;
}

void Rocket::steer() {
    const float axis = (input().held(KeyCode::Right) ? 1.f : 0.f) - (input().held(KeyCode::Left) ? 1.f : 0.f);
    // The ship's object is a pivot and the picture hangs off it, so turning the pivot carries the
    // ship round the planet. Holding both keys gives axis 0 and no turn.
    object().rotate(-axis * tuning.gun.moveSpeed * time().delta);
    // Set every frame the ship steers, so the lean goes back to 0 once no key or touch asks for
    // it. The touch branches below overwrite it.
    rocketSprite->turned(axis * -30);

    // The side is chosen when the press begins and kept until release, so a finger sliding over
    // the middle does not reverse the ship. A press that begins on a control steers nothing.
    if (!input().held()) {
        press_left = press_right = false;
    } else if (input().pressed() && !input().onControl) {
        const float x = input().position().x, centre = screenSize.x / 2;
        if (x > centre) press_right = true;
        if (x < centre) press_left = true;
    }
    if (press_right) {
        object().rotate(-tuning.gun.moveSpeed * time().delta);
        rocketSprite->turned(-30);
    }
    if (press_left) {
        object().rotate(tuning.gun.moveSpeed * time().delta);
        rocketSprite->turned(30);
    }
}

void Rocket::shoot() {
    const Vec3 from = rocketSprite->worldPosition();
    fire(scene(), tuning.gun.bullet, from, object().angle());
    // Speed fire adds two shots with 5 units per second of sideways speed either way, making a fan
    // of three. Their angle includes the picture's lean, while the middle shot uses the pivot's
    // alone.
    if (canHoldFire)
        for (const float k : {-5.f, 5.f})
            fire(scene(), tuning.gun.bullet, from, object().angle() + rocketSprite->angle(), k);
    if (AudioManager_planet* audio = sounds(scene())) audio->PlayShoot();
}

void Rocket::ActivateSpeedFire() {
    // A second pickup during speed fire neither stacks nor lengthens it.
    if (!canHoldFire) run(speedFire());
}

Sequence Rocket::speedFire() {
    canHoldFire = true;
    co_await seconds(tuning.speedFireSeconds);
    canHoldFire = false;
}

// ---------------------------------------------------------------------------------------------------------------
// Bullets.

void Bullet::fixedUpdate() {
    // A shot that has already hit must not move or hit again.
    if (object().destroyed()) return;
    object().position += Vec3{velocity * Time::fixedDelta, 0};
    const Vec2 at{object().position};
    const auto touches = [&](const Object& other, float radius) {
        return glm::length(Vec2(other.worldPosition()) - at) <= radius + kind.radius;
    };
    // Enemies are tested before shields and pickups, and the first match found ends the shot, so
    // one bullet harms one target at most.
    for (Enemy* enemy : scene().findAll<Enemy>()) {
        if (enemy->dead() || !touches(enemy->object(), enemy->kind.radius)) continue;
        enemy->TakeDamage(kind.damage);
        return hitEffect();
    }
    for (ShipShield* shield : scene().findAll<ShipShield>()) {
        // Enemy::onCreate hides the shield of some enemies, and a hidden one must let shots
        // through. A visible one absorbs any number of hits, as ShieldHit merely flashes it.
        if (!shield->object().visible() || !touches(shield->object(), shield->radius)) continue;
        shield->ShieldHit();
        return hitEffect();
    }
    // The reach follows the pickup's present scale, so the target matches the picture: a radius of
    // 0.5 at scale 1.4 counts as 0.7.
    for (Pickup* pickup : scene().findAll<Pickup>()) {
        if (pickup->object().destroyed() || !touches(pickup->object(), pickup->radius * pickup->object().scale.x))
            continue;
        pickup->TakeDamage(kind.damage);
        return hitEffect();
    }
}

void Bullet::hitEffect() {
    action::burst(scene(), object().position, {palette::gold, palette::white}, 8, 3, 0.12f);
    object().destroy();
}

// ---------------------------------------------------------------------------------------------------------------
// The turret.

void Turret::onEnable() {
    // Starts the firing wait afresh each time the turret is enabled, along with the countdown that
    // hides it again.
    attackTimer = 0;
    run(hideLater());
}

Sequence Turret::hideLater() {
    co_await seconds(tuning.shownSeconds);
    object().hide();
}

void Turret::update() {
    if (gameActive(scene())) {
        object().rotate(-tuning.gun.moveSpeed * time().delta);
        if (attackTimer >= tuning.gun.attackRate) {
            attackTimer = 0;
            fire(scene(), tuning.gun.bullet, turretSprite->worldPosition(), object().angle());
        }
    }
    attackTimer += time().delta;
}

// ---------------------------------------------------------------------------------------------------------------
// Pickups.

void Pickup::update() {
    timeAlive -= time().delta;
    if (timeAlive <= 0) shrinking_ = true;
    if (!shrinking_) return;
    const Vec3 scale = object().scale;
    const float step = 0.5f * time().delta;
    // Takes half a unit per second off the scale vector's length, keeping its proportions, so the
    // axes reach zero together. From (1, 1, 1), whose length is about 1.73, that takes about 3.5
    // seconds. The pickup can still be shot meanwhile.
    object().scale = glm::length(scale) <= step ? Vec3{0} : scale - glm::normalize(scale) * step;
    if (object().scale.x <= 0) object().destroy();
}

void Pickup::TakeDamage(int damage) {
    // Two bullets can arrive before the object is gone; the reward must be given once.
    if (applied_) return;
    flash(scene(), object());
    // With health 3 and hits of 1, two hits swell the pickup by 0.2 each and the third collects
    // it.
    if (health - damage > 0) {
        health -= damage;
        object().scale += Vec3{0.2f, 0.2f, 0};
        return;
    }
    applied_ = true;
    Game_planet* game = Game_planet::g(scene());
    if (type == PlanetShieldPickup && game) game->SetTempPlanetShield();
    if (type == SpeedFire)
        if (Rocket* ship = Rocket::r(scene())) ship->ActivateSpeedFire();
    if (type == TurretPickup && game) game->SetTurret();
    if (AudioManager_planet* audio = sounds(scene())) audio->PlayGetPickup();
    action::burst(scene(), object().position, {palette::green, palette::sky, palette::white}, 30, 5, 0.3f);
    if (const Camera* camera = activeCamera(scene())) {
        // Indexed by the pickup's type number, so the order must match the enum's values; the
        // range test below guards the lookup.
        constexpr std::string_view names[] = {"Taret!", "Hızlı ateş!", "Kalkan!"};
        if (type >= 0 && type <= 2)
            floatText(scene(), camera->worldToScreen(object().position), designText(*this, names[type]),
                      palette::green);
    }
    object().destroy();
}

void PickupSpawner::onStart() {
    pickupSpawnTime = random().range(tuning.pickupMinSpawnTime, tuning.pickupMaxSpawnTime);
}

void PickupSpawner::update() {
    timer += time().delta;
    // Time goes on counting while the game is inactive, so a pickup that falls due then appears in
    // the first active frame.
    if (timer < pickupSpawnTime || !gameActive(scene())) return;
    spawn();
    timer = 0;
    pickupSpawnTime = random().range(tuning.pickupMinSpawnTime, tuning.pickupMaxSpawnTime);
}

void PickupSpawner::spawn() {
    struct Kind {
        Pickup::Type type;
        std::string_view picture;
    };
    constexpr Kind kinds[] = {{Pickup::SpeedFire, "games/PlanetDefence/pickup_fire"},
                              {Pickup::PlanetShieldPickup, "games/PlanetDefence/pickup_shield"},
                              {Pickup::TurretPickup, "games/PlanetDefence/pickup_turret"}};
    const Kind& kind = kinds[random().between(1, 3) - 1];
    const Rocket* ship = Rocket::r(scene());
    const Vec2 out = ship && ship->rocketSprite ? outward(ship->rocketSprite->worldPosition()) : Vec2{0};
    // Places the pickup across the planet from the ship: with the ship straight above, it appears
    // straight below, so the player has to travel round for it. Without a ship it lands at the
    // centre.
    const Vec2 at = -out * random().range(tuning.distance.x, tuning.distance.y);
    Object& pickup = scene().add("Pickup").tagged(std::string(pickupTag)).at(at);
    // The tint is just short of white because SpriteFlash takes a pure white sprite for one
    // already flashing and leaves it alone.
    pickup.attach<Sprite>(std::string(kind.picture), Vec2{2 * tuning.radius * 1.2f}, 4).tint =
        Color{0.95f, 0.95f, 0.95f, 1};
    pickup.attach<Pickup>(kind.type, tuning.health, tuning.timeAlive, tuning.radius);
    tween::popIn(pickup);
}

// ---------------------------------------------------------------------------------------------------------------
// Shields.

void PlanetShield::fixedUpdate() {
    const Vec2 at{object().worldPosition()};
    for (Enemy* enemy : scene().findAll<Enemy>()) {
        if (enemy->dead() || glm::length(Vec2(enemy->object().position) - at) > radius + enemy->kind.radius) continue;
        // Kills outright, whatever health is left, and goes on to the other enemies, so one step
        // can clear several.
        enemy->Die();
        flash(scene(), object());
    }
}

void ShipShield::ShieldHit() {
    flash(scene(), object());
}

// ---------------------------------------------------------------------------------------------------------------
// Enemies.

Enemy& spawnEnemy(Scene& scene, const EnemyKind& kind, const EnemyKind* duplicate, Vec3 at, Object* parent) {
    // Enemy reads its position as the offset from the planet's centre, so a parent must stand
    // unturned at the origin. The duplicate kind must outlive the enemy, as Die reads it through
    // the pointer.
    Object& body = parent ? parent->add(kind.name) : scene.add(kind.name);
    body.tagged(std::string(enemyTag)).at(at);
    body.attach<Sprite>(kind.picture, Vec2{2.4f * kind.radius}, 5).tint = kind.tint;
    // The shield must be in place before Enemy is attached below, as Enemy::onCreate looks for it
    // by name to turn or hide it.
    if (kind.type == EnemyKind::Shielded) {
        Object& shield = body.add("Shield2");
        shield.add("Piece")
            .tagged(std::string(shieldTag))
            .at(0, 1.3f * kind.radius)
            .attach<Sprite>("games/PlanetDefence/shield_piece", Vec2{1.7f * kind.radius, 0.7f * kind.radius}, 6)
            .tint = Color{0.95f, 0.95f, 1, 1};
        shield.find("Piece")->attach<ShipShield>(0.f, 0.4f * kind.radius + 0.2f);
    }
    return body.attach<Enemy>(kind, duplicate);
}

void Enemy::onCreate() {
    health = kind.health;
    moveSpeed = kind.moveSpeed;
    if (kind.type == EnemyKind::Shielded) {
        if (Object* shield = object().find("Shield2")) {
            // Four equal draws: one turns the shield to the side, one turns it right round, and
            // two hide it, so about half of these enemies fly unshielded.
            const int r = random().between(1, 4);
            if (r == 1) shield->turned(89);
            if (r == 2) shield->turned(-180);
            if (r >= 3) shield->hide();
        }
    }
    // Spreads the speeds by a tenth either way, so enemies of one kind do not move in step.
    moveSpeed *= random().range(0.9f, 1.1f);
}

void Enemy::update() {
    if (dead_) return;
    if (!stunned && gameActive(scene())) {
        const Vec3 left = -object().position;
        const float step = moveSpeed * time().delta;
        // Stops exactly at the centre when the rest is within one step, which also keeps normalize
        // from a zero vector.
        object().position = glm::length(left) <= step ? Vec3{0} : object().position + glm::normalize(left) * step;
    }
    const Vec2 out = outward(object().position);
    // Turns the picture's top toward the planet: at (5, 0) the outward angle is 0, so the enemy is
    // turned by 90 and its top points left, to the centre.
    object().turned(std::atan2(out.y, out.x) * 57.29578f + 90);
}

void Enemy::fixedUpdate() {
    if (dead_) return;
    const Game_planet* game = Game_planet::g(scene());
    const Planet* planet = scene().find<Planet>();
    if (!planet || !planet->object().visible()) return;
    if (glm::length(Vec2(object().position)) > planet->radius + kind.radius) return;
    // While the planet's shield is up, contact neither harms the planet nor kills the enemy here;
    // PlanetShield does the killing.
    if (game && game->planetShield && game->planetShield->shown()) return;
    // The pointer above is const, hence the second lookup. Die follows, so one enemy strikes the
    // planet once.
    scene().find<Planet>()->TakeDamage(kind.damage);
    Die();
}

void Enemy::TakeDamage(int damage) {
    if (dead_) return;
    flash(scene(), object());
    // A killing hit skips the stun and the hit sound; Die plays its own sound.
    if (health - damage <= 0) return Die();
    health -= damage;
    stunned = true;
    Ref<Enemy> self = *this;
    // The stun runs on the controller, which outlives the enemy.
    if (Game_planet* game = Game_planet::g(scene()))
        game->after(0.02f, [self] {
            if (self) self->stunned = false;
        });
    if (AudioManager_planet* audio = sounds(scene())) audio->PlayEnemyHit();
}

void Enemy::Die() {
    // The flag is set before anything else, so a bullet, the shield and the planet cannot each
    // kill the same enemy and split it more than once.
    if (std::exchange(dead_, true)) return;
    action::burst(scene(), object().position, {kind.tint, palette::white, palette::orange}, 26, 5, 0.26f);
    if (kind.type == EnemyKind::Splitting && duplicate_) {
        const Vec3 up = object().rotation * Vec3{0, 1, 0}, right = object().rotation * Vec3{1, 0, 0};
        // The pieces appear 2 units behind and to either side, none nearer the planet, since up
        // points toward it. They get no duplicate kind of their own, so they never split again.
        for (const Vec3 offset : {-up * 2.f, right * 2.f, -right * 2.f})
            spawnEnemy(scene(), *duplicate_, nullptr, object().position + offset, nullptr);
    }
    if (AudioManager_planet* audio = sounds(scene())) audio->PlayEnemyDeath();
    object().destroy();
}

void EnemySpawner::onStart() {
    // With the other weights at 0 the first enemy is red; the mix shifts as update raises the
    // weights.
    redSpawnRate = 5;
    yellowSpawnRate = blueSpawnRate = 0;
}

void EnemySpawner::update() {
    spawnTimer += time().delta;
    if (spawnTimer < tuning.timeBetweenEnemySpawn || !gameActive(scene())) return;
    spawnTimer = 0;
    const Rect& box = tuning.spawnBoundry;
    const float x1 = box.x, x2 = box.x + box.w, y1 = box.y, y2 = box.y + box.h;
    Vec3 at{0};
    // Picks a side of the box, then a random point along it: left, top, right or bottom.
    switch (random().between(1, 4)) {
        case 1: at = {x1, random().range(y1, y2), 0}; break;
        case 2: at = {random().range(x1, x2), y2, 0}; break;
        case 3: at = {x2, random().range(y1, y2), 0}; break;
        default: at = {random().range(x1, x2), y1, 0}; break;
    }
    const float w = redSpawnRate + yellowSpawnRate + blueSpawnRate;
    // Draws a point on the three weights laid end to end. After 100 spawns they are 10, 3 and 3,
    // so a draw up to 10 of 16 gives red, up to 13 yellow and the rest blue; red has fallen from
    // certain to about 62 per cent.
    const float x = random().range(0, w);
    const EnemyKind& kind = x <= redSpawnRate                     ? tuning.red
                            : x <= redSpawnRate + yellowSpawnRate ? tuning.yellow
                                                                  : tuning.blue;
    spawnEnemy(scene(), kind, &tuning.piece, at, &object());
    ++spawned;
    redSpawnRate += 0.05f;
    yellowSpawnRate += 0.03f;
    blueSpawnRate += 0.03f;
}

}  // namespace tembarol::planet_defence
