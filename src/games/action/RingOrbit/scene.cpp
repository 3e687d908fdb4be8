// The ring-orbit screens: the menu that passes through, and the atom with its rings, bars and pickups.
#include "games/action/RingOrbit/scene.h"

#include "games/action/RingOrbit/game.h"
#include "games/frame/frame_layout.h"

namespace tembarol::ring_orbit {

using namespace look;
using namespace action;

namespace {

// One list serves the drawn rings, the pickups and the spark's glide, so they cannot drift apart.
// buildScene() indexes the first three entries, so it must not get shorter.
const std::vector<float> rings{1.7f, 2.8f, 3.9f};
const Color barGlow = Color::hex(0xFF4F7B);

void addKept(Scene& scene) {
    addHolder(scene, std::string(holderName), {.MainMenu = "AtomMenu", .Gameplay = "Atom"},
              ScoreHolder::Second::PlaysAtOnce);
    addEffectSounds(scene, std::string(soundsName));
}

/// One turning set of bars: each bar crosses one ring, `angles` apart around the centre.
void addBars(Scene& scene, std::string name, float degreesPerSecond, float ring, std::vector<float> angles) {
    // Player3 finds the bars by this tag; without it they would turn but never end a game.
    Object& pivot = scene.add(std::move(name)).tagged("Obstacle");
    // The touch box is 1 by 0.32, smaller than the sprite of 1.25 by 0.5, so grazing the picture's
    // edge does not count. On the ring of 1.7 a bar spans 1.2 to 2.2, while a spark on the next
    // ring reaches in only to 2.8 - 0.24 = 2.56.
    constexpr Vec2 half{0.5f, 0.16f};
    std::vector<Obstacle2::Bar> bars;
    for (const float angle : angles) {
        const Vec2 centre = direction(angle) * ring;
        bars.push_back({centre, half});
        Object& bar = pivot.add("Bar").at(centre).turned(angle);
        bar.attach<Sprite>("games/RingOrbit/bar", Vec2{1.25f, 0.5f}, 3).tint = barGlow;
    }
    pivot.attach<Obstacle2>(degreesPerSecond, std::move(bars));
}

}  // namespace

void buildMenuScene(Scene& scene) {
    buildMenu(scene, {.game = GameId::RingOrbit, .replayScene = "AtomMenu"},
              {.holder = std::string(holderName), .sounds = std::string(soundsName), .refreshesBest = false},
              {.ground = Backdrop::Neon,
               .title = "Atom",
               .hint = "Dokun, kıvılcım bir üst halkaya geçsin. Engellerden kaç, yıldızları topla!",
               .picture = "games/RingOrbit/gem",
               .accent = palette::sky},
              addKept);
}

void buildScene(Scene& scene) {
    const PlayScreen screen = playScreen(scene, Backdrop::Neon, {.game = GameId::RingOrbit, .replayScene = "AtomMenu"});

    Object& nucleus = scene.add("Nucleus");
    nucleus.attach<Sprite>("games/RingOrbit/nucleus", Vec2{1.7f}, 2);
    spins(nucleus, -25);
    for (std::size_t n = 0; n < rings.size(); ++n) {
        Object& ring = scene.add(fmt::format("Ring{}", n));
        ring.attach<Arc>(palette::lilac.withAlpha(0.35f), rings[n], 0.06f, 0, 360, 1);
    }
    // Neighbouring sets turn opposite ways, as the signs show, so the gaps between them keep
    // shifting.
    addBars(scene, "Obstacle1", -45, rings[0], {300});
    addBars(scene, "Obstacle2", 28, rings[1], {90, 270});
    addBars(scene, "Obstacle3", -30, rings[2], {45, 225});

    auto& game = scene.add("Game").attach<GameplayManager>(GameplayManager::Tuning{._spawnPosX = rings});
    game.frame = screen.frame;

    // The spark must be a child of the arm: Player3 takes its parent as the arm and turns that,
    // not itself.
    Object& piece = scene.add("Arm").add("Player");
    piece.attach<Sprite>("games/RingOrbit/spark", Vec2{0.62f}, 5);
    piece.attach<Trail>(palette::sky.withAlpha(0.6f), 0.32f, 0.35f, 4);
    // `_startRadius` has to be the first ring, because the spark starts at level 0 and its first
    // glide sets out from entry 0 of the list.
    piece.attach<Player3>(Player3::Tuning{._rotateSpeed = 95, ._startRadius = rings[0], ._rotateRadius = rings}, game);

    // GameplayManager::onCreate() writes to this widget, so it must be set before that runs.
    game.widgets._scoreText = playOverlay(screen, {.hint = "Dokun: bir halka dışarı"}).score;
}

}  // namespace tembarol::ring_orbit
