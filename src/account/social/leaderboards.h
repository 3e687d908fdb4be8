#pragma once

#include <array>

#include "engine/ui/widget.h"

namespace tembarol::account {

/// Leads to the overall leaderboard and to the day's scores per game.
class LeaderboardMenuScreen : public Behaviour {
public:
    ui::Widget t1, t2;  ///< The two buttons.
    ui::Widget geri;

    void onStart() override;

    void skorTablosu();
    void gunluk();
    void anamenuDon();
};

/// The top three with their points, the player's own points and two further ranked lists.
class LeaderboardScreen : public Behaviour {
public:
    ui::Widget bir, iki, uc, birskor, ikiskor, ucskor, seninSkor;
    ui::Widget adsiralama, puansiralama, adsiralama2, puansiralama2;
    ui::Widget geriDonBtn;
    ui::Widget t1, t2, t3, t4, t5, t6;

    void onStart() override;
    void update() override;
    void geriDon();

private:
    Sequence loadTexts();
    Sequence kontrolEt();

    std::string puan, birhata, internet;
    bool offline_ = false;  ///< The place labels show the no-network text once it has been read.
    int gelenDegisken = 0;
};

/// The player's score and rank of the day in each of 25 games, one game at a time.
class DailyGameScoresScreen : public Behaviour {
public:
    static constexpr int gameCount = 25;

    ui::Widget baslik, aciklama, puan, siralamayazi;
    ui::Widget t14, t15, t16;
    ui::Widget geri;
    std::array<ui::Widget, gameCount> gameButtons;  ///< Each shows its game's name; `goster` n is the n-th.

    void onStart() override;

    /// Shows game `n`, 1 to 25; any other number changes nothing.
    void goster(int n);
    void anamenuDon();

private:
    struct Texts {
        std::string title, description;
    };

    Sequence loadTexts();
    Sequence kontrolEt();

    std::array<std::pair<std::string, std::string>, gameCount> scores_;  ///< Score and rank, as the reply has them.
    std::array<Texts, gameCount> texts_;
    std::string seninpuan;
    int gelenDegisken = 0;
};

/// Lay out the scenes "liderler", "liderTablosu" and "lGunlukPuanlar".
void buildLeaderboardMenuScene(Scene& scene);
void buildLeaderboardScene(Scene& scene);
void buildDailyScoresScene(Scene& scene);

}  // namespace tembarol::account
