/*
 * Keeps the tree of objects: places in the world, visibility, ownership and destruction. An object
 * owns its children and behaviours, and roots belong to the scene. World values are worked out by
 * walking up to the root at each call, while visibility is cached and pushed down the branch when
 * it changes. Destruction marks a branch, ends its jobs and disables its behaviours; the scene
 * frees the memory later.
 */
#include "engine/scene/object.h"

#include "engine/scene/scene.h"

namespace tembarol {

Object::Object(Scene& scene, Object* parent, std::string name)
    : name(std::move(name)),
      scene_(scene),
      parent_(parent),
      visible_(!parent || parent->visible_),
      destroyed_(parent && parent->destroyed_) {}

Mat4 Object::localMatrix() const {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scales the rotation's columns, so a point is scaled first, then turned, then moved.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4{position + Vec3{layoutCentre, 0}, 1};
    return matrix;
}

Mat4 Object::worldMatrix() const {
    return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Quat Object::worldRotation() const {
    return parent_ ? parent_->worldRotation() * rotation : rotation;
}

Vec3 Object::worldScale() const {
    return parent_ ? parent_->worldScale() * scale : scale;
}

void Object::setWorldPosition(Vec3 place) {
    const Vec3 local = parent_ ? parent_->toLocal(place) : place;
    // Under a parent scaled to nothing no position leads there.
    if (std::isfinite(local.x + local.y + local.z)) position = local - Vec3{layoutCentre, 0};
}

void Object::setWorldRotation(Quat turn) {
    rotation = parent_ ? glm::inverse(parent_->worldRotation()) * turn : turn;
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> living;
    for (const auto& child : children_)
        if (!child->destroyed_) living.push_back(child.get());
    return living;
}

Object& Object::add(std::string childName) {
    return *children_.emplace_back(new Object(scene_, this, std::move(childName)));
}

Object* Object::find(std::string_view path) const {
    return Scene::findAmong(children_, path);
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

std::vector<std::unique_ptr<Object>>& Object::siblings() const {
    return parent_ ? parent_->children_ : scene_.roots_;
}

void Object::setParent(Object* newParent) {
    for (const Object* above = newParent; above; above = above->parent_)
        if (above == this) throw std::logic_error("an object cannot be its own ancestor: " + path());
    // Read before the parent changes, as these values come from the current chain of ancestors.
    const Vec3 place = worldPosition(), size = worldScale();
    const Quat turn = worldRotation();

    const auto slot = std::ranges::find(siblings(), this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*slot);
    siblings().erase(slot);
    // `siblings()` follows `parent_`, so the old list is left before this line and the new one
    // joined after it.
    parent_ = newParent;
    siblings().push_back(std::move(self));

    setWorldPosition(place);
    setWorldRotation(turn);
    const Vec3 inherited = parent_ ? parent_->worldScale() : Vec3{1};
    // A world size of 2 under a parent scaled by 4 gives 0.5; under a zero scale the old value
    // stays.
    if (inherited.x * inherited.y * inherited.z != 0) scale = size / inherited;
    refreshVisible();
    if (parent_ && parent_->destroyed_) destroy();
}

void Object::bringToFront() {
    const auto slot = std::ranges::find(siblings(), this, &std::unique_ptr<Object>::get);
    // Turns a, this, b, c into a, b, c, this; only the owning pointers move, so references to the
    // objects stay good.
    std::rotate(slot, slot + 1, siblings().end());
}

Object& Object::show(bool shown) {
    shown_ = shown;
    refreshVisible();
    return *this;
}

void Object::refreshVisible() {
    const bool visible = shown_ && (!parent_ || parent_->visible_);
    // An unchanged result ends the walk, as the children depend on this object only through
    // `visible_`.
    if (visible == visible_) return;
    visible_ = visible;
    if (!visible)
        for (const auto& behaviour : behaviours_) behaviour->stopSequences();
    // Children first, so that a callback here sees the whole branch in its new state.
    for (Object* child : children()) child->refreshVisible();
    refreshBehaviours();
}

void Object::refreshBehaviours() {
    // Goes by index because a callback may attach a behaviour and make the vector grow.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->refreshActive();
}

void Object::destroy() {
    if (destroyed_) return;
    // Marked first, so that a second call from a callback returns at once; the scene's flag tells
    // `removeDestroyed` that there is work.
    destroyed_ = scene_.hasDestroyed_ = true;
    destroyChildren();
    for (const auto& behaviour : behaviours_) {
        behaviour->stopSequences();
        behaviour->cancelCalls();
    }
    refreshBehaviours();
}

void Object::destroyAfter(float seconds) {
    // A plain behaviour owns the call, so an earlier destruction cancels it before `this` is
    // freed.
    attach<Behaviour>().after(seconds, [this] { destroy(); });
}

void Object::destroyChildren() {
    for (Object* child : children()) child->destroy();
}

bool Object::listening() const {
    return !scene_.departing(*this);
}

Object& Object::keep() {
    if (parent_) throw std::logic_error("only a root can be kept: " + path());
    kept_ = true;
    return *this;
}

void Object::visit(const std::function<void(Object&)>& visitor) {
    visitor(*this);
    for (Object* child : children()) child->visit(visitor);
}

Behaviour& Object::adopt(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& adopted = *behaviours_.emplace_back(std::move(behaviour));
    // Set before enrolling, which may run `onCreate` at once.
    adopted.object_ = this;
    scene_.enrol(adopted);
    return adopted;
}

}  // namespace tembarol
