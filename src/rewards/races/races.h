#pragma once

#include <array>

#include "engine/ui/widget.h"

namespace tembarol {
class Scene;
}

/// The race feature: predict the winning car, claim a prize with a code, look back, and the event calendar.
namespace tembarol::rewards {

/// Race information, and the buttons that lead through the race advert to a prediction or a claim.
class RacePredictionHubScreen : public Behaviour {
public:
    ui::Widget uyari, kapat, reklam1, reklam2, cevap, yarisbilgileri;  ///< Warning and its close; predict; claim.
    ui::Widget gecmisBtn, geri;
    int gelenDegisken = 0;
    std::string sonuc;  ///< Field 0 of the race information.

    void onStart() override;
    void kodSayfasi() { askForAdvert(1); }
    void kodSayfasi2() { askForAdvert(2); }
    void uyariKapat() { uyari.hide(); }
    void gecmis();
    void geriDon();

private:
    Sequence bilgicek();
    void askForAdvert(int next);
};

/// Picks the car that will win.
class RaceCarPredictionScreen : public Behaviour {
public:
    ui::Widget blok, uyari, geri;  ///< Blocks the buttons once a car is chosen; the sending notice.
    std::vector<ui::Widget> cars;  ///< Each passes its own car identifier.
    std::vector<std::string> carIds;
    int gelenDegisken = 0;
    std::string ulke;  ///< The chosen car.

    void onStart() override;
    void arabaSec(std::string car);
    void geriDon();

private:
    Sequence tahminEkle(std::string car);
};

/// Claims a prize with a race's code.
class RacePrizeClaimScreen : public Behaviour {
public:
    ui::Widget input, input2, sonuc, onay1, onay2, geri, jetonBtn, anahtarBtn, gonder;  ///< Code; race number; ...
    int gelenDegisken = 0;
    std::string girilen, girilen2;  ///< The typed code and race number.
    std::string hediye = "boş";     ///< The chosen gift, "jeton" or "anahtar".

    void onStart() override;
    void update() override;
    void hediyeSec(std::string gift);
    void kodCheck();
    void geriDon();

private:
    Sequence kodKontrol();
};

/// The player's predictions and the last five races.
class RaceHistoryScreen : public Behaviour {
public:
    ui::Widget tahminler, besyaris, sonuc, izle, input, geri, ara;  ///< Predictions; last five; ...
    std::array<ui::Widget, 5> races;
    int gelenDegisken = 0;
    std::string girilen, url, url2;

    void onStart() override;
    void update() override;
    void butonTikla(std::string race);
    void yarisSorgu();
    void arananYaris();
    void geriDon();

private:
    Sequence kodKontrol();
    Sequence yarisSorgula();
};

/// The race leaderboard.
class RaceScoresScreen : public Behaviour {
public:
    ui::Widget birinci, birinciSkor, ikinci, ikinciSkor, ucuncu, ucuncuSkor;  ///< First to third: name, score.
    ui::Widget nickler, skorlar, seninpuan, geri;  ///< The rest's names and scores; the player's own points.
    ui::Widget nobodyElse;                         ///< Stands in the rest's card while it lists nobody.
    int gelenDegisken = 0;

    void onStart() override;
    void geriDon();

private:
    Sequence kodKontrol();
};

/// The events of the week ahead.
class EventCalendarScreen : public Behaviour {
public:
    ui::Widget icerik, geri;

    void onStart() override;
    void geriDon();

private:
    Sequence kontrolEt();
};

void buildRaceHub(Scene& scene);
void buildCarPrediction(Scene& scene);
void buildPrizeClaim(Scene& scene);
void buildRaceHistory(Scene& scene);
void buildRaceScores(Scene& scene);
void buildEventCalendar(Scene& scene);

}  // namespace tembarol::rewards
