#pragma once

#include "engine/ui/widget.h"

namespace tembarol::account {

/// The failure text of the news and horoscope pages.
inline constexpr std::string_view pageFailed = "Bir hata oluştu. Daha sonra tekrar deneyiniz.";

/// The news board: one text that the second server composes. Reading it pushes the interstitial counter now and
/// then.
class NewsBoardScreen : public Behaviour {
public:
    ui::Widget sonuc, geri;

    void onStart() override;
    /// One push of the interstitial counter.
    void KontrolEt();

private:
    Sequence guncelle();
};

/// The player's notifications, in a rich-text label, or a plain one for the languages that need their own font.
class NotificationsScreen : public Behaviour {
public:
    ui::Widget toplamoynananText;  ///< Status.
    ui::Widget geriDonBtn;
    ui::Widget t1, t2, t3;

    void onStart() override;
    void update() override;

private:
    Sequence diller();
    Sequence kontrolEt();

    int gelenDegisken = 0;
    std::string dil;
    std::optional<std::string> fromServer_;  ///< Wins over the language file's empty-list line.
};

/// Twelve signs; a sign's button fetches its outside page and shows the day's comment from it.
class HoroscopeScreen : public Behaviour {
public:
    static constexpr std::string_view notFound = "Yorum bulunamadı.";

    ui::Widget yorum, sonuc, baslik;  ///< The comment panel, its text and its title.
    ui::Widget signMark;              ///< The chosen sign's symbol over the title.
    ui::Widget geri, kapatBtn;

    void onStart() override;

    void KontrolEt();
    void sec(const std::string& name);
    void kapat();

private:
    Sequence guncelle();

    std::string link;
};

/// Lay out the scenes "gundem", "bildirimler" and "astronomi".
void buildNewsScene(Scene& scene);
void buildNotificationsScene(Scene& scene);
void buildHoroscopeScene(Scene& scene);

}  // namespace tembarol::account
