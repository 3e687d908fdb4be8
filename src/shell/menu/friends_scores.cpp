/*
 * Shows friends' best scores over any screen, driven by settings instead of direct calls. `update`
 * polls them each frame: `skorcek` starts `VeriCek`, which fetches the two lists, fills the labels
 * and finally writes `skorgoster`; a later check then opens the panel. Closing works the same way
 * in reverse, since `kapat` only clears `skorgoster`.
 */
#include "shell/menu/friends_scores.h"

#include <algorithm>

#include "core/log.h"
#include "core/text.h"
#include "engine/engine.h"
#include "look/look.h"
#include "shell/game_registry.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/text/diller.h"

namespace tembarol {
namespace {

using namespace look;

/// Above every screen, below the adverts and the system's notices.
constexpr int overlayOrder = 90;

/// One friend a line: the server separates them with "`".
std::string oneALine(std::string list) {
    std::ranges::replace(list, '`', '\n');
    return list;
}

}  // namespace

void FriendsScores::onCreate() {
    // The canvas is an object of its own, so it has to be kept separately from the one that
    // carries this behaviour, and `onDestroy` has to remove it by hand.
    const ui::Widget canvas = ui::canvas(scene(), "Skorlar", overlayOrder);
    canvas.object().keep();
    yuksekskor = canvas.panel("yuksekskor", surface::scrim);

    const ui::Widget card = popsIn(look::card(yuksekskor, "Card").sides(70).fitHeight().column(30).padding(50, 56));
    rays(card, "Rays", 520).floating().top(-250);
    card.image("Picture", "look/trophy").height(200).passThrough();
    baslik = card.label("baslik", "", type::heading.sized(50)).fitHeight();

    const ui::Widget list = list_ = card.panel("Liste", surface::well).height(240);
    // Both columns take this style and the same top offset, which keeps the nth score level with
    // the nth name.
    const TextStyle rows = type::body.top().oneLine().with(&TextStyle::lineHeight, 1.45f);
    oyuncular = list.label("oyuncular", "", rows.left()).left(48).right(300).top(32).bottom(32);
    puanlar = list.label("puanlar", "", rows.right().colored(palette::violet).with(&TextStyle::bold, true))
                  .right(48)
                  .width(240)
                  .top(32)
                  .bottom(32);
    note = list.label("Not", "", type::body.colored(palette::muted)).inset(40).hide();

    const ui::Widget close = answersBackKey(iconButton(card, "kapat", "close", palette::red));
    close.floating().size(104).right(-20).top(-28).onClick(*this, &FriendsScores::kapat);

    // It starts shown; the first check hides it unless it is wanted.
    yuksekskor.show();
}

void FriendsScores::onDestroy() {
    if (yuksekskor) yuksekskor.object().parent()->destroy();
}

void FriendsScores::update() {
    Settings& store = settings();
    if (store.get(key::skorcek) == 1) {
        // Cleared before the fetch starts, so that one request does not start another fetch on
        // every following frame.
        store.set(key::skorcek, 0);
        run(VeriCek());
    }
    const bool wanted = store.get(key::skorgoster) == 1;
    if (wanted) {
        const GameInfo* game = gameWithOverlayKey(store.get(key::aktifoyun));
        // An unknown overlay key leaves `oyun` as it was, so the title keeps the last game's name.
        if (game) oyun = game->displayName;
        const Fields& lines = contentText(*this);
        const std::string name = game ? lines.get(game->overlayNameLine().number, oyun) : oyun;
        if (!fillLabels(lines, {{baslik, name, " ", line::friendsBestIn, "\n", line::friendsBestTitle}}))
            baslik.setText(oyun + " Oyununda\nEn Yüksek Sporu Yapan Arkadaşların");
    }
    if (yuksekskor.shown() != wanted) yuksekskor.show(wanted);
}

void FriendsScores::kapat() {
    settings().set(key::skorgoster, 0);
}

Sequence FriendsScores::VeriCek() {
    // The id and the game are read before the wait, so `listsOf_` records the game that was asked
    // for even if `aktifoyun` changes meanwhile.
    gelenDegisken = std::to_string(kept<DontDestroy>(*this).sayi);
    const std::string game = settings().get(key::aktifoyun);
    const Reply reply = co_await request(*this, Server::Alternate, "t1a2/yuksekskor.php")
                            .with("id", gelenDegisken)
                            .with("oyun", game)
                            .send();

    // Only a failed connection or an error status is a failure; a reply that could not be decoded is read for
    // whatever it holds.
    const bool failed =
        reply.outcome() == HttpOutcome::ConnectionError || reply.outcome() == HttpOutcome::ProtocolError;
    const Fields lists = failed ? Fields() : reply.rawList();
    if (failed)
        log::warning("Hata: {}", reply.error());
    else if (lists.size() < 2)
        log::warning("Veri beklenen formatta değil!");

    if (lists.size() >= 2) {
        listsOf_ = game;
        showLists(text::shownNames(oneALine(lists[0])), oneALine(lists[1]));
    } else if (listsOf_ != game) {
        // The lists of the last fetch belong to another game: showing them under this one's title would mislead.
        listsOf_.clear();
        // The order matters: `showLists` with no names writes the "no friends yet" note, and the
        // next call replaces it with the failure text. When the same game's lists are already
        // loaded, a failed fetch leaves them in place.
        showLists("", "");
        showNote(line::scoresFailed, line::checkConnection);
    }
    // Set after a failure too, so that the player sees the note.
    settings().set(key::skorgoster, 1);
}

void FriendsScores::showLists(std::string names, std::string scores) {
    // The list is as tall as its friends, within reason.
    const auto lines = static_cast<float>(std::ranges::count(names, '\n') + 1);
    // Three friends give 64 + 3 * 58 = 238, raised to 240; five give 354; eleven give 702, cut to
    // 700. An empty list counts as one line.
    list_.height(std::clamp(64 + lines * 58, 240.f, 700.f));
    // Has to come before `names` is moved into its label below.
    note.show(names.empty());
    showNote(line::noFriendsYet, line::inviteThem);
    oyuncular.setText(std::move(names));
    puanlar.setText(std::move(scores));
}

void FriendsScores::showNote(Line first, Line second) {
    const Fields& lines = contentText(*this);
    note.setText(lines.get(first.number) + "\n" + lines.get(second.number));
}

void carryFriendsScores(DontDestroy& keeper) {
    keeper.object().attach<FriendsScores>();
}

}  // namespace tembarol
