/*
 * Plays the tower on screen: it builds the discs, bounces the ball and shows each result. The ball
 * detects a landing in its fixed step and hands the slice below it to the renderer, which asks the
 * engine for a verdict, dissolves that disc, adds one at the bottom and picks the next ball
 * colour. The ball and the renderer share platformList, whose front is the highest disc left; an
 * empty list holds the ball still. Camera, backdrop, vignette and panels only react to events.
 * SetTower must come before StartGame.
 */
#include "games/arcade1/Zelvana/tower.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/ui/controls.h"
#include "look/effects.h"
#include "shell/kept_objects.h"
#include "shell/net/request.h"
#include "shell/text/content_text.h"
#include "shell/text/design_texts.h"

namespace tembarol::zelvana {
namespace {

using namespace look;

// Starts and ends with no speed: a quarter of the time gives about 0.16, half gives 0.5. Values
// outside 0 to 1 are held at the ends.
float easeInOut(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// The slice mesh: its top and bottom faces, its two straight sides and its rim, each with points of its own.

std::shared_ptr<Mesh> sliceMesh(float s, float arc, float r, float t, int resolution) {
    auto mesh = std::make_shared<Mesh>();
    // R is the number of rim points, at least 2 because the angle step divides by R - 1. n adds
    // the apex, so a resolution of 8 gives 9 points a group.
    const int R = std::max(resolution, 2), n = R + 1;
    std::vector<Vec2> rim;
    for (int i = 0; i < R; ++i) {
        // The arc is centred on the x axis, which direction() relies on. With seven slices it runs
        // from about -25.7 to 25.7 degrees, both ends included.
        const float theta = glm::radians(-arc / 2 + static_cast<float>(i) * arc / static_cast<float>(R - 1));
        rim.push_back({s + r * std::cos(theta), r * std::sin(theta)});
    }
    // The whole slice is moved out by s along its middle, which leaves a gap between neighbours on
    // a disc.
    const Vec2 apex{s, 0};
    const auto point = [](Vec2 p, float y) { return Vec3{p.x, y, p.y}; };
    // Four groups of n points, then eight for the straight sides: 44 points at a resolution of 8.
    std::vector<Vec3> at(4 * static_cast<std::size_t>(n) + 8);
    const auto put = [&](int index, Vec2 p, float y) { at[index] = point(p, y); };
    // Groups 0 and 1 are the top and bottom faces; 2 and 3 repeat those positions for the rim.
    // Even groups lie at t, odd ones at -t.
    for (int group = 0; group < 4; ++group) {
        const float y = group % 2 == 0 ? t : -t;
        put(group * n, apex, y);
        for (int i = 0; i < R; ++i) put(group * n + 1 + i, rim[i], y);
    }
    // The corners are repeated for each side, because shared points would average the normals and
    // round off the edges.
    put(4 * n, apex, t);
    put(4 * n + 1, apex, t);
    put(4 * n + 2, apex, -t);
    put(4 * n + 3, apex, -t);
    put(4 * n + 4, rim.front(), t);
    put(4 * n + 5, rim.front(), -t);
    put(4 * n + 6, rim.back(), t);
    put(4 * n + 7, rim.back(), -t);

    std::vector<int> triangles{4 * n,     4 * n + 2, 4 * n + 5, 4 * n,     4 * n + 5, 4 * n + 4,
                               4 * n + 1, 4 * n + 7, 4 * n + 3, 4 * n + 1, 4 * n + 6, 4 * n + 7};
    for (int i = 0; i <= R - 2; ++i) triangles.insert(triangles.end(), {0, i + 1, i + 2});
    // Runs along the rim the other way from the top fan, so the two faces get opposite normals.
    for (int i = 0; i <= R - 2; ++i) triangles.insert(triangles.end(), {n, n + 2 + i, n + 1 + i});
    // Starts at 1 because the first point of groups 2 and 3 is an apex, which the rim doesn't use.
    for (int i = 1; i <= R - 1; ++i)
        triangles.insert(triangles.end(),
                         {2 * n + i, 3 * n + i, 3 * n + 1 + i, 2 * n + i, 3 * n + 1 + i, 2 * n + 1 + i});

    // Normals from the triangles that use each point.
    std::vector<Vec3> normals(at.size(), Vec3{0});
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 a = at[triangles[i]], b = at[triangles[i + 1]], c = at[triangles[i + 2]];
        // Left unnormalized, its length grows with the triangle's area, so larger triangles weigh
        // more in a shared point.
        const Vec3 normal = glm::cross(b - a, c - a);
        for (std::size_t k = 0; k < 3; ++k) normals[triangles[i + k]] += normal;
    }
    for (std::size_t i = 0; i < at.size(); ++i) {
        const float length = glm::length(normals[i]);
        // The apexes of groups 2 and 3 belong to no triangle, so their sum is zero and dividing by
        // its length would give NaN.
        mesh->vertices.push_back({at[i], length > 0 ? normals[i] / length : Vec3{0, 1, 0}, Vec2{0}, Color{}});
    }
    mesh->indices = std::move(triangles);
    return mesh;
}

// ---------------------------------------------------------------------------------------------------------------
// Slices.

Vec3 PlatformSlice::direction() const {
    // The mesh's middle points along x. The world rotation includes the tower's turn, so the
    // answer follows the drag.
    return object().worldRotation() * Vec3{1, 0, 0};
}

void PlatformSlice::Dissolve(bool panic) {
    // The first call wins; a second would start another shrink on the same object.
    if (std::exchange(dissolving, true)) return;
    run(shrink(panic));
}

Sequence PlatformSlice::shrink(bool panic) {
    // Each slice waits its own random time, so a disc crumbles instead of vanishing in one piece.
    co_await seconds(random().range(dissolveTimeRange.x, dissolveTimeRange.y));
    // Read after the wait, so the slice leaves from the direction it faces by then, even if the
    // tower was turned meanwhile.
    const Vec3 start = object().scale, outward = direction();
    for (float f = 0; f < dissolveTime; f += time().delta) {
        // Eases from full size down to nothing.
        const float size = 1 - easeInOut(f / dissolveTime);
        // The floor keeps the scale from reaching zero while the slice is still drawn.
        object().scale = start * std::max(size, 0.001f);
        if (panic) {
            object().position += outward * panicEscapeSpeed;
            object().rotate(panicSpinSpeed, {0, 1, 0});
        }
        co_await nextFrame();
    }
    object().destroy();
}

void PlatformSlice::update() {
    // The breathing writes scale.y, which would fight the shrink.
    if (dissolving) return;
    // A slow breathing of the thickness, each slice at its own phase.
    object().scale.y = 1 + maxZ * std::sin(static_cast<float>(time().elapsed) * 2 + animTimeOffest);
}

// ---------------------------------------------------------------------------------------------------------------
// The tower.

Color ZelvanaRenderer::GetColor(int index, int range) const {
    // Hue index / range, around the colour circle.
    const float h = static_cast<float>(index) / static_cast<float>(range) * 6;
    // Hue to RGB: c is the strongest channel, x the second, and m lifts all three so the strongest
    // equals brightness. Index 2 of 7 gives h of about 1.71, sector 1, with x about 0.29 of c: a
    // green with some red.
    const float c = brightness * saturation, x = c * (1 - std::abs(std::fmod(h, 2.f) - 1)), m = brightness - c;
    Vec3 rgb{0};
    switch (static_cast<int>(h) % 6) {
        case 0: rgb = {c, x, 0}; break;
        case 1: rgb = {x, c, 0}; break;
        case 2: rgb = {0, c, x}; break;
        case 3: rgb = {0, x, c}; break;
        case 4: rgb = {x, 0, c}; break;
        default: rgb = {c, 0, x}; break;
    }
    return {rgb.r + m, rgb.g + m, rgb.b + m, 1};
}

void ZelvanaRenderer::SetTower(Zelvana& engine) {
    tower = &engine;
    // Lets each new run rebuild the tower if the last one cleared it.
    tower->OnNewGame.add(*this, [this] { StartGame(); });
}

void ZelvanaRenderer::StartGame() {
    // The tower is built once before any run, so the first NewGame stops here; DestroyAllPlatforms
    // clears the flag for later ones.
    if (ready) return;
    BuildPlatforms();
    // Needs the discs in place, since the colour is taken from the front one.
    UpdateBallColor();
    playerBall->ResetBall();
}

void ZelvanaRenderer::BuildPlatforms() {
    diskY_ = diskYStart;
    for (int i = 0; i < 5; ++i) {
        // With two intro discs, 0 and 1 take a single colour and 2 to 4 are drawn freely. The last
        // pass leaves the flag off, so discs pushed during the run are free too.
        tower->difficulty.UpdateSingleColorStatus(i);
        PushPlatform();
    }
    ready = true;
}

void ZelvanaRenderer::PushPlatform() {
    Difficulty& difficulty = tower->difficulty;
    Object& disc = object().add("Platform").at(0, diskY_, 0);
    const float arc = 360.f / static_cast<float>(difficulty.MaxSlots);
    // One mesh serves all slices of the disc. The half thickness of 0.1 is also the height that
    // the landing test adds to the disc's position, so the two must change together.
    const auto mesh = sliceMesh(0.1f, arc, 2, 0.1f, 8);
    float yRot = random().range(0, 360);
    for (int i = 0; i < difficulty.MaxSlots; ++i) {
        const int slot = difficulty.NextSlot();
        Object& slice = disc.add("Disk Slice");
        slice.rotation = angleAxis(yRot, {0, 1, 0});
        auto& model = slice.attach<Model>(mesh, GetColor(slot, difficulty.MaxSlots));
        model.gloss = 0.6f;
        auto& part = slice.attach<PlatformSlice>();
        part.colorId = slot;
        // The angle doubles as phase, so the breathing runs round the disc as a wave.
        part.animTimeOffest = glm::radians(yRot);
        yRot += arc;
    }
    diskY_ -= diskSeparation;
    // Discs go to the back as they go down, which keeps the highest one at the front.
    platformList.emplace_back(disc);
}

void ZelvanaRenderer::UpdateBallColor() {
    if (platformList.empty() || !platformList.front()) return;
    std::vector<PlatformSlice*> slices = platformList.front()->getInChildren<PlatformSlice>();
    if (slices.empty()) return;
    // Drawn from the slices actually on the disc, not from all colours, so at least one slice
    // always matches. A colour with more slices is likelier.
    const int slot = slices[random().below(static_cast<int>(slices.size()))]->colorId;
    const Color colour = GetColor(slot, tower->difficulty.MaxSlots);
    playerBall->UpdateColor(colour, slot);
    OnBallColorUpdate(colour);
}

// Compares directions seen from above and returns the slice whose middle lies nearest the ball's
// side of the axis, or null without a disc or ball. The ball must stand off the axis, as a point
// on it has no direction.
PlatformSlice* ZelvanaRenderer::sliceUnderBall() const {
    if (platformList.empty() || !platformList.front() || !playerBall) return nullptr;
    const Vec3 ball = playerBall->object().worldPosition();
    const Vec2 towards = glm::normalize(Vec2{ball.x, ball.z});
    PlatformSlice* best = nullptr;
    // Below the smallest cosine, -1, so even a slice on the far side can be the first best.
    float closest = -2;
    for (PlatformSlice* slice : platformList.front()->getInChildren<PlatformSlice>()) {
        const Vec3 d = slice->direction();
        const float along = glm::dot(glm::normalize(Vec2{d.x, d.z}), towards);
        if (along > closest) closest = along, best = slice;
    }
    return best;
}

void ZelvanaRenderer::OnPlayerCollision(Object& collided) {
    auto* slice = collided.get<PlatformSlice>();
    // Before and after a run the landing changes nothing, so the ball just bounces on the same
    // disc.
    if (tower->State != GameState::InProgress || !slice) return;
    // The listeners run inside this call, while the ball still has its old colour and the disc is
    // still listed.
    const HitResult result = tower->HitCheck(playerBall->colorId, slice->colorId);
    Object* disc = collided.parent();
    // Taken off before anything else, so that the next disc is the front one for UpdateBallColor
    // and the next landing.
    std::erase_if(platformList, [&](const Ref<Object>& listed) { return listed.get() == disc; });
    const auto dissolve = [](Object* platform, bool panic) {
        if (!platform) return;
        for (PlatformSlice* part : platform->getInChildren<PlatformSlice>()) part->Dissolve(panic);
        platform->destroyAfter(1.5f);
    };
    if (result.playerDead) {
        dissolve(disc, true);
        // Only the disc that was hit flies apart; the others shrink calmly. The list ends up
        // empty, which stops the ball.
        DestroyAllPlatforms();
        return;
    }
    dissolve(disc, !result.successfulHit);
    // One disc leaves and one joins, so the count stays at five. Health has already changed, so a
    // nearly dead player gets a single-colour disc here.
    PushPlatform();
    UpdateBallColor();
}

void ZelvanaRenderer::DestroyAllPlatforms() {
    for (const Ref<Object>& disc : platformList)
        if (disc) {
            for (PlatformSlice* part : disc->getInChildren<PlatformSlice>()) part->Dissolve(false);
            disc->destroyAfter(1.5f);
        }
    platformList.clear();
    ready = false;
}

void DragRotator::update() {
    if (input().held() && !input().onControl) {
        const float x = input().position().x;
        // The first frame of a drag has no earlier position and turns nothing; otherwise the tower
        // would jump to the finger.
        delta = lastX_ ? (x - *lastX_) * degreesPerUnit : 0;
        lastX_ = x;
    } else {
        lastX_.reset();
        // After release the last turn fades out instead of stopping dead.
        delta *= dampening;
    }
    object().rotate(-delta, {0, 1, 0});
}

// ---------------------------------------------------------------------------------------------------------------
// The ball.

void PlayerBall::Initialize(Vec3 start) {
    startPos = start;
    object().position = start;
}

void PlayerBall::ResetBall() {
    object().position = startPos;
    velocity = 0;
}

void PlayerBall::fixedUpdate() {
    // With the stack gone at the end of a run, the ball waits where it is for the next one.
    if (renderer && renderer->platformList.empty()) return;
    velocity -= gravity * time().delta;
    // The height before the move, needed to tell a crossing from a ball that was already below.
    const float from = object().position.y;
    object().position.y += velocity * time().delta;
    object().rotate(180 * time().delta, {1, 0.3f, 0});
    if (!renderer || velocity > 0 || renderer->platformList.empty() || !renderer->platformList.front()) return;
    // Swept: a landing is the step in which the ball's bottom crosses the top of the disc below it.
    const float top = renderer->platformList.front()->worldPosition().y + 0.1f;
    // With the top at 0.1, a bottom going from 0.15 to 0.05 lands, however fast it falls; one that
    // starts the step at 0.05 doesn't.
    if (from - radius < top || object().position.y - radius > top) return;
    object().position.y = top + radius;
    // Set rather than reflected, so each bounce is equally strong whatever the fall was.
    velocity = fixedBounceVelocity;
    PlatformSlice* slice = renderer->sliceUnderBall();
    if (!slice) return;
    // Comes before the collision call, which may give the ball its next colour; the sparks keep
    // the colour it landed with.
    burst(scene(), object().worldPosition() - Vec3{0, radius, 0},
          {.colors = {color, color.lighter(0.4f), palette::white},
           .count = 26,
           .lifetime = {0.3f, 0.7f},
           .speed = {1.5f, 4},
           .size = {0.06f, 0.14f},
           .spherical = true,
           .gravity = {0, -6, 0}});
    // Left to the end because it can empty platformList.
    renderer->OnPlayerCollision(slice->object());
}

void PlayerBall::UpdateColor(Color target, int slot) {
    color = target;
    // The id changes at once while the look fades, so a quick landing is judged by the new colour.
    colorId = slot;
    colorCR_.stop();
    colorCR_ = run(colorChange());
}

Sequence PlayerBall::colorChange() {
    Model& model = *object().get<Model>();
    // Starts from the colour now on screen, so a fade that was cut short goes on without a jump.
    const Color start = model.color;
    for (float f = 0; f < transitionSpeed; f += time().delta) {
        model.color = mix(start, color, easeInOut(f / transitionSpeed));
        if (auto* trail = object().get<Trail>()) trail->color = model.color.withAlpha(0.5f);
        co_await nextFrame();
    }
    model.color = color;
}

// ---------------------------------------------------------------------------------------------------------------
// Camera, backdrop and vignette.

void BallTracker::Initialize() {
    yMin = ballTransform->position.y;
    delta = ballTransform->position.y - object().position.y;
    childInitialPosition_ = childTransform->position;
}

void BallTracker::Restart() {
    // A call that finds the flag set only clears it and leaves the rig and yMin alone.
    if (std::exchange(firstRestart, false)) return;
    // lateUpdate can only lower the rig, so going back to the top has to be done here.
    object().position.y = yMin;
    yMin = ballTransform->position.y;
}

void BallTracker::lateUpdate() {
    // The smaller value wins, so the camera follows the ball down but not up its bounces. With a
    // gap of 3, a ball at -1 puts the rig at -4, and it stays there when the ball rises to 1.
    if (ballTransform) object().position.y = std::min(ballTransform->position.y - delta, object().position.y);
    Random& shakes = engine().effectsRandom;
    // Offsets start from the stored resting place each frame, so they don't add up to a drift.
    childTransform->position = childInitialPosition_ + Vec3{shakes.range(-shake, shake), shakes.range(-shake, shake),
                                                            shakes.range(-shake, shake)};
    shake *= shakeDiminish;
}

void BackgroundRenderer::UpdateGradient(Color target) {
    // Half way to the night, so that the discs stand out against it.
    target = mix(target, palette::night, 0.45f);
    colorCR_.stop();
    // Taken from the tint as it stands, so a change in the middle of a fade stays smooth.
    const Color start = gradient.object().get<Drawable>()->tint;
    colorCR_ = tween::run(gradient.object(), {.seconds = transitionSpeed},
                          [this, start, target](float t) { gradient.setColor(mix(start, target, easeInOut(t))); });
}

bool VignetteRenderer::CheckNearDeath() {
    const bool now = difficulty->NearDeath();
    // Animates only when the state changes. Entering near death raises the warning to full, and it
    // stays lit because the flashes below return early while the state lasts.
    if (now != lastNearDeath) {
        lastNearDeath = now;
        Animate(warningColor, 1, fadeTime, !lastNearDeath, false);
    }
    return lastNearDeath;
}

void VignetteRenderer::SuccessVignette() {
    if (CheckNearDeath()) return;
    Animate(ballColor, 0.8f, flashTime, false, true);
}

void VignetteRenderer::DamageFlash() {
    if (CheckNearDeath()) return;
    Animate(warningColor, 1, damageTime, false, true);
}

void VignetteRenderer::Animate(Color colour, float peak, float duration, bool reverse, bool flash) {
    // Two animations at once would both write the opacity.
    transitionCR_.stop();
    image.setColor(colour);
    transitionCR_ = tween::run(image.object(), {.seconds = duration}, [this, peak, reverse, flash](float t) {
        // A flash rises and falls again; a fade goes one way.
        const float shape = flash ? std::sin(t * glm::pi<float>()) : easeInOut(reverse ? 1 - t : t);
        image.opacity(peak * shape);
    });
}

// ---------------------------------------------------------------------------------------------------------------
// Panels and rewards.

void Panels::onStart() {
    frame->diller();
    widgets.kazanildi.hide();
    frame->widgets.extra.hide();
    frame->setPlaying(true);
}

void Panels::Initialize(Zelvana& engine, ZelvanaRenderer& renderer) {
    tower = &engine;
    widgets.highscore.setText(designText(*this, "En iyi: {}", tower->scoreKeeper.HighestScore()));
    tower->OnNewGame.add(*this, [this] {
        widgets.kazanildi.hide();
        fade(widgets.idlePanel, false);
        fade(widgets.inGamePanel, true);
        // The engine has already reset its counts, so this puts zero and full health back on the
        // labels.
        UpdateUI();
    });
    tower->OnGameOver.add(*this, [this] {
        gameOver();
        fade(widgets.inGamePanel, false);
    });
    // Comes after the specific events of a landing, when health, combo and score are final.
    tower->OnHit.add(*this, [this] { UpdateUI(); });
    renderer.OnBallColorUpdate.add(*this, [this](Color colour) {
        widgets.hpFill.setColor(colour);
        widgets.hpText.setColor(colour.lighter(0.5f));
    });
}

void Panels::Play() {
    frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Istatistik);
    frame->pushInterstitial();
    tower->NewGame();
}

void Panels::fade(ui::Widget panel, bool visible) {
    // An older fade still running would pull the opacity the other way.
    tween::stop(panel.object());
    if (visible) panel.show();
    // A fading panel's buttons are dead at once, so that nothing half gone can be pressed.
    for (ui::Control* control : panel.object().getInChildren<ui::Control>()) control->setEnabled(visible);
    tween::fade(panel.object(), visible ? 1.f : 0.f, {.seconds = 0.35f});
    // It stays drawn while it fades out.
    if (!visible)
        after(0.4f, [panel] {
            // Runs just after the 0.35 second fade. The opacity test spares a panel that has been
            // brought back into view meanwhile.
            if (panel.object().opacity < 0.2f) panel.hide();
        });
}

void Panels::UpdateUI() {
    widgets.multiplier.setText(fmt::format("x{}", tower->playerState.Combo));
    widgets.score.setText(std::to_string(tower->scoreKeeper.CurrentScore));
    // A miss sets the combo to zero, so only hits make the label jump.
    if (tower->playerState.Combo > 0) tween::punch(widgets.multiplier.object(), 0.3f);
    resizeCR_.stop();
    resizeCR_ = run(resizeBar(tower->playerState.HPNormalized()));
    // Checked after each hit; once the badge is shown it isn't asked for again until a new run
    // hides it.
    if (tower->scoreKeeper.CurrentScore > winningScore && !widgets.kazanildi.shown()) frame->showBadge();
}

Sequence Panels::resizeBar(float target) {
    // hpShown_ is what the bar displays, not the real health, so a hit during the animation
    // carries on from there.
    const float start = hpShown_;
    for (float f = 0; f < 0.5f; f += time().delta) {
        hpShown_ = start + (target - start) * easeInOut(f / 0.5f);
        widgets.hpText.setText(fmt::format("{:.1f}%", hpShown_ * 100));
        widgets.hpFill.setFill(hpShown_);
        co_await nextFrame();
    }
    hpShown_ = target;
    widgets.hpFill.setFill(target);
}

// Runs before the last hit's OnHit, yet the score label is current: the fatal miss adds no points
// and the hit before it refreshed the text.
void Panels::gameOver() {
    widgets.highscore.setText(designText(*this, "En iyi: {}", tower->scoreKeeper.HighestScore()));
    fade(widgets.idlePanel, true);
    // The run's score as the panel shows it.
    const int apuan = std::stoi(widgets.score.text());
    widgets.title.setText(languageLine(*this, line::gameOver, "Oyun Bitti"));
    widgets.hint.hide();
    widgets.runScore.show().setText(fmt::format("{} : {}", languageLine(*this, line::pointsCaption, "Puan"), apuan));
    widgets.tekraroyna.setText(languageLine(*this, line::playAgain, "Tekrar Oyna"));
    frame->setPlaying(false);
    frame->skorkontrol(apuan);
    // A score below winningScore is recorded as a loss and ends here; one equal to it goes on as a
    // win.
    if (apuan < winningScore) return frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazanamadi);
    frame->DosyaIceriginiDegistir(GameRewardFrame::Tally::Kazandi);
    frame->countDailyWin();
    // Offline, the win and the daily count are already recorded, but the calls below are skipped.
    if (!online(*this)) return;
    frame->puanekle();
    frame->soruartir();
    frame->offerBonus();
}

}  // namespace tembarol::zelvana
