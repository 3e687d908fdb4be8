/*
 * Runs the life of a scene: builds it, drives its behaviours through each frame, and replaces it
 * on request. Behaviours pass through `enrol`, `create` and `startBehaviours`, and only started,
 * active ones get steps. Loads and destructions leave a mark during the frame, and `commit`
 * carries them out rather than the step that asked. Callbacks may attach more behaviours and make
 * the lists grow, so the frame's loops go by index.
 */
#include "engine/scene/scene.h"

#include "core/log.h"
#include "engine/engine.h"

namespace tembarol {

Scene::Scene(Engine& engine, SceneTable table)
    : engine_(engine), table_(std::move(table)), scheduler_(*this, engine.time) {}

Scene::~Scene() {
    // Repeats because an `onDestroy` may add new roots; kept roots go too.
    while (!roots_.empty()) {
        for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->destroy();
        removeDestroyed();
    }
}

Object& Scene::add(std::string name) {
    return *roots_.emplace_back(new Object(*this, nullptr, std::move(name)));
}

void Scene::assemble(const std::function<void()>& build) {
    const bool nested = std::exchange(assembling_, true);
    guarded(build);
    assembling_ = nested;
    // Only the outermost call creates. By then `assembling_` is false, so what an `onCreate`
    // attaches is created at once instead of joining this list.
    if (!nested)
        for (Behaviour* behaviour : std::exchange(uncreated_, {})) create(*behaviour);
}

Object* Scene::findAmong(const std::vector<std::unique_ptr<Object>>& objects, std::string_view path) {
    const auto slash = path.find('/');
    for (const auto& object : objects) {
        if (object->destroyed() || object->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return object.get();
        // For "a/b", an `a` without a `b` is passed over and the next sibling named `a` is tried.
        if (Object* found = object->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

namespace {

template <class Test>
void collect(const std::vector<std::unique_ptr<Object>>& objects, Test test, std::vector<Object*>& found) {
    for (const auto& object : objects) {
        if (object->destroyed()) continue;
        if (test(*object)) found.push_back(object.get());
        collect(object->ownedChildren(), test, found);
    }
}

}  // namespace

Object* Scene::findNamed(std::string_view name) const {
    const auto named = [&](const Object& object) { return object.name == name; };
    std::vector<Object*> found;
    collect(roots_, named, found);
    return found.empty() ? nullptr : found.front();
}

std::vector<Object*> Scene::findTagged(std::string_view tag) const {
    const auto tagged = [&](const Object& object) { return object.tag == tag; };
    std::vector<Object*> found;
    collect(roots_, tagged, found);
    return found;
}

void Scene::load(std::string_view name) {
    for (int index = 0; index < std::ssize(table_); ++index) {
        if (std::ranges::count(table_[index].names, name) == 0) continue;
        request_ = Request{index, std::string(name)};
        return;
    }
    log::error("There is no scene named '{}'.", name);
}

void Scene::load(int index) {
    if (index < 0 || index >= std::ssize(table_)) return log::error("There is no scene with index {}.", index);
    // Needs an entry with at least one name.
    request_ = Request{index, table_[index].names.front()};
}

void Scene::enrol(Behaviour& behaviour) {
    behaviours_.push_back(&behaviour);
    unstarted_.push_back(&behaviour);
    if (assembling_)
        uncreated_.push_back(&behaviour);
    else
        create(behaviour);
}

void Scene::create(Behaviour& behaviour) {
    // `created_` stays false here, so no `onDestroy` follows.
    if (behaviour.object().destroyed()) return;
    guarded([&] { behaviour.onCreate(); });
    // Set after `onCreate`, so a `setEnabled(false)` in there takes effect before `onEnable` could
    // run.
    behaviour.created_ = true;
    behaviour.refreshActive();
}

void Scene::startBehaviours() {
    // A start step may show an object that was passed over as hidden, so go round until nothing starts.
    for (bool any = true; std::exchange(any, false);) {
        for (std::size_t i = 0; i < unstarted_.size(); ++i) {
            Behaviour& behaviour = *unstarted_[i];
            // Stays in the list, to be started once it is active.
            if (!behaviour.active_) continue;
            behaviour.started_ = any = true;
            guarded([&] { behaviour.onStart(); });
        }
        std::erase_if(unstarted_, [](const Behaviour* behaviour) { return behaviour->started_; });
    }
}

void Scene::callActive(void (Behaviour::*step)()) {
    startBehaviours();
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour& behaviour = *behaviours_[i];
        // Checked afresh for each, as an earlier step may disable it or request a load. One
        // attached during this loop is not started yet and waits for the next pass.
        if (behaviour.active_ && behaviour.started_ && !departing(behaviour.object()))
            guarded([&] { (behaviour.*step)(); });
    }
}

void Scene::fixedStep() {
    callActive(&Behaviour::fixedUpdate);
    // The scene's services (its physics worlds) belong to what a load removes.
    if (!leaving()) guarded([&] { services_.call(&Service::fixedStep); });
    scheduler_.resumeFixedStep();
}

void Scene::update() {
    if (!leaving()) guarded([&] { services_.call(&Service::beforeUpdate); });
    callActive(&Behaviour::update);
    scheduler_.resumeFrame();
    callActive(&Behaviour::lateUpdate);
    if (!leaving()) guarded([&] { services_.call(&Service::endFrame); });
}

void Scene::commit() {
    removeDestroyed();
    if (request_) replace(*std::exchange(request_, std::nullopt));
}

void Scene::removeDestroyed() {
    const auto doomed = [](const Behaviour* behaviour) { return behaviour->object().destroyed(); };
    bool any = false;
    // An `onDestroy` may destroy more, and all are told before any memory goes.
    while (std::exchange(hasDestroyed_, false)) {
        any = true;
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            Behaviour& behaviour = *behaviours_[i];
            // Clearing `created_` makes this happen once, however many rounds follow.
            if (doomed(&behaviour) && std::exchange(behaviour.created_, false)) guarded([&] { behaviour.onDestroy(); });
        }
    }
    if (any) {
        for (Behaviour* behaviour : behaviours_) {
            if (!doomed(behaviour)) continue;
            // `destroy` has done this already, but an `onDestroy` may have started new jobs.
            behaviour->stopSequences();
            behaviour->cancelCalls();
        }
    }
    // Frees ended coroutines while the objects their locals may refer to still exist.
    scheduler_.sweep();
    if (!any) return;

    // These raw pointers must go before `prune` frees the behaviours behind them.
    std::erase_if(behaviours_, doomed);
    std::erase_if(unstarted_, doomed);
    const auto prune = [](const auto& self, std::vector<std::unique_ptr<Object>>& objects) -> void {
        std::erase_if(objects, [](const auto& object) { return object->destroyed(); });
        // Only survivors are entered; a destroyed object takes its branch with it.
        for (const auto& object : objects) self(self, object->children_);
    };
    prune(prune, roots_);
}

void Scene::replace(Request request) {
    const auto isLeft = [](const auto& root) { return !root->kept(); };
    while (std::ranges::any_of(roots_, isLeft)) {
        for (std::size_t i = 0; i < roots_.size(); ++i)
            if (isLeft(roots_[i])) roots_[i]->destroy();
        removeDestroyed();
    }
    // Comes after the objects, whose `onDestroy` may still use a service.
    services_.clear();
    // Drops a load requested by an `onDestroy` above; one made while building stays for the next
    // `commit`.
    request_.reset();

    index_ = request.index;
    name_ = std::move(request.name);
    log::debug("Loading the scene '{}'.", name_);
    engine_.time.sinceSceneLoad = 0;
    engine_.input.forgetPress();
    engine_.pictures.sceneChanged();
    // A separate assembly, so what listeners attach is created before the scene's own build
    // function runs.
    assemble([&] { building(*this); });
    assemble([&] { table_[index_].build(*this); });
}

}  // namespace tembarol
