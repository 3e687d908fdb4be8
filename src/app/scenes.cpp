/*
 * Joins the whole app together in one table, where each row pairs the names of a scene with the
 * function that fills an empty Scene for it. Nothing is built here: the rows hold builders, so a
 * scene costs nothing until its builder runs. The rows are grouped by area in the order of the
 * includes above, and nearly every builder comes from one of those areas' own namespaces, with the
 * shell's in the common one. Control therefore passes from a name to a builder, and a new scene
 * needs its header above and a row below.
 */
#include "app/scenes.h"

// Shell
#include "look/look.h"
#include "shell/adverts/side_components.h"
#include "shell/menu/game_list.h"
#include "shell/menu/main_menu_layout.h"
#include "shell/start/entry_screen.h"
#include "shell/start/loading_screen.h"

// Grid, board and tap games
#include "games/grid/BlockStacking/scene.h"
#include "games/grid/Bounce/scene.h"
#include "games/grid/CatchTheThief/scene.h"
#include "games/grid/DinoRunner/scene.h"
#include "games/grid/FlappingBird/scene.h"
#include "games/grid/FruitSlicing/scene.h"
#include "games/grid/Game2048/scene.h"
#include "games/grid/SlidingPuzzle/scene.h"
#include "games/grid/Snake/scene.h"
#include "games/grid/StickBridge/scene.h"
#include "games/grid/Sudoku/scene.h"
#include "games/grid/WhackAMole/scene.h"

// Quiz, word and memory games
#include "games/quiz/KnowledgeArena/scene.h"
#include "games/quiz/NumberGuess/scene.h"
#include "games/quiz/PictureReveal/scene.h"
#include "games/quiz/QuickAddition/scene.h"
#include "games/quiz/ThreeCups/scene.h"
#include "games/quiz/TimedHangman/scene.h"
#include "games/quiz/VisualMemory/scene.h"

// Online duel
#include "duel/scenes.h"

// Rewards and the farm
#include "rewards/scenes.h"

// Account, friends and information
#include "account/avatar_picker.h"
#include "account/help_pages.h"
#include "account/info_pages.h"
#include "account/language_picker.h"
#include "account/leaving_screens.h"
#include "account/login_screen.h"
#include "account/password_screens.h"
#include "account/registration_screen.h"
#include "account/social/chat_page.h"
#include "account/social/friends.h"
#include "account/social/leaderboards.h"
#include "account/social/referrals.h"
#include "account/verification_screens.h"

// Action games
#include "games/action/AimAndLaunch/scene.h"
#include "games/action/BombEscape/scene.h"
#include "games/action/ColourRain/scene.h"
#include "games/action/PlanetDefence/scene.h"
#include "games/action/RingOrbit/scene.h"
#include "games/action/RotatingBlade/scene.h"
#include "games/action/StackTower/scene.h"

// Arcade games I
#include "games/arcade1/Avoidance/scene.h"
#include "games/arcade1/CatchTheBalls/scene.h"
#include "games/arcade1/ColorCube/scene.h"
#include "games/arcade1/EndlessMaze/scene.h"
#include "games/arcade1/IceCubeJump/scene.h"
#include "games/arcade1/ShiftTheShape/scene.h"
#include "games/arcade1/ThroughTheHoop/scene.h"
#include "games/arcade1/Zelvana/scene.h"

// Arcade games II
#include "games/arcade2/BrickBreaker/scene.h"
#include "games/arcade2/ColorBlocks/scene.h"
#include "games/arcade2/ColorRun/scene.h"
#include "games/arcade2/FillTheTrucks/scene.h"
#include "games/arcade2/Lines/scene.h"
#include "games/arcade2/Quorrin/scene.h"

namespace tembarol {

// Names in one row are aliases of one scene: "yilan" and "Tistis" both lead to snake::buildScene.
// The same builder may also stand in two rows, as rewards::buildWithdrawalEntry does under
// "magaza" and "hediyeatolyesi"; those count as two scenes, so a walk over the table by first
// names visits that screen twice. Keep the entry scene's row at the top, since its position and
// not its name makes it the start. Within a row, the order matters too: the first name is the one
// that such a walk uses, so put a new alias after it.
SceneTable sceneTable() {
    // A new table is made at each call, so a caller that needs it often should keep the result.
    // Most rows name a builder directly; "AnaKontrol" needs a lambda because its builder takes
    // options besides the scene, and this is where the shell's loading screen is handed the farm's
    // ticker from the rewards. A game with several screens has a row for each: "SayiTuttum" plays,
    // "SayiTuttumBitti" shows the win and "SayiTuttumKazanamadi" the loss, while "AtomMenu" opens
    // the menu and "Atom" the game. A name must stay unique across all rows, or it would stand for
    // two builders.
    return {
        // Shell
        {{"anaekran"}, buildEntryScene},
        {{"AnaKontrol"}, [](Scene& scene) { buildLoadingScene(scene, {.farmTicker = rewards::attachFarmTicker}); }},
        {{"AdsSettings"}, buildAdsSettingsScene},
        {{"AnaProfil"}, buildMainMenu},
        {{"MiniOyunlar"}, buildGameList},
        {{std::string(launcherScene)}, buildLauncher},
        // Main-menu scenes with no screen of their own: each opens the nearest one that the app has.
        {{"sandik", "kazikazan"}, rewards::buildMysteryChest},
        {{"kazananlar"}, account::buildLeaderboardMenuScene},
        {{"magaza"}, rewards::buildWithdrawalEntry},
        {{"elKontrol"}, account::buildHoroscopeScene},
        {{"cekilis"}, rewards::buildEventCalendar},
        {{"Soccer"}, buildGameList},

        // Grid, board and tap games
        {{"yilan", "Tistis"}, snake::buildScene},
        {{"MeyveKesme", "KeskinKilic"}, fruit_slicing::buildScene},
        {{"bird", "BeyinGocu"}, flapping_bird::buildScene},
        {{"Bounce", "ToplaTirman"}, bounce::buildScene},
        {{"dinozor", "Dino"}, dino_runner::buildScene},
        {{"kutu", "BlokYerlestir"}, block_stacking::buildScene},
        {{"kopru", "UzayanSopa"}, stick_bridge::buildScene},
        {{"2048", "oyun2048"}, game2048::buildScene},
        {{"hirsiz", "HirsiziYakala"}, thief::buildScene},
        {{"kostebek", "ToprakAlti"}, mole::buildScene},
        {{"SudokuMenu"}, sudoku::buildMenu},
        {{"Sudoku"}, sudoku::buildScene},
        {{"Yapboz"}, puzzle::buildScene},

        // Quiz, word and memory games
        {{"oyun", "BilgiArenasi"}, arena::buildScene},
        {{"SayiTuttum", "bilbakalim"}, number_guess::buildScene},
        {{"SayiTuttumBitti"}, number_guess::buildWonScene},
        {{"SayiTuttumKazanamadi"}, number_guess::buildLostScene},
        {{"HizliToplama", "toplama"}, quick_addition::buildScene},
        {{"HizliToplamaBitti"}, quick_addition::buildWonScene},
        {{"HizliToplamaKazanamadi"}, quick_addition::buildLostScene},
        {{"GorselHafiza", "hafizaoyunu"}, visual_memory::buildScene},
        {{"GorselHafizaBitti"}, visual_memory::buildWonScene},
        {{"GorselHafizaKazanamadi"}, visual_memory::buildLostScene},
        {{"UcBardak", "bulbakalim"}, three_cups::buildScene},
        {{"UcBardakBitti"}, three_cups::buildWonScene},
        {{"UcBardakKazanamadi"}, three_cups::buildLostScene},
        {{"ManOyunu", "adamasmaca"}, hangman::buildScene},
        {{"ManOyunuBitti"}, hangman::buildWonScene},
        {{"ManOyunuKazanamadi"}, hangman::buildLostScene},
        {{"ResimBul"}, picture_reveal::buildScene},
        {{"ResimBulBitti"}, picture_reveal::buildWonScene},
        {{"ResimBulKazanamadi"}, picture_reveal::buildLostScene},

        // Online duel
        {{"onlineGiris"}, duel::buildEntryScene},
        {{"onlineOda"}, duel::buildHostLobby},
        {{"onlineOdaClient"}, duel::buildGuestLobby},
        {{"onlineOdaYeniOyun"}, duel::buildNewGameLobby},
        {{"onlineArkadas"}, duel::buildFriendDuel},
        {{"onlineRastgele"}, duel::buildRandomDuel},
        {{"onlineBot"}, duel::buildBotDuel},
        {{"onlineBilgi"}, duel::buildInfoScene},
        {{"onlineBekleme"}, duel::buildMatchLobby},
        {{"onlineHakem"}, duel::buildReferee},

        // Rewards and the farm
        {{"carkAndroid", "carkIOS"}, rewards::buildUngatedWheel},
        {{"paket4"}, rewards::buildGatedWheel},
        {{"paket2"}, rewards::buildSingleSpinWheel},
        {{"hediyeatolyesi"}, rewards::buildWithdrawalEntry},
        {{"TalepOlustur"}, rewards::buildWithdrawalForm},
        {{"Talepisteklerim"}, rewards::buildWithdrawalStatus},
        {{"rutbe"}, rewards::buildLevelInfo},
        {{"KoyGiris", "ciftlik"}, rewards::buildFarmEntry},
        {{"Koyum"}, rewards::buildFarm},
        {{"GizemliDefine"}, rewards::buildMysteryChest},
        {{"SandikKodu"}, rewards::buildChestCode},
        {{"ARCameraOdulu"}, rewards::buildChestKeyGrant},
        {{"ARGiris"}, rewards::buildMapPage},
        {{"AR"}, rewards::buildHunt},
        {{"yaris"}, rewards::buildRaceHub},
        {{"yarisTahmin"}, rewards::buildCarPrediction},
        {{"yarisKodu"}, rewards::buildPrizeClaim},
        {{"yarisGecmisi"}, rewards::buildRaceHistory},
        {{"yarisSkorlari"}, rewards::buildRaceScores},
        {{"takvim", "EventTakvimi"}, rewards::buildEventCalendar},
        {{"gorevler"}, rewards::buildTasksPage},

        // Account, friends and information
        {{"login", "giris"}, account::buildLoginScene},
        {{"YeniKayit", "kayit"}, account::buildRegistrationScene},
        {{"CanliDestek"}, account::buildSupportScene},
        {{"ParolaUnuttum"}, account::buildPasswordResetScene},
        {{"ayarlar"}, account::buildAccountSettingsScene},
        {{"dogrulama", "HesapDogrulama"}, account::buildVerificationStatusScene},
        {{"MailDogrulama"}, account::buildEmailLinkScene},
        {{"TelefonKontrol"}, account::buildPhoneVerificationScene},
        {{"TelefonOnayi"}, account::buildPhoneVerifiedScene},
        {{"HesabimiSil"}, account::buildDeletionScene},
        {{"outPage"}, account::buildLogoutScene},
        {{"Friends", "arkadasSayfasi"}, account::buildFriendsScene},
        {{"Friendistek"}, account::buildFriendRequestsScene},
        {{"FriendAdd"}, account::buildAddFriendScene},
        {{"Referanslarim"}, account::buildReferralsScene},
        {{"dil"}, account::buildLanguageScene},
        {{"ProfilResmi"}, account::buildAvatarScene},
        {{"gundem"}, account::buildNewsScene},
        {{"bildirimler"}, account::buildNotificationsScene},
        {{"astronomi"}, account::buildHoroscopeScene},
        {{"Mesajlar"}, account::buildChatScene},
        {{"BilgiSayfasi"}, account::buildHelpScene},
        {{"destek"}, account::buildContactScene},
        {{"bilgi2"}, account::buildAboutScene},
        {{"liderler", "skorlar"}, account::buildLeaderboardMenuScene},
        {{"liderTablosu"}, account::buildLeaderboardScene},
        {{"lGunlukPuanlar"}, account::buildDailyScoresScene},

        // Action games
        {{"CemberMenu", "AtomMenu"}, ring_orbit::buildMenuScene},
        {{"Atom"}, ring_orbit::buildScene},
        {{"GiyotinMenu", "KeskinKenarMenu"}, rotating_blade::buildMenuScene},
        {{"KeskinKenar"}, rotating_blade::buildScene},
        {{"renkliKaosMenu", "RenkCumbusuMenu"}, colour_rain::buildMenuScene},
        {{"RenkCumbusu"}, colour_rain::buildScene},
        {{"KacisMenu", "BombadanKacMenu"}, bomb_escape::buildMenuScene},
        {{"BombadanKac"}, bomb_escape::buildScene},
        {{"gokdelen", "GokKule"}, stack_tower::buildScene},
        {{"firlatMenu", "FirlayiverMenu"}, aim_and_launch::buildMenuScene},
        {{"Firlayiver"}, aim_and_launch::buildScene},
        {{"dunya", "UzaySavasi"}, planet_defence::buildScene},

        // Arcade games I
        {{"kule", "ZipirTop"}, zelvana::buildScene},
        {{"duvar", "EngeldenKac"}, avoidance::buildScene},
        {{"ThroughTheHoop", "TopuGecir"}, through_the_hoop::buildScene},
        {{"EndlessMaze", "UzayEngeli"}, endless_maze::buildScene},
        {{"CatchTheBalls", "TopYakala"}, catch_the_balls::buildScene},
        {{"IceCubeJump", "BuzluBardak"}, ice_cube_jump::buildScene},
        {{"ShiftTheShape", "UzayGecitleri"}, shift_the_shape::buildScene},
        {{"ColorCube", "Bloklar"}, color_cube::buildScene},

        // Arcade games II
        {{"BrickBreaker", "PinPon"}, brick_breaker::buildScene},
        {{"Quorrin", "KupleriYokEt"}, quorrin::buildScene},
        {{"ColorBlocks", "RenkliKupler"}, color_blocks::buildScene},
        {{"Lines", "Lines2000"}, lines::buildScene},
        {{"ColorRun", "RenkliYol"}, color_run::buildScene},
        {{"FillTheTrucks", "Kamyon", "KamyonYukle"}, fill_the_trucks::buildScene},
    };
}

}  // namespace tembarol
