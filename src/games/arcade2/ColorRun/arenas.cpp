// The fifteen arenas. Each is 15 units tall: the colour changer across its entry, then its obstacles, then its
// stars. Arenas with index groups hold full-width rows, one piece of each in the entry colour; the others leave
// real gaps to steer through.
#include "games/arcade2/ColorRun/color_run.h"

namespace tembarol::color_run {
namespace {

constexpr float fieldHalf = 3.2f;  // Rows reach past the ball's widest reach.

enum class Motion { Still, Slide, Spin };

struct Piece {
    float x, y, width;
    Motion motion = Motion::Still;
};

struct Design {
    std::vector<Piece> pieces;
    std::vector<std::pair<int, int>> groups;  ///< Sprite indexes, the changer being 0.
    std::vector<Vec2> stars;
};

/// A row of `count` pieces across the whole field at height y.
std::vector<Piece> row(int count, float y) {
    std::vector<Piece> pieces;
    const float width = 2 * fieldHalf / static_cast<float>(count);
    for (int k = 0; k < count; ++k) pieces.push_back({-fieldHalf + width * (static_cast<float>(k) + 0.5f), y, width});
    return pieces;
}

Design join(std::vector<std::vector<Piece>> rows, std::vector<std::pair<int, int>> groups, std::vector<Vec2> stars) {
    Design design{{}, std::move(groups), std::move(stars)};
    for (auto& r : rows) design.pieces.insert(design.pieces.end(), r.begin(), r.end());
    return design;
}

const std::vector<Vec2> starsLow = {{-2, 3}, {0, 3.5f}, {2, 3}, {-1.2f, 9}, {1.2f, 9}, {-2, 13}, {0, 13.5f}, {2, 13}};

const std::array<Design, arenaCount>& designs() {
    static const std::array<Design, arenaCount> all = {{
        // 1: two bars with a gap between them, then one bar with gaps at its sides.
        {{{-2.1f, 6, 2.2f}, {2.1f, 6, 2.2f}, {0, 11, 2.4f}}, {}, starsLow},
        // 2: five pieces across.
        join({row(5, 7)}, {{1, 5}}, starsLow),
        // 3: a spinning cross in the middle.
        {{{0, 7.5f, 2.6f, Motion::Spin}}, {}, starsLow},
        // 4: three pieces across.
        join({row(3, 7)}, {{1, 3}}, starsLow),
        // 5: two rows of five.
        join({row(5, 5), row(5, 10)}, {{1, 5}, {6, 10}},
             {{-2, 2.5f}, {2, 2.5f}, {0, 7.5f}, {-2, 7.5f}, {2, 7.5f}, {0, 13}, {-2, 13}, {2, 13}}),
        // 6: three across, then two.
        join({row(3, 5), row(2, 10)}, {{1, 3}, {4, 5}},
             {{-2, 2.5f}, {2, 2.5f}, {0, 7.5f}, {-2, 7.5f}, {2, 7.5f}, {0, 13}, {-2, 13}, {2, 13}}),
        // 7: three rows of halves.
        join({row(2, 4), row(2, 8), row(2, 12)}, {{1, 2}, {3, 4}, {5, 6}},
             {{-2, 2.5f}, {2, 2.5f}, {0, 6}, {-2, 6}, {2, 10}, {0, 10}, {-2, 14}, {2, 14}}),
        // 8: one row of halves.
        join({row(2, 7)}, {{1, 2}}, starsLow),
        // 9: halves, then five across.
        join({row(2, 5), row(5, 10)}, {{1, 2}, {3, 7}},
             {{-2, 2.5f}, {2, 2.5f}, {0, 7.5f}, {-2, 7.5f}, {2, 7.5f}, {0, 13}, {-2, 13}, {2, 13}}),
        // 10: five rows of halves.
        join({row(2, 3), row(2, 5.5f), row(2, 8), row(2, 10.5f), row(2, 13)}, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}},
             {{-2, 1.9f}, {2, 4.2f}, {0, 4.2f}, {-2, 6.8f}, {2, 9.2f}, {0, 9.2f}, {-2, 11.8f}, {2, 14}}),
        // 11: bars from alternate walls.
        {{{-1.7f, 4, 3}, {1.7f, 8, 3}, {-1.7f, 12, 3}},
         {},
         {{2, 4}, {-2, 8}, {2, 12}, {0, 2}, {0, 6}, {0, 10}, {0, 14}, {-2, 14}}},
        // 12: two sliding bars.
        {{{-1, 6, 2.4f, Motion::Slide}, {1, 11, 2.4f, Motion::Slide}}, {}, starsLow},
        // 13: two spinning bars.
        {{{0, 5, 3, Motion::Spin}, {0, 11, 3, Motion::Spin}},
         {},
         {{-2.2f, 5}, {2.2f, 5}, {0, 8}, {-2.2f, 11}, {2.2f, 11}, {0, 2}, {0, 14}, {-2, 14}}},
        // 14: blocks with gaps between.
        {{{-2.2f, 5, 1.2f}, {0, 5, 1.2f}, {2.2f, 5, 1.2f}, {-1.2f, 10, 1.2f}, {1.2f, 10, 1.2f}}, {}, starsLow},
        // 15: two small sliding blocks.
        {{{-1, 5, 1.4f, Motion::Slide}, {1, 10, 1.4f, Motion::Slide}}, {}, starsLow},
    }};
    return all;
}

void obstacle(Object& parent, Vec2 at, float width) {
    Object& bar = parent.add("Obstacle").at(at.x, at.y);
    bar.attach<Sprite>("games/ColorRun/bar", Vec2{width - 0.04f, 0.34f}, 4);
    bar.attach<Collider2D>(Collider2D::Box{{width - 0.08f, 0.28f}}).trigger = true;
}

}  // namespace

Object& makeArena(Scene& scene, int n, float y) {
    const Design& design = designs()[static_cast<std::size_t>(std::clamp(n, 1, arenaCount) - 1)];
    Object& arena = scene.add(fmt::format("Arena{}", n)).tagged("Arena").at(0, y);
    Object& changer = arena.add("ChangeColor").at(0, 0.6f);
    changer.attach<Sprite>("games/ColorRun/changer", Vec2{2 * fieldHalf, 0.3f}, 4);
    changer.attach<Collider2D>(Collider2D::Box{{2 * fieldHalf, 0.3f}}).trigger = true;
    changer.attach<EveryFrame>([](Object& self, const Time& time) {
        self.opacity = 0.6f + 0.4f * std::cos(static_cast<float>(time.elapsed) * 4);
    });
    for (const Piece& piece : design.pieces) {
        if (piece.motion == Motion::Spin) {
            Object& hub = arena.add("Spinner").at(piece.x, piece.y);
            hub.attach<RotateTheObstacle>();
            obstacle(hub, {0, 0}, piece.width);
            if (n == 3) {  // A cross.
                obstacle(hub, {0, 0}, piece.width);
                hub.children().back()->rotation = glm::angleAxis(glm::radians(90.f), Vec3{0, 0, 1});
            }
            continue;
        }
        obstacle(arena, {piece.x, piece.y}, piece.width);
        if (piece.motion == Motion::Slide) {
            auto& slide = arena.children().back()->attach<ObstacleLeftRightMovement>();
            slide.startPosition = -fieldHalf + piece.width / 2 + 0.2f;
            slide.endPosition = fieldHalf - piece.width / 2 - 0.2f;
            slide.shouldMoveLeft = piece.x > 0;
        }
    }
    Object& stars = arena.add("Stars");
    for (const Vec2 at : design.stars) {
        Object& star = stars.add("Star").at(at.x, at.y);
        star.attach<Sprite>("games/ColorRun/star", Vec2{0.4f}, 5);
        star.attach<Collider2D>(Collider2D::Circle{0.2f}).trigger = true;
    }
    stars.attach<AreaStarsGenerator>();
    arena.attach<ArenaRandomColorGenerator>().groups = design.groups;
    return arena;
}

}  // namespace tembarol::color_run
