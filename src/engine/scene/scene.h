#pragma once

#include <optional>
#include <typeinfo>

#include "core/event.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/services.h"

namespace tembarol {

/// A row of the scene table; its place in the table is its index.
struct SceneEntry {
    std::vector<std::string> names;  ///< The name, then its aliases.
    std::function<void(Scene&)> build;
};
using SceneTable = std::vector<SceneEntry>;

/// Everything that is on stage: the loaded scene's objects and the kept ones.
class Scene {
public:
    Scene(Engine& engine, SceneTable table);
    ~Scene();

    Engine& engine() const { return engine_; }

    /// Makes a root object.
    Object& add(std::string name);
    /// Runs `build` as a scene is built: the `onCreate` of what it attaches waits until it returns.
    void assemble(const std::function<void()>& build);

    // Lookups see hidden objects too, and give null when there is none.
    /// "Root/child/grandchild".
    Object* find(std::string_view path) const { return findAmong(roots_, path); }
    Object* findNamed(std::string_view name) const;
    std::vector<Object*> findTagged(std::string_view tag) const;
    template <class T>
    T* find() const {
        for (Behaviour* behaviour : behaviours_)
            if (T* found = dynamic_cast<T*>(behaviour); found && !behaviour->object().destroyed()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> all;
        for (Behaviour* behaviour : behaviours_)
            if (T* found = dynamic_cast<T*>(behaviour); found && !behaviour->object().destroyed()) all.push_back(found);
        return all;
    }
    /// Like `find`, for something that must be there: throws when it is not.
    template <class T>
    T& require() const {
        if (T* found = find<T>()) return *found;
        throw std::logic_error(std::string("the scene has no ") + typeid(T).name());
    }

    /// The name under which it was loaded.
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    const SceneTable& table() const { return table_; }

    /// Replaces the scene at the end of the frame; the last request wins. An unknown name is logged and ignored.
    /// From the request on, the objects that the load removes are left alone (see `departing`).
    void load(std::string_view name);
    void load(int index);
    void reload() { load(name_); }
    /// Fired at each load, after the old objects are gone and before the build function.
    Event<Scene&> building;
    /// From a load request until the load takes effect.
    bool leaving() const { return request_.has_value(); }
    /// Whether a requested load will remove the object. Such an object gets no more updates, fixed steps, contacts,
    /// presses, resumed sequences or delayed calls, and events from outside (the device's, adverts', pages', database
    /// listeners') pass it over, so nothing of a screen that has asked to be replaced acts, or loads another scene, as
    /// if it were still showing. Requests it has sent still go out, and handlers that outlive a scene
    /// (`Pending::then`) still run.
    bool departing(const Object& object) const { return request_ && !object.kept(); }

    /// State that lasts until the next load, such as a physics world. It outlives the scene's objects.
    template <class T>
    T& service() {
        return services_.get<T>(*this);
    }

    // For the engine.
    Scheduler& scheduler() { return scheduler_; }
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    void startBehaviours();
    void fixedStep();
    void update();
    /// Carries out destructions and a requested load. A new scene is built and created but not yet started.
    void commit();

private:
    friend class Object;
    struct Request {
        int index;
        std::string name;
    };

    static Object* findAmong(const std::vector<std::unique_ptr<Object>>& objects, std::string_view path);
    void enrol(Behaviour& behaviour);
    void create(Behaviour& behaviour);
    void callActive(void (Behaviour::*step)());
    void removeDestroyed();
    void replace(Request request);

    Engine& engine_;
    SceneTable table_;
    std::string name_;
    int index_ = -1;
    std::optional<Request> request_;

    Services<Scene> services_;
    std::vector<std::unique_ptr<Object>> roots_;
    Scheduler scheduler_;
    std::vector<Behaviour*> behaviours_;  ///< In attach order, which is also update order.
    std::vector<Behaviour*> uncreated_;
    std::vector<Behaviour*> unstarted_;
    bool assembling_ = false;
    bool hasDestroyed_ = false;
};

}  // namespace tembarol
