/*
 * Runs a round of the planet game: its clock, win and end, the planet's damage, the screen, the
 * camera and the sounds. The controller's start makes the round active at once, while the screen's
 * start sends the camera gliding in; at the end of the glide StartGame is called again and the
 * clock goes back to zero. The parts find one another through the scene and share the controller's
 * gameActive flag. A lethal hit goes from Planet::TakeDamage to EndGame, which clears that flag
 * and hands the score to the frame.
 */
#include "games/action/PlanetDefence/game.h"

#include <charconv>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "games/action/PlanetDefence/pieces.h"
#include "games/action/common/family.h"
#include "shell/kept_objects.h"
#include "shell/net/request.h"

namespace tembarol::planet_defence {

using namespace look;

namespace {

constexpr Color white{1, 1, 1, 1};

std::string twoDigits(long long value) {
    return value <= 9 ? fmt::format("0{}", value) : std::to_string(value);
}

/// The seconds as the best score keeps them: written out and read back, then rounded half away from zero.
int wholeSeconds(float seconds) {
    // 30.4 is written as "30.4" and gives 30, while 30.5 gives 31.
    const std::string written = fmt::format("{}", seconds);
    double value = 0;
    std::from_chars(written.data(), written.data() + written.size(), value);
    return static_cast<int>(std::round(value));
}

}  // namespace

std::string GetTimeAsString(float seconds) {
    // 75.8 seconds make 1 minute and a rest of 15.8, cut to 15, so the text is "01:15"; 6000
    // seconds make "100:00".
    const auto minutes = static_cast<long long>(std::floor(seconds / 60));
    const auto rest = static_cast<long long>(std::fmod(seconds, 60.f));
    return twoDigits(minutes) + ":" + twoDigits(rest);
}

Vec2 outward(Vec3 point) {
    // The length takes in z as well, so the result is a unit vector when z is 0: (3, 4, 0) gives
    // (0.6, 0.8). The bound keeps a point at the centre from dividing by zero.
    const float length = glm::length(point);
    return length > 0.00001f ? Vec2(point) / length : Vec2{0};
}

// ---------------------------------------------------------------------------------------------------------------
// The controller.

void Game_planet::onStart() {
    frame->diller();
    for (const ui::Widget& widget : {frame->widgets.kazanildi, frame->widgets.extra})
        if (widget) widget.hide();
    sesdeger = kept<DontDestroy>(*this).seskontrol;
    frame->pushInterstitial();
    frame->setPlaying(true);
    frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Istatistik);

    if (auto* camera = scene().find<CameraController_planet>()) camera->SetMenuView();
    if (auto* screen = scene().find<UI2>()) {
        screen->SetMenuUI();
        screen->widgets.gameUI.hide();
    }
    StartGame();
}

void Game_planet::StartGame() {
    gameActive = true;
    gameTime = 0;
    if (Rocket* ship = Rocket::r(scene())) ship->canMove = true;
    if (auto* screen = scene().find<UI2>()) screen->SetGameUI();
}

void Game_planet::update() {
    if (gameActive) gameTime += time().delta;
    // The time stays past the bound for the rest of the round, so kontrol is what makes the win
    // steps run once.
    if (gameTime >= tuning.winAfter && kontrol == 0) {
        kontrol = 1;
        winSteps();
    }
}

void Game_planet::winSteps() {
    frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazandi);
    frame->countDailyWin();
    // The game goes on; a burst of confetti marks the moment.
    confetti(scene());
    playSound(*this, "win");
    // The tallies above are kept offline too; the two calls below are skipped without a
    // connection.
    if (!online(*this)) return;
    frame->puanekle();
    frame->soruartir();
}

void Game_planet::EndGame() {
    // A second call in the same round does nothing, so the result and the score are handed over
    // once.
    if (!gameActive) return;
    // The same bound as in update, which tests it straight after moving the clock on, so a round
    // already counted as won is not counted as lost too.
    if (gameTime < tuning.winAfter) frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazanamadi);
    frame->skorkontrol(wholeSeconds(gameTime));
    frame->setPlaying(false);
    // The clock, both spawners, the enemies' flight and the turret stop on this flag. The ship
    // obeys its own canMove, cleared next.
    gameActive = false;
    Rocket* ship = Rocket::r(scene());
    if (ship) ship->canMove = false;
    frame->showResult(wholeSeconds(gameTime));
    if (ship && ship->rocketSprite) ship->rocketSprite->hide();
    if (Object* planet = scene().findNamed("Planet")) planet->hide();
    frame->offerBonus();
}

void Game_planet::SpriteFlash(Sprite& sprite) {
    // White marks a flash in progress. A second flash would remember white as the sprite's own
    // tint and leave it that way, so a sprite that should flash needs a resting tint other than
    // pure white.
    if (sprite.tint == white) return;
    run(flash(sprite));
}

Sequence Game_planet::flash(Ref<Sprite> sprite) {
    // A tint only darkens, so the flash adds the picture's light over itself.
    const Color remembered = sprite->tint;
    sprite->tint = white;
    sprite->additive = true;
    co_await seconds(0.05f);
    // The sprite may have been destroyed during the wait, as happens when a hit kills an enemy.
    if (!sprite) co_return;
    sprite->tint = remembered;
    sprite->additive = false;
}

void Game_planet::Stun(Enemy& enemy) {
    enemy.stunned = true;
    after(0.02f, [target = Ref<Enemy>(enemy)] {
        if (target) target->stunned = false;
    });
}

void Game_planet::SetTempPlanetShield() {
    planetShield->show();
    tween::popIn(*planetShield);
    run(shieldFor(tuning.shieldSeconds));
}

Sequence Game_planet::shieldFor(float seconds) {
    // The parameter hides the function of the same name, hence the qualified call.
    co_await tembarol::seconds(seconds);
    if (planetShield) planetShield->hide();
}

void Game_planet::SetTurret() {
    // A further pickup while the turret is up changes nothing: neither its angle nor its time on
    // screen starts over.
    if (turret->shown()) return;
    turret->show();
    turret->turned(0);
}

// ---------------------------------------------------------------------------------------------------------------
// The planet.

void Planet::TakeDamage(int damage) {
    Game_planet* game = Game_planet::g(scene());
    // A lethal hit does not lower health: with 3 left, a hit of 3 ends the game and health stays
    // 3. EndGame must come before the bar is set below, as the cleared gameActive is what makes
    // the bar show 0.
    if (health - damage <= 0) {
        if (game) game->EndGame();
        action::burst(scene(), object().position, {palette::sky, palette::green, palette::white, palette::orange}, 90,
                      9, 0.5f);
    } else {
        health -= damage;
    }
    if (auto* camera = scene().find<CameraController_planet>()) camera->Shake(0.3f, 0.5f, 50);
    if (auto* sprite = object().get<Sprite>(); sprite && game) game->SpriteFlash(*sprite);
    // The health keeps its last value, but a fallen planet's bar is empty.
    if (auto* screen = scene().find<UI2>()) screen->SetPlanetHealthBarValue(game && !game->gameActive ? 0 : health);
}

// ---------------------------------------------------------------------------------------------------------------
// The screen.

void UI2::onStart() {
    // The planet's starting health becomes the bar's full mark, so 30 left of 40 fills 0.75 of it.
    // Without a planet the default of 1 still keeps the division valid.
    if (auto* world = scene().find<Planet>()) maxHealth = barValue = world->health;
    widgets.planetHealthBar.fill.setFill(1);
    // Leaves the menu without waiting for a press and starts the camera's glide.
    OnPlayButton();
    run(showIntro());
}

Sequence UI2::showIntro() {
    widgets.intro.show();
    co_await seconds(2.2f);
    widgets.intro.hide();
}

void UI2::OnPlayButton() {
    if (auto* camera = scene().find<CameraController_planet>()) camera->TransitionToGameView();
    widgets.menuUI.hide();
}

void UI2::update() {
    const Game_planet* game = Game_planet::g(scene());
    // Once the round is over the text is left alone, so the final time stays on screen.
    if (game && game->gameActive) widgets.timeElapsed.setText(GetTimeAsString(game->gameTime));
}

void UI2::SetPlanetHealthBarValue(int value) {
    barValue = value;
    widgets.planetHealthBar.fill.setFill(
        std::clamp(static_cast<float>(value) / static_cast<float>(maxHealth), 0.f, 1.f));
    // A hit during the red flash still moves the bar, but the running flash is left to turn it
    // green again.
    if (!barRed_) run(flashBar());
}

Sequence UI2::flashBar() {
    barRed_ = true;
    widgets.planetHealthBar.fill.setColor(Color{1, 0, 0, 1});
    co_await seconds(0.05f);
    widgets.planetHealthBar.fill.setColor(palette::green);
    barRed_ = false;
}

// ---------------------------------------------------------------------------------------------------------------
// The camera.

void CameraController_planet::SetMenuView() {
    object().position = tuning.menuCameraPos;
    if (auto* camera = object().get<Camera>()) camera->size = tuning.menuOrthoSize;
}

Sequence CameraController_planet::transition() {
    constexpr Vec3 centre{0, 0, -10};
    gliding_ = true;
    // Moves at 8 units per second and lands exactly on the centre when the rest is within one
    // step. The loop tests x alone, so the menu position must lie left of 0. From x = -12 this
    // takes 1.5 seconds, the pause 0.3 and the zoom from 5 to 14 another 0.45, about 2.25 in all.
    while (object().position.x < 0) {
        const Vec3 left = centre - object().position;
        const float step = 8 * time().delta;
        object().position = glm::length(left) <= step ? centre : object().position + glm::normalize(left) * step;
        co_await nextFrame();
    }
    co_await seconds(0.3f);
    // The camera must sit on this same object; unlike SetMenuView, this step does not test for it.
    auto& camera = *object().get<Camera>();
    while (camera.size < tuning.gameOrthoSize) {
        camera.size = std::min(camera.size + 20 * time().delta, tuning.gameOrthoSize);
        co_await nextFrame();
    }
    gliding_ = false;
    if (Game_planet* game = Game_planet::g(scene())) game->StartGame();
}

void CameraController_planet::lateUpdate() {
    const Game_planet* game = Game_planet::g(scene());
    const Rocket* ship = Rocket::r(scene());
    if (gliding_ || !game || !game->gameActive || !ship || !ship->rocketSprite) return;
    const Vec3 target = ship->rocketSprite->worldPosition() * tuning.moveDist;
    // At 60 frames a second the view covers 2.5 / 60, about 4 per cent, of the way per frame. The
    // clamp keeps a frame longer than 0.4 seconds from overshooting the ship.
    const float share = std::clamp(tuning.lerpSpeed * time().delta, 0.f, 1.f);
    object().position += (target - object().position) * share;
    // The blend above also pulls z toward the ship's scaled z, so the camera's depth is put back
    // each time.
    object().position.z = -10;
}

void CameraController_planet::Shake(float duration, float amount, float intensity) {
    // A shake begun during another would take a displaced position as its origin and return the
    // camera there.
    if (shakingCam) return;
    run(shake(duration, amount, intensity));
}

Sequence CameraController_planet::shake(float duration, float amount, float intensity) {
    float t = duration;
    const Vec3 origin = object().position;
    Vec3 target{0};
    shakingCam = true;
    while (t > 0) {
        // A zero target means that a new one is due. It is picked around the origin, not around
        // the present position, so the shake cannot wander off; coming within 0.02 units of it
        // asks for the next.
        if (target == Vec3{0}) target = origin + random().onSphere() * std::sqrt(random().value()) * amount;
        const float share = std::clamp(intensity * time().delta, 0.f, 1.f);
        object().position += (target - object().position) * share;
        if (glm::length(target - object().position) < 0.02f) target = Vec3{0};
        t -= time().delta;
        co_await nextFrame();
    }
    object().position = origin;
    shakingCam = false;
}

// ---------------------------------------------------------------------------------------------------------------
// Sounds.

void AudioManager_planet::onStart() {
    sesdeger = kept<DontDestroy>(*this).seskontrol;
}

void AudioManager_planet::play(std::string_view clip) const {
    if (sesdeger == 1) playSound(*this, clip);
}

}  // namespace tembarol::planet_defence
