#include "shell/adverts/side_components.h"

#include "engine/render/drawable.h"
#include "look/look.h"
#include "platform/platform.h"
#include "shell/adverts/ad_caller.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/picture_download.h"
#include "shell/text/diller.h"

namespace tembarol {
namespace {

using namespace look;

}  // namespace

void AdSdkInitFlag::onStart() {
    settings().set(key::casInit, 0);
    Adverts& adverts = platform().adverts;
    if (adverts.isInitialized())
        KontrolEt();
    else
        adverts.initialized.add(*this, &AdSdkInitFlag::KontrolEt);
}

void AdSdkInitFlag::KontrolEt() {
    settings().set(key::casInit, 1);
}

void PromoBannerImageLoader::onStart() {
    Request picture = request(*this, Server::Alternate, "reklam").segment(language(settings())).segment("reklam.jpg");
    picture.plainHttp();
    resimURL = picture.address();
    if (!rawImage) rawImage = ui::Widget(&object());
    run(downloadPicture(std::move(picture), rawImage));
}

void BannerAdStateHolder::onStart() {
    bannerkontrol = kept<DontDestroy>(*this).bannerdurumu;
}

void AdFrequencySettingScreen::onStart() {
    const int current = settings().get(key::ReklamSayisi);
    if (!fillLabels(contentText(*this),
                    {{yazi, line::advertsNowBefore, fmt::format(" {} ", current), line::advertsNowAfter}}))
        yazi.setText(fmt::format(
            "Şuan'da {} oyunda 1 reklam çıkıyor. Kaç oyunda reklam çıkmasını istiyorsanız seçebilirsiniz.", current));
    markChoice(current);
}

void AdFrequencySettingScreen::markChoice(int sayi) {
    for (const auto& [choice, button] : buttons_)
        button.as<Shape>().style = surface::raised(choice == sayi ? palette::green : palette::sky);
}

void AdFrequencySettingScreen::reklamAta(int sayi) {
    settings().set(key::ReklamSayisi, sayi);
    if (!fillLabels(contentText(*this), {{sonuc, fmt::format("{} ", sayi), line::advertsChosen}}))
        sonuc.setText(
            fmt::format("{} oyunda bir reklam seçeneği seçildi. Reklam yüklenince ve hazır olunca oyun "
                        "bitimlerinde gösterilecektir.",
                        sayi));
    popsIn(sonuc.show());
    markChoice(sayi);
}

void AdFrequencySettingScreen::geriDon() {
    loadMainMenu(*this);
}

void buildAdsSettingsScene(Scene& scene) {
    const Screen frame = screen(scene, "Reklam Ayarları");
    auto& page = frame.canvas.object().attach<AdFrequencySettingScreen>();
    std::vector<LabelText> texts{{frame.title, line::advertSettings}};
    frame.back.onClick(page, &AdFrequencySettingScreen::geriDon);

    const ui::Widget body = frame.body().column(40);
    const ui::Widget info = card(body, "About").fitHeight().column(30).padding(56, 48);
    icon(info, "Icon", "video", palette::violet).size(120);
    page.yazi = info.label("yazi", "", type::body).fitHeight();

    const ui::Widget options = card(body, "Choices").fitHeight().column(24).padding(48);
    texts.push_back(
        {options.label("Heading", "Kaç oyunda bir reklam?", type::heading).fitHeight(), line::advertsEvery});
    const ui::Widget grid = options.group("Numbers").fitHeight().grid(2, 24, 150);
    for (const int choice : AdFrequencySettingScreen::choices) {
        const ui::Widget face =
            button(grid, fmt::format("Choice{}", choice), fmt::format("{} oyun", choice), "play", palette::sky);
        page.buttons_.emplace_back(choice, face.onClick(page, [&page, choice] { page.reklamAta(choice); }));
        texts.push_back({face.find("Text"), fmt::format("{} ", choice), line::gamesUnit});
    }
    frame.canvas.object().attach<ScreenTexts>(std::move(texts));

    page.sonuc = body.panel("sonuc", surface::glass).fitHeight().padding(48, 36).hide();
    page.sonuc.label("Text", "", type::lightBody).fitHeight();

    // What an advert of our own looks like; a tap opens it whole.
    promoBanner(frame.canvas).sides(margin).bottom(70).height(330);
}

ui::Widget promoBanner(ui::Widget parent, std::string name) {
    const ui::Widget frame =
        parent.panel(std::move(name), {.color = palette::violet.darker(0.25f), .radius = 48, .shadow = 30})
            .height(300)
            .clip();
    const ui::Widget picture = frame.image("rawImage", "look/gift").inset(0);
    picture.object().attach<PromoBannerImageLoader>().rawImage = picture;
    frame.onClick([frame] { frame.object().scene().require<aDCaller>().ozelAcildi(); });
    return frame;
}

}  // namespace tembarol
