#pragma once

#include "core/services/Clock.h"

namespace zuz::test {

// A clock that shows the time it is given.
class FixedClock final : public Clock {
public:
    DateTime utc{2016, 4, 3, 18, 38, 5};
    DateTime local{2016, 4, 3, 20, 38, 5};

    DateTime utcNow() const override { return utc; }
    DateTime localNow() const override { return local; }
};

} // namespace zuz::test
