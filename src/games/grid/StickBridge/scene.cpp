// The bridge screen: what is on it, and the numbers that tune it.
#include "games/grid/StickBridge/scene.h"

#include "games/frame/frame_layout.h"
#include "games/grid/StickBridge/stick_bridge.h"
#include "games/grid/common/decoration.h"
#include "games/grid/common/start_card.h"
#include "shell/text/design_texts.h"

namespace tembarol::stick_bridge {
namespace {

using namespace look;

// Shared by makePillar() and the game, so the first pillar's width and the rules come from the
// same numbers.
const GameManager12::Tuning tuning{};

Object& makePillar(Scene& scene) {
    // GameManager12::pillarUnder() finds landings by this tag; a pillar without it could not be
    // landed on.
    Object& pillar = scene.add("Pillar").tagged("Platform");
    // The sprite is one unit wide, so scale.x is the pillar's width in world units, which is what
    // halfWidth() relies on. Later pillars get a random width over this one.
    pillar.scale.x = tuning.firstWidth;
    // With the pivot at the top centre, a pillar's position is the middle of the surface the hero
    // walks on.
    pillar.attach<Sprite>("games/StickBridge/pillar", Vec2{1, 12}, 2).pivot = {0.5f, 1};
    pillar.attach<grid::DistancedDestructor>();
    return pillar;
}

/// The hero bobs along while it walks.
void walk(Object& body, Vec3& last, const Time& time) {
    // The movement is read from the parent and the bob is applied to the child, so the bob never
    // counts as walking or disturbs the position the game works with.
    Object& hero = *body.parent();
    const bool moving = time.delta > 0 && glm::distance(hero.position, last) > 0.001f;
    last = hero.position;
    // The absolute value keeps the bob at or above the ground line, between 0 and 0.07.
    body.position.y = moving ? 0.07f * std::abs(std::sin(static_cast<float>(time.elapsed) * 18)) : 0;
}

Object& makePlayer(Scene& scene) {
    // Diamond::update() looks the hero up by this name.
    Object& hero = scene.add("Player").tagged("Player");
    Object& body = hero.add("Body");
    body.attach<Sprite>("games/StickBridge/hero", Vec2{0.72f, 0.86f}, 4).pivot = {0.5f, 0};
    // The lambda is mutable because it keeps the previous position from frame to frame.
    body.attach<EveryFrame>([last = Vec3{0}](Object& self, const Time& time) mutable { walk(self, last, time); });
    return hero;
}

Object& makeStick(Scene& scene) {
    Object& stick = scene.add("Stick");
    // The sprite is one unit tall, so scale.y is the stick's length and it starts with none. The
    // pivot at its foot makes it grow upwards and later swing down around that point.
    stick.scale.y = 0;
    stick.attach<Sprite>("games/StickBridge/stick", Vec2{0.1f, 1}, 3).pivot = {0.5f, 0};
    stick.attach<grid::DistancedDestructor>();
    return stick;
}

Object& makeDiamond(Scene& scene) {
    Object& diamond = scene.add("Diamond");
    diamond.attach<Diamond>();
    diamond.attach<grid::DistancedDestructor>();
    // The picture is a child so that it can bob while the diamond's own position, used for the
    // pickup test, stays still. Diamond::update() finds it by name.
    diamond.add("Picture").attach<Sprite>("look/gem", Vec2{0.42f}, 3);
    return diamond;
}

}  // namespace

void buildScene(Scene& scene) {
    // The manager outlives a reload of the scene, so it is added only when none is there; a fresh
    // one would have forgotten that a replay should start at once.
    if (!scene.find<StateManager>()) scene.add("StateManager").keep().attach<StateManager>();
    addCamera(scene);

    auto& game = scene.add("Game").attach<GameManager12>(tuning);
    scene.add("Diamonds").attach<DiamondPlacer>(0.5f, makeDiamond);
    GameRewardFrame& frame = addFrame(scene, {.game = GameId::StickBridge, .replayScene = "UzayanSopa"});
    game.frame = &frame;

    const ui::Widget canvas = gameCanvas(scene, Backdrop::Sunset);
    homeButton(canvas, frame);
    auto& parts = game.parts;
    parts.makePillar = makePillar;
    parts.makePlayer = makePlayer;
    parts.makeStick = makeStick;
    parts.scorePanel = canvas.group("scorePanel").top(300).height(200);
    parts.scoreText = parts.scorePanel.label("scoreText", "0", type::score);
    parts.diamondsText = pill(canvas, "diamondsText", "look/gem", "0").right(margin).top(36);
    const auto start =
        grid::startCard(canvas, {.name = "startPanel",
                                 .picture = "games/StickBridge/hero",
                                 .title = "Uzayan Sopa",
                                 .hint = "Basılı tut, sopa uzasın. Bırak, köprü olsun! 25 köprü geçersen kazanırsın."});
    parts.highScoreText =
        start.card.label("highScoreText", designText(scene, "En iyi: 0"), type::heading.colored(palette::violet))
            .height(60);
    // The best score was added to the card after the button, so the button is brought to the front
    // to come after it again.
    start.button.onClick(game, &GameManager12::GameStart).object().bringToFront();
    parts.startPanel = start.card;

    FrameWidgets widgets = resultPanel(canvas);
    // These handles are copied out here because widgets is moved into the frame at the end.
    parts.endPanel = widgets.panel;
    parts.scoreEndText = widgets.score;
    // The device's best, under the round's score; the buttons stay below both.
    const ui::Widget resultCard(widgets.score.object().parent());
    parts.highScoreEndText = resultCard.label("highScoreEndText", "", type::heading.colored(palette::muted)).height(64);
    // Bringing them forward one after another also keeps their order among themselves.
    for (const ui::Widget& below : {widgets.extra, widgets.tekraroyna, widgets.arkadas, widgets.anamenu})
        below.object().bringToFront();
    widgets.tekraroyna.onClick(game, &GameManager12::SceneRestart);
    widgets.anamenu.onClick(game, &GameManager12::GameRestart);
    // The game answers these buttons itself, so the frame leaves them alone but for their captions.
    frame.labels = {{widgets.tekraroyna, line::playAgain}, {widgets.anamenu, line::mainMenu}};
    // Emptied only once the clicks and captions above have taken the handles, and before the frame
    // binds the set.
    widgets.tekraroyna = widgets.anamenu = {};
    frame.bind(std::move(widgets));
}

}  // namespace tembarol::stick_bridge
