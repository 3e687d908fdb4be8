/*
 * Runs an endless climb in which a steered ball breaks pieces of its own colour and ends the run
 * on a piece of another. Menus::StartTheGame builds the ball, whose PlayerColor lays out the first
 * arena; each colour changer it meets recolours it and adds one more arena. Trigger contacts drive
 * scoring, stars and the crash. The score and arena counter live in one shared Vars, while records
 * and star counts go to the settings. A finished run must be cleared by BackToTheMainMenu before
 * StartTheGame builds the next. The daily gift depends only on the clock and stored settings.
 */
#include "games/arcade2/ColorRun/color_run.h"

#include "core/date_time.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/scene/tween.h"
#include "engine/ui/controls.h"
#include "games/arcade/keys.h"
#include "look/effects.h"

namespace tembarol::color_run {
namespace {

using namespace look;
namespace key = arcade::key;

void play(const Behaviour& caller, std::string_view clip) {
    playSound(caller, fmt::format("ColorRun/{}", clip));
}

Menus* menusOf(const Scene& scene) {
    return scene.find<Menus>();
}

}  // namespace

// One value per engine, shared by the ball and the menus. It does not reset itself with the scene,
// so Menus assigns a fresh Vars where a run must start over.
Vars& vars(const Behaviour& caller) {
    return caller.engine().service<Vars>();
}

Color paletteColour(int index) {
    static const std::array<Color, 5> colours = {
        Color{0.9058824f, 0, 0.145098f, 1}, Color{0.4470588f, 0.03921569f, 0.5921569f, 1},
        Color{0, 0.5333334f, 0.8627451f, 1}, Color{1, 0.9058824f, 0.1294118f, 1}, Color{0.1139005f, 0.764151f, 0, 1}};
    // An index outside the table lands on its nearest end: 7 gives the last colour, -1 the first.
    return colours[static_cast<std::size_t>(std::clamp(index, 0, 4))];
}

// Only red is compared, which is enough because the five palette colours all differ in red. A new
// palette colour needs a red value of its own.
bool sameColour(Color a, Color b) {
    // The tolerance grows with the larger red value. Two reds of 0 would make it 0, and 0 < 0 is
    // false, so the tiny floor below lets equal zeros match.
    const float largest = std::max(std::abs(a.r), std::abs(b.r));
    return std::abs(a.r - b.r) < std::max(0.000001f * largest, 8 * std::numeric_limits<float>::denorm_min());
}

// ---------------------------------------------------------------------------------------------------------------
// The ball.

void PlayerMovement::onStart() {
    // 1920 / 7 is about 274, so touches above roughly 1646 do not steer.
    topMenuPos = 1920.f - 1920.f / 7;
    point = Vec2{0};
}

void PlayerMovement::update() {
    const Camera* camera = activeCamera(scene());
    if (!camera) return;
    const Vec2 touch = camera->screenToWorld(input().position());
    // Remembers how far the finger is from the ball, so that the ball does not jump to it. With
    // the ball at 1 and the finger at 2.5 the offset is 1.5; dragging to 3 then aims at 1.5.
    if (input().pressed()) startPoint = {touch.x - object().position.x, 0};
    // Screen points count from the bottom; the top seventh of the screen never steers.
    if (input().held() && input().position().y < topMenuPos) {
        // With its radius of 0.24 the ball stays within 3.04 of the centre, inside the 3.2 that
        // the arena rows cover.
        point.x = std::clamp(touch.x - startPoint.x, -2.8f, 2.8f);
        point.y = touch.y;
    }
}

void PlayerMovement::fixedUpdate() {
    const float dt = Time::fixedDelta;
    Vec3& at = object().position;
    // Each fixed step closes 30 percent of the remaining gap: a gap of 1 becomes 0.7, then 0.49.
    // The ball eases in and does not overshoot.
    at.x += (point.x - at.x) * 0.3f;
    at.y += velocity * dt;
    // The steps of one second add up to 1 / 50, so the climb gains 0.02 units per second every
    // second.
    velocity += dt / 50;
}

void PlayerColor::onCreate() {
    setColour(paletteColour(random().below(5)));
    InstantiateNewGameArena();
}

void PlayerColor::setColour(Color colour) {
    color = Color{colour.r, colour.g, colour.b, 1};
    if (Object* ring = object().find("Ring"))
        if (auto* arc = ring->get<Arc>()) arc->color = color;
    if (auto* trail = object().get<Trail>()) trail->color = color.withAlpha(0.6f);
}

void PlayerColor::InstantiateNewGameArena() {
    Vars& run = vars(*this);
    const int n = random().between(1, arenaCount);
    // Arenas stack without gaps because the counter is multiplied by the height: at 15 units each,
    // counter 2 puts the arena at y = 30. The counter must go up once per arena, or two would
    // overlap.
    makeArena(scene(), n, arenaHeight * static_cast<float>(run.currentArena));
    run.currentArena += 1;
}

void PlayerColor::onTriggerEnter(const Contact& contact) {
    // A changer already marked destroyed is ignored, so one changer cannot add two arenas.
    if (contact.other.name != "ChangeColor" || contact.other.destroyed()) return;
    // This is the tint ArenaRandomColorGenerator gave the changer, and it also gave it to one
    // piece of each grouped row, so the ball can pass those rows.
    setColour(contact.other.get<Sprite>()->tint);
    const float y = object().position.y;
    // Only arenas whose top edge is below the ball go, and the delay keeps the one just left from
    // vanishing right beside it.
    for (Object* arena : scene().findTagged("Arena"))
        if (arena->position.y + arenaHeight < y) arena->destroyAfter(2);
    InstantiateNewGameArena();
    play(*this, "arena");
    sparkle(scene(), activeCamera(scene())->worldToScreen(contact.other.worldPosition()), color, 1);
    // Destroyed last, since its tint and position are read above.
    contact.other.destroy();
}

void PlayerCollision::onTriggerEnter(const Contact& contact) {
    Object& other = contact.other;
    // PlayerColor handles the changers. The check on the ball itself stops further contacts after
    // a crash from scoring or ending the run again.
    if (other.name == "ChangeColor" || other.destroyed() || object().destroyed()) return;
    const Vec3 at = other.worldPosition();
    if (other.name == "Star") {
        // Two counts: the total feeds the statistics, the other is the balance that gifts also add
        // to. Gift stars therefore do not appear as collected.
        settings().add(TotalNumberOfStars);
        settings().add(key::NumberOfStars);
        burst(scene(), at,
              {.colors = {palette::gold, colors::white}, .count = 12, .speed = {1, 3}, .size = {0.05f, 0.14f}});
        play(*this, "star");
        other.destroy();
        return;
    }
    const auto* sprite = other.get<Sprite>();
    if (!sprite) return;
    const Color ball = object().get<PlayerColor>()->color;
    Menus* menus = menusOf(scene());
    if (sameColour(sprite->tint, ball)) {
        burst(scene(), at,
              {.colors = {sprite->tint, colors::white}, .count = 18, .speed = {1.5f, 4}, .size = {0.06f, 0.16f}});
        vars(*this).score += 1;
        if (menus) menus->UpdateTheScoreUI();
        settings().add(DestroyedObjects);
        play(*this, "break");
        if (settings().get(Vibration) == 1)
            if (Camera* camera = activeCamera(scene())) camera->shake(0.05f, 0.1f);
        other.destroy();
        return;
    }
    // Another colour: the run is over.
    burst(scene(), object().worldPosition(),
          {.colors = {ball, ball, colors::white},
           .count = 50,
           .lifetime = {0.4f, 1},
           .speed = {2, 6},
           .size = {0.08f, 0.22f}});
    const int score = vars(*this).score;
    settings().set(key::LastScore, score);
    if (menus) menus->frame->roundEnd(score);
    // Stored before the end panel reads it; an equal score leaves the record as it is.
    if (score > settings().get(key::BestScore)) settings().set(key::BestScore, score);
    if (menus) menus->GameOver();
    play(*this, "explosion");
    if (Camera* camera = activeCamera(scene())) camera->shake(0.3f, 0.4f);
    object().destroy();
}

// ---------------------------------------------------------------------------------------------------------------
// Arenas.

void ArenaRandomColorGenerator::onStart() {
    // The position in this list is the index used by `groups`. makeArena has to add the changer
    // first, the pieces next and the stars last, or the groups would point at the wrong sprites.
    std::vector<Sprite*> sprites;
    object().visit([&sprites](Object& part) {
        if (auto* sprite = part.get<Sprite>()) sprites.push_back(sprite);
    });
    std::size_t first = 0;
    // Stops at the first star, so stars keep their own look and `first` becomes the number of
    // sprites that may be tinted.
    while (first < sprites.size() && sprites[first]->object().name.find("Star") == std::string::npos) {
        sprites[first]->tint = paletteColour(random().below(5));
        ++first;
    }
    if (sprites.empty()) return;
    for (const auto& [low, high] : groups) {
        // Must follow the random tints, which would overwrite it. For the group {1, 5} a pick of 3
        // gives the third piece the changer's colour, leaving a way through a full-width row.
        const int pick = random().between(low, high);
        if (static_cast<std::size_t>(pick) < first) sprites[static_cast<std::size_t>(pick)]->tint = sprites[0]->tint;
    }
}

void AreaStarsGenerator::onStart() {
    const std::vector<Object*> stars = object().children();
    for (Object* star : stars) star->hide();
    // The cap makes the loop below end: it draws again whenever a star is already shown, so it
    // could never show more stars than exist. An arena without stars skips the loop.
    const int wanted = std::min<int>(5, static_cast<int>(stars.size()));
    for (int shown = 0; shown < wanted;) {
        Object* star = stars[static_cast<std::size_t>(random().below(static_cast<int>(stars.size())))];
        if (star->shown()) continue;
        star->show();
        ++shown;
    }
}

void ObstacleLeftRightMovement::onStart() {
    // Zero means not set; a speed given beforehand is kept.
    if (speed == 0) speed = static_cast<float>(random().between(2, 4));
}

void ObstacleLeftRightMovement::update() {
    Vec3 at = object().worldPosition();
    at.x += (shouldMoveLeft ? -speed : speed) * time().delta;
    at.z = 0;
    object().setWorldPosition(at);
    // The limits are compared with the world x, which works because arenas stand at x = 0. A bar
    // 2.4 wide turns at -1.8 and 1.8. Each test looks at the direction too, so a bar slightly past
    // its limit is not turned back again.
    if (shouldMoveLeft && at.x < startPosition) shouldMoveLeft = false;
    if (!shouldMoveLeft && at.x > endPosition) shouldMoveLeft = true;
}

void RotateTheObstacle::onStart() {
    if (rotationSpeed == 0) rotationSpeed = static_cast<float>(random().between(50, 99));
}

void RotateTheObstacle::update() {
    angle += rotationSpeed * time().delta;
    object().rotation = glm::angleAxis(glm::radians(angle), Vec3{0, 0, 1});
}

void CameraFollow::lateUpdate() {
    // Only the height is followed, 3 units ahead of the ball. After a crash the camera stays where
    // it was.
    if (player && !player->destroyed()) object().position = Vec3{0, player->position.y + 3, -10};
}

// ---------------------------------------------------------------------------------------------------------------
// The daily gift.

void DailyGift::update() {
    // `days` counts the 24-hour periods already granted since the first start, beginning at 1 with
    // an immediate gift. A new one is due when the elapsed hours reach 24 times that number.
    const DateTime now = platform().clock.now();
    int days = settings().get(numberOfDaysPlaying);
    const std::optional<DateTime> first = DateTime::parse(settings().get(firstStartedPlaying));
    // Text that cannot be read counts as no check at all.
    if (days <= 0 || !first) {
        settings().set(numberOfDaysPlaying, 1);
        settings().set(firstStartedPlaying, now.iso());
        giftButton.show();
        return;
    }
    // A device clock set back before the first start counts as no time passed instead of a
    // negative span.
    const std::int64_t seconds = std::max<std::int64_t>(now.seconds() - first->seconds(), 0);
    const double hours = static_cast<double>(seconds) / 3600;
    if (hours / days >= 24) {
        while (hours / days >= 24) ++days;
        // Missed days are skipped, not saved up: after 50 hours with `days` at 1 the loop stops at
        // 3 and one gift appears. Storing the number keeps the next update from offering it again.
        settings().set(numberOfDaysPlaying, days);
        giftButton.show();
    }
    // Each field is the elapsed part taken from 23, 59 and 59: after 3661 seconds the text reads
    // 22:58:58.
    const auto two = [](std::int64_t value) { return fmt::format("{:02}", value); };
    giftTimer.setText(fmt::format("NEXT GIFT: {}:{}:{}", two(23 - seconds / 3600 % 24), two(59 - seconds / 60 % 60),
                                  two(59 - seconds % 60)));
}

void DailyGift::GetGift() {
    // Hidden first, so one offer pays once; update shows the button again only when another period
    // is due.
    giftButton.hide();
    const int stars = random().between(10, 99);
    gift.find("Card/Amount").setText(fmt::format("+{}", stars));
    settings().add(key::NumberOfStars, stars);
    numberOfStars.setText(std::to_string(settings().get(key::NumberOfStars)));
    gift.show();
    popsIn(gift.find("Card"));
    confetti(scene());
    play(*this, "button");
}

// ---------------------------------------------------------------------------------------------------------------
// Menus.

void Menus::onStart() {
    vars(*this) = Vars{};
    arcade::keepMusic(scene(), "ColorRun/music");
    showBest();
    if (widgets.vibrationToggle) widgets.vibrationToggle.as<ui::Toggle>().set(settings().get(Vibration) == 1);
}

void Menus::click() {
    play(*this, "button");
}

void Menus::showBest() {
    widgets.mainMenu.best.setText(fmt::format("BEST: {}", settings().get(key::BestScore)));
}

void Menus::show(ui::Widget panel) {
    click();
    panel.show();
    if (ui::Widget card = panel.find("Card")) popsIn(card);
}

void Menus::hide(ui::Widget panel) {
    click();
    panel.hide();
}

void Menus::StartTheGameFadeInFadeOutAnimation() {
    click();
    menuAnimation->start(0);
}

void Menus::ReplayFadeInFadeOutAnimation() {
    // Stops the ball during the fade. After a crash there is no ball to find, hence the test.
    if (Object* player = scene().findNamed("Player")) player->get<PlayerMovement>()->setEnabled(false);
    // Pausing set the scale to 0, and the new run must not inherit that.
    time().scale = 1;
    click();
    menuAnimation->start(2);
}

void Menus::BackToTheMainMenuFadeInFadeOutAnimation() {
    if (Object* player = scene().findNamed("Player")) player->get<PlayerMovement>()->setEnabled(false);
    time().scale = 1;
    click();
    menuAnimation->start(1);
}

void Menus::StartTheGame() {
    frame->roundStart();
    widgets.mainMenu.root.hide();
    widgets.gameplayMenu.show();
    // The name matters: the pause, the fades and the clean-up find the ball by it.
    Object& ball = scene().add("Player").at(0, -5);
    const int skin = settings().get(key::ChoosenItem);
    // The skin, inside a ring of the ball's colour.
    ball.attach<Sprite>(arcade::skinPicture(skin), Vec2{0.4f}, 10).tint = arcade::skinTint(skin);
    ball.add("Ring").attach<Arc>(colors::white, 0.27f, 0.09f, 0, 360, 11);
    ball.attach<Trail>(colors::white.withAlpha(0.6f), 0.45f, 0.35f, 9);
    ball.attach<Collider2D>(Collider2D::Circle{0.24f});
    auto& body = ball.attach<Body2D>();
    // PlayerMovement writes the position itself, so gravity must not pull as well, and the body is
    // kept awake to go on meeting triggers.
    body.gravityScale = 0;
    body.canSleep = false;
    body.freezeRotation = true;
    ball.attach<PlayerMovement>();
    // Comes after the ring and the trail because PlayerColor::setColour looks both up to tint
    // them.
    ball.attach<PlayerColor>();
    ball.attach<PlayerCollision>();
    if (Camera* camera = activeCamera(scene()))
        if (auto* follow = camera->object().get<CameraFollow>()) {
            follow->player = Ref<Object>(&ball);
            follow->setEnabled(true);
        }
    settings().add(key::GamesPlayed);
    UpdateTheScoreUI();
}

void Menus::BackToTheMainMenu() {
    if (Object* player = scene().findNamed("Player")) player->destroy();
    widgets.gameplayMenu.hide();
    // GameOver hides this button and the score, so both are brought back for the next run.
    widgets.pauseButton.show();
    widgets.score.show();
    widgets.pauseMenu.root.hide();
    widgets.gameOverMenu.dialog.root.hide();
    widgets.mainMenu.root.show();
    for (Object* arena : scene().findTagged("Arena")) arena->destroy();
    // Also sets the arena counter back, so the next run builds from the start position again.
    vars(*this) = Vars{};
    showBest();
    if (Camera* camera = activeCamera(scene())) camera->object().position = Vec3{0, 0, -10};
}

void Menus::Replay() {
    BackToTheMainMenu();
    StartTheGame();
}

void Menus::ShowStatsMenu() {
    // The items line shows one more than the stored number, so a stored 0 reads 1/25.
    widgets.statsMenu.fill({fmt::format("LAST SCORE: {}", settings().get(key::LastScore)),
                            fmt::format("BEST SCORE: {}", settings().get(key::BestScore)),
                            fmt::format("ITEMS OWNED: {}/25", settings().get(key::ItemsOwned) + 1),
                            fmt::format("STARS COLLECTED: {}", settings().get(TotalNumberOfStars)),
                            fmt::format("DESTROYED OBJECTS: {}", settings().get(DestroyedObjects)),
                            fmt::format("GAMES PLAYED: {}", settings().get(key::GamesPlayed))});
    show(widgets.statsMenu.dialog.root);
}

void Menus::ShowPauseMenu() {
    click();
    time().scale = 0;
    widgets.pauseMenu.root.show();
    if (Object* player = scene().findNamed("Player")) player->get<PlayerMovement>()->setEnabled(false);
}

void Menus::HidePauseMenu() {
    click();
    time().scale = 1;
    widgets.pauseMenu.root.hide();
    // The short wait keeps the tap that closed the panel from steering the ball. The ball is
    // looked up only when the wait ends, as it may be gone by then.
    after(0.1f, [this] {
        if (Object* player = scene().findNamed("Player")) player->get<PlayerMovement>()->setEnabled(true);
    });
}

void Menus::UpdateTheScoreUI() {
    widgets.score.setText(std::to_string(vars(*this).score));
    tween::punch(widgets.score.object(), 0.2f);
}

void Menus::GameOver() {
    widgets.score.hide();
    // Without the button no pause can be opened between the crash and the end panel.
    widgets.pauseButton.hide();
    // The score is read after the two seconds, so Vars must keep it until the panel is up.
    after(2, [this] {
        widgets.gameOverMenu.score.setText(std::to_string(vars(*this).score));
        widgets.gameOverMenu.best.setText(fmt::format("BEST: {}", settings().get(arcade::key::BestScore)));
        widgets.gameOverMenu.dialog.root.show();
        popsIn(widgets.gameOverMenu.dialog.card);
    });
}

}  // namespace tembarol::color_run
