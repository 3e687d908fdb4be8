#include "shell/game_registry.h"

#include <algorithm>
#include <stdexcept>

namespace tembarol {
namespace {

using P = PlayerData;
using enum GameId;

// clang-format off
// Game, title, statistics key, menu scene and control, list scene, button and number, overlay key and name;
// then its counters in the player file, or else in the settings store.
constexpr GameInfo games[] = {
    {Snake, "Tıstıs", "yilan", "yilan", "yilan", "Tistis", "Tistis", 34, "yilan", "Yılan",
     &P::yilani, &P::yilank, &P::yilany, &P::yilanskor},
    {Game2048, "2048", "o2048", "2048", "o2048", "oyun2048", "oyun2048", 4, "2048", "2048",
     &P::o2048i, &P::o2048k, &P::o2048y, &P::o2048skor},
    {Sudoku, "Sudoku", "sudoku", "SudokuMenu", "sudoku", "SudokuMenu", "Sudoku", 32, "", "",
     &P::sudokui, &P::sudokuk, &P::sudokuy},
    {CatchTheThief, "Hırsızı Yakala", "hirsiz", "hirsiz", "mayinTarlasi", "HirsiziYakala", "HirsiziYakala", 35, "hirsiz", "Hırsız",
     &P::hirsizi, &P::hirsizk, &P::hirsizy, &P::hirsizskor},
    {WhackAMole, "Toprak Altı", "kostebek", "kostebek", "kostebek", "ToprakAlti", "ToprakAlti", 17, "kostebek", "Köstebek",
     &P::kostebeki, &P::kostebekk, &P::kostebeky, &P::kostebekskor},
    {FruitSlicing, "Keskin Kılıç", "ninja", "MeyveKesme", "ninjaAc", "KeskinKilic", "KeskinKilic", 39, "ninja", "Ninja",
     &P::ninjai, &P::ninjak, &P::ninjay, &P::ninjaskor},
    {FlappingBird, "Beyin Göçü", "bird", "bird", "bird", "BeyinGocu", "BeyinGocu", 15, "bird", "Uçan Beyin",
     &P::birdi, &P::birdk, &P::birdy, &P::birdskor},
    {DinoRunner, "Dino", "dinozor", "dinozor", "dinozor", "Dino", "Dino", 19, "dinozor", "Dinozor",
     &P::dinozori, &P::dinozork, &P::dinozory, &P::dinozorskor},
    {BlockStacking, "Blok Yerleştir", "kutu", "kutu", "kutu", "BlokYerlestir", "BlokYerlestir", 21, "", "",
     &P::kutui, &P::kutuk, &P::kutuy},
    {StickBridge, "Uzayan Sopa", "kopru", "kopru", "kopru", "UzayanSopa", "UzayanSopa", 25, "kopru", "Köprü",
     &P::koprui, &P::kopruk, &P::kopruy, &P::kopruskor},
    {Bounce, "Topla Tırman", "bounce", "Bounce", "Bounce", "ToplaTirman", "ToplaTirman", 28, "bounce", "Bounce",
     {}, {}, {}, {}, {{"bouncei"}, {"bouncek"}, {"bouncey"}, {"bounceskor"}}},
    {KnowledgeArena, "Bilgi Arenası", "bilgi", "oyun", "yenioyun", "BilgiArenasi", "BilgeArenasi", 3, "", "",
     &P::bilgii, &P::bilgik, &P::bilgiy},
    {Hangman, "Adam Asmaca", "adamasmaca", "adamasmaca", "adam", "ManOyunu", "AdamAsmaca", 9, "", "",
     &P::adamasmacai, &P::adamasmacak, &P::adamasmacay},
    {PictureWord, "Resim Bul", "resim", "", "", "ResimBul", "ResimBul", 7, "", "",
     &P::resimi, &P::resimk, &P::resimy},
    {QuickAddition, "Hızlı Toplama", "topla", "toplama", "topla", "HizliToplama", "HizliToplama", 37, "", "",
     &P::toplai, &P::toplak, &P::toplay},
    {NumberGuess, "Sayı Tuttum", "bilbakalim", "bilbakalim", "bilbakalim", "SayiTuttum", "SayiTuttum", 13, "", "",
     &P::bilbakalimi, &P::bilbakalimk, &P::bilbakalimy},
    {VisualMemory, "Görsel Hafıza", "hafiza", "hafizaoyunu", "hafiza", "GorselHafiza", "GorselHafiza", 5, "", "",
     &P::hafizai, &P::hafizak, &P::hafizay},
    {ThreeCups, "Üç Bardak", "bulbakalim", "bulbakalim", "bulbakalim", "UcBardak", "UcBardak", 11, "", "",
     &P::bulbakalimi, &P::bulbakalimk, &P::bulbakalimy},
    {OnlineDuel, "Online Düello", "online", "onlineGiris", "online", "onlineGiris", "OnlineBilgeArenasi", 1, "", "",
     &P::onlinei},
    {RingOrbit, "Atom", "cember", "CemberMenu", "cember", "AtomMenu", "Atom", 31, "cember", "Çember",
     &P::cemberi, &P::cemberk, &P::cembery, &P::cemberskor},
    {RotatingBlade, "Keskin Kenar", "giyotin", "GiyotinMenu", "Giyotin", "KeskinKenarMenu", "KeskinKenar", 23, "giyotin", "Giyotin",
     &P::giyotini, &P::giyotink, &P::giyotiny, &P::giyotinskor},
    {ColourRain, "Renk Cümbüşü", "renk", "renkliKaosMenu", "renkliKaos", "RenkCumbusuMenu", "RenkCumbusu", 41, "renkyagmuru", "Renk Yağmuru",
     &P::renki, &P::renkk, &P::renky, &P::renkskor},
    {BombEscape, "Bombadan Kaç", "kacis", "KacisMenu", "kacis", "BombadanKacMenu", "BombadanKac", 29, "kacis", "Kaçış",
     &P::kacisi, &P::kacisk, &P::kacisy, &P::kacisskor},
    {PlanetDefence, "Uzay Savaşı", "dunya", "dunya", "dunya", "UzaySavasi", "UzaySavasi", 36, "dunyayikoru", "Dünyayı Koru",
     &P::dunyai, &P::dunyak, &P::dunyay, &P::dunyaskor},
    {StackTower, "Gök Kule", "gokdelen", "gokdelen", "gokdelen", "GokKule", "GokKule", 27, "gokdelen", "Gökdelen",
     &P::gokdeleni, &P::gokdelenk, &P::gokdeleny, &P::gokdelenskor},
    {AimAndLaunch, "Fırlayıver", "firlat", "firlatMenu", "firlat", "FirlayiverMenu", "Firlayiver", 33, "firlat", "Fırlat",
     &P::firlati, &P::firlatk, &P::firlaty, &P::firlatskor},
    {ColourTower, "Zıpır Top", "kule", "kule", "kule", "ZipirTop", "ZipirTop", 38, "kule", "Kule",
     &P::kulei, &P::kulek, &P::kuley, &P::kuleskor},
    {Dodging, "Engelden Kaç", "duvar", "duvar", "duvar", "EngeldenKac", "EngeldenKac", 40, "duvar", "Duvar",
     &P::duvari, &P::duvark, &P::duvary, &P::duvarskor},
    {HoopJump, "Topu Geçir", "basket", "ThroughTheHoop", "Basket", "TopuGecir", "TopuGecir", 12, "basket", "Basket",
     {}, {}, {}, {}, {{"basketi"}, {"basketk"}, {"baskety"}, {"basketskor"}}},
    {EndlessMaze, "Uzay Engeli", "sonsuzengel", "EndlessMaze", "SonsuzEngel", "UzayEngeli", "UzayEngeli", 10, "sonsuzengel", "Sonsuz Engel",
     {}, {}, {}, {}, {{"sonsuzengeli"}, {"sonsuzengelk"}, {"sonsuzengely"}, {"sonsuzengelskor"}}},
    {CatchTheBalls, "Top Yakala", "toplariyakala", "CatchTheBalls", "ToplariYakala", "TopYakala", "TopYakala", 18, "toplariyakala", "Topları Yakala",
     {}, {}, {}, {}, {{"toplariyakalai"}, {"toplariyakalak"}, {"toplariyakalay"}, {"toplariyakalaskor"}}},
    {IceCubeJump, "Buzlu Bardak", "buzziplat", "IceCubeJump", "BuzZiplat", "BuzluBardak", "BuzluBardak", 16, "buzkupu", "Buz Küpü",
     {}, {}, {}, {}, {{"buzziplati"}, {"buzziplatk"}, {"buzziplaty"}, {"buzziplatskor"}}},
    {ShapeFit, "Uzay Geçitleri", "uzaykupu", "ShiftTheShape", "UzayKupu", "UzayGecitleri", "UzayGecitleri", 22, "uzaykupu", "Uzay Küpü",
     {}, {}, {}, {}, {{"uzaykupui"}, {"uzaykupuk"}, {"uzaykupuy"}, {"uzaykupuskor"}}},
    {ColourWall, "Bloklar", "9blok", "ColorCube", "Blok", "Bloklar", "Bloklar", 24, "9blok", "9 Blok",
     {}, {}, {}, {}, {{"9bloki"}, {"9blokk"}, {"9bloky"}, {"9blokskor"}}},
    {BrickBreaker, "Pinpon", "pinpon", "BrickBreaker", "pinpon", "PinPon", "PinPon", 20, "pinpon", "Pinpon",
     {}, {}, {}, {}, {{"pinponi"}, {"pinponk"}, {"pinpony"}, {"pinponskor"}}},
    {BallVolley, "Küpleri Yok Et", "kuppatlat", "Quorrin", "KupPatlat", "KupleriYokEt", "KupleriYokEt", 26, "kupleripatlat", "Küpleri Patlat",
     {}, {}, {}, {}, {{"kuppatlati"}, {"kuppatlatk"}, {"kuppatlaky"}, {"kuppatlatskor"}}},
    {BlockCollapse, "Renkli Küpler", "renklibloklar", "ColorBlocks", "RenkliBloklar", "RenkliKupler", "RenkliKupler", 30, "renklibloklar", "Renkli Bloklar",
     {}, {}, {}, {}, {{"renklibloklari"}, {"renklibloklark"}, {"renklibloklary"}, {"renklibloklarskor"}}},
    {ColourRun, "Renkli Yol", "renklikosu", "ColorRun", "RenkliKosu", "RenkliYol", "RenkliYol", 8, "renklikosu", "Renkli Koşu",
     {}, {}, {}, {}, {{"renklikosui"}, {"renklikosuk"}, {"renklikosuy"}, {"renklikosuskor"}}},
    {ColourLines, "Lines 2000", "lines", "Lines", "Lines", "Lines2000", "Lines2000", 6, "lines", "Lines",
     {}, {}, {}, {}, {{"linesi"}, {"linesk"}, {"linesy"}, {"linesskor"}}},
    {FillTheTrucks, "Kamyon Yükle", "kamyon", "FillTheTrucks", "Kamyon", "KamyonYukle", "KamyonYukle", 14, "kamyon", "Kamyon Doldur",
     {}, {}, {}, {}, {{"kamyoni"}, {"kamyonk"}, {"kamyony"}, {"kamyonskor"}}},
};
// clang-format on

// A game's tasks stand together.
constexpr DailyTask dailyTasks[] = {
    {"yedincisoru", &P::yedincisoru, &P::yedincisorudurum, 15, KnowledgeArena},
    {"x2jokeri", &P::x2jokeri, &P::x2jokeridurum, 50, KnowledgeArena},
    {"soru250", &P::soru250, &P::soru250durum, 250, KnowledgeArena},
    {"soru500", &P::soru500, &P::soru500durum, 500, KnowledgeArena},
    {"soru1000", &P::soru1000, &P::soru1000durum, 1000, KnowledgeArena},
    {"adamasmaca30", &P::adamasamca30, &P::adamasmaca30durum, 30, Hangman},
    {"adamasmaca75", &P::adamasmaca75, &P::adamasmaca75durum, 75, Hangman},
    {"bulbakalim25", &P::bulbakalim25, &P::bulbakalim25durum, 25, ThreeCups},
    {"topla25", &P::topla25, &P::topla25durum, 25, QuickAddition},
    {"kart25", &P::kart25, &P::kart25durum, 25, VisualMemory},
    {"bilbakalim30", &P::bilbakalim30, &P::bilbakalim30durum, 30, NumberGuess},
    {"bird25", &P::bird25, &P::bird25durum, 25, FlappingBird},
    {"kostebek25", &P::kostebek25, &P::kostebek25durum, 25, WhackAMole},
    {"dinozor25", &P::dinozor25, &P::dinozor25durum, 25, DinoRunner},
    {"kutu25", &P::kutu25, &P::kutu25durum, 25, BlockStacking},
    {"o204825", &P::o204825, &P::o204825durum, 25, Game2048},
    {"ninja25", &P::ninja25, &P::ninja25durum, 25, FruitSlicing},
    {"giyotin40", &P::giyotin40, &P::giyotin40durum, 40, RotatingBlade},
    {"kopru40", &P::kopru40, &P::kopru40durum, 40, StickBridge},
    {"gokdelen40", &P::gokdelen40, &P::gokdelen40durum, 40, StackTower},
    {"kacis40", &P::kacis40, &P::kacis40durum, 40, BombEscape},
    {"cember40", &P::cember40, &P::cember40durum, 40, RingOrbit},
    {"firlat40", &P::firlat40, &P::firlat40durum, 40, AimAndLaunch},
    {"renk40", &P::renk40, &P::renk40durum, 40, ColourRain},
    {"hirsiz40", &P::hirsiz40, &P::hirsiz40durum, 40, CatchTheThief},
    {"duvar40", &P::duvar40, &P::duvar40durum, 40, Dodging},
    {"kule40", &P::kule40, &P::kule40durum, 40, ColourTower},
    {"yilan40", &P::yilan40, &P::yilan40durum, 40, Snake},
    {"dunya40", &P::dunya40, &P::dunya40durum, 40, PlanetDefence},
};

// The two buttons of the game list that lead to no game.
constexpr GameListEntry farmEntry{2, "Koyum", "KoyGiris", "Köyüm", nullptr};
constexpr GameListEntry mainMenuEntry{gameListSize, "AnaProfil", "AnaProfil", "Ana Menü", nullptr};

constexpr bool inOrderOfIds() {
    for (std::size_t i = 0; i < std::size(games); ++i)
        if (games[i].id != static_cast<GameId>(i)) return false;
    return true;
}
static_assert(inOrderOfIds());

}  // namespace

std::span<const DailyTask> GameInfo::tasks() const {
    const auto first = std::ranges::find(dailyTasks, id, &DailyTask::game);
    return {first, first + std::ranges::count(dailyTasks, id, &DailyTask::game)};
}

std::span<const GameInfo> allGames() {
    return games;
}

std::vector<std::string> sceneNames(GameId id) {
    const GameInfo& game = gameInfo(id);
    std::vector<std::string> names;
    for (std::string_view name : {game.menuScene, game.listScene})
        if (!name.empty() && std::ranges::find(names, name) == names.end()) names.emplace_back(name);
    return names;
}

std::span<const GameListEntry> gameList() {
    static const std::vector<GameListEntry> entries = [] {
        std::vector<GameListEntry> list{farmEntry, mainMenuEntry};
        for (const GameInfo& game : games)
            if (game.listNumber > 0)
                list.push_back({game.listNumber, game.listButton, game.listScene, game.title, &game});
        std::ranges::sort(list, {}, &GameListEntry::number);
        return list;
    }();
    return entries;
}

const GameListEntry* gameListEntry(int number) {
    if (number < 1 || number > gameListSize) return nullptr;
    return &gameList()[number - 1];
}

std::span<const GameInfo* const> launcherGames() {
    static const std::vector<const GameInfo*> launched = [] {
        std::vector<const GameInfo*> list;
        // Bounce keeps its statistics as the arcade games do, but it is opened from the menus only.
        for (const GameInfo& game : games)
            if (game.isArcade() && game.id != Bounce) list.push_back(&game);
        return list;
    }();
    return launched;
}

const GameInfo& gameInfo(GameId id) {
    return games[static_cast<std::size_t>(id)];
}

const GameInfo* gameWithOverlayKey(std::string_view overlayKey) {
    const auto found = std::ranges::find(games, overlayKey, &GameInfo::overlayKey);
    return overlayKey.empty() || found == std::end(games) ? nullptr : found;
}

std::span<const DailyTask> allDailyTasks() {
    return dailyTasks;
}

const DailyTask& dailyTask(std::string_view key) {
    const auto found = std::ranges::find(dailyTasks, key, &DailyTask::key);
    if (found == std::end(dailyTasks)) throw std::logic_error("there is no daily task " + std::string(key));
    return *found;
}

void resetArcadeCounters(Settings& settings) {
    for (const GameInfo& game : games) {
        if (!game.isArcade()) continue;
        const ArcadeKeys& keys = game.arcade;
        for (IntKey key : {keys.plays, keys.wins, keys.losses, keys.best}) settings.set(key, 0);
    }
}

}  // namespace tembarol
