/*
 * Turns JSON command lines into calls on one Harness, with one JSON line in reply to each.
 * serveCommands cuts the input into lines; runCommand parses a line, looks up its "do" member in a
 * table and hands the handler the command and an answer to fill. Handlers report failure by
 * throwing, which runCommand turns into an error reply, so the session goes on. The harness keeps
 * its state from one command to the next.
 */
#include "driver/commands.h"

#include <istream>
#include <iterator>
#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/json_limits.h"
#include "core/text.h"
#include "driver/harness.h"
#include "engine/render/scene_painter.h"
#include "engine/ui/input_field.h"

namespace tembarol {
namespace {

using Json = nlohmann::ordered_json;

// The driver speaks in pixels of a 540 x 960 picture, from its top left.
constexpr float unitsPerPixel = 2;

// Pixel y grows downwards and canvas y upwards, hence the subtraction: pixel (100, 50) becomes x
// 200, y screenSize.y - 100.
Vec2 toScreen(const Json& pixel) {
    return {pixel.at(0).get<float>() * unitsPerPixel, screenSize.y - pixel.at(1).get<float>() * unitsPerPixel};
}

Json toPixels(const Rect& rect) {
    Json numbers = Json::array();
    // The upper edge, max().y, gives the distance from the top. Values are rounded to tenths:
    // 12.34 units make 6.17 pixels, given as 6.2.
    for (const float units : {rect.x, screenSize.y - rect.max().y, rect.w, rect.h})
        numbers.push_back(std::round(units / unitsPerPixel * 10.0) / 10);
    return numbers;
}

float secondsOf(const Json& command, float fallback) {
    const float seconds = command.value("seconds", fallback);
    // The negated test refuses NaN as well. The ceiling keeps the frame count within an int: 1e6
    // seconds at 60 frames a second are 60 million frames.
    if (!(seconds >= 0 && seconds <= 1e6f)) throw std::runtime_error("seconds is out of range");
    return seconds;
}

// The first source that fits gives the text: an input field's label, the object's own label, then
// a visible label found as "Text". A member with no source is left out, so readers must allow for
// its absence.
Json describe(const Object& object) {
    Json entry{{"path", object.path()}};
    if (const auto* field = object.get<ui::InputField>())
        entry["text"] = field->label->text;
    else if (const auto* label = object.get<Label>())
        entry["text"] = label->text;
    else if (const Object* caption = object.find("Text"); caption && caption->visible() && caption->get<Label>())
        entry["text"] = caption->get<Label>()->text;
    if (const auto bounds = boundsOnScreen(object)) entry["rect"] = toPixels(*bounds);
    if (const auto* button = object.get<ui::Button>()) entry["button"] = button->interactable && button->enabled();
    return entry;
}

// The time is rounded to whole frames: 0.01 seconds run one frame, 0.005 none. Waiting is switched
// back on afterwards, so "wait": false covers this command alone.
void step(Harness& app, const Json& command, Json&) {
    const float seconds = secondsOf(command, Harness::frameSeconds);
    app.waitsForReplies = command.value("wait", true);
    app.stepSeconds(seconds);
    app.waitsForReplies = true;
}

void scenes(Harness& app, const Json&, Json& answer) {
    for (const SceneEntry& entry : app.scene().table())
        for (const std::string& name : entry.names) answer["scenes"].push_back(name);
}

void tree(Harness& app, const Json&, Json& answer) {
    answer["objects"] = Json::array();
    for (const Object* object : app.shownObjects()) answer["objects"].push_back(describe(*object));
}

void tap(Harness& app, const Json& command, Json&) {
    // A path wins over "at" when both are given, and pointOf throws if the object is hidden.
    app.tap(command.contains("path") ? app.pointOf(command["path"].get<std::string>()) : toScreen(command.at("at")));
}

void drag(Harness& app, const Json& command, Json&) {
    app.drag(toScreen(command.at("from")), toScreen(command.at("to")), secondsOf(command, 0.3f));
}

void key(Harness& app, const Json& command, Json&) {
    const auto code = keyNamed(command.at("name").get<std::string>());
    if (!code) throw std::runtime_error("no such key");
    app.key(*code);
}

void type(Harness& app, const Json& command, Json&) {
    app.type(command.at("path").get<std::string>(), command.at("text").get<std::string>());
}

void get(Harness& app, const Json& command, Json& answer) {
    // A key that is not stored is answered with null, not with an error.
    answer["value"] = nullptr;
    if (const auto value = app.settings().find(command.at("key").get<std::string>()))
        std::visit([&](const auto& stored) { answer["value"] = stored; }, *value);
}

void set(Harness& app, const Json& command, Json&) {
    const std::string name = command.at("key");
    const Json& value = command.at("value");
    // Integers are tested before numbers in general because is_number is true for them too: 5 is
    // stored as an int, 5.0 as a float. What is left must be a string; a boolean or an array
    // throws.
    if (value.is_null())
        app.settings().remove(IntKey{name});
    else if (value.is_number_integer())
        app.settings().put(name, value.get<int>());
    else if (value.is_number())
        app.settings().put(name, value.get<float>());
    else
        app.settings().put(name, value.get<std::string>());
}

void focus(Harness& app, const Json& command, Json&) {
    // Read outside guarded, so that a missing or non-boolean value becomes an error reply.
    const bool gained = command.at("value");
    // As the window does: a faulty handler is logged and the others still hear of it.
    guarded([&] { app.device().focusChanged(gained); });
}

void notifications(Harness& app, const Json&, Json& answer) {
    answer["pending"] = Json::array();
    for (const Notification& notification : app.desktop().notifications().pending())
        answer["pending"].push_back({{"title", notification.title},
                                     {"text", notification.text},
                                     {"fire", notification.fireTime.iso()},
                                     {"channel", notification.channel}});
}

void timing(Harness& app, const Json&, Json& answer) {
    answer["scale"] = app.engine().time.scale;
    answer["held"] = app.engine().time.held;
    answer["now"] = app.clock().now().iso();
}

using Command = void (*)(Harness&, const Json& command, Json& answer);
const std::map<std::string, Command> commands{
    {"step", step},
    {"scenes", scenes},
    {"tree", tree},
    {"tap", tap},
    {"drag", drag},
    {"key", key},
    {"type", type},
    {"get", get},
    {"set", set},
    {"load", [](Harness& app, const Json& command, Json&) { app.load(command.at("scene").get<std::string>()); }},
    {"online", [](Harness& app, const Json& command, Json&) { app.device().setOnline(command.at("value")); }},
    {"adverts", [](Harness& app, const Json& command, Json&) { app.adverts().setAvailable(command.at("value")); }},
    {"shot", [](Harness& app, const Json& command, Json&) { app.shot(command.at("file")); }},
    {"clipped", [](Harness& app, const Json&, Json& answer) { answer["labels"] = app.clippedLabels(); }},
    {"clipboard", [](Harness& app, const Json&, Json& answer) { answer["value"] = app.device().clipboard(); }},
    {"focus", focus},
    {"notifications", notifications},
    {"time", timing},
};

}  // namespace

std::string runCommand(Harness& harness, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        const Json command = parseBoundedJson<Json>(line, {.maxBytes = maxCommandBytes});
        if (command.is_discarded()) {
            const std::optional<std::string> refusal = jsonRefusal(line, {.maxBytes = maxCommandBytes});
            throw std::runtime_error(refusal ? "the command is " + *refusal : "the command is not JSON");
        }
        const auto found = commands.find(command.at("do"));
        if (found == commands.end()) throw std::runtime_error("no such command");
        found->second(harness, command, answer);
        // Read after the handler has run, so a command that changes the scene reports the new one.
        answer["scene"] = harness.scene().name();
    } catch (const std::exception& failure) {
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // Without an indent the reply stays on one line. Invalid UTF-8 is replaced because dump would
    // otherwise throw, and this call is outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void serveCommands(Harness& harness, std::istream& input, std::ostream& output) {
    // endl flushes, so a client that waits for each reply before sending more is not left hanging.
    const auto answer = [&](const std::string& text) { output << text << std::endl; };
    std::string line;
    bool tooLong = false;
    // Taken byte by byte so that the limit is checked as the line grows; getline would hold the
    // whole line first.
    for (std::istreambuf_iterator<char> next(input), end; next != end; ++next) {
        const char c = *next;
        if (c == '\n') {
            if (!tooLong && !text::trim(line).empty()) answer(runCommand(harness, line));
            line.clear();
            tooLong = false;
        } else if (tooLong) {
            // Dropped until the line ends.
        } else if (line.size() < maxCommandBytes) {
            line += c;
        } else {
            // Reached on the first byte past the limit; a line of exactly maxCommandBytes is still
            // taken.
            tooLong = true;
            line.clear();
            answer(Json{{"ok", false}, {"error", fmt::format("the command is longer than {} bytes", maxCommandBytes)}}
                       .dump());
        }
    }
    // The last line may lack its newline.
    if (!tooLong && !text::trim(line).empty()) answer(runCommand(harness, line));
}

}  // namespace tembarol
