/*
 * Runs the hoop game: a ball flies right at a set speed, jumps on each tap, and passes hoops that
 * open the gates behind them. Menus builds the areas and the ball; the ball's own behaviours then
 * react to the names of the triggers it enters. A passed hoop scores, opens its gate and has Menus
 * build another area further on, while a border or a gate ends the run and leads back to the main
 * menu. The score and the added speed live in Vars, shared by the ball and the menus. A run goes
 * through StartTheGame, ShowTapToStartDialog, which creates the ball, and TapToStart, which
 * releases it.
 */
#include "games/arcade1/ThroughTheHoop/hoop.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "games/arcade/keys.h"
#include "look/effects.h"
#include "shell/text/design_texts.h"

namespace tembarol::through_the_hoop {
namespace {

using namespace look;
namespace key = arcade::key;

constexpr std::string_view areaTag = "AreaObstacles";
constexpr Vec3 ballStart{-5, 3, 0};

Menus* menusOf(const Scene& scene) {
    return scene.find<Menus>();
}

Vec2 onScreen(const Scene& scene, Vec3 world) {
    const Camera* camera = activeCamera(scene);
    // Without an active camera the effect appears at a fixed screen point instead of failing.
    return camera ? camera->worldToScreen(world) : Vec2{540, 960};
}

void play(const Behaviour& caller, std::string_view clip) {
    playSound(caller, fmt::format("ThroughTheHoop/{}", clip));
}

// Areas are added straight to the scene, so climbing from a part of one ends at the area itself.
Object* topOf(Object& object) {
    Object* top = &object;
    while (top->parent()) top = top->parent();
    return top;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// The ball.

void PlayerMovement::update() {
    // A press on a button or another control must not make the ball jump as well.
    if (input().pressed() && !input().onControl) {
        Jump();
        play(*this, "jump");
    }
}

void PlayerMovement::fixedUpdate() {
    auto& body = *object().get<Body2D>();
    // The forward speed is set anew in each physics step, while the vertical speed is left to
    // gravity and the jumps.
    body.setVelocity({tuning.forwardSpeed + vars(*this).playerSpeed, body.velocity().y});
}

void PlayerMovement::Jump() {
    auto& body = *object().get<Body2D>();
    // Clearing the fall first gives each jump the same lift, however fast the ball was dropping.
    // The spin is cleared below for the same reason.
    body.setVelocity({body.velocity().x, 0});
    body.addForce({0, tuning.jumpForce});
    body.setAngularVelocity(0);
    body.addTorque(-10);
    settings().add(NumberOfJumps);
}

void PlayerMovement::onCollisionEnter(const Contact& contact) {
    play(*this, "hit");
    // With the component off, fixedUpdate no longer overwrites the knock's sideways speed and taps
    // do nothing. Passing the hoop, or a gate that is opening, turns it on again.
    setEnabled(false);
    // A knock off a rim always sends the ball away from it, so that it never comes to rest there.
    auto& body = *object().get<Body2D>();
    // A normal of zero length cannot be normalised, so the push then goes straight up.
    const Vec2 away = glm::length(Vec2(contact.normal)) > 0 ? glm::normalize(Vec2(contact.normal)) : Vec2{0, 1};
    // Multiplying by the mass makes the change of speed independent of it: a normal of (0, 1) adds
    // 0.45 forward and 1.5 upward.
    body.addImpulse((away + Vec2{0.3f, 0}) * 1.5f * body.mass);
    sparkle(scene(), onScreen(scene(), contact.point), palette::orange, 0.3f);
}

void PlayerMovement::onTriggerEnter(const Contact& contact) {
    if (contact.other.name != "Star") return;
    const int stars = settings().add(key::NumberOfStars);
    if (Menus* menus = menusOf(scene())) menus->widgets.starsText.setText(std::to_string(stars));
    sparkle(scene(), onScreen(scene(), contact.other.worldPosition()), palette::gold, 0.7f);
    contact.other.destroy();
    play(*this, "star");
}

// ---------------------------------------------------------------------------------------------------------------
// Hoops and gates.

void ThroughTheHoop::onTriggerEnter(const Contact& contact) {
    const std::string& name = contact.other.name;
    if (name == "HoopBack") {
        hoopBackSide = true;
        // The side entered last decides the points. A ball flying right meets HoopFront at -0.2
        // and then HoopBack at 0.2, which gives 2; the other order gives 1.
        if (hoopFrontSide) {
            vars(*this).score += 2;
            floatText(scene(), onScreen(scene(), contact.other.worldPosition()), "+2");
            PassedThroughTheHoop(contact.other);
        }
    } else if (name == "HoopFront") {
        hoopFrontSide = true;
        if (hoopBackSide) {
            vars(*this).score += 1;
            floatText(scene(), onScreen(scene(), contact.other.worldPosition()), "+1", palette::white);
            PassedThroughTheHoop(contact.other);
        }
    }
}

void ThroughTheHoop::PassedThroughTheHoop(Object& trigger) {
    Vars& run = vars(*this);
    // The trigger must be a direct child of its hoop, as makeArea builds it, because the parent is
    // used without a test.
    Object& hoop = *trigger.parent();
    Object& area = *topOf(trigger);
    // The hoop keeps only its fading: no more triggers or rims.
    hoop.visit([](Object& part) {
        // The hoop stays for a moment while it fades, and with live colliders it could score again
        // or knock the ball.
        if (auto* collider = part.get<Collider2D>()) collider->setEnabled(false);
    });
    hoop.ensure<DestroyTheHoop>();
    hoopBackSide = hoopFrontSide = false;
    // Enabling the component is what starts the gate: onEnable sets its removal and update moves
    // the halves.
    if (Object* gate = area.find("Gate")) gate->get<OpenTheGate>()->setEnabled(true);
    Menus* menus = menusOf(scene());
    // Two areas lie ahead at the start, so the new one goes two spacings on. Passing the hoop of
    // the area at -2.76 builds one at -2.76 + 15.52 = 12.76, right after the one at 5.
    if (menus) menus->makeArea(area.position.x + 2 * menus->tuning.areaSpacing);
    // Gives control back to a ball that bounced off a rim and still went through.
    if (auto* movement = object().get<PlayerMovement>()) movement->setEnabled(true);
    // At 2 units a second, 5 seconds carry the ball 10 units, more than the 7.76 of an area.
    area.destroyAfter(5);
    run.playerSpeed += menus ? menus->tuning.speedUp : 0.05f;

    // Scores are stored at each hoop, so the end of the run has nothing left to save.
    settings().set(key::LastScore, run.score);
    if (menus) menus->frame->roundEnd(run.score);
    if (run.score > settings().get(key::BestScore)) settings().set(key::BestScore, run.score);
    settings().add(GatesOpened);

    if (menus) {
        menus->widgets.scoreText.setText(std::to_string(run.score));
        tween::punch(menus->widgets.scoreText.object(), 0.3f);
    }
    sparkle(scene(), onScreen(scene(), hoop.worldPosition()), palette::sky, 0.8f);
    play(*this, "hoop");
}

void GameOver::onTriggerEnter(const Contact& contact) {
    const std::string& name = contact.other.name;
    // Matching part of the name catches TopBorder and BottomBorder as well as UpperGate and
    // LowerGate.
    if (name.find("Border") == std::string::npos && name.find("Gate") == std::string::npos) return;
    // A ball that touches a border and a gate together would otherwise end the run twice.
    if (object().destroyed()) return;
    if (Menus* menus = menusOf(scene())) menus->GameOver();
    burst(scene(), object().worldPosition(),
          {.colors = {palette::orange, palette::gold, palette::red, palette::white}, .count = 50, .speed = {2, 6}});
    if (Camera* camera = activeCamera(scene())) camera->shake(0.25f, 0.4f);
    flash(scene());
    play(*this, "explosion");
    object().destroy();
}

void OpenTheGate::onEnable() {
    // Removing the gate also removes the triggers of its halves, which end the run on touch.
    object().destroyAfter(0.7f);
    play(*this, "gate");
}

void OpenTheGate::update() {
    // The halves speed up as they part. With a delta of 0.02 the first update raises speed from 2
    // to 6, and mixing by the delta moves each half 6 * 0.02 = 0.12.
    speed += 200 * time().delta;
    const float weight = std::clamp(time().delta, 0.f, 1.f);
    upperGate->position.y = glm::mix(upperGate->position.y, upperGate->position.y + speed, weight);
    lowerGate->position.y = glm::mix(lowerGate->position.y, lowerGate->position.y - speed, weight);
    // Repeated in each frame while the gate opens, so a late knock off the rim does not cost the
    // player control.
    if (Object* ball = scene().findNamed("Player"))
        if (auto* movement = ball->get<PlayerMovement>()) movement->setEnabled(true);
}

void DestroyTheHoop::update() {
    opacity -= 5 * time().delta;
    object().opacity = std::max(opacity, 0.f);
    if (opacity <= 0) object().destroy();
}

void CameraFollow::lateUpdate() {
    if (!player) return;
    Vec3& at = object().position;
    // The goal is two units ahead of the ball, so this returns whenever the goal is not ahead of
    // the camera. From its start at -2 the camera waits until the ball, which begins at -5, is
    // past -4.
    if (player->position.x <= at.x - 2) return;
    // Critically damped, with a tenth of a second to settle.
    const float goal = player->position.x + 2, smooth = 0.1f, dt = std::max(time().delta, 1e-5f);
    // The polynomial stands in for exp(-x). A delta of 0.02 gives x = 0.4 and a decay of about
    // 0.670, as the exponential does.
    const float omega = 2 / smooth, x = omega * dt, decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = at.x - goal, temp = (velocity_ + omega * change) * dt;
    velocity_ = (velocity_ - omega * temp) * decay;
    at.x = goal + (change + temp) * decay;
    at.z = -10;
}

// ---------------------------------------------------------------------------------------------------------------
// Menus and panels.

void Menus::onStart() {
    arcade::keepMusic(scene(), "ThroughTheHoop/music");
    ShowTheMainMenu();
}

void Menus::open(int action) {
    play(*this, "button");
    // The panels do not change here: the number picks which of the Show and Hide methods the fade
    // carries out.
    transition->start(action);
}

void Menus::StartTheGame() {
    frame->roundStart();
    open(1);
}

void Menus::QuitTheGame() {
    play(*this, "button");
    // The short wait lets the button's sound be heard before the app closes.
    after(0.2f, [this] { engine().quit(); });
}

void Menus::GameOver() {
    // Two seconds leave time to see the explosion. The timer belongs to Menus and not to the ball,
    // which is being destroyed.
    after(2, [this] { BackToTheMainMenu(); });
}

void Menus::ShowTheMainMenu() {
    widgets.mainMenu.root.show();
    widgets.gameplayMenu.hide();
    widgets.tapToStart.hide();
    // The old areas must go before makeArea runs, since the new ones carry the same tag and would
    // be removed with them.
    for (Object* area : scene().findTagged(areaTag)) area->destroy();
    if (Object* ball = scene().findNamed("Player")) ball->destroy();
    makeArea(-2.76f);
    makeArea(-2.76f + tuning.areaSpacing);
    // CameraFollow never moves back, so the camera has to be returned to the start by hand.
    if (Camera* camera = activeCamera(scene())) camera->object().position = {-2, 0, -10};
    widgets.mainMenu.best.setText(designText(*this, "En iyi: {}", settings().get(key::BestScore)));
}

void Menus::ShowTapToStartDialog() {
    widgets.mainMenu.root.hide();
    widgets.gameplayMenu.show();
    widgets.tapToStart.show();
    const int choosen = settings().get(key::ChoosenItem);
    for (const ui::Widget& ball : {widgets.tutorialBall1, widgets.tutorialBall2})
        ball.setPicture(arcade::skinPicture(choosen)).setColor(arcade::skinTint(choosen));

    Object& ball = scene().add("Player").at(ballStart);
    ball.attach<Sprite>(arcade::skinPicture(choosen), Vec2{2 * tuning.ballRadius}, 6).tint = arcade::skinTint(choosen);
    ball.attach<Trail>(palette::white.withAlpha(0.4f), tuning.ballRadius * 1.4f, 0.25f, 5);
    // A kinematic body is not pulled down by gravity, so the ball hangs at its start until
    // TapToStart makes it dynamic.
    auto& body = ball.attach<Body2D>(BodyKind::Kinematic);
    body.mass = tuning.ballMass;
    body.canSleep = false;
    body.continuous = true;
    auto& collider = ball.attach<Collider2D>(Collider2D::Circle{tuning.ballRadius});
    collider.bounciness = 0.3f;
    ball.attach<PlayerMovement>().tuning = tuning;
    // While this is off, taps do not jump and the ball does not move forward.
    ball.get<PlayerMovement>()->setEnabled(false);
    ball.attach<through_the_hoop::ThroughTheHoop>();
    ball.attach<through_the_hoop::GameOver>();
    // Each run has a new ball, so the camera must look it up again.
    if (auto* follow = scene().find<CameraFollow>()) follow->FindThePlayer();

    widgets.starsText.setText(std::to_string(settings().get(key::NumberOfStars)));
    vars(*this).score = 0;
    vars(*this).playerSpeed = 0;
    settings().add(key::GamesPlayed);
    widgets.scoreText.setText("0");
}

void Menus::TapToStart() {
    Object* ball = scene().findNamed("Player");
    if (!ball) return;
    // The body has to be dynamic before Jump, because forces do not move a kinematic one.
    ball->get<Body2D>()->kind = BodyKind::Dynamic;
    auto& movement = *ball->get<PlayerMovement>();
    movement.setEnabled(true);
    movement.Jump();
    widgets.tapToStart.hide();
}

void Menus::update() {
    // The two tutorial pictures swap once a second, and only while the tap-to-start panel is up.
    if (!widgets.tapToStart.shown()) return;
    tutorialTimer_ += time().delta;
    if (tutorialTimer_ < 1) return;
    tutorialTimer_ = 0;
    firstTutorial_ = !firstTutorial_;
    widgets.tutorialLines1.show(firstTutorial_);
    widgets.tutorialLines2.show(!firstTutorial_);
}

void Menus::ShowShopMenu() {
    widgets.mainMenu.card.hide();
    // Refreshed before it is shown, so the shop opens with the current state.
    shop->refresh();
    shop->widgets.root.show();
}

void Menus::HideShopMenu() {
    widgets.mainMenu.card.show();
    shop->widgets.root.hide();
}

void Menus::ShowStatsMenu() {
    widgets.mainMenu.card.hide();
    const Settings& s = settings();
    widgets.stats.fill(
        {fmt::format("LAST SCORE: {}", s.get(key::LastScore)), fmt::format("BEST SCORE: {}", s.get(key::BestScore)),
         fmt::format("ITEMS OWNED: {}/25", s.get(key::ItemsOwned) + 1),
         fmt::format("NUMBER OF JUMPS: {}", s.get(NumberOfJumps)), fmt::format("GATES OPENED: {}", s.get(GatesOpened)),
         fmt::format("GAMES PLAYED: {}", s.get(key::GamesPlayed))});
    widgets.stats.dialog.root.show();
}

void Menus::HideStatsMenu() {
    widgets.mainMenu.card.show();
    widgets.stats.dialog.root.hide();
}

// ---------------------------------------------------------------------------------------------------------------
// An area: a hoop at a random height, the closed gate behind it, borders, and now and then a star.

Object& Menus::makeArea(float x) {
    Object& area = scene().add(std::string(areaTag)).tagged(std::string(areaTag)).at(x, 0);
    const float length = tuning.areaSpacing;
    // The added 0.3 is half the strip's thickness, which puts its inner edge at 5.4. Its reach is
    // from -3.88 to 11.64 around the area, so the first strips begin at -6.64, behind the ball's
    // start at -5.
    for (const float side : {1.f, -1.f}) {
        // Twice the area's length, so that the strips overlap their neighbours' and reach back past the start.
        Object& border =
            area.add(side > 0 ? "TopBorder" : "BottomBorder").at(length / 2, side * (tuning.borderY + 0.3f));
        border.attach<Sprite>("games/ThroughTheHoop/border", Vec2{2 * length, 0.6f}, 2).flipY = side > 0;
        border.attach<Collider2D>(Collider2D::Box{{2 * length, 0.6f}}).trigger = true;
    }

    Object& hoop = area.add("Hoop").at(0, random().range(-tuning.hoopReach, tuning.hoopReach));
    const float half = tuning.hoopOpening / 2;
    hoop.attach<Sprite>("games/ThroughTheHoop/hoop_back", Vec2{0.7f, tuning.hoopOpening + 0.5f}, 3);
    // The ball is drawn at 6, between the hoop's back at 3 and this front at 8, so it appears to
    // go through the ring.
    hoop.add("HoopFrontSprite")
        .attach<Sprite>("games/ThroughTheHoop/hoop_front", Vec2{0.7f, tuning.hoopOpening + 0.5f}, 8);
    for (const float side : {1.f, -1.f}) {
        Object& rim = hoop.add(side > 0 ? "RimTop" : "RimBottom").at(0, side * half);
        // The rims are solid and not triggers, so touching one reaches
        // PlayerMovement::onCollisionEnter.
        rim.attach<Collider2D>(Collider2D::Circle{0.1f}).bounciness = 0.4f;
    }
    // The two triggers cover -0.3 to -0.1 and 0.1 to 0.3. The gap between them lets the ball enter
    // one before the other, which the scoring depends on.
    Object& front = hoop.add("HoopFront").at(-0.2f, 0);
    front.attach<Collider2D>(Collider2D::Box{{0.2f, tuning.hoopOpening - 0.25f}}).trigger = true;
    Object& back = hoop.add("HoopBack").at(0.2f, 0);
    back.attach<Collider2D>(Collider2D::Box{{0.2f, tuning.hoopOpening - 0.25f}}).trigger = true;

    Object& gate = area.add("Gate").at(tuning.gateX, 0);
    auto& opens = gate.attach<OpenTheGate>();
    // The gate stays shut until the hoop in the same area is passed.
    opens.setEnabled(false);
    for (const float side : {1.f, -1.f}) {
        // Each half is 6 tall and centred 3 from the middle, so they meet at 0 and reach past the
        // borders at 5.4.
        Object& half = gate.add(side > 0 ? "UpperGate" : "LowerGate").at(0, side * 3);
        half.attach<Sprite>("games/ThroughTheHoop/gate", Vec2{0.5f, 6}, 4).flipY = side < 0;
        half.attach<Collider2D>(Collider2D::Box{{0.4f, 6}}).trigger = true;
        (side > 0 ? opens.upperGate : opens.lowerGate) = half;
    }

    Object& star = area.add("Star").at(random().range(5.75f, 6.75f), static_cast<float>(random().between(-5, 4)));
    star.attach<Sprite>("look/star", Vec2{0.6f}, 5);
    star.attach<Collider2D>(Collider2D::Circle{0.3f}).trigger = true;
    star.attach<EveryFrame>([](Object& self, const Time& time) { self.rotate(90 * time.delta); });
    // The star is built in full and then removed unless the draw is 0, which keeps stars rare.
    if (random().between(0, 14) != 0) star.destroy();
    return area;
}

}  // namespace tembarol::through_the_hoop
