/*
 * Turns one side of a touch into calls on behaviours' contact handlers, and screens out numbers
 * that are not finite. `deliver` picks the handler from a table, builds the contact as `self` sees
 * it, and tells the collider's object first, then its body's.
 */
#include "engine/physics/collider.h"

#include "engine/scene/scheduler.h"

#include "core/log.h"

namespace tembarol::physics {

bool checked(const Object& object, bool finite) {
    if (!finite) log::warning("A body of '{}' was given a value that is not a number, and ignored it.", object.path());
    return finite;
}

void deliver(Phase phase, bool trigger, Collider& self, Collider& other, Vec3 point, Vec3 normal,
             Vec3 relativeVelocity) {
    using Handler = void (Behaviour::*)(const Contact&);
    static constexpr Handler handlers[2][3] = {
        {&Behaviour::onCollisionEnter, &Behaviour::onCollisionStay, &Behaviour::onCollisionExit},
        {&Behaviour::onTriggerEnter, &Behaviour::onTriggerStay, &Behaviour::onTriggerExit},
    };
    // A trigger touch that ends takes row 1, column 2: `onTriggerExit`. The columns must keep the
    // order of `Phase`.
    const Handler handler = handlers[trigger][static_cast<int>(phase)];
    const Contact contact{self.object(), other.object(), point, normal, relativeVelocity, &self, &other};
    const auto tell = [&](Object& object) {
        // By index: a handler may attach behaviours, and one that destroys either side ends the telling.
        for (std::size_t i = 0; i < object.behaviours().size(); ++i) {
            if (object.destroyed() || other.object().destroyed()) return;
            Behaviour* behaviour = object.behaviours()[i].get();
            guarded([&] { (behaviour->*handler)(contact); });
        }
    };
    Object& carrier = self.bodyObject();
    tell(self.object());
    // A collider that sits on its body's own object would otherwise be told twice.
    if (&carrier != &self.object()) tell(carrier);
}

}  // namespace tembarol::physics
