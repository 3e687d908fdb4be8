// The app as a user meets it: launched to the main menu through the real start-up and the local server, every
// scene opened twice over, and every game played by taps, swipes and keys.

#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "app/scenes.h"
#include "core/log.h"
#include "driver/harness.h"
#include "engine/render/painter.h"
#include "engine/window.h"
#include "figures.h"
#include "shell/game_registry.h"

namespace tembarol::bench {
namespace {

constexpr std::string_view mainMenu = "AnaProfil";
/// The chat loads a web engine of its own; the memory figures leave it out, and it opens last.
constexpr std::string_view chat = "Mesajlar";
/// Scenes that change the player's state as they open (the language picker forgets the language, the logout signs out),
/// so each tour ends with them.
const std::set<std::string_view> lastInTour = {"dil", "outPage"};

/// Where the duel is played with no second player.
constexpr std::string_view duelPlayedAlone = "onlineBot";

// The names games give the buttons that start a round, in the order a player meets them (a menu's play button,
// then a level or a tap to start), and those that start another once one is over.
constexpr std::string_view playButtons[] = {"playButton", "play",  "oyna",      "baslat",   "startButton",
                                            "Start",      "small", "tapButton", "yenioyun", "NewGame"};
constexpr std::string_view replayButtons[] = {"tekraroyna", "replay", "NewGame", "yenioyun", "tapButton"};
/// The friends' best scores stay over every screen until closed; the random taps open them now and then, and a player
/// closes them before playing on.
constexpr std::string_view closeButtons[] = {"Skorlar/yuksekskor/Card/kapat"};

/// A data folder of its own, so that a run starts as a new device does.
struct Scratch {
    std::filesystem::path path;
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tembarol-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder");
        path = pattern;
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { std::filesystem::remove_all(path); }
};

/// Input that keeps most games going: taps over the middle of the screen, swipes in the four directions, the arrow
/// keys and space, one after another. Each call gives what to post before the next frame.
class Player {
public:
    void nextFrame(Input& input) {
        if (queued_.empty()) plan();
        queued_.front()(input);
        queued_.erase(queued_.begin());
    }

private:
    using Post = std::function<void(Input&)>;

    void plan() {
        static constexpr KeyCode keys[] = {KeyCode::Space, KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down};
        static constexpr Vec2 directions[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
        const Vec2 point{random_.range(240, 840), random_.range(560, 1360)};
        switch (action_++ % 3) {
            case 0: tap(point); break;
            case 1: key(keys[random_.below(std::size(keys))]); break;
            case 2: swipe(point, point + directions[random_.below(std::size(directions))] * 300.f); break;
        }
        rest(4);
    }

    void tap(Vec2 point) {
        queued_.push_back([point](Input& input) {
            input.post(Input::PointerMove{point});
            input.post(Input::PointerButton{true});
        });
        rest(1);
        queued_.push_back([](Input& input) { input.post(Input::PointerButton{false}); });
    }

    void key(KeyCode code) {
        queued_.push_back([code](Input& input) { input.post(Input::KeyChange{code, true}); });
        queued_.push_back([code](Input& input) { input.post(Input::KeyChange{code, false}); });
    }

    void swipe(Vec2 from, Vec2 to) {
        queued_.push_back([from](Input& input) {
            input.post(Input::PointerMove{from});
            input.post(Input::PointerButton{true});
        });
        for (const float along : {0.33f, 0.66f, 1.f})
            queued_.push_back([at = lerp(from, to, along)](Input& input) { input.post(Input::PointerMove{at}); });
        queued_.push_back([](Input& input) { input.post(Input::PointerButton{false}); });
    }

    void rest(int frames) {
        queued_.insert(queued_.end(), frames, [](Input&) {});
    }

    Random random_{7};
    int action_ = 0;
    std::vector<Post> queued_;
};

/// The pixels that these triangles of the painter's cover inside the part of the screen, counted again where they
/// overlap. A triangle that reaches behind the camera is left out; scissors are not applied.
double coveredArea(const Painter& painter, std::span<const int> indices, const Rect& part) {
    const auto& vertices = painter.vertices();
    const Vec2 screen = painter.pixels();
    // Cuts the polygon to one side of a line: points where `inside` is not negative stay.
    const auto cut = [](const std::vector<Vec2>& polygon, const auto& inside) {
        std::vector<Vec2> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            const float sideA = inside(a), sideB = inside(b);
            if (sideA >= 0) kept.push_back(a);
            if ((sideA >= 0) != (sideB >= 0)) kept.push_back(lerp(a, b, sideA / (sideA - sideB)));
        }
        return kept;
    };
    double area = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::vector<Vec2> polygon;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            const Vec4 clip = vertices[indices[corner]].clip;
            if (clip.w <= 0) break;
            polygon.push_back((Vec2(clip) / clip.w + 1.f) * screen / 2.f);
        }
        if (polygon.size() < 3) continue;
        polygon = cut(polygon, [&](Vec2 p) { return p.x - part.x; });
        polygon = cut(polygon, [&](Vec2 p) { return part.x + part.w - p.x; });
        polygon = cut(polygon, [&](Vec2 p) { return p.y - part.y; });
        polygon = cut(polygon, [&](Vec2 p) { return part.y + part.h - p.y; });
        double twice = 0;
        for (std::size_t k = 0; k < polygon.size(); ++k) {
            const Vec2 a = polygon[k], b = polygon[(k + 1) % polygon.size()];
            twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        }
        area += std::abs(twice) / 2;
    }
    return area;
}

/// How many times over the last frame shaded the screen: what it drew, each part clipped to where it was drawn,
/// and one more where it copied the kept copy of the frame to the window.
double shadedScreens(Window& window) {
    const Painter& painter = window.painter();
    const StillLayer::Plan& plan = window.gpu().lastPlan();
    const std::span<const int> indices = plan.indices;
    const bool copied = plan.use != StillLayer::Use::None && !window.gpu().windowKeepsPixels();
    double area = copied ? painter.pixels().x * painter.pixels().y : 0;
    for (const StillLayer::Pass& pass : plan.passes) {
        if (pass.batchCount == 0) continue;
        const int from = plan.batches[pass.firstBatch].firstIndex;
        const int to = pass.firstBatch + pass.batchCount < static_cast<int>(plan.batches.size())
                           ? plan.batches[pass.firstBatch + pass.batchCount].firstIndex
                           : static_cast<int>(indices.size());
        area += coveredArea(painter, indices.subspan(from, to - from), pass.area);
    }
    return area / (painter.pixels().x * painter.pixels().y);
}

class Tour {
public:
    explicit Tour(const AppRun& run) : run_(run), harness_({.dataFolder = folder_.path}), window_(harness_.window()) {
        harness_.adverts().setAvailable(false);
        harness_.scene().building.add([this](Scene&) { ++loads_; });
    }

    /// Frames until the main menu has been drawn once, as a launch runs them: nothing waits for the server. Gives
    /// the longest of them.
    double launch() {
        harness_.waitsForReplies = false;
        double longest = 0;
        do longest = std::max(longest, timedFrame());
        while (harness_.scene().name() != mainMenu);
        return longest;
    }

    /// Every scene's first name, the chat left out and the scenes that sign out or forget the language last.
    std::vector<std::string> scenes() const {
        std::vector<std::string> names, last;
        for (const SceneEntry& entry : sceneTable()) {
            const std::string& name = entry.names.front();
            if (name == chat || !wanted(entry.names)) continue;
            (lastInTour.contains(name) ? last : names).push_back(name);
        }
        names.insert(names.end(), last.begin(), last.end());
        return names;
    }

    /// Loads the scene and draws its first frame, then lets it run untimed.
    SceneFigures open(std::string_view scene) {
        harness_.waitsForReplies = false;
        const Clock::time_point start = Clock::now();
        harness_.load(scene);
        const double built = millisecondsSince(start);
        window_.draw();
        window_.present();
        const SceneFigures figures{.scene = std::string(scene), .loadMs = millisecondsSince(start), .buildMs = built};
        settle(run_.settleFrames);
        return figures;
    }

    PlayFigures play(const GameInfo& game) {
        const std::string start(game.id == GameId::OnlineDuel ? duelPlayedAlone
                                : game.menuScene.empty()      ? game.listScene
                                                              : game.menuScene);
        PlayFigures figures{.game = std::string(game.title), .scene = firstName(start)};
        if (!wanted({start})) return figures;
        begin(start);
        const std::string playing = harness_.scene().name();
        Timings timings, logic;
        Player player;
        double cpu = 0, shaded = 0;
        for (int frame = 0; static_cast<int>(timings.milliseconds.size()) < run_.playFrames; ++frame) {
            if (frame > 10 * run_.playFrames) break;  // the game keeps leaving and nothing more can be timed
            if (harness_.scene().name() != playing) {
                begin(playing);
                continue;
            }
            if (frame % 30 == 29) tapAny(replayButtons);
            if (frame % 30 == 14) tapAny(closeButtons);
            player.nextFrame(harness_.engine().input);
            const int loads = loads_;
            const double cpuBefore = cpuMilliseconds();
            const double spent = timedFrame();
            if (loads_ != loads) continue;  // a scene load is measured as such, not as a frame of play
            timings.add(spent);
            logic.add(logic_);
            cpu += cpuMilliseconds() - cpuBefore;
            shaded += shadedScreens(window_);
        }
        figures.frames = static_cast<int>(timings.milliseconds.size());
        figures.medianMs = timings.percentile(0.5);
        figures.p99Ms = timings.percentile(0.99);
        figures.worstMs = timings.worst();
        figures.logicMs = logic.percentile(0.5);
        const double frames = static_cast<double>(std::max<std::size_t>(timings.milliseconds.size(), 1));
        figures.cpuMs = cpu / frames;
        figures.overdraw = shaded / frames;
        const Painter& painter = window_.painter();
        figures.triangles = static_cast<int>(painter.indices().size() / 3);
        figures.batches = static_cast<int>(window_.gpu().lastPlan().batches.size());
        figures.programSwitches = window_.gpu().lastProgramSwitches();
        return figures;
    }

    bool visits(std::string_view scene) const { return wanted({std::string(scene)}); }

private:
    /// The name that the tour knows the scene by: the first of its entry in the scene table.
    static std::string firstName(const std::string& name) {
        for (const SceneEntry& entry : sceneTable())
            if (std::ranges::count(entry.names, name)) return entry.names.front();
        return name;
    }

    bool wanted(const std::vector<std::string>& names) const {
        return run_.only.empty() ||
               std::ranges::any_of(names, [&](const std::string& name) { return std::ranges::count(run_.only, name); });
    }

    double timedFrame() {
        const Clock::time_point start = Clock::now();
        harness_.step();
        logic_ = millisecondsSince(start);
        window_.draw();
        window_.present();
        return millisecondsSince(start);
    }

    void settle(int frames) {
        harness_.waitsForReplies = true;
        for (int i = 0; i < frames; ++i) timedFrame();
        harness_.waitsForReplies = false;
    }

    /// Opens the scene and presses through its menus until a round is under way.
    void begin(const std::string& scene) {
        open(scene);
        tapAny(closeButtons);
        for (int press = 0; press < 3 && tapAny(playButtons); ++press) settle(20);
        settle(20);
    }

    /// Taps the first of these buttons that is shown, and says whether there was one.
    bool tapAny(std::span<const std::string_view> names) {
        for (std::string_view name : names) {
            if (!harness_.visible(name)) continue;
            try {
                harness_.tap(name);
                return true;
            } catch (const std::runtime_error&) {
                // Shown, but off the screen or under something: not a way on.
            }
        }
        return false;
    }

    AppRun run_;
    Scratch folder_;
    Harness harness_;
    Window& window_;
    int loads_ = 0;
    double logic_ = 0;  ///< Of the last timed frame.
};

}  // namespace

AppFigures measureApp(Clock::time_point started, const AppRun& run) {
    Tour tour(run);
    const double longestFrame = tour.launch();
    AppFigures figures{
        .launchMs = millisecondsSince(started), .worstStartFrameMs = longestFrame, .menuMemoryMb = megabytes("VmRSS")};

    const std::vector<std::string> scenes = tour.scenes();
    for (const std::string& scene : scenes) figures.scenes.push_back(tour.open(scene));
    figures.tourMemoryMb = megabytes("VmRSS");
    for (std::size_t i = 0; i < scenes.size(); ++i) figures.scenes[i].secondLoadMs = tour.open(scenes[i]).loadMs;
    figures.secondTourMemoryMb = megabytes("VmRSS");

    for (const GameInfo& game : allGames())
        if (PlayFigures played = tour.play(game); played.frames > 0) figures.games.push_back(std::move(played));
    if (tour.visits(chat)) figures.scenes.push_back(tour.open(chat));
    return figures;
}

}  // namespace tembarol::bench
