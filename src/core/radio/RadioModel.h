#pragma once

#include <string>
#include <vector>

namespace zuz {

// One radio model the control library knows: its number, its maker and its name.
struct RadioModel {
    int number = 0;
    std::string maker;
    std::string name;

    bool operator==(const RadioModel&) const = default;

    // In the order an operator looks for them: by maker, then name (letter case ignored),
    // then number.
    static void sort(std::vector<RadioModel>& models);
};

} // namespace zuz
