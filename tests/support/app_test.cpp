/*
 * Starts the app for the shell tests in a folder of its own and without adverts, and gives them
 * shortcuts to sign in, open scenes, compare languages and edit the player file.
 */
#include "support/app_test.h"

#include "engine/render/label.h"
#include "shell/keys.h"
#include "shell/player_file.h"

namespace tembarol {
namespace {

// Keyed by object path, so of several shown labels with the same path the last one wins.
std::map<std::string, std::string> shownTexts(Harness& app) {
    std::map<std::string, std::string> texts;
    for (Object* object : app.shownObjects())
        if (const Label* label = object->get<Label>()) texts[object->path()] = label->text;
    return texts;
}

// A folder named by the caller is kept, which lets two launches share their data.
Harness::Options inFolder(Harness::Options options, const TempFolder& folder) {
    if (options.dataFolder.empty()) options.dataFolder = folder.path();
    return options;
}

}  // namespace

// The folder belongs to the first base class, so it exists before Harness starts and is removed
// after Harness has gone.
TestApp::TestApp(Harness::Options options) : Harness(inFolder(std::move(options), folder)) {
    adverts().setAvailable(false);
}

TestApp::~TestApp() {
    EXPECT_THAT(logged.errors(), testing::IsEmpty());
}

void TestApp::signIn() {
    signedIn_ = true;
    if (!stepUntil([&] { return scene().name() == "AnaProfil"; }))
        throw std::runtime_error("the sign-in did not finish");
    step(5);  // The menu's own requests.
}

void TestApp::open(std::string_view sceneName) {
    if (!signedIn_) signIn();
    load(sceneName);
}

void TestApp::enableAdverts() {
    adverts().setAvailable(true);
    // Gives the app-open advert time to appear; without it the wait below could end at once, with
    // nothing showing yet.
    stepSeconds(1);
    stepUntil([&] { return !adverts().showing(); });
    step();
}

std::vector<std::string> TestApp::untranslatedTexts(std::string_view sceneName, const std::set<std::string>& alike) {
    settings().set(key::dil, "tr");
    open(sceneName);
    stepSeconds(1);
    const std::map<std::string, std::string> turkish = shownTexts(*this);
    settings().set(key::dil, "us");
    open(sceneName);
    stepSeconds(1);
    std::vector<std::string> same;
    for (const auto& [path, text] : shownTexts(*this)) {
        // Takes at least two ASCII letters, so "12 x" is passed over and "OK" is compared. The
        // unsigned char keeps the bytes of Turkish letters in the range isalpha accepts.
        const bool hasWords = std::ranges::count_if(text, [](unsigned char c) { return std::isalpha(c); }) > 1;
        // A label shown in just one of the two languages has nothing to be compared with and is
        // left out.
        const auto before = turkish.find(path);
        if (hasWords && before != turkish.end() && before->second == text && !alike.contains(path))
            same.push_back(path + ": " + text);
    }
    return same;
}

PlayerData TestApp::player() {
    // Throws if the file is missing or cannot be read, so a test without a player file must not
    // call this.
    return PlayerFile(engine().platform).read().value();
}

void TestApp::editPlayer(const std::function<void(PlayerData&)>& edit) {
    PlayerFile(engine().platform).change(edit);
}

}  // namespace tembarol
