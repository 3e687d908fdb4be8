#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

namespace tembarol {

/// A named node of the scene's tree. x runs right, y up and z away from the viewer.
/// A plain reference to an object is good until the end of the frame; keep a `Ref<Object>` for longer.
class Object : public Tracked {
public:
    std::string name;
    std::string tag;

    // Relative to the parent. A widget's position is its offset from where the layout puts it.
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    /// Multiplies into everything this object and its children draw.
    float opacity = 1;
    /// Written by the interface layout.
    Vec2 layoutCentre{0};

    Object& at(float x, float y, float z = 0) { return at(Vec3{x, y, z}); }
    Object& at(Vec2 place) { return at(Vec3{place, position.z}); }
    Object& at(Vec3 place) { return position = place, *this; }
    Object& scaled(float factor) { return scaled(Vec3{factor}); }
    Object& scaled(Vec3 factors) { return scale = factors, *this; }
    Object& tagged(std::string newTag) { return tag = std::move(newTag), *this; }
    /// Sets the rotation to `degrees` counter-clockwise about z.
    Object& turned(float degrees) { return rotation = angleAxis(degrees, {0, 0, 1}), *this; }
    /// Degrees about z, from -180 to 180.
    float angle() const { return angleOf(Vec2(rotation * Vec3{1, 0, 0})); }
    /// Turns further about one of its own axes.
    void rotate(float degrees, Vec3 axis = {0, 0, 1}) {
        rotation = glm::normalize(rotation * angleAxis(degrees, axis));
    }

    // Under a canvas the "world" is the screen: 1080 x 1920 units from its bottom left.
    Mat4 localMatrix() const;
    Mat4 worldMatrix() const;
    Vec3 worldPosition() const { return worldMatrix()[3]; }
    Quat worldRotation() const;
    Vec3 worldScale() const;
    void setWorldPosition(Vec3 place);
    void setWorldRotation(Quat turn);
    Vec3 toWorld(Vec3 local) const { return worldMatrix() * Vec4{local, 1}; }
    Vec3 toLocal(Vec3 world) const { return glm::inverse(worldMatrix()) * Vec4{world, 1}; }

    Scene& scene() const { return scene_; }
    /// Null for a root.
    Object* parent() const { return parent_; }
    /// In drawing order, without destroyed ones. A copy, so it is safe to add or destroy while going through it.
    std::vector<Object*> children() const;
    /// Makes a child.
    Object& add(std::string childName);
    /// The descendant at "child/grandchild", hidden or not; null when there is none.
    Object* find(std::string_view path) const;
    std::string path() const;
    /// Keeps its place in the world. Null makes it a root.
    void setParent(Object* newParent);
    /// Makes it the last of its siblings, which the interface draws on top.
    void bringToFront();

    Object& show(bool shown = true);
    Object& hide() { return show(false); }
    /// Its own switch.
    bool shown() const { return shown_; }
    /// Shown, and so are all its ancestors.
    bool visible() const { return visible_; }

    /// Removes it and its children at the end of the frame. From now on it gets no event and no lookup finds it.
    void destroy();
    void destroyAfter(float seconds);
    void destroyChildren();
    bool destroyed() const { return destroyed_; }
    /// Lets a root outlive scene loads. Kept interface draws above the scene's.
    Object& keep();
    bool kept() const { return parent_ ? parent_->kept() : kept_; }
    /// False once a requested load is to remove it (`Scene::departing`).
    bool listening() const override;

    template <class T, class... Args>
    T& attach(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// Its first behaviour of that type, or null.
    template <class T>
    T* get() const {
        for (const auto& behaviour : behaviours_)
            if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        return nullptr;
    }
    /// Its behaviour of that type, attached now if it has none.
    template <class T>
    T& ensure() {
        T* found = get<T>();
        return found ? *found : attach<T>();
    }
    /// The nearest on this object or an ancestor.
    template <class T>
    T* getInParents() const {
        T* found = get<T>();
        return found || !parent_ ? found : parent_->getInParents<T>();
    }
    /// All on this object and its descendants, hidden ones too.
    template <class T>
    std::vector<T*> getInChildren() {
        std::vector<T*> found;
        visit([&](Object& object) {
            if (T* behaviour = object.get<T>()) found.push_back(behaviour);
        });
        return found;
    }
    /// Calls `visitor` for this object and every descendant, parents first.
    void visit(const std::function<void(Object&)>& visitor);

    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
    /// The children without a copy, for the engine's own passes, which change nothing.
    const std::vector<std::unique_ptr<Object>>& ownedChildren() const { return children_; }

private:
    friend class Scene;

    Object(Scene& scene, Object* parent, std::string name);
    Behaviour& adopt(std::unique_ptr<Behaviour> behaviour);
    std::vector<std::unique_ptr<Object>>& siblings() const;
    void refreshVisible();
    void refreshBehaviours();

    Scene& scene_;
    Object* parent_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    bool shown_ = true;
    bool visible_ = true;
    bool destroyed_ = false;
    bool kept_ = false;
};

}  // namespace tembarol
