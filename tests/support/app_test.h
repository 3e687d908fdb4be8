#pragma once

#include <set>

#include <gmock/gmock.h>

#include "core/log.h"
#include "driver/harness.h"
#include "shell/player_data.h"
#include "support/temp_folder.h"

namespace tembarol {

/// What must exist before the app starts.
struct TestSurroundings {
    log::Recorder logged;  ///< A test that expects an error clears it.
    TempFolder folder;
};

/// The whole app on a new device, with its own local server and no adverts. A logged error fails the test.
class TestApp : public TestSurroundings, public Harness {
public:
    /// An empty `dataFolder` means a new one.
    explicit TestApp(Harness::Options options = {});
    ~TestApp();

    /// Goes through the start-up to the main menu, as a signed-in player.
    void signIn();
    /// Signs in, if that is still to do, and loads the scene.
    void open(std::string_view sceneName);
    /// Lets adverts load, and waits until they are ready and the app-open advert has gone.
    void enableAdverts();
    /// Opens the scene in Turkish and then in English, a second each, and lists as "path: text" the shown labels that
    /// read the same words in both. `alike` are the labels that rightly do: the words of the content files, which have
    /// one language, and names. The player's language is English afterwards.
    std::vector<std::string> untranslatedTexts(std::string_view sceneName, const std::set<std::string>& alike = {});

    /// The player file as it is now.
    PlayerData player();
    void editPlayer(const std::function<void(PlayerData&)>& edit);
    template <class T>
    T& behaviour() {
        return scene().require<T>();
    }

private:
    bool signedIn_ = false;
};

class AppTest : public testing::Test, public TestApp {
public:
    using TestApp::TestApp;
};

}  // namespace tembarol
