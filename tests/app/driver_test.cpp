#include <sstream>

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

/// The driver's answers, one JSON value a line.
std::vector<Json> answersIn(const std::ostringstream& output) {
    std::vector<Json> answers;
    std::istringstream lines(output.str());
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
    return answers;
}

TEST_F(DriverTest, RefusesALineThatIsTooLongTooDeepOrNoJsonAndGoesOn) {
    const std::string scenes = R"({"do":"scenes"})";
    std::istringstream input(std::string(maxCommandBytes + 1, 'x') + "\n" + scenes + "\n\n  \n" +
                             std::string(100'000, '[') + "\n" + "{\"do\":\n" + scenes);
    std::ostringstream output;
    serveCommands(*this, input, output);
    const std::vector<Json> answers = answersIn(output);
    ASSERT_EQ(answers.size(), 5u);
    const auto refusal = [&](std::size_t n) { return answers[n].value("error", ""); };
    EXPECT_FALSE(answers[0]["ok"]);
    EXPECT_THAT(refusal(0), testing::HasSubstr("longer than"));
    EXPECT_TRUE(answers[1]["ok"]);
    EXPECT_FALSE(answers[2]["ok"]);
    EXPECT_THAT(refusal(2), testing::HasSubstr("nested deeper"));
    EXPECT_FALSE(answers[3]["ok"]);
    EXPECT_THAT(refusal(3), testing::HasSubstr("not JSON"));
    // The last line needs no newline.
    EXPECT_TRUE(answers[4]["ok"]);
}

/// A line of 'x' that runs on until the reader has taken `length` bytes of it, then ends with a newline and one more
/// command. It notes what had been answered by the time the line had run to twice the longest command.
class EndlessLine : public std::streambuf {
public:
    EndlessLine(std::size_t length, const std::ostringstream& answers) : length_(length), answers_(answers) {}

    std::string answeredMidway;

protected:
    int_type underflow() override {
        if (served_ < length_) {
            const std::size_t size = std::min(chunk_.size(), length_ - served_);
            served_ += size;
            if (served_ >= 2 * maxCommandBytes && answeredMidway.empty()) answeredMidway = answers_.str() + " ";
            setg(chunk_.data(), chunk_.data(), chunk_.data() + size);
        } else if (!ended_) {
            ended_ = true;
            setg(tail_.data(), tail_.data(), tail_.data() + tail_.size());
        } else {
            return traits_type::eof();
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    std::size_t length_, served_ = 0;
    bool ended_ = false;
    const std::ostringstream& answers_;
    std::string chunk_ = std::string(64 << 10, 'x');
    std::string tail_ = "\n{\"do\":\"scenes\"}\n";
};

TEST_F(DriverTest, ALineThatDoesNotEndIsRefusedWhileItRunsOn) {
    std::ostringstream output;
    EndlessLine source(8 * maxCommandBytes, output);
    std::istream input(&source);
    serveCommands(*this, input, output);
    // Refused once, before its end came, and the command after it is still carried out.
    EXPECT_THAT(source.answeredMidway, testing::HasSubstr(R"("ok":false)"));
    const std::vector<Json> answers = answersIn(output);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0]["ok"]);
    EXPECT_TRUE(answers[1]["ok"]);
}

}  // namespace
}  // namespace tembarol
