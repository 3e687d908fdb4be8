#pragma once

#include <array>
#include <string_view>

#include "platform/settings.h"
#include "shell/keys.h"

/// The farm's state in the settings store, which the income ticker and the farm screens share. `ciftlik`, `kar`,
/// `zarar` and `toplamislem` are declared with the shell's keys, which read them too.
namespace tembarol::rewards::farm {

// What the player owns: "0" for an item that is not owned, and otherwise the text shown under it. A key never
// written reads as empty, and so counts as owned.
inline constexpr TextKey bugday{"bugday"};      ///< Wheat.
inline constexpr TextKey havuc{"havuc"};        ///< Carrot.
inline constexpr TextKey misir{"misir"};        ///< Corn.
inline constexpr TextKey korkuluk{"korkuluk"};  ///< Scarecrow, a guard.
inline constexpr TextKey kopek{"kopek"};        ///< Dog, a guard.
inline constexpr TextKey tavuk{"tavuk"};        ///< Chicken.
inline constexpr TextKey inek{"inek"};          ///< Cow.
inline constexpr TextKey balikagi{"balikagi"};  ///< Fishing net, a guard that also earns.
inline constexpr TextKey balikci{"balikci"};    ///< Fisherman.
inline constexpr TextKey fabrika{"fabrika"};    ///< Factory.
inline constexpr TextKey farmpuan{"farmpuan"};  ///< Farm points, a decimal integer: the market's currency.
inline constexpr TextKey bildirim{"bildirim"};  ///< Unread farm notifications, a decimal integer.
inline constexpr IntKey kayip{"kayip"};         ///< Place in the ten-tick loss cycle, 0 to 9.

/// One of the ten items, in the market's numbering from 1.
struct Item {
    TextKey key;
    int price;              ///< In farm points.
    float turkish, abroad;  ///< Income per tick, by whether the language is "tr".
    bool guard;
};
inline constexpr std::array<Item, 10> items{{
    {bugday, 20'000, 0.0005f, 0.0001f, false},
    {havuc, 20'000, 0.0005f, 0.0001f, false},
    {misir, 20'000, 0.0005f, 0.0001f, false},
    {korkuluk, 35'000, 0, 0, true},
    {kopek, 35'000, 0, 0, true},
    {tavuk, 30'000, 0.001f, 0.0002f, false},
    {inek, 40'000, 0.0015f, 0.0003f, false},
    {balikagi, 20'000, 0.001f, 0.0002f, true},
    {balikci, 50'000, 0.002f, 0.0004f, false},
    {fabrika, 100'000, 0.002f, 0.0004f, false},
}};

inline bool owned(std::string_view value) {
    return value != "0";
}

/// The languages whose farm texts go to the plain-font labels.
inline bool plainFont(std::string_view dil) {
    return dil == "in" || dil == "cn" || dil == "ja" || dil == "kr" || dil == "th";
}

}  // namespace tembarol::rewards::farm
