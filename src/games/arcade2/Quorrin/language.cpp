// The achievements and the three-language table.
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/scene/tween.h"
#include "games/arcade/keys.h"
#include "games/arcade2/Quorrin/quorrin.h"

namespace tembarol::quorrin {
namespace {

// One caption in every language, indexed by the stored language number: 0, 1 for Italian, 2 for
// Serbian.
struct Row {
    const char* label;
    std::array<const char*, 3> texts;
};

// Slot 0 is marked with the American flag; the buttons keep their Turkish captions there.
const std::vector<Row>& table() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The first string of each row has to equal a name in ChangeLanguage::labels; a
    // row without such a label is simply passed over.
    static const std::vector<Row> rows = {
        {"playButton", {"oyna", "giocare", "nova igra"}},
        {"achevementsButton", {"achievements", "realizzazioni", "medalje"}},
        {"ballShopButton", {"dükkan", "negozio di palline", "prodavnica lopti"}},
        {"continueButtonPauseMenu", {"devam", "continua", "nastavi"}},
        {"restartButtonPauseMenu", {"tekrar", "ricomincia", "restartuj"}},
        {"exitButtonPauseMenu", {"çık", "uscita", "izlaz"}},
        {"continueButtonGameOverMenu", {"devam", "continua", "nastavi"}},
        {"restartButtonGameOverMenu", {"tekrar", "ricomincia", "restartuj"}},
        {"exitButtonGameOverMenu", {"çık", "uscita", "izlaz"}},
        {"achievementsMenuTittle", {"achievements", "realizzazioni", "medalje"}},
        {"ballShopTittle", {"dükkan", "negozio di palline", "prodavnica lopti"}},
        {"pauseMenuText", {"durduruldu", "pausa", "pauza"}},
        {"gameoverMenuText", {"oyun bitti", "gioco finito", "kraj igre"}},
        {"destroy100bricks", {"destroy 100 bricks", "distruggere 100 mattoni", "uništi 100 cigala"}},
        {"destroy1000bricks", {"destroy 1000 bricks", "distruggere 1000 mattoni", "uništi 1000 cigala"}},
        {"destroy10000bricks", {"destroy 10000 bricks", "distruggere 10000 mattoni", "uništi 10000 cigala"}},
        {"play10games", {"play 10 games", "gioca 10 partite", "odigraj 10 partija"}},
        {"play100games", {"play 100 games", "gioca 100 partite", "odigraj 100 partija"}},
        {"play1000games", {"play 1000 games", "gioca 1000 partite", "odigraj 1000 partija"}},
        {"collect1000stars", {"collect 1000 stars", "raccogliere 1000 stelle", "sakupi 1000 zvezda"}},
        {"collect1000balls", {"collect 1000 balls", "raccogliere 1000 palline", "sakupi 1000 lopti"}},
        {"score100points", {"score 100 points", "segna 100 punti", "osvoji 100 bodova"}},
        {"unlockFootballBall", {"unlock football ball", "sbloccare pallone da calcio", "otključaj fudbalsku loptu"}},
        {"unlockGolfBall", {"unlock golf ball", "sbloccare la pallina da golf", "otključaj lopticu za golf"}},
        {"unlockAllBalls", {"unlock all balls", "sblocca tutte le palle", "utključaj sve lopte"}},
        {"whiteBall", {"beyaz", "bianca", "bela"}},
        {"greenBall", {"yesil", "verde", "zelena"}},
        {"blueBall", {"mavi", "blu", "plava"}},
        {"pinkBall", {"pembe", "rosa", "roze"}},
        {"redBall", {"kırmızı", "rossa", "crvena"}},
        {"yellowBall", {"sarı", "giallo", "žuta"}},
        {"brownBall", {"kahve", "marrone", "braon"}},
        {"silverBall", {"gümüs", "argento", "srebrna"}},
        {"aquaBall", {"turkuaz", "acqua", "akva"}},
        {"purpleBall", {"mor", "viola scura", "lila"}},
        {"oliveBall", {"zeytin", "oliva", "maslinasta"}},
        {"violetBall", {"violet", "viola", "ljubičasta"}},
        {"footballBall", {"futbol", "calcio", "fudbalska"}},
        {"tennisBall", {"tenis", "tennis", "teniska"}},
        {"baskteballBall", {"basketbol", "pallacanestro", "košarkaška"}},
        {"beachBall", {"deniz", "spiaggia", "za plažu"}},
        {"golfBall", {"golf", "golf", "golf"}},
        {"volleyballBall", {"voleybol", "pallavolo", "odbojkaška"}},
    };
    return rows;
}

/// The unlock message's own table: it differs from the panel's in places, and each is used as written.
struct MessageText {
    // The key: NameOfTheAchievement compares it with the name it was given, letter for letter and
    // with case.
    const char* name;
    std::array<const char*, 2> texts;  ///< Slots 1 and 2; slot 0 shows the name itself.
};
const std::vector<MessageText>& messages() {
    // The keys repeat the names in achievements(), capitals included: "play 10 Games" is found,
    // while the panel's "play 10 games" would not be. A name missing here leaves the message's
    // text unchanged in Italian and Serbian.
    static const std::vector<MessageText> rows = {
        {"play 10 Games", {"gioca 10 partite", "odigraj 10 partija"}},
        {"play 100 Games", {"gioca 100 partite", "odigraj 100 partija"}},
        {"play 1000 Games", {"gioca 1000 partite", "odigraj 1000 partija"}},
        {"destroy 100 bricks", {"distruggere 100 mattoni", "uništi 100 cigala"}},
        {"destroy 1000 bricks", {"distruggere 1000 mattoni", "uništi 1000 cigala"}},
        {"destroy 10000 bricks", {"distruggere 10000 mattoni", "uništi 10000 cigala"}},
        {"collect 1000 balls", {"raccogliere 1000 palline", "sakupi 1000 lopti"}},
        {"collect 1000 stars", {"colleziona 1000 stelle", "sakupi 1000 yveyda"}},
        {"score 100 points", {"segna 100 punti", "osvoji 100 bodova"}},
        {"unlock football ball", {"sbloccare pallone da calcio", "otključaj fudbalsku loptu"}},
        {"unlock golf ball", {"sbloccare la pallina da golf", "otključaj lopticu za golf"}},
        {"unlock all balls", {"sblocca tutte le palle", "otključaj sve lopte"}},
    };
    return rows;
}

// Holds languages 1 and 2 only, so the index is the language minus one: Serbian, 2, reads entry 1.
constexpr std::array<const char*, 2> headings = {"OBIETTIVO SBLOCCATO:", "OSVOJENA MEDALJA:"};

/// The flags on buttons 1, 2 and 3 for each language: the current one first.
constexpr std::array<std::array<int, 3>, 3> flagOrder = {{{0, 1, 2}, {1, 0, 2}, {2, 1, 0}}};

// The files are numbered like the languages, so language 2 uses "flags_2".
Picture flag(int language) {
    return fmt::format("games/Quorrin/flags_{}", language);
}

}  // namespace

// Each row holds, in order, the settings flag, the name used for the message, the tile in the
// achievements panel, the emoji, and whether unlocking shows a message. Menus::unlock matches the
// flag text exactly, so the strings in its calls must equal the first column. The three rows for
// games played end in false: they are recorded and light their tile, but no message slides in.
const std::vector<Achievement>& achievements() {
    static const std::vector<Achievement> rows = {
        {"play10Games", "play 10 Games", "play10games", "🎮", false},
        {"play100Games", "play 100 Games", "play100games", "🕹️", false},
        {"play1000Games", "play 1000 Games", "play1000games", "👑", false},
        {"destroy100bricks", "destroy 100 bricks", "100bricks", "🧱", true},
        {"destroy1000bricks", "destroy 1000 bricks", "1000bricks", "🔨", true},
        {"destroy10000bricks", "destroy 10000 bricks", "10000bricks", "💥", true},
        {"collect1000balls", "collect 1000 balls", "collect1000balls", "🎱", true},
        {"collect1000Stars", "collect 1000 stars", "collect1000stars", "🌟", true},
        {"score100points", "score 100 points", "score100points", "🏆", true},
        {"unlockFootballBall", "unlock football ball", "unlockFootballBall", "⚽", true},
        {"unlockGolfBall", "unlock golf ball", "unlockGolfBall", "⛳", true},
        {"allBallsUnlocked", "unlock all balls", "unlockAllBalls", "🎖️", true},
    };
    return rows;
}

// Prefix and number share one label, split by a line break: language 1 with a best of 42 gives
// "migliore" above 42. A language outside 0 to 2 leaves the label as it was, because the prefixes
// have no entry for it.
void showBest(ui::Widget label, int language, int best) {
    static constexpr std::array<const char*, 3> prefixes = {"best\n", "migliore\n", "rekord\n"};
    if (language < 0 || language > 2) return;
    label.setText(fmt::format("{}{}", prefixes[static_cast<std::size_t>(language)], best));
}

// Takes the name column of achievements(), not the flag. Language 0 shows that name as it stands,
// while 1 and 2 look up a translation and set the heading too.
void AchievementUnlocked::NameOfTheAchievement(const std::string& which) {
    const int language = settings().get(currentLanguage);
    if (language == 0) {
        name.setText(which);
    } else if (language == 1 || language == 2) {
        heading.setText(headings[static_cast<std::size_t>(language - 1)]);
        for (const MessageText& row : messages())
            if (which == row.name) name.setText(row.texts[static_cast<std::size_t>(language - 1)]);
    }
    // The picture does not depend on the language, so it is looked up apart from the text. A name
    // that matches no row keeps the previous picture.
    for (const Achievement& row : achievements())
        if (which == row.name) picture.setPicture(Picture::emoji(row.picture));
    playSound(*this, "Quorrin/achievement");
    // It slides in under the top bar, waits, and goes.
    achievement.show();
    tween::popIn(achievement.object());
    after(2.5f, [this] { achievement.hide(); });
}

// The stored number is checked here because Translate and showFlags both use it as an index
// without a check. With a value out of range, the captions and flags keep what the scene gave
// them.
void ChangeLanguage::onStart() {
    const int language = settings().get(currentLanguage);
    if (language < 0 || language > 2) return;
    Translate(language);
    showFlags(language);
}

// The language must be 0, 1 or 2. Every table row is compared with every label, so two labels with
// the same name would both be set, and a label without a row keeps its text.
void ChangeLanguage::Translate(int language) {
    for (const Row& row : table())
        for (const auto& [name, label] : labels)
            if (name == row.label) label.setText(row.texts[static_cast<std::size_t>(language)]);
    // The best score mixes words with a number, so it cannot come from the table and is rebuilt
    // here. The scene may have no Menus, in which case only the captions change.
    if (Menus* menus = scene().find<Menus>())
        showBest(menus->widgets.mainMenu.best, language, settings().get(arcade::key::bestScore));
}

// Saves the choice and changes the captions but leaves the flags alone; the two button handlers
// call showFlags themselves afterwards.
void ChangeLanguage::set(int language) {
    settings().set(currentLanguage, language);
    Translate(language);
}

// Remembers which language each button now stands for, because the handlers decide by shown_ and
// not by the picture. Language 2 gives 2, 1, 0: the current flag on the first button, Italian on
// the second and language 0 on the third.
void ChangeLanguage::showFlags(int language) {
    shown_ = flagOrder[static_cast<std::size_t>(language)];
    for (std::size_t i = 0; i < 3; ++i) langButtons[i].find("Picture").setPicture(flag(shown_[i]));
}

// Opens or closes the list of the two other languages; the first button, with the current flag, is
// not touched.
void ChangeLanguage::ShowOrHideLanguageSprites() {
    playSound(*this, "Quorrin/button");
    // The second button's state decides for both, so the pair opens and closes together even if
    // they had come to differ.
    const bool open = langButtons[1].object().shown();
    langButtons[1].show(!open);
    langButtons[2].show(!open);
}

// The second place holds only 1 or 0 in flagOrder, so two branches are enough. From language 0 the
// order is 0, 1, 2 and a press picks Italian; the order becomes 1, 0, 2, and the next press goes
// back to 0.
void ChangeLanguage::LanguageButton2() {
    ShowOrHideLanguageSprites();
    if (shown_[1] == 1) {
        SetItalianLanguage();
        showFlags(1);
    } else {
        SetAmericanLanguage();
        showFlags(0);
    }
}

// The third place holds 2 while language 0 or 1 is current, and 0 while Serbian is. It is never 1
// in flagOrder, so Italian is reached through the second button alone.
void ChangeLanguage::LanguageButton3() {
    const int chosen = shown_[2];
    ShowOrHideLanguageSprites();
    if (chosen == 2) SetSerbianLanguage();
    if (chosen == 0) SetAmericanLanguage();
    if (chosen == 2 || chosen == 0) showFlags(chosen);
}

}  // namespace tembarol::quorrin
