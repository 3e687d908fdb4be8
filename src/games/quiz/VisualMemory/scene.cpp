/*
 * Lays out the card table and its two result screens, all three from the one `results` record. The
 * cards are built without animals; VisualMemoryGame finds them by name, "kart1" onwards, when it
 * starts, then deals the pictures and sets the handlers. Names and `cardCount` must therefore stay
 * in step with that class.
 */
#include "games/quiz/VisualMemory/scene.h"

#include "games/quiz/VisualMemory/visual_memory.h"
#include "games/quiz/common/play_screen.h"

namespace tembarol::visual_memory {
namespace {

using namespace look;

constexpr quiz::ResultScreens results{.game = GameId::VisualMemory,
                                      .title = "Görsel Hafıza",
                                      .playScene = "GorselHafiza",
                                      .levelPoints = {15, 20, 20, 25, 30},
                                      .ground = Backdrop::Forest,
                                      .fanfareAlways = true};

constexpr int columns = 4;
constexpr float cardWidth = 228, cardHeight = 262, cardGap = 26, cardsTop = 370;

}  // namespace

void buildScene(Scene& scene) {
    const ui::Widget canvas = quiz::playScreen<VisualMemoryGame>(scene, results);

    // Centres the grid in a width of 1080: four cards take 912 and three gaps 78, which leaves 90,
    // or 45 on each side.
    const float left = (1080 - columns * cardWidth - (columns - 1) * cardGap) / 2;
    // Cards fill the rows from left to right. The last, n = 19, is in column 3 and row 4, at left
    // 807 and top 1522.
    for (int n = 0; n < cardCount; ++n) {
        const ui::Widget card = canvas.panel("kart" + std::to_string(n + 1), surface::raised(palette::paper, 34))
                                    .left(left + (n % columns) * (cardWidth + cardGap))
                                    .top(cardsTop + (n / columns) * (cardHeight + cardGap))
                                    .size(cardWidth, cardHeight);
        // The picture stays empty until the deal. The back is added after it and so covers it.
        card.image("resim", Picture()).inset(30);
        card.image("desen", "games/VisualMemory/back");
        // A card is locked while a pair is checked, and should not fade for it.
        card.onClick([] {}).as<ui::Button>().greys = false;
    }
    // Over the cards once the round is over.
    quiz::blocker(canvas, "engel").top(cardsTop - 20).bottom(0);
}

void buildWonScene(Scene& scene) {
    quiz::buildWonScreen(scene, results);
}

void buildLostScene(Scene& scene) {
    quiz::buildLostScreen(scene, results);
}

}  // namespace tembarol::visual_memory
