#include "account/social/leaderboards.h"

#include "account/form.h"
#include "core/log.h"
#include "core/text.h"
#include "look/look.h"
#include "shell/game_registry.h"
#include "shell/kept_objects.h"
#include "shell/menu/covers.h"
#include "shell/net/request.h"
#include "shell/text/diller.h"

namespace tembarol::account {
namespace {

using namespace look;
using enum GameId;

struct DailyGame {
    GameId game;
    int scoreField;  ///< The rank follows it.
    Line title, description;
};

// In the order of `goster`; the reply lists the stack tower, the bomb escape and the ring orbit the other way round.
constexpr std::array<DailyGame, DailyGameScoresScreen::gameCount> dailyGames{{
    {KnowledgeArena, 0, line::arenaName, line::arenaInfo},
    {Hangman, 2, line::hangmanName, line::hangmanInfo},
    {PictureWord, 4, line::pictureWordName, line::pictureWordInfo},
    {NumberGuess, 6, line::numberGuessName, line::numberGuessInfo},
    {VisualMemory, 8, line::memoryName, line::memoryInfo},
    {ThreeCups, 10, line::threeCupsName, line::threeCupsInfo},
    {WhackAMole, 12, line::moleName, line::moleInfo},
    {DinoRunner, 14, line::dinoName, line::dinoInfo},
    {QuickAddition, 16, line::quickAdditionName, line::quickAdditionInfo},
    {BlockStacking, 18, line::blockStackingName, line::blockStackingInfo},
    {FlappingBird, 20, line::birdName, line::birdInfo},
    {FruitSlicing, 22, line::fruitSlicingName, line::fruitSlicingInfo},
    {Game2048, 24, line::game2048Name, line::game2048Info},
    {RotatingBlade, 26, line::bladeName, line::bladeInfo},
    {StickBridge, 28, line::bridgeName, line::bridgeInfo},
    {RingOrbit, 34, line::ringOrbitName, line::ringOrbitInfo},
    {BombEscape, 32, line::bombEscapeName, line::bombEscapeInfo},
    {StackTower, 30, line::stackTowerName, line::stackTowerInfo},
    {AimAndLaunch, 36, line::launchName, line::launchInfo},
    {ColourRain, 38, line::colorRainName, line::colorRainInfo},
    {CatchTheThief, 40, line::thiefName, line::thiefInfo},
    {Dodging, 42, line::dodgingName, line::dodgingInfo},
    {ColourTower, 44, line::colorTowerName, line::colorTowerInfo},
    {PlanetDefence, 46, line::planetDefenceName, line::planetDefenceInfo},
    {Snake, 48, line::snakeName, line::snakeInfo},
}};
constexpr int dailyFields = 50;

constexpr Line generalRanking{86}, dailyRanking{87};

/// Gold, silver and bronze.
constexpr Color placeColors[] = {palette::gold, Color::hex(0xB8C2D9), Color::hex(0xD98A4E)};

}  // namespace

void buildLeaderboardMenuScene(Scene& scene) {
    const Screen frame = accountScreen(scene, "Lider Tablosu");
    auto& menu = frame.canvas.object().attach<LeaderboardMenuScreen>();
    menu.geri = frame.back;
    const ui::Widget choices = frame.body().column(40, Align::Centre);
    popsIn(choices.image("Podium", "look/podium").size(420));
    menu.t1 = tile(choices, "skorTablosu", "Genel Sıralama", "look/trophy", palette::violet).height(300);
    menu.t2 = tile(choices, "gunluk", "Günlük Skorlar", "look/star", palette::pink).height(300);
}

void LeaderboardMenuScreen::onStart() {
    diller(*this, {{t1, generalRanking}, {t2, dailyRanking}});
    t1.onClick(*this, &LeaderboardMenuScreen::skorTablosu);
    t2.onClick(*this, &LeaderboardMenuScreen::gunluk);
    geri.onClick(*this, &LeaderboardMenuScreen::anamenuDon);
}

void LeaderboardMenuScreen::skorTablosu() {
    scene().load("liderTablosu");
}

void LeaderboardMenuScreen::gunluk() {
    scene().load("lGunlukPuanlar");
}

void LeaderboardMenuScreen::anamenuDon() {
    scene().load("AnaProfil");
}

void buildLeaderboardScene(Scene& scene) {
    const auto [frame, board] = formScreen(scene, "Lider Tablosu", "geriDon", &LeaderboardScreen::geriDonBtn);
    board.t1 = frame.title;
    const ui::Widget card = frame.card;

    const ui::Widget podium = card.group("Podium").height(330).row(18);
    std::array<ui::Widget*, 3> names{&board.bir, &board.iki, &board.uc},
        scores{&board.birskor, &board.ikiskor, &board.ucskor};
    for (int i = 0; i < 3; ++i) {
        const ui::Widget step =
            podium.panel(fmt::format("Place{}", i + 1), surface::well).weight(1).column(8).padding(12);
        const ui::Widget medal = step.panel("Medal", surface::raised(placeColors[i], 1000)).size(110);
        medal.label("Number", std::to_string(i + 1), type::lightTitle.oneLine());
        *names[i] =
            step.label(std::array{"bir", "iki", "uc"}[i], "", type::body.with(&TextStyle::bold, true)).height(90);
        *scores[i] = step.label(std::array{"birskor", "ikiskor", "ucskor"}[i], "", type::caption).height(50);
    }

    const ui::Widget own = card.panel("Own", surface::flat(palette::night, 36)).height(110).row(20).padding(36, 0);
    board.t2 = own.label("t2", "Senin Puanın: ", type::lightBody.left().oneLine()).weight(1);
    board.seninSkor = own.label("seninSkor", "", type::lightHeading.colored(palette::gold).oneLine()).width(400);

    board.t3 = card.label("t3", "Zirveyi Kovalayanlar", type::heading.left()).height(70);
    const ui::Widget heads = card.group("Heads").height(50).row();
    board.t4 = heads.label("t4", "Oyuncu", type::caption.left()).weight(2);
    board.t5 = heads.label("t5", "Oyuncu", type::caption.left()).width(0).hide();
    board.t6 = heads.label("t6", "Oyuncu", type::caption).width(0).hide();
    const ui::Widget lists = card.scrollView("Lists").height(620);
    const ui::Widget content = lists.content().column(10);
    for (const auto& [names, points, name] : {std::tuple{&board.adsiralama, &board.puansiralama, "First"},
                                              {&board.adsiralama2, &board.puansiralama2, "Second"}}) {
        const ui::Widget row = content.panel(name, surface::well).fitHeight().row(0).padding(28, 20);
        *names = row.label(name == std::string_view("First") ? "adsiralama" : "adsiralama2", "",
                           type::body.left().with(&TextStyle::lineHeight, 1.5f))
                     .fitHeight()
                     .weight(2);
        *points = row.label(name == std::string_view("First") ? "puansiralama" : "puansiralama2", "",
                            type::body.colored(palette::violet)
                                .with(&TextStyle::lineHeight, 1.5f)
                                .with(&TextStyle::align, Align::End))
                      .fitHeight()
                      .weight(1);
    }
}

void LeaderboardScreen::onStart() {
    diller(*this, {{t1, line::leaderboardTitle},
                   {t2, line::yourScore},
                   {t3, line::runnersUp},
                   {t4, line::player},
                   {t5, line::player},
                   {t6, line::player}});
    run(loadTexts());
    pushInterstitial(*this);
    geriDonBtn.onClick(*this, &LeaderboardScreen::geriDon);
    gelenDegisken = userId(*this);
    run(kontrolEt());
}

void LeaderboardScreen::update() {
    if (backKeyHeld(*this)) geriDon();
}

void LeaderboardScreen::geriDon() {
    scene().load("AnaProfil");
}

Sequence LeaderboardScreen::loadTexts() {
    co_await seconds(0);
    const Fields& text = contentText(*this);
    birhata = text.get(line::requestFailed.number);
    puan = text.get(line::pointsUnit.number);
    internet = text.get(line::noNetwork.number);
    if (offline_)
        for (const ui::Widget& place : {bir, iki, uc}) place.setText(internet);
}

Sequence LeaderboardScreen::kontrolEt() {
    if (!online(*this)) {
        offline_ = true;
        for (const ui::Widget& place : {bir, iki, uc}) place.setText(internet);
        co_return;
    }
    const Reply top = co_await request(*this, Server::Main, "t1a2/skorgoster.php").with("id", gelenDegisken).send();
    for (const auto& [script, names, points] : {std::tuple{"t1a2/altsiralama.php", adsiralama, puansiralama},
                                                {"t1a2/altsiralama2.php", adsiralama2, puansiralama2}}) {
        const Reply lower = co_await request(*this, Server::Main, script).send();
        if (!lower.ok()) co_return;
        const Fields columns = lower.strippedList();
        const std::string nameColumn = columns[0], pointColumn = columns[1];
        names.setText(text::shownNames(nameColumn));
        points.setText(pointColumn);
    }
    if (!top.ok()) {
        seninSkor.setText(birhata);
        co_return;
    }
    const Fields fields = top.strippedList();
    const std::string own = fields[12];
    const auto scored = [&](int field) { return fields[field] + " " + puan; };
    bir.setText("1. " + text::shownName(fields[0])), birskor.setText(scored(1));
    iki.setText("2. " + text::shownName(fields[2])), ikiskor.setText(scored(3));
    uc.setText("3. " + text::shownName(fields[4])), ucskor.setText(scored(5));
    seninSkor.setText(own + " " + puan);
    log::info("Gelen:{}", fields[0]);
}

void buildDailyScoresScene(Scene& scene) {
    const Screen frame = accountScreen(scene, "Günün Skorları");
    auto& daily = frame.canvas.object().attach<DailyGameScoresScreen>();
    daily.geri = frame.back;
    daily.t14 = frame.title;
    const ui::Widget body = frame.body().column(24);

    const ui::Widget table = card(body, "tablo").height(600).column(12).padding(48, 36);
    daily.baslik = table.label("baslik", "", type::title.left().oneLine()).height(80);
    daily.aciklama = table.label("aciklama", "", type::body.left()).height(110);
    daily.puan = table.label("puan", "", type::heading.colored(palette::violet).left().oneLine()).height(64);
    const ui::Widget rank = table.group("Rank").height(90).row(16, Align::Start);
    daily.t15 = rank.label("t15", "Sıralaman", type::body.left().oneLine()).width(300);
    const ui::Widget badge = rank.panel("Badge", surface::flat(palette::gold)).size(200, 80);
    daily.siralamayazi = badge.label("siralama", "-", type::heading.oneLine());
    daily.t16 = table.label("t16", "", type::caption.left()).height(150);

    const ui::Widget grid = coverGrid(body.group("Games").weight(1), "Oyunlar");
    for (int i = 0; i < DailyGameScoresScreen::gameCount; ++i) {
        const GameInfo& info = gameInfo(dailyGames[i].game);
        daily.gameButtons[i] = coverTile(grid, fmt::format("goster{}", i + 1), info.listScene, info.title);
    }
}

void DailyGameScoresScreen::onStart() {
    std::vector<LabelText> labels{
        {t14, line::dailyScoresTitle},
        {t15, line::yourRank},
        {t16, line::dailyHintChoose, "\n", line::dailyHintUpload, "\n", line::dailyHintReset}};
    for (int i = 0; i < gameCount; ++i) {
        labels.push_back({gameButtons[i].find("Text"), dailyGames[i].title});
        gameButtons[i].onClick(*this, [this, i] { goster(i + 1); });
    }
    diller(*this, std::move(labels));
    run(loadTexts());
    geri.onClick(*this, &DailyGameScoresScreen::anamenuDon);
    gelenDegisken = userId(*this);
    run(kontrolEt());
}

void DailyGameScoresScreen::anamenuDon() {
    scene().load("AnaProfil");
}

Sequence DailyGameScoresScreen::loadTexts() {
    co_await seconds(0);
    const Fields& text = contentText(*this);
    seninpuan = text.get(line::yourScore.number);
    for (int i = 0; i < gameCount; ++i)
        texts_[i] = {text.get(dailyGames[i].title.number), text.get(dailyGames[i].description.number)};
}

Sequence DailyGameScoresScreen::kontrolEt() {
    if (!online(*this)) co_return;
    const Reply reply =
        co_await request(*this, Server::Main, "t1a2/gunlukskorlar.php").with("id", gelenDegisken).send();
    if (!reply.ok()) co_return;
    const Fields fields = reply.strippedList();
    if (fields.size() < dailyFields) co_return;
    for (int i = 0; i < gameCount; ++i)
        scores_[i] = {fields[dailyGames[i].scoreField], fields[dailyGames[i].scoreField + 1]};
    goster(1);
}

void DailyGameScoresScreen::goster(int n) {
    if (n < 1 || n > gameCount) return;
    const int i = n - 1;
    baslik.setText(texts_[i].title);
    aciklama.setText(texts_[i].description);
    puan.setText(seninpuan + scores_[i].first);
    siralamayazi.setText(scores_[i].second);
    for (int other = 0; other < gameCount; ++other)
        gameButtons[other].find("Frame").setColor(other == i ? palette::gold : palette::mist);
}

}  // namespace tembarol::account
