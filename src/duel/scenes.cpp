/*
 * Builds the online duel's scenes, one function per scene. Apart from the info scene, a builder
 * attaches the behaviour that runs the scene to a new object and then lets a layout function add
 * what is on screen. The layout has to be complete before the behaviours start: RoomQuizDuel, for
 * one, looks up its board in onStart().
 */
#include "duel/scenes.h"

#include "duel/bot_duel.h"
#include "duel/layout.h"
#include "duel/lobbies.h"
#include "duel/match_lobby.h"
#include "duel/room_duel.h"
#include "shell/kept_objects.h"
#include "shell/text/design_texts.h"

namespace tembarol::duel {

void buildEntryScene(Scene& scene) {
    scene.add("Lobi").attach<OnlineQuizEntryLobby>();
    buildEntryLayout(scene);
}

void buildHostLobby(Scene& scene) {
    scene.add("Lobi").attach<FriendRoomHostLobby>();
    buildLobbyLayout(scene, LobbyKind::Host);
}

void buildGuestLobby(Scene& scene) {
    scene.add("Lobi").attach<FriendRoomGuestLobby>();
    buildLobbyLayout(scene, LobbyKind::Guest);
}

void buildNewGameLobby(Scene& scene) {
    scene.add("Lobi").attach<FriendRoomNewGameLobby>();
    buildLobbyLayout(scene, LobbyKind::NewGame);
}

void buildFriendDuel(Scene& scene) {
    scene.add("Duello").attach<FriendRoomQuizDuel>();
    buildDuelLayout(scene, false);
}

void buildRandomDuel(Scene& scene) {
    scene.add("Duello").attach<RandomMatchQuizDuel>();
    buildDuelLayout(scene, false);
}

void buildBotDuel(Scene& scene) {
    scene.add("Duello").attach<BotQuizDuel>();
    buildDuelLayout(scene, true);
}

void buildInfoScene(Scene& scene) {
    // The waiting-list room is played by another client; this app only says that the match was made.
    buildBareLayout(scene, designText(scene, "Online Düello"),
                    designText(scene,
                               "Eşleşme bulundu! Sıra odalarının düellosu bu uygulamada oynanmıyor; hemen bir düello "
                               "için Rakip Bul'a dokun."));
    // Both buttons share this handler. It refers to the scene without copying it, so the scene
    // must outlive the widgets that hold it.
    const auto toEntry = [&scene] { scene.load("onlineGiris"); };
    ui::Widget(scene.find("Canvas/geri")).onClick(toEntry);
    look::button(ui::Widget(scene.find("Canvas/Kart")), "giris", designText(scene, "Online Düello"), "play",
                 look::palette::green)
        .onClick(toEntry);
}

void buildMatchLobby(Scene& scene) {
    scene.add("Lobi").attach<OnlineQuizMatchLobby>();
    buildMatchLobbyLayout(scene);
}

void buildReferee(Scene& scene) {
    scene.add("Hakem").attach<OnlineQuizRoomReferee>();
    buildRefereeLayout(scene);
    // Connected after the layout is built, because the lookup by path needs the button to exist.
    ui::Widget(scene.find("Canvas/geri")).onClick([&scene] { scene.load("onlineGiris"); });
}

}  // namespace tembarol::duel
