/*
 * Holds the game list, the arcade launcher and the game registry against the scenes that the app
 * can open. The press tests load the list or launcher scene again before each button, because a
 * press leaves it. The table of expected pairs gives the list's order: a button's number is its
 * place there, counted from 1. The registry tests look games up by id or key, and the last one
 * matches a game's names with the scene table.
 */
#include "shell/menu/game_list.h"
#include "menu_fixture.h"
#include "shell/game_registry.h"

namespace tembarol {
namespace {

using testing::ElementsAre;

// The game list's buttons, by the number that each passes, and the scenes they open.
constexpr std::pair<const char*, const char*> listed[] = {
    {"OnlineBilgeArenasi", "onlineGiris"},
    {"Koyum", "KoyGiris"},
    {"BilgeArenasi", "BilgiArenasi"},
    {"oyun2048", "oyun2048"},
    {"GorselHafiza", "GorselHafiza"},
    {"Lines2000", "Lines2000"},
    {"ResimBul", "ResimBul"},
    {"RenkliYol", "RenkliYol"},
    {"AdamAsmaca", "ManOyunu"},
    {"UzayEngeli", "UzayEngeli"},
    {"UcBardak", "UcBardak"},
    {"TopuGecir", "TopuGecir"},
    {"SayiTuttum", "SayiTuttum"},
    {"KamyonYukle", "KamyonYukle"},
    {"BeyinGocu", "BeyinGocu"},
    {"BuzluBardak", "BuzluBardak"},
    {"ToprakAlti", "ToprakAlti"},
    {"TopYakala", "TopYakala"},
    {"Dino", "Dino"},
    {"PinPon", "PinPon"},
    {"BlokYerlestir", "BlokYerlestir"},
    {"UzayGecitleri", "UzayGecitleri"},
    {"KeskinKenar", "KeskinKenarMenu"},
    {"Bloklar", "Bloklar"},
    {"UzayanSopa", "UzayanSopa"},
    {"KupleriYokEt", "KupleriYokEt"},
    {"GokKule", "GokKule"},
    {"ToplaTirman", "ToplaTirman"},
    {"BombadanKac", "BombadanKacMenu"},
    {"RenkliKupler", "RenkliKupler"},
    {"Atom", "AtomMenu"},
    {"Sudoku", "SudokuMenu"},
    {"Firlayiver", "FirlayiverMenu"},
    {"Tistis", "Tistis"},
    {"HirsiziYakala", "HirsiziYakala"},
    {"UzaySavasi", "UzaySavasi"},
    {"HizliToplama", "HizliToplama"},
    {"ZipirTop", "ZipirTop"},
    {"KeskinKilic", "KeskinKilic"},
    {"EngeldenKac", "EngeldenKac"},
    {"RenkCumbusu", "RenkCumbusuMenu"},
    {"AnaProfil", "AnaProfil"},
};

// Number 1 is listed[0], OnlineBilgeArenasi, and number 42 is listed[41], AnaProfil. The order of
// the table therefore matters as much as its contents: swapping two rows breaks the check of the
// button name.
TEST_F(MenuTest, EachGameListButtonOpensItsScene) {
    // An ASSERT, since the loop indexes the table by number and must not run when the two lengths
    // differ.
    ASSERT_EQ(gameList().size(), std::size(listed));
    for (int number = 1; number <= gameListSize; ++number) {
        const auto& [button, opened] = listed[number - 1];
        EXPECT_EQ(gameListEntry(number)->button, button);
        load("MiniOyunlar");
        EXPECT_EQ(sceneOpenedBy(button), opened) << "number " << number;
    }
}

TEST_F(MenuTest, GameListNumbersOutsideTheListOpenNothing) {
    load("MiniOyunlar");
    // The neighbours of the valid range 1 to 42, and a negative number.
    for (const int number : {0, 43, -1}) {
        behaviour<GameListScreen>().SayfaAc(number);
        step();
        EXPECT_EQ(scene().name(), "MiniOyunlar") << number;
    }
    // The last valid number does open its scene, so the unchanged scene above comes from the range
    // check and not from a handler that does nothing.
    behaviour<GameListScreen>().SayfaAc(42);
    step();
    EXPECT_EQ(scene().name(), "AnaProfil");
}

TEST_F(MenuTest, TheLauncherOpensTheTwelveArcadeGamesByName) {
    const char* launched[] = {"ColorBlocks",    "ColorCube",     "Quorrin",       "BrickBreaker",
                              "ShiftTheShape",  "IceCubeJump",   "CatchTheBalls", "EndlessMaze",
                              "ThroughTheHoop", "FillTheTrucks", "Lines",         "ColorRun"};
    load("MiniOyunlar");
    EXPECT_EQ(sceneOpenedBy("Atari"), launcherScene);
    for (const char* game : launched) {
        load(launcherScene);
        EXPECT_EQ(sceneOpenedBy(game), game);
    }
    load(launcherScene);
    EXPECT_EQ(sceneOpenedBy("geri"), "AnaProfil");
    // Catches a game added to the launcher without a row in the table above.
    EXPECT_EQ(launcherGames().size(), std::size(launched));
}

// The menu's own layout texts, the covers and the sample adverts are in the language files too, not only the lines
// that the menu's language step names.
TEST_F(MenuTest, TheMenuAndItsGameScreensSpeakEnglish) {
    settings().put("dil", std::string("us"));
    openMenu();
    EXPECT_EQ(text("Eylemler/online/Text"), "Online Duel");
    EXPECT_EQ(text("Diger/burclarBtn/Text"), "Horoscope");
    // The expected number comes from the registry, so adding a game does not break this line.
    EXPECT_EQ(text("oyunlar/Note"), std::to_string(allGames().size()) + " games are waiting for you");
    EXPECT_EQ(text("oyunPanel/Body/Liste/Kapaklar/Content/yilan/Text"), "Snake");

    load("MiniOyunlar");
    step(2);
    EXPECT_EQ(text("Canvas/Title"), "All Games");
    EXPECT_EQ(text("Koyum/Text"), "My Village");
    EXPECT_EQ(text("HirsiziYakala/Text"), "Catch the Thief");

    load("GameLauncher");
    step(2);
    EXPECT_EQ(text("Canvas/Title"), "Arcade Hall");
    EXPECT_EQ(text("FillTheTrucks/Text"), "Load the Trucks");
}

// ElementsAre compares the order too: the name that sceneNames puts first is part of what is
// tested.
TEST(GameRegistry, GamesWithTwoNamesRegisterBoth) {
    EXPECT_THAT(sceneNames(GameId::Snake), ElementsAre("yilan", "Tistis"));
    EXPECT_THAT(sceneNames(GameId::Sudoku), ElementsAre("SudokuMenu"));
    EXPECT_THAT(sceneNames(GameId::BallVolley), ElementsAre("Quorrin", "KupleriYokEt"));
    EXPECT_THAT(sceneNames(GameId::PictureWord), ElementsAre("ResimBul"));
    // The two keys of a game can differ. Here kupleripatlat finds the game and kuppatlat is its
    // statistics key, which finds nothing when used as an overlay key.
    EXPECT_EQ(gameWithOverlayKey("kupleripatlat")->statisticsKey, "kuppatlat");
    EXPECT_EQ(gameWithOverlayKey("kuppatlat"), nullptr);
    // A game that gains or loses its overlay key changes this count.
    EXPECT_EQ(std::ranges::count_if(allGames(), [](const GameInfo& game) { return !game.overlayKey.empty(); }), 30);
}

TEST_F(MenuTest, BothNamesOfAGameOpenTheSameScreen) {
    const SceneTable& table = scene().table();
    // Gives the position of the scene entry that carries the name, or -1 when no entry does. Two
    // names of one entry give the same position.
    const auto indexOf = [&](const std::string& name) {
        for (std::size_t index = 0; index < table.size(); ++index)
            if (std::ranges::count(table[index].names, name)) return static_cast<int>(index);
        return -1;
    };
    for (const GameInfo& game : allGames()) {
        const std::vector<std::string> names = sceneNames(game.id);
        // A game that is not built yet has neither name; one that is has both, on one screen.
        const int first = indexOf(names.front());
        // If just one of two names were registered, one position would be -1 and the other not, so
        // the comparison fails.
        for (const std::string& name : names) EXPECT_EQ(indexOf(name), first) << game.title << ": " << name;
    }
}

}  // namespace
}  // namespace tembarol
