/*
 * Draws adverts and short notices above whatever scene is running, from one object that is kept
 * when scenes change. The advert half asks PlaceholderAdverts in every frame what is showing,
 * draws it, and sends clicks and closing back, so the state of an advert lives there and not here.
 * The notice half waits for the device's event and hides its text again by a timed sequence. The
 * canvases' orders decide what covers what: the banner at -1, a full-screen advert at 100 and a
 * notice at 200.
 */
#include "app/system_overlays.h"

#include "look/look.h"
#include "platform/desktop/placeholder_adverts.h"
#include "shell/text/diller.h"

namespace tembarol {
namespace {

using namespace look;

// Starts hidden, so nothing flashes up before the first update decides what to show. The canvas is
// an object of its own, so it needs its own keep() besides the one on the object that owns the
// behaviour.
ui::Widget keptCanvas(Scene& scene, std::string name, int order) {
    const ui::Widget canvas = ui::canvas(scene, std::move(name), order).hide();
    canvas.object().keep();
    return canvas;
}

class AdvertPlaceholders : public Behaviour {
public:
    // Held by reference, so `adverts` must outlive this behaviour, which itself outlives the
    // scenes.
    explicit AdvertPlaceholders(PlaceholderAdverts& adverts) : adverts_(adverts) {}

    void onCreate() override {
        banner_ = keptCanvas(scene(), "Banner", -1);
        const auto strip =
            banner_.panel("Strip", {.color = palette::night.darker(0.35f)}).bottom(0).height(BannerSlot::height);
        strip.onClick([this] { adverts_.clickBanner(); }).as<ui::Button>().sinks = false;
        const ui::Widget tag = strip.panel("Tag", surface::flat(palette::gold, 16)).left(margin).size(170, 60);
        // Each fixed label is stored with its line, so that a change of language can rewrite it in
        // place; the Turkish text is what it is made with.
        texts_.push_back({tag.label("Text", "REKLAM", type::heading.sized(30)), line::advertTag});
        texts_.push_back(
            {strip.label("Text", "Örnek reklam alanı", type::lightCaption.sized(36)).sides(230), line::sampleBanner});

        fullScreen_ = keptCanvas(scene(), "Advert", 100);
        fullScreen_.panel("Ground", {.color = palette::night, .bottom = palette::violet.darker(0.35f)});
        const ui::Widget fullTag =
            fullScreen_.panel("Tag", surface::flat(palette::gold, 16)).left(margin).top(70).size(190, 64);
        texts_.push_back({fullTag.label("Text", "REKLAM", type::heading.sized(32)), line::advertTag});
        const auto poster = card(fullScreen_, "Poster").sides(110).top(340).fitHeight().column(28).padding(64);
        poster.onClick([this] { adverts_.click(); });
        rays(poster, "Rays", 620, palette::violet.withAlpha(0.35f)).floating().top(-120);
        picture_ = poster.image("Picture", "look/logo").size(260).passThrough();
        kind_ = poster.label("Kind", "", type::title).height(90);
        texts_.push_back(
            {poster.label("Note", "Bu bir örnek reklamdır.\nGerçek bir reklam gösterilmez.", type::body).fitHeight(),
             line::sampleAdvertNote});
        close_ = button(fullScreen_, "close", "", "close", palette::green).sides(200).bottom(420);
        close_.onClick([this] { adverts_.close(); });
    }

    void update() override {
        // This is a copy, so an advert closed by the back key below is still drawn and still mutes
        // the input for the rest of this frame; the next update takes both away.
        const std::optional<AdvertKind> kind = adverts_.showing();
        // `muted` still holds what the previous update set, so the back key counts only if the
        // advert was already up then. A press in the very frame in which the advert appears does
        // not close it.
        if (kind && input().muted && backKeyWentDown()) adverts_.close();
        fullScreen_.show(kind.has_value());
        // Written in every frame, so a value that other code sets lasts only until the next
        // update.
        input().muted = kind.has_value();
        if (kind) {
            const bool rewarded = kind == AdvertKind::Rewarded;
            picture_.setPicture(rewarded ? "look/gift" : "look/logo");
            // Chosen anew in each frame, so these texts follow the language without a place in
            // `texts_`.
            kind_.setText(rewarded                      ? text(line::rewardedAdvert, "Ödüllü Reklam")
                          : kind == AdvertKind::AppOpen ? text(line::appOpenAdvert, "Açılış Reklamı")
                                                        : text(line::interstitialAdvert, "Geçiş Reklamı"));
            close_.setText(rewarded ? text(line::takeRewardAndClose, "Ödülü Al ve Kapat") : text(line::close, "Kapat"));
        }
    }

    void lateUpdate() override {
        // Looked up in each frame and not stored, because the slot belongs to a scene that may be
        // gone by the next one. Without an active slot the banner stays hidden, even while the
        // adverts report one.
        const auto* slot = adverts_.bannerShowing() ? scene().find<BannerSlot>() : nullptr;
        banner_.show(slot && slot->active());
        // The player may pick another language at any time; these outlive every screen.
        if (const std::string code = language(settings()); code != language_) {
            language_ = code;
            fillLabels(contentText(*this), texts_);
        }
    }

private:
    std::string text(Line line, std::string fallback) const { return languageLine(*this, line, std::move(fallback)); }

    bool backKeyWentDown() const {
        return std::ranges::count(input().keystrokes(), Input::Keystroke{KeyCode::Escape}) > 0;
    }

    PlaceholderAdverts& adverts_;
    ui::Widget banner_, fullScreen_, kind_, close_, picture_;
    std::vector<LabelText> texts_;
    std::string language_;  ///< The language of `texts_`.
};

class Notices : public Behaviour {
public:
    void onCreate() override {
        canvas_ = keptCanvas(scene(), "Notice", 200).passThrough();
        const auto bubble = canvas_.panel("Bubble", surface::flat(palette::night.darker(0.4f).withAlpha(0.94f), 44));
        popsIn(bubble.sides(110).bottom(220).fitHeight().padding(40, 30))
            .label("Text", "", type::lightBody)
            .fitHeight();
        platform().device.notice.add(*this, [this](std::string text) {
            // Ends the countdown of the notice before. Without this, a notice at 0 s would hide
            // one that came at 2 s after a single second; with it, the second stays until 5 s.
            stopSequences();
            run(show(std::move(text)));
        });
    }

private:
    // Takes the text by value, so that the coroutine owns it for as long as it runs.
    Sequence show(std::string text) {
        canvas_.setText(std::move(text)).show();
        co_await realSeconds(3);
        canvas_.hide();
    }

    ui::Widget canvas_;
};

}  // namespace

void addSystemOverlays(Scene& scene, PlaceholderAdverts& adverts) {
    Object& system = scene.add("System").keep();
    system.attach<AdvertPlaceholders>(adverts);
    system.attach<Notices>();
}

}  // namespace tembarol
