#pragma once

#include "look/look.h"

/// The screens of the online duel, as layouts. The screens find their widgets by these names.
namespace tembarol::duel {

/// The duel's question area on "Canvas", its score table "SkorTablosu" and the no-network notice "internet".
/// `tableTakesTaps`: the score table blocks the options beneath it; otherwise only its buttons take taps.
void buildDuelLayout(Scene& scene, bool tableTakesTaps);

/// Which lobby of the friend-room family a layout is for.
enum class LobbyKind { Host, Guest, NewGame };
/// Two player cards, a status line and the lobby's buttons: "katil" starts (not on the guest's lobby), "iptal"
/// cancels (not on the guest's), "geri" goes back.
void buildLobbyLayout(Scene& scene, LobbyKind kind);

/// The entrance: the search, the room buttons and the enter-room page "odasayfasi".
void buildEntryLayout(Scene& scene);

/// The waiting-list lobby: "katil", "iptal", "araniyor", "beyin" and "aciklama" on "Canvas".
void buildMatchLobbyLayout(Scene& scene);
/// The referee's four texts.
void buildRefereeLayout(Scene& scene);
/// A bare screen with a way back, titled.
void buildBareLayout(Scene& scene, std::string title, std::string text);

}  // namespace tembarol::duel
