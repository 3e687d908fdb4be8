#include "account/social/friends.h"

#include "account/form.h"
#include "account/social/people_list.h"
#include "core/log.h"
#include "core/text.h"
#include "look/look.h"
#include "shell/kept_objects.h"
#include "shell/net/request.h"
#include "shell/text/design_texts.h"

namespace tembarol::account {
namespace {

using namespace look;

constexpr float listTop = topBarHeight + 200;

std::string ownId(const Behaviour& screen) {
    return std::to_string(userId(screen));
}

/// Sends a list request.
Pending<Reply> listRequest(const Behaviour& screen, std::string_view script) {
    return request(screen, Server::Main, script).with("id", ownId(screen)).send();
}

/// A failed request gives no rows, and a warning: a network that comes and goes is no fault of the app.
std::vector<std::pair<std::string, std::string>> rowsOf(const Reply& reply) {
    if (!reply.ok()) {
        log::warning("Diller getirilirken hata oluştu: {}", reply.error());
        return {};
    }
    // The list is read from its very first character.
    return reply.rawLines();
}

ui::Widget topButtons(ui::Widget canvas) {
    return canvas.group("Buttons").sides(margin).top(topBarHeight).height(150).row(24);
}

}  // namespace

void buildFriendsScene(Scene& scene) {
    const Screen frame = accountScreen(scene, "Arkadaşlarım");
    auto& friends = frame.canvas.object().attach<FriendsListScreen>();
    friends.geri = frame.back;
    const ui::Widget buttons = topButtons(frame.canvas);
    friends.arkadasistekBtn = button(buttons, "arkadasistek", "İstekler", "bell", palette::pink).weight(1);
    friends.istekSayisi =
        friends.arkadasistekBtn.panel("istekSayisi", surface::flat(palette::gold)).size(76).right(-10).top(-16);
    friends.istekSayisi.label("Text", "0", type::body.with(&TextStyle::bold, true).oneLine());
    friends.arkadasEkleBtn = button(buttons, "arkadasEkle", "Arkadaş Ekle", "user_add", palette::green).weight(1);
    friends.buttonParent =
        peopleList(frame.canvas, listTop, "friends", "Henüz arkadaşın yok. Arkadaş Ekle ile birini bul.");
}

void FriendsListScreen::onStart() {
    geri.onClick(*this, &FriendsListScreen::geriDon);
    arkadasEkleBtn.onClick(*this, &FriendsListScreen::arkadasEkle);
    arkadasistekBtn.onClick(*this, &FriendsListScreen::arkadasistek);
    gelenDegisken = ownId(*this);
    run(FetchLanguages());
    run(istekSay());
}

void FriendsListScreen::geriDon() {
    scene().load("AnaProfil");
}

void FriendsListScreen::arkadasEkle() {
    scene().load("FriendAdd");
}

void FriendsListScreen::arkadasistek() {
    scene().load("Friendistek");
}

Sequence FriendsListScreen::FetchLanguages() {
    const Reply reply = co_await listRequest(*this, "t1a2/arkadasListele.php");
    for (const auto& [name, id] : rowsOf(reply)) CreateButtons(name, id);
    showWhenEmpty(buttonParent);
}

void FriendsListScreen::CreateButtons(const std::string& name, const std::string& id) {
    const ui::Widget row = personRow(buttonParent, name, id);
    iconButton(row.find("Actions"), "sil", "trash", palette::red).onClick(*this, [this, id] {
        OnSilButtonClicked(id);
    });
}

void FriendsListScreen::OnSilButtonClicked(std::string id) {
    istek = std::move(id);
    run(istekSil());
}

Sequence FriendsListScreen::istekSil() {
    const std::string other = istek;
    if (!online(*this)) co_return;
    co_await request(*this, Server::Main, "t1a2/arkadasistekSil.php")
        .with("id", gelenDegisken)
        .with("oyuncu", other)
        .send();
    scene().load("Friends");
}

Sequence FriendsListScreen::istekSay() {
    if (!online(*this)) co_return;
    const Reply reply =
        co_await request(*this, Server::Main, "t1a2/arkadasistekleri.php").with("id", gelenDegisken).send();
    if (!reply.ok()) co_return;
    istekSayisi.setText(reply.strippedList()[0]);
}

void buildFriendRequestsScene(Scene& scene) {
    const Screen frame = accountScreen(scene, "Arkadaşlık İstekleri");
    auto& requests = frame.canvas.object().attach<FriendRequestsScreen>();
    requests.geri = frame.back;
    requests.buttonParent = peopleList(frame.canvas, topBarHeight, "user_add", "Bekleyen arkadaşlık isteğin yok.");
}

void FriendRequestsScreen::onStart() {
    geri.onClick(*this, [this] { geriDon(); });
    gelenDegisken = ownId(*this);
    run(FetchLanguages());
}

void FriendRequestsScreen::geriDon(const std::string&) {
    scene().load("Friends");
}

Sequence FriendRequestsScreen::FetchLanguages() {
    const Reply reply = co_await listRequest(*this, "t1a2/arkadasistekListele.php");
    for (const auto& [name, id] : rowsOf(reply)) CreateButtons(name, id);
    showWhenEmpty(buttonParent);
}

void FriendRequestsScreen::CreateButtons(const std::string& name, const std::string& id) {
    const ui::Widget actions = personRow(buttonParent, name, id).find("Actions");
    iconButton(actions, "sil", "close", palette::red).onClick(*this, [this, id] { OnSilButtonClicked(id); });
    iconButton(actions, "kabulet", "check", palette::green).onClick(*this, [this, id] { kabulet(id); });
}

void FriendRequestsScreen::OnSilButtonClicked(std::string id) {
    istek = std::move(id);
    run(answer(false));
}

void FriendRequestsScreen::kabulet(std::string id) {
    istek = std::move(id);
    run(answer(true));
}

Sequence FriendRequestsScreen::answer(bool accept) {
    const std::string other = istek;
    if (!online(*this)) co_return;
    co_await request(*this, Server::Main, accept ? "t1a2/arkadasistekKabul.php" : "t1a2/arkadasistekSil.php")
        .with("id", gelenDegisken)
        .with("oyuncu", other)
        .send();
    scene().load("Friendistek");
}

void buildAddFriendScene(Scene& scene) {
    const auto [frame, add] = formScreen(scene, "Arkadaş Ekle", "geri", &AddFriendScreen::geri);
    const ui::Widget card = frame.card;
    mark(card, "friends", palette::green, 140);
    caption(card, "Caption", "Oyuncu Adı");
    const ui::Widget search = card.group("Search").height(120).row(20);
    add.adi = inputField(search, "adi", "Arkadaşının kullanıcı adı", "search", {.maxLength = 20}).weight(1);
    add.ara = iconButton(search, "ara", "search", palette::sky);
    add.sonuc = message(card, "sonuc");
    const ui::Widget found = card.panel("Found", surface::well).height(150).row(24).padding(24, 0);
    add.badge = personBadge(found);
    add.nick = found.label("nick", "", type::heading.left().oneLine()).weight(1);
    add.ekle = button(found, "ekle", "İstek Gönder", "user_add", palette::green).width(400);
    add.found = found;
}

void AddFriendScreen::showFound(bool shown) {
    found.show(shown);
    ekle.show(shown);
    if (shown) popsIn(found);
}

void AddFriendScreen::onStart() {
    showFound(false);
    gelenDegisken = ownId(*this);
    ara.onClick(*this, &AddFriendScreen::kontrol);
    ekle.onClick(*this, &AddFriendScreen::istekGonder);
    geri.onClick(*this, &AddFriendScreen::geriDon);
}

void AddFriendScreen::update() {
    girilen = adi.text();
    if (backKeyHeld(*this)) geriDon();
}

void AddFriendScreen::kontrol() {
    run(kontrolEt());
}

void AddFriendScreen::istekGonder() {
    run(gonder());
}

void AddFriendScreen::geriDon() {
    scene().load("Friends");
}

Sequence AddFriendScreen::kontrolEt() {
    if (!online(*this)) {
        sonuc.setText(designText(*this, noNetwork));
        co_return;
    }
    const Reply reply = co_await request(*this, Server::Main, "t1a2/arkadasAra.php")
                            .with("user1", gelenDegisken)
                            .with("user2", adi.text())
                            .send();
    if (!reply.ok()) co_return;
    const Fields fields = reply.strippedList();
    cevap = fields[0];
    yazi = fields[1];
    if (cevap == "yok") {
        sonuc.setText(yazi);
        nick.setText("");
        showFound(false);
    } else if (cevap == "var") {
        const std::string name = fields[2], action = fields[3], check = fields[4];
        adi.setText("");
        sonuc.setText("");
        arkadasid = fields[1];
        nick.setText(text::shownName(name));
        showPerson(badge, name);
        showFound(true);
        islem = action;
        no = check;
    }
}

Sequence AddFriendScreen::gonder() {
    ekle.hide();
    found.hide();
    sonuc.setText(designText(*this, pleaseWait));
    gelenDegisken = ownId(*this);
    co_await seconds(1);
    if (!online(*this)) {
        sonuc.setText(designText(*this, noNetwork));
        co_return;
    }
    const Reply reply = co_await request(*this, Server::Main, "t1a2/arkadasistek.php")
                            .with("user1", gelenDegisken)
                            .with("user2", arkadasid)
                            .with("islem", islem)
                            .with("no", no)
                            .send();
    if (!reply.ok()) co_return;
    sonuc.setText(reply.strippedList()[0]);
    nick.setText("");
}

}  // namespace tembarol::account
