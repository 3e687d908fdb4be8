/*
 * Finds the widgets of a duel screen and changes them as the duel goes on. find() must run first:
 * it fills the widgets and keeps the scene that the effects and texts need. The board holds no
 * duel state of its own; whether a side has answered is read from its blue marker, and whether a
 * score changed from its label. Options and markers are stacks of layers that are all shown at the
 * start of a question, and a result is displayed by hiding some of them.
 */
#include "duel/board.h"

#include "core/text.h"
#include "duel/records.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "look/effects.h"
#include "shell/text/design_texts.h"

namespace tembarol::duel {

void DuelBoard::find(Scene& scene) {
    scene_ = &scene;
    const auto at = [&scene](std::string_view path) { return ui::Widget(scene.find(path)); };
    for (std::size_t i = 0; i < options_.size(); ++i) {
        // The letter is part of both the group's and the layers' names: "A" gives
        // "Canvas/Asecenegi/AsecenegiBtn".
        const std::string letter(optionLetters[i]);
        const std::string base = "Canvas/" + letter + "secenegi";
        Option& option = options_[i];
        option.group = at(base);
        option.normal = at(base + "/" + letter + "secenegiBtn");
        option.red = at(base + "/" + letter + "secenegiKirmizi");
        option.green = at(base + "/" + letter + "secenegiYesil");
        option.blocker = at(base + "/Block");
        const std::string text = "/" + letter + "secenegiText";
        option.texts = {option.normal.find(letter + "secenegiText"), option.red.find(letter + "secenegiText"),
                        option.green.find(letter + "secenegiText")};
        // The public handle is the normal layer itself, so a tap handler set on it goes with the
        // layer that revealRight and revealWrong hide.
        options[i] = option.normal;
    }
    question = at("Canvas/soruText");
    counter = at("Canvas/kacinciSoru");
    time = at("Canvas/sure");
    barFill = at("Canvas/sayac/yesil");
    block = at("Canvas/block");
    back = at("Canvas/geriTusu");
    warning = at("Canvas/uyari2");
    wait = at("Canvas/beklet");
    table = at("SkorTablosu");
    status = at("SkorTablosu/oyunbasliyor");
    pointsWon = at("SkorTablosu/SkorBaslik");
    pause = at("SkorTablosu/sure2");
    opening = at("SkorTablosu/oyunbaslat");
    start = at("SkorTablosu/baslangic");
    newGame = at("SkorTablosu/yenioyun");
    mainMenu = at("SkorTablosu/anamenu");
    buttonBack1 = at("SkorTablosu/butonarkasi1");
    buttonBack2 = at("SkorTablosu/butonarkasi2");
    winner = {at("SkorTablosu/birinci"), at("SkorTablosu/ikinci")};
    offline = at("internet");
    for (int side = 0; side < 2; ++side) {
        const std::string n = std::to_string(side + 1);
        // The panel numbers run against the player numbers: player 1 has Skor12, player 2 has
        // Skor11.
        const std::string panel = side == 0 ? "SkorTablosu/Skor12/" : "SkorTablosu/Skor11/";
        Side& s = sides_[static_cast<std::size_t>(side)];
        // The values follow the order of the fields in Side, so a field added or moved there must
        // be moved here too. The badges start empty and are filled below.
        s = {at("SkorTablosu/oyuncu" + n),
             at("SkorTablosu/puan" + n),
             at(panel + "SkorText"),
             at(panel + "mavi"),
             at(panel + "kirmizi"),
             at(panel + "yesil"),
             at("SkorTablosu/Taraf" + n + "/avatar" + n),
             {}};
        // Badge b belongs to rank index b, which showRank relies on.
        for (std::size_t b = 0; b < rankBadges.size(); ++b)
            s.badges[b] = at("SkorTablosu/rutbeler" + n + "/" + std::string(rankBadges[b]));
    }

    blockEach(false);
    for (auto* hidden : {&offline, &pointsWon, &newGame, &mainMenu, &status, &buttonBack1, &buttonBack2, &winner[0],
                         &winner[1], &wait, &warning})
        hidden->hide();
    // An empty rank matches no badge, so all of them are hidden.
    for (int side = 0; side < 2; ++side) showRank(side, "");
}

void DuelBoard::showQuestion(const Question& asked) {
    question.setText(asked.text);
    tween::popIn(question.object());
    // All three layers carry the text, so it is still there when a reveal hides the normal one.
    for (std::size_t i = 0; i < options_.size(); ++i)
        for (const ui::Widget& text : options_[i].texts) text.setText(asked.options[i]);
}

// The reveals only hide layers, so showing them all undoes either one. Without this an option
// would keep its colour into the next question.
void DuelBoard::resetOptions() {
    blockEach(false);
    for (const Option& option : options_)
        for (const ui::Widget& layer : {option.group, option.normal, option.red, option.green}) layer.show();
}

void DuelBoard::blockEach(bool blocked) {
    for (const Option& option : options_) option.blocker.show(blocked);
}

void DuelBoard::revealRight(int index) {
    // A negative index turns into a huge one here, so at() throws for it as for one past the end.
    const Option& option = options_.at(static_cast<std::size_t>(index));
    option.normal.hide();
    option.red.hide();
    tween::punch(option.group.object(), 0.08f);
    look::sparkle(*scene_, Vec2(option.green.object().worldPosition()), look::palette::green, 1.2f);
}

// Red and green both stay shown, so the option reads as red only because red covers green.
// revealRight has to hide red as well.
void DuelBoard::revealWrong(int index) {
    const Option& option = options_.at(static_cast<std::size_t>(index));
    option.normal.hide();
    tween::shake(option.group.object(), 22);
}

void DuelBoard::showMarkers() {
    for (const Side& side : sides_)
        for (const ui::Widget& marker : {side.blue, side.red, side.green}) marker.show();
}

// Any other word changes nothing and returns false. A side's first "yanlış" hides blue and returns
// true; a "doğru" after it also hides red but returns false, since blue is already gone.
bool DuelBoard::markAnswer(int index, std::string_view cevap) {
    const Side& side = sides_.at(static_cast<std::size_t>(index));
    if (cevap != yanlis && cevap != dogru) return false;
    // Read before blue is hidden below, or no answer would ever count as new.
    const bool fresh = side.blue.shown();
    // The parent is punched because the marker itself disappears on the next line. The marker must
    // therefore have a parent.
    if (fresh) tween::punch(*side.blue.object().parent(), 0.12f);
    side.blue.hide();
    if (cevap == dogru) side.red.hide();
    return fresh;
}

void DuelBoard::opponentAnswered() {
    look::floatText(*scene_, Vec2(question.object().worldPosition()), designText(*scene_, "Rakip cevapladı!"),
                    look::palette::sky);
}

void DuelBoard::showLoss() {
    status.setText(designText(*scene_, "Kaybettin!"));
    tween::punch(status.object(), 0.25f);
    look::flash(*scene_, look::palette::red.withAlpha(0.35f));
}

void DuelBoard::showRank(int index, std::string_view rutbe) {
    const Side& side = sides_.at(static_cast<std::size_t>(index));
    const std::optional<int> rank = rankIndex(rutbe);
    // Sets each badge on or off, so the badge of an earlier rank goes away too.
    for (std::size_t b = 0; b < side.badges.size(); ++b) side.badges[b].show(rank && *rank == static_cast<int>(b));
}

void DuelBoard::showAvatar(int index, std::string_view number) {
    const Side& side = sides_.at(static_cast<std::size_t>(index));
    const std::optional<std::string> picture = avatarPicture(number);
    // Without a picture the widget is hidden and keeps its old picture; a later valid number shows
    // it again.
    side.avatar.show(picture.has_value());
    if (picture) side.avatar.setPicture(*picture);
}

void DuelBoard::showName(int index, const std::string& name) {
    const Side& side = sides_.at(static_cast<std::size_t>(index));
    side.name.setText(text::shownName(name));
    side.panelName.setText(text::shownName(name));
}

void DuelBoard::showScore(int index, int score) {
    const Side& side = sides_.at(static_cast<std::size_t>(index));
    // Compared before the text is set, so showing an unchanged score again causes no punch.
    if (side.score.text() != std::to_string(score)) tween::punch(side.score.object(), 0.15f);
    side.score.setText(std::to_string(score));
}

void DuelBoard::showTime(std::optional<int> seconds) {
    time.setText(seconds ? std::to_string(*seconds) : "");
    // 7 seconds fill 0.7 of the bar; above 10 it stays full, and with no time it is empty.
    barFill.setFill(seconds ? std::clamp(static_cast<float>(*seconds) / 10.f, 0.f, 1.f) : 0.f);
}

// The match is exact, so a small "a" gives nothing.
std::optional<int> optionIndex(std::string_view letter) {
    for (std::size_t i = 0; i < optionLetters.size(); ++i)
        if (optionLetters[i] == letter) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace tembarol::duel
