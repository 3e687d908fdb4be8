#include "games/grid/Game2048/game.h"
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol::game2048 {
namespace {

using testing::Eq;
using testing::Gt;
using testing::Lt;

class Game2048Test : public AppTest {
protected:
    GameManager7& game() { return behaviour<GameManager7>(); }
    TileBoard& board() { return behaviour<TileBoard>(); }
    bool over() { return !board().enabled(); }

    /// A key, then the slide and the wait after it.
    void press(KeyCode code) {
        key(code);
        stepSeconds(0.15f);
    }

    /// Down and left, and right or up only when those are stuck: a corner player.
    void playCorner(const std::function<bool()>& done) {
        for (int moves = 0; moves < 3000 && !done() && !over(); ++moves) {
            for (const KeyCode code : {KeyCode::Down, KeyCode::Left, KeyCode::Right, KeyCode::Up}) {
                const std::size_t before = board().tiles().size();
                const int score = game().score();
                press(code);
                if (board().tiles().size() != before || game().score() != score || over()) break;
            }
        }
    }

    using Numbers = std::array<std::array<int, 4>, 4>;  ///< By column, then row.

    /// What a move would do: the board it leaves before its new tile, and the points it scores, or -1 when it would
    /// move nothing. The rows are slid toward the left after turning the board so that the move points left.
    std::pair<Numbers, int> slide(KeyCode code) {
        const auto cell = [code](int i, int j) {
            return code == KeyCode::Left    ? std::pair{j, i}
                   : code == KeyCode::Right ? std::pair{3 - j, i}
                   : code == KeyCode::Up    ? std::pair{i, j}
                                            : std::pair{i, 3 - j};
        };
        Numbers after{};
        int points = 0;
        bool moves = false;
        for (int i = 0; i < 4; ++i) {
            std::array<int, 4> line{};
            std::vector<int> kept;
            for (int j = 0; j < 4; ++j) {
                const auto [x, y] = cell(i, j);
                line[j] = board().numberAt(x, y);
                if (line[j]) kept.push_back(line[j]);
            }
            for (std::size_t j = 0; j + 1 < kept.size(); ++j) {
                if (kept[j] != kept[j + 1]) continue;
                points += kept[j] *= 2;
                kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(j) + 1);
                moves = true;
            }
            for (int j = 0; j < 4; ++j) {
                const int number = j < std::ssize(kept) ? kept[j] : 0;
                moves = moves || number != line[j];
                const auto [x, y] = cell(i, j);
                after[x][y] = number;
            }
        }
        return {after, moves ? points : -1};
    }
    int pointsOf(KeyCode code) { return slide(code).second; }

    /// Always the move that scores least: it jams the board early. Every move scores what the rules say: a tile
    /// merges once in a move, and the pair nearest the wall merges first.
    void playBadly() {
        for (int moves = 0; moves < 3000 && !over(); ++moves) {
            std::optional<std::pair<int, KeyCode>> best;
            for (const KeyCode code : {KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right})
                if (const int points = pointsOf(code); points >= 0 && (!best || points < best->first))
                    best = {points, code};
            if (!best) break;
            const int score = game().score();
            press(best->second);
            EXPECT_THAT(game().score(), Eq(score + best->first));
        }
    }
};

TEST_F(Game2048Test, TheWinCountsOnceAndTheRoundGoesOnToTheEnd) {
    open("2048");
    EXPECT_THAT(player().o2048i, Eq(2));  // The first round's play is counted twice.
    playCorner([&] { return game().score() > 250; });
    ASSERT_THAT(game().score(), Gt(250));
    EXPECT_THAT(game().devam2(), Eq(1));
    EXPECT_THAT(player().o2048k, Eq(1));
    EXPECT_THAT(player().o204825, Eq(1));
    EXPECT_THAT(settings().get(key::gunlukGorev), Eq(1));

    playCorner([] { return false; });
    ASSERT_TRUE(over());
    stepSeconds(2);
    EXPECT_TRUE(visible("GameOver"));
    EXPECT_TRUE(visible("yenioyun"));
    const PlayerData player = this->player();
    EXPECT_THAT(player.o2048k, Eq(1));
    EXPECT_THAT(player.o2048y, Eq(0));
    EXPECT_THAT(player.o2048skor, Eq(game().score()));
    EXPECT_THAT(player.bespuanSkor, Eq(0));  // The win gives no points.
    EXPECT_THAT(settings().get(hiscore), Eq(game().score()));

    // A new game clears the board and the panel, and counts one play.
    tap("yenioyun");
    step(2);
    EXPECT_FALSE(visible("GameOver"));
    EXPECT_THAT(board().tiles().size(), Eq(2u));
    EXPECT_THAT(this->player().o2048i, Eq(3));
}

TEST_F(Game2048Test, AJammedBoardBelowTheThresholdIsALoss) {
    open("oyun2048");
    // Rounds of bad play until one jams below the threshold; each round is judged on its own.
    int losses = 0, wins = 0, rounds = 0;
    while (losses == 0 && rounds < 12) {
        if (rounds++ > 0) {
            tap("NewGame");
            step();
        }
        playBadly();
        ASSERT_TRUE(over());
        losses += game().score() < 250;
        wins += game().score() > 250;
    }
    ASSERT_THAT(losses, Eq(1));
    // A new game right away keeps the fading panel away.
    tap("NewGame");
    stepSeconds(2);
    EXPECT_FALSE(visible("GameOver"));
    const PlayerData player = this->player();
    EXPECT_THAT(player.o2048i, Eq(rounds + 2));
    EXPECT_THAT(player.o2048y, Eq(losses));
    EXPECT_THAT(player.o2048k, Eq(wins));
    EXPECT_THAT(player.o2048skor, Eq(settings().get(hiscore)));
}

TEST_F(Game2048Test, OneSwipeIsOneMove) {
    open("2048");
    const Vec2 centre = pointOf("Tray");
    // Too short to count.
    drag(centre, centre + Vec2{30, 0}, 0.2f);
    stepSeconds(0.3f);
    EXPECT_THAT(board().tiles().size(), Eq(2u));
    // A long swipe each way moves the board once, with one new tile after a move and none after a swipe that moves
    // nothing; a move in every frame of it would slide further and add more.
    const std::pair<Vec2, KeyCode> swipes[] = {{{400, 0}, KeyCode::Right}, {{-400, 0}, KeyCode::Left},
                                               {{0, 400}, KeyCode::Up},    {{0, -400}, KeyCode::Down},
                                               {{0, -400}, KeyCode::Down}, {{400, 0}, KeyCode::Right}};
    int moved = 0;
    for (const auto& [way, code] : swipes) {
        const auto [expected, points] = slide(code);
        const int score = game().score();
        drag(centre - way / 2.f, centre + way / 2.f, 0.6f);
        stepSeconds(0.3f);
        int added = 0;
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y) {
                const int now = board().numberAt(x, y);
                if (now == expected[x][y]) continue;
                EXPECT_THAT(expected[x][y], Eq(0)) << x << "," << y;
                EXPECT_TRUE(now == 2 || now == 4) << now;
                ++added;
            }
        EXPECT_THAT(added, Eq(points < 0 ? 0 : 1));
        EXPECT_THAT(game().score(), Eq(score + std::max(points, 0)));
        moved += points >= 0;
    }
    EXPECT_THAT(moved, Gt(2));
}

}  // namespace
}  // namespace tembarol::game2048
