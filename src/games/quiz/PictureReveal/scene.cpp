/*
 * Lays out the picture round: the question, a framed picture under a grid of numbered tiles, the
 * line for the remaining lifts, the word and the letter keyboard. The picture starts out empty and
 * the lift line blank, as PictureRevealWordGame fills both when it chooses its word. The tiles are
 * children of the picture, so they are placed relative to its corner and found through it.
 */
#include "games/quiz/PictureReveal/scene.h"

#include "games/quiz/PictureReveal/picture_reveal.h"
#include "games/quiz/common/play_screen.h"
#include "shell/text/design_texts.h"

namespace tembarol::picture_reveal {
namespace {

using namespace look;

constexpr quiz::ResultScreens results{.game = GameId::PictureWord,
                                      .title = "Resmi Bul",
                                      .playScene = "ResimBul",
                                      .ground = Backdrop::Day,
                                      .fillsLabels = false};

// The rows follow from tileCount: 16 tiles in 4 columns make 4 rows, which fill the square
// picture. Another tile count needs a matching column count here.
constexpr int tileColumns = 4;
constexpr float pictureSize = 560, pictureTop = 450;

}  // namespace

void buildScene(Scene& scene) {
    const ui::Widget canvas = quiz::playScreen<PictureRevealWordGame>(scene, results, {.backName = "geriDon"});
    canvas.label("soru", designText(scene, "Resimde ne var?"), type::hud.sized(56)).sides(margin).top(350).height(80);

    // The frame reaches 20 beyond the picture above and below: 430 to 1030 around 450 to 1010.
    canvas.panel("Frame", surface::card).width(pictureSize + 40).top(pictureTop - 20).height(pictureSize + 40);
    const ui::Widget picture = canvas.image("resim", Picture()).size(pictureSize).top(pictureTop);
    const float tile = pictureSize / tileColumns;
    for (int n = 0; n < PictureRevealWordGame::tileCount; ++n) {
        const BoxStyle face{.color = palette::violet.lighter(0.1f),
                            .bottom = palette::violet.darker(0.15f),
                            .radius = 6,
                            .border = 4,
                            .borderColor = palette::lilac};
        // A tile measures 560 / 4 = 140. For n = 6, the tile named "7", column 2 and row 1 give
        // left 280 and top 140.
        const ui::Widget cover = picture.panel(std::to_string(n + 1), face)
                                     .left((n % tileColumns) * tile)
                                     .top((n / tileColumns) * tile)
                                     .size(tile);
        cover.label("Mark", "?", type::lightTitle.sized(70).colored(palette::lilac)).passThrough();
        // Does nothing by itself; the game attaches the real handler in prepare().
        cover.onClick([] {});
    }
    canvas.label("Hak", "", type::hud.sized(44)).sides(margin).top(pictureTop + pictureSize + 22).height(56);
    quiz::wordLabel(canvas, 1090);
    quiz::letterKeyboard(canvas, 1290);
}

void buildWonScene(Scene& scene) {
    quiz::buildWonScreen(scene, results);
}

void buildLostScene(Scene& scene) {
    quiz::buildLostScreen(scene, results);
}

}  // namespace tembarol::picture_reveal
