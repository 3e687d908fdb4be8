#pragma once

#include "engine/ui/widget.h"

namespace tembarol::account {

/// The player's friends, each with a remove button, and the number of friend requests waiting.
class FriendsListScreen : public Behaviour {
public:
    ui::Widget buttonParent;  ///< The list that receives the rows.
    ui::Widget istekSayisi;   ///< The number of waiting requests.
    ui::Widget geri, arkadasEkleBtn, arkadasistekBtn;

    void onStart() override;

    void geriDon();
    void arkadasEkle();
    void arkadasistek();

private:
    Sequence FetchLanguages();
    void CreateButtons(const std::string& name, const std::string& id);
    void OnSilButtonClicked(std::string id);
    Sequence istekSil();
    Sequence istekSay();

    std::string gelenDegisken;  ///< The user id.
    std::string istek;          ///< The id of the row pressed last.
};

/// The incoming friend requests, each with an accept and a reject button.
class FriendRequestsScreen : public Behaviour {
public:
    ui::Widget buttonParent;
    ui::Widget geri;

    void onStart() override;
    void geriDon(const std::string& ignored = {});

private:
    Sequence FetchLanguages();
    void CreateButtons(const std::string& name, const std::string& id);
    void OnSilButtonClicked(std::string id);
    void kabulet(std::string id);
    /// Rejects (`accept` false) or accepts the request of `istek`, then lists anew.
    Sequence answer(bool accept);

    std::string gelenDegisken, istek;
};

/// Looks a player up by name and sends a friend request.
class AddFriendScreen : public Behaviour {
public:
    // In Turkish; the dictionary holds what other languages show.
    static constexpr std::string_view noNetwork = "İnternet bağlantınız yok!";
    static constexpr std::string_view pleaseWait = "Lütfen bekleyiniz...";

    ui::Widget sonuc, nick, adi;
    ui::Widget ara, ekle, geri;
    ui::Widget found;  ///< The card of the player found, with `nick` and `ekle`.
    ui::Widget badge;  ///< The found player's round badge.

    void onStart() override;
    void update() override;

    void kontrol();
    void istekGonder();
    void geriDon();

private:
    void showFound(bool shown);
    Sequence kontrolEt();
    Sequence gonder();

    std::string cevap, yazi, arkadasid, islem, no, girilen;
    std::string gelenDegisken;
};

/// Lay out the scenes "Friends" (also "arkadasSayfasi"), "Friendistek" and "FriendAdd".
void buildFriendsScene(Scene& scene);
void buildFriendRequestsScene(Scene& scene);
void buildAddFriendScene(Scene& scene);

}  // namespace tembarol::account
