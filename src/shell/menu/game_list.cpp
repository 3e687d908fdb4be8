#include "shell/menu/game_list.h"

#include "look/look.h"
#include "shell/game_registry.h"
#include "shell/menu/covers.h"

namespace tembarol {
namespace {

using namespace look;

/// The frame that the game list and the launcher share: a title, the way home and a grid of covers.
struct CoverScreen {
    ui::Widget back;    ///< Give it its handler.
    ui::Widget covers;  ///< Put the tiles here.
};
CoverScreen coverScreen(Scene& scene, std::string title, std::string backName, Backdrop ground) {
    const Screen screen = look::screen(scene, std::move(title), ground);
    screen.back.object().name = std::move(backName);
    bannerSlot(screen.canvas);
    return {screen.back, coverGrid(screen.body().bottom(BannerSlot::height + 16), "Kapaklar")};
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
    const auto [back, covers] =
        coverScreen(scene, "Tüm Oyunlar", std::string(gameList().back().button), Backdrop::Royal);
    const auto open = [&list](int number) { return [&list, number] { list.SayfaAc(number); }; };
    back.onClick(list, open(gameListSize));

    for (const GameListEntry& entry : gameList().first(gameListSize - 1))
        coverTile(covers, std::string(entry.button), entry.scene, entry.title).onClick(list, open(entry.number));
    // The launcher of the arcade games opens from here too.
    coverTile(covers, "Atari", "RenkliKupler", "Atari Salonu").onClick(list, [&list] {
        list.scene().load(launcherScene);
    });
}

void buildLauncher(Scene& scene) {
    auto& launcher = scene.add("GameInitializer").attach<GameInitializer>();
    auto& home = scene.add("ProfileBackButton").attach<ProfileBackButton>();
    const auto [back, covers] = coverScreen(scene, "Atari Salonu", "geri", Backdrop::Neon);
    back.onClick(home, &ProfileBackButton::geriDon);
    for (const GameInfo* game : launcherGames())
        coverTile(covers, std::string(game->menuScene), game->listScene, game->title)
            .onClick(launcher, [&launcher, scene = game->menuScene] { launcher.open(scene); });
}

}  // namespace tembarol
