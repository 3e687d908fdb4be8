/*
 * Runs the stick bridge round as a small state machine. START waits for the start panel, INPUT for
 * a press, GROWING lengthens the stick while the press lasts, and NONE covers the fall and the
 * walk, which FallStick() plays as a coroutine. A landing makes the reached pillar the current
 * one, adds another ahead and returns to INPUT; a miss ends in GameOver(). Reaching winScore does
 * not stop the round: it shows a badge, and the win is settled at the fall. The diamonds work
 * beside this, reading the pillars and the hero from the scene.
 */
#include "games/grid/StickBridge/stick_bridge.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "games/grid/common/flight.h"
#include "games/grid/common/start_card.h"
#include "look/effects.h"
#include "shell/kept_objects.h"

namespace tembarol::stick_bridge {
namespace {

// Has to match the tag that makePillar() puts on each pillar.
constexpr std::string_view platformTag = "Platform";
constexpr std::string_view replayScene = "UzayanSopa";
/// How far in from a pillar's right edge the hero stands and the stick rises.
constexpr float heroInset = 0.35f, stickInset = 0.05f;
/// A new pillar always leaves at least this much of a gap.
constexpr float leastGap = 0.4f;

// The result is dereferenced unchecked, so an active camera must exist before this or onScreen()
// is called.
Object& cameraObject(const Scene& scene) {
    return activeCamera(scene)->object();
}

Vec2 onScreen(const Scene& scene, Vec3 world) {
    return activeCamera(scene)->worldToScreen(world);
}

}  // namespace

void GameManager12::onStart() {
    currentState = GameState::START;
    frame->diller();
    frame->hideResult();
    parts.scorePanel.hide();
    parts.startPanel.show();
    score = 0;
    diamonds = settings().get(Diamonds);
    highScore = settings().get(HighScore);
    parts.scoreText.setText("0");
    parts.diamondsText.setText(std::to_string(diamonds));
    parts.highScoreText.setText(grid::bestScoreText(*this, highScore));
    CreateStartObjects();
    // Taken once the hero stands at its starting place; after each landing the camera moves to
    // keep this same distance.
    cameraOffsetX = cameraObject(scene()).position.x - player->position.x;
    // True after SceneRestart(), which lets a replay skip the start panel. The first pillar must
    // exist by now, since GameStart() places the second relative to it.
    if (stateManager().hasSceneStarted) GameStart();
    frame->pushInterstitial();
}

StateManager& GameManager12::stateManager() const {
    return scene().require<StateManager>();
}

void GameManager12::CreateStartObjects() {
    CreatePlatform();
    const float edge = halfWidth(*currentPillar);
    player = &parts.makePlayer(scene());
    // The position is a pillar's top centre. With a width of 1.6 the edge is 0.8 away, so the hero
    // stands 0.45 and the stick 0.75 right of the middle.
    player->position = tuning_.pillarPosition + Vec3{edge - heroInset, 0, 0};
    currentStick = &parts.makeStick(scene());
    currentStick->position = tuning_.pillarPosition + Vec3{edge - stickInset, 0, 0};
}

void GameManager12::CreatePlatform() {
    Object& pillar = parts.makePillar(scene());
    // On the first call there is no next pillar, so the new one takes both roles. From then on the
    // old next pillar becomes the current one and the new one lies ahead.
    currentPillar = nextPillar ? nextPillar.get() : &pillar;
    nextPillar = &pillar;
    pillar.position = tuning_.pillarPosition + startPos_;
    // This sets the place of the following pillar, not of the one just made. After the first, 1.6
    // wide, it grows by 1.6 to 3.6 plus 0.8, so the second centre lies 2.4 to 4.4 further right.
    startPos_.x += random().range(tuning_.spawnRange.x, tuning_.spawnRange.y) + halfWidth(*currentPillar);
}

void GameManager12::SetRandomSize(Object& pillar) {
    // Measured between the two newest pillars, so this has to follow CreatePlatform() and be given
    // the next pillar. With centres 2.4 apart and a current width of 1.6, room is 2.4 - 0.8 - 0.4
    // = 1.2. The width may take all of it, yet only half reaches towards the current pillar, which
    // leaves a gap of 1.0.
    const float room = (nextPillar->position.x - currentPillar->position.x) - halfWidth(*currentPillar) - leastGap;
    const float widest = std::min(room, tuning_.minMaxRange.y);
    // The outer max holds the least width even if room comes out smaller than it.
    const float width = std::max(random().range(tuning_.minMaxRange.x, widest), tuning_.minMaxRange.x);
    pillar.scale.x = width;
}

void GameManager12::GameStart() {
    frame->widgets.arkadas.hide();
    frame->setPlaying(true);
    frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Istatistik);
    parts.startPanel.hide();
    parts.scorePanel.show();
    CreatePlatform();
    SetRandomSize(*nextPillar);
    currentState = GameState::INPUT;
}

void GameManager12::update() {
    // A press on a control does not count, so tapping a button grows no stick.
    const bool held = input().held() && !input().onControl;
    if (currentState == GameState::INPUT && held) {
        currentState = GameState::GROWING;
        ScaleStick();
    } else if (currentState == GameState::GROWING) {
        if (held)
            ScaleStick();
        else
            run(FallStick());
    }
    if (score >= tuning_.winScore) frame->showBadge();
}

void GameManager12::ScaleStick() {
    float& length = currentStick->scale.y;
    // Growth follows the frame time and stops at the limit: at 5 units a second, 7.5 is reached
    // after 1.5 s.
    length = std::min(length + time().delta * tuning_.stickIncreaseSpeed, tuning_.maxStickSize);
}

// The edges count as a hit: a pillar at 1 with width 1.2 catches x from 0.4 to 1.6.
Object* GameManager12::pillarUnder(float x) const {
    // The pillar the hero set out from is no landing.
    for (Object* pillar : scene().findTagged(platformTag))
        if (pillar != currentPillar.get() && std::abs(x - pillar->position.x) <= halfWidth(*pillar)) return pillar;
    return nullptr;
}

Sequence GameManager12::FallStick() {
    // Neither branch of update() acts on NONE, so a press during the fall and the walk changes
    // nothing.
    currentState = GameState::NONE;
    // Held separately because currentStick is pointed at a new stick before this one's position is
    // last read.
    const Ref<Object> stick = currentStick;
    playSound(*this, "whoosh");
    co_await tween::turn(*stick, angleAxis(-90, {0, 0, 1}), {0.4f, Ease::In});
    playSound(*this, "thud");

    // The stick now lies flat to the right of its foot, so its length adds directly to x: a foot
    // at -1.85 and a length of 2 reach 0.15. The hero walks to that tip whether or not a pillar is
    // there.
    const float reach = stick->position.x + stick->scale.y;
    co_await tween::move(*player, {reach, player->position.y, stick->position.z}, {0.5f, Ease::Linear});

    if (pillarUnder(player->position.x)) {
        UpdateScore();
        // The same inset as at the start, so every crossing begins from the same place at the
        // pillar's right edge.
        const float standAt = nextPillar->position.x + halfWidth(*nextPillar) - heroInset;
        co_await tween::move(*player, {standAt, player->position.y, player->position.z}, {0.2f, Ease::Linear});
        Object& camera = cameraObject(scene());
        co_await tween::move(camera, {player->position.x + cameraOffsetX, camera.position.y, camera.position.z},
                             {0.5f, Ease::InOut});
        // Swaps the pillar roles: the one just landed on becomes current. The new stick below is
        // placed on currentPillar and so has to come after this.
        CreatePlatform();
        SetRandomSize(*nextPillar);
        currentState = GameState::INPUT;
        currentStick = &parts.makeStick(scene());
        currentStick->position = {currentPillar->position.x + halfWidth(*currentPillar) - stickInset, stick->position.y,
                                  stick->position.z};
        co_return;
    }

    // Nothing beneath: the hero drops and the stick swings down after it.
    player->attach<grid::Flight>(Vec3{0.6f, 0, 0}, -160.f, 22.f);
    playSound(*this, "StickBridge/fall");
    // From lying flat to hanging straight down, still around its foot.
    co_await tween::turn(*stick, angleAxis(-180, {0, 0, 1}), {0.5f, Ease::In});
    GameOver();
}

void GameManager12::UpdateScore() {
    ++score;
    parts.scoreText.setText(std::to_string(score));
    tween::punch(parts.scoreText.object(), 0.3f);
    playSound(*this, "correct");
    const Vec3 top = nextPillar->position;
    look::sparkle(scene(), onScreen(scene(), top), look::palette::gold, 0.6f);
}

void GameManager12::GameOver() {
    // The round ends only with a fall, so a score of 25 or more at that moment is a win.
    const bool won = score >= tuning_.winScore;
    frame->setPlaying(false);
    if (score > highScore) {
        highScore = score;
        settings().set(HighScore, highScore);
    }
    parts.scoreEndText.setText(std::to_string(score));
    parts.highScoreEndText.setText(grid::bestScoreText(*this, highScore));
    parts.scorePanel.hide();
    frame->showResult(score);
    if (Camera* camera = activeCamera(scene()); camera && !won) camera->shake(0.25f);
    if (won) {
        frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazandi);
        frame->countDailyWin();
        frame->puanekle();
        frame->offerBonus();
        frame->soruartir();
    } else {
        playSound(*this, "lose");
        frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazanamadi);
    }
    frame->skorkontrol(score);
}

void GameManager12::UpdateDiamonds() {
    // The total is stored at the pickup, so a fall right afterwards does not lose the diamond.
    diamonds = settings().add(Diamonds);
    parts.diamondsText.setText(std::to_string(diamonds));
    tween::punch(parts.diamondsText.object(), 0.3f);
}

void GameManager12::SceneRestart() {
    // Set before the load, because onStart() of the reloaded scene reads it.
    stateManager().hasSceneStarted = true;
    time().scale = 1;
    scene().load(replayScene);
}

void GameManager12::GameRestart() {
    stateManager().hasSceneStarted = false;
    frame->anamenuDon();
}

// ---------------------------------------------------------------------------------------------------------------

void Diamond::update() {
    object().find("Picture")->position.y = 0.08f * std::sin(static_cast<float>(time().elapsed) * 4);
    const Object* hero = scene().findNamed("Player");
    if (!hero) return;
    // The hero's position is at its feet. Raised by 0.45 it is level with a diamond, which hangs
    // 0.45 above the pillar tops, so on the walk only the horizontal distance counts.
    const Vec3 body = hero->position + Vec3{0, 0.45f, 0};
    if (glm::distance(Vec2(body), Vec2(object().position)) > 0.5f) return;
    GameManager12* game = scene().find<GameManager12>();
    if (!game) return;
    game->UpdateDiamonds();
    playSound(*this, "pickup");
    look::sparkle(scene(), onScreen(scene(), object().position), look::palette::sky, 0.5f);
    look::floatText(scene(), onScreen(scene(), object().position), "+1", look::palette::sky);
    object().destroy();
}

void DiamondPlacer::update() {
    const GameManager12* game = scene().find<GameManager12>();
    if (!game || game->currentState == GameState::START || !game->nextPillar || game->nextPillar == lastPillar_) return;
    // Remembered before the draw, so each new pillar gets one chance and not one every frame.
    lastPillar_ = game->nextPillar;
    const Object& from = *game->currentPillar;
    const Object& to = *game->nextPillar;
    const float left = from.position.x + GameManager12::halfWidth(from);
    const float right = to.position.x - GameManager12::halfWidth(to);
    // A gap narrower than 0.9 gets no diamond.
    if (right - left < 0.9f || !random().chance(chance_)) return;
    makeDiamond_(scene()).position = {(left + right) / 2, to.position.y + 0.45f, 0};
}

}  // namespace tembarol::stick_bridge
