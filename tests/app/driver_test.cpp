#include <nlohmann/json.hpp>

#include "driver/commands.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using Json = nlohmann::json;

class DriverTest : public AppTest {
protected:
    Json run(const Json& command) {
        const Json answer = Json::parse(runCommand(*this, command.dump()));
        EXPECT_TRUE(answer.at("ok")) << answer;
        return answer;
    }
};

TEST_F(DriverTest, AnswersWithTheClockTheFocusTheNotificationsAndTheClipboard) {
    signIn();
    settings().put("yardim", std::string("1"));  // No welcome over the menu.
    load("AnaProfil");
    step(3);
    const Json before = run({{"do", "time"}});
    EXPECT_EQ(before["scale"], 1);
    EXPECT_EQ(before["held"], false);
    EXPECT_EQ(before["now"], clock().now().iso());
    run({{"do", "step"}, {"seconds", 2}});
    EXPECT_EQ(run({{"do", "time"}})["now"], DateTime::parse(before["now"].get<std::string>())->plusSeconds(2).iso());

    // Going to the background leaves a come-back reminder two hours away.
    EXPECT_EQ(run({{"do", "notifications"}})["pending"], Json::array());
    run({{"do", "focus"}, {"value", false}});
    const Json pending = run({{"do", "notifications"}})["pending"];
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]["fire"], clock().now().plusSeconds(2 * 3600).iso());
    EXPECT_FALSE(pending[0]["title"].get<std::string>().empty());
    EXPECT_FALSE(pending[0]["text"].get<std::string>().empty());
    EXPECT_FALSE(pending[0]["channel"].get<std::string>().empty());
    run({{"do", "focus"}, {"value", true}});

    EXPECT_EQ(run({{"do", "clipboard"}})["value"], "");
    run({{"do", "tap"}, {"path", "arkadas"}});
    run({{"do", "tap"}, {"path", "kopyala"}});
    EXPECT_THAT(run({{"do", "clipboard"}})["value"].get<std::string>(), testing::HasSubstr("r.php?r="));
    EXPECT_FALSE(Json::parse(runCommand(*this, R"({"do":"focus"})"))["ok"]);
}

}  // namespace
}  // namespace tembarol
