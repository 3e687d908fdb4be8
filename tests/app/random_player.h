#pragma once

#include <deque>
#include <map>
#include <random>
#include <set>

#include "engine/render/scene_painter.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_router.h"
#include "shell/player_file.h"
#include "support/app_test.h"

namespace tembarol::random_input {

// What a player might type: every script the app meets, and what a careless or hostile one sends.
inline const std::string typedTexts[] = {
    "",
    "582",
    "Çağrı Işıkgüzel",
    "ĞÜŞİÖÇ ğüşıöç",
    "😀🍎🇹🇷",
    "a\xff\xfe\xc3",
    "'; DROP TABLE users; --",
    "%s%n{}{0}",
    "\n\t\r",
    "-1",
    "99999999999999999999",
    std::string(400, 'W'),
    "ab@cd.ef",
};

inline constexpr KeyCode keys[] = {KeyCode::Left,      KeyCode::Right,  KeyCode::Up,   KeyCode::Down, KeyCode::Space,
                                   KeyCode::Enter,     KeyCode::Escape, KeyCode::Home, KeyCode::End,  KeyCode::Tab,
                                   KeyCode::Backspace, KeyCode::Delete, KeyCode::Paste};

// The names screens give to the buttons that lead back, close a dialog or answer it with no.
inline constexpr std::string_view wayBackButtons[] = {"geri",  "geriTusu", "geriDon", "anamenuDon", "anamenu",
                                                      "exit",  "Close",    "kapat",   "Kapat",      "tamam",
                                                      "Tamam", "close",    "hayir"};

inline constexpr std::string_view mainMenu = "AnaProfil";

/// Bytes outside printable ASCII as \xNN, which any log can show.
inline std::string escaped(std::string_view text) {
    std::string shown;
    for (const char c : text)
        shown += c >= ' ' && c <= '~' ? std::string(1, c) : fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
    return shown;
}

inline std::uint64_t seedFor(std::string_view scene, std::uint64_t seed) {
    return std::hash<std::string_view>{}(scene) ^ (seed * 0x9E3779B97F4A7C15ull);
}

/// Plays one scene with seeded random input: taps anywhere and on the buttons shown, drags, swipes, holds, keys,
/// text typed into the fields shown, and time passing. Neighbouring scenes that it reaches are played for a while too.
class RandomPlayer {
public:
    RandomPlayer(TestApp& app, std::string scene, std::uint64_t seed)
        : app_(app), scene_(std::move(scene)), random_(seedFor(scene_, seed)) {}

    /// Plays until `frames` have passed; false, with the reason in `fault`, at the first error or exception.
    bool play(int frames) {
        app_.load(scene_);
        visited_.insert(scene_);
        frames_ = 1;
        int away = 0;
        while (frames_ < frames) {
            const int before = frames_;
            try {
                act();
            } catch (const std::exception& exception) {
                return fail(std::string("exception: ") + exception.what());
            }
            visited_.insert(app_.scene().name());
            if (const auto error = firstError()) return fail("error logged: " + *error);
            // Neighbouring scenes are explored for a while, then the scene under test is opened again.
            away = app_.scene().name() == scene_ ? 0 : away + frames_ - before;
            if (away > 180 || (app_.scene().name() == mainMenu && scene_ != mainMenu)) {
                note("reopen");
                app_.load(scene_);
                ++frames_;
                away = 0;
            }
        }
        return true;
    }

    /// Leaves for the main menu as a player would: by the back key, then the buttons that lead back or close a
    /// dialog. Where those have failed for a while (a wheel may be turning), one other button in turn, for the
    /// screens that are left only by a choice made on them.
    bool findMainMenu() {
        app_.release();
        std::map<std::string, int> failures;
        for (int attempt = 0; attempt < 30 && app_.scene().name() != mainMenu; ++attempt) {
            const std::string name = app_.scene().name();
            const auto tried = [&](const std::string& way) {
                note(way.empty() ? "back key" : "back by " + way);
                if (way.empty())
                    app_.key(KeyCode::Escape);
                else
                    tapIfThere(way);
                app_.stepSeconds(1.5f);
                frames_ += 92;
                return app_.scene().name() != name;
            };
            if (tried("")) continue;
            const std::vector<std::string> ways = buttons(wayBackButtons);
            if (std::ranges::any_of(ways, tried)) continue;
            std::vector<std::string> others = buttons();
            std::erase_if(others, [&](const std::string& path) { return std::ranges::count(ways, path) > 0; });
            const int failed = failures[name]++;
            if (failed % 3 != 2 || others.empty()) continue;
            // A choice may ask to be confirmed, or open a menu: what it brought up is tried next.
            const std::vector<std::string> before = buttons();
            const std::string& choice = others[failed / 3 % others.size()];
            if (tried(choice)) continue;
            for (const std::string& path : buttons()) {
                if (std::ranges::count(before, path)) continue;
                if (!app_.visible(path) && tried(choice)) break;  // an earlier answer put it away
                if (tried(path)) break;
            }
        }
        return app_.scene().name() == mainMenu;
    }

    /// The first error logged that the app does not mean to log. After signing out there is no player file, and
    /// every screen that reads it says so.
    std::optional<std::string> firstError() {
        const std::string missing = "File not found: " + app_.engine().platform.files.dataPath(PlayerFile::name);
        for (const std::string& error : app_.logged.errors())
            if (error != missing || !signedOut()) return error;
        app_.logged.clear();
        return std::nullopt;
    }

    /// Whether the run went through the sign-out, which deletes the player file by design.
    bool signedOut() const { return visited_.contains("outPage"); }

    /// The last moves, for a failure message.
    std::string trail() const {
        std::string text;
        for (const std::string& move : trail_) text += "\n  " + move;
        return text;
    }
    std::string fault;

private:
    void act() {
        const int choice = pick(100);
        if (choice < 28) return tapAnywhere();
        if (choice < 54) return tapButton();
        if (choice < 64) return drag();
        if (choice < 68) return hold();
        if (choice < 78) return pressKey();
        if (choice < 85) return typeText();
        wait();
    }

    void tapAnywhere() {
        const Vec2 point = anywhere();
        note(fmt::format("tap {:.0f},{:.0f}", point.x, point.y));
        app_.tap(point);
        frames_ += 2;
    }

    void tapButton() {
        const std::vector<std::string> shown = buttons();
        if (shown.empty()) return tapAnywhere();
        const std::string& path = shown[pick(static_cast<int>(shown.size()))];
        note("tap " + path);
        try {
            app_.tap(app_.pointOf(path));
            frames_ += 2;
        } catch (const std::runtime_error&) {
            // Off the screen, or without a place on it.
        }
    }

    void drag() {
        const Vec2 from = anywhere();
        const bool swipe = pick(2) == 0;
        const Vec2 to = swipe ? anywhere() : from + Vec2(spread(250), spread(250));
        const float seconds = swipe ? 0.08f : 0.1f + 0.1f * static_cast<float>(pick(6));
        note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f} in {:.2f} s", from.x, from.y, to.x, to.y, seconds));
        app_.drag(from, to, seconds);
        frames_ += 2 + static_cast<int>(seconds / Harness::frameSeconds);
    }

    void hold() {
        const Vec2 point = anywhere();
        const int frames = 5 + pick(90);
        note(fmt::format("hold {:.0f},{:.0f} for {} frames", point.x, point.y, frames));
        app_.press(point);
        app_.step(frames);
        app_.release();
        frames_ += frames + 2;
    }

    void pressKey() {
        // The back key leaves most scenes at once, so it comes up less often than the others.
        const KeyCode code = keys[pick(static_cast<int>(std::size(keys)))];
        if (code == KeyCode::Escape && pick(3) != 0) return pressKey();
        note(fmt::format("key {}", static_cast<int>(code)));
        app_.key(code);
        frames_ += 2;
    }

    void typeText() {
        std::vector<Object*> fields;
        for (Object* object : app_.shownObjects())
            if (auto* field = object->get<ui::InputField>(); field && field->interactable) fields.push_back(object);
        if (fields.empty()) return wait();
        const std::string path = fields[pick(static_cast<int>(fields.size()))]->path();
        const std::string& text = typedTexts[pick(static_cast<int>(std::size(typedTexts)))];
        note(fmt::format("type \"{}\" into {}", escaped(text.substr(0, 24)), path));
        app_.type(path, text);
        frames_ += 2;
    }

    void wait() {
        const int frames = 1 + pick(pick(4) == 0 ? 600 : 60);
        note(fmt::format("wait {} frames", frames));
        app_.step(frames);
        frames_ += frames;
    }

    /// Tapping does nothing to a button that an earlier tap has hidden.
    void tapIfThere(const std::string& path) {
        try {
            app_.tap(path);
        } catch (const std::runtime_error&) {
        }
    }

    /// The buttons that a tap on their centre would press, only those of these names when there are any. A dialog
    /// hides the buttons beneath it.
    std::vector<std::string> buttons(std::span<const std::string_view> names = {}) {
        std::vector<std::string> paths;
        const auto& router = app_.scene().service<ui::PointerRouter>();
        for (Object* object : app_.shownObjects()) {
            auto* button = object->get<ui::Button>();
            if (!button || !button->interactable) continue;
            if (!names.empty() && !std::ranges::count(names, object->name)) continue;
            const std::optional<Rect> bounds = boundsOnScreen(*object);
            const Object* hit = bounds ? router.hit(bounds->centre()) : nullptr;
            if (hit && hit->getInParents<ui::Button>() == button) paths.push_back(object->path());
        }
        return paths;
    }

    bool fail(std::string reason) {
        fault = std::move(reason);
        return false;
    }

    void note(std::string move) {
        trail_.push_back(fmt::format("frame {} in {}: {}", frames_, app_.scene().name(), move));
        if (trail_.size() > 60) trail_.pop_front();
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    float spread(float most) { return std::uniform_real_distribution<float>(-most, most)(random_); }
    Vec2 anywhere() {
        return {std::uniform_real_distribution<float>(0, 1080)(random_),
                std::uniform_real_distribution<float>(0, 1920)(random_)};
    }

    TestApp& app_;
    std::string scene_;
    std::mt19937_64 random_;
    int frames_ = 0;
    std::deque<std::string> trail_;
    std::set<std::string> visited_;
};

}  // namespace tembarol::random_input
