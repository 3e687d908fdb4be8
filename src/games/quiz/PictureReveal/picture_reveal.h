#pragma once

#include "games/quiz/common/word_round.h"

namespace tembarol::picture_reveal {

/// One numbered picture and the word that names it: "1~Ceylan" in content/games/PictureReveal/pictures.txt.
struct Entry {
    std::string number;
    std::string word;

    /// The picture resource "resimbul/<number>".
    Picture picture() const { return "resimbul/" + number; }
};
std::vector<Entry> readEntries(const Platform& platform);

/// The play screen: the picture "Canvas/resim" under its tiles "Canvas/resim/1" to "Canvas/resim/16".
class PictureRevealWordGame : public quiz::WordRound {
public:
    static constexpr int tileCount = 16;
    static constexpr int tilesToLift = 2;  ///< Beside the one lifted at the start.

    explicit PictureRevealWordGame(GameRewardFrame& frame)
        : WordRound(frame, {"ResimBulBitti", "ResimBulKazanamadi"}) {}

    int hak = tilesToLift;  ///< Tiles the player may still lift.
    std::string resim;      ///< The number of the picture shown.

    /// Lifts tile `number`, 1 to 16, while the player has lifts left.
    void kazi(int number);
    /// Lifts every tile: the whole picture shows.
    void herseyiac();

private:
    void prepare(ui::Widget canvas) override;
    void chooseWord() override;
    void onRoundOver(bool won) override;
    void showLifts();

    ui::Widget picture_, lifts_;
    std::array<ui::Widget, tileCount> tiles_;
};

}  // namespace tembarol::picture_reveal
