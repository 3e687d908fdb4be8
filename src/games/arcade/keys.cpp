#include "games/arcade/keys.h"

#include <fmt/format.h>

namespace tembarol::arcade::key {

IntKey Item(int n) {
    // The names outlive every key that points at them.
    static const std::array<std::string, 26> names = [] {
        std::array<std::string, 26> all;
        for (int i = 0; i < 26; ++i) all[i] = fmt::format("Item{}", i);
        return all;
    }();
    return {names.at(static_cast<std::size_t>(std::clamp(n, 0, 25)))};
}

}  // namespace tembarol::arcade::key
