// The four spawners: one enemy, one wall and one gem at a time, and launchers now and then.
#include "engine/engine.h"
#include "games/arcade1/Avoidance/avoidance.h"

namespace tembarol::avoidance {
namespace {

bool IsGameOver(Scene& scene) {
    const auto* controller = scene.find<GameStateController>();
    return !controller || controller->isGameOver();
}

Vec2 sizeOf(Object& object) {
    const std::vector<Drawable*> drawings = object.getInChildren<Drawable>();
    return drawings.empty() ? Vec2{1} : Vec2{width(*drawings.front()), height(*drawings.front())};
}

/// Listens to the disable event of the newest object only.
void listen(Behaviour& spawner, Object& spawned, std::function<void()> handler) {
    auto& disabled = spawned.ensure<ActionOnDisabled>().onDisabled;
    disabled.clear();
    disabled.add(spawner, std::move(handler));
}

}  // namespace

void EnemySpawner::OnStart() {
    run(SpawnAfterDelay(random().range(minMaxSpawnDelay.x, minMaxSpawnDelay.y)));
}

Sequence EnemySpawner::SpawnAfterDelay(float delay) {
    co_await seconds(delay);
    Spawn();
}

void EnemySpawner::Spawn() {
    Object* made = instance<ObjectPool>(scene()).GetObjectForType(enemy);
    if (!made) return;
    made->position = {PointWithinBounds::GetRandomWithoutBounds(scene(), random(), sizeOf(*made).x, sizeOf(*made).y),
                      0};
    made->show();
    listen(*this, *made, [this] {
        if (scene().find<ObjectPool>()) run(SpawnAfterDelay(random().range(minMaxSpawnDelay.x, minMaxSpawnDelay.y)));
    });
}

// ---------------------------------------------------------------------------------------------------------------
// Walls.

ObstacleDataContainer ObstacleDirectionalData::Build(Random& random) const {
    ObstacleDataContainer data{.moveDirection = moveDirection,
                               .parentBoundsLocation = boundsLocation,
                               .parentLockedAxis = horizontal ? Axis::Y : Axis::X};
    data.leftSide.boundsLocation = horizontal ? BoundsLocation::Top : BoundsLocation::Left;
    data.rightSide.boundsLocation = horizontal ? BoundsLocation::Bottom : BoundsLocation::Right;
    data.leftSide.basedOnHeightOnly = data.rightSide.basedOnHeightOnly = horizontal;
    data.moveDistancePerSecond = random.range(speedRange().x, speedRange().y);
    // Two bars that leave a gap of the same size wherever it falls.
    const float s = random.range(MINIMUM_SCALE, 1 - gap() - MINIMUM_SCALE), o = 1 - s - gap();
    const bool flip = random.value() < 0.5f;
    const float b = flip ? o : s, c = flip ? s : o;
    data.leftSide.scale = horizontal ? Vec2{OBSTACLE_HEIGHT, b} : Vec2{b, OBSTACLE_HEIGHT};
    data.rightSide.scale = horizontal ? Vec2{OBSTACLE_HEIGHT, c} : Vec2{c, OBSTACLE_HEIGHT};
    return data;
}

void ObstacleData::Apply(const ObstacleDataContainer& data) {
    for (auto [bar, side] : {std::pair{leftBar.get(), &data.leftSide}, std::pair{rightBar.get(), &data.rightSide}}) {
        bar->ensure<ScaleToScreenSize>().Setup(side->scale, side->lockedScaleSide, side->basedOnHeightOnly);
        bar->ensure<PlaceAtCameraBounds>().Setup(side->boundsLocation, side->lockedAxis);
    }
    object().ensure<PlaceAtCameraBounds>().Setup(data.parentBoundsLocation, data.parentLockedAxis);
    object().ensure<MoveInDirection>().Setup(data.moveDirection, data.moveDistancePerSecond);
}

void ObstacleSpawner::OnStart() {
    if (spawnDirection == ObstacleSpawnDirection::Vertical)
        builders_ = {{false, Direction::Up, BoundsLocation::BottomOffScreen},
                     {false, Direction::Down, BoundsLocation::TopOffScreen}};
    else
        builders_ = {{true, Direction::Left, BoundsLocation::RightOffScreen},
                     {true, Direction::Right, BoundsLocation::LeftOffScreen}};
    currentIndex_ = random().between(0, 1);
    SpawnShape();
}

void ObstacleSpawner::SpawnShape() {
    if (IsGameOver(scene()) || builders_.empty()) return;
    const ObstacleDataContainer data = builders_[currentIndex_].Build(random());
    Object* made = instance<ObjectPool>(scene()).GetObjectForType(wall);
    if (!made) return;
    made->position = Vec3{0};
    made->show();
    made->get<ObstacleData>()->Apply(data);
    currentIndex_ = (currentIndex_ + 1) % 2;
    listen(*this, *made, [this] { SpawnShape(); });
}

// ---------------------------------------------------------------------------------------------------------------
// Gems and launchers.

void PointsSpawner::Spawn() {
    Object* made = instance<ObjectPool>(scene()).GetObjectForType(pickup);
    if (!made) return;
    made->position = {PointWithinBounds::GetRandomWithinBounds(scene(), random(), sizeOf(*made).x, sizeOf(*made).y), 0};
    made->show();
    listen(*this, *made, [this] {
        if (!IsGameOver(scene())) run(SpawnAfterDelay());
    });
}

Sequence PointsSpawner::SpawnAfterDelay() {
    co_await seconds(delayBetweenSpawn);
    if (!IsGameOver(scene())) Spawn();
}

Sequence ProjectileSpawner::SpawnShapes() {
    if (glm::dot(minMaxTimeInitialDelay, minMaxTimeInitialDelay) >= 1e-10f) co_await seconds(GetNextSpawnTime());
    for (;;) {
        co_await seconds(GetNextSpawnTime());
        if (random().value() > chanceToSpawn) continue;
        Object* made = instance<ObjectPool>(scene()).GetObjectForType(launcher);
        if (!made) continue;
        made->position = {PointWithinBounds::GetRandomWithinBounds(scene(), random(), 0.8f, 0.8f), 0};
        made->show();
    }
}

}  // namespace tembarol::avoidance
