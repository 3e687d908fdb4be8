/*
 * Gives the action games their shared score, sounds, menu, play screen and end of game. The score
 * holder and the effect sounds are objects that outlive a scene change and are looked up by name;
 * a newly made copy gives way to the one already kept. A play scene leaves its score in the holder
 * through crashed, and the menu reads it there, counts it up on screen and stores a new best.
 * Lookups may find nothing, in which case the score or sound is skipped.
 */
#include "games/action/common/family.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "games/frame/frame_layout.h"
#include "look/effects.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/text/design_texts.h"

namespace tembarol::action {

using namespace look;

// ---------------------------------------------------------------------------------------------------------------
// The kept holder and sounds.

namespace {

// Finds the live kept object of this name, or null. An object that is still in its onCreate is not
// kept yet, so it cannot find itself and take itself for a duplicate.
template <class T>
T* keptNamed(const Scene& scene, std::string_view name) {
    for (T* candidate : scene.findAll<T>())
        if (candidate->object().kept() && candidate->object().name == name && !candidate->object().destroyed())
            return candidate;
    return nullptr;
}

}  // namespace

ScoreHolder* ScoreHolder::Instance(const Scene& scene, std::string_view holderName) {
    return keptNamed<ScoreHolder>(scene, holderName);
}

// The first holder of a name keeps itself and starts with a score of 0; a later one destroys
// itself, which leaves the older score in place. AlwaysPlays loads the play scene in both cases,
// PlaysAtOnce only for a later copy.
void ScoreHolder::onCreate() {
    if (second == Second::AlwaysPlays) scene().load(scenes.Gameplay);
    if (Instance(scene(), object().name)) {
        object().destroy();
        if (second == Second::PlaysAtOnce) scene().load(scenes.Gameplay);
        return;
    }
    object().keep();
    first_ = true;
    Init();
}

void ScoreHolder::onStart() {
    // The exchange lets this act once, and only for the holder that was kept. AlwaysPlays is left
    // out because onCreate has already loaded the scene.
    if (std::exchange(first_, false) && second != Second::AlwaysPlays) GoToGameplay();
}

void ScoreHolder::Init() {
    CurrentScore = 0;
    // While this is false, the menu hides the last score and the new-best label.
    IsInitialized = false;
}

// Does nothing for games whose scenes have goesToGameplay off.
void ScoreHolder::GoToGameplay() {
    if (scenes.goesToGameplay) scene().load(scenes.Gameplay);
}

void ScoreHolder::GoToMainMenu() {
    scene().load(scenes.MainMenu);
}

ScoreHolder& addHolder(Scene& scene, std::string holderName, ScoreHolder::Scenes scenes, ScoreHolder::Second second) {
    return scene.add(std::move(holderName)).attach<ScoreHolder>(std::move(scenes), second);
}

EffectSounds* EffectSounds::Instance(const Scene& scene, std::string_view name) {
    return keptNamed<EffectSounds>(scene, name);
}

void EffectSounds::Play(const Scene& scene, std::string_view name, std::string_view clip) {
    if (EffectSounds* sounds = Instance(scene, name)) sounds->PlaySound(clip);
}

// With onlyWithSound_ set, the sound flag is read when the object is made: with sound off the
// object removes itself, so later lookups find none and stay silent. PlaySound does not test the
// flag again.
void EffectSounds::onCreate() {
    if (onlyWithSound_) sesdeger = kept<DontDestroy>(*this).seskontrol;
    if ((onlyWithSound_ && sesdeger != 1) || Instance(scene(), object().name)) {
        object().destroy();
        return;
    }
    object().keep();
}

void EffectSounds::PlaySound(std::string_view clip) {
    if (!clip.empty()) playSound(*this, clip);
}

EffectSounds& addEffectSounds(Scene& scene, std::string name, bool onlyWithSound) {
    return scene.add(std::move(name)).attach<EffectSounds>(onlyWithSound);
}

// ---------------------------------------------------------------------------------------------------------------
// The menu.

void MenuManager::onCreate() {
    if (tuning_.playsWhenMade) ClickedPlay();
    // The holder must already exist at this point, which is why buildMenu adds the kept objects
    // first. Without one, the labels stay as built and no bonus is offered.
    ScoreHolder* holder = ScoreHolder::Instance(scene(), tuning_.holder);
    if (!holder) return;
    // Shows the best before ShowScore can store a new one; with refreshesBest off, the old record
    // stays on screen.
    showBest(*holder);
    if (holder->IsInitialized) {
        run(ShowScore(*holder));
    } else {
        widgets._scoreText.hide();
        widgets._newBestText.hide();
    }
    if (tuning_.offersBonus) offerBonus();
}

void MenuManager::showBest(const ScoreHolder& holder) {
    widgets._bestScoreText.setText(std::to_string(holder.highScore()));
}

Sequence MenuManager::ShowScore(ScoreHolder& holder) {
    Ref<ScoreHolder> kept = holder;
    widgets._scoreText.show().setText("0");
    const int s = holder.CurrentScore;
    const int b = holder.highScore();
    // Compared before the new best is stored, or it could never be true. A score equal to the best
    // is no new record.
    const bool newBest = s > b;
    widgets._newBestText.show(newBest && tuning_.showsNewBest);
    if (newBest) holder.setHighScore(s);
    if (newBest && tuning_.showsNewBest) tween::punch(widgets._newBestText.object());
    if (tuning_.refreshesBest) showBest(holder);

    float t = 0;
    // Turns the animation time into progress per second: with _animationTime 0.5 the speed is 2,
    // and a frame of 0.02 s adds 0.04 to t.
    const float speed = 1 / tuning_._animationTime;
    while (true) {
        t += speed * time().delta;
        if (t >= 1) break;
        widgets._scoreText.setText(std::to_string(static_cast<int>(tuning_._speedCurve(t) * static_cast<float>(s))));
        co_await nextFrame();
    }
    // Sets the exact score at the end, since the loop stops before it draws t = 1.
    widgets._scoreText.setText(std::to_string(s));
}

void MenuManager::offerBonus() {
    // The menu shows the button whenever an advert is ready: there is no win to test here.
    if (kept<aDCaller>(*this).oduldurum == 1) widgets.extra.show();
    const std::string platformName = settings().get(key::platform);
    // On other platforms the button keeps the caption it was built with, without the number of
    // points.
    if (platformName == "android" || platformName == "almanya" || platformName == "ios")
        widgets.extra.setText(fmt::format("İZLE\n+{} Bonus Puan", settings().get(key::extrapuan)));
}

void MenuManager::ClickedPlay() {
    if (EffectSounds* sounds = EffectSounds::Instance(scene(), tuning_.sounds)) sounds->PlaySound(tuning_.clickClip);
    if (ScoreHolder* holder = ScoreHolder::Instance(scene(), tuning_.holder)) holder->GoToGameplay();
}

// Loads the play scene even when goesToGameplay is off, unlike ClickedPlay, and makes no sound.
// The picture calls it when pictureStarts is set.
void MenuManager::Giyotin() {
    if (ScoreHolder* holder = ScoreHolder::Instance(scene(), tuning_.holder)) scene().load(holder->scenes.Gameplay);
}

void MenuManager::anamenuDon() {
    frame->anamenuDon();
}

void MenuManager::skorGoster() {
    frame->skorGoster();
}

void MenuManager::rekgoster() {
    // Unlike the play screens' button, this one stays shown.
    kept<aDCaller>(*this).odulgoster = 1;
}

MenuManager& buildMenu(Scene& scene, GameRewardFrame::Options frameOptions, MenuManager::Tuning tuning,
                       const MenuLook& style, const std::function<void(Scene&)>& addKeptObjects) {
    addKeptObjects(scene);
    const ui::Widget canvas = menuCanvas(scene, style.ground);
    canvas.object().attach<DesignTexts>();
    frameOptions.gameTestsSoundSwitch = true;
    GameRewardFrame& frame = addFrame(scene, std::move(frameOptions));
    // Copied out first, because the tuning is moved into the menu on the next line.
    const bool offersBonus = tuning.offersBonus;
    auto& menu = scene.add("Menu").attach<MenuManager>(std::move(tuning));
    menu.frame = frame;

    answersBackKey(backButton(canvas, "geri")).onClick(menu, &MenuManager::anamenuDon);
    const ui::Widget card = canvas.panel("Card", surface::card).sides(100).top(300).height(1240).column(22).padding(50);
    const ui::Widget picture = card.image("Picture", style.picture).height(260);
    if (style.pictureStarts) pulses(picture).onClick(menu, &MenuManager::Giyotin);
    card.label("Title", style.title, type::title).height(80);
    card.label("Hint", style.hint, type::body.colored(palette::muted)).height(110);

    const ui::Widget scores = card.group("Scores").height(220).row(30);
    // Returns the number's label and not its box, so hiding the last score leaves the box and its
    // caption in place.
    const auto scoreBox = [&](std::string name, std::string caption, Color color) {
        const ui::Widget box = scores.panel(name + "Box", surface::well).column(4).padding(18);
        box.label("Caption", std::move(caption), type::caption).height(44);
        return box.label(std::move(name), "0", type::title.sized(84).colored(color).oneLine()).height(100);
    };
    menu.widgets._scoreText = scoreBox("LastScore", "Son Skor", palette::ink);
    menu.widgets._bestScoreText = scoreBox("BestScore", "En İyi", style.accent);
    menu.widgets._newBestText =
        pulses(card.label("NewBest", "Yeni Rekor!", type::heading.colored(palette::orange)).height(60));

    button(card, "play", "Oyna", "play", palette::green).onClick(menu, &MenuManager::ClickedPlay);
    const ui::Widget row = card.group("Row").height(132).row(24);
    button(row, "skorGoster", "Arkadaşlar", "friends", palette::sky).onClick(menu, &MenuManager::skorGoster);
    button(row, "anamenu", "Ana Menü", "home").onClick(menu, &MenuManager::anamenuDon);
    // The button is made under the same flag that lets onCreate call offerBonus, so that method
    // has a widget to work on. It stays hidden until an advert is ready.
    if (offersBonus) {
        menu.widgets.extra = button(canvas, "extra", "İZLE\nBonus Puan", "video", palette::orange)
                                 .sides(240)
                                 .bottom(BannerSlot::height + 40)
                                 .height(150);
        menu.widgets.extra.hide().onClick(menu, &MenuManager::rekgoster);
    }
    bannerSlot(canvas);
    return menu;
}

// ---------------------------------------------------------------------------------------------------------------
// Play scenes.

void TimeScore::restart(const std::vector<int>& levelSpeed) {
    // Starts on the first level's speed; levelSpeed must not be empty.
    score = 0;
    currentLevel = 0;
    scoreSpeed = static_cast<float>(levelSpeed.front());
}

// Adds the time's score and moves up at most one level per call. With speeds 5, 8, 12, 16 and
// limits 25, 50, 80, 150, a score of exactly 25 stays on level 0; just above it the level is 1 and
// the speed 8. Above the last limit the level stays at 3, yet each call still returns true.
// levelMax must not be empty, and levelSpeed needs at least as many entries.
bool TimeScore::addTime(float seconds, const std::vector<int>& levelSpeed, const std::vector<int>& levelMax) {
    score += scoreSpeed * seconds;
    const int last = static_cast<int>(levelMax.size()) - 1;
    if (score <= static_cast<float>(levelMax[static_cast<std::size_t>(std::clamp(currentLevel, 0, last))]))
        return false;
    currentLevel = std::clamp(currentLevel + 1, 0, last);
    scoreSpeed = static_cast<float>(levelSpeed[static_cast<std::size_t>(currentLevel)]);
    return true;
}

// Leaves the score for the menu before the play scene goes away. A missing holder or camera is
// skipped; the flash still comes.
void crashed(Scene& scene, std::string_view holderName, int score, float shake, Color flashColour) {
    if (ScoreHolder* holder = ScoreHolder::Instance(scene, holderName)) holder->CurrentScore = score;
    if (Camera* camera = activeCamera(scene)) camera->shake(shake, shake + 0.15f);
    flash(scene, flashColour);
}

Camera& fieldCamera(Scene& scene, float halfHeight) {
    return addCamera(scene, halfHeight);
}

void spins(Object& object, float degreesPerSecond) {
    // Scaled by the frame time, so the rate does not depend on the frame rate: 540 degrees per
    // second at 1/60 s is 9 degrees a frame.
    object.attach<EveryFrame>(
        [degreesPerSecond](Object& self, const Time& time) { self.rotate(degreesPerSecond * time.delta); });
}

ui::Widget scoreLabel(ui::Widget canvas) {
    return canvas.label("Score", "0", type::score).sides(200).top(40).height(160);
}

PlayScreen playScreen(Scene& scene, Backdrop ground, GameRewardFrame::Options frameOptions) {
    const ui::Widget canvas = gameCanvas(scene, ground);
    canvas.object().attach<DesignTexts>();
    fieldCamera(scene, 8);
    // Set here for every play screen, whatever the caller passed.
    frameOptions.gameTestsSoundSwitch = true;
    return {canvas, addFrame(scene, std::move(frameOptions))};
}

// Runs the extras at once, between the hint and the banner, so a caller may capture its locals by
// reference. The result panel is made last and bound to the frame, which showResult in endSteps
// relies on.
PlayWidgets playOverlay(const PlayScreen& screen, const PlayOverlay& overlay) {
    const ui::Widget canvas = screen.canvas;
    homeButton(canvas, screen.frame);
    PlayWidgets made{.score = scoreLabel(canvas), .result = {}};
    if (!overlay.hint.empty())
        canvas.label("Hint", overlay.hint, type::lightCaption)
            .sides(margin)
            .bottom(overlay.banner ? BannerSlot::height + 30 : 90)
            .height(50);
    if (overlay.extras) overlay.extras(canvas);
    if (overlay.banner) bannerSlot(canvas);
    made.result = resultPanel(canvas);
    screen.frame.bind(made.result);
    return made;
}

void burst(Scene& scene, Vec3 where, std::vector<Color> colors, int count, float speed, float size) {
    Object& puff = scene.add("Burst").at(where);
    auto& particles = puff.attach<Particles>(ParticleStyle{.colors = std::move(colors),
                                                           .count = count,
                                                           .lifetime = {0.35f, 0.8f},
                                                           .speed = {speed * 0.4f, speed},
                                                           .size = {size * 0.5f, size},
                                                           .additive = true});
    // The puff removes itself, so callers need not keep it.
    particles.destroyWhenDone = true;
}

// Turns the circle's centre into the box's own axes, clamps it to the box to get the nearest
// point, and compares the distance. For half size 1.6 by 0.14 at 90 degrees, a centre 1.9 above
// becomes (1.9, 0); the nearest point is (1.6, 0), and 0.3 is within a radius of 0.36. A centre
// inside the box gives 0 and counts, as does a bare touch.
bool circleTouchesBox(Vec2 centre, float radius, Vec2 boxCentre, Vec2 half, float degrees) {
    const float turn = glm::radians(-degrees);
    const Vec2 d = centre - boxCentre;
    const Vec2 local{d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn)};
    const Vec2 nearest = glm::clamp(local, -half, half);
    return glm::length(local - nearest) <= radius;
}

// Books the result at once and shows the panel after the delay. The point requests and the bonus
// offer need a connection; the tally and the daily win do not.
Sequence endSteps(GameRewardFrame& frame, int score, bool won, float buttonsAfter) {
    Ref<GameRewardFrame> kept = frame;
    frame.skorkontrol(score);
    frame.setPlaying(false);
    if (won) {
        frame.DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazandi);
        frame.countDailyWin();
        if (online(frame)) {
            frame.puanekle();
            frame.soruartir();
            frame.offerBonus();
        }
    } else {
        frame.DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazanamadi);
    }
    co_await seconds(buttonsAfter);
    // The scene may have changed during the wait, so the frame is reached through the Ref and
    // tested first.
    if (kept) kept->showResult(score);
}

}  // namespace tembarol::action
