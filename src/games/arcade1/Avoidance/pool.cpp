// The pool, the contacts, the player's health and the launchers.
#include "core/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "games/arcade1/Avoidance/avoidance.h"
#include "look/effects.h"

namespace tembarol::avoidance {

// ---------------------------------------------------------------------------------------------------------------
// The pool.

void ObjectPool::Initialise() {
    // Only the first call fills the pool. GetObjectForType calls this too, so the first request
    // works even if nothing has initialised the pool before.
    if (std::exchange(init_, true)) return;
    for (const Item& item : items) {
        // Creates the empty list, which must exist before PoolObject looks it up. The maker has to
        // give its object exactly the name of its item, or the copy is refused with a warning.
        pooled_[item.name];
        for (int i = 0; i < item.BufferAmount; ++i) PoolObject(item.make(scene()));
    }
}

// Hides an object and files it under its own name, so a pooled object must not be renamed while in
// use. Nothing here checks whether it is already in the list: callers must not return it twice, or
// two later requests would get the same object.
void ObjectPool::PoolObject(Object& pooled) {
    const auto list = pooled_.find(pooled.name);
    if (list == pooled_.end()) return log::warning("Object not pooled: {}", pooled.name);
    pooled.hide();
    pooled.setParent(&object());
    list->second.push_back(pooled);
}

// Hands out the copy that has waited longest, or makes a new one unless onlyPooled is set. The
// BufferAmount is therefore a starting stock and not a limit, as new copies join the list when
// they are put away. The object comes back hidden, and the caller has to place and show it, as
// spawn does.
Object* ObjectPool::GetObjectForType(std::string_view name, bool onlyPooled) {
    Initialise();
    const auto item = std::find_if(items.begin(), items.end(), [&](const Item& it) { return it.name == name; });
    if (item != items.end()) {
        auto& list = pooled_[item->name];
        // A copy destroyed while it waited counts as none.
        while (!list.empty() && !list.front()) list.erase(list.begin());
        if (!list.empty()) {
            Object* taken = list.front().get();
            list.erase(list.begin());
            taken->setParent(nullptr);
            return taken;
        }
        if (!onlyPooled) {
            Object& made = item->make(scene());
            made.hide();
            return &made;
        }
    }
    log::warning("No object of type {} found", name);
    return nullptr;
}

Object* spawn(Scene& scene, std::string_view name, Vec2 where) {
    Object* object = instance<ObjectPool>(scene).GetObjectForType(name);
    if (!object) return nullptr;
    object->position = {where, 0};
    // Cleared after the move and before the object is shown, so that no streak is drawn from the
    // place where the copy was last used.
    if (auto* trail = object->get<Trail>()) trail->clear();
    object->show();
    return object;
}

namespace {

void toPool(Object& object) {
    instance<ObjectPool>(object.scene()).PoolObject(object);
}

bool gameOver(Scene& scene) {
    const auto* controller = scene.find<GameStateController>();
    // A missing controller counts as game over, which keeps ActionOnDisabled quiet when there is
    // no run to react to.
    return !controller || controller->isGameOver();
}

void oneShot(Scene& scene, std::string_view clip) {
    if (!clip.empty()) instance<MusicAudioPlayer>(scene).PlayOneShot(clip);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Contacts.

void Interact::onTriggerEnter(const Contact& contact) {
    // A copy of the list: an interactable may put its object away.
    std::vector<Ref<Interactable>> all;
    for (const auto& behaviour : contact.other.behaviours())
        if (auto* interactable = dynamic_cast<Interactable*>(behaviour.get())) all.emplace_back(*interactable);
    // Each reference is checked again just before use, because an earlier interaction may have
    // destroyed its owner. The rest are skipped once the receiving object is hidden.
    for (const Ref<Interactable>& interactable : all)
        if (interactable && object().visible()) interactable->Interact(object());
}

void PlayerDeathInteractable::Interact(Object& player) {
    if (auto* health = player.get<PlayerHealth>()) health->ApplyDamage();
}

void IncrementScoreInteractable::Interact(Object& player) {
    instance<Score>(scene()).IncrementScore();
    // The point counts even without a camera; only the sparkle and the floating text need one to
    // turn the player's position into screen coordinates.
    if (const Camera* camera = activeCamera(scene())) {
        const Vec2 at = camera->worldToScreen(player.worldPosition());
        look::sparkle(scene(), at, look::palette::gold, 0.5f);
        look::floatText(scene(), at + Vec2{0, 90}, "+1");
    }
}

void PlayClipInteractable::Interact(Object&) {
    oneShot(scene(), clipToPlay);
}

void PoolObjectInteractable::Interact(Object&) {
    // Puts away its own object unless another one has been set.
    toPool(objectToPool ? *objectToPool : object());
}

void ActionOnDisabled::onDisable() {
    // Putting an object in the pool hides it, and this turns that into an event during the run.
    // After a game over the event is held back.
    if (!gameOver(scene())) onDisabled();
}

void PoolWhenHitObjectWithTag::onTriggerEnter(const Contact& contact) {
    // The visibility test ignores a contact that arrives after the object has already been put
    // away, which would otherwise put it in the pool twice.
    if (contact.other.tag != hitTag || !object().visible()) return;
    if (!onHitAudioClips.empty())
        oneShot(scene(), onHitAudioClips[random().below(static_cast<int>(onHitAudioClips.size()))]);
    if (!onHitEffect.empty()) spawn(scene(), onHitEffect, object().worldPosition());
    toPool(object());
}

void PoolAfterTime::update() {
    currentTime_ -= time().delta;
    if (currentTime_ <= 0) toPool(object());
}

void PoolObjectOutOfBounds::onCreate() {
    // Subscribed once at creation, as pooled copies are reused and not created again. A disabled
    // component ignores the event.
    object().ensure<BoundsCheck>().onLeftBounds.add(*this, [this] {
        if (active()) toPool(object());
    });
}

void EffectBurst::onEnable() {
    // Emits on every enabling, so a reused copy from the pool bursts again.
    if (auto* particles = object().get<Particles>()) particles->emit(count);
}

// ---------------------------------------------------------------------------------------------------------------
// The player.

void PlayerHealth::onEnable() {
    currentScale_ = 0;
    // The share of the damage that one hit adds: with 4 hit points it is 0.25, and the fourth hit
    // is fatal.
    scaleMultiplier_ = 1.f / static_cast<float>(hitPoints);
}

void PlayerHealth::onStart() {
    isDead_ = false;
    // The scale at the start counts as full health, and damage shrinks the player towards 60
    // percent of it.
    initialScale_ = Vec2(object().scale);
    minimumScale_ = initialScale_ * 0.6f;
}

void PlayerHealth::ApplyDamage() {
    // Keeps further contacts from ending the game a second time.
    if (isDead_) return;
    if (!onHitAudioClips.empty())
        oneShot(scene(), onHitAudioClips[random().below(static_cast<int>(onHitAudioClips.size()))]);
    spawn(scene(), playerDamageEffect, object().worldPosition());
    if (Camera* camera = activeCamera(scene())) camera->shake(0.12f, 0.25f);
    look::flash(scene(), look::palette::red.withAlpha(0.35f));
    ScaleDown();
}

void PlayerHealth::ScaleDown() {
    // Despite its name this is the damage so far, from 0 to 1. With 4 hit points, two hits make it
    // 0.5 and the player is drawn at 0.8 of its first size.
    currentScale_ += scaleMultiplier_;
    const Vec2 scale = glm::mix(initialScale_, minimumScale_, std::clamp(currentScale_, 0.f, 1.f));
    object().scale = {scale, 1};
    if (currentScale_ >= 1) OnDead();
}

void PlayerHealth::OnDead() {
    isDead_ = true;
    if (Camera* camera = activeCamera(scene())) camera->shake(0.3f, 0.5f);
    burst(scene(), object().worldPosition(),
          {.colors = {look::palette::sky, look::palette::white, look::palette::pink}, .count = 60, .speed = {2, 7}});
    instance<GameStateController>(scene()).OnGameOver();
    // Comes last, because the burst still needs the object's position and the scene is reached
    // through it. The game-over sequence runs on the controller, so it goes on after the player is
    // gone.
    object().destroy();
}

void ScaleTrailRendererToSpriteWidth::onStart() {
    cachedWidth_ = width(*object().get<Sprite>());
    if (auto* trail = object().get<Trail>()) trail->width = cachedWidth_;
}

void ScaleTrailRendererToSpriteWidth::update() {
    const float now = width(*object().get<Sprite>());
    // An exact comparison is enough here: an unchanged scale gives the same product, so the trail
    // is only touched after a real change.
    if (!continouslyUpdate || now == cachedWidth_) return;
    cachedWidth_ = now;
    if (auto* trail = object().get<Trail>()) trail->width = cachedWidth_;
}

// ---------------------------------------------------------------------------------------------------------------
// Growing and shrinking.

void Scaler::Scale(float dt) {
    // Progress from 0 to 1, so a speed of 2 takes about half a second whatever the final size.
    currentScale += speed * dt;
    const float t = std::clamp(currentScale, 0.f, 1.f);
    owner->scale = up ? glm::mix(Vec3{0}, initialScale, t) : glm::mix(initialScale, Vec3{0}, t);
    // The mix above shrinks or grows z along with x and y, so it is put back to 1.
    owner->scale.z = 1;
}

void Scale::onEnable() {
    completeActionRaised_ = false;
    const auto* toScreen = object().get<ScaleToScreenSize>();
    // Has to be read before the scale is set to zero below. With ScaleToScreenSize the target
    // comes from the screen, so a launcher that shrank to nothing before it was pooled still grows
    // to its proper size.
    const Vec2 target = toScreen ? toScreen->Simulate(false) : Vec2(object().scale);
    scaler_ = Scaler{&object(), {target, 1}, scaleSpeed, true};
    object().scale = {0, 0, 1};
}

void Scale::update() {
    if (!scaler_) return;
    if (!scaler_->IsComplete()) return scaler_->Scale(time().delta);
    // Reached on an update after the last growth step, and raised once for each time the object is
    // enabled.
    if (!std::exchange(completeActionRaised_, true)) onScaleComplete();
}

void ApplyForceOnScaleComplete::onCreate() {
    object().ensure<Scale>().onScaleComplete.add(*this, [this] {
        if (active()) launch();
    });
}

void ApplyForceOnScaleComplete::onEnable() {
    // Removes the speed left from the copy's previous flight, so that it stands still while it
    // grows.
    if (auto* body = object().get<Body2D>()) body->setVelocity(Vec2{0});
}

void ApplyForceOnScaleComplete::launch() {
    auto* body = object().get<Body2D>();
    if (!body) return;
    Vec2 way = direction;
    if (towardsPlayer) {
        const std::vector<Object*> players = scene().findTagged("Player");
        if (players.empty()) return;
        // The aim is taken once, at launch. The shot then flies straight and does not follow the
        // player.
        way = Vec2(players.front()->worldPosition() - object().worldPosition());
        // Standing right on the player, it falls straight down.
        way = glm::length(way) > 1e-4f ? glm::normalize(way) : Vec2{0, -1};
    }
    body->addForce(way * force);
}

void Launcher::onCreate() {
    object().ensure<Scale>().onScaleComplete.add(*this, [this] {
        if (active()) run(SpawnObject());
    });
}

void Launcher::onEnable() {
    // Marks a new use of this launcher, so that handlers left on shots from an earlier use can be
    // told apart in SpawnObject.
    ++generation_;
    currentIndex = -1;
    // The drawn value is cut down to a whole number, and the minimum of 1 protects the division
    // below.
    numToSpawn = std::max(1, static_cast<int>(random().range(numToSpawnMinMax.x, numToSpawnMinMax.y)));
    // Whole degrees: 8 shots stand 45 apart, while 7 stand 51 apart and leave a slightly wider gap
    // of 54.
    angleToAdd = 360 / numToSpawn;
    scaleDown_.reset();
}

// A ring launcher fires numToSpawn shots with a pause after each; the other kind waits first and
// fires a single shot. When the last shot has finished growing, the launcher begins to shrink.
Sequence Launcher::SpawnObject() {
    const int count = ring ? numToSpawn : 1;
    if (!ring) co_await seconds(delay);
    for (int i = 0; i < count; ++i) {
        Object* shot = spawn(scene(), projectile, object().worldPosition());
        if (!shot) co_return;
        Ref<Object> held = *shot;
        if (ring) {
            // The first shot takes a random slot and the following ones go round from there,
            // wrapping at numToSpawn.
            currentIndex = currentIndex < 0 ? random().between(0, numToSpawn) : (currentIndex + 1) % numToSpawn;
            // Slot 0 points up and the slots run clockwise: at 45 degrees each, slot 2 gives (1,
            // 0), to the right. The shot reads its direction only when it has grown, so setting it
            // after spawn is early enough.
            const float a = glm::radians(static_cast<float>(angleToAdd * currentIndex));
            if (auto* force = shot->get<ApplyForceOnScaleComplete>()) force->direction = {std::sin(a), std::cos(a)};
        }
        if (i == count - 1) {
            shot->ensure<Scale>().onScaleComplete.add(*this, [this, held, generation = generation_] {
                // The handler stays on a shot that the pool will hand out again. These tests
                // ignore it when the launcher is inactive, has been reused since, or is already
                // shrinking.
                if (held && active() && generation == generation_ && !scaleDown_) ScaleDown();
            });
        }
        if (ring) oneShot(scene(), clipOnProjectileSpawn);
        if (ring) co_await seconds(delay);
    }
}

void Launcher::ScaleDown() {
    // A ring launcher plays the clip for each shot as it appears; the single one plays it here,
    // when its shot is fully grown.
    if (!ring) oneShot(scene(), clipOnProjectileSpawn);
    scaleDown_ = Scaler{&object(), object().scale, scaleDownSpeed, false};
}

void Launcher::update() {
    object().rotate(90 * time().delta);
    if (!scaleDown_) return;
    if (scaleDown_->IsComplete()) {
        // Cleared before the object goes back to the pool, so that the shrinking does not carry on
        // if it is used again.
        scaleDown_.reset();
        return toPool(object());
    }
    scaleDown_->Scale(time().delta);
}

}  // namespace tembarol::avoidance
