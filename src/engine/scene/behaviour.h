#pragma once

#include "core/math.h"
#include "core/ref.h"
#include "engine/scene/sequence.h"
#include "engine/scene/time.h"

namespace tembarol {

class Collider;
class Engine;
class Input;
class Object;
class Random;
class Scene;
class Settings;
struct Platform;

/// Two colliders touching, as one of them sees it.
struct Contact {
    Object& self;   ///< The object of our collider, which may be a child of the body's.
    Object& other;  ///< The object of the other collider.
    Vec3 point;
    Vec3 normal;            ///< Points away from `other`.
    Vec3 relativeVelocity;  ///< Ours less the other's, in units per second.
    Collider* selfCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// Something that an object does or shows. Made with `Object::attach`; lives as long as its object.
/// The constructor only takes values: the object and the scene are there from `onCreate` on.
class Behaviour : public Tracked {
public:
    virtual ~Behaviour() = default;

    Object& object() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;
    Time& time() const;
    Input& input() const;
    Random& random() const;
    Platform& platform() const;
    Settings& settings() const;

    /// A disabled behaviour gets no updates, but its sequences and calls go on and contacts still reach it.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    /// Enabled, on an object that is shown and not destroyed.
    bool active() const { return active_; }

    /// Runs the sequence up to its first wait. It ends when the object is hidden or destroyed.
    Job run(Sequence sequence);
    void stopSequences();

    /// Calls in scaled time. They go on while the object is hidden and end when it is destroyed.
    Job after(float seconds, std::function<void()> call);
    Job every(float first, float period, std::function<void()> call);
    void cancelCalls();

    /// False once a requested load is to remove its object (`Scene::departing`): events from outside pass it over.
    bool listening() const override;

    /// In a scene being built: after the build function returns, in attach order, hidden objects too. Otherwise at
    /// once.
    virtual void onCreate() {}
    /// When it becomes active, and when it stops being so (disabled, hidden or destroyed).
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, when it is first active: after every `onCreate` of the scene and before its first update.
    virtual void onStart() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}

    virtual void onTriggerEnter(const Contact&) {}
    virtual void onTriggerStay(const Contact&) {}
    virtual void onTriggerExit(const Contact&) {}
    virtual void onCollisionEnter(const Contact&) {}
    virtual void onCollisionStay(const Contact&) {}
    virtual void onCollisionExit(const Contact&) {}

private:
    friend class Object;
    friend class Scene;

    void refreshActive();

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool active_ = false;
    bool created_ = false;
    bool started_ = false;
};

/// A behaviour made of one function, called every frame: for small motion that deserves no class.
class EveryFrame : public Behaviour {
public:
    explicit EveryFrame(std::function<void(Object&, const Time&)> step) : step_(std::move(step)) {}
    void update() override { step_(object(), time()); }

private:
    std::function<void(Object&, const Time&)> step_;
};

}  // namespace tembarol
