// The runner screen: what is on it, and the numbers that tune it.
#include "games/grid/DinoRunner/scene.h"

#include "games/frame/frame_layout.h"
#include "games/grid/DinoRunner/dino_runner.h"
#include "games/grid/common/decoration.h"
#include "games/grid/common/start_card.h"

namespace tembarol::dino_runner {
namespace {

using namespace look;

// Both ground strips are this wide.
constexpr float viewWidth = 4.6f;

// `frames` needs at least one picture, since the first is taken unchecked; a second one adds the
// animator.
struct ObstacleLook {
    std::vector<Picture> frames;
    Vec2 size;
};

/// An obstacle template: a picture standing on its foot, and a touch box a little smaller than it looks.
std::function<Object&(Scene&)> obstacle(ObstacleLook look) {
    return [look = std::move(look)](Scene& scene) -> Object& {
        Object& made = scene.add("Obstacle").tagged("Obstacle");
        made.attach<Sprite>(look.frames.front(), look.size, 4).pivot = {0.5f, 0};
        if (look.frames.size() > 1) made.attach<AnimatedSprite>(look.frames);
        // The offset of 0.4 of the height is half the box's 0.8, so the box starts at the foot.
        // The tall cactus, 0.55 by 0.95, gets a box 0.385 wide reaching from 0 to 0.76.
        auto& box = made.attach<Collider3D>(Collider3D::Box{{look.size.x * 0.7f, look.size.y * 0.8f, 1}});
        box.offset = {0, look.size.y * 0.4f, 0};
        box.trigger = true;
        made.attach<Obstacle9>();
        return made;
    };
}

std::vector<SpawnableObject> obstacles() {
    const auto picture = [](const char* name) { return Picture(std::string("games/DinoRunner/") + name); };
    return {
        {obstacle({{picture("cactus_small")}, {0.5f, 0.75f}}), {0, 0, 0}, 0.35f},
        {obstacle({{picture("cactus_tall")}, {0.55f, 0.95f}}), {0, 0, 0}, 0.25f},
        {obstacle({{picture("cactus_group")}, {1.0f, 0.8f}}), {0, 0, 0}, 0.2f},
        {obstacle({{picture("flier1"), picture("flier2")}, {0.9f, 0.55f}}), {0, 0.7f, 0}, 0.15f},
    };
}

// `repeats` sets how often the picture fits across the strip; `share` is the part of the game's
// speed it scrolls at, 0.2 for the dunes.
void addStrip(Scene& scene, std::string name, Picture picture, Vec2 centre, Vec2 size, float repeats, float share,
              int order) {
    Object& strip = scene.add(std::move(name)).at(centre);
    strip.attach<Sprite>(std::move(picture), size, order).tiles = {repeats, 1};
    strip.attach<Ground>(share);
}

}  // namespace

void buildScene(Scene& scene) {
    addCamera(scene, 4).object().at(0, 2.6f, -10);
    grid::addSkyTraffic(scene);
    addStrip(scene, "Dunes", "games/DinoRunner/dunes", {0, 0.5f}, {viewWidth, 1.2f}, 1, 0.2f, 1);
    addStrip(scene, "Ground", "games/DinoRunner/ground", {0, -0.8f}, {viewWidth, 1.6f}, 2.5f, 1, 2);
    // One unit high and centred at -0.5, so its top is at 0, level with the top of the ground
    // picture (-0.8 + 0.8). It never moves; only the picture scrolls.
    scene.add("Floor").at(0, -0.5f).attach<Collider3D>(Collider3D::Box{{100, 1, 4}});

    Object& dino = scene.add("Player").at(-1.3f, 0.02f);
    dino.attach<Sprite>("games/DinoRunner/dino1", Vec2{1.2f, 0.92f}, 5).pivot = {0.5f, 0};
    dino.attach<AnimatedSprite>(
        std::vector<Picture>{"games/DinoRunner/dino1", "games/DinoRunner/dino2", "games/DinoRunner/dino3"});
    auto& character = dino.attach<CharacterController>();
    character.radius = 0.28f;
    character.height = 0.9f;
    character.centre = {0, 0.46f, 0};
    dino.attach<Player2>();
    // At x 3.6, beyond the strips' right end at 2.3. An obstacle has 4.9 units to go to the
    // dinosaur at -1.3, about a second at speed 5.
    scene.add("Spawner").at(3.6f, 0).attach<Spawner2>(obstacles(), 0.9f, 1.7f);

    auto& game = scene.add("Game").attach<GameManager6>(GameManager6::Tuning{});
    GameRewardFrame& frame =
        addFrame(scene, {.game = GameId::DinoRunner, .variant = GameRewardFrame::Variant::Waiting});
    game.frame = &frame;

    const ui::Widget canvas = gameCanvas(scene, Backdrop::Desert);
    homeButton(canvas, frame);
    game.scoreText = pill(canvas, "Score", Picture::emoji("🦖"), "0").right(margin).top(36);
    grid::fadingHint(canvas, "Dokun ya da boşluk tuşuna bas: zıpla! 50 metreyi geçersen kazanırsın.");

    FrameWidgets widgets = resultPanel(canvas);
    // The order matters: the click and the caption are taken from the widget first, then the
    // handle is emptied, and only then does the frame bind the rest.
    widgets.tekraroyna.onClick(game, &GameManager6::NewGame);
    // The game answers this button itself, so the frame leaves it alone but for its caption.
    frame.labels = {{widgets.tekraroyna, line::playAgain}};
    widgets.tekraroyna = {};
    frame.bind(std::move(widgets));
}

}  // namespace tembarol::dino_runner
