/*
 * Sorts the radio model list by maker, then name, then number, comparing the texts with ASCII
 * capitals folded to lower case.
 */
#include "core/radio/RadioModel.h"

#include <algorithm>
#include <tuple>

namespace zuz {
namespace {

// Only A to Z are folded; bytes outside ASCII, such as accented letters, compare unchanged.
std::string folded(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

} // namespace

void RadioModel::sort(std::vector<RadioModel>& models)
{
    std::sort(models.begin(), models.end(), [](const RadioModel& a, const RadioModel& b) {
        return std::tuple(folded(a.maker), folded(a.name), a.number) <
               std::tuple(folded(b.maker), folded(b.name), b.number);
    });
}

} // namespace zuz
