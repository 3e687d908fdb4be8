// The rotating-blade screens: the menu with the bonus advert, and the workshop floor with the saw and the bars.
#include "games/action/RotatingBlade/scene.h"

#include "games/action/RotatingBlade/game.h"
#include "games/frame/frame_layout.h"

namespace tembarol::rotating_blade {

using namespace look;
using namespace action;

namespace {

// Shared centre of the track, the arm, the cap and the ring of bars, so they move together when it
// changes.
constexpr Vec2 pivot{0, -0.6f};
// Far enough out that a bar lying across the radius clears the saw: 3.7 - 0.14 = 3.56, while the
// saw reaches 2.5 + 0.36 = 2.86. A bar pointing at the middle reaches in to 3.7 - 1.6 = 2.1 and
// blocks the saw's way.
constexpr float barDistance = 3.7f;
/// Where the spiked bars stand around the saw's circle.
constexpr float barAngles[] = {90, 162, 234, 306, 18};

void addKept(Scene& scene) {
    // Added again whenever the menu is built; the new copy destroys itself when a holder of this
    // name is already kept, so the last score survives. StaysOnMenu means that the copy does not
    // load the play scene.
    addHolder(scene, std::string(holderName), {.MainMenu = "KeskinKenarMenu", .Gameplay = "KeskinKenar"},
              ScoreHolder::Second::StaysOnMenu);
    addEffectSounds(scene, std::string(soundsName), true);
}

GameRewardFrame::Options frameOptions() {
    // Its task has a script of its own over plain HTTP; the bundle goes as every other game's does.
    return {.game = GameId::RotatingBlade,
            .replayScene = "KeskinKenarMenu",
            .bonusAbove = 7500,
            .fixedBonus = 5,
            .taskScript = "t1a2/gorev.php",
            .taskOverPlainHttp = true,
            .logsTaskReply = true};
}

}  // namespace

// The holder and sound names must be the ones that addKept uses, because the menu looks both
// objects up by name.
void buildMenuScene(Scene& scene) {
    buildMenu(scene, frameOptions(),
              {.holder = std::string(holderName),
               .sounds = std::string(soundsName),
               .clickClip = "RotatingBlade/swish",
               .offersBonus = true},
              {.ground = Backdrop::Wood,
               .title = "Keskin Kenar",
               .hint = "Dokun, testere yön değiştirsin. Dönen dikenlere değme!",
               .picture = "games/RotatingBlade/saw",
               .accent = palette::orange,
               .pictureStarts = true},
              addKept);
}

void buildScene(Scene& scene) {
    const PlayScreen screen = playScreen(scene, Backdrop::Wood, frameOptions());

    Object& track = scene.add("Track").at(pivot);
    track.attach<Arc>(Color::hex(0x3B2A1A, 0.45f), 2.5f, 0.9f, 0, 360, 0);
    for (const float angle : barAngles) {
        Object& bar = scene.add("Obstacle").tagged("Obstacle").at(pivot + direction(angle) * barDistance);
        // Starts the bar at right angles to the line towards the middle, which is the position
        // that leaves the saw free.
        bar.turned(angle + 90);
        bar.attach<Sprite>("games/RotatingBlade/spikes", Vec2{3.5f, 0.62f}, 3);
        bar.add("Hub").attach<Sprite>("games/RotatingBlade/hub", Vec2{0.7f}, 4);
        bar.attach<Obstacle3>(Obstacle3::Tuning{});
    }

    // Made before the arm, since Player4 takes a reference to it.
    auto& game = scene.add("Game").attach<GameplayManager2>(GameplayManager2::Tuning{});
    game.frame = screen.frame;

    Object& arm = scene.add("Player").at(pivot);
    arm.attach<Sprite>("games/RotatingBlade/arm", Vec2{2.7f, 0.34f}, 5).pivot = {0.06f, 0.5f};
    // The offset repeats Player4::Tuning::reach and the track's 2.5, so change them together. The
    // saw must stay the arm's first child.
    Object& saw = arm.add("Saw").at(2.5f, 0);
    saw.attach<Sprite>("games/RotatingBlade/saw", Vec2{0.95f}, 6);
    saw.attach<Trail>(palette::gold.withAlpha(0.5f), 0.5f, 0.18f, 5);
    spins(saw, -540);
    scene.add("PivotCap").at(pivot).attach<Sprite>("games/RotatingBlade/hub", Vec2{0.8f}, 7);
    arm.attach<Player4>(Player4::Tuning{}, game);

    // The extras run inside this call, so the hint and the pause button exist before the result
    // widgets are handed over below.
    const PlayWidgets overlay = playOverlay(
        screen, {.extras = [&game](ui::Widget canvas) {
            iconButton(canvas, "pause", "pause").right(margin).top(36).onClick(game, &GameplayManager2::Duraklat);
            game.widgets.hint = pulses(canvas.label("Hint", "Başlamak için dokun", type::hud)
                                           .sides(margin)
                                           .bottom(BannerSlot::height + 50)
                                           .height(90));
        }});
    game.widgets._scoreText = overlay.score;
    game.widgets.kazandi = overlay.result.kazanildi;
    game.widgets.retryButton = overlay.result.tekraroyna;
    game.widgets.anamenu = overlay.result.anamenu;
    game.widgets.extra = overlay.result.extra;
}

}  // namespace tembarol::rotating_blade
