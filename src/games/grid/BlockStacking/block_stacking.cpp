/*
 * Runs a stacking round from the first swinging block to a win or a loss. Each frame moves the
 * hanging block until a tap gives it a physics body; a timed callback then hangs the next one, so
 * the round feeds itself while `playing` holds. From the tenth counted block on, a drop starts a
 * countdown coroutine, which a block in the loss zone cancels through `durdur`. Win and loss both
 * clear `playing` first, which stops further drops and rules out the opposite outcome.
 */
#include "games/grid/BlockStacking/block_stacking.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "look/effects.h"
#include "shell/net/request.h"

namespace tembarol::block_stacking {
namespace {

constexpr std::string_view replayScene = "BlokYerlestir";

}  // namespace

void GameManager5::onStart() {
    frame->diller();
    frame->hideResult();
    blockSpeed_ = tuning_.blockSpeed;
    livesRemaining = tuning_.startingLives;
    parts.livesText.setText(std::to_string(livesRemaining));
    parts.baslat.hide();
    parts.gerisay.hide();
    SpawnNewBlock();
    // A replay reloads the screen, so every round is counted here.
    frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Istatistik);
}

void GameManager5::SpawnNewBlock() {
    Object& block = parts.makeBlock(scene());
    block.at(tuning_.blockStartPosition);
    currentBlock = block;
    // The increment is added before the block first moves: with the default tuning the first block
    // swings at 4.3 units per second and the second at 4.6.
    blockSpeed_ += tuning_.blockSpeedIncrement;
    ++blockCount;
    tween::popIn(block);
}

void GameManager5::update() {
    if (!currentBlock || !playing) return;
    Object& block = *currentBlock;
    block.position.x += time().delta * blockSpeed_ * static_cast<float>(blockDirection);
    if (std::abs(block.position.x) > tuning_.xLimit) {
        // Puts the block back on the limit before turning it: 3.1 becomes 3. Left outside, it
        // could still be beyond the limit after a shorter frame and turn again, jittering at the
        // edge.
        block.at(Vec3{tuning_.xLimit * static_cast<float>(blockDirection), block.position.y, 0});
        blockDirection = -blockDirection;
    }
    if (input().pressed(KeyCode::Space) || (input().pressed() && !input().onControl)) drop();
}

void GameManager5::drop() {
    durdur = 0;
    parts.icerde.setText(std::to_string(++kutusayisi));
    if (kutusayisi >= tuning_.blocksForCountdown) run(kontrolet());
    Object& block = *currentBlock;
    currentBlock = nullptr;
    // The hanging block has no body or collider, so physics leaves it alone until here.
    block.attach<Body2D>();
    auto& collider = block.attach<Collider2D>(Collider2D::Box{tuning_.blockSize});
    collider.friction = 0.9f;
    block.attach<Block>();
    playSound(*this, "whoosh");
    after(tuning_.timeBetweenRounds, [this] {
        // The game may end during the wait, so `playing` is tested again when the callback runs.
        if (playing) SpawnNewBlock();
    });
}

int GameManager5::shownCount(const ui::Widget& label) const {
    try {
        // An empty or non-numeric label makes `stoi` throw, and counts as 0.
        return std::stoi(label.text());
    } catch (const std::exception&) {
        return 0;
    }
}

void GameManager5::RemoveLife() {
    // Tested before the subtraction, so only the step from 1 to 0 loses; blocks that fall later
    // find 0 lives.
    const bool lastLife = livesRemaining == 1;
    livesRemaining = std::max(0, livesRemaining - 1);
    parts.livesText.setText(std::to_string(livesRemaining));
    tween::punch(parts.livesText.object(), 0.3f);
    look::floatText(scene(), parts.livesText.object().worldPosition(), "-1", look::palette::red);
    if (lastLife && playing) lose();
    kutusayisi = std::max(0, shownCount(parts.icerde) - 1);
    durdur = 1;
    parts.icerde.setText(std::to_string(kutusayisi));
}

void GameManager5::lose() {
    // The first outcome stands: a game already won is not lost afterwards.
    playing = false;
    playSound(*this, "lose");
    look::flash(scene());
    parts.gerisay.hide();
    frame->showResult(kutusayisi);
    parts.baslat.show();
    frame->offerBonus();
    frame->pushInterstitial();
    frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazanamadi);
}

Sequence GameManager5::kontrolet() {
    if (durdur != 0) {
        parts.gerisay.hide();
        parts.gerisay.setText(std::to_string(tuning_.countdownFrom));
        co_return;
    }
    // The label holds the countdown between ticks. One chain from 5 shows 4, 3, 2, 1 and 0, and
    // tests for the win a second after the 0.
    int count = shownCount(parts.gerisay);
    parts.gerisay.show();
    if (count <= 0) co_return;
    parts.gerisay.setText(std::to_string(--count));
    tween::punch(parts.gerisay.object(), 0.3f);
    playSound(*this, "tick");
    co_await seconds(1);
    run(kontrolet());
    // `count` is this tick's own copy, so the test does not depend on what the next tick does to
    // the label.
    if (count == 0 && kutusayisi >= tuning_.blocksToWin && playing) puanekle();
}

void GameManager5::puanekle() {
    playing = false;
    frame->showBadge();
    parts.gerisay.hide();
    frame->showResult(kutusayisi);
    parts.baslat.show();
    frame->offerBonus();
    frame->pushInterstitial();
    // `countDailyWin` also counts offline, so the online test has to be made here.
    if (online(*this) && kazanmadurum == 0) {
        kazanmadurum = 1;
        frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazandi);
        frame->countDailyWin();
    }
    frame->puanekle();
    frame->soruartir();
}

void GameManager5::yenidenBaslat() {
    scene().load(replayScene);
}

void GameManager5::geriTusu() {
    scene().load(0);
}

void Block::onCollisionEnter(const Contact& contact) {
    if (std::exchange(landed_, true)) return;
    playSound(*this, "BlockStacking/land", {.pitch = random().range(0.9f, 1.1f)});
    if (const Camera* camera = activeCamera(scene()))
        look::sparkle(scene(), camera->worldToScreen(contact.point), look::palette::white, 0.3f);
}

void LoseLife::onTriggerEnter(const Contact& contact) {
    playSound(*this, "BlockStacking/lost");
    if (auto* body = contact.other.getInParents<Body2D>()) body->object().destroyAfter(2);
    if (auto* game = scene().find<GameManager5>()) game->RemoveLife();
}

}  // namespace tembarol::block_stacking
