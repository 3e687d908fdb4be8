/*
 * Holds the week's events in a fixed table and picks one by the day's number. The texts repeat the
 * amounts of the gifts, so the two must be changed together: 1000 points with a gift of 500 make
 * the 1500 that Wednesday's text promises. Saturday, Sunday and Monday carry no gift here.
 */
#include "local_server/world/events.h"

namespace tembarol::server {
namespace {

// From Thursday, the weekday of day 0.
constexpr Event week[]{
    {"Perşembe",
     "anahtar",
     "+2 Anahtar",
     "Anahtar Günü",
     "Günün ilk 1000 puanı 2 sandık anahtarı da kazandırır.",
     {.keys = 2}},
    {"Cuma",
     "onjeton",
     "+10 Jeton",
     "Jeton Yağmuru",
     "Günün ilk 1000 puanı fazladan 10 jeton kazandırır.",
     {.tokens = 10}},
    {"Cumartesi", "onpuan", "+10", "Bonus Cumartesi", "Günlük 10.000 puanı geçenlerin bonusu 5 yerine 10 puan."},
    {"Pazar", "onbespuan", "+15", "Süper Pazar", "Günlük 10.000 puanı geçenlerin bonusu 5 yerine 15 puan."},
    {"Pazartesi", "yok", "", "Görev Günü", "Haftaya görevlerle başla: tamamladığın her görev 1 jeton."},
    {"Salı",
     "puan",
     "+5000 Çiftlik Puanı",
     "Hasat Günü",
     "Günün ilk 1000 puanı fazladan 5000 çiftlik puanı kazandırır.",
     {.farmPoints = 5000}},
    {"Çarşamba",
     "aylik",
     "+500 Puan",
     "Liderlik Günü",
     "Günün ilk 1000 puanı sıralamaya 1500 puan olarak yazılır.",
     {.points = 500}},
};

}  // namespace

const Event& eventOn(Number day) {
    // Day 11 gives 11 % 7 = 4, a Monday. The day must not be negative, because the cast to
    // unsigned comes before the remainder.
    return week[static_cast<std::size_t>(day) % std::size(week)];
}

}  // namespace tembarol::server
