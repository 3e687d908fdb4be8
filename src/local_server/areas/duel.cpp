// The online duel's own script: the name of the opponent that the simulated search finds. The duel's bundle report
// and the referee's credit are answered with the other points.

#include <array>

#include "local_server/areas/areas.h"

namespace tembarol::server {
namespace {

constexpr std::array<std::string_view, 16> botNames{"Kaptan Zeka",   "BilgeKuş",    "Yıldız42",      "Soru Avcısı",
                                                    "Mavi Tilki",    "Hızlı Kalem", "Ayşe_K",        "Mert1907",
                                                    "Zeynep.Can",    "KuzeyRüzgar", "Bilgin Baykuş", "Efe_Oyunda",
                                                    "Deniz Yıldızı", "SarıKedi",    "Ece_35",        "Usta Emre"};

}  // namespace

void addDuel(Site& site) {
    site.get("/t1a2/botata.php", [](Call& call) {
        return say(botNames[static_cast<std::size_t>(call.random.below(static_cast<int>(botNames.size())))]);
    });
}

}  // namespace tembarol::server
