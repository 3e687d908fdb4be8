/*
 * Runs a game in which a ball is shot from a swinging arrow at targets that glide into place.
 * `Player5` flies the ball and tests what it touches, then reports to `GameManager11`: a hit
 * raises the score and brings the next target, a wall ends the round. The manager passes the
 * results on to the surrounding reward frame. Sounds go through one `AudioManager` that is kept
 * and looked up at each use, and its on or off state lives in the settings.
 */
#include "games/action/AimAndLaunch/game.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/ui/controls.h"
#include "games/action/common/family.h"
#include "shell/kept_objects.h"
#include "shell/net/request.h"
#include "shell/text/design_texts.h"

namespace tembarol::aim_and_launch {

using namespace look;
using Constants::DATA::SETTINGS_SOUND;

namespace {

constexpr std::string_view audioName = "AudioManager";

/// Marks a button that already plays the click, so that it never gets a second one.
class ButtonClick : public Behaviour {
public:
    void onCreate() override {
        if (auto* button = object().get<ui::Button>())
            button->clicked.add(*this, [this] {
                // Looked up at the click, because the manager may be missing; then the button
                // stays silent.
                if (AudioManager* audio = AudioManager::Instance(scene())) audio->PlaySound(audio->_clickSound);
            });
    }
};

bool soundOn(const Settings& settings) {
    // A setting that was never stored counts as on.
    return !settings.has(SETTINGS_SOUND) || settings.get(SETTINGS_SOUND) == 1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Sounds.

AudioManager* AudioManager::Instance(const Scene& scene) {
    for (AudioManager* audio : scene.findAll<AudioManager>())
        if (audio->object().kept() && !audio->object().destroyed()) return audio;
    return nullptr;
}

void AudioManager::onCreate() {
    // The first manager stays and later ones remove themselves. The check has to come before
    // `keep`, or each would take itself for the earlier one.
    if (Instance(scene())) {
        object().destroy();
        return;
    }
    object().keep();
    // Stores the default too: without a setting yet, this writes 1.
    settings().set(SETTINGS_SOUND, IsSoundMuted() ? 0 : 1);
}

bool AudioManager::IsSoundMuted() {
    isSoundMuted = !soundOn(settings());
    return isSoundMuted;
}

void AudioManager::PlaySound(std::string_view clip) {
    // Reads the setting anew for each sound, so a change works from the next one on.
    if (!IsSoundMuted()) playSound(*this, clip);
}

void AudioManager::AddButtonSound() {
    for (ui::Button* button : scene().findAll<ui::Button>())
        if (!button->object().get<ButtonClick>()) button->object().attach<ButtonClick>();
}

void showSound(const Behaviour& caller, const ui::Widget& soundImage) {
    // Without a widget or an "Icon" inside it there is nothing to show, and the caller need not
    // check.
    if (!soundImage) return;
    if (Object* icon = soundImage.object().find("Icon"))
        ui::Widget(icon).setPicture(soundOn(caller.settings()) ? "icons/sound" : "icons/sound_off");
}

void toggleSound(Behaviour& caller, const ui::Widget& soundImage) {
    // The setting changes first, since the icon is chosen from it.
    caller.settings().set(SETTINGS_SOUND, soundOn(caller.settings()) ? 0 : 1);
    showSound(caller, soundImage);
    if (AudioManager* audio = AudioManager::Instance(caller.scene())) audio->ToggleSound();
}

// ---------------------------------------------------------------------------------------------------------------
// The menu.

void MainMenuManager3::onStart() {
    showSound(*this, _soundImage);
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->AddButtonSound();
    // The menu does not wait for a tap but loads the game at once.
    ClickedPlay();
}

void MainMenuManager3::ClickedPlay() {
    scene().load("Firlayiver");
}

// ---------------------------------------------------------------------------------------------------------------
// The controller.

void GameManager11::onStart() {
    widgets.arkadas.hide();
    frame->diller();
    for (const ui::Widget& widget : {widgets.kazanildi, widgets.extra, widgets._endPanel}) widget.hide();
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->AddButtonSound();
    score = 0;
    widgets._scoreText.setText("0");
    tween::popIn(widgets._scoreText.object());
    SpawnObstacle();
    frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Istatistik);
    frame->pushInterstitial();
}

void GameManager11::SpawnObstacle() {
    // The target goes to the place chosen by the previous call; the x drawn below is for the one
    // after it. The first target therefore uses the initial `_startTargetPos`.
    const Vec3 destination = _startTargetPos;
    _startTargetPos.x = random().range(-tuning._maxSpawnOffset, tuning._maxSpawnOffset);
    const bool fromLeft = random().chance(0.5f);
    Object& target = scene().add("Target").tagged(std::string(Constants::Tags::GOAL));
    target.position = fromLeft ? tuning._startPosLeft : tuning._startPosRight;
    // The picture is 15% wider than the circle that counts as a hit: a radius of 0.5 is drawn 1.15
    // across.
    target.attach<Sprite>("games/AimAndLaunch/target", Vec2{2 * tuning.targetRadius * 1.15f}, 3);
    action::spins(target, fromLeft ? -40.f : 40.f);
    target.attach<Obstacle4>(destination, tuning._moveTime, tuning.targetRadius);
}

void GameManager11::UpdateScore() {
    frame->setPlaying(true);
    ++score;
    widgets._scoreText.setText(std::to_string(score));
    tween::punch(widgets._scoreText.object(), 0.15f);
    SpawnObstacle();
    // The score rises by one at a time, so equality shows the badge once in a round.
    if (score == tuning.winAt) frame->showBadge();
}

void GameManager11::EndGame() {
    // Only the first call counts, so a round is never tallied twice.
    if (std::exchange(ended, true)) return;
    widgets.arkadas.show();
    widgets._endPanel.show();
    widgets._endScoreText.setText(std::to_string(score));
    showSound(*this, widgets._soundImage);
    widgets._bestScoreText.setText(designText(*this, "Skorun: {}", score));
    if (Camera* camera = activeCamera(scene())) camera->shake(0.2f, 0.35f);
    frame->skorkontrol(score);
    frame->setPlaying(false);
    // With `winAt` at 10, a score of 9 loses and 10 wins.
    if (score <= tuning.winAt - 1) {
        frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazanamadi);
        return;
    }
    frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazandi);
    frame->countDailyWin();
    // A win offline is still tallied and counted for the day, but the calls below are left out.
    if (!online(*this)) return;
    frame->puanekle();
    frame->soruartir();
    frame->offerBonus();
}

void GameManager11::GoToMainMenu() {
    frame->anamenuDon();
}

void GameManager11::ReloadGame() {
    scene().load("Firlayiver");
}

// ---------------------------------------------------------------------------------------------------------------
// Targets.

void Obstacle4::fixedUpdate() {
    if (arrived()) return;
    travelled_ += Time::fixedDelta;
    if (travelled_ >= _moveTime) {
        // Set exactly, so that the target rests on its place whatever the steps before added up
        // to.
        object().position = destination;
        tween::punch(object(), 0.15f);
        return;
    }
    const Vec3 left = destination - object().position;
    const float length = glm::length(left);
    // The final step takes just what is left, so the target does not shoot past its destination.
    object().position += length > _moveTime ? left / length * _moveTime : left;
}

// ---------------------------------------------------------------------------------------------------------------
// The ball.

void Player5::onCreate() {
    parts._bgObject->show();
    parts._directionObject->turned(0);
}

void Player5::onStart() {
    canMove = hasGameStarted = canScore = false;
    canRotate = canShoot = true;
    // 0.5 is the middle of the swing, where the arrow's turn is 0. The arrow stays there until the
    // first shot, because `fixedUpdate` does nothing before `hasGameStarted`.
    shootCounter = 0.5f;
    shootCounterSpeed = 1 / tuning._timeForHalfCycle;
    moveDirection = Vec3{0};
}

void Player5::play(std::string_view clip) const {
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->PlaySound(clip);
}

void Player5::update() {
    // A press on a button, even one switched off, does not fire the ball. `PointerRouter` sets
    // `onControl` for it.
    if (canShoot && input().pressed() && !input().onControl) Shoot();
}

void Player5::Shoot() {
    play(tuning._moveClip);
    canShoot = canRotate = false;
    hasGameStarted = canMove = canScore = true;
    const Vec2 d = direction(launchAngle());
    // Normalizing a vector of almost no length would divide by about zero, so the ball gets no
    // direction instead.
    moveDirection = glm::length(d) > 0.00001f ? Vec3{glm::normalize(d), 0} : Vec3{0};
    parts._directionObject->hide();
    parts._bgObject->hide();
}

void Player5::fixedUpdate() {
    if (!hasGameStarted) return;
    if (canRotate) {
        shootCounter += Time::fixedDelta * shootCounterSpeed;
        // The counter runs to and fro between 0 and 1, and turns back after passing either end by
        // up to one step.
        if (shootCounter > 1 || shootCounter < 0) shootCounterSpeed = -shootCounterSpeed;
        // With `_maxOffset` at 60, a counter of 0 turns the arrow to -60, 0.5 to 0 and 1 to 60.
        parts._directionObject->turned(2 * tuning._maxOffset * (shootCounter - 0.5f));
    }
    if (!canMove) return;
    // The direction has length 1 or 0, so a step never covers more than 1 unit, however high the
    // speed.
    object().position += moveDirection * std::min(tuning._moveSpeed * Time::fixedDelta, 1.f);
    // Back below the start line the ball lands: it is put on the line, keeps its x, and the arrow
    // swings again for the next shot.
    if (object().position.y < tuning._startPosY) {
        canMove = false;
        canRotate = canShoot = true;
        parts._directionObject->show();
        parts._bgObject->show();
        object().position.y = tuning._startPosY;
        return;
    }
    touch();
}

void Player5::touch() {
    if (!gm_ || gm_->ended) return;
    const Vec3 at = object().position;
    // The sides and the top end the round, measured at the ball's edge. With `wallX` at 3 and a
    // radius of 0.25, it is lost beyond x = 2.75 either way. This comes before the targets, so
    // touching both loses.
    if (std::abs(at.x) + tuning.radius > tuning.wallX || at.y + tuning.radius > tuning.wallY) {
        play(tuning._loseClip);
        action::burst(scene(), at, {palette::red, palette::orange, palette::white}, 40, 6, 0.28f);
        gm_->EndGame();
        object().destroy();
        return;
    }
    if (!canScore) return;
    for (Obstacle4* target : scene().findAll<Obstacle4>()) {
        // A destroyed target may still be listed, and must not score twice. The distance leaves
        // out z; radii of 0.25 and 0.5 touch up to 0.75 apart.
        if (target->object().destroyed() ||
            glm::length(Vec2(target->object().position - at)) > tuning.radius + target->radius)
            continue;
        play(tuning._winClip);
        target->object().destroy();
        action::burst(scene(), at, {palette::green, palette::gold, palette::white}, 36, 5, 0.26f);
        if (const Camera* camera = activeCamera(scene())) floatText(scene(), camera->worldToScreen(at), "+1");
        gm_->UpdateScore();
        // A hit sends the ball back the way it came, towards the start line. Leaving the loop here
        // limits a step to one target.
        moveDirection = -moveDirection;
        return;
    }
}

}  // namespace tembarol::aim_and_launch
