/*
 * Shows the five levels with the points that an advert earns at each. The builder makes five rows
 * with empty texts and "-" for the points; diller then fills the texts from the content lines and,
 * on the two phone platforms, the points from the server. Rows, labels and points share one index
 * from 0 to 4, so level 1 is index 0 throughout.
 */
#include "rewards/ranks/level_info.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "look/look.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/text/diller.h"

namespace tembarol::rewards {

using namespace look;

void LevelAdPointsInfoScreen::onStart() {
    run(diller());
    geriDonBtn.onClick(*this, &LevelAdPointsInfoScreen::geriDon);
}

Sequence LevelAdPointsInfoScreen::diller() {
    co_await seconds(0);
    const Fields& lines = contentText(*this);
    fillLabels(lines, {{t1, line::pointsUnit},
                       {t14, line::levelsTitle},
                       {t15, line::levelsIntro},
                       {t16_t20[0], line::level1},
                       {t16_t20[1], line::level2},
                       {t16_t20[2], line::level3},
                       {t16_t20[3], line::level4},
                       {t16_t20[4], line::level5},
                       // Level 1 takes the last of the five lines.
                       {t21_t25[0], 227},
                       {t21_t25[1], 226},
                       {t21_t25[2], 225},
                       {t21_t25[3], 224},
                       {t21_t25[4], 223}});
    // Needs `t1` filled, so it follows fillLabels. `t1` is also the first unit, which merely gets
    // its own text again.
    for (const ui::Widget& unit : units) unit.setText(t1.text());
    const std::string platform = settings().get(key::platform);
    // On another platform the texts are filled but the points stay "-", and no request is sent.
    if (platform != "android" && platform != "ios") co_return;
    const Reply reply = co_await request(*this, Server::Main, "t1a2/puanlar.php").send();
    if (!reply.ok()) co_return;
    const Fields points = reply.strippedList();
    // The reply holds five Android values and then five for iOS: level 3, index 2, reads field 2
    // on Android and field 7 on iOS.
    const int first = platform == "android" ? 0 : 5;
    for (int level = 0; level < 5; ++level) {
        t26_t30[level].setText(points[first + level]);
        // The second argument grows by 0.08 a row, from 0 to 0.32, so the rows do not all pop in
        // alike.
        tween::popIn(t26_t30[level].object(), 0.08f * static_cast<float>(level));
    }
}

void LevelAdPointsInfoScreen::update() {
    if (input().pressed(KeyCode::Escape)) geriDon();
}

void LevelAdPointsInfoScreen::geriDon() {
    scene().load("AnaProfil");
}

void buildLevelInfo(Scene& scene) {
    auto& page = scene.add("LevelAdPointsInfoScreen").attach<LevelAdPointsInfoScreen>();
    const Screen frame = look::screen(scene, "Seviyeler");
    // The page's title is itself one of the translated labels, so "Seviyeler" stands only until
    // diller fills `t14`.
    page.t14 = frame.title;
    page.geriDonBtn = frame.back;
    const ui::Widget body = frame.body().column(24);
    page.t15 = body.label("t15", "", type::lightBody).fitHeight();

    // One colour per level; the loop below indexes it up to 4.
    constexpr Color colors[]{palette::sky, palette::green, palette::violet, palette::orange, palette::pink};
    for (int level = 0; level < 5; ++level) {
        // Names count from 1 while the index counts from 0: index 4 gives "Seviye5", the picture
        // "look/rank5" and the labels t20, t25 and t30.
        const std::string number = std::to_string(level + 1);
        const ui::Widget row = card(body, "Seviye" + number).height(230).row(28).padding(36, 0);
        popsIn(row.image("Rozet", "look/rank" + number).size(150));
        const ui::Widget words = row.group("Yazilar").weight(1).column(6, Align::Centre);
        page.t16_t20[level] =
            words.label("t" + std::to_string(16 + level), "", type::heading.left().oneLine()).height(64);
        page.t21_t25[level] = words.label("t" + std::to_string(21 + level), "", type::caption.left()).height(84);
        const ui::Widget badge =
            row.panel("Puan", surface::raised(colors[level], 36)).size(190, 150).column(0, Align::Centre);
        page.t26_t30[level] =
            badge.label("t" + std::to_string(26 + level), "-", type::hud.sized(64).oneLine()).height(76);
        const ui::Widget caption =
            badge.label("Birim", "Puan", type::lightCaption.colored(palette::white).oneLine()).height(44);
        page.units[level] = caption;
    }
    // Comes after the loop, since `units[0]` is not set before it.
    page.t1 = page.units[0];
}

}  // namespace tembarol::rewards
