#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/ui/widget.h"
#include "shell/net/fields.h"
#include "shell/text/diller.h"

namespace tembarol {

/// What the main menu shows and switches. Every widget is made by the layout; a missing one is passed over.
struct MainMenuWidgets {
    // Backgrounds by the time of day.
    ui::Widget gunduz, gunbatimi, gece;  ///< Day, sunset, night.

    // The top card.
    ui::Widget ustPanel;
    ui::Widget avatarResim;
    ui::Widget kullaniciAdiText;  ///< The player's name.
    ui::Widget vipResim;
    std::array<ui::Widget, 5> r;  ///< Rank pictures, levels 1 to 5.
    ui::Widget seviyeyazi;        ///< Level name.
    ui::Widget bakiyeText, jeton, dolarResmi;
    ui::Widget kacjeton;                        ///< Pending points, "350/1000".
    std::array<ui::Widget, 9> bar;              ///< Segment k + 1 shows above 100 (k + 1) pending points.
    std::array<ui::Widget, 4> baro;             ///< Marks of the daily bonus tiers.
    ui::Widget gunlukbespuan;                   ///< Daily points.
    ui::Widget arti, bes5, on10, onbes15;       ///< The daily bonus and its amount on ordinary and event days.
    ui::Widget zil, normalzil, bildirimsayisi;  ///< Bell with unread notices, plain bell, their number.
    ui::Widget seskapat;                        ///< Covers the sound button while sound is off.
    ui::Widget girisBtn, kapatBtn;              ///< Login for a guest, sign-out for an account.

    // The main panel and the games panels that replace it.
    ui::Widget anamenuPanel, oyunPanel, oyunPanel2;
    ui::Widget ciftliketkinlik, onjeton, aylikpuan;  ///< Event badges on the farm, wheel and leaders tiles.

    // Panels that open over the menu.
    ui::Widget davet, aciklama, kopyalandi;                           ///< Invitation, its description, the copied note.
    ui::Widget kazanctablosu, kendi, referans, toplam, referanskisi;  ///< Earnings.
    ui::Widget ciftlikKazanc, ciftlikbakiye, farmpuan, skorpuan;      ///< Farm and score figures, also on it.
    ui::Widget kayitoluyari, guncel, puan5uyari, cikisuyari, ilkoyun;

    /// The labels that the language file fills.
    std::vector<LabelText> texts;
};

/// Shows or hides a widget, which the layout may have left out.
void showIfMade(ui::Widget widget, bool shown = true);
/// Sets the text of a widget, which the layout may have left out.
void setTextIfMade(ui::Widget widget, std::string text);

/// A main-menu handler that does nothing but load a scene.
struct SceneHandler {
    std::string_view handler;
    std::string_view scene;
};
/// Every one of them, games included.
std::span<const SceneHandler> sceneHandlers();

/// "Main menu": the screen controller of `AnaProfil`, the home screen that every screen and game returns to.
/// It shows the player file's profile, fetches the user record and the day's event, and opens everything else.
class anamenu : public Behaviour {
public:
    explicit anamenu(MainMenuWidgets widgets) : w(std::move(widgets)) {}

    MainMenuWidgets w;

    int versiyon = 0;
    std::string dil;
    int check = 0;       ///< 1 asks the next profile refresh for the daily reset.
    float yeniveri = 0;  ///< Pending points that the bar shows.
    int beskontrol = 0;  ///< Daily points that the tier marks show.
    std::string link_;   ///< The referral link, once the user record has come.
    bool isProcessing = false;
    std::array<std::string, 5> oyuncuseviyesi;  ///< Level names.
    // Taken from the kept objects by the user-record step.
    int kayiticin = 0, gelenDegisken = 0, sesdeger = 1;
    std::string uid;

    void onCreate() override;
    void onStart() override;
    /// Shows the next waiting prompt once none is open.
    void update() override;

    /// Runs the handler of that name: a scene load, the opening or closing of a panel (`davetac`, `davetkapat`,
    /// `kazancac`, `kazanckapat`, `kayitkapat`, `puanaciklama`, `puankapat`, `cikisUyari`, `cikisUyariKapat`) or one of
    /// those below. Throws for a name that the menu lacks.
    void handle(std::string_view handler);
    /// Whether there is a handler of that name.
    static bool hasHandler(std::string_view handler);

    /// "Profile refresh": shows the player file and counts the visit; with `check` 1 it performs the daily reset.
    void DosyaIceriginiDegistir2();
    /// Writes the level into the player file.
    void rutbeDegis(int level);

    // Handlers.
    void oyundanCik();
    void odul();
    void guncelAc();
    void oyunlar();
    void anamenuDon();
    void sesiac();
    void sesikapat();
    void yardimkapat();
    void ShareText();
    void ShareTextInAnroid();
    void CopyToClipboard();

private:
    /// "Languages": fills the labels one frame after the start and then shows the level name.
    Sequence diller();
    /// "Send the variable": the user record.
    Sequence DegiskeniGonder();
    /// The day's event.
    Sequence etkinlikKontrol();
    void applyUserRecord(const Fields& record);
    void showGuestProfile();
    /// The rank picture and level name of `level_`, once both the reply and the language file are in.
    void showRank();
    void showBackgroundByClock();
    void showFarmBalance();
    void showPoints(int pending, int daily);
    void OnTokenReceived(const std::string& token);
    /// Shows a prompt that opens by itself (welcome, update, registration) now, or after the one that is open: they
    /// share the middle of the screen and would cover one another.
    void offerPrompt(ui::Widget prompt);
    bool promptOpen() const;

    std::string level_;                       ///< Field 15 of the user record, once it has come.
    std::vector<ui::Widget> waitingPrompts_;  ///< Prompts waiting their turn, first come first shown.
};

}  // namespace tembarol
