#include "games/grid/Snake/game.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "games/grid/common/board.h"
#include "look/effects.h"

namespace tembarol::snake {

void Game::onCreate() {
    board_.emplace(widgets.board, tuning_.board, sprites_, random());
    snake_.emplace(*board_);
}

void Game::onStart() {
    frame->screenStart();
    setHighScore(settings().get(HighScore_snake));
    startGame();
}

std::optional<IntVector2> Game::bonusPosition() const {
    return bonusActive_ ? std::optional(bonusPosition_) : std::nullopt;
}

void Game::setScore(int score) {
    score_ = score;
    widgets.score.setText(std::to_string(score));
    if (score > highScore_) {
        settings().set(HighScore_snake, score);
        setHighScore(score);
    }
}

void Game::setHighScore(int best) {
    highScore_ = best;
    widgets.highScore.setText(std::to_string(best));
}

void Game::startGame() {
    restart();
}

void Game::restart() {
    controller_.reset();
    setScore(0);
    bonusActive_ = false;
    board_->reset();
    snake_->reset();
    plantAnApple();
    plantABonus();
    paused_ = false;
    time_ = 0;
}

void Game::update() {
    steer();
    time_ += time().delta;
    while (time_ > tuning_.secondsPerStep) {
        time_ -= tuning_.secondsPerStep;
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
        const IntVector2 last = controller_.lastDirection();
        if (heading.x != -last.x || heading.y != -last.y) controller_.enqueue(heading);
        break;
    }
    if (input().pressed() && !input().onControl) {
        const bool toTheLeft = input().position().x < screenSize.x / 2;
        controller_.enqueue(Controller::turned(controller_.lastDirection(), toTheLeft));
    }
}

void Game::gameStep() {
    if (paused_) return;
    const IntVector2 heading = controller_.nextDirection();
    const IntVector2 next = snake_->nextHeadPosition(heading);
    if (snake_->inWithoutTail(next) || !board_->contains(next)) {
        run(gameOver());
        return;
    }
    if (next == applePosition_) {
        playSound(*this, "snake/eat");
        snake_->move(heading, true);
        eat(false);
        plantAnApple();
    } else if (bonusActive_ && next == bonusPosition_) {
        playSound(*this, "snake/bonus");
        snake_->move(heading, true);
        eat(true);
        bonus_.stop();
        plantABonus();
    } else {
        snake_->move(heading, false);
    }
    if (score_ >= tuning_.winningScore) frame->win();
}

void Game::eat(bool bonus) {
    const int points = bonus ? tuning_.bonusPoints : tuning_.applePoints;
    setScore(score_ + points);
    const Vec2 where = grid::centreOf((*board_)[snake_->head()].image());
    look::sparkle(scene(), where, bonus ? look::palette::pink : look::palette::gold, 0.6f);
    look::floatText(scene(), where, "+" + std::to_string(points));
    tween::punch(widgets.score.object());
}

void Game::plantAnApple() {
    if (board_->contains(applePosition_) && (*board_)[applePosition_].content() == TileContent::Apple)
        (*board_)[applePosition_].setContent(TileContent::Empty);
    const std::vector<IntVector2> empty = board_->emptyPositions();
    if (empty.empty()) return;
    applePosition_ = RandomElement(empty, random());
    (*board_)[applePosition_].setContent(TileContent::Apple);
    tween::popIn((*board_)[applePosition_].image().object());
}

void Game::plantABonus() {
    bonusActive_ = false;
    bonus_ = run(bonusRun());
}

Sequence Game::bonusRun() {
    const float step = tuning_.secondsPerStep;
    co_await seconds(random().range(20 * step, 40 * step));
    const std::vector<IntVector2> empty = board_->emptyPositions();
    if (empty.empty()) co_return;
    bonusPosition_ = RandomElement(empty, random());
    Tile3& tile = (*board_)[bonusPosition_];
    tile.setContent(TileContent::Bonus);
    tween::popIn(tile.image().object());
    bonusActive_ = true;
    co_await seconds(8 * step);
    for (int blink = 0; blink < 3; ++blink) {
        tile.setContentHidden(true);
        co_await seconds(1.5f * step);
        tile.setContentHidden(false);
        co_await seconds(1.5f * step);
    }
    bonusActive_ = false;
    tile.setContent(TileContent::Empty);
    plantABonus();
}

Sequence Game::gameOver() {
    playSound(*this, "snake/crash");
    look::flash(scene());
    tween::shake(widgets.board.object(), 24);
    bonus_.stop();
    paused_ = true;
    for (int blink = 0; blink < 3; ++blink) {
        snake_->setHidden(true);
        co_await seconds(1.5f * tuning_.secondsPerStep);
        snake_->setHidden(false);
        co_await seconds(1.5f * tuning_.secondsPerStep);
    }
    frame->roundEnd(score_);
}

}  // namespace tembarol::snake
