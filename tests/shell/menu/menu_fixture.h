#pragma once

#include "shell/kept_objects.h"
#include "support/app_test.h"

namespace tembarol {

/// The user record as a signed-in player's menu receives it, field by field.
struct UserRecord {
    std::vector<std::string> fields = std::vector<std::string>(29, "");

    UserRecord() {
        set(4, "12.50").set(6, "30").set(7, "1").set(8, "ABC123").set(9, "0").set(10, "8.00").set(11, "4.50");
        set(12, "3").set(13, "0").set(14, "1").set(15, "3").set(18, "5").set(21, "0").set(22, "2.25");
        set(23, "140").set(24, "900").set(25, "1").set(26, "50").set(27, "40").set(28, "1");
    }
    UserRecord& set(int field, std::string value) {
        fields.at(field) = std::move(value);
        return *this;
    }
    /// As the server sends it: one leading character, then the fields.
    std::string body() const {
        std::string text = "!";
        for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? "~" : "") + fields[i];
        return text;
    }
};

class MenuTest : public AppTest {
protected:
    static constexpr int playerId = 7;

    void SetUp() override {
        signIn();
        settings().put("yardim", std::string("1"));
        settings().put("versiyon", 5);
        settings().put("surum", 18);
        http().answer("etkinlikkontrol.php", "!yok");
        editPlayer([](PlayerData& player) { player.oyuncuAdi = "Deniz"; });
    }

    /// Opens the main menu as player `playerId`, whose record says what `record` holds.
    void openMenu(const UserRecord& record = {}) {
        behaviour<DontDestroy>().sayi = playerId;
        http().answer("kullanicivericek2.php", record.body());
        load("AnaProfil");
        step(3);
    }

    /// The scene that tapping `control` asked for, whether the app has it or not; then back to where it was. A scene
    /// that moves on at once, such as a menu that lasts one frame, still counts as the one opened.
    std::string sceneOpenedBy(std::string_view control) {
        const std::string before = scene().name();
        std::string opened = before;
        const Tracked watching;
        scene().building.add(watching, [&](Scene& loaded) {
            if (opened == before) opened = loaded.name();
        });
        logged.clear();
        tap(control);
        step();
        for (const std::string& line : logged.errors())
            if (const auto start = line.find("no scene named '"); start != line.npos)
                opened = line.substr(start + 16, line.rfind('\'') - start - 16);
        logged.clear();
        if (opened != before) load(before);
        return opened;
    }
};

}  // namespace tembarol
