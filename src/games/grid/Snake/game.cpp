/*
 * Plays snake in fixed steps, however uneven the frames are. A frame first queues a turn in
 * controller_, then spends the time gathered in time_ on steps; a step takes the next heading,
 * tests the cell ahead, and crashes, eats or moves. The bonus runs in a coroutine held by bonus_
 * and shares bonusActive and bonusPosition_ with the steps. Restart() resets this state before
 * play, and Paused keeps steps from running after a crash.
 */
#include "games/grid/Snake/game.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "games/grid/common/board.h"
#include "look/effects.h"

namespace tembarol::snake {

void Game::onCreate() {
    // The snake is built from *board_, so the board has to be emplaced first.
    board_.emplace(widgets.board, tuning_.board, sprites_, random());
    snake_.emplace(*board_);
}

void Game::onStart() {
    frame->screenStart();
    // Loaded before the round starts, so that setScore() compares against the stored best and not
    // against 0.
    setHighScore(settings().get(HighScore_snake));
    StartGame();
}

std::optional<IntVector2> Game::bonusPosition() const {
    return bonusActive ? std::optional(bonusPosition_) : std::nullopt;
}

void Game::setScore(int score) {
    score_ = score;
    widgets.score.setText(std::to_string(score));
    // A new best is stored at the moment it is passed, so it does not depend on how the round
    // ends.
    if (score > highScore_) {
        settings().set(HighScore_snake, score);
        setHighScore(score);
    }
}

void Game::setHighScore(int best) {
    highScore_ = best;
    widgets.highScore.setText(std::to_string(best));
}

void Game::StartGame() {
    Restart();
}

void Game::Restart() {
    controller_.Reset();
    setScore(0);
    bonusActive = false;
    board_->Reset();
    snake_->Reset();
    // Planting picks among the empty cells, so it has to follow the resets of the board and the
    // snake.
    PlantAnApple();
    PlantABonus();
    Paused = false;
    time_ = 0;
}

void Game::update() {
    steer();
    time_ += time().delta;
    // Leftover time carries over to the next frame. With 0.16 s a step, a total of 0.40 s runs two
    // steps and keeps 0.08 s.
    while (time_ > tuning_.GameSpeed) {
        time_ -= tuning_.GameSpeed;
        gameStep();
    }
}

void Game::steer() {
    // One key a frame, and never straight back into the neck.
    for (const auto [key, heading] : {std::pair{KeyCode::Up, direction::up},
                                      {KeyCode::Down, direction::down},
                                      {KeyCode::Left, direction::left},
                                      {KeyCode::Right, direction::right}}) {
        if (!input().pressed(key)) continue;
        const IntVector2 last = controller_.LastDirection();
        // Only the exact opposite is dropped: after (1, 0), the heading (-1, 0) fails both tests,
        // while (0, 1) passes.
        if (heading.x != -last.x || heading.y != -last.y) controller_.Enqueue(heading);
        break;
    }
    if (input().pressed() && !input().onControl) {
        const bool toTheLeft = input().position().x < screenSize.x / 2;
        controller_.Enqueue(Controller::turned(controller_.LastDirection(), toTheLeft));
    }
}

void Game::gameStep() {
    if (Paused) return;
    const IntVector2 heading = controller_.NextDirection();
    const IntVector2 next = snake_->NextHeadPosition(heading);
    // Tested before the snake moves, so after a crash it blinks where it last stood.
    if (snake_->WithoutTail(next) || !board_->contains(next)) {
        run(gameOver());
        return;
    }
    if (next == applePosition_) {
        playSound(*this, tuning_.sounds.AppleClip);
        // The move comes first: eat() places its effects at the new head, and the next apple is
        // drawn from the cells still empty after it.
        snake_->Move(heading, true);
        eat(false);
        PlantAnApple();
    } else if (bonusActive && next == bonusPosition_) {
        playSound(*this, tuning_.sounds.BonusClip);
        snake_->Move(heading, true);
        eat(true);
        // Ends the running bonusRun(), which would otherwise go on to blink and empty a tile the
        // snake has already taken.
        bonus_.stop();
        PlantABonus();
    } else {
        snake_->Move(heading, false);
    }
    if (score_ >= tuning_.winningScore) frame->win();
}

void Game::eat(bool bonus) {
    const int points = bonus ? tuning_.bonusPoints : tuning_.applePoints;
    setScore(score_ + points);
    const Vec2 where = grid::centreOf((*board_)[snake_->Head()].image());
    look::sparkle(scene(), where, bonus ? look::palette::pink : look::palette::gold, 0.6f);
    look::floatText(scene(), where, "+" + std::to_string(points));
    tween::punch(widgets.score.object());
}

void Game::PlantAnApple() {
    // The starting position (-1, -1) is ruled out by contains(). The content test leaves the tile
    // alone if something other than the apple is on it by now.
    if (board_->contains(applePosition_) && (*board_)[applePosition_].content() == TileContent::Apple)
        (*board_)[applePosition_].Content(TileContent::Empty);
    const std::vector<IntVector2> empty = board_->EmptyPositions();
    // On a full board no apple is placed and applePosition_ keeps its old value.
    if (empty.empty()) return;
    applePosition_ = RandomElement(empty, random());
    (*board_)[applePosition_].Content(TileContent::Apple);
    tween::popIn((*board_)[applePosition_].image().object());
}

void Game::PlantABonus() {
    bonusActive = false;
    bonus_ = run(bonusRun());
}

Sequence Game::bonusRun() {
    const float step = tuning_.GameSpeed;
    // The wait counts in steps, so it follows GameSpeed: at 0.16 s it lasts 3.2 to 6.4 s.
    co_await seconds(random().range(20 * step, 40 * step));
    const std::vector<IntVector2> empty = board_->EmptyPositions();
    if (empty.empty()) co_return;
    bonusPosition_ = RandomElement(empty, random());
    Tile3& tile = (*board_)[bonusPosition_];
    tile.Content(TileContent::Bonus);
    tween::popIn(tile.image().object());
    bonusActive = true;
    // The bonus lies still for 8 steps and blinks for 3 x 3 more, 17 in all or 2.72 s at 0.16 s a
    // step. It can be eaten during the blinking too, as bonusActive stays true.
    co_await seconds(8 * step);
    for (int blink = 0; blink < 3; ++blink) {
        tile.ContentHidden(true);
        co_await seconds(1.5f * step);
        tile.ContentHidden(false);
        co_await seconds(1.5f * step);
    }
    bonusActive = false;
    tile.Content(TileContent::Empty);
    PlantABonus();
}

Sequence Game::gameOver() {
    playSound(*this, tuning_.sounds.GameOverClip);
    look::flash(scene());
    tween::shake(widgets.board.object(), 24);
    // Stopped before the blinking below, so that no bonus appears or vanishes on a board at rest.
    bonus_.stop();
    Paused = true;
    for (int blink = 0; blink < 3; ++blink) {
        snake_->setHidden(true);
        co_await seconds(1.5f * tuning_.GameSpeed);
        snake_->setHidden(false);
        co_await seconds(1.5f * tuning_.GameSpeed);
    }
    frame->roundEnd(score_);
}

}  // namespace tembarol::snake
