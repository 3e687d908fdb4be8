#pragma once

#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/scenes.h"

namespace tembarol {

/// Every name and alias in the app's scene table, for tests that run once per scene name.
inline std::vector<std::string> everySceneName() {
    std::vector<std::string> names;
    for (const SceneEntry& entry : sceneTable()) names.insert(names.end(), entry.names.begin(), entry.names.end());
    return names;
}

/// A scene name as a test name: "scene_" and the name with every character that is not a letter or digit as "_".
inline std::string readableSceneName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return "scene_" + name;
}

}  // namespace tembarol
