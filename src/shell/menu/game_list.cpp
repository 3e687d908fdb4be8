#include "shell/menu/game_list.h"

#include "look/look.h"
#include "shell/game_registry.h"
#include "shell/menu/covers.h"
#include "shell/text/diller.h"

namespace tembarol {
namespace {

using namespace look;

/// The frame that the game list and the launcher share: a title, the way home and a grid of covers.
struct CoverScreen {
    ui::Widget back;    ///< Give it its handler.
    ui::Widget covers;  ///< Put the tiles here.
    std::vector<LabelText> texts;

    /// Adds a tile whose caption follows the player's language.
    ui::Widget add(std::string name, std::string_view coverScene, std::string_view title, Line titleLine) {
        const ui::Widget face = coverTile(covers, std::move(name), coverScene, title);
        texts.push_back({face.find("Text"), titleLine});
        return face;
    }
    /// Fills the captions once the scene starts.
    void translate(Object& screen) { screen.attach<ScreenTexts>(std::move(texts)); }
};
CoverScreen coverScreen(Scene& scene, std::string title, Line titleLine, std::string backName, Backdrop ground) {
    const Screen screen = look::screen(scene, std::move(title), ground);
    screen.back.object().name = std::move(backName);
    bannerSlot(screen.canvas);
    return {
        screen.back, coverGrid(screen.body().bottom(BannerSlot::height + 16), "Kapaklar"), {{screen.title, titleLine}}};
}

}  // namespace

void GameListScreen::SayfaAc(int deger) {
    if (const GameListEntry* entry = gameListEntry(deger)) scene().load(entry->scene);
}

void GameInitializer::open(std::string_view sceneName) {
    scene().load(sceneName);
}

void ProfileBackButton::geriDon() {
    scene().load("AnaProfil");
}

void buildGameList(Scene& scene) {
    auto& list = scene.add("GameListScreen").attach<GameListScreen>();
    // The way home is the list's own last button.
    CoverScreen screen =
        coverScreen(scene, "Tüm Oyunlar", line::allGames, std::string(gameList().back().button), Backdrop::Royal);
    const auto open = [&list](int number) { return [&list, number] { list.SayfaAc(number); }; };
    screen.back.onClick(list, open(gameListSize));

    for (const GameListEntry& entry : gameList().first(gameListSize - 1))
        screen.add(std::string(entry.button), entry.scene, entry.title, entry.titleLine())
            .onClick(list, open(entry.number));
    // The launcher of the arcade games opens from here too.
    screen.add("Atari", "RenkliKupler", "Atari Salonu", line::arcadeHall).onClick(list, [&list] {
        list.scene().load(launcherScene);
    });
    screen.translate(list.object());
}

void buildLauncher(Scene& scene) {
    auto& launcher = scene.add("GameInitializer").attach<GameInitializer>();
    auto& home = scene.add("ProfileBackButton").attach<ProfileBackButton>();
    CoverScreen screen = coverScreen(scene, "Atari Salonu", line::arcadeHall, "geri", Backdrop::Neon);
    screen.back.onClick(home, &ProfileBackButton::geriDon);
    for (const GameInfo* game : launcherGames())
        screen.add(std::string(game->menuScene), game->listScene, game->title, game->titleLine())
            .onClick(launcher, [&launcher, scene = game->menuScene] { launcher.open(scene); });
    screen.translate(launcher.object());
}

}  // namespace tembarol
