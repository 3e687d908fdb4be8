// The board: its lines and paths, and the balls in play.
#include "games/arcade2/Lines/lines.h"

#include <deque>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/scene/tween.h"
#include "look/effects.h"
#include "look/theme.h"

namespace tembarol::lines {
namespace {

using namespace look;

// Clip names are given without their folder: "select" plays "Lines/select".
void play(const Behaviour& caller, std::string_view clip) {
    playSound(caller, fmt::format("Lines/{}", clip));
}

using Line = std::vector<std::pair<int, int>>;

/// Every line the scans walk, in their order.
std::vector<Line> scanLines(int n) {
    // The order matters to the score: removeLines empties cells as it goes, so a ball shared by
    // two lines counts for the one listed first. Lines shorter than five cells are listed too and
    // simply never reach a run of five.
    std::vector<Line> all;
    for (int x = 0; x < n; ++x) {
        Line& line = all.emplace_back();
        for (int y = 0; y < n; ++y) line.emplace_back(x, y);
    }
    for (int y = 0; y < n; ++y) {
        Line& line = all.emplace_back();
        for (int x = 0; x < n; ++x) line.emplace_back(x, y);
    }
    // Cells of one falling diagonal share the same x + y. On a 7 × 7 board the sum 8 starts at x =
    // 6 and gives (6, 2), (5, 3), (4, 4), (3, 5), (2, 6); at x = 1 the y would be 7, off the
    // board.
    for (int sum = 0; sum <= 2 * (n - 1); ++sum) {
        Line& line = all.emplace_back();
        for (int x = std::min(sum, n - 1); x >= 0 && sum - x < n; --x) line.emplace_back(x, sum - x);
    }
    // The main diagonals start at (0, 0), (1, 0), (0, 1), (2, 0), (0, 2) and so on.
    std::vector<std::pair<int, int>> starts{{0, 0}};
    for (int k = 1; k < n; ++k) starts.insert(starts.end(), {{k, 0}, {0, k}});
    // x and y are copies of the start, so the inner loop can step them without changing the list.
    for (auto [x, y] : starts) {
        Line& line = all.emplace_back();
        for (; x < n && y < n; ++x, ++y) line.emplace_back(x, y);
    }
    return all;
}

}  // namespace

// A mode outside 0 to 2 is clamped, so it falls back to the nearest board size instead of reading
// past the table.
IntKey bestScoreKey(int mode) {
    static constexpr std::array<IntKey, 3> keys = {IntKey{"BestScore7x7"}, IntKey{"BestScore9x9"},
                                                   IntKey{"BestScore11x11"}};
    return keys[static_cast<std::size_t>(std::clamp(mode, 0, 2))];
}

// Takes the colour index, not the value in a cell, which is one higher.
Color ballColour(int index) {
    static const std::array<Color, 7> colours = {palette::red,        palette::sky,  palette::green,
                                                 palette::gold,       palette::pink, Color::hex(0x8E5CF6),
                                                 Color::hex(0x2ED3C6)};
    return colours[static_cast<std::size_t>(std::clamp(index, 0, 6))];
}

// Styles count from 0 but the pictures from 1: style 2 is "ball3", and so is any higher number.
Picture ballPicture(int style) {
    return fmt::format("games/Lines/ball{}", std::clamp(style, 0, 2) + 1);
}

Picture tilePicture(int style) {
    return fmt::format("games/Lines/tile{}", std::clamp(style, 0, 2) + 1);
}

// Hands out a reference to the shared state, so a score or selection written here is seen by every
// other caller.
Vars& vars(const Behaviour& caller) {
    return caller.engine().service<Vars>();
}

// A breadth-first search over the four side neighbours, without diagonal steps. It spreads one
// step further at a time, so the first arrival at a cell is along a shortest way.
std::vector<std::pair<int, int>> findPath(const Cells& board, std::pair<int, int> from, std::pair<int, int> to) {
    if (!board.inside(from.first, from.second) || !board.inside(to.first, to.second) ||
        board.at(to.first, to.second) != 0)
        return {};
    const int n = board.n;
    // For each cell, the index of the cell it was reached from; −1 marks the start and −2 a cell
    // not reached yet.
    std::vector<int> parent(static_cast<std::size_t>(n * n), -2);
    const auto index = [n](std::pair<int, int> cell) { return cell.first * n + cell.second; };
    std::deque<std::pair<int, int>> queue{from};
    parent[static_cast<std::size_t>(index(from))] = -1;
    while (!queue.empty()) {
        const auto cell = queue.front();
        queue.pop_front();
        if (cell == to) break;
        for (const auto& [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
            const std::pair next{cell.first + dx, cell.second + dy};
            // Only the cells stepped into are tested, never the start, which is why the start may
            // hold a ball.
            if (!board.inside(next.first, next.second) || board.at(next.first, next.second) != 0) continue;
            int& seen = parent[static_cast<std::size_t>(index(next))];
            if (seen != -2) continue;
            seen = index(cell);
            queue.push_back(next);
        }
    }
    if (parent[static_cast<std::size_t>(index(to))] == -2) return {};
    std::vector<std::pair<int, int>> path;
    // Walks back from the goal to the start, then turns the list round. The index is x * n + y, so
    // with n = 7 cell (2, 3) is 17, and 17 / 7 and 17 % 7 give 2 and 3 again.
    for (int at = index(to); at != -1; at = parent[static_cast<std::size_t>(at)]) path.emplace_back(at / n, at % n);
    std::reverse(path.begin(), path.end());
    return path;
}

// Works directly on the board passed in. A row of five that crosses a column of five loses the
// shared ball to the column, so its other four stay.
int removeLines(Cells& board, const std::function<void(int, int)>& removed) {
    int points = 0;
    for (const Line& line : scanLines(board.n)) {
        int run = 1, colour = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const int value = board.at(line[i].first, line[i].second);
            if (value == 0) {
                run = 1;
                colour = 0;
            } else if (value != colour) {
                run = 1;
                colour = value;
            } else if (++run >= 5) {
                // Empties the whole run behind i. The colour and length live on in the local
                // variables, so a sixth ball still extends the run: it clears its own cell, skips
                // the callback for the five already empty, and adds 6 to the earlier 5.
                for (std::size_t back = 0; back < static_cast<std::size_t>(run); ++back) {
                    const auto [x, y] = line[i - back];
                    if (board.at(x, y) != 0 && removed) removed(x, y);
                    board.at(x, y) = 0;
                }
                points += run;
            }
        }
    }
    return points;
}

// ---------------------------------------------------------------------------------------------------------------
// The board in play.

Object& BallsPathfinder::tileAt(int x, int y) {
    // Finds a tile by the name onEnable gave it. The result is dereferenced unchecked, so the cell
    // must lie on the board and its tile must exist.
    return *scene().find(fmt::format("Tiles/Tile{}X{}", x, y));
}

// Builds a fresh board of numberOfRows cells a side, so the size has to be set before the
// behaviour is enabled.
void BallsPathfinder::onEnable() {
    Vars& run = vars(*this);
    const int n = numberOfRows;
    lastScore = 0;
    run.fields = Cells(n);
    placeholderBalls = Cells(n);
    Object& tiles = *scene().findNamed("Tiles");
    const int style = settings().get(TileType);
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            Object& tile = tiles.add(fmt::format("Tile{}X{}", x, y)).at(static_cast<float>(x), static_cast<float>(y));
            tile.attach<Sprite>(tilePicture(style), Vec2{1}, 1);
            tile.scale = Vec3{0.01f};
            tween::scale(tile, Vec3{1}, {.seconds = 0.2f, .delay = 0.01f * static_cast<float>(x + y)});
        }
    if (Camera* camera = activeCamera(scene())) {
        // The integer division picks the middle cell: 7 / 2 is 3, the centre of columns 0 to 6.
        // This needs an odd size.
        camera->object().position = Vec3{tiles.position.x + n / 2, tiles.position.y + n / 2, -10};
        // Wide enough for the whole board and the screen's side margin on either side of it.
        constexpr float canvasWidth = 1080, canvasHeight = 1920;
        // The board may fill only what the two margins leave of the width, so half of it is
        // divided by that share. The next line turns the half width into a half height by the
        // canvas's proportions.
        const float halfWidth = (static_cast<float>(n) / 2) / (1 - 2 * look::margin / canvasWidth);
        camera->size = canvasHeight / canvasWidth * halfWidth;
    }
    // The opening: five balls, then three previews.
    for (int placed = 0; placed < 5; ++placed) {
        const auto [x, y] = randomCell(false);
        put(x, y, random().below(numberOfBalls));
    }
    CreatePlaceholderBalls(3);
}

// The walk's callback holds this behaviour and a ball, so it must not outlive the board. The flag
// is in the shared state and would otherwise go on blocking taps on the next board.
void BallsPathfinder::onDisable() {
    walk_.stop();
    vars(*this).isBallMoving = false;
}

// Looks for balls under their tiles only. A walking ball hangs under Tiles itself, so call this
// when none is walking.
void BallsPathfinder::clearBalls() {
    Vars& run = vars(*this);
    for (int x = 0; x < run.fields.n; ++x)
        for (int y = 0; y < run.fields.n; ++y) {
            run.fields.at(x, y) = placeholderBalls.at(x, y) = 0;
            for (const char* kind : {"Ball", "BallPlaceholder"})
                if (Object* ball = tileAt(x, y).find(kind)) ball->destroy();
        }
}

// Changes the cell's number and its picture together, and replaces a ball already there. It
// doesn't look for lines; that is left to CheckScore.
void BallsPathfinder::put(int x, int y, int colour) {
    Vars& run = vars(*this);
    if (Object* old = tileAt(x, y).find("Ball")) old->destroy();
    run.fields.at(x, y) = colour + 1;
    makeBall(x, y, colour, false);
}

// Makes the picture only; the caller records the colour in fields or placeholderBalls. Tiles draw
// on layer 1, previews on 2 and balls on 3.
Object& BallsPathfinder::makeBall(int x, int y, int colour, bool preview) {
    Object& ball = tileAt(x, y).add(preview ? "BallPlaceholder" : "Ball");
    auto& sprite = ball.attach<Sprite>(ballPicture(settings().get(BallType)), Vec2{0.82f}, preview ? 2 : 3);
    sprite.tint = ballColour(colour);
    ball.scale = Vec3{preview ? 0.5f : 1};
    tween::popIn(ball);
    return ball;
}

// Draws cells until one fits, so it would never return if none did. Callers must make sure
// beforehand that a suitable cell is left.
std::pair<int, int> BallsPathfinder::randomCell(bool avoidPreviews) {
    const Cells& board = vars(*this).fields;
    for (;;) {
        const int x = random().below(board.n), y = random().below(board.n);
        if (board.at(x, y) == 0 && (!avoidPreviews || placeholderBalls.at(x, y) == 0)) return {x, y};
    }
}

void BallsPathfinder::update() {
    if (!input().pressed() || input().onControl) return;
    const Camera* camera = activeCamera(scene());
    if (!camera) return;
    const Vec2 at = camera->screenToWorld(input().position());
    // Tiles are one unit apart and centred on whole numbers, so a tap at x = 2.4 means column 2
    // and one at 2.6 column 3. This counts on Tiles standing at the world's origin.
    const int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
    if (vars(*this).fields.inside(x, y)) tap(x, y);
}

void BallsPathfinder::select(int x, int y) {
    Vars& run = vars(*this);
    // The old ball is put back to full size because its pulse may stop at any scale. The pulse is
    // switched off rather than removed, and is switched on again if the ball is chosen once more.
    if (run.ballStartPosX >= 0)
        if (Object* old = tileAt(run.ballStartPosX, run.ballStartPosY).find("Ball")) {
            old->scale = Vec3{1};
            if (auto* pulse = old->get<EveryFrame>()) pulse->setEnabled(false);
        }
    run.ballStartPosX = x;
    run.ballStartPosY = y;
    Object& ball = *tileAt(x, y).find("Ball");
    // The selected ball breathes between 0.8 and 1.
    if (auto* pulse = ball.get<EveryFrame>())
        pulse->setEnabled(true);
    else
        ball.attach<EveryFrame>([](Object& self, const Time& time) {
            self.scale = Vec3(0.9f + 0.1f * std::cos(static_cast<float>(time.elapsed) * 6));
        });
    play(*this, "select");
}

void BallsPathfinder::tap(int x, int y) {
    Vars& run = vars(*this);
    // During a walk the ball is in no cell of fields, so a tap then would work on an incomplete
    // board.
    if (run.isBallMoving) return;
    if (run.fields.at(x, y) != 0) return select(x, y);
    if (run.ballStartPosX < 0) return;
    const std::pair from{run.ballStartPosX, run.ballStartPosY};
    const int colour = run.fields.at(from.first, from.second) - 1;
    // Lifts the ball off the board for the walk. If there is no way, its number is put back and it
    // stays selected.
    run.fields.at(from.first, from.second) = 0;
    const std::vector<std::pair<int, int>> path = findPath(run.fields, from, {x, y});
    if (path.empty()) {
        run.fields.at(from.first, from.second) = colour + 1;
        play(*this, "blocked");
        tween::shake(tileAt(x, y), 0.08f);
        return;
    }
    Object& ball = *tileAt(from.first, from.second).find("Ball");
    if (auto* pulse = ball.get<EveryFrame>()) pulse->setEnabled(false);
    ball.scale = Vec3{1};
    // Under Tiles the ball's position is in cells, so the path's coordinates can be used as they
    // are.
    ball.setParent(scene().findNamed("Tiles"));
    play(*this, "move");
    run.isBallMoving = true;
    // The path includes the start, where the ball already stands, so the walk begins at entry 1. A
    // path of four cells takes three ticks, and the last one also lands the ball.
    auto step = std::make_shared<std::size_t>(1);
    walk_ = every(0.02f, 0.02f, [this, path, step, x, y, colour, &ball] {
        if (*step < path.size()) {
            ball.position = Vec3{static_cast<float>(path[*step].first), static_cast<float>(path[*step].second), 0};
            ++*step;
        }
        if (*step >= path.size()) {
            walk_.stop();
            ball.setParent(&tileAt(x, y));
            ball.position = Vec3{0};
            finishMove(x, y, colour);
        }
    });
}

// Ends the turn. The ball is recorded first, so that CheckScore sees it; a changed score then
// means that the move made a line, and the previews stay where they are.
void BallsPathfinder::finishMove(int x, int y, int colour) {
    Vars& run = vars(*this);
    run.isBallMoving = false;
    run.fields.at(x, y) = colour + 1;
    run.ballStartPosX = run.ballStartPosY = -1;
    CheckScore();
    if (run.score != lastScore) {
        play(*this, "blast");
        lastScore = run.score;
        // A move that empties the board still brings the next balls.
        if (run.fields.empty() == run.fields.n * run.fields.n) CreateNewBalls();
        return;
    }
    if (placeholderBalls.at(x, y) != 0) {
        // The preview under the ball goes to another free cell that holds no preview.
        const int displaced = placeholderBalls.at(x, y) - 1;
        placeholderBalls.at(x, y) = 0;
        if (Object* preview = tileAt(x, y).find("BallPlaceholder")) preview->destroy();
        // A free cell is certain here: with two cells empty there were at most two previews, and
        // one has just been taken away. The displaced ball lands at once as a real one, ahead of
        // the other previews.
        if (run.fields.empty() > 0) {
            const auto [nx, ny] = randomCell(true);
            put(nx, ny, displaced);
            CheckScore();
            // Brings lastScore level, so that CreateNewBalls compares only with the points its own
            // balls make.
            lastScore = run.score;
        }
    }
    CreateNewBalls();
}

void BallsPathfinder::CreateNewBalls() {
    Vars& run = vars(*this);
    if (run.fields.empty() == 0) {
        if (menus) menus->GameOverMenu();
        return;
    }
    // The order matters: landing balls may complete lines, and clearing those first frees cells
    // for the next previews and can save a full board from ending the game.
    ConvertPlaceholderBallsToRealBalls();
    CheckScore();
    CreatePlaceholderBalls(3);
    if (run.score != lastScore) {
        lastScore = run.score;
        play(*this, "blast");
    }
}

void BallsPathfinder::ConvertPlaceholderBallsToRealBalls() {
    Vars& run = vars(*this);
    for (int x = 0; x < placeholderBalls.n; ++x)
        for (int y = 0; y < placeholderBalls.n; ++y)
            if (const int preview = placeholderBalls.at(x, y); preview != 0) {
                // The preview goes even when a ball already holds the cell; in that case no new
                // ball lands.
                placeholderBalls.at(x, y) = 0;
                if (Object* old = tileAt(x, y).find("BallPlaceholder")) old->destroy();
                if (run.fields.at(x, y) == 0) put(x, y, preview - 1);
            }
}

void BallsPathfinder::CreatePlaceholderBalls(int numberOfBallsToCreate) {
    Vars& run = vars(*this);
    const int empty = run.fields.empty();
    if (empty == 0) {
        if (menus) menus->GameOverMenu();
        return;
    }
    // Resets the numbers only. The preview pictures must be gone already, as they are after
    // ConvertPlaceholderBallsToRealBalls.
    placeholderBalls = Cells(run.fields.n);
    // Never asks for more previews than there are empty cells, which keeps randomCell from
    // searching forever.
    for (int left = std::min(empty, numberOfBallsToCreate); left > 0; --left) {
        const auto [x, y] = randomCell(true);
        const int colour = random().below(numberOfBalls);
        placeholderBalls.at(x, y) = colour + 1;
        makeBall(x, y, colour, true);
        if (menus) menus->UpdateNextWaveBallsColor(left - 1, colour);
    }
    for (int hidden = std::min(empty, numberOfBallsToCreate); hidden < 3; ++hidden)
        if (menus) menus->UpdateNextWaveBallsColor(2 - hidden, -1);
}

// Adds the points but leaves lastScore alone, so callers can compare the two to learn whether a
// line went.
void BallsPathfinder::CheckScore() {
    Vars& run = vars(*this);
    run.score += removeLines(run.fields, [this](int x, int y) {
        Object& tile = tileAt(x, y);
        if (Object* ball = tile.find("Ball")) {
            // The colour is copied before the ball is destroyed, to tint its burst.
            const Color tint = ball->get<Sprite>()->tint;
            burst(scene(), tile.worldPosition(),
                  {.colors = {tint, tint, palette::white}, .count = 14, .speed = {1, 3.5f}, .size = {0.08f, 0.2f}});
            ball->destroy();
        }
    });
    if (menus) menus->UpdateScore();
}

}  // namespace tembarol::lines
