// Every request a screen makes, answered badly: with nothing, an error page, too few fields, huge numbers, text that
// is not UTF-8, a dropped connection and no connection. The screen is played with random input, so that the
// requests behind its buttons are made too, and afterwards it must still lead back to the main menu, with no error
// logged and the player file and the settings as whole as before.

#include <nlohmann/json.hpp>

#include "app/random_player.h"
#include "app/scenes.h"

namespace tembarol {
namespace {

using random_input::RandomPlayer;
using testing::IsEmpty;

constexpr std::string_view errorPage =
    "<!DOCTYPE html><html><head><title>500 Internal Server Error</title></head>"
    "<body><h1>Internal Server Error</h1><p>The server met an error~and could not finish.</p></body></html>";

struct BadReply {
    std::string_view name;
    HttpResponse response;
};

// Replies split on "~", so the numbers and broken texts stand in several fields.
const BadReply badReplies[] = {
    {"nothing", {.body = ""}},
    {"error_page_500", {.outcome = HttpOutcome::ProtocolError, .body = std::string(errorPage), .error = "HTTP 500"}},
    {"error_page_200", {.body = std::string(errorPage)}},
    {"too_few_fields", {.body = "1~"}},
    {"huge_numbers",
     {.body = "99999999999999999999~-1e308~99999999999999999999~-99999999999999999999~1e308~99999999999999999999~"
              "-2147483649~2147483648~99999999999999999999~1e308~99999999999999999999~99999999999999999999"}},
    {"invalid_utf8", {.body = "\xff\xfe~\xc3\x28~\xed\xa0\x80~a\xf0\x9f~\xc0\xaf~1\xff~2~3~4~5~6~7"}},
    {"dropped_connection", {.outcome = HttpOutcome::ConnectionError, .error = "Connection lost"}},
    {"no_connection", {.outcome = HttpOutcome::ConnectionError, .error = "Cannot connect", .neverSent = true}},
};

constexpr int framesPerRow = 150;

struct Row {
    const BadReply* reply;
    std::string scene;
};

std::vector<Row> everyRow() {
    std::vector<Row> rows;
    for (const BadReply& reply : badReplies)
        for (const SceneEntry& entry : sceneTable()) rows.push_back({&reply, entry.names.front()});
    return rows;
}

std::string readable(const testing::TestParamInfo<Row>& info) {
    std::string name = fmt::format("{}_{}", info.param.reply->name, info.param.scene);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

/// What is saved, as it stands: the player's name (empty without a player file) and every setting.
struct Saved {
    std::string name;
    std::size_t settings = 0;

    static Saved of(TestApp& app) {
        Platform& platform = app.engine().platform;
        platform.settings.flush();
        const auto settingsFile =
            nlohmann::json::parse(platform.files.readData("settings.json").value_or(""), nullptr, false);
        EXPECT_TRUE(settingsFile.is_object()) << "the settings file does not load";
        const PlayerFile player(platform);
        std::optional<PlayerData> record = player.exists() ? player.read() : std::nullopt;
        return {record ? record->oyuncuAdi : "", settingsFile.is_object() ? settingsFile.size() : 0};
    }
};

std::vector<std::string> damagedFiles(const TestApp& app) {
    std::vector<std::string> damaged;
    for (const auto& entry : std::filesystem::directory_iterator(app.folder.path()))
        if (entry.path().filename().string().find(".damaged") != std::string::npos)
            damaged.push_back(entry.path().filename());
    return damaged;
}

class BadReplies : public AppTest, public testing::WithParamInterface<Row> {};

TEST_P(BadReplies, LeaveTheScreenUsableAndNothingSavedLost) {
    const auto& [reply, scene] = GetParam();
    signIn();
    const Saved before = Saved::of(*this);
    ASSERT_FALSE(before.name.empty());
    http().answer("", reply->response);

    RandomPlayer player(*this, scene, 1);
    const std::string row = fmt::format("{} for every request of {}", reply->name, scene);
    if (!player.play(framesPerRow)) {
        ADD_FAILURE() << row << ": " << player.fault << player.trail();
        logged.clear();
        return;
    }
    EXPECT_TRUE(player.findMainMenu()) << row << ": stuck in " << this->scene().name() << player.trail();
    if (const auto error = player.firstError()) ADD_FAILURE() << row << ": error logged: " << *error << player.trail();
    logged.clear();

    const Saved after = Saved::of(*this);
    if (!player.signedOut()) {
        EXPECT_EQ(after.name, before.name) << row;
    }
    EXPECT_GE(after.settings, before.settings) << row;
    EXPECT_THAT(damagedFiles(*this), IsEmpty()) << row;
    logged.clear();
}

INSTANTIATE_TEST_SUITE_P(App, BadReplies, testing::ValuesIn(everyRow()), readable);

// The start-up's own requests, answered badly before the first frame: the app goes on as a guest, or offers an
// account, and never stops on the way.
class BadRepliesAtStart : public testing::TestWithParam<BadReply> {};

TEST_P(BadRepliesAtStart, LeadToTheMenuOrTheOffer) {
    TestApp app;
    app.http().answer("", GetParam().response);
    app.stepSeconds(8);
    const std::string where = app.scene().name();
    std::string shown;
    for (Object* object : app.shownObjects()) shown += "\n  " + object->path();
    for (const std::string& url : app.http().requests()) shown += "\n  asked " + url;
    EXPECT_TRUE(where == "AnaProfil" || (where == "anaekran" && app.visible("NoAccount/Register"))) << where << shown;
    // A guest has no player file, and the screens that read it say so.
    for (const std::string& error : app.logged.errors()) EXPECT_THAT(error, testing::StartsWith("File not found: "));
    app.logged.clear();
    EXPECT_THAT(damagedFiles(app), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(App, BadRepliesAtStart, testing::ValuesIn(badReplies),
                         [](const testing::TestParamInfo<BadReply>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tembarol
