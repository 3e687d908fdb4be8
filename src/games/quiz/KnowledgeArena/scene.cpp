/*
 * Builds the whole screen of the arena: the question canvas, the ladder, the game-over card and
 * the notices. The game object is made first, and its behaviour later finds most widgets by the
 * names given here, so a renamed or moved widget must change in arena.cpp as well. Three widgets
 * are instead handed over directly through game.widgets. Everything is built visible, and onStart
 * hides what the round does not show yet.
 */
#include "games/quiz/KnowledgeArena/scene.h"

#include "games/frame/frame_layout.h"
#include "games/quiz/KnowledgeArena/arena.h"
#include "games/quiz/common/layout.h"
#include "shell/text/design_texts.h"
#include "shell/text/questions.h"

namespace tembarol::arena {
namespace {

using namespace look;

// The rows are stacked by hand: four options of 136 with three gaps of 18 end at 740 + 544 + 54 =
// 1338, just above the jokers at 1340, whose table of 180 ends at 1520, above bottomTop. A change
// to one height means moving the rows below it.
constexpr float optionsTop = 740, optionHeight = 136, optionGap = 18;
constexpr float jokersTop = 1340, jokerSize = 150;
constexpr float bottomTop = 1530;

// The caption is drawn only where there is no picture.
struct JokerLook {
    std::string_view name;
    Picture picture;
    std::string_view caption;
    Color color;
};

ui::Widget optionButton(ui::Widget group, const std::string& name, Color color, std::string_view letter) {
    const ui::Widget button = group.panel(name, surface::raised(color, 1000));
    // The option's text comes first, so that it is the label that `setText` finds.
    button.label(group.object().name + "Text", "", type::lightBody.sized(42).with(&TextStyle::shrink, 0.5f))
        .left(130)
        .right(36)
        .top(8)
        .bottom(18);
    // The disc ends at 18 + 96 = 114, which is why the option's text starts at 130.
    button.panel("Letter", surface::flat(palette::white.withAlpha(0.25f)))
        .size(96)
        .left(18)
        .passThrough()
        .label("Text", std::string(letter), type::lightHeading.sized(52).oneLine());
    return button;
}

void options(ui::Widget canvas) {
    for (int n = 0; n < 4; ++n) {
        const std::string letter(optionLetters[n]);
        const std::string name = letter + "secenegi";
        // Each option is 154 below the one before, so C, n = 2, starts at 740 + 308 = 1048.
        const ui::Widget group =
            canvas.group(name).sides(margin).top(optionsTop + n * (optionHeight + optionGap)).height(optionHeight);
        // Three buttons in the same place, the violet one last and so on top. The game shows a
        // result by hiding: without the violet button the red one appears, and without both the
        // green one. The blocker comes after them so that it can cover them all.
        optionButton(group, name + "Yesil", palette::green, letter);
        optionButton(group, name + "Kirmizi", palette::red, letter);
        optionButton(group, name + "Btn", palette::violet, letter);
        quiz::blocker(group, "Block");
    }
}

void jokerTable(ui::Widget canvas) {
    // The names must match jokerPaths in arena.cpp. The order here only sets the places from left
    // to right.
    const std::array<JokerLook, oyun::jokerCount> jokers{{
        {"50Joker", Picture(), "%50", palette::sky},
        {"2xJoker", Picture(), "x2", palette::orange},
        {"sureJoker", "icons/clock", "", palette::green},
        {"telefonJoker", "icons/phone", "", palette::pink},
        {"seyirciJoker", "icons/friends", "", palette::violet},
        {"reklamJoker", "icons/video", "", palette::gold},
    }};
    const ui::Widget table = canvas.panel("JokerlerTablosu", surface::glass).sides(margin).top(jokersTop).height(180);
    // Six buttons have five gaps between their left edges. Taking 20 at each end and one button's
    // width off the table puts the last button's right edge 20 from the table's end, whatever the
    // margin is.
    const float step = (1080 - 2 * margin - 40 - jokerSize) / (oyun::jokerCount - 1);
    for (int n = 0; n < oyun::jokerCount; ++n) {
        const JokerLook& look = jokers[n];
        const ui::Widget button =
            table.panel(std::string(look.name), surface::raised(look.color, 1000)).size(jokerSize).left(20 + n * step);
        // Cuts off the six characters of "icons/", so "icons/clock" is passed on as "clock". A
        // picture from another folder would lose the wrong part of its name.
        if (look.picture)
            icon(button, "Icon", look.picture.name().substr(6)).size(74).bottom(16);
        else
            button.label("Text", std::string(look.caption), type::lightTitle.sized(56).oneLine()).inset(10).bottom(20);
        button.onClick([] {});
        // A child of its own button, shown while that one joker is closed.
        const ui::Widget block = button.panel("Block", surface::flat(palette::night.withAlpha(0.7f)));
        block.image("Cross", "icons/close").size(70).setColor(palette::lilac);
    }
    // Lies over the whole table with the same measures, so that blockAnswers can close all the
    // jokers at once without changing their own state.
    quiz::blocker(canvas, "JokerBlokla").sides(margin).top(jokersTop).height(180);
}

void audience(ui::Widget canvas) {
    canvas.panel("seyirciTablo", surface::card).left(margin).width(420).top(bottomTop).height(360);
    // A group apart from the card, laid over it with the same measures; the game shows and hides
    // the two together.
    const ui::Widget bars = canvas.group("Grafikler").left(margin).width(420).top(bottomTop).height(360).passThrough();
    for (int n = 0; n < 4; ++n) {
        const std::string letter(optionLetters[n]);
        // Starts with no height, since the game sets it from the share. The highest share, 50
        // percent, gives 150, which with the 70 below and the 44 for the percentage above stays
        // within the 360 of the card.
        const ui::Widget bar =
            bars.panel(letter + "grafik", surface::flat(palette::violet, 10)).left(50 + n * 90).bottom(70).size(43, 0);
        bar.label(letter + "yuzdesi", "", type::caption.sized(30).colored(palette::ink).oneLine())
            .size(90, 40)
            .top(-44);
        bars.label("Letter" + letter, letter, type::heading.sized(40))
            .left(35 + n * 90)
            .width(72)
            .bottom(18)
            .height(48);
    }
}

void chatBubble(ui::Widget canvas) {
    // Placed 200 lower than the bubble, which is 200 high, so the figure stands right under it.
    canvas.image("Uncle", Picture::emoji("👴")).size(150).right(margin).top(bottomTop + 200);
    const ui::Widget bubble = canvas.panel("sohbetBalonu", {.color = palette::white, .radius = 44, .shadow = 20})
                                  .left(480)
                                  .right(margin)
                                  .top(bottomTop)
                                  .height(200);
    bubble.label("konusan", "", type::caption.sized(34).colored(palette::violet).left().oneLine())
        .sides(28)
        .top(14)
        .height(46);
    bubble.label("sohbet", "", type::body.sized(36).left().top()).sides(28).top(62).bottom(14);
}

// The ladder and the game-over card keep their parts directly on their canvases, over a card that only shows.
void ladder(Scene& scene) {
    constexpr float cardTop = 180, cardSides = 150, rowsTop = cardTop + 130, rowHeight = 106;
    const ui::Widget root = ui::canvas(scene, "SkorTablosu", 1);
    root.panel("Scrim", surface::scrim);
    root.panel("Card", surface::card).sides(cardSides).top(cardTop).bottom(180);
    root.label("Title", designText(scene, "Ödül Basamakları"), type::title.sized(56))
        .sides(cardSides)
        .top(cardTop + 30)
        .height(80);
    // The top prize comes first: row 12 starts at 310, and each lower number is 106 further down,
    // to 1476 for row 1.
    for (int n = questionCount; n >= 1; --n) {
        const Color ground = n == questionCount ? palette::gold : n % 3 == 0 ? palette::lilac : palette::mist;
        const ui::Widget row = root.panel("Skor" + std::to_string(n), surface::flat(ground, 30))
                                   .sides(cardSides + 30)
                                   .top(rowsTop + (questionCount - n) * rowHeight)
                                   .height(rowHeight - 14);
        row.label("Number", std::to_string(n), type::heading.sized(44).oneLine()).left(20).width(80);
        // Drops the eleven characters of "Skorunuz : ", so row 4 reads "5 Puan"; a change to that
        // prefix in scoreText needs a new number here. The text of row 12 stays only until
        // setTopPrize knows the player's level.
        row.label("SkorText", n == questionCount ? designText(scene, "Büyük Ödül") : scoreText(n, "").substr(11),
                  type::heading.sized(40).oneLine())
            .left(120)
            .right(110);
        // One check for each row, hidden at the start and shown by cevapKontrol up to the question
        // answered.
        row.image("SkorOdul1", "icons/check").size(60).right(30).setColor(palette::green);
    }
    iconButton(root, "SkorKapat", "close", palette::red).right(cardSides - 30).top(cardTop - 30).size(100);
}

ui::Widget gameOver(Scene& scene) {
    constexpr float cardTop = 420, cardSides = 110;
    const ui::Widget root = ui::canvas(scene, "OyunBitti", 2);
    root.panel("Scrim", surface::scrim);
    root.panel("Card", surface::card).sides(cardSides).top(cardTop).height(1060);
    root.label("Title", designText(scene, "Yarışma bitti!"), type::title.sized(72))
        .sides(cardSides)
        .top(cardTop + 50)
        .height(100);
    // Shares its place with the trophy below: a lost round keeps this picture, while a win hides
    // it and shows the trophy.
    root.image("Uzgun", "look/heartbreak").size(240).top(cardTop + 180);
    popsIn(root.image("tebrikler", "look/trophy").size(260).top(cardTop + 170));
    root.label("score", "", type::heading.sized(60)).sides(cardSides + 40).top(cardTop + 450).height(100);
    const ui::Widget extra = bonusButton(root).sides(cardSides + 60).top(cardTop + 570);
    button(root, "yenioyun", designText(scene, "Tekrar Oyna"), "replay", palette::green)
        .sides(cardSides + 60)
        .top(cardTop + 750);
    answersBackKey(button(root, "anamenu", designText(scene, "Ana Menü"), "home"))
        .sides(cardSides + 60)
        .top(cardTop + 900);
    // Returned so that buildScene can give it to the game, which decides after the round whether
    // to show it.
    return extra;
}

}  // namespace

void buildScene(Scene& scene) {
    // The reference is kept because the widgets set below must be in place before onStart runs:
    // the first thing it does with them is to hide extraBtn.
    oyun& game = scene.add("Game").attach<oyun>();
    game.object().attach<quiz::LeavesOnBackKey>();

    const ui::Widget canvas = gameCanvas(scene, Backdrop::Stage);
    backButton(canvas, "geriTusu");
    BoxStyle pill = surface::glass;
    pill.radius = 1000;
    canvas.panel("Counter", pill).size(260, 96).top(44);
    canvas.label("kacinciSoru", "1/12", type::hud.sized(56).oneLine()).size(260, 96).top(44);
    iconButton(canvas, "skorGoster", "chart", palette::gold).right(margin).top(36);
    quiz::countdownBar(canvas, game.clock, 180);

    canvas.panel("QuestionCard", surface::card).sides(margin).top(340).height(370);
    // Long questions shrink to fit the 330 units, which leave a rim of 20 above and below within
    // the card.
    canvas.label("soruText", "", type::heading.sized(52).with(&TextStyle::shrink, 0.55f))
        .sides(margin + 36)
        .top(360)
        .height(330);
    options(canvas);
    jokerTable(canvas);
    audience(canvas);
    chatBubble(canvas);

    ladder(scene);
    game.widgets.extraBtn = gameOver(scene);
    const ui::Widget top = ui::canvas(scene, "Notices", 3);
    // Taps go through it, so the game can be played on while a task request is out.
    game.widgets.bekle2 = top.panel("bekle2", pill).size(420, 100).top(200).passThrough();
    spinner(game.widgets.bekle2, "Spinner").size(60).left(30);
    game.widgets.bekle2.label("Text", designText(scene, "Lütfen bekle..."), type::lightBody.sized(34).oneLine())
        .left(100)
        .right(20);
    const Dialog warning = dialog(top, "dikkat", designText(scene, "Dikkat!"), Picture::emoji("⚠️"));
    warning.addText("Text",
                    designText(scene, "Puanların hesabına işlenemedi. Sorun sürerse destek ekibine yazabilirsin."));
    warning.addClose();
    // Hidden by onStart; puanona shows it when the server answers "0" to the banking of a bundle.
    game.widgets.dikkat = warning.root;
}

}  // namespace tembarol::arena
