/*
 * Runs a game in which a saw swings round on an arm among spinning bars and a tap reverses it.
 * GameplayManager2 holds time still until the first tap, then lets the score grow with time and
 * pays out a win as soon as the limit is passed, while play goes on. Player4 tests the saw against
 * the tagged bars in each fixed step; a hit goes to GameEnded(), which records the result and
 * later loads the menu.
 */
#include "games/action/RotatingBlade/game.h"

#include "engine/engine.h"
#include "shell/kept_objects.h"
#include "shell/text/design_texts.h"

namespace tembarol::rotating_blade {

using namespace look;
using namespace action;

namespace {

constexpr std::string_view obstacleTag = "Obstacle";

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// The controller.

void GameplayManager2::onCreate() {
    if (ScoreHolder* holder = ScoreHolder::Instance(scene(), holderName)) holder->IsInitialized = true;
    restart(tuning_._levelSpeed);
    widgets._scoreText.setText("0");
}

void GameplayManager2::onStart() {
    // Frozen until the first tap.
    time().scale = 0;
    // Goes together with the zero scale: update() still runs while time stands still, and it lets
    // a tap start the clock only when this flag is set.
    oyunDuraklatildi = true;
    frame->setPlaying(true);
    frame->diller();
    for (const ui::Widget& widget : {widgets.kazandi, widgets.retryButton, widgets.anamenu, widgets.extra})
        if (widget) widget.hide();
    frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Istatistik);
    frame->pushInterstitial();
}

void GameplayManager2::update() {
    // Player4::update() does not look at the pause, so the tap that releases the game also
    // reverses the saw.
    if (input().pressed() && !input().onControl && oyunDuraklatildi) {
        time().scale = 1;
        oyunDuraklatildi = false;
        widgets.hint.hide();
    }
    // The score as it stood at the end of the last frame; the test runs after the end too.
    if (static_cast<int>(score) > tuning_.winAbove && puankontrol == 0) {
        winBlock();
        puankontrol = kazanmakontrol = 1;
    }
    if (hasGameFinished) return;
    const int before = currentLevel;
    const bool levelEnded = addTime(time().delta, tuning_._levelSpeed, tuning_._levelMax);
    widgets._scoreText.setText(std::to_string(static_cast<int>(score)));
    if (levelEnded) {
        // A level can end without `currentLevel` moving on; the cheer is kept for a real change.
        if (currentLevel != before) {
            tween::punch(widgets._scoreText.object());
            floatText(scene(), Vec2(widgets._scoreText.object().worldPosition()) - Vec2{0, 120},
                      designText(*this, "Hızlandı!"), palette::orange);
        }
    }
}

void GameplayManager2::winBlock() {
    frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazandi);
    frame->countDailyWin();
    frame->puanekle();
    frame->showBadge();
    frame->soruartir();
}

// Leaves the same state as onStart(), so either a tap or DevamEt() resumes the game.
void GameplayManager2::Duraklat() {
    time().scale = 0;
    oyunDuraklatildi = true;
    widgets.hint.show().setText(designText(*this, "Devam etmek için dokun"));
}

void GameplayManager2::DevamEt() {
    time().scale = 1;
    oyunDuraklatildi = false;
    widgets.hint.hide();
}

void GameplayManager2::GameEnded() {
    // Later calls stop here, so the result is recorded and the menu loaded only once.
    if (std::exchange(hasGameFinished, true)) return;
    crashed(scene(), holderName, static_cast<int>(score), 0.3f);
    run(GameOver());
}

// Runs on the controller, so it outlives the saw, which is destroyed right after the hit.
Sequence GameplayManager2::GameOver() {
    frame->skorkontrol(static_cast<int>(score));
    // A won game is counted as won only, whenever it ends.
    if (kazanmakontrol == 0) frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazanamadi);
    frame->setPlaying(false);
    co_await seconds(tuning_.menuAfter);
    scene().load("KeskinKenarMenu");
}

// ---------------------------------------------------------------------------------------------------------------
// The spinning bars.

void Obstacle3::newSpell() {
    currentRotateTime = 0;
    const auto a = static_cast<float>(random().between(0, 10));
    currentRotateSpeed = tuning._minRotateSpeed + (tuning._maxRotateSpeed - tuning._minRotateSpeed) * 0.1f * a;
    const auto b = static_cast<float>(random().between(0, 10));
    rotateTime = tuning._minRotateTime + (tuning._maxRotateTime - tuning._minRotateTime) * 0.1f * b;
    if (random().between(0, 1) == 1) currentRotateSpeed = -currentRotateSpeed;
}

void Obstacle3::update() {
    currentRotateTime += time().delta;
    if (currentRotateTime > rotateTime) newSpell();
}

void Obstacle3::fixedUpdate() {
    object().rotate(currentRotateSpeed * Time::fixedDelta);
}

bool Obstacle3::touches(Vec2 point, float radius) const {
    return circleTouchesBox(point, radius, Vec2(object().worldPosition()), tuning.half, object().angle());
}

// ---------------------------------------------------------------------------------------------------------------
// The saw.

void Player4::onStart() {
    // Read once at the start; play() stays silent unless the value is 1.
    sesdeger = kept<DontDestroy>(*this).seskontrol;
}

Vec2 Player4::sawCentre() const {
    // The saw sits `reach` along the arm's own x axis, so its centre moves as the object turns.
    return Vec2(object().toWorld({tuning.reach, 0, 0}));
}

void Player4::play(std::string_view clip) const {
    if (sesdeger != 1) return;
    EffectSounds::Play(scene(), soundsName, clip);
}

void Player4::update() {
    if (!input().pressed() || input().onControl) return;
    play(tuning._moveClip);
    // Only the sign changes, so the saw keeps its pace and goes back the way it came.
    _rotateSpeed = -_rotateSpeed;
    if (Object* saw = object().find("Saw")) tween::punch(*saw, 0.25f);
}

// Turns first and tests afterwards, so a hit is judged at the place the saw has just reached.
void Player4::fixedUpdate() {
    object().rotate(_rotateSpeed * Time::fixedDelta);
    if (!_gm || _gm->hasGameFinished) return;
    const Vec2 saw = sawCentre();
    for (Object* obstacle : scene().findTagged(obstacleTag)) {
        const auto* bar = obstacle->get<Obstacle3>();
        if (!bar || !bar->touches(saw, tuning.sawRadius)) continue;
        burst(scene(), Vec3{saw, 0}, {palette::gold, palette::orange, palette::white}, 44, 7, 0.3f);
        play(tuning._loseClip);
        _gm->GameEnded();
        object().destroy();
        // The loop must end here: the object is on its way out, and a second bar touched in the
        // same step would repeat the burst and the sound.
        return;
    }
}

}  // namespace tembarol::rotating_blade
