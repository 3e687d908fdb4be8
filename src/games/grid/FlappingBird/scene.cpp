// The flying-brain screen: what is on it, and the numbers that tune it.
#include "games/grid/FlappingBird/scene.h"

#include "games/frame/frame_layout.h"
#include "games/grid/FlappingBird/flapping_bird.h"
#include "games/grid/common/decoration.h"
#include "games/grid/common/start_card.h"
#include "games/grid/common/zone.h"

namespace tembarol::flapping_bird {
namespace {

using namespace look;

/// World units; the view is 10 high and 5.6 wide.
constexpr float gap = 2.5f, pencilWidth = 1.05f, pencilLength = 8;
// A little more than the view's 5.6, so that a strip centred on x = 0 covers it from edge to edge.
constexpr float viewWidth = 5.7f;
// The ground's scroll speed is worked out from this too, so pencils and ground change pace
// together.
constexpr float pipeSpeed = 5;

// The pair is built around its own origin, the middle of the gap: with a gap of 2.5 the pencils
// begin at y = 1.25 and y = -1.25 and reach 8 units outward. Moving the pair moves the opening.
Object& makePipes(Scene& scene) {
    Object& pair = scene.add("Pipes");
    pair.attach<Pipes>().speed = pipeSpeed;
    for (const float side : {1.f, -1.f}) {
        Object& pencil = pair.add(side > 0 ? "Top" : "Bottom").tagged("Obstacle").at(0, side * gap / 2);
        auto& sprite = pencil.attach<Sprite>("games/FlappingBird/pencil", Vec2{pencilWidth, pencilLength}, 5);
        // The pivot sits on the edge that faces the gap, so the picture grows away from it.
        sprite.pivot = {0.5f, side > 0 ? 0.f : 1.f};
        sprite.flipY = side > 0;
        // The zone is shifted by half a pencil, 4 units, to cover the same height as the picture.
        // It is narrower, about 0.89 against 1.05, so a graze of the picture's side does not
        // count.
        pencil.attach<grid::Zone>(Vec2{pencilWidth * 0.85f, pencilLength}, Vec2{0, side * pencilLength / 2});
    }
    // A thin upright zone that fills the opening; its tag tells it apart from the pencils'
    // "Obstacle".
    pair.add("Gap").tagged("Scoring").attach<grid::Zone>(Vec2{0.2f, gap});
    return pair;
}

void addStrip(Scene& scene, std::string name, Picture picture, Vec2 place, Vec2 size, float repeats, float speed,
              int order) {
    Object& strip = scene.add(std::move(name)).at(place);
    auto& sprite = strip.attach<Sprite>(std::move(picture), size, order);
    sprite.tiles = {repeats, 1};
    strip.attach<Parallax>(speed);
}

}  // namespace

void buildScene(Scene& scene) {
    addCamera(scene);
    grid::addSkyTraffic(scene);
    addStrip(scene, "Town", "games/FlappingBird/city", {0, -2.5f}, {viewWidth, 2.4f}, 2, 0.08f, 1);
    // Three pictures over 5.7 units make each 1.9 wide, and 5 / 1.9 is about 2.63 picture widths
    // per second: the ground passes at the pencils' 5 units per second.
    const float groundRepeats = 3;
    addStrip(scene, "Ground", "games/FlappingBird/ground", {0, -4.4f}, {viewWidth, 1.3f}, groundRepeats,
             pipeSpeed / (viewWidth / groundRepeats), 8);
    scene.find("Ground")->tagged("Obstacle").attach<grid::Zone>(Vec2{viewWidth * 2, 1.3f});

    Object& brain = scene.add("Player").at(-1.2f, 0);
    brain.attach<Sprite>("games/FlappingBird/brain2", Vec2{1.0f, 0.75f}, 10);
    brain.attach<Player>().sprites = {"games/FlappingBird/brain1", "games/FlappingBird/brain2",
                                      "games/FlappingBird/brain3", "games/FlappingBird/brain2"};
    // It stands at x = 4.2, beyond the view's half width of 2.8.
    scene.add("Spawner").at(4.2f, -0.3f).attach<Spawner>(makePipes);

    auto& game = scene.add("Game").attach<GameManager3>(GameManager3::Tuning{.winScore = 10});
    GameRewardFrame& frame =
        addFrame(scene, {.game = GameId::FlappingBird, .variant = GameRewardFrame::Variant::Waiting});
    game.frame = &frame;

    const ui::Widget canvas = gameCanvas(scene, Backdrop::Sky);
    backButton(canvas).onClick(game, &GameManager3::anamenuDon);
    game.scoreText = canvas.label("scoreText", "0", type::score).sides(200).top(300).height(170);
    const auto start = grid::startCard(
        canvas, {.name = "playButton",
                 .picture = "games/FlappingBird/brain2",
                 .title = "Uçan Beyin",
                 .hint = "Dokun, beyin kanat çırpsın. Kalemlere değmeden 10 aralıktan geçersen kazanırsın!",
                 .buttonName = "oyna",
                 .caption = "Oyna"});
    start.button.onClick(game, &GameManager3::Play);
    game.playButton = start.card;

    FrameWidgets widgets = resultPanel(canvas);
    widgets.tekraroyna.onClick(game, &GameManager3::Play);
    widgets.anamenu.onClick(game, &GameManager3::anamenuDon);
    // The game answers these buttons itself, so the frame leaves them alone but for their captions.
    frame.labels = {{widgets.tekraroyna, line::playAgain}, {widgets.anamenu, line::mainMenu}};
    // Cleared only now, because the click handlers and the captions above still needed these two
    // handles.
    widgets.tekraroyna = widgets.anamenu = {};
    frame.bind(std::move(widgets));
}

}  // namespace tembarol::flapping_bird
