/*
 * Builds the widgets the arcade games share and hands them back as plain structs of handles. Home
 * and friends' buttons are bound to the reward frame here, while play, resume, replay and the like
 * are left for the game to bind. The music helpers meet on one object found by its name. The fade
 * is a small state machine: `start` picks a numbered action and enables it, `update` darkens, runs
 * the action and lightens, and `finish` puts it back to rest.
 */
#include "games/arcade/arcade.h"

#include "engine/engine.h"
#include "games/frame/frame_layout.h"

namespace tembarol::arcade {

using namespace look;

AudioSource* keptMusic(Scene& scene) {
    Object* music = scene.findNamed("Sound");
    return music ? music->get<AudioSource>() : nullptr;
}

// `volume` counts only when the object is first made; a source that is already there keeps its
// own.
AudioSource& keepMusic(Scene& scene, std::string_view clip, float volume) {
    if (AudioSource* playing = keptMusic(scene)) {
        // The same clip is left alone, so the music does not jump back to its beginning when a
        // scene reloads.
        if (playing->clip != clip) {
            playing->clip = std::string(clip);
            playing->play();
        }
        return *playing;
    }
    Object& music = scene.add("Sound").keep();
    auto& source =
        music.attach<AudioSource>(AudioSource::Options{.clip = std::string(clip), .volume = volume, .loop = true});
    source.playOnStart = true;
    return source;
}

// ---------------------------------------------------------------------------------------------------------------
// The fade.

void MenuTransitionAnimation::onCreate() {
    // At rest the overlay is clear, lets taps through and has its updates switched off until
    // `start`.
    image.opacity(0).passThrough();
    setEnabled(false);
}

void MenuTransitionAnimation::start(int action) {
    // A fade that is already running hands over at its present darkness.
    menu = action;
    // `alpha` is kept: a fade caught at 0.4 while lightening needs (1 - 0.4) / 4 = 0.15 seconds to
    // reach black. If the old fade was still darkening, its action has been replaced and never
    // runs.
    up = true;
    image.passThrough(false);
    setEnabled(true);
}

void MenuTransitionAnimation::update() {
    // Real time is used because a pause sets the time scale to 0, which would freeze a fade run on
    // scaled time.
    const float dt = time().realDelta;
    if (up) {
        alpha += rate * dt;
        if (alpha >= 1) {
            // Cleared before the action runs, so an action that calls `start` can set it again.
            // `alpha` is then still at least 1, and the next update runs the new action at once.
            up = false;
            // A number out of range or an empty function is skipped, and the overlay still clears.
            if (menu >= 0 && menu < static_cast<int>(actions.size()) && actions[menu]) actions[menu]();
        }
    } else {
        alpha -= rate * dt;
        // `finish` sets the opacity itself, so the line below must not run after it.
        if (alpha <= 0) return finish();
    }
    // Only the shown value is clamped. After a slow frame `alpha` may stand at 1.3, and the way
    // back then takes 1.3 / 4 = 0.325 seconds.
    image.opacity(std::clamp(alpha, 0.f, 1.f));
}

void MenuTransitionAnimation::finish() {
    up = true;
    alpha = 0;
    image.opacity(0).passThrough();
    setEnabled(false);
}

MenuTransitionAnimation& addTransition(ui::Widget canvas, std::vector<MenuTransitionAnimation::Action> actions) {
    const ui::Widget image = canvas.panel("transition", surface::flat(colors::black, 0));
    return image.object().attach<MenuTransitionAnimation>(image, std::move(actions));
}

// ---------------------------------------------------------------------------------------------------------------
// Panels.

MenuPanel menuPanel(ui::Widget canvas, const MenuContent& content, GameRewardFrame& frame) {
    MenuPanel menu;
    menu.root = canvas.group(content.name);
    menu.card = menu.root.panel("Card", surface::card).sides(100).top(300).fitHeight().column(22).padding(48);
    menu.card.image("Picture", content.picture).height(220);
    menu.title = menu.card.label("tittle", content.title, type::title.oneLine()).height(80);
    if (!content.hint.empty()) menu.card.label("Hint", content.hint, type::body).fitHeight();
    menu.best = menu.card.label("Best", "En iyi: 0", type::heading.colored(content.accent)).height(60);
    menu.play = button(menu.card, "playButton", content.play, "play", palette::green);
    const ui::Widget row = menu.card.group("More").height(132).row(22);
    // An empty caption gives an empty widget, so a game binds a handler only to buttons it gave a
    // caption. Those present share the row evenly: two captions take half the width each.
    const auto side = [&](std::string name, const std::string& caption, std::string_view icon, Color color) {
        return caption.empty() ? ui::Widget{} : button(row, std::move(name), caption, icon, color).weight(1);
    };
    menu.shop = side("shopButton", content.shop, "shop", palette::orange);
    menu.stats = side("statsButton", content.stats, "chart", palette::sky);
    menu.settings = side("settingsButton", content.settings, "settings", palette::violet);
    // The row has a fixed height of 132 even without buttons, so it is hidden when all three
    // captions are empty.
    if (content.shop.empty() && content.stats.empty() && content.settings.empty()) row.hide();
    menu.friends = friendsButton(menu.card);
    menu.friends.onClick(frame, &GameRewardFrame::skorGoster);
    menu.home = answersBackKey(mainMenuButton(menu.card));
    menu.home.onClick(frame, &GameRewardFrame::anamenuDon);
    popsIn(menu.card);
    return menu;
}

// `resume` and `restart` come back without handlers, and `restart` is an empty widget when
// `withRestart` is false.
PausePanel pausePanel(ui::Widget canvas, GameRewardFrame& frame, bool withRestart) {
    PausePanel pause{dialog(canvas, "pauseMenu", "Duraklatıldı")};
    pause.dialog.card.sides(130);
    pause.resume = answersBackKey(button(pause.dialog.card, "resume", "Devam Et", "play", palette::green));
    if (withRestart) pause.restart = button(pause.dialog.card, "restart", "Yeniden Başla", "replay", palette::sky);
    pause.home = mainMenuButton(pause.dialog.card);
    pause.home.onClick(frame, &GameRewardFrame::anamenuDon);
    return pause;
}

GameOverPanel gameOverPanel(ui::Widget canvas, GameRewardFrame& frame, std::string title, Picture picture,
                            bool withMenu) {
    GameOverPanel over{dialog(canvas, "gameOverMenu", std::move(title), std::move(picture))};
    const ui::Widget card = over.dialog.card;
    card.sides(130);
    // Score and best are placeholders here; the game writes the real figures each time it shows
    // the panel.
    over.score = card.label("Score", "0", type::title.sized(140).colored(palette::violet).oneLine()).height(170);
    over.best = card.label("Best", "En iyi: 0", type::heading.colored(palette::muted)).height(60);
    over.replay = replayButton(card, "replay");
    if (withMenu) over.menu = button(card, "menu", "Oyun Menüsü", "back", palette::sky);
    over.friends = friendsButton(card);
    over.friends.onClick(frame, &GameRewardFrame::skorGoster);
    // The back key leads home from this panel, not into another run.
    over.home = answersBackKey(mainMenuButton(card));
    over.home.onClick(frame, &GameRewardFrame::anamenuDon);
    return over;
}

void StatsPanel::fill(const std::vector<std::string>& lines) const {
    // The shorter list sets the end: with five rows and three lines, rows 0 to 2 are written and
    // the last two keep their old text.
    for (std::size_t i = 0; i < rows.size() && i < lines.size(); ++i) rows[i].setText(lines[i]);
}

StatsPanel statsPanel(ui::Widget canvas, std::string title, const std::vector<std::string>& rowNames) {
    StatsPanel stats{dialog(canvas, "statsMenu", std::move(title), "look/podium")};
    stats.dialog.card.sides(110);
    for (const std::string& name : rowNames) {
        const ui::Widget well = stats.dialog.card.panel(name + "Row", surface::well).height(92).padding(30, 0);
        // Rows stand in the order of `rowNames`, and `fill` goes by position, so the lines given
        // to it must follow that order.
        stats.rows.push_back(well.label(name, "", type::body.oneLine()).inset(30, 0));
    }
    stats.close = answersBackKey(button(stats.dialog.card, "closeStats", "Geri", "back", palette::sky));
    return stats;
}

SettingsPanel settingsPanel(ui::Widget canvas, Settings& settings, IntKey soundOff, IntKey musicOff) {
    SettingsPanel panel{dialog(canvas, "settingsMenu", "Ayarlar")};
    panel.dialog.card.sides(130);
    const auto line = [&](std::string name, std::string caption, std::string_view icon, IntKey off) {
        const ui::Widget row = panel.dialog.card.panel(name + "Row", surface::well).height(130).row(24).padding(36, 0);
        look::icon(row, name + "Icon", icon, palette::violet).size(64);
        row.label(name + "Label", std::move(caption), type::heading).weight(1);
        // The key stores "off", so the switch is the reverse of it: 0 shows as on, and turning the
        // switch off stores 1.
        const ui::Widget toggle = look::toggle(row, name, settings.get(off) == 0);
        // `settings` is held by reference and must outlive the panel. The handler only stores the
        // choice; muting music that is playing is up to the game.
        toggle.as<ui::Toggle>().changed.add([&settings, off](bool on) { settings.set(off, on ? 0 : 1); });
        return toggle;
    };
    panel.sound = line("sound", "Efektler", "sound", soundOff);
    panel.music = line("music", "Müzik", "music", musicOff);
    panel.close = answersBackKey(button(panel.dialog.card, "closeSettings", "Tamam", "check", palette::green));
    return panel;
}

ShopCard shopCard(ui::Widget canvas, const ShopContent& content) {
    ShopCard shop;
    // The shop starts hidden, and the game shows `root` to open it.
    shop.root = canvas.panel(content.name, surface::scrim).hide();
    const ui::Widget card =
        shop.root.panel("Card", surface::card).sides(60).top(210).bottom(190).column(18).padding(36);
    shop.head = card.group("Head").height(100).row(20);
    shop.head.label("Title", content.title, type::title.oneLine()).weight(1);
    shop.stars = pill(shop.head, content.starsName, content.star, "0");
    // The grid takes the height the head leaves in the card, which is itself stretched between its
    // top and bottom margins.
    shop.grid = card.group("Tiles").weight(1).grid(content.columns, 14, content.tileHeight);
    return shop;
}

PlayPanel playPanel(ui::Widget canvas, GameRewardFrame& frame, const PlayContent& content) {
    PlayPanel play{canvas.group(content.name)};
    homeButton(play.root, frame);
    play.score = play.root.label(content.score, "Puan: 0", type::hud.sized(72)).sides(200).top(44).height(100);
    // Without `pause` the widget stays empty; with it, the back key pauses the run.
    if (content.pause) play.pause = answersBackKey(iconButton(play.root, "pause", "pause")).right(margin).top(36);
    if (!content.hint.empty())
        play.root.label("Hint", content.hint, type::hud.sized(38)).sides(60).bottom(content.hintBottom).height(110);
    return play;
}

ui::Widget scoreText(ui::Widget parent, std::string name, std::string text) {
    return parent.label(std::move(name), std::move(text), type::score).sides(200).top(60).height(150);
}

}  // namespace tembarol::arcade
