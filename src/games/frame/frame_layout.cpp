/*
 * Lays out the widgets that a `GameRewardFrame` drives, either as a hidden result panel over a
 * running game or as a whole won or lost screen. The small builders make one button or badge each
 * and return it; the larger ones gather these in a `FrameWidgets`, and `bind` then connects the
 * clicks. A result scene also gets a `ResultScreen`, which sets the frame going once the scene
 * starts.
 */
#include "games/frame/frame_layout.h"

#include "engine/audio/audio.h"

namespace tembarol {
namespace {

using namespace look;

// Starts the frame of a won or lost screen. A lost screen gets its sound here; a won one gets its
// fanfare from the frame's own `screenStart`.
class ResultScreen : public Behaviour {
public:
    ResultScreen(GameRewardFrame& frame, bool won) : frame_(frame), won_(won) {}

    void onStart() override {
        if (!won_) playSound(*this, "lose");
        frame_->screenStart();
    }

private:
    Ref<GameRewardFrame> frame_;
    bool won_;
};

}  // namespace

ui::Widget wonBadge(ui::Widget parent, std::string name) {
    const auto badge =
        parent.panel(std::move(name), surface::raised(palette::gold, 1000)).size(420, 96).passThrough().hide();
    badge.image("Picture", "look/trophy").left(14).size(112).at(0, 10);
    badge.label("Text", "Kazandın!", type::heading).left(124).right(30).bottom(8);
    return popsIn(badge);
}

ui::Widget bonusButton(ui::Widget parent) {
    return pulses(button(parent, "extra", "İZLE\nBonus Puan", "video", palette::gold).height(156).hide());
}

ui::Widget replayButton(ui::Widget parent, std::string name) {
    return button(parent, std::move(name), "Tekrar Oyna", "replay", palette::green);
}

ui::Widget mainMenuButton(ui::Widget parent) {
    return answersBackKey(button(parent, "anamenu", "Ana Menü", "home"));
}

ui::Widget friendsButton(ui::Widget parent) {
    return button(parent, "arkadas", "Arkadaş Skorları", "friends", palette::sky);
}

ui::Widget homeButton(ui::Widget canvas, GameRewardFrame& frame) {
    return backButton(canvas).onClick(frame, &GameRewardFrame::anamenuDon);
}

void addWaitAndWarning(ui::Widget canvas, FrameWidgets& widgets) {
    widgets.bekle = waitOverlay(canvas, "bekle");
    const Dialog warning = dialog(canvas, "dikkat", "Dikkat!", Picture::emoji("⚠️"));
    warning.addText("Text", "Puanların hesabına işlenemedi. Sorun sürerse destek ekibine yazabilirsin.");
    warning.addClose();
    widgets.dikkat = warning.root;
}

FrameWidgets resultPanel(ui::Widget canvas) {
    const Dialog result = dialog(canvas, "Result", "Oyun bitti!\nBir tur daha?");
    result.card.sides(130);
    result.title.as<Label>().style.size = 56;
    // The initialisers run in written order, so this is also the order in which the score and the
    // buttons are added to the card.
    FrameWidgets widgets{
        .panel = result.root,
        .message = result.title,
        .score =
            result.card.label("Points", "0", type::title.sized(160).colored(palette::violet).oneLine()).height(190),
        .kazanildi = wonBadge(canvas).top(topBarHeight + 10),
        .extra = bonusButton(result.card),
        .tekraroyna = replayButton(result.card),
        .arkadas = friendsButton(result.card),
    };
    // Added after the friends button, so it comes last in the card.
    widgets.anamenu = mainMenuButton(result.card);
    addWaitAndWarning(canvas, widgets);
    return widgets;
}

GameRewardFrame& buildResultScene(Scene& scene, GameRewardFrame::Options options, Backdrop ground) {
    const bool won = options.variant == GameRewardFrame::Variant::WonScreen;
    const ui::Widget canvas = menuCanvas(scene, ground);
    canvas.label("Game", std::string(gameInfo(options.game).title), type::hud).sides(margin).top(110).height(90);
    if (won) rays(canvas, "Rays", 900).top(110);
    pulses(canvas.image("Picture", won ? Picture("look/trophy") : Picture("look/heartbreak")).size(440).top(340));
    canvas.label("Heading", won ? "Kazandın!" : "Bu sefer olmadı", type::display).sides(margin).top(840).height(150);
    canvas.label("Note", won ? "Harikasın, böyle devam!" : "Pes etme, bir daha dene!", type::hud)
        .sides(margin)
        .top(990)
        .height(90);

    FrameWidgets widgets{
        .extra = won ? bonusButton(canvas).sides(170).bottom(560) : ui::Widget{},
        .tekraroyna = replayButton(canvas, "yenidenoyna").sides(170).bottom(380),
        .anamenu = mainMenuButton(canvas).sides(170).bottom(210),
    };
    // Of the two screens only the won one banks points and reports tasks, the steps that show the
    // overlay and the warning. A lost screen leaves these fields empty, and the frame passes over
    // empty widgets.
    if (won) addWaitAndWarning(canvas, widgets);
    // `options` is moved from here, so the variant and the game had to be read earlier. The
    // widgets are bound before `ResultScreen` is attached, because its start already shows and
    // hides them.
    GameRewardFrame& frame = addFrame(scene, std::move(options)).bind(std::move(widgets));
    frame.object().attach<ResultScreen>(frame, won);
    return frame;
}

}  // namespace tembarol
