/*
 * Runs a ball-and-bricks game in volleys: the player aims, all balls fly, and when the last has
 * landed they gather and a new row comes. MainBall is itself one of the balls; it fires first,
 * releases the others one by one, and closes the volley in VolleyEnd. The balls do not call each
 * other about landing but count in the shared Vars, whose flags move the volley from flight to
 * gathering to the new row. Menus shows the run's panels and turns breaking and collecting into
 * saved counts and achievements.
 */
#include "games/arcade2/Quorrin/quorrin.h"

#include "core/log.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/effects.h"
#include "engine/scene/tween.h"
#include "games/arcade/keys.h"
#include "look/effects.h"

namespace tembarol::quorrin {
namespace {

using namespace look;
namespace key = arcade2::key;
using arcade2::play;

// Gives null when the scene has no Menus, which is why the callers test the result.
Menus* menusOf(const Scene& scene) {
    return scene.find<Menus>();
}

// Degrees run counter-clockwise from the right, so 90 is straight up. The result has length one.
Vec2 direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

// One instance per engine, so every ball and the menu read and write the same run.
Vars& vars(const Behaviour& caller) {
    return caller.engine().service<Vars>();
}

// ---------------------------------------------------------------------------------------------------------------
// Every ball of the volley.

void OtherBalls::onStart() {
    if (auto* sprite = object().get<Sprite>()) arcade2::applyBallLook(*sprite, settings());
}

// The heading must not be zero, since it is normalised; the callers pass direction(), which has
// length one.
void OtherBalls::fire(Vec2 heading) {
    flying = true;
    object().get<Body2D>()->setVelocity(glm::normalize(heading) * Tuning::ballSpeed());
}

// Bounces and pushes can change a ball's speed, so each update restores it and keeps only the
// heading. A nearly still ball is left alone, because normalising a zero vector gives no usable
// direction.
void OtherBalls::keepSpeed() {
    auto* body = object().get<Body2D>();
    if (!body || !flying) return;
    const Vec2 velocity = body->velocity();
    if (glm::length(velocity) > 1e-3f) body->setVelocity(glm::normalize(velocity) * Tuning::ballSpeed());
}

// Clearing flying first makes each ball count once per volley, even if it touches the bottom
// again. The first to land fixes the x where all will gather.
void OtherBalls::onTriggerEnter(const Contact& contact) {
    if (contact.other.name != "borderBottom" || !flying) return;
    flying = false;
    Vars& run = vars(*this);
    run.ballHitBottom += 1;
    auto* body = object().get<Body2D>();
    body->setVelocity({0, 0});
    object().position.y = Tuning::groundY;
    if (!run.firstBallHitBottomCollider) {
        run.firstBallHitBottomCollider = true;
        run.firstBallHitXPos = object().position.x;
    }
    // The last argument climbs by 0.02 per landed ball and starts over every ten: the third gives
    // 0.96, the tenth 0.90.
    play(*this, "land", 0.9f + 0.02f * static_cast<float>(run.ballHitBottom % 10));
    // Compares with the whole volley, so balls still waiting to be fired hold the gathering back
    // too.
    if (run.ballHitBottom >= run.numberOfBalls) {
        run.ballHitBottom = 0;
        run.startMovingTowardsMainBall = true;
    }
}

void OtherBalls::onCollisionEnter(const Contact& contact) {
    if (contact.other.name.find("border") != std::string::npos) play(*this, "wall");
}

// Moves this ball one step towards the first landing point and returns true as long as it was
// gathering, so the caller skips the rest of its update. Between gatherings it clears waveEnd,
// ready for the next one.
bool OtherBalls::gather() {
    Vars& run = vars(*this);
    if (!run.startMovingTowardsMainBall) {
        waveEnd = false;
        return false;
    }
    const Vec2 goal{run.firstBallHitXPos, Tuning::groundY};
    Vec2 at{object().position};
    const Vec2 gap = goal - at;
    const float reach = Tuning::gatherSpeed * time().delta;
    // A step that would reach or pass the goal lands on it exactly. This makes the equality test
    // below reliable and also avoids normalising a zero gap for the ball that landed first.
    at = glm::length(gap) <= reach ? goal : at + glm::normalize(gap) * reach;
    object().position.x = at.x;
    object().position.y = at.y;
    // waveEnd lets each ball report its arrival once, however many frames it then waits. The last
    // one clears the flags for the next volley but leaves firstBallHitXPos, which VolleyEnd still
    // needs for new balls.
    if (at == goal && !waveEnd) {
        waveEnd = true;
        if (++run.ballsReachedDistance >= run.numberOfBalls) {
            run.ballsReachedDistance = 0;
            run.startMovingTowardsMainBall = false;
            run.newWaveOfBricks = true;
            run.firstBallHitBottomCollider = false;
        }
    }
    return true;
}

// A ball bouncing level between the walls might never come down. If its height stays the same to
// arcade2::tenths for five seconds, it gets an upward push and the count starts again.
void OtherBalls::stuckPush() {
    if (!flying) return;
    const float y = object().position.y;
    if (arcade2::tenths(y) != arcade2::tenths(ballStuckYPos)) {
        ballStuckYPos = y;
        ballStuckTimer = 0;
    } else if ((ballStuckTimer += time().delta) >= 5) {
        object().get<Body2D>()->addForce({0, 100});
        ballStuckTimer = 0;
    }
}

void OtherBalls::update() {
    keepSpeed();
    if (gather()) return;
    stuckPush();
}

// ---------------------------------------------------------------------------------------------------------------
// The player's ball.

void MainBall::onStart() {
    // The override replaces the base version, so the ball's look has to be applied by calling it
    // explicitly.
    OtherBalls::onStart();
    time().scale = 1;
    if (Menus* menus = menusOf(scene())) {
        // The run's start for the reward: the play is counted and adverts wait.
        menus->frame->roundStart();
        log::info("ball volley: play {}", settings().get(IntKey{"kuppatlati"}));
        showBest(menus->widgets.bestScoreText, settings().get(currentLanguage), settings().get(arcade::key::bestScore));
        menus->widgets.numberOfStarsText.setText(std::to_string(settings().get(key::numberOfStars)));
        menus->widgets.speedUpButton.hide();
    }
    arcade2::placeRow(scene(), random(), vars(*this).level, 15, 25);
    if (lines) lines->object().hide();
}

// The look is applied again each time the ball is enabled, so a choice saved while it was off is
// picked up.
void MainBall::onEnable() {
    if (numberOfBallsText) numberOfBallsText->object().show();
    OtherBalls::onStart();
}

void MainBall::onDisable() {
    if (numberOfBallsText) numberOfBallsText->object().hide();
}

void MainBall::update() {
    Vars& run = vars(*this);
    Menus* menus = menusOf(scene());
    const Camera* camera = activeCamera(scene());
    const Vec2 p = camera ? camera->screenToWorld(input().position()) : Vec2{0};
    // A touch on the top bar neither aims nor fires; the volley goes on.
    const bool onField = p.y <= Field::touchCeiling && !input().onControl;
    if (!onField && lines) lines->object().hide();
    if (onField && canShoot && !flying && !run.startMovingTowardsMainBall) {
        const Vec2 ball{object().position};
        if (input().held()) {
            // A touch below the ground line works like a slingshot and is mirrored: a finger one
            // left and one down from the ball aims up and right at 45 degrees. The clamp keeps
            // shots off the horizontal, so 180 becomes 172.
            const Vec2 towards = p.y < Tuning::groundY ? ball - p : p - ball;
            if (glm::length(towards) > 1e-3f)
                aim = std::clamp(glm::degrees(std::atan2(towards.y, towards.x)), 8.f, 172.f);
            if (lines) {
                lines->object().show();
                lines->points.clear();
                for (const float reach : {0.3f, 5.f}) lines->points.push_back(Vec3{direction(aim) * reach, 0.f});
            }
        }
        // Fires along the last aim held on the field; a release over the top bar does not fire.
        // canShoot stays false until VolleyEnd, so a second shot cannot start during a volley.
        if (input().released()) {
            speedUpTimer = 0;
            if (lines) lines->object().hide();
            if (numberOfBallsText) numberOfBallsText->tint = Color{1, 1, 1, 0};
            canShoot = false;
            fire(direction(aim));
            play(*this, "shoot");
            multipleBalls = run.numberOfBalls > 1;
        }
    }

    speedUpTimer += time().delta;
    // Bigger volleys wait longer before the button is offered. The division is whole: 25 balls
    // give 2 + 7, so 9 seconds.
    if (speedUpTimer >= static_cast<float>(run.numberOfBalls / 10 + 7)) {
        speedUpTimer = 0;
        if (time().scale == 1 && !canShoot && menus) menus->widgets.speedUpButton.show();
    }

    // Releases one waiting ball per interval. The 1 stands for the main ball, already in flight:
    // with three balls, counts 0 and 1 fire the two others, and at 2 the release ends.
    if (multipleBalls && (timer += time().delta) >= Tuning::interval) {
        timer = 0;
        if (ballsShooted + 1 < run.numberOfBalls) {
            const std::vector<Object*> ballz = scene().findTagged("ball");
            if (static_cast<std::size_t>(ballsShooted) < ballz.size())
                if (auto* other = ballz[static_cast<std::size_t>(ballsShooted)]->get<OtherBalls>())
                    other->fire(direction(aim));
            ballsShooted += 1;
            play(*this, "shoot", 1.1f);
        } else {
            multipleBalls = false;
            ballsShooted = 0;
        }
    }

    keepSpeed();
    // While gathering, nothing else may run. VolleyEnd follows once gather returns false, so the
    // row moves only after every ball has arrived.
    if (gather()) return;
    if (run.newWaveOfBricks) VolleyEnd();
    stuckPush();
}

void MainBall::VolleyEnd() {
    Vars& run = vars(*this);
    Menus* menus = menusOf(scene());
    run.numberOfBalls = run.newBalls;
    // The main ball is not among the tagged ones, hence the + 1: with two tagged balls and four
    // wanted, one is made. Tagging inside the loop is what raises the count and ends it.
    while (static_cast<int>(scene().findTagged("ball").size()) + 1 < run.numberOfBalls) {
        Object& ball = arcade2::ballObject(scene(), "ball", {run.firstBallHitXPos, Tuning::groundY});
        ball.tagged("ball").attach<OtherBalls>();
        ball.get<Collider2D>()->layer = 1;
        ball.get<Collider2D>()->mask = static_cast<std::uint16_t>(allLayers & ~2u);
    }
    run.newWaveOfBricks = false;
    arcade2::moveRowsDown(scene());
    // The new row, the score and the record all use the level before it is raised below. Finishing
    // level 4 shows 4 and moves to 5, which is why ShowGameoverMenu subtracts one.
    arcade2::placeRow(scene(), random(), run.level, 15, 25);
    play(*this, "row");
    if (menus) {
        menus->widgets.scoreText.setText(std::to_string(run.level));
        tween::punch(menus->widgets.scoreText.object(), 0.25f);
        menus->frame->roundEnd(run.level);
        menus->unlock("score100points", run.level >= 100);
        if (run.level > settings().get(arcade::key::bestScore)) {
            settings().set(arcade::key::bestScore, run.level);
            showBest(menus->widgets.bestScoreText, settings().get(currentLanguage), run.level);
        }
        menus->widgets.speedUpButton.hide();
    }
    run.level += 1;
    canShoot = true;
    run.numberOfBalls = run.newBalls;
    if (numberOfBallsText) {
        numberOfBallsText->text = fmt::format("{}x", run.numberOfBalls);
        numberOfBallsText->object().position = Vec3{object().position.x, -2.4f, 0};
        numberOfBallsText->tint = colors::white;
    }
    speedUpTimer = 0;
    time().scale = 1;
}

// ---------------------------------------------------------------------------------------------------------------
// Menus and the field's events.

void Menus::onStart() {
    BrickMenus::onStart();
    widgets.soundButton.find("off").show(engine().service<Audio>().volume <= 0);
}

void Menus::showBest() {
    // The qualified name is needed: inside this class, the member of the same name hides the free
    // function.
    quorrin::showBest(widgets.mainMenu.best, settings().get(currentLanguage), settings().get(arcade::key::bestScore));
}

// Switches only the MainBall component, so the ball stays visible while it takes no aim.
void Menus::steer(bool on) {
    mainBall->get<MainBall>()->setEnabled(on);
}

void Menus::showRun() {
    widgets.upperMenu.show();
    mainMenuBouncingBall->hide();
    mainBall->show();
    widgets.mainMenu.root.hide();
}

void Menus::StartTheGame() {
    click();
    showRun();
    const int games = settings().add(numberOfGames);
    unlock("play10Games", games >= 10);
    unlock("play100Games", games >= 100);
    unlock("play1000Games", games >= 1000);
}

void Menus::AchievementsMenu() {
    click();
    // Only tiles whose flag is saved as 1 are changed; the others keep the lock they were built
    // with.
    for (const Achievement& row : achievements())
        if (settings().get(IntKey{row.flag}) == 1)
            if (ui::Widget tile = widgets.achievementsUI.find(fmt::format("Card/Tiles/{}", row.tile))) {
                tile.find("Picture").setPicture(Picture::emoji(row.picture)).setColor(colors::white);
                tile.find("Lock").hide();
            }
    widgets.achievementsUI.show();
    popsIn(widgets.achievementsUI.find("Card"));
}

void Menus::ExitAchievementsMenu() {
    click();
    widgets.achievementsUI.hide();
}

void Menus::ContinueGame() {
    log::info("ball volley: a free continue");
    click();
    // Clears what hangs below −0.5 so play can go on; level, balls and higher rows stay as they
    // were.
    for (Object* low : scene().findTagged("object"))
        if (low->position.y < -0.5f) low->destroy();
    steer(true);
    widgets.over.dialog.root.hide();
}

void Menus::ShowGameoverMenu() {
    if (widgets.over.dialog.root.shown()) return;
    showGameOver(std::to_string(vars(*this).level - 1), std::to_string(settings().get(arcade::key::bestScore)));
}

void Menus::TurnOnOffSound() {
    float& volume = engine().service<Audio>().volume;
    const bool wasOn = volume > 0;
    // The earlier level is not remembered: a volume of 0.4 goes to 0, and the next press gives 1.
    volume = wasOn ? 0.f : 1.f;
    widgets.soundButton.find("off").show(wasOn);
    click();
}

// Can be called on every event: a condition that does not hold, or a flag already saved, ends it
// early. With always set, the saved flag is ignored and the message may show again.
void Menus::unlock(std::string_view flag, bool holds, bool always) {
    const IntKey key{flag};
    if (!holds || (!always && settings().get(key) == 1)) return;
    settings().set(key, 1);
    for (const Achievement& row : achievements())
        if (flag == row.flag && row.message && unlocked) unlocked->NameOfTheAchievement(row.name);
}

void Menus::brickBroken(Object& brick) {
    const int broken = settings().add(numberOfBricksDestroyed);
    floatText(scene(), arcade2::onScreen(scene(), brick.worldPosition()), "+1", palette::gold);
    unlock("destroy100bricks", broken >= 100);
    unlock("destroy1000bricks", broken >= 1000);
    unlock("destroy10000bricks", broken >= 10000);
}

void Menus::bonusCollected(Object&) {
    // Goes to newBalls, not numberOfBalls, because the landing count is compared with the latter
    // during flight. VolleyEnd takes the new total over for the next volley.
    vars(*this).newBalls += 1;
    unlock("collect1000balls", settings().add(numberOfBallsCollected) >= 1000);
}

void Menus::starCollected(Object&) {
    const int stars = settings().add(key::numberOfStars);
    widgets.numberOfStarsText.setText(std::to_string(stars));
    unlock("collect1000Stars", stars - settings().get(key::starsSpent) >= 1000);
}

}  // namespace tembarol::quorrin
