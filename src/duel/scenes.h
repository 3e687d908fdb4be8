#pragma once

#include "engine/scene/scene.h"

/// The online duel's scenes.
namespace tembarol::duel {

void buildEntryScene(Scene& scene);    ///< onlineGiris
void buildHostLobby(Scene& scene);     ///< onlineOda
void buildGuestLobby(Scene& scene);    ///< onlineOdaClient
void buildNewGameLobby(Scene& scene);  ///< onlineOdaYeniOyun
void buildFriendDuel(Scene& scene);    ///< onlineArkadas
void buildRandomDuel(Scene& scene);    ///< onlineRastgele
void buildBotDuel(Scene& scene);       ///< onlineBot
void buildInfoScene(Scene& scene);     ///< onlineBilgi
void buildMatchLobby(Scene& scene);    ///< onlineBekleme
void buildReferee(Scene& scene);       ///< onlineHakem

}  // namespace tembarol::duel
